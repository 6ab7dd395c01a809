#include "platform/DesktopControls.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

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
            if (selectsOnEntry(static_cast<QFocusEvent*>(event)->reason()))
                selectText(watched);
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
    // Selected before the edit handles the focus: its own handlers see the text selected, and
    // nothing in the edit's focus handling drops a selection.
    static void selectText(QObject* watched)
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

} // namespace DesktopControls
