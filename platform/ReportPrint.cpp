#include "platform/ReportPrint.h"

#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/PrintDialog.h"
#include "platform/PrintSystem.h"
#include "platform/PrinterPaper.h"
#include "platform/ReportPage.h"
#include "platform/ReportRender.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QPrintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryFile>
#include <QToolBar>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const char* const PrintFailed = "Attenzione: la stampa non è stata eseguita.";
const char* const CheckPrinter = "Controllare che la stampante sia accesa e collegata e riprovare.";
const char* const FileNotWritten =
    "Non è stato possibile scrivere il file %1. Controllare la cartella scelta e riprovare.";
const char* const NoPaper =
    "La stampante scelta non ha un formato di carta che contenga per intero "
    "il modulo di %1 x %2 mm. Scegliere un'altra stampante.";
const char* const PaperRefused =
    "Il formato di carta scelto (%1) non contiene per intero il modulo di %2 x %3 mm. "
    "Lasciare il formato proposto (%4) e riprovare.";
const char* const PaperNotTaken =
    "La stampante non accetta il formato di carta %1. Scegliere un'altra stampante.";
const char* const NoSuchQueue =
    "La stampante \"%1\" non c'è più nel sistema di stampa. Sceglierne un'altra e riprovare.";
const char* const QueueNotAccepting =
    "La stampante \"%1\" non accetta lavori di stampa. Riattivarla nelle impostazioni delle "
    "stampanti e riprovare.";
const char* const NoPrintService =
    "Il servizio di stampa del sistema non risponde. Controllare che sia attivo e riprovare.";
const char* const JobRefused =
    "Il sistema di stampa non ha accettato il lavoro per la stampante \"%1\" (%2). "
    "Controllare la stampante e riprovare.";
const char* const NoPageChosen = "Le pagine scelte non fanno parte del documento, che ha %1.";
const char* const PaperLabel = "Carta: %1";
const char* const NoPaperLabel = "Carta: nessun formato della stampante contiene il modulo";
const char* const PaperTooSmallLabel = "Carta: %1, non contiene per intero il modulo di %2 x %3 mm";
const char* const ProposedLabel = " (proposta: %1)";

// Qt's CUPS print engine keeps the job options the print dialog set (pages per sheet, page set,
// job hold ...), as name and value pairs, under this key of its own; Qt 6.4 publishes no other way
// to read them.
constexpr auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Puts `paper` in the printer with no margins, the boxes placed from the paper's corner; false
// when the printer does not take it. Size and margins go one by one: a whole page layout with
// margins under the driver's own minimum is refused even for a full page.
bool setPaper(QPrinter& printer, const QPageSize& paper, QPageLayout::Orientation orientation)
{
    printer.setFullPage(true);
    if (!printer.setPageSize(paper) || !printer.setPageOrientation(orientation) ||
        !printer.setPageMargins(QMarginsF(), QPageLayout::Millimeter))
        return false;
    const QPageLayout set = printer.pageLayout();
    return set.pageSize().isEquivalentTo(paper) && set.orientation() == orientation &&
           set.margins().isNull();
}

// The paper the report goes on with the printer as it is now, where the user has picked none: the
// form's own size where the driver takes any size (file output always does), else the smallest
// paper it offers that holds the form upright.
std::optional<QPageSize> proposedPaper(const QPrinter& printer, const ReportPage& page)
{
    const PrinterPaper::Offer offer = PrinterPaper::offered(printer);
    if (offer.customSizes)
        return page.pageLayout().pageSize();
    return PrinterPaper::smallestHolding(page.paperSize, offer.sizes);
}

// "Legal 216 x 356 mm", "203 x 327 mm": the name the print system knows it by, and its size
// upright in whole millimetres.
QString describe(const QPageSize& paper)
{
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    const QString size = QStringLiteral("%1 x %2 mm")
                             .arg(qRound(std::min(mm.width(), mm.height())))
                             .arg(qRound(std::max(mm.width(), mm.height())));
    return paper.id() == QPageSize::Custom ? size : paper.key() + u' ' + size;
}

QString noPaperMessage(const ReportPage& page)
{
    return Dialogs::joinSentences(
        QString::fromUtf8(PrintFailed),
        QString::fromUtf8(NoPaper).arg(page.paperSize.width()).arg(page.paperSize.height()));
}

