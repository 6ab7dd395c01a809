#pragma once

// Edits and push buttons behave as the desktop controls the windows were designed for, in every
// window of the program, the standard dialogs included:
// - an edit entered by the keyboard (Tab, Shift+Tab, a Return chain) or by the program (focus set
//   at show, by a rule, back after a message) selects all its text, so typing replaces it; a
//   mouse click places the caret where it lands;
// - Return and Enter press the focused push button, as Space does.
// Installed once on the application, before the first window is shown.
namespace DesktopControls {

void install();

} // namespace DesktopControls
