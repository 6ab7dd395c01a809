#include "platform/PrintDialog.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace {
PrintDialog::Handler* gHandler = nullptr;
}

namespace PrintDialog {

bool exec(QPrinter& printer, QWidget* parent)
{
    if (gHandler)
        return gHandler->run(printer);
    QPrintDialog dialog(&printer, parent ? parent : QApplication::activeWindow());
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

bool Handler::run(QPrinter& printer)
{
    ++m_calls;
    return m_answer ? m_answer(printer) : false;
}

} // namespace PrintDialog
