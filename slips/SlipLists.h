#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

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

// Reads the whole archive and hands every card whose line equals `line` (both trimmed) to `load`
// with its 1-based number, in archive order, so a later equal card is applied over an earlier
// one. A failure ends the reading and returns false; the cards handed on before it stay so.
bool forEachByLine(const QString& path, const QString& line,
                   const std::function<void(const TSchedaBollettino&, int)>& load);

// Appends the line of every card of the archive at `path` (created empty when missing) that the
// filters find, by the matching rule of CardSearch. A failure ends the reading and returns false.
bool search(const QString& path, const QList<SearchFilter>& filters, QStringList& lines);

} // namespace SlipLists
