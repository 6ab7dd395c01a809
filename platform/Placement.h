#pragma once

class QScreen;
class QWidget;

// Where a fixed window goes on the screen. Positions are those of the window's frame, title bar
// and borders included (FrameMargins).
namespace Placement {

// The screen the window is on, where it was last shown or moved; for a window not shown yet,
// its owner's screen, or the one its position lies on, or the primary screen.
QScreen* screenOf(const QWidget* window);

// In the middle of the available area of its screen.
void centreOnScreen(QWidget* window);

// Over the middle of its owner, as a dialog goes by default; on its screen for a window without
// an owner.
void centreOverOwner(QWidget* window);

// Moved as little as needed to lie wholly inside the available area of its screen, the title bar
// first where the window is larger than the area.
void keepOnScreen(QWidget* window);

} // namespace Placement
