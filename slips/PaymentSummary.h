#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TSchedaBollettino;

// The payments summary without its windows: the request's checks and the cards it lists.
namespace PaymentSummary {

// What the request asks for: the payer filters as typed and the interval, both days included.
struct Request {
    QString esecutore;
    QString codFisc;
    QDate from;
    QDate to;
};

// A year the request accepts: exactly four ASCII digits, so the archive path it names stays a
// plain file name inside the program folder.
bool isYear(const QString& text);

// The number (1 to 12) of a month name, lower-cased (A to Z only) and trimmed; 0 for none.
int monthNumber(const QString& text);

// "dd/mm/yyyy" from the day box, the month box and the year; empty when the month is unknown.
QString dateText(const QString& day, const QString& month, const QString& year);

// The payer filters whose trimmed text is not empty.
int filledFilters(const Request& request);

// Each filter, lower-cased but not trimmed, is a substring of its field lower-cased; a card
// passes when at least as many filters match as are filled.
bool passesPayer(const TSchedaBollettino& scheda, const Request& request);

// Reads the archive at `path` (created empty when missing), appends the list line of every
// card of the request to `lines` and sums their amounts into `total`. A failure (archive, card,
// a due date or an amount that does not convert, a total out of range) stops the reading: the
// lines added so far stay, `total` is zero and false is returned.
bool fill(const QString& path, const Request& request, QStringList& lines, Currency& total);

// The total as the window shows it: no thousands separators, at least two decimals.
QString totalText(Currency total);

} // namespace PaymentSummary
