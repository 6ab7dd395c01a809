/*
 * Drives the slip editor window. A start panel takes a four-digit year, which names the archive
 * path kept in lblFile, and a container panel then shows one card at a time. Navigation, save and
 * duplicate each open that archive through withSlipArchive for a single operation. They use the
 * number in lblPosizione as the shown card, where 0 or an empty label means a new, unsaved card.
 * The card mapping routines move data between the controls and the record, and closing shows the
 * start window and hides this one.
 */
#include "slips/Bollettino.h"

#include "ui_Bollettino.h"

#include "app/Windows.h"
#include "common/CardMessages.h"
#include "platform/Clock.h"
#include "platform/DesktopControls.h"
#include "platform/Dialogs.h"
#include "platform/FollowFocus.h"
#include "platform/FormatSettings.h"
#include "platform/ProgramFolder.h"
#include "platform/RecordArchive.h"
#include "platform/StrUtils.h"
#include "slips/BollettinoCard.h"
#include "slips/SchedaBollettino.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace {

const QString kCaption = QStringLiteral(" Quorvida - Compilazione e stampa bollettini postali");

const QString kYearFourDigits =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
const QString kDueDateMissing =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di scadenza "
                   "del versamento.");
const QString kDateDoesNotExist = QStringLiteral("Attenzione: la data indicata non esiste.");
const QString kDateValidFormat =
    QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida nel formato "
                   "gg/mm/anno.");
const QString kDuplicateNeedsSaved =
    QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                   "questa è stata inserita in archivio.");
const QString kDuplicateReady =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.");
const QString kDuplicatePressSave =
    QStringLiteral("Al termine premere Salva per inserire la scheda in archivio.");

} // namespace

TfrmBollettino::TfrmBollettino(QWidget* parent) : QWidget(parent), ui(new Ui::TfrmBollettino)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmBollettino"));
    connectCard();
    connectFields();
    connectHints();
    connectButtons();
    // On a screen smaller than the card it scrolls, and the field being filled stays in sight.
    FollowFocus::install(ui->scrContainer);
    FormCreate();
}

TfrmBollettino::~TfrmBollettino()
{
    delete ui;
}

void TfrmBollettino::connectCard()
{
    connect(ui->btnApri, &QPushButton::clicked, this, &TfrmBollettino::btnApriClick);
    connect(ui->cmdNuovo, &ImageButton::clicked, this, &TfrmBollettino::cmdNuovoClick);
    connect(ui->cmdPrimo, &ImageButton::clicked, this, &TfrmBollettino::cmdPrimoClick);
    connect(ui->cmdIndietro, &ImageButton::clicked, this, &TfrmBollettino::cmdIndietroClick);
    connect(ui->cmdAvanti, &ImageButton::clicked, this, &TfrmBollettino::cmdAvantiClick);
    connect(ui->cmdUltimo, &ImageButton::clicked, this, &TfrmBollettino::cmdUltimoClick);
    connect(ui->cmdSalva, &ImageButton::clicked, this, &TfrmBollettino::cmdSalvaClick);
    connect(ui->cmdDuplica, &ImageButton::clicked, this, &TfrmBollettino::cmdDuplicaClick);
}

void TfrmBollettino::FormCreate()
{
    // Applied at creation, so the short date format IsDate reads is in force before any save
    // checks a date.
    FormatSettings::applyItalian();
    // The maximum lengths equal the field capacities and are set by the form.
}

void TfrmBollettino::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a show caused by the program resets the window; a spontaneous show, such as a restore
    // from minimized, keeps the card being edited.
    if (!event->spontaneous())
        FormShow();
}

void TfrmBollettino::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void TfrmBollettino::FormShow()
{
    setWindowTitle(kCaption);
    ui->panContainer->hide();
    ui->panAvvio->show();
    // The current year is zero-padded to four digits, e.g. 987 becomes 0987, so it passes the
    // four-digit check in btnApriClick.
    ui->txtAnno->setText(QString::number(Clock::currentYear()).rightJustified(4, QLatin1Char('0')));
    ui->txtAnno->setFocus();
    ClearScheda(*ui);
}

