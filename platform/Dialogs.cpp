/*
 * Shows the program's message boxes, or hands them to a test recorder. messageDlg is the one path.
 * With a Recorder installed, it records the request and answers from the recorder without showing
 * anything. Otherwise it builds a QMessageBox with Italian captions, an icon and title taken from
 * the kind, and the default button chosen by firstOf. Recorders stack, each restoring the one
 * before when destroyed, so they must end in reverse order of creation.
 */
#include "platform/Dialogs.h"

#include "platform/Modal.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

Dialogs::Recorder* gRecorder = nullptr;

QMessageBox::Icon iconOf(Dialogs::Kind kind)
{
    switch (kind) {
    case Dialogs::Kind::Warning:
        return QMessageBox::Warning;
    case Dialogs::Kind::Information:
        return QMessageBox::Information;
    case Dialogs::Kind::Error:
        return QMessageBox::Critical;
    case Dialogs::Kind::Confirmation:
        return QMessageBox::Question;
    case Dialogs::Kind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

Dialogs::Button firstOf(Dialogs::Buttons buttons)
{
    // The priority is fixed at Ok, Yes, No, Cancel, whatever order the flags come in: Yes | No
    // gives Yes, and Ok | Cancel gives Ok.
    for (Dialogs::Button b : {Dialogs::Ok, Dialogs::Yes, Dialogs::No, Dialogs::Cancel})
        if (buttons & b)
            return b;
    return Dialogs::NoButton;
}

QString titleOf(Dialogs::Kind kind)
{
    switch (kind) {
    case Dialogs::Kind::Warning:
        return QStringLiteral("Avviso");
    case Dialogs::Kind::Information:
        return QStringLiteral("Informazione");
    case Dialogs::Kind::Error:
        return QStringLiteral("Errore");
    case Dialogs::Kind::Confirmation:
        return QStringLiteral("Conferma");
    case Dialogs::Kind::Plain:
        break;
    }
    return QStringLiteral("Quorvida");
}

} // namespace

namespace Dialogs {

Button messageDlg(const QString& text, Kind kind, Buttons buttons, QWidget* parent)
{
    const Shown dialog{kind, text, buttons};
    if (gRecorder)
        return gRecorder->answer(dialog);

    // Without a parent the box belongs to the active window, which may be none.
    QWidget* owner = parent ? parent : QApplication::activeWindow();
    // Held until the function returns, so it spans the whole exec below.
    const Modal::GiveBackKeyboard giveBack(owner);
    QMessageBox box(iconOf(kind), titleOf(kind), text, QMessageBox::NoButton, owner);
    struct Pair {
        Button ours;
        QMessageBox::StandardButton qt;
        const char* caption;
    };
    static const Pair pairs[] = {{Yes, QMessageBox::Yes, "Sì"},
                                 {No, QMessageBox::No, "No"},
                                 {Ok, QMessageBox::Ok, "OK"},
                                 {Cancel, QMessageBox::Cancel, "Annulla"}};
    for (const Pair& p : pairs)
        if (buttons & p.ours)
            box.addButton(p.qt)->setText(QString::fromUtf8(p.caption));
    box.setDefaultButton(static_cast<QMessageBox::StandardButton>([&] {
        for (const Pair& p : pairs)
            if (p.ours == firstOf(buttons))
                return p.qt;
        // Reached only when buttons holds none of the four paired buttons.
        return QMessageBox::Ok;
    }()));
    const int result = box.exec();
    for (const Pair& p : pairs)
        if (result == p.qt)
            return p.ours;
    // A result matching no paired button falls back to Cancel, then No, then the first button: a
    // Yes | No box closed any other way ends as No.
    return buttons & Cancel ? Cancel : (buttons & No ? No : firstOf(buttons));
}

void warning(const QString& text, QWidget* parent)
{
    // The answer is dropped, so Cancel and OK lead the caller on alike.
    messageDlg(text, Kind::Warning, Ok | Cancel, parent);
}

void information(const QString& text, QWidget* parent)
{
    messageDlg(text, Kind::Information, Ok | Cancel, parent);
}

void error(const QString& text, QWidget* parent)
{
    messageDlg(text, Kind::Error, Ok | Cancel, parent);
}

bool question(const QString& text, QWidget* parent)
{
    return messageDlg(text, Kind::Confirmation, Yes | No, parent) == Yes;
}

void showMessage(const QString& text, QWidget* parent)
{
    messageDlg(text, Kind::Plain, Ok, parent);
}

QString joinSentences(const QString& first, const QString& second)
{
    return first + QStringLiteral("\n\r\n\r") + second;
}

QString archiveAccessFailure()
{
    return joinSentences(
        QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio."),
        QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di "
                       "installazione del programma."));
}

Recorder::Recorder() : m_previous(gRecorder)
{
    gRecorder = this;
}

Recorder::~Recorder()
{
    gRecorder = m_previous;
}

QStringList Recorder::texts() const
{
    QStringList out;
    for (const Shown& s : m_shown)
        out << s.text;
    return out;
}

Button Recorder::answer(const Shown& dialog)
{
    m_shown.append(dialog);
    // Queued answers are used in order. Once they run out, each dialog gets its first button, the
    // one the real box makes its default.
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return firstOf(dialog.buttons);
}

} // namespace Dialogs
