/*
 * The window of the expired and unpaid slips: each show made by the program forgets the last find,
 * lists the cards of the archive open in the slip editor through SlipLists::fill, and focuses the
 * find box. Trova and Stampa work on that list, and a double click loads the cards of the chosen
 * line into the editor and closes the window.
 */
#include "slips/Scadute.h"

#include "app/Windows.h"
#include "common/ListWindow.h"
#include "platform/FormatSettings.h"
#include "platform/KeyEdit.h"
#include "slips/Bollettino.h"
#include "slips/SchedaBollettino.h"
#include "slips/SlipLists.h"

#include "ui_Scadute.h"

#include <QShowEvent>

namespace {

const char* const PrintTitle = "Riepilogo bollettini scaduti e non saldati";

// The find key of the last Trova, kept while the program runs.
QString LastKey;

} // namespace

TfrmScadute::TfrmScadute(QWidget* parent) : QDialog(parent), ui(new Ui::TfrmScadute)
{
    setObjectName(QStringLiteral("frmScadute"));
    ui->setupUi(this);
    ListWindow::setUp(this);
    ui->titBanner->setText(QString::fromUtf8(PrintTitle));
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmScadute::btnChiudiClick);
    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmScadute::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmScadute::btnStampaClick);
    connect(ui->txtTrova, &KeyEdit::keyDown, this, &TfrmScadute::txtTrovaKeyDown);
    ListWindow::onDoubleClick(ui->lstRecords, [this] { lstRecordsDblClick(); });
    FormCreate();
}

TfrmScadute::~TfrmScadute()
{
    delete ui;
}

void TfrmScadute::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show made by the program rebuilds the list; a restore from the window system keeps
    // it.
    if (!event->spontaneous())
        FormShow();
}

void TfrmScadute::done(int result)
{
    // Reached from close() and Esc as well, so the list is emptied on closing.
    FormClose();
    QDialog::done(result);
}

void TfrmScadute::FormCreate()
{
    FormatSettings::applyItalian();
}

void TfrmScadute::FormShow()
{
    // Unlike the summary's, this find key starts afresh at each show.
    LastKey.clear();
    ui->txtTrova->clear();
    ui->lstRecords->clear();
    QStringList lines;
    // A failure ends the filling silently: the lines read until then are listed.
    SlipLists::fill(frmBollettino->archivePath(), SlipLists::Kind::Expired, lines);
    ListWindow::fill(ui->lstRecords, std::move(lines));
    ui->txtTrova->setFocus();
}

void TfrmScadute::FormClose()
{
    ui->lstRecords->clear();
}

void TfrmScadute::btnChiudiClick()
{
    close();
}

void TfrmScadute::txtTrovaKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers)
{
    // Key handling of the find box is left to ListWindow, together with the Trova button.
    ListWindow::findBoxKeyDown(key, keyChar, ui->btnTrova);
}

void TfrmScadute::btnTrovaClick()
{
    ListWindow::find(ui->lstRecords, ui->txtTrova->text(), LastKey, this);
}

void TfrmScadute::btnStampaClick()
{
    ListWindow::print(ui->lstRecords, QString::fromUtf8(PrintTitle), this);
}

void TfrmScadute::lstRecordsDblClick()
{
    const QString line = ListWindow::selectedLine(ui->lstRecords);
    if (!line.isEmpty()) {
        // A failure or a line no card gives any more closes the window without a word.
        frmBollettino->loadCardsOfLine(line);
    }
    // The window closes even when no line was selected.
    close();
}
