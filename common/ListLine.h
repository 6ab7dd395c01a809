#pragma once

#include <QString>
#include <QStringView>

#include <span>

class FixedRecord;

// The fixed-width lines the list windows show, one per card: each piece is a text followed by
// a field padded with blanks (or cut) to its width, so the fields stand in columns.
namespace ListLine {

// A field not padded: the last of a line.
constexpr int AsStored = -1;
// No second field.
constexpr int NoField = -1;

struct Piece {
    QStringView before;
    int field;
    int width;
    // A second field joined to the first by one blank, the two padded together to `width`.
    int joined = NoField;
};

QString build(const FixedRecord& record, std::span<const Piece> pieces);

} // namespace ListLine
