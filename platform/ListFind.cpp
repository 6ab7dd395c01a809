#include "platform/ListFind.h"

#include "platform/StrUtils.h"

int FindInList(const QStringList& lines, int selected, const QString& key, const QString& lastKey)
{
    const qsizetype n = lines.size();
    if (n == 0 || key.isEmpty())
        return -1;
    const qsizetype start = key == lastKey && selected >= 0 ? (selected + 1) % n : 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype at = (start + i) % n;
        if (LowerAZ(lines.at(at)).contains(key))
            return int(at);
    }
    return -1;
}
