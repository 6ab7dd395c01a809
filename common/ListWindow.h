#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class LineList;
class QWidget;

// The list box rules every list window shares, the payments summary included: the items, find in
// list and the printed list. The windows themselves stand on ListWindowBase.
namespace ListWindow {

// Lists `lines` in one step, in a fixed-width font so the columns line up, in the order of their
// text with A to Z compared without regard to case when the list is sorted. Lines wider than the
// box scroll sideways. Taken by value: a list moved in is sorted where it lies, not copied.
void fill(LineList* list, QStringList lines);
// The same with the lines in the list box's own font, as given.
void fillPlain(LineList* list, QStringList lines);

// The find box's key-down rule: Return only moves the focus to the Trova button (it goes no
// further, so the dialog's default button does not take it); every other key passes.
void findBoxKeyDown(int& key, QChar& keyChar, QWidget* trova);

// Find in list: the key is the find text with A to Z lower-cased; `lastKey` becomes the key.
void find(LineList* list, const QString& text, QString& lastKey, QWidget* parent);

// Prints the lines of the list in their order under `title`, through the print dialog.
void print(LineList* list, const QString& title, QWidget* parent);
// Prints `lines` as they are under `title`, through the print dialog.
void printLines(const QStringList& lines, const QString& title, QWidget* parent);

// A double click anywhere in the list, on a line or below the last one, runs `handler`.
void onDoubleClick(LineList* list, std::function<void()> handler);

} // namespace ListWindow
