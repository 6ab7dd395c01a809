#include "platform/PrintDialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>

namespace {
PrintDialog::Handler* gHandler = nullptr;
}

namespace PrintDialog {

bool exec(QPrinter& printer, QWidget* parent, const Request& request)
{
    if (gHandler)
        return gHandler->run(printer, request);
    QPrintDialog dialog(&printer, parent ? parent : QApplication::activeWindow());
    if (request.pageCount > 0) {
        dialog.setMinMax(1, request.pageCount);
        dialog.setFromTo(1, request.pageCount);
    }
    // Qt's printer properties show the driver's default paper, not the printer's: the paper is
    // stated under the printer, in our own words. The printer's name changes with the list.
    auto* layout = qobject_cast<QBoxLayout*>(dialog.layout());
    if (request.paper && layout) {
        auto* paper = new QLabel(&dialog);
        paper->setObjectName(QStringLiteral("lblCarta"));
        layout->insertWidget(1, paper);
        const auto show = [&request, &printer, paper] { paper->setText(request.paper(printer)); };
        show();
        if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
            QObject::connect(printers, &QComboBox::currentIndexChanged, paper, show);
    }
    return dialog.exec() == QDialog::Accepted;
}

Answer printToPdf(const QString& fileName)
{
    return [fileName](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        return true;
    };
}

Answer cancel()
{
    return [](QPrinter&) { return false; };
}

Handler::Handler(Answer answer) : m_answer(std::move(answer)), m_previous(gHandler)
{
    gHandler = this;
}

Handler::~Handler()
{
    gHandler = m_previous;
}

bool Handler::run(QPrinter& printer, const Request& request)
{
    ++m_calls;
    m_pageCount = request.pageCount;
    const bool accepted = m_answer ? m_answer(printer) : false;
    m_paperShown = request.paper ? request.paper(printer) : QString();
    return accepted;
}

} // namespace PrintDialog
