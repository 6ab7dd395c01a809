/*
 * Collects the request for a payment summary: a year, an optional payer name and fiscal code, and
 * a start and end day and month within that year. Each non-spontaneous show resets the fields and
 * puts the current year in the year box. Pressing Visualizza shows the lblAttendere notice on
 * mouse-down. The click then runs openSummary, which checks the year and the four date boxes,
 * builds both dates into labels, checks their order, stores the archive path in lblFile and shows
 * TfrmRiepCosti modally. TfrmRiepCosti gets the request that summaryRequest reads back from those
 * labels. Every way out of a request hides the notice again, and closing the window hides it and
 * shows the start window.
 */
#include "slips/MenuRiepCosti.h"

#include "app/Windows.h"
#include "common/CallerTags.h"
#include "payers/PayerPick.h"
#include "payers/TrovaEsecutori.h"
#include "platform/Clock.h"
#include "platform/ComboEdit.h"
#include "platform/DesktopControls.h"
#include "platform/Dialogs.h"
#include "platform/FormatSettings.h"
#include "platform/ImageButton.h"
#include "platform/KeyEdit.h"
#include "platform/Modal.h"
#include "platform/ProgramFolder.h"
#include "platform/StrUtils.h"
#include "slips/PaymentSummary.h"
#include "slips/RiepCosti.h"
#include "slips/SchedaBollettino.h"

#include "ui_MenuRiepCosti.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QShowEvent>

#include <memory>

namespace {

// The texts of the warnings that warn and openSummary show, one for each check, ending with the
// message for any exception thrown while the summary is being opened.
const char* const YearWarning = "Attenzione: indicare l'anno solare utilizzando quattro cifre.";
const char* const DayStartWarning =
    "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata.";
const char* const MonthStartWarning =
    "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata.";
const char* const DayEndWarning =
    "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata.";
const char* const MonthEndWarning =
    "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata.";
const char* const ValidDate =
    "Per poter visualizzare il riepilogo è necessario indicare una data valida.";
const char* const ValidInterval =
    "Per poter visualizzare il riepilogo è necessario indicare un intervallo di tempo valido.";
const char* const ArchiveNotAccessible = "Attenzione: il file di archivio non risulta accessibile.";

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Gives the 31 day choices zero-padded to two digits, "01" to "31"; the day exit handlers use the
// same list to decide whether a typed day is kept.
QStringList dayChoices()
{
    QStringList days;
    for (int d = 1; d <= 31; ++d)
        days << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    return days;
}

QStringList monthChoices()
{
    return {QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
            QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
            QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
            QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
}

} // namespace

TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget* parent)
    : QWidget(parent), ui(new Ui::TfrmMenuRiepCosti)
{
    setObjectName(QStringLiteral("frmMenuRiepCosti"));
    ui->setupUi(this);
    // Both day boxes share one choice list and both month boxes share the other, so start and end
    // offer the same values.
    for (ComboEdit* box : {ui->txtGiornoInizio, ui->txtGiornoFine})
        box->setChoices(dayChoices());
    for (ComboEdit* box : {ui->txtMeseInizio, ui->txtMeseFine})
        box->setChoices(monthChoices());

    // Return walks Anno, Esecutore, CodFisc, start day, start month, end day, end month, then
    // Visualizza; only the year and the two day boxes filter out non-digit keys. For the combo
    // boxes the handler sits on their inner KeyEdit.
    chainKeys(ui->txtAnno, ui->txtEsecutore, true);
    chainKeys(ui->txtEsecutore, ui->txtCodFisc, false);
    chainKeys(ui->txtCodFisc, ui->txtGiornoInizio, false);
    chainKeys(ui->txtGiornoInizio->edit(), ui->txtMeseInizio, true);
    chainKeys(ui->txtMeseInizio->edit(), ui->txtGiornoFine, false);
    chainKeys(ui->txtGiornoFine->edit(), ui->txtMeseFine, true);
    chainKeys(ui->txtMeseFine->edit(), ui->btnVisualizza, false);

    connect(ui->txtAnno, &KeyEdit::keyUp, this, &TfrmMenuRiepCosti::txtAnnoKeyUp);
    connect(ui->txtAnno, &KeyEdit::exited, this, &TfrmMenuRiepCosti::txtAnnoExit);
    connect(ui->txtEsecutore, &KeyEdit::keyUp, this, &TfrmMenuRiepCosti::txtEsecutoreKeyUp);
    connect(ui->txtCodFisc, &KeyEdit::keyUp, this, &TfrmMenuRiepCosti::txtCodFiscKeyUp);
    connect(ui->txtGiornoInizio->edit(), &KeyEdit::exited, this,
            &TfrmMenuRiepCosti::txtGiornoInizioExit);
    connect(ui->txtGiornoFine->edit(), &KeyEdit::exited, this,
            &TfrmMenuRiepCosti::txtGiornoFineExit);
    connect(ui->txtMeseInizio->edit(), &KeyEdit::exited, this,
            &TfrmMenuRiepCosti::txtMeseInizioExit);
    connect(ui->txtMeseFine->edit(), &KeyEdit::exited, this, &TfrmMenuRiepCosti::txtMeseFineExit);
    connect(ui->impCodTariffa, &ImageButton::clicked, this, &TfrmMenuRiepCosti::impCodTariffaClick);
    // The filter lets the wait notice appear on the left-button press, before clicked arrives on
    // release and the slower summary work begins.
    ui->btnVisualizza->installEventFilter(this);
    connect(ui->btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnVisualizzaClick);
    connect(ui->btnEsci, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnEsciClick);
    FormCreate();
}