void TfrmBollettino::FormClose()
{
    ShowStartWindow();
    hide();
}

void TfrmBollettino::btnApriClick()
{
    // Four digits and nothing else: a pasted year must not lead the path out of the folder.
    const QString year = ui->txtAnno->text();
    // For example, 2024 opens the archive, while 24 or 20x4 warns and returns the focus to the
    // year.
    if (year.size() != 4 || !IsStrANumber(year)) {
        Dialogs::warning(kYearFourDigits, this);
        DesktopControls::returnFocus(ui->txtAnno);
        return;
    }
    // Every later archive operation reads the path back from this label, so it is set before the
    // container panel appears.
    ui->lblFile->setText(SlipArchivePath(year));
    setWindowTitle(kCaption + QStringLiteral(" anno ") + year);
    ui->panAvvio->hide();
    ui->panContainer->show();
    subNuovoRecord();
}

void TfrmBollettino::cmdNuovoClick()
{
    subNuovoRecord();
}

void TfrmBollettino::subNuovoRecord()
{
    ClearScheda(*ui);
    ui->txtImporto->setFocus();
}

bool TfrmBollettino::withSlipArchive(const std::function<bool(RecordArchive&)>& work)
{
    // The path is read trimmed from lblFile and records are handled at the slip card size; a
    // failure to open counts as false, like a failed work.
    return withArchive(ui->lblFile->text().trimmed(), TSchedaBollettino::Size, work);
}

bool TfrmBollettino::loadCard(RecordArchive& archive, int number)
{
    QByteArray bytes;
    // Card numbers are 1-based and archive positions 0-based, so card 3 is read at position 2; a
    // failed seek or read leaves the controls and NumScheda untouched.
    if (!archive.seek(number - 1) || !archive.read(bytes))
        return false;
    TSchedaBollettino scheda;
    scheda.setBytes(bytes);
    LoadScheda(*ui, scheda, number);
    NumScheda = number;
    return true;
}

int TfrmBollettino::shownCard() const
{
    // A cleared label gives 0 through toInt, and every caller takes 0 as a new card that is not in
    // the archive yet.
    return ui->lblPosizione->text().trimmed().toInt();
}

void TfrmBollettino::cmdPrimoClick()
{
    bool empty = false;
    const bool ok = withSlipArchive([&](RecordArchive& a) {
        empty = a.count() == 0;
        // An empty archive counts as success with nothing loaded, so the caller can tell it from
        // an access failure and show its own message.
        return empty || loadCard(a, 1);
    });
    if (!ok)
        Dialogs::error(Dialogs::archiveAccessFailure(), this);
    else if (empty)
        Dialogs::information(CardMessages::archiveEmpty(), this);
}

void TfrmBollettino::cmdUltimoClick()
{
    bool empty = false;
    const bool ok = withSlipArchive([&](RecordArchive& a) {
        const int c = a.count();
        empty = c == 0;
        return empty || loadCard(a, c);
    });
    if (!ok)
        Dialogs::error(Dialogs::archiveAccessFailure(), this);
    else if (empty)
        Dialogs::information(CardMessages::archiveEmpty(), this);
}

void TfrmBollettino::cmdAvantiClick()
{
    const int n = shownCard();
    bool empty = false;
    const bool ok = withSlipArchive([&](RecordArchive& a) {
        const int c = a.count();
        // With no cards left the number is cleared, so the shown card counts as new.
        if (c == 0) {
            empty = true;
            ui->lblPosizione->clear();
            return true;
        }
        // A new card moves to the first; on the last card nothing loads and no message shows, e.g.
        // n = 5 with c = 5.
        if (n == 0)
            return loadCard(a, 1);
        if (n >= c)
            return true;
        return loadCard(a, n + 1);
    });
    if (!ok)
        Dialogs::error(Dialogs::archiveAccessFailure(), this);
    else if (empty)
        Dialogs::information(CardMessages::archiveEmpty(), this);
}

