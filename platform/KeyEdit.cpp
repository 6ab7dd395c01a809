#include "platform/KeyEdit.h"

#include <QApplication>
#include <QKeyEvent>

namespace Vk {

int fromQt(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace:
        return Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Return;
    case Qt::Key_Escape:
        return Escape;
    case Qt::Key_End:
        return End;
    case Qt::Key_Home:
        return Home;
    case Qt::Key_Left:
        return Left;
    case Qt::Key_Up:
        return Up;
    case Qt::Key_Right:
        return Right;
    case Qt::Key_Down:
        return Down;
    case Qt::Key_Delete:
        return Delete;
    default:
        return 0;
    }
}

bool passesDigitFilter(int key, QChar keyChar, Qt::KeyboardModifiers shift)
{
    if (keyChar >= u'0' && keyChar <= u'9')
        return true;
    // Ctrl+A selects all, Ctrl+C copies; the key comes with or without its letter.
    if ((shift & ~Qt::KeypadModifier) == Qt::ControlModifier &&
        (key == Qt::Key_A || key == Qt::Key_C || QStringLiteral("aAcC").contains(keyChar)))
        return true;
    switch (key) {
    case Back:
    case Delete:
    case Left:
    case Right:
    case Home:
    case End:
        return true;
    // The window's own key: Escape closes it.
    case Escape:
        return true;
    default:
        return false;
    }
}

} // namespace Vk

namespace {

QChar charOf(const QKeyEvent* event)
{
    const QString text = event->text();
    return text.isEmpty() || !text.at(0).isPrint() ? QChar() : text.at(0);
}

} // namespace

KeyEdit::KeyEdit(QWidget* parent) : QLineEdit(parent) {}

void KeyEdit::replaceText(const QString& text)
{
    if (text == this->text())
        return;
    // A text selected whole, as on entering the edit, stays selected for typing over it.
    const bool whole = hasSelectedText() && selectedText() == this->text();
    const int caret = cursorPosition();
    setText(text);
    if (whole)
        selectAll();
    else
        setCursorPosition(qMin(caret, int(text.size())));
}

void KeyEdit::keyPressEvent(QKeyEvent* event)
{
    int key = Vk::fromQt(event->key());
    QChar keyChar = charOf(event);
    if (key == 0 && keyChar.isNull()) {
        // Modifiers and keys without a code of ours (F1, Page Up...) still reach handlers.
        key = event->key();
    }
    const QWidget* focused = QApplication::focusWidget();
    emit keyDown(key, keyChar, event->modifiers());
    // A key that moved the focus (a Return chain) is spent: handed on, it would reach the window
    // and press a default button there.
    if ((key == 0 && keyChar.isNull()) || QApplication::focusWidget() != focused) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void KeyEdit::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat())
        return;
    emit keyUp(Vk::fromQt(event->key()), charOf(event), event->modifiers());
}

// A context menu borrows the focus and gives it back: the edit is neither left nor entered.
void KeyEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        emit entered();
}

void KeyEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        emit exited();
}
