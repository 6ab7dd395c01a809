#include "platform/ListFind.h"

#include <algorithm>
#include <iterator>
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
                    setKey(entries[slot[size_t(i)]], lines.at(i), from + KeyChars);
        } else {
            few.clear();
            for (const Run& run : tied)
                for (size_t p = run.begin; p < run.end; ++p)
                    few.emplace_back(entries[p].index, quint32(p));
            std::sort(few.begin(), few.end());
            for (const auto& [index, position] : few)
                setKey(entries[position], lines.at(index), from + KeyChars);
        }
        std::swap(runs, tied);
    }
    // Moved, not copied: no line's text is touched again.
    QStringList sorted;
    sorted.reserve(n);
    for (const KeyedLine& e : entries)
        sorted.append(std::move(lines[e.index]));
    lines = std::move(sorted);
}
