/*
 * Describes the payer export. Grid lists the on-screen grid's columns, File lists the
 * spreadsheet's columns, and gridRow fills one grid row from a card in Grid's order. The grid's
 * first column is the card number, which the file leaves out, so grid column n+1 carries file
 * column n. The card's TipoDoc and DataSca fields are in neither list.
 */
#include "payers/ExpEsecutoriRows.h"

#include "payers/SchedaEsecutore.h"

namespace {

using S = TSchedaEsecutore;

// Each entry gives the column's object name, its heading, its width and a flag. Headings need not
// match File word for word: this grid's birthplace heading is longer than the file's.
constexpr ExportGridColumn Grid[] = {
    {"colNum", "N.", 60, false},
    {"colEsecutore", "Cognome e nome Esecutore", 250, false},
    {"colDataNasc", "Data di nascita", 120, false},
    {"colComuneNasc", "Comune / Stato estero di nascita", 250, false},
    {"colSesso", "Sesso", 60, false},
    {"colRecapito", "Recapito tel. preferenziale", 200, false},
    {"colIndirizzoRes", "Indirizzo di residenza", 250, false},
    {"colComuneRes", "Comune di residenza", 250, true},
    {"colCapRes", "CAP", 100, false},
    {"colCategoria", "Categoria di appartenenza", 250, false},
    {"colTelCasa", "Tel. casa", 200, false},
    {"colTelUff", "Tel. ufficio", 200, false},
    {"colTelCel", "Tel. cellulare", 200, false},
    {"colFax", "Fax", 200, false},
    {"colEmail", "E-mail", 250, false},
    {"colCodFisc", "Codice fiscale", 150, false},
    {"colPartitaIva", "Partita IVA", 150, true},
    {"colCarta", "Carta di credito n.", 250, false},
    {"colScadeCarta", "Scadenza", 160, true},
    {"colIban", "IBAN", 250, true},
    {"colNumDoc", "Numero documento", 250, true},
    {"colEnteRil", "Ente di rilascio", 250, true},
    {"colDataRil", "Data di rilascio", 150, true},
    {"colCodTariffa", "Codice tariffa", 120, false},
    {"colQuestioni", "Questioni in sospeso", 300, true},
    {"colNote", "Note", 350, true},
};

// Widths here are independent of the grid's: CAP is 100 wide on screen but 150 in the file.
constexpr Spreadsheet::Column File[] = {
    {"Cognome e nome Esecutore", 250},
    {"Data di nascita", 200},
    {"Comune di nascita", 250},
    {"Sesso", 100},
    {"Recapito tel. preferenziale", 250},
    {"Indirizzo di residenza", 300},
    {"Comune di residenza", 250},
    {"CAP", 150},
    {"Categoria di appartenenza", 250},
    {"Tel. casa", 250},
    {"Tel. ufficio", 250},
    {"Tel. cellulare", 250},
    {"Fax", 250},
    {"E-mail", 250},
    {"Codice fiscale", 250},
    {"Partita IVA", 250},
    {"Carta di credito n.", 300},
    {"Scadenza", 150},
    {"IBAN", 300},
    {"Numero documento", 250},
    {"Ente di rilascio", 250},
    {"Data di rilascio", 250},
    {"Codice tariffa", 200},
    {"Questioni in sospeso", 300},
    {"Note", 300},
};

// Checks only that the counts agree (26 against 25); headings and order are kept in step by hand.
static_assert(std::size(Grid) == std::size(File) + 1);

} // namespace

namespace ExpEsecutoriRows {

std::span<const ExportGridColumn> gridColumns()
{
    return Grid;
}

std::span<const Spreadsheet::Column> fileColumns()
{
    return File;
}

void gridRow(const TSchedaEsecutore& card, int number, ExportGridModel::Row& row)
{
    // Each field is trimmed by itself before it is joined to another; every field is
    // copied straight into the grid as the bytes it is stored as, with no string of its own.
    const auto t = [&card](int field) { return ExportGridModel::FieldText{card, field}; };
    // The card number comes first, unpadded; the file skips this cell.
    row.cell(number);
    row.cell(t(S::Esecutore));
    // Three fields are joined into one date cell, e.g. "05", "03" and "1970" give "05/03/1970".
    row.cell(t(S::GG), u'/', t(S::MM), u'/', t(S::AA));
    // Town and province are joined with a single space, e.g. "ROMA" and "RM" give "ROMA RM"; the
    // residence cell below is built the same way.
    row.cell(t(S::ComuneNasc), u' ', t(S::ProvNasc));
    row.cell(t(S::Sesso));
    row.cell(t(S::Recapito));
    row.cell(t(S::IndirizzoRes));
    row.cell(t(S::ComuneRes), u' ', t(S::ProvRes));
    row.cell(t(S::CapRes));
    row.cell(t(S::Categoria));
    row.cell(t(S::TelCasa));
    row.cell(t(S::TelUff));
    row.cell(t(S::TelCel));
    row.cell(t(S::Fax));
    row.cell(t(S::Email));
    row.cell(t(S::CodFisc));
    row.cell(t(S::PartitaIva));
    row.cell(t(S::Carta));
    row.cell(t(S::ScadeCarta));
    // From here the cells skip TipoDoc and go straight on, keeping the 26 calls aligned with the
    // 26 Grid entries; adding a cell needs a Grid entry and a File entry at the same position.
    row.cell(t(S::Iban));
    row.cell(t(S::NumDoc));
    row.cell(t(S::EnteRil));
    row.cell(t(S::DataRil));
    row.cell(t(S::CodTariffa));
    row.cell(t(S::Questioni));
    row.cell(t(S::Note));
}

} // namespace ExpEsecutoriRows
