#pragma once

#include <QChar>
#include <QString>

class KeyEdit;
class QDialog;
class QLineEdit;
class QWidget;

// What the identifier check windows share: a fixed frame without border icons, centred on the
// screen, and the key rules of their input edit.
namespace CheckWindow {

enum class Keys { All, Digits };

// Fixed size, a title bar with no buttons, centred on the screen.
void setUpFrame(QDialog* window);

// The key filter of the input edit: Return moves the focus to `controlla` and goes no further
// (it does not run the check); in a digit window every key the digit filter does not pass is
// cleared, Escape passing on to close the window.
void filterKey(int& key, QChar& keyChar, Qt::KeyboardModifiers shift, QWidget* controlla,
               Keys keys);

// Hands Tab and Shift+Tab to the edit's key-down handlers before they move the focus, so the
// key filter sees them as it sees every other key; a Tab the filter clears goes nowhere.
void handTabToKeyDown(KeyEdit* edit);

// After a key release: the text trimmed and upper-cased (A-Z only), the caret kept.
void trimUpper(KeyEdit* edit);

// The capacity limits typing only: a longer text preset before the window is shown stays
// whole, and the user can shorten it but never lengthen it.
void setCapacity(QLineEdit* edit, int capacity);

// The sentences of a result joined by CR LF CR LF.
QString joinResult(const QString& first, const QString& second);

} // namespace CheckWindow
