/*
 * Runs the payer editor window: a maximised, scrolling card whose buttons create, browse, save,
 * blank and search payer cards kept in a record archive. Each archive action runs as a lambda
 * inside Esecutori::withArchive, and a false result is reported as an access failure; cards pass
 * between widgets and records only through EsecutoreCard. The position label holds the state:
 * empty means an unsaved new card, otherwise it holds the card's 1-based number, which navigation
 * reads and saving fills in. Showing the window starts a new card; closing it brings back the
 * start window.
 */
#include "payers/Esecutori.h"

#include "app/Windows.h"
#include "common/CallerTags.h"
#include "help/Guida.h"
#include "help/GuideTopics.h"
#include "payers/EsecutoreCard.h"
#include "payers/Province.h"
#include "payers/SchedaEsecutore.h"
#include "payers/TrovaEsecutori.h"
#include "common/CardMessages.h"
#include "platform/DesktopControls.h"
#include "platform/Dialogs.h"
#include "platform/FollowFocus.h"
#include "platform/FormatSettings.h"
#include "platform/KeyEdit.h"
#include "platform/Modal.h"
#include "platform/RecordArchive.h"
#include "platform/StrUtils.h"
#include "ui_Esecutori.h"

#include <QCloseEvent>

namespace {

const QString kNameRequired = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il nome dell'Esecutore.");
const QString kBlankNewCard =
    QStringLiteral("Attenzione: la cancellazione dei campi di una scheda può avvenire soltanto "
                   "dopo che questa è stata inserita in archivio.");
const QString kBlankQuestion =
    QStringLiteral("Per ottenere la cancellazione dei dati, è necessario sovrascrivere la scheda "
                   "con nuove informazioni e premere Salva.\r\n\r\n"
                   "Si vuole sovrascrivere la scheda corrente?");
const QString kBlankDone =
    QStringLiteral("Inserire i nuovi dati e premere Salva per sovrascrivere la scheda n. ");

} // namespace

TfrmEsecutori::TfrmEsecutori(QWidget* parent) : QWidget(parent), ui(new Ui::TfrmEsecutori)
{
    setObjectName(QStringLiteral("frmEsecutori"));
    ui->setupUi(this);
    setWindowState(Qt::WindowMaximized);
    // On a screen smaller than the card it scrolls, and the field being filled stays in sight.
    FollowFocus::install(ui->scrContainer);
    FormCreate();
}

TfrmEsecutori::~TfrmEsecutori()
{
    // Deleting the children moves the focus, whose handlers must no longer reach this window.
    for (KeyEdit* edit : std::as_const(m_edits))
        edit->disconnect(this);
    delete ui;
}

void TfrmEsecutori::FormCreate()
{
    FormatSettings::applyItalian();
    ui->txtProvNasc->setChoices(ProvinceCodes());
    ui->txtProvRes->setChoices(ProvinceCodes());
    connectButtons();
    connectFields();
    connectHints();
}

void TfrmEsecutori::connectButtons()
{
    const std::pair<ImageButton*, void (TfrmEsecutori::*)()> clicks[] = {
        {ui->cmdNuovo, &TfrmEsecutori::cmdNuovoClick},
        {ui->cmdFile, &TfrmEsecutori::cmdFileClick},
        {ui->cmdSalva, &TfrmEsecutori::cmdSalvaClick},
        {ui->cmdTrova, &TfrmEsecutori::cmdTrovaClick},
        {ui->cmdAnteprima, &TfrmEsecutori::cmdAnteprimaClick},
        {ui->cmdStampa, &TfrmEsecutori::cmdStampaClick},
        {ui->cmdPDF, &TfrmEsecutori::cmdPDFClick},
        {ui->cmdRicontatta, &TfrmEsecutori::cmdRicontattaClick},
        {ui->cmdEsporta, &TfrmEsecutori::cmdEsportaClick},
        {ui->cmdElimina, &TfrmEsecutori::cmdEliminaClick},
        {ui->cmdGuida, &TfrmEsecutori::cmdGuidaClick},
        {ui->cmdEsci, &TfrmEsecutori::cmdEsciClick},
        {ui->cmdPrimo, &TfrmEsecutori::cmdPrimoClick},
        {ui->cmdIndietro, &TfrmEsecutori::cmdIndietroClick},
        {ui->cmdAvanti, &TfrmEsecutori::cmdAvantiClick},
        {ui->cmdUltimo, &TfrmEsecutori::cmdUltimoClick},
        {ui->btnEmail, &TfrmEsecutori::btnEmailClick},
        {ui->btnCodFisc, &TfrmEsecutori::btnCodFiscClick},
        {ui->btnCarta, &TfrmEsecutori::btnCartaClick},
        {ui->btnPartitaIva, &TfrmEsecutori::btnPartitaIvaClick},
        {ui->btnIban, &TfrmEsecutori::btnIbanClick},
        {ui->impCodTariffa, &TfrmEsecutori::impCodTariffaClick},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &ImageButton::clicked, this, handler);
}

