// What other windows put into the payer editor: they call these functions and never touch the
// editor's controls.
#include "payers/Esecutori.h"

#include "ui_Esecutori.h"

#include "payers/EsecutoreCard.h"

void TfrmEsecutori::pickTariffCode(const QString& code)
{
    ui->txtCodTariffa->setText(code);
}

void TfrmEsecutori::applyAttachments(const std::array<QString, 3>& files,
                                     const std::array<QString, 3>& descriptions)
{
    QLabel* const fileLabels[3] = {ui->lblFile01, ui->lblFile02, ui->lblFile03};
    QLabel* const descLabels[3] = {ui->lblDesc01, ui->lblDesc02, ui->lblDesc03};
    for (int row = 0; row < 3; ++row) {
        fileLabels[row]->setText(files[row]);
        descLabels[row]->setText(descriptions[row]);
    }
}

void TfrmEsecutori::loadCard(const TSchedaEsecutore& card, int number)
{
    EsecutoreCard::load(ui, card, number);
}
