#include "platform/DesktopControls.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <vector>

namespace {

bool selectsOnEntry(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        // A click places the caret.
        return false;
    }
}

// Selects all the text of an edit, or of an editable combo box's typing box.
void selectText(QObject* watched)
{
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        edit->selectAll();
        return;
    }
    // An editable combo box holds the focus for its typing box.
    if (auto* combo = qobject_cast<QComboBox*>(watched)) {
        if (QLineEdit* edit = combo->lineEdit())
            edit->selectAll();
    }
}

// Qt gives Qt::ActiveWindowFocusReason both to the first focus of a window being shown and to
// the focused control of a window that becomes active again, however it came back (a message
// closed, another window or program, a minimize and restore, another desktop). Only the first
// focus after the program shows a window is an entry; so is a control the program focused while
// its window was inactive. Every other such focus is a return.
class Activations
{
public:
    // The program shows the window (minimizing and restoring sends spontaneous events instead).
    void shown(QWidget* window)
    {
        Entry& e = entry(window);
        e.entering = true;
        e.control = nullptr;
    }

    // The control gets the focus back when its window is active again.
    void expectReturn(QWidget* control)
    {
        Entry& e = entry(control->window());
        e.entering = false;
        e.control = control;
    }

    // True when the control is getting the focus as the window's first after being shown, or
    // from the program in place of the control the window had. Either way the window's state
    // is spent: the next activation finds the control the focus is on now.
    bool takeEntry(QWidget* control)
    {
        Entry& e = entry(control->window());
        const bool entry = e.entering || (e.control && e.control != control);
        e.entering = false;
        e.control = control;
        return entry;
    }

    // Any other focus in a window: its first focus after being shown has come.
    void focused(QWidget* control)
    {
        Entry& e = entry(control->window());
        e.entering = false;
        e.control = control;
    }

private:
    struct Entry {
        QPointer<QWidget> window;
        QPointer<QWidget> control;
        bool entering = false;
    };

    Entry& entry(QWidget* window)
    {
        // Entries of windows since destroyed go.
        std::erase_if(m_entries, [](const Entry& e) { return !e.window; });
        for (Entry& e : m_entries) {
            if (e.window == window)
                return e;
        }
        m_entries.push_back({window, nullptr, false});
        return m_entries.back();
    }

    std::vector<Entry> m_entries;
};

bool isReturn(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

// Kept apart from the filter: windows made before it is installed follow the focus once it is.
struct Follower {
    QPointer<QObject> context;
    std::function<void(QWidget*)> entered;
};
std::vector<Follower> gFollowers;

class Filter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (auto* control = qobject_cast<QWidget*>(watched))
                focusIn(control, static_cast<QFocusEvent*>(event)->reason());
            break;
        case QEvent::Show:
            if (auto* window = qobject_cast<QWidget*>(watched);
                window && window->isWindow() && !event->spontaneous())
                m_activations.shown(window);
            break;
        case QEvent::KeyPress:
            if (auto* button = qobject_cast<QPushButton*>(watched)) {
                auto* key = static_cast<QKeyEvent*>(event);
                if (isReturn(key)) {
                    // Pressed once per press: a held key does not repeat the action.
                    if (!key->isAutoRepeat() && button->isEnabled())
                        button->click();
                    return true;
                }
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

public:
    Activations& activations() { return m_activations; }

private:
    void focusIn(QWidget* control, Qt::FocusReason reason)
    {
        bool entry = false;
        if (reason == Qt::ActiveWindowFocusReason) {
            entry = m_activations.takeEntry(control);
        } else {
            m_activations.focused(control);
            // A closing menu or list gives back the control as it was.
            entry = reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
        }
        if (!entry)
            return;
        // Selected before the edit handles the focus: its own handlers see the text selected,
        // and nothing in the edit's focus handling drops a selection.
        if (reason == Qt::ActiveWindowFocusReason || selectsOnEntry(reason))
            selectText(control);
        std::erase_if(gFollowers, [](const Follower& f) { return !f.context; });
        // A copy: a follower may add another.
        const std::vector<Follower> followers = gFollowers;
        for (const Follower& f : followers) {
            if (f.context)
                f.entered(control);
        }
    }

    Activations m_activations;
};

QPointer<Filter> gFilter;

} // namespace

namespace DesktopControls {

void install()
{
    if (gFilter || !QCoreApplication::instance())
        return;
    gFilter = new Filter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(gFilter);
}

void followFocusEntries(QObject* context, std::function<void(QWidget*)> entered)
{
    gFollowers.push_back({context, std::move(entered)});
}

void returnFocus(QWidget* field)
{
    if (!field)
        return;
    // Focused already, the field gets no focus event; in a window not active yet, its focus
    // comes back later as a return: either way the selection is made here.
    field->setFocus(Qt::OtherFocusReason);
    selectText(field);
}

void continueTypingIn(QLineEdit* field)
{
    if (!field)
        return;
    // In a window not active yet the focus arrives with its activation: a return, not an entry.
    if (gFilter)
        gFilter->activations().expectReturn(field);
    field->setFocus(Qt::OtherFocusReason);
    field->deselect();
    field->end(false);
}

} // namespace DesktopControls
