#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class ReportPage;

// Printing a slip on the pre-printed form: the settings file that holds the print margins and
// the rules that fill the form's boxes from the slip editor's fields.
namespace SlipPrint {

inline constexpr char SettingsFile[] = "Quorvida.ini";
inline constexpr char MarginSection[] = "Margini Stampa";
inline constexpr char TopKey[] = "Superiore";
inline constexpr char LeftKey[] = "Sinistro";

inline constexpr char TemplateResource[] = ":/templates/repBollettino.json";

// The slip editor's fields as they stand when printing.
struct Card {
    QString importo, cents, impLettere;
    QString codTariffa, annoTariffa;
    QString codFisc, esecutore, sesso, gg, mm, aa, comuneNasc, provNasc;
    QString indirizzoRes, provRes, comuneRes, capRes;
    bool rilascio = false, annuale = false, integrazione = false;
};

// The text of every box of the form, in the order they are set: receipt A, receipt B, the
// one-character boxes of section C, then its amount in words and its marks.
QList<std::pair<QString, QString>> BoxTexts(const Card& card);

// Sets every box of the loaded form; the form's placeholders never survive.
void Fill(ReportPage& form, const Card& card);

// A margin box's text as whole millimetres (blanks around it ignored), nothing when it is not a
// whole number.
std::optional<int> Millimetres(const QString& text);

// A margin box's text as millimetres for printing: a decimal number written with the decimal
// separator in force (blanks around it ignored), nothing when it is not a number.
std::optional<double> PrintMillimetres(const QString& text);

} // namespace SlipPrint
