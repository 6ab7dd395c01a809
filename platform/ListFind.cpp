#include "platform/ListFind.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <numeric>
#include <vector>

namespace {

inline char16_t foldAZ(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

// `key` is already folded; the line is folded as it is read, so nothing is copied.
bool containsFolded(const QString& line, const QString& key)
{
    const qsizetype n = line.size(), m = key.size();
    const char16_t* l = reinterpret_cast<const char16_t*>(line.constData());
    const char16_t* k = reinterpret_cast<const char16_t*>(key.constData());
    for (qsizetype at = 0; at + m <= n; ++at) {
        qsizetype i = 0;
        while (i < m && foldAZ(l[at + i]) == k[i])
            ++i;
        if (i == m)
            return true;
    }
    return false;
}

} // namespace

int FindInList(const QStringList& lines, int selected, const QString& key, const QString& lastKey)
{
    const qsizetype n = lines.size();
    if (n == 0 || key.isEmpty())
        return -1;
    const qsizetype start = key == lastKey && selected >= 0 ? (selected + 1) % n : 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype at = (start + i) % n;
        if (containsFolded(lines.at(at), key))
            return int(at);
    }
    return -1;
}

namespace {

// Lines are sorted by keys of four numbers each, compared in turn:
// - a window: sixteen folded characters of the line from a place, four to a number, what lies
//   past the end of the line packed as 0;
// - parting places: where the line first parts from one line of its run, and with which
//   character, up to four places; see setPartingKey.
constexpr int KeyWords = 4;
constexpr qsizetype WindowChars = 4 * KeyWords;
// The length of a key that does not hold the rest of its line: lines equal on it read on.
constexpr quint32 Open = ~quint32(0);

struct KeyedLine {
    quint64 key[KeyWords];
    // A window: the characters of the line in it, Open when it is full; parting places: how
    // many, Open when the line may part again further on. When the numbers are equal, the line
    // that ends first is the lesser.
    quint32 length;
    quint32 index;
    // The run it belongs to while the lines are read.
    quint32 run;
};

bool sameKey(const KeyedLine& a, const KeyedLine& b)
{
    return std::equal(std::begin(a.key), std::end(a.key), std::begin(b.key)) &&
           a.length == b.length;
}

// Negative, zero or positive as the key of `a` is less than, equal to or greater than that of `b`.
int compareKeys(const KeyedLine& a, const KeyedLine& b)
{
    for (int i = 0; i < KeyWords; ++i)
        if (a.key[i] != b.key[i])
            return a.key[i] < b.key[i] ? -1 : 1;
    return a.length == b.length ? 0 : a.length < b.length ? -1 : 1;
}

// Equal keys keep list order.
bool keyThenIndexLess(const KeyedLine& a, const KeyedLine& b)
{
    const int c = compareKeys(a, b);
    return c != 0 ? c < 0 : a.index < b.index;
}

void setWindowKey(KeyedLine& entry, const QString& line, qsizetype from)
{
    const qsizetype n = std::clamp<qsizetype>(line.size() - from, 0, WindowChars);
    const char16_t* p = reinterpret_cast<const char16_t*>(line.constData()) + from;
    std::fill(std::begin(entry.key), std::end(entry.key), 0);
    for (qsizetype i = 0; i < n; ++i)
        entry.key[i / 4] |= quint64(foldAZ(p[i])) << (48 - 16 * (i % 4));
    entry.length = n == WindowChars ? Open : quint32(n);
}

// Where two lines equal up to `from`, A to Z folded, first differ so folded, before the end of
// the shorter; its length when they do not. Compared four characters at a time while they are
// the same as stored; characters that differ as stored are folded one by one.
qsizetype firstDifference(const QString& a, const QString& b, qsizetype from)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* x = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* y = reinterpret_cast<const char16_t*>(b.constData());
    for (qsizetype i = from; i < n; ++i) {
        for (; i + 4 <= n; i += 4) {
            quint64 u, v;
            std::memcpy(&u, x + i, sizeof u);
            std::memcpy(&v, y + i, sizeof v);
            if (u != v)
                break;
        }
        if (i < n && foldAZ(x[i]) != foldAZ(y[i]))
            return i;
    }
    return std::max(n, from);
}

