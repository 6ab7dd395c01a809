/*
 * Places fixed windows by their frame rectangle: frameOf builds it from the window's position and
 * its size grown by FrameMargins, each placement moves that rectangle, and moveFrameTo takes its
 * top-left corner. screenOf falls back from the shown window's screen to the owner's, then the
 * screen under its geometry, then the primary one.
 */
#include "platform/Placement.h"

#include "platform/FrameMargins.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QRect frameOf(const QWidget* window)
{
    // A window's position is that of its frame: as the program last set it or the clerk left it.
    return QRect(window->pos(), window->size().grownBy(FrameMargins::around(window)));
}

void moveFrameTo(QWidget* window, QPoint topLeft)
{
    if (window->pos() != topLeft)
        window->move(topLeft);
}

} // namespace

namespace Placement {

QScreen* screenOf(const QWidget* window)
{
    if (const QWindow* handle = window->windowHandle())
        return handle->screen();
    if (const QWidget* owner = window->parentWidget())
        return owner->window()->screen();
    if (QScreen* screen = QGuiApplication::screenAt(window->geometry().center()))
        return screen;
    return QGuiApplication::primaryScreen();
}

void centreOnScreen(QWidget* window, const QScreen* screen)
{
    QRect outer = frameOf(window);
    outer.moveCenter(screen->availableGeometry().center());
    moveFrameTo(window, outer.topLeft());
}

void centreOverOwner(QWidget* window, const QScreen* screen)
{
    // The owner is the top-level window holding the parent; with no parent, or an owner not
    // visible, the window is centred on the screen instead.
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible()) {
        centreOnScreen(window, screen);
        return;
    }
    QRect outer = frameOf(window);
    outer.moveCenter(owner->frameGeometry().center());
    moveFrameTo(window, outer.topLeft());
}

void keepOnScreen(QWidget* window, const QScreen* screen)
{
    const QRect area = screen->availableGeometry();
    QRect outer = frameOf(window);
    // The frame is clamped into the area, with left winning over right. Example: area 0..1919 and
    // frame width 800 at left 1500 gives min(1500, 1120) = 1120. For width 2000, min gives -80 and
    // max gives 0, so the left edge shows; the top line keeps the title bar visible the same way.
    outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() - outer.width() + 1)));
    outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() - outer.height() + 1)));
    moveFrameTo(window, outer.topLeft());
}

} // namespace Placement