void TfrmBollettino::cmdIndietroClick()
{
    const int n = shownCard();
    bool empty = false;
    const bool ok = withSlipArchive([&](RecordArchive& a) {
        // On the first card nothing happens and the archive is not even counted; a new card (n =
        // 0) goes to card 1, otherwise n - 1 loads, e.g. 4 loads 3.
        if (n == 1)
            return true;
        const int c = a.count();
        if (c == 0) {
            empty = true;
            return true;
        }
        return loadCard(a, n == 0 ? 1 : n - 1);
    });
    if (!ok)
        Dialogs::error(Dialogs::archiveAccessFailure(), this);
    else if (empty)
        Dialogs::information(CardMessages::archiveEmpty(), this);
}

void TfrmBollettino::cmdSalvaClick()
{
    // The amount is normalised first, and stays normalised when the save is refused.
    if (ui->txtImporto->text().trimmed().isEmpty())
        ui->txtImporto->setText(QStringLiteral("0"));
    // Cents are cut to two characters, e.g. 125 becomes 12, and txtCentLettere is given the same
    // text.
    if (ui->txtCents->text().size() > 2) {
        ui->txtCents->setText(LeftStr(ui->txtCents->text(), 2));
        ui->txtCentLettere->setText(ui->txtCents->text());
    }
    // The rule runs after the cut, so it sees at most two characters; txtIntero is then amount,
    // comma, cents, e.g. 12 and 50 give 12,50.
    applyCentsRule();
    ui->txtIntero->setText(ui->txtImporto->text().trimmed() + QLatin1Char(',') +
                           ui->txtCents->text().trimmed());

    if (ui->txtDataScade->text().trimmed().isEmpty()) {
        Dialogs::warning(kDueDateMissing, this);
        DesktopControls::returnFocus(ui->txtDataScade);
        return;
    }
    // IsDate needs the short date format with a four-digit year, so 31/02/2024 and 1/1/24 are both
    // refused here.
    if (!IsDate(ui->txtDataScade->text())) {
        Dialogs::warning(Dialogs::joinSentences(kDateDoesNotExist, kDateValidFormat), this);
        DesktopControls::returnFocus(ui->txtDataScade);
        return;
    }

    // Read before the archive call; it decides between overwriting and appending, and which
    // message follows.
    const int n = shownCard();
    TSchedaBollettino scheda;
    StoreScheda(*ui, scheda);
    int written = 0;
    const bool ok = withSlipArchive([&](RecordArchive& a) {
        // An existing card overwrites its own record (card n at position n - 1); a new card is
        // appended at position count.
        if (!a.seek(n > 0 ? n - 1 : a.count()) || !a.write(scheda.bytes()))
            return false;
        // The position after the write is taken as the card's 1-based number, so the write must
        // leave it just past the record.
        written = a.position();
        return true;
    });
    if (!ok) {
        Dialogs::warning(Dialogs::archiveAccessFailure(), this);
        return;
    }
    // Updated only on success: after a failed insert the card stays new, and a later Save appends
    // again.
    NumScheda = written;
    ui->lblPosizione->setText(QString::number(written));
    Dialogs::information(n > 0 ? CardMessages::changesSaved() : CardMessages::cardInserted(), this);
}

void TfrmBollettino::cmdDuplicaClick()
{
    // An empty number means the card was never saved or has been cleared.
    if (ui->lblPosizione->text().trimmed().isEmpty()) {
        Dialogs::warning(kDuplicateNeedsSaved, this);
        return;
    }
    // With the attachment labels and the number cleared, the next Save appends the remaining
    // fields as a new card without the source's attachments.
    for (QLabel* label : {ui->lblFile01, ui->lblFile02, ui->lblFile03, ui->lblDesc01, ui->lblDesc02,
                          ui->lblDesc03, ui->lblPosizione})
        label->clear();
    // An empty operation that only checks that the archive still opens; the labels stay cleared
    // even when it fails.
    if (!withSlipArchive([](RecordArchive&) { return true; })) {
        Dialogs::error(Dialogs::archiveAccessFailure(), this);
        return;
    }
    ui->txtImporto->setFocus();
    Dialogs::information(Dialogs::joinSentences(kDuplicateReady, kDuplicatePressSave), this);
}
