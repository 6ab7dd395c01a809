#pragma once

#include <functional>

class QWidget;

// Binds a handler to the mouse moving over a widget itself (not over its children), as the
// windows bind their information-line handlers to buttons and to the background.
namespace MouseMove {

void bind(QWidget* widget, std::function<void()> handler);

} // namespace MouseMove