// A parting place: its top two bits say whether the line is below the first line there (1) or
// above it (3), 2 that the line is the same as the first to the end of both. Below it, the
// further the place the greater; above it, the nearer. Then the character plus one, 0 where the
// line ends.
constexpr int CharBits = 17;
constexpr quint64 PlaceMask = (quint64(1) << (62 - CharBits)) - 1;
constexpr quint64 SameToTheEnd = quint64(2) << 62;

quint64 below(qsizetype place, quint64 character)
{
    return (quint64(1) << 62) | (quint64(place) << CharBits) | character;
}

quint64 above(qsizetype place, quint64 character)
{
    return (quint64(3) << 62) | ((PlaceMask - quint64(place)) << CharBits) | character;
}

qsizetype placeOf(quint64 parting)
{
    const quint64 place = (parting >> CharBits) & PlaceMask;
    return qsizetype(parting >> 62 == 3 ? PlaceMask - place : place);
}

// Keys a line of a run, equal up to `from` to the run's first line, by where it parts from
// that line and how. Of two lines, the one that parts first, below the first line, is the
// lesser, and the one that parts first, above it, the greater; where they part at the same
// place with the same character, the next place decides. So lines that share a long text are
// told apart by the few places where they differ, found in one reading.
void setPartingKey(KeyedLine& entry, const QString& line, const QString& first, qsizetype from)
{
    const char16_t* l = reinterpret_cast<const char16_t*>(line.constData());
    const char16_t* f = reinterpret_cast<const char16_t*>(first.constData());
    const qsizetype lineSize = line.size(), firstSize = first.size();
    std::fill(std::begin(entry.key), std::end(entry.key), 0);
    qsizetype at = from;
    for (int i = 0; i < KeyWords; ++i, ++at) {
        if (at < std::min(lineSize, firstSize))
            at = firstDifference(line, first, at);
        if (at >= lineSize) {
            entry.key[i] = at >= firstSize ? SameToTheEnd : below(at, 0);
            entry.length = quint32(i + 1);
            return;
        }
        const quint64 c = quint64(foldAZ(l[at])) + 1;
        entry.key[i] =
            at < firstSize && c < quint64(foldAZ(f[at])) + 1 ? below(at, c) : above(at, c);
    }
    entry.length = Open;
}

// Lines equal, A to Z folded, up to `from`, lying together in the sort and in list order.
struct Run {
    size_t begin, end;
    qsizetype from;
    // Keyed by parting places from the first line instead of by a window.
    bool parting = false;
};

constexpr quint32 None = ~quint32(0);

class LineSorter
{
public:
    explicit LineSorter(const QStringList& lines) : m_lines(lines)
    {
        const size_t n = size_t(lines.size());
        m_entries.resize(n);
        for (size_t i = 0; i < n; ++i)
            m_entries[i].index = quint32(i);
        m_runs.push_back({0, n, 0});
        setRunOfEntries(0);
        while (!m_runs.empty()) {
            read();
            m_next.clear();
            for (const Run& run : m_runs)
                order(run);
            std::swap(m_runs, m_next);
            for (size_t r = 0; r < m_runs.size(); ++r)
                setRunOfEntries(r);
        }
    }

    const std::vector<KeyedLine>& entries() const { return m_entries; }

private:
    void setRunOfEntries(size_t r)
    {
        for (size_t p = m_runs[r].begin; p < m_runs[r].end; ++p)
            m_entries[p].run = quint32(r);
    }

    // Keys each line of the runs, in list order, where the lines lie in memory in the order
    // they were built: through a table of every line while many are keyed, sorted by line when
    // few are. A comparison sort that read the text would reach into a long list's lines at
    // random, and miss the cache at almost every comparison.
    void read()
    {
        size_t count = 0;
        for (const Run& run : m_runs)
            count += run.end - run.begin;
        const size_t n = m_entries.size();
        m_order.clear();
        if (count * 8 >= n) {
            m_slot.assign(n, None);
            for (const Run& run : m_runs)
                for (size_t p = run.begin; p < run.end; ++p)
                    m_slot[m_entries[p].index] = quint32(p);
            for (quint32 p : m_slot)
                if (p != None)
                    m_order.push_back(p);
        } else {
            m_few.clear();
            for (const Run& run : m_runs)
                for (size_t p = run.begin; p < run.end; ++p)
                    m_few.emplace_back(m_entries[p].index, quint32(p));
            std::sort(m_few.begin(), m_few.end());
            for (const auto& [index, position] : m_few)
                m_order.push_back(position);
        }
        // The entry, then the text, asked for ahead of their turn: they lie far apart.
        constexpr size_t EntryAhead = 16, TextAhead = 8;
        for (size_t i = 0; i < m_order.size(); ++i) {
            if (i + EntryAhead < m_order.size())
                __builtin_prefetch(&m_entries[m_order[i + EntryAhead]]);
            if (i + TextAhead < m_order.size()) {
                const KeyedLine& ahead = m_entries[m_order[i + TextAhead]];
                __builtin_prefetch(m_lines.at(ahead.index).constData() + m_runs[ahead.run].from);
            }
            KeyedLine& entry = m_entries[m_order[i]];
            const Run& run = m_runs[entry.run];
            const QString& line = m_lines.at(entry.index);
            if (run.parting)
                setPartingKey(entry, line, m_lines.at(m_entries[run.begin].index), run.from);
            else
                setWindowKey(entry, line, run.from);
        }
    }

