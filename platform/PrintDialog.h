#pragma once

#include <QPageSize>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// The system print dialog, the one place that shows it. Tests install a handler that answers in
// its place: "print to this PDF file" or "cancel".
namespace PrintDialog {

// The paper the document goes on: in words, for the line under the printer, and the paper itself
// (none when nothing may be printed).
struct Paper {
    QString line;
    std::optional<QPageSize> size;
};

// What the dialog is told about the document.
struct Request {
    // The document's pages: From and To stay within them. 0 when not known.
    int pageCount = 0;
    // The paper for the printer or file output as chosen and the paper the user picked in the
    // printer's properties (none when not picked): stated under the printer and kept up to date
    // as either changes, and shown in the printer's properties when they open. None: nothing
    // stated.
    std::function<Paper(const QPrinter&, const std::optional<QPageSize>& picked)> paper;
};

struct Choice {
    // The user chose to print.
    bool print = false;
    // A paper the user picked in the properties of the printer chosen: one other than the paper
    // the properties window showed when opened (the stated one, where it lists it), confirmed with
    // OK. A paper Qt puts in the printer on its own, when the printer or the output changes, is no
    // pick.
    std::optional<QPageSize> picked;
};

// Lets the user choose the printer and print or cancel.
Choice exec(QPrinter& printer, QWidget* parent = nullptr, const Request& request = {});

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
    // The pages the last dialog offered.
    int pageCount() const { return m_pageCount; }
    Choice run(QPrinter& printer, const Request& request = {});

private:
    Answer m_answer;
    Handler* m_previous;
    int m_calls = 0;
    int m_pageCount = 0;
};

} // namespace PrintDialog
