#include "platform/DesktopControls.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

bool selectsOnEntry(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
    case Qt::ActiveWindowFocusReason:
        return true;
    default:
        // A click places the caret; a closing menu or list gives back the edit as it was.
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
// the focused control of a window that becomes active again. The control that held the focus
// when its window lost activation is remembered here, until the window is hidden: getting the
// focus back with that reason is a return, not an entry.
class Deactivated
{
public:
    void remember(QWidget* control)
    {
        QWidget* window = control->window();
        // A window being hidden starts over: its next focus is the first of a new showing.
        if (!window->isVisible())
            return;
        forget(window);
        m_entries.push_back({window, control});
    }

    // True when the control is getting back the focus it held as its window was deactivated.
    bool takeReturn(QWidget* control)
    {
        QWidget* window = control->window();
        const bool returning = std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
            return e.window == window && e.control == control;
        });
        forget(window);
        return returning;
    }

    void forget(QWidget* window)
    {
        // Entries of windows or controls since destroyed go too.
        std::erase_if(m_entries, [&](const Entry& e) {
            return !e.window || !e.control || e.window == window;
        });
    }

private:
    struct Entry {
        QPointer<QWidget> window;
        QPointer<QWidget> control;
    };
    std::vector<Entry> m_entries;
};

bool isReturn(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

class Filter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Selected before the edit handles the focus: its own handlers see the text
            // selected, and nothing in the edit's focus handling drops a selection.
            if (auto* control = qobject_cast<QWidget*>(watched)) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                const bool returning =
                    reason == Qt::ActiveWindowFocusReason && m_deactivated.takeReturn(control);
                if (!returning && selectsOnEntry(reason))
                    selectText(control);
            }
            break;
        case QEvent::FocusOut:
            if (auto* control = qobject_cast<QWidget*>(watched)) {
                if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
                    m_deactivated.remember(control);
            }
            break;
        case QEvent::Hide:
            if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow())
                m_deactivated.forget(window);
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

private:
    Deactivated m_deactivated;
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

void returnFocus(QWidget* field)
{
    if (!field)
        return;
    // Focused already, the field gets no focus event; in a window not active yet, its focus
    // comes back later as a return: either way the selection is made here.
    field->setFocus(Qt::OtherFocusReason);
    selectText(field);
}

} // namespace DesktopControls
