#pragma once

#include <QString>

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

// A cell's text as the grid holds it: row and column 0-based over the exported columns.
using CellText = std::function<QString(int row, int column)>;

// Writes the head, the header row, `rows` data rows and the end, in blocks as they fill; each
// cell is trimmed and marked as text. False as soon as a write fails, and nothing is written
// after it.
bool write(QIODevice& device, const QString& sheetName, std::span<const Column> columns, int rows,
           const CellText& cell);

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
