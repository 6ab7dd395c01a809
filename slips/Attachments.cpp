/*
 * Checks whether an attachment path can be stored in a card record, and quotes a path for opening.
 * The capacity is the smallest of fields File01 through Desc03 in both the TSchedaBollettino and
 * TSchedaEsecutore layouts, so a path that fits it fits either record. pathFit trims the path,
 * round-trips it through the single-byte code page, and then compares its byte count with that
 * capacity.
 */
#include "slips/Attachments.h"

#include "payers/SchedaEsecutore.h"
#include "platform/StrUtils.h"
#include "platform/Win1252.h"
#include "slips/SchedaBollettino.h"

#include <algorithm>

namespace {

int smallestField(std::span<const FieldSpec> layout, int first, int last)
{
    // Starting bound: a larger field never raises the result, and an empty range returns 250.
    int smallest = 250;
    for (int field = first; field <= last; ++field)
        smallest = std::min(smallest, layout[field].capacity);
    return smallest;
}

} // namespace

namespace Attachments {

int capacity()
{
    return std::min(smallestField(TSchedaBollettino::layout(), TSchedaBollettino::File01,
                                  TSchedaBollettino::Desc03),
                    smallestField(TSchedaEsecutore::layout(), TSchedaEsecutore::File01,
                                  TSchedaEsecutore::Desc03));
}

PathFit pathFit(const QString& path)
{
    const QString stored = TrimCtl(path);
    const QByteArray bytes = Win1252::encode(stored);
    // A character outside the code page encodes as '?', so the decoded text differs and the path
    // is refused rather than stored altered.
    if (Win1252::decode(bytes) != stored)
        return PathFit::NotStorable;
    if (bytes.size() > capacity())
        return PathFit::TooLong;
    return PathFit::Fits;
}

QString openArgument(const QString& path)
{
    // The trimmed path is wrapped in double quotes, e.g. C:\a b.pdf becomes "C:\a b.pdf".
    return u'"' + TrimCtl(path) + u'"';
}

} // namespace Attachments
