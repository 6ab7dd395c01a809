#pragma once

#include <QString>

// The rules of the three attached files a slip card or a payer card carries: a full path and a
// free description each, stored in fixed-capacity fields.
namespace Attachments {

// The bytes each path and description field holds, the smaller of the two card kinds.
int capacity();

enum class PathFit {
    Fits,
    TooLong,     // more bytes than the field holds: saving would cut it
    NotStorable, // characters the archive's code page has no byte for: saving would garble them
};

// Whether the path, trimmed as it is stored, comes back from the card as the same path.
PathFit pathFit(const QString& path);

// The argument for the system opener: the trimmed path between double quotes.
QString openArgument(const QString& path);

} // namespace Attachments