// The paper a report goes on, decided in this one place for the print window's "Carta:" line and
// for the print, so the line states what is printed.
struct Paper {
    std::optional<QPageSize> size; // none: nothing may be printed
    QString line;                  // the "Carta:" line
    QString refusal;               // why nothing may be printed
};

// The printer or file output as chosen decides the paper, unless the user picked one in the
// printer's properties: that one is used where it holds the whole form and refused otherwise,
// never silently replaced. A paper the dialog itself put in the printer is ignored.
Paper decidePaper(const QPrinter& printer, const ReportPage& page,
                  const std::optional<QPageSize>& picked)
{
    const auto proposed = proposedPaper(printer, page);
    if (picked && !PrinterPaper::smallestHolding(page.paperSize, {*picked})) {
        const QSizeF& form = page.paperSize;
        Paper refused;
        refused.line = QString::fromUtf8(PaperTooSmallLabel)
                           .arg(describe(*picked))
                           .arg(form.width())
                           .arg(form.height());
        if (!proposed) {
            refused.refusal = noPaperMessage(page);
            return refused;
        }
        refused.line += QString::fromUtf8(ProposedLabel).arg(describe(*proposed));
        refused.refusal =
            Dialogs::joinSentences(QString::fromUtf8(PrintFailed), QString::fromUtf8(PaperRefused)
                                                                       .arg(describe(*picked))
                                                                       .arg(form.width())
                                                                       .arg(form.height())
                                                                       .arg(describe(*proposed)));
        return refused;
    }
    const auto size = picked ? picked : proposed;
    if (!size)
        return {std::nullopt, QString::fromUtf8(NoPaperLabel), noPaperMessage(page)};
    return {size, QString::fromUtf8(PaperLabel).arg(describe(*size)), {}};
}

// Puts the paper decided for the printer as it is, with nothing picked, in the printer; false
// when no paper may be used or the printer does not take it.
bool placePaper(QPrinter& printer, const ReportPage& page)
{
    const Paper paper = decidePaper(printer, page, std::nullopt);
    return paper.size && setPaper(printer, *paper.size, page.orientation);
}

// The job's options as Qt's print engine gives them to the print system, with printing at 100 %
// asked for: a queue set to fit each page to its sheet would shrink the form and move every box.
PrintSystem::Options jobOptions(QPrinter& printer)
{
    PrintSystem::Options options;
    const auto add = [&options](const QByteArray& name, const QByteArray& value) {
        options.emplaceBack(name, value);
    };
    const QPageLayout layout = printer.pageLayout();
    add("media", layout.pageSize().key().toUtf8());
    if (printer.copyCount() > 1) {
        add("copies", QByteArray::number(printer.copyCount()));
        if (printer.collateCopies())
            add("Collate", "True");
    }
    const bool portrait = layout.orientation() == QPageLayout::Portrait;
    const QPrinter::DuplexMode duplex = printer.duplex();
    if (duplex == QPrinter::DuplexNone)
        add("sides", "one-sided");
    else if (duplex == QPrinter::DuplexLongSide || (duplex == QPrinter::DuplexAuto && portrait))
        add("sides", "two-sided-long-edge");
    else
        add("sides", "two-sided-short-edge");
    if (!portrait)
        add("landscape", "");
    QPrintEngine* engine = printer.printEngine();
    const QStringList chosen = ReportPrint::withTrueSize(
        engine ? engine->property(CupsOptionsKey).toStringList() : QStringList());
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        add(chosen.at(i).toUtf8(), chosen.at(i + 1).toUtf8());
    return options;
}

QString refusalMessage(const PrintSystem::Submission& sent, const QString& queue)
{
    QString why;
    switch (sent.refusal) {
    case PrintSystem::Refusal::NoSuchQueue:
        why = QString::fromUtf8(NoSuchQueue).arg(queue);
        break;
    case PrintSystem::Refusal::NotAccepting:
        why = QString::fromUtf8(QueueNotAccepting).arg(queue);
        break;
    case PrintSystem::Refusal::NoService:
        why = QString::fromUtf8(NoPrintService);
        break;
    case PrintSystem::Refusal::None:
    case PrintSystem::Refusal::Other:
        why = QString::fromUtf8(JobRefused).arg(queue, sent.reason);
        break;
    }
    return Dialogs::joinSentences(QString::fromUtf8(PrintFailed), why);
}

