#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// The system print dialog, the one place that shows it. Tests install a handler that answers in
// its place: "print to this PDF file" or "cancel".
namespace PrintDialog {

// Lets the user choose the printer; true when the user chose to print.
bool exec(QPrinter& printer, QWidget* parent = nullptr);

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
    bool run(QPrinter& printer);

private:
    Answer m_answer;
    Handler* m_previous;
    int m_calls = 0;
};

} // namespace PrintDialog
