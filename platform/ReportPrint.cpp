#include "platform/ReportPrint.h"

#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/PrintDialog.h"
#include "platform/PrinterPaper.h"
#include "platform/ReportPage.h"
#include "platform/ReportRender.h"

#include <QAction>
#include <QActionGroup>
#include <QPrintEngine>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

const char* const PrintFailed = "Attenzione: la stampa non è stata eseguita.";
const char* const CheckPrinter = "Controllare che la stampante sia accesa e collegata e riprovare.";
const char* const NoPaper =
    "La stampante scelta non ha un formato di carta che contenga per intero "
    "il modulo di %1 x %2 mm. Scegliere un'altra stampante.";
const char* const PaperRefused =
    "Il formato di carta scelto (%1) non contiene per intero il modulo di %2 x %3 mm. "
    "Lasciare il formato proposto (%4) e riprovare.";
const char* const NoPageChosen = "Le pagine scelte non fanno parte del documento, che ha %1.";
const char* const PaperLabel = "Carta: %1";
const char* const NoPaperLabel = "Carta: nessun formato della stampante contiene il modulo";

// Qt's CUPS print engine takes the job's options, as name and value pairs, under this key of its
// own; Qt 6.4 publishes no other way to set them.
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

// Puts the report's paper in the printer: the form's own size where the driver takes it, else the
// smallest paper it offers that holds the form upright, the form placed from the paper's corner at
// its true size. False when no paper holds it.
bool placePaper(QPrinter& printer, const ReportPage& page)
{
    const PrinterPaper::Offer offer = PrinterPaper::offered(printer);
    if (offer.customSizes && setPaper(printer, page.pageLayout().pageSize(), page.orientation))
        return true;
    const auto paper = PrinterPaper::smallestHolding(page.paperSize, offer.sizes);
    return paper && setPaper(printer, *paper, page.orientation);
}

// The paper placePaper chooses for the printer as it is now, without setting it.
std::optional<QPageSize> paperFor(const QPrinter& printer, const ReportPage& page)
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

QString paperText(const QPrinter& printer, const ReportPage& page)
{
    const auto paper = paperFor(printer, page);
    return paper ? QString::fromUtf8(PaperLabel).arg(describe(*paper))
                 : QString::fromUtf8(NoPaperLabel);
}

// A queue set to fit each page to its sheet would shrink the form and move every box: the report
// is laid out at its true size, so the print system is asked for 100 %.
void askForTrueSize(QPrinter& printer)
{
    QPrintEngine* engine = printer.printEngine();
    if (printer.outputFormat() != QPrinter::NativeFormat || !engine)
        return;
    engine->setProperty(CupsOptionsKey,
                        ReportPrint::withTrueSize(engine->property(CupsOptionsKey).toStringList()));
}

QString noPaperMessage(const ReportPage& page)
{
    return Dialogs::joinSentences(
        QString::fromUtf8(PrintFailed),
        QString::fromUtf8(NoPaper).arg(page.paperSize.width()).arg(page.paperSize.height()));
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
    // The dialog shows the paper that will be used on the default printer.
    placePaper(printer, page);
    const QPageSize offered = printer.pageLayout().pageSize();
    // The dialog proposes the PDF file name from the document's name, up to its last dot.
    printer.setDocName(proposedFileName(page.title).chopped(4));
    PrintDialog::Request request;
    request.pageCount = ReportRender::pageCount(page);
    request.paper = [&page](const QPrinter& p) { return paperText(p, page); };
    if (!PrintDialog::exec(printer, parent, request))
        return Outcome::Cancelled;
    printer.setDocName(page.title);

    // A range past the last page would start a job of one blank sheet.
    if (!ReportRender::holdsAPage(request.pageCount, chosenPages(printer))) {
        Dialogs::error(noPageMessage(request.pageCount), parent);
        return Outcome::NothingChosen;
    }
    const QPageSize chosen = printer.pageLayout().pageSize();
    if (!chosen.isEquivalentTo(offered)) {
        // A paper the user chose in the printer's properties is kept when it holds the form, at its
        // true size from the corner, and otherwise refused: never silently replaced.
        const auto proposed = paperFor(printer, page);
        if (!PrinterPaper::smallestHolding(page.paperSize, {chosen}) ||
            !setPaper(printer, chosen, page.orientation)) {
            Dialogs::error(
                Dialogs::joinSentences(QString::fromUtf8(PrintFailed),
                                       QString::fromUtf8(PaperRefused)
                                           .arg(describe(chosen))
                                           .arg(page.paperSize.width())
                                           .arg(page.paperSize.height())
                                           .arg(proposed ? describe(*proposed) : QString())),
                parent);
            return Outcome::Failed;
        }
    } else if (!placePaper(printer, page)) {
        // The dialog may have switched printer: the paper is the form's, or the one holding it.
        Dialogs::error(noPaperMessage(page), parent);
        return Outcome::Failed;
    }
    askForTrueSize(printer);
    if (!ReportRender::renderOnPaper(page, printer, chosenPages(printer))) {
        Dialogs::error(
            Dialogs::joinSentences(QString::fromUtf8(PrintFailed), QString::fromUtf8(CheckPrinter)),
            parent);
        return Outcome::Failed;
    }
    return Outcome::Printed;
}

void preview(const ReportPage& page, QWidget* parent, qreal zoom)
{
    QPrinter printer(QPrinter::HighResolution);
    placePaper(printer, page);
    askForTrueSize(printer);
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
