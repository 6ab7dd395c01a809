/*
 * Supplies sample names, towns, provinces, digit strings and fiscal codes for generated cards,
 * with every random choice drawn from the caller's generator so a seeded generator gives
 * repeatable text. The town and province tables run in parallel by index.
 */
#include "SampleText.h"

#include <iterator>

namespace SampleText {

namespace {

const char* const kSurnames[] = {"ROSSI",  "RUSSO",    "FERRARI", "ESPOSITO", "BIANCHI",
                                 "ROMANO", "COLOMBO",  "RICCI",   "MARINO",   "GRECO",
                                 "BRUNO",  "GALLO",    "CONTI",   "DE LUCA",  "MANCINI",
                                 "COSTA",  "GIORDANO", "RIZZO",   "LOMBARDI", "MORETTI"};
const char* const kNames[] = {"MARIO", "LUCA",   "GIULIA", "ANNA",  "MARCO",
                              "SARA",  "NICOLÒ", "CHIARA", "PAOLO", "FRANCESCA"};
const char* const kTowns[] = {"ROMA", "MILANO", "NAPOLI", "TORINO", "FORLÌ", "CANTÙ"};
const char* const kProvinces[] = {"RM", "MI", "NA", "TO", "FC", "CO"};
// Keeps the two tables the same length, so town(i) and province(i) always read the same row.
static_assert(std::size(kTowns) == std::size(kProvinces));

// N is deduced from the array, and bounded(N) yields 0 to N - 1. Entries are decoded as UTF-8
// because some carry accented letters.
template <size_t N> QString pick(QRandomGenerator& random, const char* const (&table)[N])
{
    return QString::fromUtf8(table[random.bounded(int(N))]);
}

} // namespace

QString surname(QRandomGenerator& random)
{
    return pick(random, kSurnames);
}

QString name(QRandomGenerator& random)
{
    return pick(random, kNames);
}

int townCount()
{
    return int(std::size(kTowns));
}

QString town(int i)
{
    // Wraps the index, so town(7) equals town(1) and place + 1 past the end returns to the first
    // town.
    return QString::fromUtf8(kTowns[i % townCount()]);
}

QString province(int i)
{
    return QString::fromLatin1(kProvinces[i % townCount()]);
}

QString digits(QRandomGenerator& random, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + random.bounded(10));
    return text;
}

QString twoDigits(int value)
{
    // Pads to two characters only: 5 gives "05", and 123 stays "123" because rightJustified does
    // not truncate here.
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

QString fiscalCode(QRandomGenerator& random)
{
    // Builds 16 characters: 6 fixed letters, 2 digits, 4 fixed characters, 3 digits and a final U.
    return QStringLiteral("RSSMRA") + digits(random, 2) + QStringLiteral("A01H") +
           digits(random, 3) + u'U';
}

} // namespace SampleText