TfrmMenuRiepCosti::~TfrmMenuRiepCosti()
{
    delete ui;
}

// Hooks keyDown so Return moves the focus to next and is swallowed by zeroing key and keyChar;
// with digitsOnly, any key Vk::passesDigitFilter rejects is swallowed the same way.
void TfrmMenuRiepCosti::chainKeys(KeyEdit* edit, QWidget* next, bool digitsOnly)
{
    connect(edit, &KeyEdit::keyDown, this,
            [next, digitsOnly](int& key, QChar& keyChar, Qt::KeyboardModifiers shift) {
                if (key == Vk::Return) {
                    next->setFocus();
                    key = 0;
                    keyChar = QChar();
                    return;
                }
                if (!digitsOnly)
                    return;
                if (!Vk::passesDigitFilter(key, keyChar, shift)) {
                    key = 0;
                    keyChar = QChar();
                }
            });
}

void TfrmMenuRiepCosti::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Closing the window returns to the start window instead of ending the application.
void TfrmMenuRiepCosti::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

bool TfrmMenuRiepCosti::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left press on btnVisualizza is acted on, and every event still goes on to
    // QWidget::eventFilter, so the button works as usual.
    if (watched == ui->btnVisualizza && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        btnVisualizzaMouseDown();
    return QWidget::eventFilter(watched, event);
}

void TfrmMenuRiepCosti::FormCreate()
{
    FormatSettings::applyItalian();
}

// Both the index and the inner edit are reset because typed text in an editable combo can stand
// apart from its selected item; without clearing the edit, an old day would stay visible.
void TfrmMenuRiepCosti::FormShow()
{
    ui->txtEsecutore->clear();
    ui->txtCodFisc->clear();
    for (ComboEdit* box :
         {ui->txtGiornoInizio, ui->txtMeseInizio, ui->txtGiornoFine, ui->txtMeseFine}) {
        box->setCurrentIndex(-1);
        box->edit()->clear();
    }
    // The year is zero-padded to four characters so it passes PaymentSummary::isYear unchanged;
    // txtAnnoExit then copies it to both year labels.
    ui->txtAnno->setText(QString::number(Clock::today().year()).rightJustified(4, u'0'));
    txtAnnoExit();
    ui->txtEsecutore->setFocus();
}

void TfrmMenuRiepCosti::FormClose()
{
    ShowStartWindow();
    hide();
}

// Every key release in the year box refreshes the year labels beside the days, not only leaving
// it.
void TfrmMenuRiepCosti::txtAnnoKeyUp()
{
    txtAnnoExit();
}

void TfrmMenuRiepCosti::txtAnnoExit()
{
    const QString year = ui->txtAnno->text().trimmed();
    ui->lblAnnoInizio->setText(year);
    ui->lblAnnoFine->setText(year);
}

