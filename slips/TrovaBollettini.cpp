#include "slips/TrovaBollettini.h"

#include "app/Windows.h"
#include "common/CallerTags.h"
#include "common/CardSearch.h"
#include "common/ListWindow.h"
#include "common/SearchWindow.h"
#include "platform/Dialogs.h"
#include "platform/FormatSettings.h"
#include "platform/KeyEdit.h"
#include "slips/Bollettino.h"
#include "slips/SchedaBollettino.h"
#include "slips/SlipLists.h"

#include "ui_TrovaBollettini.h"

#include <QShowEvent>

namespace {

const char* const PrintTitle = "Riepilogo versamenti";

// The find key of the last Trova, kept while the program runs.
QString LastKey;

} // namespace

TfrmTrovaBollettini::TfrmTrovaBollettini(QWidget* parent)
    : QDialog(parent), ui(new Ui::TfrmTrovaBollettini)
{
    setObjectName(QStringLiteral("frmTrovaBollettini"));
    ui->setupUi(this);
    ListWindow::setUp(this);
    ui->titAvvio->setText(windowTitle().trimmed());
    ui->titBanner->setText(QString::fromUtf8(PrintTitle));
    SearchWindow::setUpFilters(this,
                               {ui->txtIntero, ui->txtCodTariffa, ui->txtEsecutore, ui->txtCodFisc,
                                ui->txtComuneNasc, ui->txtComuneRes, ui->txtDataScade,
                                ui->txtDataPaga, ui->txtCausale, ui->txtNote});
    SearchWindow::onMousePress(ui->btnCerca, [this] { btnCercaMouseDown(); });
    connect(ui->btnCerca, &QPushButton::clicked, this, &TfrmTrovaBollettini::btnCercaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmTrovaBollettini::btnAnnullaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmTrovaBollettini::btnChiudiClick);
    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmTrovaBollettini::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmTrovaBollettini::btnStampaClick);
    connect(ui->txtTrova, &KeyEdit::keyDown, this, &TfrmTrovaBollettini::txtTrovaKeyDown);
    ListWindow::onDoubleClick(ui->lstRecords, [this] { lstRecordsDblClick(); });
    FormCreate();
}

TfrmTrovaBollettini::~TfrmTrovaBollettini()
{
    delete ui;
}

void TfrmTrovaBollettini::setCaller(const char* tag)
{
    ui->lblMemory->setText(QString::fromLatin1(tag));
}

void TfrmTrovaBollettini::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmTrovaBollettini::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TfrmTrovaBollettini::FormCreate()
{
    FormatSettings::applyItalian();
}

void TfrmTrovaBollettini::FormShow()
{
    LastKey.clear();
    ui->txtTrova->clear();
    ui->txtIntero->setFocus();
}

void TfrmTrovaBollettini::FormClose()
{
    ui->lstRecords->clear();
    ui->lblAttendere->hide();
}

void TfrmTrovaBollettini::btnCercaMouseDown()
{
    ui->lblAttendere->show();
}

void TfrmTrovaBollettini::btnCercaClick()
{
    using F = TSchedaBollettino;
    const QList<SearchFilter> filters = {
        {F::Intero, ui->txtIntero->text()},         {F::CodTariffa, ui->txtCodTariffa->text()},
        {F::Esecutore, ui->txtEsecutore->text()},   {F::CodFisc, ui->txtCodFisc->text()},
        {F::ComuneNasc, ui->txtComuneNasc->text()}, {F::ComuneRes, ui->txtComuneRes->text()},
        {F::DataScade, ui->txtDataScade->text()},   {F::DataPaga, ui->txtDataPaga->text()},
        {F::Causale, ui->txtCausale->text()},       {F::Note, ui->txtNote->text()},
    };
    ui->lblConta->setText(QString::number(CardSearch::filledCount(filters)));
    QStringList lines;
    if (!SlipLists::search(frmBollettino->archivePath(), filters, lines)) {
        // The filters stay as typed for another try; the waiting notice would only mislead.
        ui->lblAttendere->hide();
        Dialogs::showMessage(Dialogs::archiveAccessFailure(), this);
        return;
    }
    SearchWindow::showResults(
        {ui->panAvvio, ui->panContainer, ui->lstRecords, ui->lblTrovate, ui->txtTrova}, std::move(lines));
}

void TfrmTrovaBollettini::btnAnnullaClick()
{
    close();
}

void TfrmTrovaBollettini::btnChiudiClick()
{
    close();
}

void TfrmTrovaBollettini::txtTrovaKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers)
{
    ListWindow::findBoxKeyDown(key, keyChar, ui->btnTrova);
}

void TfrmTrovaBollettini::btnTrovaClick()
{
    ListWindow::find(ui->lstRecords, ui->txtTrova->text(), LastKey, this);
}

void TfrmTrovaBollettini::btnStampaClick()
{
    ListWindow::print(ui->lstRecords, QString::fromUtf8(PrintTitle), this);
}

void TfrmTrovaBollettini::lstRecordsDblClick()
{
    const QString line = ListWindow::selectedLine(ui->lstRecords);
    if (!line.isEmpty() &&
        ui->lblMemory->text().trimmed() == QLatin1String(CallerTag::SlipEditor)) {
        // A failure or a line no card gives any more closes the window without a word.
        frmBollettino->loadCardsOfLine(line);
    }
    close();
}
