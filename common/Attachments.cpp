#include "common/Attachments.h"

#include "platform/StrUtils.h"
#include "platform/Win1252.h"

namespace Attachments {

int capacity()
{
    // Both card kinds give each path and description 250 bytes; a test holds the layouts to it.
    return 250;
}

PathFit pathFit(const QString& path)
{
    const QString stored = TrimCtl(path);
    const QByteArray bytes = Win1252::encode(stored);
    if (Win1252::decode(bytes) != stored)
        return PathFit::NotStorable;
    if (bytes.size() > capacity())
        return PathFit::TooLong;
    return PathFit::Fits;
}

QString openArgument(const QString& path)
{
    return u'"' + TrimCtl(path) + u'"';
}

} // namespace Attachments
