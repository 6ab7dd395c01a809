#pragma once

#include <QLineEdit>

// Key codes the handlers test, as the keyboard reports them.
namespace Vk {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;

// The code of a non-character key, or 0 for a key that types a character.
int fromQt(int qtKey);

// The keys a digits-only field lets through: the digits, and the keys that move, select, copy
// or delete without typing (Backspace, Delete, the left and right arrows, Home, End, with Shift
// to select, Ctrl+A and Ctrl+C), and Escape, which the window handles itself.
bool passesDigitFilter(int key, QChar keyChar, Qt::KeyboardModifiers shift);
} // namespace Vk

// The edit box of every window: a key-down that carries a key code and a character (a handler
// clears both to cancel the key), a key-up after every release, enter and exit on focus.
class KeyEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit KeyEdit(QWidget* parent = nullptr);

    // Replaces the text from a key handler, keeping the caret where the user was typing.
    void replaceText(const QString& text);

signals:
    void keyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void keyUp(int key, QChar keyChar, Qt::KeyboardModifiers shift);
    void entered();
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
