/*
 * Defines the slip export's columns and how one slip card becomes one grid row. The grid has a
 * card-number column in front of the file's columns, and a static_assert keeps the two tables'
 * counts in step. gridRow writes its cells in Grid order, so the cells and the column table must
 * change together.
 */
#include "slips/ExpBollettiniRows.h"

#include "slips/SchedaBollettino.h"

namespace {

using S = TSchedaBollettino;

// Column 0 holds the card number; the fourth value is true only for Comune di residenza, Note and
// Saldato.
constexpr ExportGridColumn Grid[] = {
    {"colNum", "N.", 60, false},
    {"colIntero", "Importo versato", 160, false},
    {"colCodTariffa", "Codice tariffa", 120, false},
    {"colAnno", "Anno", 100, false},
    {"colCodFisc", "Codice fiscale", 150, false},
    {"colEsecutore", "Cognome e nome Esecutore", 250, false},
    {"colSesso", "Sesso", 60, false},
    {"colDataNasc", "Data di nascita", 120, false},
    {"colComuneNasc", "Comune / Stato estero di nascita", 250, false},
    {"colIndirizzoRes", "Indirizzo di residenza", 250, false},
    {"colComuneRes", "Comune di residenza", 250, true},
    {"colCapRes", "CAP", 100, false},
    {"colDataScade", "Data scadenza", 120, false},
    {"colDataPaga", "Data versamento", 120, false},
    {"colCausale", "Causale", 300, false},
    {"colNote", "Note", 350, true},
    {"colRilascio", "Rilascio", 100, false},
    {"colAnnuale", "Annuale", 100, false},
    {"colIntegrazione", "Integrazione", 100, false},
    {"colSaldato", "Saldato", 100, true},
};

// The third value is set only on Importo versato; the other entries leave it to its default.
constexpr Spreadsheet::Column File[] = {
    {"Importo versato", 250, true},
    {"Codice tariffa", 200},
    {"Anno", 100},
    {"Codice fiscale", 250},
    {"Cognome e nome Esecutore", 250},
    {"Sesso", 100},
    {"Data di nascita", 150},
    {"Comune / Stato estero di nascita", 250},
    {"Indirizzo di residenza", 250},
    {"Comune di residenza", 250},
    {"CAP", 100},
    {"Data scadenza", 150},
    {"Data versamento", 150},
    {"Causale", 300},
    {"Note", 350},
    {"Rilascio", 100},
    {"Annuale", 100},
    {"Integrazione", 100},
    {"Saldato", 100},
};

// Adding a column to one table and not the other stops the build: 20 grid columns must face 19
// file columns.
static_assert(std::size(Grid) == std::size(File) + 1);

} // namespace

namespace ExpBollettiniRows {

std::span<const ExportGridColumn> gridColumns()
{
    return Grid;
}

std::span<const Spreadsheet::Column> fileColumns()
{
    return File;
}

// Writes 20 cells, one per Grid entry, in the same order; a cell added, dropped or moved here
// shifts every column after it. Two columns join fields: the birth date as GG/MM/AA, for example
// 07/03/85, and each comune followed by a space and its province.
void gridRow(const TSchedaBollettino& card, int number, ExportGridModel::Row& row)
{
    // Each field is trimmed by itself before it is joined to another; every field is
    // copied straight into the grid as the bytes it is stored as, with no string of its own.
    const auto t = [&card](int field) { return ExportGridModel::FieldText{card, field}; };
    row.cell(number);
    row.cell(t(S::Intero));
    row.cell(t(S::CodTariffa));
    row.cell(t(S::AnnoTariffa));
    row.cell(t(S::CodFisc));
    row.cell(t(S::Esecutore));
    row.cell(t(S::Sesso));
    row.cell(t(S::GG), u'/', t(S::MM), u'/', t(S::AA));
    row.cell(t(S::ComuneNasc), u' ', t(S::ProvNasc));
    row.cell(t(S::IndirizzoRes));
    row.cell(t(S::ComuneRes), u' ', t(S::ProvRes));
    row.cell(t(S::CapRes));
    row.cell(t(S::DataScade));
    row.cell(t(S::DataPaga));
    row.cell(t(S::Causale));
    row.cell(t(S::Note));
    row.cell(t(S::Rilascio));
    row.cell(t(S::Annuale));
    row.cell(t(S::Integrazione));
    row.cell(t(S::Saldato));
}

} // namespace ExpBollettiniRows
