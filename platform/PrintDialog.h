#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// The system print dialog, the one place that shows it. Tests install a handler that answers in
// its place: "print to this PDF file" or "cancel".
namespace PrintDialog {

// What the dialog is told about the document.
struct Request {
    // The document's pages: From and To stay within them. 0 when not known.
    int pageCount = 0;
    // The paper the document goes on with the printer as chosen, in words, shown beside the
    // printer and kept up to date when the user changes printer. None: nothing shown.
    std::function<QString(const QPrinter&)> paper;
};

// Lets the user choose the printer; true when the user chose to print.
bool exec(QPrinter& printer, QWidget* parent = nullptr, const Request& request = {});

using Answer = std::function<bool(QPrinter&)>;

// Answers: print into a PDF file instead of a printer, or cancel.
Answer printToPdf(const QString& fileName);
Answer cancel();

class Handler
{
public:
    explicit Handler(Answer answer);
    ~Handler();
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;

    int calls() const { return m_calls; }
    // The pages the last dialog offered, and the paper it showed for the printer as answered.
    int pageCount() const { return m_pageCount; }
    QString paperShown() const { return m_paperShown; }
    bool run(QPrinter& printer, const Request& request = {});

private:
    Answer m_answer;
    Handler* m_previous;
    int m_calls = 0;
    int m_pageCount = 0;
    QString m_paperShown;
};

} // namespace PrintDialog
