#include "checks/CheckWindow.h"

#include "platform/DesktopControls.h"
#include "platform/Dialogs.h"
#include "platform/FormatSettings.h"
#include "platform/KeyEdit.h"
#include "platform/StrUtils.h"
#include "platform/WindowFrame.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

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

// Hands Tab and Shift+Tab to the edit's key-down handlers before they move the focus, so the
// key filter sees them as it sees every other key; a Tab the filter clears goes nowhere.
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

CheckWindowBase::CheckWindowBase(QWidget* parent) : QDialog(parent) {}

void CheckWindowBase::missingControl(const char* name) const
{
    qFatal("%s has no control %s", qPrintable(objectName()), name);
}

template <typename Control> Control* CheckWindowBase::control(const char* name) const
{
    auto* found = findChild<Control*>(QLatin1String(name));
    if (!found)
        missingControl(name);
    return found;
}

void CheckWindowBase::setUpCheck(const Input& input)
{
    m_input = input;
    auto* controlla = control<QPushButton>("btnControlla");
    m_controlla = controlla;

    // Fixed size, a title bar with no buttons, centred on the screen.
    WindowFrame::fix(this);
    WindowFrame::centreOnScreen(this);

    // Tab and Shift+Tab reach the key filter as every other key does.
    new TabToKeyDown(input.edit);
    connect(input.edit, &KeyEdit::keyDown, this, &CheckWindowBase::inputKeyDown);
    if (input.release == OnRelease::TrimUpper)
        connect(input.edit, &KeyEdit::keyUp, this, &CheckWindowBase::inputKeyUp);
    connect(controlla, &QPushButton::clicked, this, &CheckWindowBase::btnControllaClick);
    connect(control<QPushButton>("btnChiudi"), &QPushButton::clicked, this,
            &CheckWindowBase::btnChiudiClick);
    FormCreate();
}

void CheckWindowBase::FormCreate()
{
    FormatSettings::applyItalian();
    new CapacityLimit(m_input.edit, m_input.capacity);
}

void CheckWindowBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void CheckWindowBase::FormShow()
{
    m_input.edit->setFocus();
}

void CheckWindowBase::inputKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift)
{
    if (key == Vk::Return) {
        m_controlla->setFocus();
        // Not handed on: the dialog would press its default button with it.
        key = 0;
        keyChar = QChar();
        return;
    }
    if (m_input.keys == Keys::All || Vk::passesDigitFilter(key, keyChar, shift))
        return;
    key = 0;
    keyChar = QChar();
}

void CheckWindowBase::inputKeyUp()
{
    // The caret is kept.
    m_input.edit->replaceText(UpperAZ(TrimCtl(m_input.edit->text())));
}

void CheckWindowBase::refuse(const QString& warning)
{
    Dialogs::warning(warning, this);
    DesktopControls::returnFocus(m_input.edit);
}

void CheckWindowBase::verdict(bool valid, const QString& text)
{
    if (valid)
        Dialogs::information(text, this);
    else
        Dialogs::warning(text, this);
    close();
}

QString CheckWindowBase::joinResult(const QString& first, const QString& second)
{
    return first + QStringLiteral("\r\n\r\n") + second;
}

void CheckWindowBase::btnChiudiClick()
{
    close();
}