QString failureMessage(const QString& sentence)
{
    return Dialogs::joinSentences(QString::fromUtf8(PrintFailed), sentence);
}

// Paints the chosen pages on the paper the printer holds and hands them over: to the file chosen,
// or as one job to the print system, whose answer says whether anything will be printed. Qt's
// engine would send the job itself and drop that answer, so it writes the job into a temporary
// file instead, which is handed over from here.
bool printOnPaper(const ReportPage& page, QPrinter& printer, const QPageRanges& pages,
                  int pageCount, QWidget* parent)
{
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        if (ReportRender::renderOnPaper(page, printer, pages, pageCount))
            return true;
        Dialogs::error(failureMessage(QString::fromUtf8(FileNotWritten)
                                          .arg(QDir::toNativeSeparators(printer.outputFileName()))),
                       parent);
        return false;
    }
    // Not ending in .pdf: the printer stays the chosen printer, and writes what it would send.
    QTemporaryFile job(QDir::tempPath() + QStringLiteral("/quorvida-XXXXXX.job"));
    if (!job.open()) {
        Dialogs::error(failureMessage(QString::fromUtf8(CheckPrinter)), parent);
        return false;
    }
    job.close();
    printer.setOutputFileName(job.fileName());
    const bool painted = ReportRender::renderOnPaper(page, printer, pages, pageCount);
    printer.setOutputFileName(QString());
    if (!painted) {
        Dialogs::error(failureMessage(QString::fromUtf8(CheckPrinter)), parent);
        return false;
    }
    // The print system takes jobs for the queue, not for a saved instance of it ("queue/name").
    const QString queue = printer.printerName().section(u'/', 0, 0);
    const PrintSystem::Submission sent =
        PrintSystem::submit(queue, job.fileName(), page.title, jobOptions(printer));
    if (sent.job > 0)
        return true;
    Dialogs::error(refusalMessage(sent, queue), parent);
    return false;
}

QPageRanges chosenPages(const QPrinter& printer)
{
    return printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
}

QString noPageMessage(int pageCount)
{
    const QString pages = pageCount == 1 ? QStringLiteral("una sola pagina")
                                         : QStringLiteral("%1 pagine").arg(pageCount);
    return Dialogs::joinSentences(QString::fromUtf8(PrintFailed),
                                  QString::fromUtf8(NoPageChosen).arg(pages));
}

// The preview's print and page set-up buttons: the last two of its toolbar, one group. Qt gives
// them no names.
std::pair<QAction*, QAction*> printButtons(const QPrintPreviewDialog& dialog)
{
    const auto* toolbar = dialog.findChild<QToolBar*>();
    if (!toolbar || toolbar->actions().size() < 2)
        return {};
    const QList<QAction*> actions = toolbar->actions();
    QAction* pageSetup = actions.at(actions.size() - 2);
    QAction* print = actions.last();
    if (!print->actionGroup() || print->actionGroup() != pageSetup->actionGroup())
        return {};
    return {print, pageSetup};
}

// The fit buttons of the preview's toolbar, the ones Qt names.
QActionGroup* fitGroup(const QPrintPreviewDialog& dialog)
{
    auto* fitPage = dialog.findChild<QAction*>(QStringLiteral("fitPageAction"));
    return fitPage ? fitPage->actionGroup() : nullptr;
}

// The report's orientation is its template's, so the preview's orientation buttons are hidden:
// Qt gives them no name, they are the toolbar's other pair of exclusive checkable buttons. The zoom
// buttons show the zoom in force: none of the fits when a zoom was set.
void fitPreviewToolbar(QPrintPreviewDialog& dialog, bool customZoom)
{
    QActionGroup* fit = fitGroup(dialog);
    for (QActionGroup* group : dialog.findChildren<QActionGroup*>()) {
        const QList<QAction*> actions = group->actions();
        const bool checkablePair =
            actions.size() == 2 && std::all_of(actions.begin(), actions.end(),
                                               [](QAction* a) { return a->isCheckable(); });
        if (group != fit && group->isExclusive() && checkablePair)
            group->setVisible(false);
    }
    if (!customZoom || !fit)
        return;
    fit->setExclusive(false);
    for (QAction* action : fit->actions())
        action->setChecked(false);
}

} // namespace

