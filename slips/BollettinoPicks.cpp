// What other windows put into the slip editor and read from it: they call these functions and
// never touch the editor's controls.
#include "slips/Bollettino.h"

#include "ui_Bollettino.h"

#include "common/Attachments.h"
#include "payers/PayerPick.h"
#include "slips/BollettinoCard.h"
#include "slips/SlipPrint.h"

#include <utility>

void TfrmBollettino::pickTariffCode(const QString& code)
{
    ui->txtCodTariffa->setText(code);
}

void TfrmBollettino::pickPayer(const PickedPayer& payer)
{
    const std::pair<QLineEdit*, const QString&> fields[] = {
        {ui->txtEsecutore, payer.esecutore},
        {ui->txtGG, payer.gg},
        {ui->txtMM, payer.mm},
        {ui->txtAA, payer.aa},
        {ui->txtComuneNasc, payer.comuneNasc},
        {ui->txtProvNasc, payer.provNasc},
        {ui->txtSesso, payer.sesso},
        {ui->txtIndirizzoRes, payer.indirizzoRes},
        {ui->txtProvRes, payer.provRes},
        {ui->txtComuneRes, payer.comuneRes},
        {ui->txtCapRes, payer.capRes},
        {ui->txtCodFisc, payer.codFisc},
        {ui->txtCodTariffa, payer.codTariffa},
    };
    for (const auto& [edit, text] : fields)
        edit->setText(text);
    // The payer editor keeps a birth day or month as typed ("7"); the slip's boxes take two
    // digits, as leaving them would make them, so the pre-printed form gets 07.
    for (QLineEdit* edit : {ui->txtGG, ui->txtMM, ui->txtAA})
        edit->setText(TwoDigits(edit->text()));
}

void TfrmBollettino::applyAttachments(const std::array<QString, 3>& files,
                                      const std::array<QString, 3>& descriptions)
{
    Attachments::apply(*ui, files, descriptions);
}

void TfrmBollettino::loadCardsOfLine(const QString& line)
{
    LoadSchedaByLine(*ui, line);
}

QString TfrmBollettino::archivePath() const
{
    return ui->lblFile->text().trimmed();
}

SlipPrint::Card TfrmBollettino::currentCard() const
{
    const Ui::TfrmBollettino& u = *ui;
    SlipPrint::Card c;
    c.importo = u.txtImporto->text();
    c.cents = u.txtCents->text();
    c.impLettere = u.txtImpLettere->text();
    c.codTariffa = u.txtCodTariffa->text();
    c.annoTariffa = u.txtAnnoTariffa->text();
    c.codFisc = u.txtCodFisc->text();
    c.esecutore = u.txtEsecutore->text();
    c.sesso = u.txtSesso->text();
    c.gg = u.txtGG->text();
    c.mm = u.txtMM->text();
    c.aa = u.txtAA->text();
    c.comuneNasc = u.txtComuneNasc->text();
    c.provNasc = u.txtProvNasc->text();
    c.indirizzoRes = u.txtIndirizzoRes->text();
    c.provRes = u.txtProvRes->text();
    c.comuneRes = u.txtComuneRes->text();
    c.capRes = u.txtCapRes->text();
    c.rilascio = u.chkRilascio->isChecked();
    c.annuale = u.chkAnnuale->isChecked();
    c.integrazione = u.chkIntegrazione->isChecked();
    return c;
}
