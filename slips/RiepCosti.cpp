/*
 * The summary dialog: the request window hands it a SummaryRequest through setRequest, and each
 * show made by the program rebuilds the list, the filter count, the payer title, the interval and
 * the total from it through PaymentSummary. Trova searches the list with a find key shared by
 * every summary, Stampa prints the lines with an interval and total footer, and closing passes
 * through done, which empties the list.
 */
#include "slips/RiepCosti.h"

#include "common/ListWindow.h"
#include "help/Guida.h"
#include "help/GuideTopics.h"
#include "platform/Dialogs.h"
#include "platform/FormatSettings.h"
#include "platform/ImageButton.h"
#include "platform/KeyEdit.h"
#include "platform/LineList.h"
#include "slips/PaymentSummary.h"

#include "ui_RiepCosti.h"

#include <QShowEvent>

namespace {

const char* const NoPayer = "- - -";
const char* const NothingToPrint =
    "Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce.";
const char* const PrintQuestion = "Si vuole stampare il presente riepilogo?";

// The find key of the last Trova in any summary, kept while the program runs.
QString LastKey;

} // namespace

TfrmRiepCosti::TfrmRiepCosti(QWidget* parent) : QDialog(parent), ui(new Ui::TfrmRiepCosti)
{
    setObjectName(QStringLiteral("frmRiepCosti"));
    ui->setupUi(this);
    // CustomizeWindowHint keeps only the hints listed, so the window has title, close and maximize
    // but no minimize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmRiepCosti::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmRiepCosti::btnStampaClick);
    connect(ui->btnEsci, &QPushButton::clicked, this, &TfrmRiepCosti::btnEsciClick);
    connect(ui->imgGuida, &ImageButton::clicked, this, &TfrmRiepCosti::imgGuidaClick);
    // Return in the find box does nothing: it must not press a default button either.
    connect(ui->txtTrova, &KeyEdit::keyDown, this, [](int& key, QChar& keyChar, auto) {
        if (key == Vk::Return) {
            key = 0;
            keyChar = QChar();
        }
    });
    // With no auto-default button, Return in a field presses no button.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    FormCreate();
}

TfrmRiepCosti::~TfrmRiepCosti()
{
    delete ui;
}

void TfrmRiepCosti::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore; only a show asked for by
    // the program rebuilds the summary, so the request must be set before it.
    if (!event->spontaneous())
        FormShow();
}

void TfrmRiepCosti::done(int result)
{
    // close() on a visible QDialog ends in reject and so here, as does Esc, so the list is emptied
    // on closing.
    FormClose();
    QDialog::done(result);
}

void TfrmRiepCosti::FormCreate()
{
    FormatSettings::applyItalian();
}

void TfrmRiepCosti::setRequest(const SummaryRequest& request)
{
    m_request = request;
}

void TfrmRiepCosti::FormShow()
{
    const PaymentSummary::Request& filter = m_request.filter;

    // The number of filled payer filters, 0 to 2.
    ui->lblConta->setText(QString::number(PaymentSummary::filledFilters(filter)));
    const QString payer = filter.esecutore.trimmed();
    ui->titTipologia->setText(payer.isEmpty() ? QString::fromUtf8(NoPayer) : payer);

    ui->lstRecords->clear();
    QStringList lines;
    Currency total;
    // A failure stops the filling silently: the lines read until then stay, the total is zero
    // and the interval keeps its design text.
    const bool filled = PaymentSummary::fill(m_request.archivePath, filter, lines, total);
    ListWindow::fill(ui->lstRecords, std::move(lines));
    if (filled)
        ui->lblIntervallo->setText(QStringLiteral("Dal   ") + m_request.startDate.trimmed() +
                                   QStringLiteral("   al   ") + m_request.endDate.trimmed());
    ui->txtTrova->setFocus();
    // Set even when the filling failed: the total is then zero and reads 0,00.
    ui->lblTotCosti->setText(PaymentSummary::totalText(total));
}

void TfrmRiepCosti::FormClose()
{
    ui->lstRecords->clear();
}

void TfrmRiepCosti::btnTrovaClick()
{
    ListWindow::find(ui->lstRecords, ui->txtTrova->text(), LastKey, this);
}

void TfrmRiepCosti::btnStampaClick()
{
    if (ui->lstRecords->count() == 0) {
        Dialogs::warning(QString::fromUtf8(NothingToPrint), this);
        return;
    }
    if (!Dialogs::question(QString::fromUtf8(PrintQuestion), this))
        return;
    // The footer reads the labels, so after a failed filling it prints the interval's design text
    // and the zero total.
    QStringList lines = ui->lstRecords->lines();
    lines << QStringLiteral("- - - - - - - - - - - - - - - -")
          << QStringLiteral("INTERVALLO SELEZIONATO:  ") + ui->lblIntervallo->text().trimmed()
          << QStringLiteral("TOTALE IMPORTI VERSATI:  € ") + ui->lblTotCosti->text().trimmed();
    // The title takes the payer as shown, the dashes when no payer was given.
    ListWindow::printLines(lines,
                           QStringLiteral("Riepilogo versamenti - Esecutore: ") +
                               ui->titTipologia->text().trimmed(),
                           this);
}

void TfrmRiepCosti::imgGuidaClick()
{
    ShowGuide(this, GuideTopics::riepCosti());
}

void TfrmRiepCosti::btnEsciClick()
{
    close();
}
