#include "platform/WindowFrame.h"

#include "platform/FrameMargins.h"
#include "platform/Placement.h"
#include "platform/ScrollPanel.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <QWindow>

namespace {

const char* const CentredProperty = "windowFrameCentred";

// Fits and places a fixed window whenever it is shown and whenever its screen, or the size of
// its screen, changes while it is shown.
class ScreenFit : public QObject
{
public:
    ScreenFit(QWidget* window, QScrollArea* area) : QObject(window), m_window(window), m_area(area)
    {
        window->installEventFilter(this);
        // Sized already for the screen it will most likely be shown on; decided again then.
        if (const QScreen* screen = targetScreen(true))
            fit(screen);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // Restored from minimized: where it was.
            if (!event->spontaneous()) {
                fitAndPlace(!m_shownBefore);
                m_shownBefore = true;
                followScreen();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The window manager has framed the window: placed with another frame, it is placed
            // again with its own.
            if (m_window->isVisible() && FrameMargins::around(m_window) != m_placedWith)
                fitAndPlace(false);
            FrameMargins::learn(m_window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Shown for the first time, a window goes on its owner's screen.
    QScreen* targetScreen(bool first) const
    {
        const QWidget* owner = m_window->parentWidget();
        return first && owner ? owner->window()->screen() : Placement::screenOf(m_window);
    }

    void fit(const QScreen* screen)
    {
        m_placedWith = FrameMargins::around(m_window);
        const QSize room = screen->availableGeometry().size().shrunkBy(m_placedWith);
        const QSize size = ScrollPanel::fitWithin(m_area, room);
        if (m_window->minimumSize() != size || m_window->maximumSize() != size)
            m_window->setFixedSize(size);
    }

    void fitAndPlace(bool first)
    {
        const QScreen* screen = targetScreen(first);
        if (!screen)
            return;
        fit(screen);
        if (first) {
            if (m_window->property(CentredProperty).toBool())
                Placement::centreOnScreen(m_window, screen);
            else
                Placement::centreOverOwner(m_window, screen);
        }
        Placement::keepOnScreen(m_window, screen);
    }

    // The handle is made when the window is first shown and again after it is destroyed; the
    // screen is followed while the window is on it.
    void followScreen()
    {
        QWindow* handle = m_window->windowHandle();
        if (handle && handle != m_handle) {
            m_handle = handle;
            connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
                watchScreen(screen);
                if (m_window->isVisible())
                    fitAndPlace(false);
            });
        }
        watchScreen(Placement::screenOf(m_window));
    }

    void watchScreen(QScreen* screen)
    {
        if (screen == m_screen)
            return;
        if (m_screen)
            disconnect(m_screen, nullptr, this, nullptr);
        m_screen = screen;
        if (!screen)
            return;
        const auto changed = [this] {
            if (m_window->isVisible())
                fitAndPlace(false);
        };
        connect(screen, &QScreen::geometryChanged, this, changed);
        connect(screen, &QScreen::availableGeometryChanged, this, changed);
    }

    QWidget* m_window;
    QScrollArea* m_area;
    QPointer<QWindow> m_handle;
    QPointer<QScreen> m_screen;
    QMargins m_placedWith;
    bool m_shownBefore = false;
};

} // namespace

namespace WindowFrame {

void fix(QWidget* window, Kind kind)
{
    const Qt::WindowFlags type = kind == Kind::Main ? Qt::Window : Qt::Dialog;
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    new ScreenFit(window, ScrollPanel::wrap(window));
}

void centreOnScreen(QWidget* window)
{
    window->setProperty(CentredProperty, true);
}

} // namespace WindowFrame
