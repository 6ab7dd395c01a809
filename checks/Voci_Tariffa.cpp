#include "checks/Voci_Tariffa.h"

#include "common/ListWindow.h"
#include "common/PickRoute.h"
#include "help/TariffTable.h"
#include "platform/KeyEdit.h"
#include "platform/LineList.h"
#include "platform/StrUtils.h"

#include "ui_Voci_Tariffa.h"

namespace {

const char* const PrintTitle =
    "TASSE SULLE CONCESSIONI GOVERNATIVE - Elenco dei codici delle voci di tariffa";

} // namespace

TfrmVoci_Tariffa::TfrmVoci_Tariffa(QWidget* parent)
    : ListWindowBase(parent), ui(new Ui::TfrmVoci_Tariffa)
{
    setObjectName(QStringLiteral("frmVoci_Tariffa"));
    ui->setupUi(this);
    setUpList(QString::fromUtf8(PrintTitle));
    // The banner shows the caption, shorter than the printed title.
    ui->titBanner->setText(windowTitle().trimmed());
}

TfrmVoci_Tariffa::~TfrmVoci_Tariffa()
{
    delete ui;
}

void TfrmVoci_Tariffa::FormShow()
{
    clearFind();
    ui->lstRecords->clear();
    // Plain items in table order: the codes are listed as the table gives them, not sorted.
    ListWindow::fillPlain(ui->lstRecords, TariffTable::lines());
    ui->txtTrova->setFocus();
}

void TfrmVoci_Tariffa::lstRecordsDblClick()
{
    // The tag, not the owner, names the editor; with no row selected or an unknown tag nothing
    // is written.
    const QString line = ui->lstRecords->selectedLine();
    if (!line.isEmpty())
        TariffCodePicks.deliver(caller(), LeftStr(line, 4));
    close();
}
