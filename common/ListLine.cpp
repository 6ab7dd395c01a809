#include "common/ListLine.h"

#include "platform/FixedText.h"

namespace ListLine {

QString build(const FixedRecord& record, std::span<const Piece> pieces)
{
    // Built in one buffer, the fields decoded straight into it: a list holds a line per card.
    qsizetype fixedPart = 0;
    for (const Piece& piece : pieces)
        fixedPart += piece.before.size() + qMax(piece.width, 0);
    QString line;
    line.reserve(fixedPart);
    for (const Piece& piece : pieces) {
        line += piece.before;
        const qsizetype start = line.size();
        record.appendText(piece.field, line);
        // The joined text is not trimmed again: an empty first field leaves a leading blank.
        if (piece.joined != NoField) {
            line += u' ';
            record.appendText(piece.joined, line);
        }
        if (piece.width != AsStored)
            line.resize(start + piece.width, u' ');
    }
    return line;
}

} // namespace ListLine
