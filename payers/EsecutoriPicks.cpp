// What other windows put into the payer editor: they call these functions and never touch the
// editor's controls.
#include "payers/Esecutori.h"

#include "ui_Esecutori.h"

#include "common/Attachments.h"
#include "payers/EsecutoreCard.h"

void TfrmEsecutori::pickTariffCode(const QString& code)
{
    ui->txtCodTariffa->setText(code);
}

void TfrmEsecutori::applyAttachments(const std::array<QString, 3>& files,
                                     const std::array<QString, 3>& descriptions)
{
    Attachments::apply(*ui, files, descriptions);
}

void TfrmEsecutori::loadCard(const TSchedaEsecutore& card, int number)
{
    EsecutoreCard::load(ui, card, number);
}
