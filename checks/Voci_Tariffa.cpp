#include "checks/Voci_Tariffa.h"
#include "common/CallerTags.h"

#include "app/Windows.h"
#include "common/ListWindow.h"
#include "help/TariffTable.h"
#include "payers/Esecutori.h"
#include "platform/FormatSettings.h"
#include "platform/KeyEdit.h"
#include "platform/StrUtils.h"
#include "slips/Bollettino.h"

#include "ui_Voci_Tariffa.h"

#include <QShowEvent>

namespace {

const char* const PrintTitle =
    "TASSE SULLE CONCESSIONI GOVERNATIVE - Elenco dei codici delle voci di tariffa";

// The find key of the last Trova, kept while the program runs.
QString LastKey;

} // namespace

TfrmVoci_Tariffa::TfrmVoci_Tariffa(QWidget* parent) : QDialog(parent), ui(new Ui::TfrmVoci_Tariffa)
{
    setObjectName(QStringLiteral("frmVoci_Tariffa"));
    ui->setupUi(this);
    ListWindow::setUp(this);
    ui->titBanner->setText(windowTitle().trimmed());
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmVoci_Tariffa::btnChiudiClick);
    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmVoci_Tariffa::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmVoci_Tariffa::btnStampaClick);
    connect(ui->txtTrova, &KeyEdit::keyDown, this, &TfrmVoci_Tariffa::txtTrovaKeyDown);
    ListWindow::onDoubleClick(ui->lstRecords, [this] { lstRecordsDblClick(); });
    FormCreate();
}

TfrmVoci_Tariffa::~TfrmVoci_Tariffa()
{
    delete ui;
}

void TfrmVoci_Tariffa::setCaller(const char* tag)
{
    ui->lblMemory->setText(QString::fromLatin1(tag));
}

void TfrmVoci_Tariffa::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmVoci_Tariffa::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TfrmVoci_Tariffa::FormCreate()
{
    FormatSettings::applyItalian();
}

void TfrmVoci_Tariffa::FormShow()
{
    LastKey.clear();
    ui->txtTrova->clear();
    ui->lstRecords->clear();
    // Plain items in table order: the codes are listed as the table gives them, not sorted.
    ui->lstRecords->addItems(TariffTable::lines());
    ListWindow::finishFill(ui->lstRecords);
    ui->txtTrova->setFocus();
}

void TfrmVoci_Tariffa::FormClose()
{
    ui->lstRecords->clear();
}

void TfrmVoci_Tariffa::btnChiudiClick()
{
    close();
}

void TfrmVoci_Tariffa::txtTrovaKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers)
{
    ListWindow::findBoxKeyDown(key, keyChar, ui->btnTrova);
}

void TfrmVoci_Tariffa::btnTrovaClick()
{
    ListWindow::find(ui->lstRecords, ui->txtTrova->text(), LastKey, this);
}

void TfrmVoci_Tariffa::btnStampaClick()
{
    ListWindow::print(ui->lstRecords, QString::fromUtf8(PrintTitle), this);
}

void TfrmVoci_Tariffa::lstRecordsDblClick()
{
    // The tag, not the owner, names the editor; with no row selected or an unknown tag nothing
    // is written.
    const QString line = ListWindow::selectedLine(ui->lstRecords);
    if (!line.isEmpty()) {
        const QString code = LeftStr(line, 4);
        const QString tag = ui->lblMemory->text().trimmed();
        if (tag == QLatin1String(CallerTag::SlipEditor) && frmBollettino)
            frmBollettino->pickTariffCode(code);
        if (tag == QLatin1String(CallerTag::PayerEditor) && frmEsecutori)
            frmEsecutori->pickTariffCode(code);
    }
    close();
}
