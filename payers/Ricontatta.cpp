#include "payers/Ricontatta.h"

#include "app/Windows.h"
#include "common/ListWindow.h"
#include "payers/Esecutori.h"
#include "payers/PayerLists.h"
#include "payers/SchedaEsecutore.h"
#include "platform/FormatSettings.h"
#include "platform/KeyEdit.h"

#include "ui_Ricontatta.h"

#include <QShowEvent>

namespace {

const char* const PrintTitle = "Riepilogo Esecutori da ricontattare";

// The find key of the last Trova, kept while the program runs.
QString LastKey;

} // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* parent) : QDialog(parent), ui(new Ui::TfrmRicontatta)
{
    setObjectName(QStringLiteral("frmRicontatta"));
    ui->setupUi(this);
    ListWindow::setUp(this);
    ui->titBanner->setText(QString::fromUtf8(PrintTitle));
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmRicontatta::btnChiudiClick);
    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmRicontatta::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmRicontatta::btnStampaClick);
    connect(ui->txtTrova, &KeyEdit::keyDown, this, &TfrmRicontatta::txtTrovaKeyDown);
    ListWindow::onDoubleClick(ui->lstRecords, [this] { lstRecordsDblClick(); });
    FormCreate();
}

TfrmRicontatta::~TfrmRicontatta()
{
    delete ui;
}

void TfrmRicontatta::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmRicontatta::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TfrmRicontatta::FormCreate()
{
    FormatSettings::applyItalian();
}

void TfrmRicontatta::FormShow()
{
    LastKey.clear();
    ui->txtTrova->clear();
    ui->lstRecords->clear();
    QStringList lines;
    // A failure ends the filling silently: the lines read until then are listed.
    PayerLists::fillRicontatta(lines);
    ListWindow::fill(ui->lstRecords, std::move(lines));
    ui->txtTrova->setFocus();
}

void TfrmRicontatta::FormClose()
{
    ui->lstRecords->clear();
}

void TfrmRicontatta::btnChiudiClick()
{
    close();
}

void TfrmRicontatta::txtTrovaKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers)
{
    ListWindow::findBoxKeyDown(key, keyChar, ui->btnTrova);
}

void TfrmRicontatta::btnTrovaClick()
{
    ListWindow::find(ui->lstRecords, ui->txtTrova->text(), LastKey, this);
}

void TfrmRicontatta::btnStampaClick()
{
    ListWindow::print(ui->lstRecords, QString::fromUtf8(PrintTitle), this);
}

void TfrmRicontatta::lstRecordsDblClick()
{
    const QString line = ListWindow::selectedLine(ui->lstRecords);
    if (!line.isEmpty()) {
        // Every equal card is loaded in archive order, so the last one is what remains. A failure
        // or a line no card gives any more closes the window without a word.
        PayerLists::forEachByLine(line, [](const TSchedaEsecutore& scheda, int number) {
            frmEsecutori->loadCard(scheda, number);
        });
    }
    close();
}
