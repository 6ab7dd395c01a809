#pragma once

class QScrollArea;

// On a screen smaller than a window's panel the panel scrolls. Whatever takes the focus inside
// it, by Tab, a Return chain or the program, comes into sight whole, with a little of what lies
// around it (the label above an edit, its highlight frame).
namespace FollowFocus {

void install(QScrollArea* area);

} // namespace FollowFocus