void TfrmEsecutori::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a show the program requests starts a new card; a spontaneous one from the window system
    // keeps the card being edited.
    if (!event->spontaneous())
        FormShow();
}

void TfrmEsecutori::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TfrmEsecutori::FormShow()
{
    cmdNuovoClick();
}

void TfrmEsecutori::FormClose()
{
    ShowStartWindow();
    hide();
}

int TfrmEsecutori::shownNumber() const
{
    // An empty label gives 0 through toInt, so on a new card Avanti computes 0 + 1 and opens card
    // 1.
    return TrimCtl(ui->lblPosizione->text()).toInt();
}

void TfrmEsecutori::cmdNuovoClick()
{
    EsecutoreCard::clear(ui);
    ui->lblPosizione->clear();
    ui->txtEsecutore->setFocus();
}

// pick turns the archive's count into a card number, NoCard to leave the card as it is, or
// EmptyArchive to report an empty archive. Values at or below NoCard read nothing and count as
// success, so only a failed open or read reports an error.
void TfrmEsecutori::navigate(const std::function<int(int count)>& pick)
{
    TSchedaEsecutore card;
    int number = NoCard;
    const bool done = Esecutori::withArchive([&](RecordArchive& archive) {
        number = pick(archive.count());
        return number <= NoCard || Esecutori::readCard(archive, number, card);
    });
    if (!done) {
        Dialogs::error(Dialogs::archiveAccessFailure(), this);
        return;
    }
    if (number == EmptyArchive)
        Dialogs::information(CardMessages::archiveEmpty(), this);
    else if (number > NoCard)
        EsecutoreCard::load(ui, card, number);
}

void TfrmEsecutori::cmdPrimoClick()
{
    navigate([](int count) { return count == 0 ? EmptyArchive : 1; });
}

void TfrmEsecutori::cmdUltimoClick()
{
    navigate([](int count) { return count == 0 ? EmptyArchive : count; });
}

void TfrmEsecutori::cmdAvantiClick()
{
    const int current = shownNumber();
    navigate([this, current](int count) {
        if (count == 0) {
            // The shown card becomes a new one, so a later Salva appends it instead of writing to
            // a number that no longer exists.
            ui->lblPosizione->clear();
            return EmptyArchive;
        }
        // Example: with 5 cards, current 5 gives NoCard and nothing changes, while current 2 gives
        // 3.
        return current >= count ? NoCard : current + 1;
    });
}

void TfrmEsecutori::cmdIndietroClick()
{
    const QString position = TrimCtl(ui->lblPosizione->text());
    const int current = shownNumber();
    navigate([&](int count) {
        // This test comes before the count check, so on card 1 nothing happens even with an empty
        // archive; an empty label, a new card, goes to card 1.
        if (position == QLatin1String("1"))
            return NoCard;
        if (count == 0)
            return EmptyArchive;
        if (position.isEmpty())
            return 1;
        return current > 1 ? current - 1 : NoCard;
    });
}

void TfrmEsecutori::cmdSalvaClick()
{
    if (TrimCtl(ui->txtEsecutore->text()).isEmpty()) {
        Dialogs::warning(kNameRequired, this);
        DesktopControls::returnFocus(ui->txtEsecutore);
        return;
    }
    // Decided before the write: a new card is appended, any other overwrites the shown number.
    const bool isNew = TrimCtl(ui->lblPosizione->text()).isEmpty();
    TSchedaEsecutore card;
    EsecutoreCard::store(ui, card);
    int number = shownNumber();
    const bool done = Esecutori::withArchive([&](RecordArchive& archive) {
        if (isNew)
            number = archive.count() + 1;
        return Esecutori::writeCard(archive, number, card);
    });
    if (!done) {
        Dialogs::error(Dialogs::archiveAccessFailure(), this);
        return;
    }
    // Set only after a successful write, so a failed save leaves a new card still new.
    ui->lblPosizione->setText(QString::number(number));
    Dialogs::information(isNew ? CardMessages::cardInserted() : CardMessages::changesSaved(), this);
}

void TfrmEsecutori::cmdEliminaClick()
{
    if (TrimCtl(ui->lblPosizione->text()).isEmpty()) {
        Dialogs::warning(kBlankNewCard, this);
        return;
    }
    if (!Dialogs::question(kBlankQuestion, this))
        return;
    // The archive keeps the old card until the blanked one is saved over it.
    EsecutoreCard::clear(ui);
    ui->txtEsecutore->setFocus();
    // clear leaves the label untouched, so the message names the number the next Salva will
    // overwrite.
    Dialogs::information(kBlankDone + TrimCtl(ui->lblPosizione->text()) + QLatin1Char('.'), this);
}

void TfrmEsecutori::cmdEsciClick()
{
    close();
}

void TfrmEsecutori::cmdGuidaClick()
{
    ShowGuide(this, GuideTopics::esecutori());
}

void TfrmEsecutori::cmdTrovaClick()
{
    // Tagged as called from the payer editor, shown modally, and deleted once Modal::show returns.
    auto* search = new TfrmTrovaEsecutori(this);
    search->setCaller(CallerTag::PayerEditor);
    Modal::show(search);
    delete search;
}
