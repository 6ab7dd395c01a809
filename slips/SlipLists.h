#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct SearchFilter;
class TSchedaBollettino;

// The list line of one slip card: fixed-width, left-aligned columns, the notes whole at the end.
QString RigaBollettino(const TSchedaBollettino& scheda);

namespace SlipLists {

enum class Kind {
    Unpaid,  // paid flag exactly "No"
    Expired, // unpaid and due today or earlier
};

// Reads the archive at `path` (created empty when missing) and appends the line of every card
// of the kind to `lines`. On a failure (archive, card, or a due date that is not a date in the
// expired list) the reading stops there: the lines added so far stay and false is returned.
bool fill(const QString& path, Kind kind, QStringList& lines);

// Finds the card whose line equals `line` (both trimmed) by reading the whole archive; among
// equal lines the last card wins. `number` is its 1-based number, 0 when none was found. A failure
// ends the reading and returns false; what was found before it is kept.
bool findByLine(const QString& path, const QString& line, TSchedaBollettino& scheda, int& number);

// Appends the line of every card of the archive at `path` (created empty when missing) that the
// filters find, by the matching rule of CardSearch. A failure ends the reading and returns false.
bool search(const QString& path, const QList<SearchFilter>& filters, QStringList& lines);

} // namespace SlipLists
