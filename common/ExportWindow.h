#pragma once

#include "common/ExportGridModel.h"
#include "common/Spreadsheet.h"
#include "platform/RecordArchive.h"

#include <span>

class QTableView;
class QWidget;

// What the two export windows share: their grid and the export of it.
namespace ExportWindow {

// Columns, headers, widths, read-only columns and the 10 empty rows of a new window, over a
// model the grid owns.
void setUpGrid(QTableView* grid, std::span<const ExportGridColumn> columns);
// The rows of a grid set up above.
ExportGridModel& rows(const QTableView* grid);

// Fills the grid with one row a card of `archive`, in file order, each written by
// `rowOf(card, number, row)`. A failure stops the filling: what was read stays in the grid.
template <typename Card, typename RowOf>
bool fillRows(const QTableView* grid, RecordArchive& archive, RowOf rowOf)
{
    const int cards = archive.count();
    if (cards == 0)
        return true;
    ExportGridModel::Fill fill(rows(grid), cards);
    return readEach<Card>(archive, [&fill, &rowOf](const Card& card, int number) {
        ExportGridModel::Row row = fill.row(number - 1);
        rowOf(card, number, row);
        return true;
    });
}

// Asks, writes program folder + `fileName` from grid columns 1 on, reports a failure, asks
// again and hands the file to the system opener.
void exportGrid(QWidget* owner, const QTableView* grid, const QString& fileName,
                const QString& sheetName, std::span<const Spreadsheet::Column> fileColumns);

} // namespace ExportWindow
