#include "platform/ReportPrint.h"

#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/PrintDialog.h"
#include "platform/ReportPage.h"
#include "platform/ReportRender.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace {

const char* const PrintFailed = "Attenzione: la stampa non è stata eseguita.";
const char* const CheckPrinter = "Controllare che la stampante sia accesa e collegata e riprovare.";

void prepare(QPrinter& printer, const ReportPage& page)
{
    // Boxes are placed from the paper's corner, whatever margins the printer keeps.
    printer.setFullPage(true);
    printer.setPageLayout(page.pageLayout());
    printer.setDocName(page.title);
}

} // namespace

namespace ReportPrint {

Outcome print(const ReportPage& page, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, page);
    if (!PrintDialog::exec(printer, parent))
        return Outcome::Cancelled;
    // The dialog may have switched the output (PDF, another printer): the paper stays the form's.
    prepare(printer, page);
    if (!ReportRender::render(page, printer)) {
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
    prepare(printer, page);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Anteprima di stampa"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&page](QPrinter* target) {
                         prepare(*target, page);
                         ReportRender::render(page, *target);
                     });
    if (zoom > 0) {
        if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) {
            view->setZoomMode(QPrintPreviewWidget::CustomZoom);
            view->setZoomFactor(zoom);
        }
    }
    Modal::show(&dialog);
}

} // namespace ReportPrint
