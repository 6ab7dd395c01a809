#pragma once

#include "common/ExportGridModel.h"
#include "common/Spreadsheet.h"

#include <span>

class TSchedaBollettino;

// What the export of a year's slips shows and writes.
namespace ExpBollettiniRows {

inline constexpr const char* FileName = "Riepilogo_Annuale_Versamenti.xls";
inline constexpr const char* SheetName = "Riepilogo annuale versamenti";

// The 20 grid columns: the card number, then the 19 exported ones in file order.
std::span<const ExportGridColumn> gridColumns();
// The 19 columns of the file, from grid column 1 on.
std::span<const Spreadsheet::Column> fileColumns();

// Writes the grid row of the `number`-th card of the archive (1 for the first) into `row`.
void gridRow(const TSchedaBollettino& card, int number, ExportGridModel::Row& row);

} // namespace ExpBollettiniRows
