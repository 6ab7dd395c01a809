#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

class QDialog;

// Every secondary window is shown through here. Tests install a handler that receives the
// window while it is shown, acts on it and lets it close, so caller and callee run together.
namespace Modal {

// Shows the window modally and returns its result once it has closed.
int show(QDialog* window);

// Gives the keyboard back to the window that opened a modal window, once that has closed: a
// window that closes right after a message of its own would otherwise leave no window active,
// and the window manager may hand the keyboard to nobody or to another program. The opener gets
// it back with the control that had the focus. Made before the modal window is shown.
class GiveBackKeyboard
{
public:
    // `owner` is the modal window's parent; without one, the window active now.
    explicit GiveBackKeyboard(QWidget* owner);
    ~GiveBackKeyboard();
    GiveBackKeyboard(const GiveBackKeyboard&) = delete;
    GiveBackKeyboard& operator=(const GiveBackKeyboard&) = delete;

private:
    QPointer<QWidget> m_opener;
    QPointer<QWidget> m_focus;
};

class Handler
{
public:
    explicit Handler(std::function<void(QDialog*)> act);
    ~Handler();
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;

    int calls() const { return m_calls; }
    void run(QDialog* window);

private:
    std::function<void(QDialog*)> m_act;
    Handler* m_previous;
    int m_calls = 0;
};

} // namespace Modal