void TfrmMenuRiepCosti::txtEsecutoreKeyUp()
{
    // The text is rewritten only when UpperAZ changes it, so releasing a key that changes nothing
    // leaves the box untouched.
    const QString upper = UpperAZ(ui->txtEsecutore->text());
    if (upper != ui->txtEsecutore->text())
        ui->txtEsecutore->replaceText(upper);
}

void TfrmMenuRiepCosti::txtCodFiscKeyUp()
{
    // The comparison is against the untrimmed text, so a leading or trailing space is enough to
    // make the box be rewritten without it.
    const QString upper = UpperAZ(ui->txtCodFisc->text().trimmed());
    if (upper != ui->txtCodFisc->text())
        ui->txtCodFisc->replaceText(upper);
}

void TfrmMenuRiepCosti::txtGiornoInizioExit()
{
    // A typed day survives only if it matches one of "01" to "31" after trimming; "7" or "32"
    // empties the box.
    if (!dayChoices().contains(ui->txtGiornoInizio->edit()->text().trimmed()))
        ui->txtGiornoInizio->edit()->clear();
}

void TfrmMenuRiepCosti::txtGiornoFineExit()
{
    if (!dayChoices().contains(ui->txtGiornoFine->edit()->text().trimmed()))
        ui->txtGiornoFine->edit()->clear();
}

void TfrmMenuRiepCosti::txtMeseInizioExit()
{
    // A monthNumber of 0 means the text is no month name, and the box is emptied.
    if (PaymentSummary::monthNumber(ui->txtMeseInizio->edit()->text()) == 0)
        ui->txtMeseInizio->edit()->clear();
}

void TfrmMenuRiepCosti::txtMeseFineExit()
{
    if (PaymentSummary::monthNumber(ui->txtMeseFine->edit()->text()) == 0)
        ui->txtMeseFine->edit()->clear();
}

// Only the payer's name and fiscal code come back into this window, through pickPayer.
void TfrmMenuRiepCosti::impCodTariffaClick()
{
    auto* search = new TfrmTrovaEsecutori(this);
    // The search writes the chosen payer back into this window when it reads this tag.
    search->setCaller(CallerTag::PaymentsSummary);
    Modal::show(search);
    delete search;
}

void TfrmMenuRiepCosti::btnVisualizzaMouseDown()
{
    ui->lblAttendere->setVisible(true);
}

void TfrmMenuRiepCosti::warn(const QString& text, QWidget* focus)
{
    // The notice is hidden before the dialog so it does not stay up behind the warning; focus then
    // goes back to the field at fault.
    ui->lblAttendere->setVisible(false);
    Dialogs::warning(text, this);
    DesktopControls::returnFocus(focus);
}

// Builds the date text with PaymentSummary::dateText from the day and month shown and the year
// label, into lblDataInizio or lblDataFine as start chooses. If IsDate rejects it, the message
// quotes the text followed by which, for example "Attenzione: la data … di fine intervallo non
// esiste.". Focus then goes to the day box and false comes back.
bool TfrmMenuRiepCosti::buildDate(QComboBox* day, QComboBox* month, const QString& which,
                                  bool start)
{
    QLabel* label = start ? ui->lblDataInizio : ui->lblDataFine;
    const QLabel* year = start ? ui->lblAnnoInizio : ui->lblAnnoFine;
    label->setText(
        PaymentSummary::dateText(day->currentText(), month->currentText(), year->text()));
    if (IsDate(label->text()))
        return true;
    ui->lblAttendere->setVisible(false);
    Dialogs::showMessage(Dialogs::joinSentences(QStringLiteral("Attenzione: la data ") +
                                                    label->text().trimmed() + u' ' + which,
                                                u8(ValidDate)),
                         this);
    day->setFocus();
    return false;
}

