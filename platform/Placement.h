#pragma once

class QScreen;
class QWidget;

// Where a fixed window goes on the screen. Positions are those of the window's frame, title bar
// and borders included (FrameMargins).
namespace Placement {

// The screen the window is on, where it was last shown or moved; for a window not shown yet,
// its owner's screen, or the one its position lies on, or the primary screen.
QScreen* screenOf(const QWidget* window);

// In the middle of the available area of `screen`.
void centreOnScreen(QWidget* window, const QScreen* screen);

// Over the middle of its owner, as a dialog goes by default; in the middle of `screen` for a
// window without an owner shown.
void centreOverOwner(QWidget* window, const QScreen* screen);

// Moved as little as needed to lie wholly inside the available area of `screen`, the title bar
// first where the window is larger than the area.
void keepOnScreen(QWidget* window, const QScreen* screen);

} // namespace Placement
