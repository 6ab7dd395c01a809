/*
 * Maps slip card fields to the editor's controls by index. controls() lists one widget per field
 * in record order, and load, store and clear walk that list with the same index. Fields from
 * FirstFlag up to, but not including, FirstAttachment are check boxes; the rest are line edits or
 * labels handled as text. LoadSchedaByLine leaves the search to SlipLists and loads each matching
 * card in turn.
 */
#include "slips/BollettinoCard.h"

#include "slips/SlipLists.h"
#include "ui_Bollettino.h"

#include <array>

namespace {

using S = TSchedaBollettino;

// The control of every text field, in record order; edits and hidden labels alike.
std::array<QWidget*, S::FieldCount> controls(const Ui::TfrmBollettino& ui)
{
    // The order must follow the record's field numbering: a widget out of place reads and writes
    // another field, and the casts below expect check boxes exactly in the flag range.
    return {ui.txtImporto,   ui.txtCents,      ui.txtImpLettere,   ui.txtCentLettere,
            ui.txtIntero,    ui.txtCodTariffa, ui.txtAnnoTariffa,  ui.txtCodFisc,
            ui.txtEsecutore, ui.txtSesso,      ui.txtGG,           ui.txtMM,
            ui.txtAA,        ui.txtComuneNasc, ui.txtProvNasc,     ui.txtIndirizzoRes,
            ui.txtProvRes,   ui.txtComuneRes,  ui.txtCapRes,       ui.txtDataScade,
            ui.txtDataPaga,  ui.txtCausale,    ui.txtNote,         ui.chkSaldato,
            ui.chkRilascio,  ui.chkAnnuale,    ui.chkIntegrazione, ui.lblFile01,
            ui.lblFile02,    ui.lblFile03,     ui.lblDesc01,       ui.lblDesc02,
            ui.lblDesc03};
}

QString textOf(const QWidget* w)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    // Any control that is not a line edit is taken to be a label.
    return static_cast<const QLabel*>(w)->text();
}

void setTextOf(QWidget* w, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
        // A text longer than its box shows its beginning, not its end.
        edit->setCursorPosition(0);
    } else
        static_cast<QLabel*>(w)->setText(text);
}

bool isFlag(int field)
{
    return field >= S::FirstFlag && field < S::FirstAttachment;
}

} // namespace

void LoadScheda(Ui::TfrmBollettino& ui, const TSchedaBollettino& scheda, int number)
{
    const auto all = controls(ui);
    for (int field = 0; field < S::FieldCount; ++field) {
        const QString text = scheda.text(field);
        if (!isFlag(field)) {
            setTextOf(all[field], text);
            continue;
        }
        auto* box = static_cast<QCheckBox*>(all[field]);
        // Only the exact texts from FixedText change a box; a damaged flag leaves it as it was.
        if (text == FixedText::yes())
            box->setChecked(true);
        else if (text == FixedText::no())
            box->setChecked(false);
    }
    ui.lblPosizione->setText(QString::number(number));
}

QString TwoDigits(const QString& text)
{
    // Only a single character is padded, and it is trimmed first, so a lone space becomes 0.
    return text.size() == 1 ? QLatin1Char('0') + text.trimmed() : text;
}

void StoreScheda(const Ui::TfrmBollettino& ui, TSchedaBollettino& scheda)
{
    const auto all = controls(ui);
    for (int field = 0; field < S::FieldCount; ++field) {
        if (isFlag(field))
            scheda.setFlag(field, static_cast<const QCheckBox*>(all[field])->isChecked());
        else
            scheda.setText(field, textOf(all[field]));
    }
}

void ClearScheda(Ui::TfrmBollettino& ui)
{
    const auto all = controls(ui);
    for (int field = 0; field < S::FieldCount; ++field) {
        if (isFlag(field))
            static_cast<QCheckBox*>(all[field])->setChecked(false);
        else
            setTextOf(all[field], QString());
    }
    // After the generic clear the cents read 00 and the whole amount 0,00, so a new card starts at
    // a zero amount rather than with empty boxes.
    ui.txtCents->setText(QStringLiteral("00"));
    ui.txtCentLettere->setText(QStringLiteral("00"));
    ui.txtIntero->setText(QStringLiteral("0,00"));
    // An empty number marks the card as new, so Save appends it and Duplicate refuses it.
    ui.lblPosizione->clear();
}

void LoadSchedaByLine(Ui::TfrmBollettino& ui, const QString& line)
{
    // Every equal card is loaded in turn: a flag the later card holds damaged leaves the box as
    // the earlier card set it.
    SlipLists::forEachByLine(
        ui.lblFile->text().trimmed(), line,
        [&ui](const TSchedaBollettino& scheda, int number) { LoadScheda(ui, scheda, number); });
}
