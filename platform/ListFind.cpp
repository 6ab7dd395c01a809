#include "platform/ListFind.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <tuple>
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

// A window of folded characters of one line, packed so that comparing the numbers compares the
// characters in order; what lies past the end of the line packs as 0.
constexpr qsizetype KeyChars = 16;

struct KeyedLine {
    quint64 key[KeyChars / 4];
    // Characters of the line inside the window: when the packed characters are equal, the line
    // that ends first is the lesser.
    quint32 length;
    quint32 index;
};

bool keyLess(const KeyedLine& a, const KeyedLine& b)
{
    for (int i = 0; i < KeyChars / 4; ++i)
        if (a.key[i] != b.key[i])
            return a.key[i] < b.key[i];
    if (a.length != b.length)
        return a.length < b.length;
    return a.index < b.index;
}

bool sameKey(const KeyedLine& a, const KeyedLine& b)
{
    return std::equal(std::begin(a.key), std::end(a.key), std::begin(b.key)) &&
           a.length == b.length;
}

void setKey(KeyedLine& entry, const QString& line, qsizetype from)
{
    const qsizetype left = std::max<qsizetype>(0, line.size() - from);
    const qsizetype n = std::min(left, KeyChars);
    const char16_t* p =
        reinterpret_cast<const char16_t*>(line.constData()) + std::min(from, line.size());
    std::fill(std::begin(entry.key), std::end(entry.key), 0);
    for (qsizetype i = 0; i < n; ++i)
        entry.key[i / 4] |= quint64(foldAZ(p[i])) << (48 - 16 * (i % 4));
    entry.length = quint32(n);
}

struct Run {
    size_t begin, end;
};

// Lines still tied after this many characters are looked at as a whole, once: a line equal to
// an earlier one of its run follows that one out of the sort, instead of being keyed window
// after window to its end. By then the first fields (a date and an amount, or a name and a
// fiscal code) have told almost all lines of different cards apart, so few are read twice.
constexpr qsizetype CopiesFrom = 3 * KeyChars;

// A hash of the characters of `line` from `from` with bit 5 of each cleared: lines equal with A to
// Z folded hash alike (as do a few other pairs, such as [ and {, which sameRest tells apart).
// Read eight bytes at a time, in two strands that do not wait on each other.
quint64 restHash(const QString& line, qsizetype from)
{
    constexpr quint64 Mix = 0x9E3779B97F4A7C15u, Blank = 0xFFDFFFDFFFDFFFDFu;
    const char* p = reinterpret_cast<const char*>(line.constData() + from);
    const qsizetype bytes = (line.size() - from) * 2;
    quint64 a = quint64(bytes), b = ~quint64(bytes);
    qsizetype i = 0;
    for (; i + 16 <= bytes; i += 16) {
        quint64 x, y;
        std::memcpy(&x, p + i, 8);
        std::memcpy(&y, p + i + 8, 8);
        a = (a ^ (x & Blank)) * Mix;
        b = (b ^ (y & Blank)) * Mix;
        a ^= a >> 29;
        b ^= b >> 31;
    }
    for (; i < bytes; i += 2) {
        char16_t c;
        std::memcpy(&c, p + i, 2);
        a = (a ^ (c & 0xFFDFu)) * Mix;
        a ^= a >> 29;
    }
    return (a ^ (b * Mix)) * Mix;
}

// Whether two lines of the same length are equal from `from`, A to Z folded.
bool sameRest(const QString& a, const QString& b, qsizetype from)
{
    const qsizetype n = a.size() - from;
    const char16_t* x = reinterpret_cast<const char16_t*>(a.constData()) + from;
    const char16_t* y = reinterpret_cast<const char16_t*>(b.constData()) + from;
    if (std::equal(x, x + n, y))
        return true;
    for (qsizetype i = 0; i < n; ++i)
        if (foldAZ(x[i]) != foldAZ(y[i]))
            return false;
    return true;
}

} // namespace

