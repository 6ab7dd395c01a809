#pragma once

#include <QMargins>

class QWidget;

// What the window manager puts round a window: its title bar and borders.
namespace FrameMargins {

// The window's own frame once the window manager has drawn one; before that, the frame last seen
// round another window of the program; before any, room for a usual title bar and border.
QMargins around(const QWidget* window);

// Notes the window's own frame, if it has one and it is a usual one (not the frame of a
// maximized or full-screen window), for the windows shown after it.
void learn(const QWidget* window);

} // namespace FrameMargins
