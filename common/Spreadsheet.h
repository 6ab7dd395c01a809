#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>
#include <span>

class QIODevice;

// The spreadsheet files of the exports: one HTML table that spreadsheet programs open as a
// worksheet, in Windows-1252, with no byte-order mark and no line break anywhere.
namespace Spreadsheet {

struct Column {
    const char* title; // UTF-8
    int width;
    bool rightAligned = false;
};

// A cell as the grid holds it: the Windows-1252 bytes it was read from an archive as, or a text
// (what the user typed). Either goes into the file as the same bytes its decoded text would.
struct Cell {
    QByteArrayView bytes;
    QStringView text;
    bool isText = false;

    static Cell fromBytes(QByteArrayView bytes) { return {bytes, {}, false}; }
    static Cell fromText(QStringView text) { return {{}, text, true}; }
};

// A cell of the grid: row and column 0-based over the exported columns. What it views must
// stay valid until the next call.
using CellAt = std::function<Cell(int row, int column)>;

// Writes the head, the header row, `rows` data rows and the end, in blocks as they fill; each
// cell is trimmed and marked as text. False as soon as a write fails, and nothing is written
// after it.
bool write(QIODevice& device, const QString& sheetName, std::span<const Column> columns, int rows,
           const CellAt& cell);

// A text as it goes into the file: the characters HTML gives a meaning to as references, the
// control characters (DEL and 0x80 to 0x9F too) and characters the code page lacks as numeric
// references, the rest in Windows-1252; U+0081, U+008D, U+008F, U+0090 and U+009D, which is
// how the code page's five unassigned bytes are read, as those single bytes.
QByteArray encodeText(const QString& text);

} // namespace Spreadsheet

// A column of an export window's grid.
struct ExportGridColumn {
    const char* name;   // the column's name in the program
    const char* header; // UTF-8
    int width;
    bool editable; // what the user types there goes into the file, never into the archive
};
