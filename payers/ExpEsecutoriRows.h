#pragma once

#include "common/ExportGridModel.h"
#include "common/Spreadsheet.h"

#include <span>

class TSchedaEsecutore;

// What the export of the payers register shows and writes.
namespace ExpEsecutoriRows {

inline constexpr const char* FileName = "Esecutori.xls";
inline constexpr const char* SheetName = "Riepilogo Esecutori";

// The 26 grid columns: the card number, then the 25 exported ones in file order.
std::span<const ExportGridColumn> gridColumns();
// The 25 columns of the file, from grid column 1 on.
std::span<const Spreadsheet::Column> fileColumns();

// Writes the grid row of the `number`-th card of the archive (1 for the first) into `row`.
void gridRow(const TSchedaEsecutore& card, int number, ExportGridModel::Row& row);

} // namespace ExpEsecutoriRows
