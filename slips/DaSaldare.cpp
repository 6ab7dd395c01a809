/*
 * Lists the unpaid slips of the archive open in the slip editor, lets the user find a line and
 * print the list, and on double-click loads that line's cards back into the editor. Each
 * non-spontaneous show empties the find state and refills the list from SlipLists::fill. Finishing
 * the dialog clears the list again. LastKey lives at namespace scope and is shared by every
 * instance of the window.
 */
#include "slips/DaSaldare.h"

#include "app/Windows.h"
#include "common/ListWindow.h"
#include "platform/FormatSettings.h"
#include "platform/KeyEdit.h"
#include "slips/Bollettino.h"
#include "slips/SchedaBollettino.h"
#include "slips/SlipLists.h"

#include "ui_DaSaldare.h"

#include <QShowEvent>

namespace {

// Used both as the banner text and as the title of the printed list.
const char* const PrintTitle = "Riepilogo bollettini non saldati";

// The find key of the last Trova, kept while the program runs.
QString LastKey;

} // namespace

TfrmDaSaldare::TfrmDaSaldare(QWidget* parent) : QDialog(parent), ui(new Ui::TfrmDaSaldare)
{
    setObjectName(QStringLiteral("frmDaSaldare"));
    ui->setupUi(this);
    ListWindow::setUp(this);
    ui->titBanner->setText(QString::fromUtf8(PrintTitle));
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmDaSaldare::btnChiudiClick);
    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmDaSaldare::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmDaSaldare::btnStampaClick);
    connect(ui->txtTrova, &KeyEdit::keyDown, this, &TfrmDaSaldare::txtTrovaKeyDown);
    ListWindow::onDoubleClick(ui->lstRecords, [this] { lstRecordsDblClick(); });
    FormCreate();
}

TfrmDaSaldare::~TfrmDaSaldare()
{
    delete ui;
}

// Spontaneous shows, such as the window system restoring a minimised window, do not reload the
// list.
void TfrmDaSaldare::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// done is overridden so FormClose runs on every way the dialog finishes through done, not only
// through btnChiudi.
void TfrmDaSaldare::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TfrmDaSaldare::FormCreate()
{
    FormatSettings::applyItalian();
}

void TfrmDaSaldare::FormShow()
{
    // Each showing starts a new search: LastKey and the find box are emptied before the list is
    // refilled.
    LastKey.clear();
    ui->txtTrova->clear();
    ui->lstRecords->clear();
    QStringList lines;
    // A failure ends the filling silently: the lines read until then are listed.
    SlipLists::fill(frmBollettino->archivePath(), SlipLists::Kind::Unpaid, lines);
    ListWindow::fill(ui->lstRecords, std::move(lines));
    ui->txtTrova->setFocus();
}

void TfrmDaSaldare::FormClose()
{
    ui->lstRecords->clear();
}

void TfrmDaSaldare::btnChiudiClick()
{
    close();
}

// Keys typed in the find box go to ListWindow::findBoxKeyDown together with btnTrova, the button
// it can act on.
void TfrmDaSaldare::txtTrovaKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers)
{
    ListWindow::findBoxKeyDown(key, keyChar, ui->btnTrova);
}

void TfrmDaSaldare::btnTrovaClick()
{
    ListWindow::find(ui->lstRecords, ui->txtTrova->text(), LastKey, this);
}

void TfrmDaSaldare::btnStampaClick()
{
    ListWindow::print(ui->lstRecords, QString::fromUtf8(PrintTitle), this);
}

void TfrmDaSaldare::lstRecordsDblClick()
{
    // With no line selected nothing is loaded and the window just closes.
    const QString line = ListWindow::selectedLine(ui->lstRecords);
    if (!line.isEmpty()) {
        // A failure or a line no card gives any more closes the window without a word.
        frmBollettino->loadCardsOfLine(line);
    }
    close();
}
