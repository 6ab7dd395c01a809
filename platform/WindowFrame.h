#pragma once

class QWidget;

// The frame of the program's fixed windows: their designed size, a title bar with no buttons
// (they close through their own buttons), the middle of the screen.
namespace WindowFrame {

// Fixed at the size the form gives; a dialog's title bar without buttons. On a screen whose
// available area cannot hold it (a small or scaled screen), the window keeps its design but
// scrolls inside a frame that fits the area, and the control taking the focus comes into sight.
void fix(QWidget* window);

// In the middle of the owner's screen, or of the primary screen for a window without owner, and
// wholly on it, title bar included.
void centreOnScreen(QWidget* window);

} // namespace WindowFrame
