#pragma once

#include <QString>
#include <QStringList>

// Find in a list of lines: the key and the lines are compared with A to Z folded to lower case.
// When the key equals the last key searched the search begins after the selected line, so a
// repeated find moves on; otherwise it begins at the first line. It wraps round and looks at each
// line once. Returns the index of the line found, or -1 (an empty key never matches).
int FindInList(const QStringList& lines, int selected, const QString& key, const QString& lastKey);

// The order of a sorted list: ascending by the text with A to Z compared without regard to case,
// character by character; lines that compare equal keep the order they were given in.
void SortListLines(QStringList& lines);
