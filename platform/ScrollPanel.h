#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

// A fixed window's controls, as its form places them, on a panel of the designed size inside a
// scroll area that fills the window: where the window is smaller than its design, the panel
// scrolls; where it is not, no scroll bar shows.
//
// The panel is `scrContents` in the area `scrContainer`, so the form's style rules name the
// window's own controls through them (`TfrmX > #scrContainer #scrContents > #control`): the
// windows opened over it keep their own looks.
namespace ScrollPanel {

// Moves the controls onto the panel; the window's size as the form gives it is the design.
QScrollArea* wrap(QWidget* window);

// The inside of the window that shows as much of the panel as `room` holds: the design where it
// fits; where one side is cut, the other grows by a scroll bar so the bar does not cut it too.
// The area shows the bars that size needs, and no other.
QSize fitWithin(QScrollArea* area, QSize room);

} // namespace ScrollPanel
