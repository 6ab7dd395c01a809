#pragma once

#include <QList>
#include <QStringList>

#include <functional>

class KeyEdit;
class LineList;
class QLabel;
class QLineEdit;
class QWidget;

// What the two search windows share: the filter panel's edits and the switch to the result panel.
namespace SearchWindow {

// The filter edits in their Return order: a yellow frame named "eff" + the edit's name minus
// "txt" shows behind each while it has the focus, and Return moves the focus to the next one
// (from the last back to the first) without starting the search. Nothing typed is converted.
void setUpFilters(QWidget* window, const QList<KeyEdit*>& chain);

// Runs `handler` when a mouse button is pressed on `widget`, before its click.
void onMousePress(QWidget* widget, std::function<void()> handler);

// The count line of the result panel.
QString foundText(int count);

struct ResultPanel {
    QWidget* filters; // panAvvio
    QWidget* results; // panContainer
    LineList* list;   // lstRecords
    QLabel* found;    // lblTrovate
    QLineEdit* find;  // txtTrova
};

// Lists `lines` and puts the result panel in place of the filters, for good.
void showResults(const ResultPanel& panel, QStringList lines);

} // namespace SearchWindow