void TfrmMenuRiepCosti::btnVisualizzaClick()
{
    // Whatever goes wrong on the way to the summary (the result window cannot be made, a step
    // throws) ends this request with a message; the window stays usable for the next one.
    bool failed = false;
    try {
        // A false result means a check failed and its warning was shown; the notice is hidden
        // again here too.
        if (!openSummary())
            ui->lblAttendere->setVisible(false);
    } catch (...) {
        failed = true;
    }
    if (failed) {
        ui->lblAttendere->setVisible(false);
        Dialogs::showMessage(u8(ArchiveNotAccessible), this);
    }
}

// Returns false when a check stops the request and true once the summary was shown or the
// interval-order message was given. The date labels are cleared first so a date from an earlier
// request never reaches summaryRequest.
bool TfrmMenuRiepCosti::openSummary()
{
    ui->lblDataInizio->clear();
    ui->lblDataFine->clear();
    // Only four digits make a year: anything else could lead the archive path out of the
    // program folder.
    if (!PaymentSummary::isYear(ui->txtAnno->text())) {
        warn(u8(YearWarning), ui->txtAnno);
        return false;
    }
    // The year beside the days follows the year box even when it changed without a key.
    txtAnnoExit();
    const struct {
        QComboBox* box;
        const char* warning;
    } required[] = {{ui->txtGiornoInizio, DayStartWarning},
                    {ui->txtMeseInizio, MonthStartWarning},
                    {ui->txtGiornoFine, DayEndWarning},
                    {ui->txtMeseFine, MonthEndWarning}};
    // The boxes are checked in order and the first empty one gets its warning and the focus, so
    // only one warning shows per click.
    for (const auto& field : required) {
        if (field.box->currentText().trimmed().isEmpty()) {
            warn(u8(field.warning), field.box);
            return false;
        }
    }
    if (!buildDate(ui->txtGiornoInizio, ui->txtMeseInizio,
                   QStringLiteral("di inizio intervallo non esiste."), true))
        return false;
    if (!buildDate(ui->txtGiornoFine, ui->txtMeseFine,
                   QStringLiteral("di fine intervallo non esiste."), false))
        return false;
    const QString from = ui->lblDataInizio->text().trimmed();
    const QString to = ui->lblDataFine->text().trimmed();
    // The dates are compared as dates, not as text; equal dates pass, so a one-day interval is
    // accepted.
    if (StrToDate(from) > StrToDate(to)) {
        ui->lblAttendere->setVisible(false);
        Dialogs::showMessage(
            Dialogs::joinSentences(QStringLiteral("Attenzione: la data di fine intervallo (") + to +
                                       QStringLiteral(") non può essere anteriore a quella di "
                                                      "inizio intervallo (") +
                                       from + QStringLiteral(")."),
                                   u8(ValidInterval)),
            this);
        return true;
    }
    // lblFile must hold the path before summaryRequest runs, since the request reads the archive
    // path back from it.
    ui->lblFile->setText(SlipArchivePath(ui->txtAnno->text().trimmed()));
    // Freed also when its showing throws.
    const std::unique_ptr<TfrmRiepCosti> summary(new TfrmRiepCosti(this));
    summary->setRequest(summaryRequest());
    Modal::show(summary.get());
    // The notice stayed up behind the summary while it was open.
    ui->lblAttendere->setVisible(false);
    return true;
}

void TfrmMenuRiepCosti::btnEsciClick()
{
    close();
}

// Of the picked payer only the name and fiscal code are used; the other fields are ignored here.
void TfrmMenuRiepCosti::pickPayer(const PickedPayer& payer)
{
    ui->txtEsecutore->setText(payer.esecutore);
    ui->txtCodFisc->setText(payer.codFisc);
}

// Reads the dates back from the labels that openSummary filled, so it only has meaning after both
// buildDate calls succeeded. The filter gets them parsed by StrToDate, while startDate and endDate
// keep the label text.
SummaryRequest TfrmMenuRiepCosti::summaryRequest() const
{
    SummaryRequest request;
    request.filter.esecutore = ui->txtEsecutore->text();
    request.filter.codFisc = ui->txtCodFisc->text();
    request.filter.from = StrToDate(ui->lblDataInizio->text());
    request.filter.to = StrToDate(ui->lblDataFine->text());
    request.archivePath = ui->lblFile->text().trimmed();
    request.startDate = ui->lblDataInizio->text();
    request.endDate = ui->lblDataFine->text();
    return request;
}