    // Where lines tied on `tied`, in `run`, go on to be keyed.
    static qsizetype next(const Run& run, const KeyedLine& tied)
    {
        return run.parting ? placeOf(tied.key[KeyWords - 1]) + 1 : run.from + WindowChars;
    }

    // A keyed run sorted by its keys; lines tied on a key that does not hold the rest of them
    // go on to be keyed further on, by parting places when the whole run was tied.
    void order(const Run& run)
    {
        const auto begin = m_entries.begin() + qsizetype(run.begin);
        const auto end = m_entries.begin() + qsizetype(run.end);
        if (std::all_of(begin + 1, end, [&](const KeyedLine& e) { return sameKey(*begin, e); })) {
            // Equal lines stay in list order.
            if (begin->length == Open)
                m_next.push_back({run.begin, run.end, next(run, *begin), true});
            return;
        }
        if (!groupFew(run))
            std::sort(begin, end, keyThenIndexLess);
        for (size_t b = run.begin; b < run.end;) {
            size_t e = b + 1;
            while (e < run.end && sameKey(m_entries[b], m_entries[e]))
                ++e;
            if (e - b > 1 && m_entries[b].length == Open)
                m_next.push_back({b, e, next(run, m_entries[b]), run.parting});
            b = e;
        }
    }

    // A run whose lines hold few different keys, as lines that share a long text and part
    // little by little, is put in order by counting them; false when there are more.
    bool groupFew(const Run& run)
    {
        constexpr size_t Most = 16;
        size_t kinds[Most];
        size_t count[Most] = {};
        size_t found = 0;
        m_group.resize(run.end - run.begin);
        for (size_t p = run.begin; p < run.end; ++p) {
            size_t g = 0;
            while (g < found && !sameKey(m_entries[kinds[g]], m_entries[p]))
                ++g;
            if (g == found) {
                if (found == Most)
                    return false;
                kinds[found++] = p;
            }
            ++count[g];
            m_group[p - run.begin] = quint8(g);
        }
        size_t rank[Most];
        std::iota(rank, rank + found, size_t(0));
        std::sort(rank, rank + found, [&](size_t a, size_t b) {
            return compareKeys(m_entries[kinds[a]], m_entries[kinds[b]]) < 0;
        });
        size_t at[Most];
        for (size_t r = 0, offset = 0; r < found; ++r) {
            at[rank[r]] = offset;
            offset += count[rank[r]];
        }
        m_spare.resize(run.end - run.begin);
        for (size_t p = run.begin; p < run.end; ++p)
            m_spare[at[m_group[p - run.begin]]++] = m_entries[p];
        std::copy(m_spare.begin(), m_spare.end(), m_entries.begin() + qsizetype(run.begin));
        return true;
    }

    const QStringList& m_lines;
    std::vector<KeyedLine> m_entries;
    std::vector<Run> m_runs, m_next;
    std::vector<quint32> m_slot, m_order;
    std::vector<std::pair<quint32, quint32>> m_few;
    std::vector<quint8> m_group;
    std::vector<KeyedLine> m_spare;
};

} // namespace

void SortListLines(QStringList& lines)
{
    // Every line is keyed by a window of its first characters, and lines tied on a window by the
    // next one. Lines that share a whole window are keyed instead by where they part from one
    // of them, so the text many lines share is read once rather than window after window, and
    // equal lines come out together, in the order given.
    if (lines.size() < 2)
        return;
    const LineSorter sorter(lines);
    // Moved, not copied: no line's text is touched again.
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const KeyedLine& e : sorter.entries())
        sorted.append(std::move(lines[e.index]));
    lines = std::move(sorted);
}
