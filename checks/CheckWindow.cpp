#include "checks/CheckWindow.h"

#include "platform/KeyEdit.h"
#include "platform/StrUtils.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

namespace {

// Keeps the edit's maximum length at its capacity, or at the length of its text when that is
// longer. It starts once the edit is shown, so the preset is never cut.
class CapacityLimit : public QObject
{
public:
    CapacityLimit(QLineEdit* edit, int capacity) : QObject(edit), m_edit(edit), m_capacity(capacity)
    {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (m_edit->isVisible())
                fit();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_edit && event->type() == QEvent::Show)
            fit();
        return false;
    }

private:
    void fit()
    {
        const int limit = qMax(m_capacity, int(m_edit->text().size()));
        if (m_edit->maxLength() == limit)
            return;
        // Setting the limit puts the caret at the end: keep it where the user is editing.
        const int caret = m_edit->cursorPosition();
        m_edit->setMaxLength(limit);
        m_edit->setCursorPosition(caret);
    }

    QLineEdit* m_edit;
    int m_capacity;
};

class TabToKeyDown : public QObject
{
public:
    explicit TabToKeyDown(KeyEdit* edit) : QObject(edit), m_edit(edit)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_edit || event->type() != QEvent::KeyPress)
            return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        if ((press->key() != Qt::Key_Tab && press->key() != Qt::Key_Backtab) ||
            (press->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        int key = Vk::Tab;
        QChar keyChar;
        emit m_edit->keyDown(key, keyChar, press->modifiers());
        return key == 0 && keyChar.isNull();
    }

private:
    KeyEdit* m_edit;
};

} // namespace

namespace CheckWindow {

void setUpFrame(QDialog* window)
{
    window->setFixedSize(window->size());
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QWidget* owner = window->parentWidget();
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen)
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void filterKey(int& key, QChar& keyChar, Qt::KeyboardModifiers shift, QWidget* controlla, Keys keys)
{
    if (key == Vk::Return) {
        controlla->setFocus();
        // Not handed on: the dialog would press its default button with it.
        key = 0;
        keyChar = QChar();
        return;
    }
    if (keys == Keys::All || Vk::passesDigitFilter(key, keyChar, shift))
        return;
    key = 0;
    keyChar = QChar();
}

void handTabToKeyDown(KeyEdit* edit)
{
    new TabToKeyDown(edit);
}

void trimUpper(KeyEdit* edit)
{
    edit->replaceText(UpperAZ(TrimCtl(edit->text())));
}

void setCapacity(QLineEdit* edit, int capacity)
{
    new CapacityLimit(edit, capacity);
}

QString joinResult(const QString& first, const QString& second)
{
    return first + QStringLiteral("\r\n\r\n") + second;
}

} // namespace CheckWindow
