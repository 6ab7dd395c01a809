#pragma once

class QScrollArea;

// On a screen smaller than a window's panel the panel scrolls. Whatever the focus enters inside
// it, by Tab, a click, a Return chain or the program, comes into sight whole, with a little of
// what lies around it (the label above an edit, its highlight frame). A window that becomes
// active again keeps the view where the clerk left it, whatever control holds the focus.
namespace FollowFocus {

void install(QScrollArea* area);

} // namespace FollowFocus
