#pragma once

#include "common/Spreadsheet.h"

#include <QStringList>

#include <span>

class QTableWidget;
class QWidget;

// What the two export windows share: their grid and the export of it.
namespace ExportWindow {

// Columns, headers, widths, read-only columns and the 10 empty rows of a new window.
void setUpGrid(QTableWidget* grid, std::span<const ExportGridColumn> columns);
// Empties the grid and gives it `rows` rows.
void resetRows(QTableWidget* grid, int rows);
void setRow(QTableWidget* grid, int row, const QStringList& cells);
QString cellText(const QTableWidget* grid, int row, int column);

// Asks, writes program folder + `fileName` from grid columns 1 on, reports a failure, asks
// again and hands the file to the system opener.
void exportGrid(QWidget* owner, const QTableWidget* grid, const QString& fileName,
                const QString& sheetName, std::span<const Spreadsheet::Column> fileColumns);

} // namespace ExportWindow
