#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Real window activation for keyboard tests: a window is active when the platform says so, as
// after a click on its title bar, and a modal window is answered from inside its own event loop.
namespace ActiveWindows {

// Waits until the application takes `window` as its active window.
inline bool waitActive(QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

inline bool activate(QWidget* window)
{
    window->activateWindow();
    // The offscreen platform keeps a hidden window as its focus window and ignores a request
    // for it once shown again; the application is told directly then, as a window manager would.
    if (QGuiApplication::focusWindow() == window->windowHandle() &&
        QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
    return waitActive(window);
}

// Shows a window and makes it the active one.
inline bool showActive(QWidget* window)
{
    window->show();
    return activate(window);
}

// Minimizes the window as a taskbar does, the keyboard going to `other`, then restores it and
// makes it active again. Qt sends the window a spontaneous Hide and Show on the way, as it does
// on a desktop, while the window stays visible to the program.
inline bool minimizeAndRestore(QWidget* window, QWidget* other)
{
    window->showMinimized();
    if (!QTest::qWaitFor([window] { return window->isMinimized(); }))
        return false;
    if (!other->isVisible() && !showActive(other))
        return false;
    if (!activate(other) || !window->isVisible())
        return false;
    window->showNormal();
    if (!QTest::qWaitFor([window] { return !window->isMinimized(); }))
        return false;
    return activate(window);
}

// Runs `act` on the next modal window once it is shown and active (a message box, a check
// window). A modal window that never becomes active is closed, so the test fails instead of
// waiting; `acted` tells which happened.
inline void whenModalActive(const std::function<void(QWidget*)>& act, bool* acted = nullptr)
{
    if (acted)
        *acted = false;
    QTimer::singleShot(0, qApp, [act, acted] {
        QWidget* modal = nullptr;
        const bool active = QTest::qWaitFor([&] {
            modal = QApplication::activeModalWidget();
            return modal && modal->isActiveWindow();
        });
        if (!active) {
            if (modal)
                modal->close();
            return;
        }
        if (acted)
            *acted = true;
        act(modal);
    });
}

// Presses a real Return on the modal window's focused button.
inline void answerWithReturn(bool* acted = nullptr)
{
    whenModalActive([](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
                    acted);
}

} // namespace ActiveWindows
