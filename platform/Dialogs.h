#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Message dialogs, the one place that shows them. Tests install a recorder that keeps every
// dialog and answers from a queue instead of showing anything.
namespace Dialogs {

enum class Kind { Warning, Information, Error, Confirmation, Plain };

enum Button {
    NoButton = 0,
    Ok = 0x1,
    Cancel = 0x2,
    Yes = 0x4,
    No = 0x8,
};
using Buttons = int;

struct Shown {
    Kind kind;
    QString text;
    Buttons buttons;
};

// A modal message dialog; returns the button pressed (the default button when closed).
Button messageDlg(const QString& text, Kind kind, Buttons buttons, QWidget* parent = nullptr);

// The notice every window uses: OK and Cancel, answer ignored.
void warning(const QString& text, QWidget* parent = nullptr);
void information(const QString& text, QWidget* parent = nullptr);
void error(const QString& text, QWidget* parent = nullptr);
// A question with Yes and No; true for Yes.
bool question(const QString& text, QWidget* parent = nullptr);
// The plain message box with one OK button.
void showMessage(const QString& text, QWidget* parent = nullptr);

// The access failure message of the archives.
QString archiveAccessFailure();

// Joins sentences with the LF CR LF CR the messages use between them.
QString joinSentences(const QString& first, const QString& second);

// Test recorder: while installed no dialog is shown; each call is recorded and answered
// from the queue (or with the first offered button when the queue is empty).
class Recorder
{
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void setNextAnswer(Button answer) { m_answers.append(answer); }
    const QList<Shown>& shown() const { return m_shown; }
    QStringList texts() const;
    const Shown& last() const { return m_shown.last(); }
    void clear() { m_shown.clear(); }

    Button answer(const Shown& dialog);

private:
    QList<Shown> m_shown;
    QList<Button> m_answers;
    Recorder* m_previous;
};

} // namespace Dialogs
