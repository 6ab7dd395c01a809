#pragma once

class QWidget;

// Label pictures that a form loads from an SVG resource are drawn once, at one device pixel per
// unit, and stretched on a scaled screen. These routines draw them again from their SVG at the
// device pixel ratio of the window's screen, so they stay as sharp as the picture buttons.
//
// A label names the SVG it shows in the dynamic property `svgPicture`, set in its form next to
// its pixmap; labels without a name are left as they are, and so is a named label whose picture
// the program has cleared.
namespace SharpPictures {

inline constexpr char PictureProperty[] = "svgPicture";

// Redraws the named label pictures of `window` at its current device pixel ratio. On a screen
// without scaling the form's own pictures stay.
void apply(QWidget* window);

// Application-wide: applies to every window when it is shown, when it moves to another screen
// and when the scale of a screen changes. Installed once on the application.
void install();

} // namespace SharpPictures
