#include "payers/TrovaEsecutori.h"

#include "payers/PayerLists.h"
#include "payers/PayerPick.h"
#include "payers/SchedaEsecutore.h"
#include "platform/KeyEdit.h"
#include "platform/LineList.h"

#include "ui_TrovaEsecutori.h"

namespace {

const char* const PrintTitle = "Riepilogo Esecutori";

} // namespace

TfrmTrovaEsecutori::TfrmTrovaEsecutori(QWidget* parent)
    : SearchWindowBase(parent), ui(new Ui::TfrmTrovaEsecutori)
{
    setObjectName(QStringLiteral("frmTrovaEsecutori"));
    ui->setupUi(this);
    using S = TSchedaEsecutore;
    setUpSearch({{ui->txtEsecutore, S::Esecutore},
                 {ui->txtCategoria, S::Categoria},
                 {ui->txtPartitaIva, S::PartitaIva},
                 {ui->txtCodFisc, S::CodFisc},
                 {ui->txtComuneNasc, S::ComuneNasc},
                 {ui->txtComuneRes, S::ComuneRes},
                 {ui->txtNumDoc, S::NumDoc},
                 {ui->txtCodTariffa, S::CodTariffa},
                 {ui->txtQuestioni, S::Questioni},
                 {ui->txtNote, S::Note}},
                QString::fromUtf8(PrintTitle));
}

TfrmTrovaEsecutori::~TfrmTrovaEsecutori()
{
    delete ui;
}

bool TfrmTrovaEsecutori::search(const QList<SearchFilter>& filters, QStringList& lines)
{
    return PayerLists::search(filters, lines);
}

void TfrmTrovaEsecutori::lstRecordsDblClick()
{
    const QString line = ui->lstRecords->selectedLine();
    const QString tag = caller();
    if (!line.isEmpty()) {
        // Every equal card is handed over in archive order, so the last one is what remains. A
        // failure, a line no card gives any more or an unknown tag closes the window without a
        // word.
        PayerLists::forEachByLine(line, [&tag](const TSchedaEsecutore& card, int number) {
            PayerPicks.deliver(tag, card, number);
        });
    }
    close();
}
