#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct SearchFilter;
class TSchedaEsecutore;

// The list line of one payer card: fixed-width, left-aligned columns, the notes whole at the end.
QString RigaEsecutore(const TSchedaEsecutore& scheda);

namespace PayerLists {

// Appends the line of every card of the payers archive flagged for re-contact (the flag exactly
// "Sì"). A failure ends the reading: the lines added so far stay and false is returned.
bool fillRicontatta(QStringList& lines);

// Reads the whole payers archive and hands every card whose line equals `line` (both trimmed) to
// `load` with its 1-based number, in archive order, so a later equal card is applied over an
// earlier one. A failure ends the reading and returns false; the cards handed on before it stay so.
bool forEachByLine(const QString& line,
                   const std::function<void(const TSchedaEsecutore&, int)>& load);

// Appends the line of every card of the payers archive that the filters find, by the matching
// rule of CardSearch. A failure ends the reading and returns false.
bool search(const QList<SearchFilter>& filters, QStringList& lines);

} // namespace PayerLists
