#include "platform/FrameMargins.h"

#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

// A usual title bar and border, a little larger than those of the plain window managers'
// default themes: a window placed with it before its frame is known is still wholly on the
// screen once framed.
constexpr QMargins Guessed{4, 28, 4, 4};

std::optional<QMargins> gLearned;

// None until the window manager has framed the window once (on X11, after the window is
// mapped); a window with a title bar always has some.
std::optional<QMargins> own(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    if (!handle)
        return std::nullopt;
    const QMargins margins = handle->frameMargins();
    if (margins.isNull())
        return std::nullopt;
    return margins;
}

} // namespace

namespace FrameMargins {

QMargins around(const QWidget* window)
{
    if (const auto margins = own(window))
        return *margins;
    return gLearned.value_or(Guessed);
}

void learn(const QWidget* window)
{
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    if (const auto margins = own(window))
        gLearned = *margins;
}

} // namespace FrameMargins
