/*
 * Copies a payer card between the archive record and the payer editor's widgets by position: edits
 * lists the 31 text boxes in record field order and attachments the six attachment labels, so
 * load, store and clear walk the same positions. The loops need the record's fields to run from
 * Esecutore to EditCount in the order of edits, and the six attachment fields to follow File01 in
 * the order of attachments.
 */
#include "payers/EsecutoreCard.h"

#include "payers/SchedaEsecutore.h"
#include "ui_Esecutori.h"

namespace EsecutoreCard {

namespace {

using S = TSchedaEsecutore;

QList<QLabel*> attachments(const Ui::TfrmEsecutori* ui)
{
    // Record order: File01..File03, then Desc01..Desc03.
    return {ui->lblFile01, ui->lblFile02, ui->lblFile03,
            ui->lblDesc01, ui->lblDesc02, ui->lblDesc03};
}

} // namespace

QList<KeyEdit*> edits(const Ui::TfrmEsecutori* ui)
{
    return {ui->txtEsecutore,    ui->txtGG,
            ui->txtMM,           ui->txtAA,
            ui->txtComuneNasc,   ui->txtProvNasc->edit(),
            ui->txtSesso,        ui->txtRecapito,
            ui->txtIndirizzoRes, ui->txtProvRes->edit(),
            ui->txtComuneRes,    ui->txtCapRes,
            ui->txtCategoria,    ui->txtTelCasa,
            ui->txtTelUff,       ui->txtTelCel,
            ui->txtFax,          ui->txtEmail,
            ui->txtCodFisc,      ui->txtCarta,
            ui->txtScadeCarta,   ui->txtPartitaIva,
            ui->txtIban,         ui->txtTipoDoc,
            ui->txtNumDoc,       ui->txtEnteRil,
            ui->txtDataRil,      ui->txtDataSca,
            ui->txtCodTariffa,   ui->txtQuestioni,
            ui->txtNote};
}

void load(Ui::TfrmEsecutori* ui, const TSchedaEsecutore& card, int number)
{
    const QList<KeyEdit*> fields = edits(ui);
    // fields[f] is indexed by record field, so S::Esecutore must be 0 and EditCount 31; reordering
    // either list would put each text in the wrong box.
    for (int f = S::Esecutore; f < S::EditCount; ++f) {
        fields[f]->setText(card.text(f));
        // A text longer than its box shows its beginning, not its end.
        fields[f]->setCursorPosition(0);
    }
    // When the optional is empty the box keeps whatever tick it already had, from clear() or from
    // the previous card.
    if (const auto flag = card.ricontatta())
        ui->chkRicontatta->setChecked(*flag);
    const QList<QLabel*> files = attachments(ui);
    for (int i = 0; i < files.size(); ++i)
        files[i]->setText(card.text(S::File01 + i));
    ui->lblPosizione->setText(QString::number(number));
}

void store(const Ui::TfrmEsecutori* ui, TSchedaEsecutore& card)
{
    const QList<KeyEdit*> fields = edits(ui);
    for (int f = S::Esecutore; f < S::EditCount; ++f)
        card.setText(f, fields[f]->text());
    card.setFlag(S::Ricontatta, ui->chkRicontatta->isChecked());
    const QList<QLabel*> files = attachments(ui);
    for (int i = 0; i < files.size(); ++i)
        card.setText(S::File01 + i, files[i]->text());
}

void clear(Ui::TfrmEsecutori* ui)
{
    for (KeyEdit* edit : edits(ui))
        edit->clear();
    ui->chkRicontatta->setChecked(false);
    for (QLabel* label : attachments(ui))
        label->clear();
}

} // namespace EsecutoreCard
