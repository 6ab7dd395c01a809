/*
 * Spells an amount in Italian words: IntToStrFinoA999 turns one group of up to three digits into
 * words from the tables, and NumeroToStringa splits the whole euros into such groups with IntPow10
 * divisors, adds each group's scale word, then appends the cents and the sign and passes the
 * result through UpperAZ.
 */
#include "slips/NumeroToStringa.h"

#include "platform/StrUtils.h"

#include <array>

namespace {

const std::array<const char*, 10> kUnits = {"",       "uno", "due",   "tre",  "quattro",
                                            "cinque", "sei", "sette", "otto", "nove"};
const std::array<const char*, 10> kTeens = {"dieci",       "undici",    "dodici", "tredici",
                                            "quattordici", "quindici",  "sedici", "diciassette",
                                            "diciotto",    "diciannove"};
// Indexed by the tens digit; 0 and 1 are never used.
const std::array<const char*, 10> kTens = {"",         "",          "venti",    "trenta",
                                           "quaranta", "cinquanta", "sessanta", "settanta",
                                           "ottanta",  "novanta"};
const std::array<const char*, 10> kTensWithOne = {
    "",           "",           "ventuno",   "trentuno", "quarantuno", "cinquantuno",
    "sessantuno", "settantuno", "ottantuno", "novantuno"};
const std::array<const char*, 10> kHundreds = {
    "",         "cento",      "duecento",  "trecento", "quattrocento", "cinquecento",
    "seicento", "settecento", "ottocento", "novecento"};

// A digit outside 0..9 gives an empty word rather than reading past the table.
QString word(const std::array<const char*, 10>& table, int index)
{
    if (index < 0 || index > 9)
        return QString();
    return QString::fromLatin1(table[size_t(index)]);
}

} // namespace

QString IntToStrFinoA999(const int& n)
{
    const int h = n / 100;
    const int t = (n / 10) % 10;
    const int u = n % 10;

    // For 10 to 19 and for tens ending in 1 the units word is replaced, not extended: 13 gives
    // kTeens[3], tredici, 21 gives ventuno, 45 gives quaranta + cinque. A zero units digit adds
    // nothing, so 0 yields an empty string.
    QString result = word(kUnits, u);
    if (t == 1)
        result = word(kTeens, u);
    else if (t >= 2 && t <= 9)
        result = u == 1 ? word(kTensWithOne, t) : word(kTens, t) + result;
    // The hundreds word goes in front: 101 gives cento + uno, centouno.
    if (h >= 1 && h <= 9)
        result = word(kHundreds, h) + result;
    return result;
}

qint32 IntPow(qint32 base, quint16 exponent)
{
    // Products wrap in 32 bits; done unsigned so the wrap is defined.
    quint32 result = 1;
    for (quint16 i = 0; i < exponent; ++i)
        result *= quint32(base);
    return qint32(result);
}

qint32 IntPow10(quint16 exponent)
{
    // NumeroToStringa asks for at most 10^9, which fits in 32 bits.
    return IntPow(10, exponent);
}

QString NumeroToStringa(Currency amount)
{
    const bool negative = amount.units() < 0;
    // The magnitude is taken unsigned: the most negative amount has no signed opposite.
    const quint64 magnitude = negative ? 0 - quint64(amount.units()) : quint64(amount.units());
    const quint64 euros = magnitude / quint64(Currency::Scale);
    const quint64 fraction = magnitude % quint64(Currency::Scale); // in 1/10000

    // Cents rounded to nearest, an exact half to the even neighbour.
    quint64 cents = fraction / 100;
    const quint64 rest = fraction % 100;
    // With the fraction in 1/10000: 1250 gives 12 cents, rest 50, and 12 is even so it stays; 1350
    // gives 13, odd, so 14; 1251 has rest 51 and gives 13.
    if (rest > 50 || (rest == 50 && cents % 2 == 1))
        ++cents;

    QString result;
    if (euros == 0) {
        result = QStringLiteral("zero");
    } else {
        // The group count is the decimal digit count divided by three, rounded up: 1234567 has 7
        // digits, so 3 groups, 567, 234 and 1.
        const int groups = int((QString::number(euros).size() + 2) / 3);
        // Groups above the billions are left out.
        for (int i = 1; i <= groups && i <= 4; ++i) {
            const quint64 power = quint64(IntPow10(quint16(3 * (i - 1))));
            const int g = int((euros / power) % 1000);
            const QString w = IntToStrFinoA999(g);
            // An all-zero group above the units adds nothing, so 1000000 skips its thousands and
            // spells only unmilione.
            if (w.isEmpty() && i > 1)
                continue;
            // A group of exactly 1 takes the singular word alone, mille rather than unomila. Each
            // case prepends, so 1234567 builds cinquecentosessantasette, then
            // duecentotrentaquattromila before it, then unmilione in front.
            const bool one = w == QLatin1String("uno");
            switch (i) {
            case 1:
                result = w;
                break;
            case 2:
                result =
                    one ? QStringLiteral("mille") + result : w + QStringLiteral("mila") + result;
                break;
            case 3:
                result = one ? QStringLiteral("unmilione") + result
                             : w + QStringLiteral("milioni") + result;
                break;
            case 4:
                result = one ? QStringLiteral("unmiliardo") + result
                             : w + QStringLiteral("miliardi") + result;
                break;
            }
        }
    }

    if (cents != 0)
        result +=
            QStringLiteral(" e ") + IntToStrFinoA999(int(cents)) + QStringLiteral(" centesimi");
    if (negative)
        result = QStringLiteral("- ") + result;
    return UpperAZ(result);
}
