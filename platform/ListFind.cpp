#include "platform/ListFind.h"

#include <algorithm>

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

// The same result as comparing the two texts folded with LowerAZ, without building them.
bool lessFolded(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* pb = reinterpret_cast<const char16_t*>(b.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = foldAZ(pa[i]), cb = foldAZ(pb[i]);
        if (ca != cb)
            return ca < cb;
    }
    return a.size() < b.size();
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

void SortListLines(QStringList& lines)
{
    std::stable_sort(lines.begin(), lines.end(), lessFolded);
}
