#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <utility>

class ReportPage;

// The payer card document: the rows it shows and how the template's boxes are filled from the
// payer editor's controls.
namespace SchedaPrint {

inline constexpr char TemplateResource[] = ":/templates/repScheda.json";
inline constexpr char PdfFile[] = "Esecutore.pdf";
inline constexpr char PdfTitle[] = "Scheda informativa";
inline constexpr int RowCount = 24;

// The payer editor's controls as they stand at the click, saved or not.
struct Card {
    QString esecutore, gg, mm, aa, comuneNasc, provNasc, sesso, recapito, indirizzoRes, comuneRes,
        provRes, categoria, telCasa, telUff, telCel, fax, email, codFisc, partitaIva, carta,
        scadeCarta, iban, tipoDoc, numDoc, enteRil, dataRil, dataSca, codTariffa, questioni, note;
};

// Caption and value of rows 1 to 24, each control's text trimmed before it is joined.
QList<std::pair<QString, QString>> Rows(const Card& card);

// Sets the document name, the title and every caption and value box; the boxes of an earlier card
// never survive.
void Fill(ReportPage& page, const Card& card);

// A freshly filled copy of the template, its footer's date and time those of `at`.
ReportPage Prepare(const ReportPage& form, const Card& card, const QDateTime& at);

} // namespace SchedaPrint