void SortListLines(QStringList& lines)
{
    // Each line's text is read a window at a time, in list order, where the lines lie in memory
    // in the order they were built; a comparison sort that read the text would reach into a
    // long list's lines at random, and miss the cache at almost every comparison.
    const qsizetype n = lines.size();
    if (n < 2)
        return;
    std::vector<KeyedLine> entries(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        entries[size_t(i)].index = quint32(i);
        setKey(entries[size_t(i)], lines.at(i), 0);
    }
    constexpr quint32 None = ~quint32(0);
    std::vector<Run> runs{{0, size_t(n)}}, tied;
    std::vector<quint32> slot;
    std::vector<std::pair<quint32, quint32>> few;
    // The next equal line of each line taken out of the sort with the one before it, by index;
    // those lines' entries get the index None.
    std::vector<quint32> nextEqual;
    std::vector<quint64> hashes;
    struct Candidate {
        quint64 hash;
        qsizetype length;
        size_t position;
        bool operator<(const Candidate& o) const
        {
            return std::tie(hash, length, position) < std::tie(o.hash, o.length, o.position);
        }
    };
    std::vector<Candidate> candidates;
    for (qsizetype from = 0;; from += KeyChars) {
        // Equal keys keep list order, so equal lines stay in the order given.
        tied.clear();
        for (const Run& run : runs) {
            std::sort(entries.begin() + qsizetype(run.begin), entries.begin() + qsizetype(run.end),
                      keyLess);
            for (size_t b = run.begin; b < run.end;) {
                size_t e = b + 1;
                while (e < run.end && sameKey(entries[b], entries[e]))
                    ++e;
                // Lines equal over the whole window and going on past it: the next one decides.
                if (e - b > 1 && entries[b].length == KeyChars)
                    tied.push_back({b, e});
                b = e;
            }
        }
        if (tied.empty())
            break;
        const qsizetype next = from + KeyChars;
        const bool findCopies = next == CopiesFrom;
        if (findCopies)
            hashes.assign(size_t(n), 0);
        const auto rekey = [&](quint32 index, quint32 position) {
            setKey(entries[position], lines.at(index), next);
            if (findCopies)
                hashes[position] = restHash(lines.at(index), next);
        };
        // The next window of the tied lines, read in list order: through a table of every line
        // while many are tied, sorted by line when few are.
        size_t count = 0;
        for (const Run& run : tied)
            count += run.end - run.begin;
        if (count * 8 >= size_t(n)) {
            slot.assign(size_t(n), None);
            for (const Run& run : tied)
                for (size_t p = run.begin; p < run.end; ++p)
                    slot[entries[p].index] = quint32(p);
            for (qsizetype i = 0; i < n; ++i)
                if (slot[size_t(i)] != None)
                    rekey(quint32(i), slot[size_t(i)]);
        } else {
            few.clear();
            for (const Run& run : tied)
                for (size_t p = run.begin; p < run.end; ++p)
                    few.emplace_back(entries[p].index, quint32(p));
            std::sort(few.begin(), few.end());
            for (const auto& [index, position] : few)
                rekey(index, position);
        }
        if (findCopies) {
            // A tied run is in list order: the first line of each set of equal ones stays in
            // the sort, the others follow it in list order. Lines that only share a hash stay.
            nextEqual.assign(size_t(n), None);
            runs.clear();
            for (const Run& run : tied) {
                candidates.clear();
                for (size_t p = run.begin; p < run.end; ++p)
                    candidates.push_back({hashes[p], lines.at(entries[p].index).size(), p});
                std::sort(candidates.begin(), candidates.end());
                for (size_t g = 0; g < candidates.size();) {
                    size_t h = g + 1;
                    const quint32 first = entries[candidates[g].position].index;
                    quint32 last = first;
                    for (; h < candidates.size() && candidates[h].hash == candidates[g].hash &&
                           candidates[h].length == candidates[g].length;
                         ++h) {
                        KeyedLine& entry = entries[candidates[h].position];
                        if (sameRest(lines.at(first), lines.at(entry.index), next)) {
                            nextEqual[last] = entry.index;
                            last = entry.index;
                            entry.index = None;
                        }
                    }
                    g = h;
                }
                size_t kept = run.begin;
                for (size_t p = run.begin; p < run.end; ++p)
                    if (entries[p].index != None)
                        entries[kept++] = entries[p];
                for (size_t p = kept; p < run.end; ++p)
                    entries[p].index = None;
                if (kept - run.begin > 1)
                    runs.push_back({run.begin, kept});
            }
        } else {
            std::swap(runs, tied);
        }
    }
    // Moved, not copied: no line's text is touched again.
    QStringList sorted;
    sorted.reserve(n);
    for (const KeyedLine& e : entries) {
        if (e.index == None)
            continue;
        sorted.append(std::move(lines[e.index]));
        if (!nextEqual.empty())
            for (quint32 i = nextEqual[e.index]; i != None; i = nextEqual[i])
                sorted.append(std::move(lines[i]));
    }
    lines = std::move(sorted);
}
