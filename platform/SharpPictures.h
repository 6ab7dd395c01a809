#pragma once

class QWidget;

// Label pictures that a form loads from an SVG resource are drawn once, at one device pixel per
// unit, and stretched on a scaled screen. These routines draw them again from their SVG at the
// device pixel ratio of the window's screen, so they stay as sharp as the picture buttons.
namespace SharpPictures {

// Redraws the SVG label pictures of `window` at its current device pixel ratio. On a screen
// without scaling nothing changes.
void apply(QWidget* window);

// Application-wide: applies to every window when it is shown and when it moves to a screen of
// another scale. Installed once on the application.
void install();

} // namespace SharpPictures
