#include "payers/TrovaEsecutori.h"

#include "app/Windows.h"
#include "common/CallerTags.h"
#include "common/CardSearch.h"
#include "common/ListWindow.h"
#include "common/SearchWindow.h"
#include "payers/Esecutori.h"
#include "payers/PayerLists.h"
#include "payers/PayerPick.h"
#include "payers/SchedaEsecutore.h"
#include "platform/Dialogs.h"
#include "platform/FormatSettings.h"
#include "platform/KeyEdit.h"
#include "slips/Bollettino.h"
#include "slips/MenuRiepCosti.h"

#include "ui_TrovaEsecutori.h"

#include <QShowEvent>

namespace {

const char* const PrintTitle = "Riepilogo Esecutori";

// The find key of the last Trova, kept while the program runs.
QString LastKey;

using S = TSchedaEsecutore;

} // namespace

TfrmTrovaEsecutori::TfrmTrovaEsecutori(QWidget* parent)
    : QDialog(parent), ui(new Ui::TfrmTrovaEsecutori)
{
    setObjectName(QStringLiteral("frmTrovaEsecutori"));
    ui->setupUi(this);
    ListWindow::setUp(this);
    ui->titAvvio->setText(windowTitle().trimmed());
    ui->titBanner->setText(QString::fromUtf8(PrintTitle));
    SearchWindow::setUpFilters(this,
                               {ui->txtEsecutore, ui->txtCategoria, ui->txtPartitaIva,
                                ui->txtCodFisc, ui->txtComuneNasc, ui->txtComuneRes, ui->txtNumDoc,
                                ui->txtCodTariffa, ui->txtQuestioni, ui->txtNote});
    SearchWindow::onMousePress(ui->btnCerca, [this] { btnCercaMouseDown(); });
    connect(ui->btnCerca, &QPushButton::clicked, this, &TfrmTrovaEsecutori::btnCercaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmTrovaEsecutori::btnAnnullaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmTrovaEsecutori::btnChiudiClick);
    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmTrovaEsecutori::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmTrovaEsecutori::btnStampaClick);
    connect(ui->txtTrova, &KeyEdit::keyDown, this, &TfrmTrovaEsecutori::txtTrovaKeyDown);
    ListWindow::onDoubleClick(ui->lstRecords, [this] { lstRecordsDblClick(); });
    FormCreate();
}

TfrmTrovaEsecutori::~TfrmTrovaEsecutori()
{
    delete ui;
}

void TfrmTrovaEsecutori::setCaller(const char* tag)
{
    ui->lblMemory->setText(QString::fromLatin1(tag));
}

void TfrmTrovaEsecutori::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmTrovaEsecutori::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TfrmTrovaEsecutori::FormCreate()
{
    FormatSettings::applyItalian();
}

void TfrmTrovaEsecutori::FormShow()
{
    LastKey.clear();
    ui->txtTrova->clear();
    ui->txtEsecutore->setFocus();
}

void TfrmTrovaEsecutori::FormClose()
{
    ui->lstRecords->clear();
    ui->lblAttendere->hide();
}

void TfrmTrovaEsecutori::btnCercaMouseDown()
{
    ui->lblAttendere->show();
}

void TfrmTrovaEsecutori::btnCercaClick()
{
    const QList<SearchFilter> filters = {
        {S::Esecutore, ui->txtEsecutore->text()},   {S::Categoria, ui->txtCategoria->text()},
        {S::PartitaIva, ui->txtPartitaIva->text()}, {S::CodFisc, ui->txtCodFisc->text()},
        {S::ComuneNasc, ui->txtComuneNasc->text()}, {S::ComuneRes, ui->txtComuneRes->text()},
        {S::NumDoc, ui->txtNumDoc->text()},         {S::CodTariffa, ui->txtCodTariffa->text()},
        {S::Questioni, ui->txtQuestioni->text()},   {S::Note, ui->txtNote->text()},
    };
    ui->lblConta->setText(QString::number(CardSearch::filledCount(filters)));
    QStringList lines;
    if (!PayerLists::search(filters, lines)) {
        // The filters stay as typed for another try; the waiting notice would only mislead.
        ui->lblAttendere->hide();
        Dialogs::showMessage(Dialogs::archiveAccessFailure(), this);
        return;
    }
    SearchWindow::showResults(
        {ui->panAvvio, ui->panContainer, ui->lstRecords, ui->lblTrovate, ui->txtTrova}, std::move(lines));
}

void TfrmTrovaEsecutori::btnAnnullaClick()
{
    close();
}

void TfrmTrovaEsecutori::btnChiudiClick()
{
    close();
}

void TfrmTrovaEsecutori::txtTrovaKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers)
{
    ListWindow::findBoxKeyDown(key, keyChar, ui->btnTrova);
}

void TfrmTrovaEsecutori::btnTrovaClick()
{
    ListWindow::find(ui->lstRecords, ui->txtTrova->text(), LastKey, this);
}

void TfrmTrovaEsecutori::btnStampaClick()
{
    ListWindow::print(ui->lstRecords, QString::fromUtf8(PrintTitle), this);
}

void TfrmTrovaEsecutori::lstRecordsDblClick()
{
    const QString line = ListWindow::selectedLine(ui->lstRecords);
    const QString caller = ui->lblMemory->text().trimmed();
    if (!line.isEmpty()) {
        // Every equal card is copied in archive order, so the last one is what remains. A
        // failure or a line no card gives any more closes the window without a word.
        PayerLists::forEachByLine(line, [&caller](const TSchedaEsecutore& card, int number) {
            if (caller == QLatin1String(CallerTag::PayerEditor))
                frmEsecutori->loadCard(card, number);
            else if (caller == QLatin1String(CallerTag::SlipEditor))
                frmBollettino->pickPayer(PickedPayerOf(card));
            else if (caller == QLatin1String(CallerTag::PaymentsSummary))
                frmMenuRiepCosti->pickPayer(PickedPayerOf(card));
        });
    }
    close();
}
