#pragma once

#include <QString>

#include <functional>

class QWidget;

// The system file dialog, the one place that shows it. Tests install a handler that answers in
// its place with a path, a cancel or a failure.
namespace FileDialog {

struct Request {
    QString title;
    QString filter; // one name filter, "Name (patterns)"
    QString start;  // the file or folder the dialog opens on; empty: where it was last
};

struct Choice {
    enum Outcome { Chosen, Cancelled, Failed };
    Outcome outcome = Cancelled;
    QString path; // Chosen only: the full path, with the system's separators
};

// Asks for one existing file to open. "*.*" in the filter offers every file, names without a
// dot included, as it does where that pattern comes from. A dialog that is confirmed without
// a local file to give back has failed.
Choice openFile(const Request& request, QWidget* parent = nullptr);

using Answer = std::function<Choice(const Request&)>;

Answer choose(const QString& path);
Answer cancel();
Answer fail();

class Handler
{
public:
    explicit Handler(Answer answer);
    ~Handler();
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;

    // Later answers replace the one given at construction.
    void setAnswer(Answer answer) { m_answer = std::move(answer); }
    int calls() const { return m_calls; }
    const Request& lastRequest() const { return m_last; }
    Choice run(const Request& request);

private:
    Answer m_answer;
    Handler* m_previous;
    Request m_last;
    int m_calls = 0;
};

} // namespace FileDialog