namespace ReportPrint {

QString proposedFileName(const QString& title)
{
    // Characters a file name cannot hold or that change its meaning: a folder separator, a drive,
    // wildcards, quotes, redirections, and a dot, which would start an extension.
    static const QString Unsafe = QStringLiteral("/\\:*?\"<>|.");
    QString name = title.trimmed();
    for (QChar& ch : name)
        if (Unsafe.contains(ch) || ch.category() == QChar::Other_Control)
            ch = u'_';
    if (name.isEmpty())
        name = QStringLiteral("Stampa");
    return name + QStringLiteral(".pdf");
}

QStringList withTrueSize(QStringList options)
{
    const QList<std::pair<QString, QString>> trueSize = {
        {QStringLiteral("fit-to-page"), QStringLiteral("false")},
        {QStringLiteral("print-scaling"), QStringLiteral("none")},
    };
    for (const auto& [name, value] : trueSize) {
        qsizetype i = 0;
        while (i + 1 < options.size() && options.at(i) != name)
            i += 2;
        if (i + 1 < options.size())
            options[i + 1] = value;
        else
            options << name << value;
    }
    return options;
}

Outcome print(const ReportPage& page, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // The dialog opens on the paper that will be used on the default printer.
    placePaper(printer, page);
    // The dialog proposes the PDF file name from the document's name, up to its last dot.
    printer.setDocName(proposedFileName(page.title).chopped(4));
    PrintDialog::Request request;
    request.pageCount = ReportRender::pageCount(page);
    request.paper = [&page](const QPrinter& p, const std::optional<QPageSize>& picked) {
        const Paper paper = decidePaper(p, page, picked);
        return PrintDialog::Paper{paper.line, paper.size};
    };
    const PrintDialog::Choice choice = PrintDialog::exec(printer, parent, request);
    if (!choice.print)
        return Outcome::Cancelled;
    printer.setDocName(page.title);

    // A range past the last page would start a job of one blank sheet.
    const QPageRanges pages = chosenPages(printer);
    if (!ReportRender::holdsAPage(request.pageCount, pages)) {
        Dialogs::error(noPageMessage(request.pageCount), parent);
        return Outcome::NothingChosen;
    }
    // The paper the window stated when Stampa was pressed, whatever the dialog left in the
    // printer: at its true size, from the corner.
    const Paper paper = decidePaper(printer, page, choice.picked);
    if (!paper.size) {
        Dialogs::error(paper.refusal, parent);
        return Outcome::Failed;
    }
    if (!setPaper(printer, *paper.size, page.orientation)) {
        Dialogs::error(failureMessage(QString::fromUtf8(PaperNotTaken).arg(describe(*paper.size))),
                       parent);
        return Outcome::Failed;
    }
    return printOnPaper(page, printer, pages, request.pageCount, parent) ? Outcome::Printed
                                                                         : Outcome::Failed;
}

void preview(const ReportPage& page, QWidget* parent, qreal zoom)
{
    QPrinter printer(QPrinter::HighResolution);
    placePaper(printer, page);
    printer.setDocName(page.title);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Anteprima di stampa"));
    // Told once per printer: the preview repaints on every change.
    QString toldFor;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&page, &dialog, &toldFor](QPrinter* target) {
                         if (!placePaper(*target, page)) {
                             if (toldFor != target->printerName()) {
                                 toldFor = target->printerName();
                                 Dialogs::error(noPaperMessage(page), &dialog);
                             }
                             return;
                         }
                         ReportRender::renderOnPaper(page, *target);
                     });
    // The report's paper is its template's: no page set-up. Printing goes the way of every print,
    // with the page count, the paper and the chosen range checked, and closes the preview once
    // printed.
    const auto [printAction, pageSetupAction] = printButtons(dialog);
    if (printAction) {
        pageSetupAction->setVisible(false);
        QObject::disconnect(printAction, nullptr, &dialog, nullptr);
        QObject::connect(printAction, &QAction::triggered, &dialog, [&page, &dialog] {
            if (print(page, &dialog) == Outcome::Printed)
                dialog.accept();
        });
    }
    if (zoom > 0) {
        if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) {
            view->setZoomMode(QPrintPreviewWidget::CustomZoom);
            view->setZoomFactor(zoom);
        }
    }
    fitPreviewToolbar(dialog, zoom > 0);
    Modal::show(&dialog);
}

} // namespace ReportPrint
