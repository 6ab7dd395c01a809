#pragma once

#include <functional>

class QLineEdit;
class QObject;
class QWidget;

// Edits and push buttons behave as the desktop controls the windows were designed for, in every
// window of the program, the standard dialogs included:
// - an edit the focus enters by the keyboard (Tab, Shift+Tab, a Return chain), by the program (a
//   rule moving the focus) or as the first focus of a window being shown selects all its text,
//   so typing replaces it; a mouse click places the caret where it lands;
// - a window active again (after a message, another window, another program, a minimize and
//   restore) keeps its caret and selection as they were: of all the ways a window becomes
//   active, only its first focus after the program shows it selects;
// - Return and Enter press the focused push button, as Space does.
// Installed once on the application, before the first window is shown.
namespace DesktopControls {

void install();

// Calls `entered` with each control the focus enters as above (by the keyboard, a click, the
// program or as a window's first focus), never with a control getting the focus back as its
// window becomes active again; for as long as `context` lives.
void followFocusEntries(QObject* context, std::function<void(QWidget*)> entered);

// Sends the focus back to a field the program is talking about (a warning on its value): the
// field is focused and its text selected, also when it held the focus already.
void returnFocus(QWidget* field);

// Gives the keyboard back to a field the user was working on, to go on typing: the caret at the
// end of its text and nothing selected, also when its window becomes active only later.
void continueTypingIn(QLineEdit* field);

} // namespace DesktopControls
