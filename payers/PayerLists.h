#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct SearchFilter;
class TSchedaEsecutore;

// The list line of one payer card: fixed-width, left-aligned columns, the notes whole at the end.
QString RigaEsecutore(const TSchedaEsecutore& scheda);

namespace PayerLists {

// Appends the line of every card of the payers archive flagged for re-contact (the flag exactly
// "Sì"). A failure ends the reading: the lines added so far stay and false is returned.
bool fillRicontatta(QStringList& lines);

// Finds the card whose line equals `line` (both trimmed) by reading the whole payers archive;
// among equal lines the last card wins. `number` is its 1-based number, 0 when none was found. A
// failure ends the reading and returns false; what was found before it is kept.
bool findByLine(const QString& line, TSchedaEsecutore& scheda, int& number);

// Appends the line of every card of the payers archive that the filters find, by the matching
// rule of CardSearch. A failure ends the reading and returns false.
bool search(const QList<SearchFilter>& filters, QStringList& lines);

} // namespace PayerLists
