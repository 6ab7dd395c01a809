#pragma once

class QWidget;

// The frame of the program's fixed windows: their designed size where the screen holds it, a
// title bar with no buttons (they close through their own buttons), wholly on the screen.
namespace WindowFrame {

// A dialog over the window that opens it, or a window of its own (the access password windows).
enum class Kind { Dialog, Main };

// Title bar without buttons; the controls on a panel of the designed size that scrolls where
// the window is smaller (ScrollPanel). Each time the window is shown, and again while it is
// shown when its screen or that screen's area changes, it takes the smaller of its design and
// the available area of its screen, frame included, and is placed wholly inside that area on the
// screen where the clerk left it. Shown for the first time, it goes over the middle of its
// owner, as a dialog does.
void fix(QWidget* window, Kind kind = Kind::Dialog);

// Shown for the first time in the middle of its screen (the owner's, or the primary screen for a
// window without owner) instead. After fix().
void centreOnScreen(QWidget* window);

} // namespace WindowFrame
