#include "payers/Ricontatta.h"

#include "app/Windows.h"
#include "common/ListWindow.h"
#include "payers/Esecutori.h"
#include "payers/PayerLists.h"
#include "payers/SchedaEsecutore.h"
#include "platform/KeyEdit.h"
#include "platform/LineList.h"

#include "ui_Ricontatta.h"

namespace {

const char* const PrintTitle = "Riepilogo Esecutori da ricontattare";

} // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* parent) : ListWindowBase(parent), ui(new Ui::TfrmRicontatta)
{
    setObjectName(QStringLiteral("frmRicontatta"));
    ui->setupUi(this);
    setUpList(QString::fromUtf8(PrintTitle));
}

TfrmRicontatta::~TfrmRicontatta()
{
    delete ui;
}

void TfrmRicontatta::FormShow()
{
    clearFind();
    ui->lstRecords->clear();
    QStringList lines;
    // A failure ends the filling silently: the lines read until then are listed.
    PayerLists::fillRicontatta(lines);
    ListWindow::fill(ui->lstRecords, std::move(lines));
    ui->txtTrova->setFocus();
}

void TfrmRicontatta::lstRecordsDblClick()
{
    const QString line = ui->lstRecords->selectedLine();
    if (!line.isEmpty()) {
        // Every equal card is loaded in archive order, so the last one is what remains. A failure
        // or a line no card gives any more closes the window without a word.
        PayerLists::forEachByLine(line, [](const TSchedaEsecutore& scheda, int number) {
            frmEsecutori->loadCard(scheda, number);
        });
    }
    close();
}
