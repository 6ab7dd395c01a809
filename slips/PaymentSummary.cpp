/*
 * Runs the payments summary without any window: the year and the date boxes of the request are
 * checked and turned into text, fill reads the year's archive, keeps the cards whose payer passes
 * the filters and whose due date lies in the interval, and sums their amounts, and totalText
 * formats that sum for display.
 */
#include "slips/PaymentSummary.h"

#include "platform/RecordArchive.h"
#include "platform/StrUtils.h"
#include "slips/SchedaBollettino.h"
#include "slips/SlipLists.h"

#include <array>

namespace PaymentSummary {

namespace {

constexpr std::array<const char*, 12> Months = {"gennaio",   "febbraio", "marzo",    "aprile",
                                                "maggio",    "giugno",   "luglio",   "agosto",
                                                "settembre", "ottobre",  "novembre", "dicembre"};

bool contains(const QString& field, const QString& filter)
{
    return !filter.isEmpty() && LowerAZ(field).contains(LowerAZ(filter));
}

} // namespace

bool isYear(const QString& text)
{
    if (text.size() != 4)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

int monthNumber(const QString& text)
{
    const QString name = LowerAZ(text).trimmed();
    for (int i = 0; i < int(Months.size()); ++i)
        if (name == QLatin1String(Months[i]))
            return i + 1;
    return 0;
}

QString dateText(const QString& day, const QString& month, const QString& year)
{
    const int number = monthNumber(month);
    if (number == 0)
        return QString();
    // The day is trimmed but not padded, while the month is padded to two digits: day 5 and marzo
    // give 5/03/ followed by the year.
    return day.trimmed() + u'/' + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) + u'/' +
           year.trimmed();
}

int filledFilters(const Request& request)
{
    return int(!request.esecutore.trimmed().isEmpty()) + int(!request.codFisc.trimmed().isEmpty());
}

bool passesPayer(const TSchedaBollettino& scheda, const Request& request)
{
    using F = TSchedaBollettino;
    // A field is decoded only when its filter has text: an empty filter never matches.
    const auto matches = [&scheda](int field, const QString& filter) {
        return !filter.isEmpty() && contains(scheda.text(field), filter);
    };
    const int matching =
        int(matches(F::Esecutore, request.esecutore)) + int(matches(F::CodFisc, request.codFisc));
    // With no filter filled every card passes; with one filled, one matching filter is enough.
    return filledFilters(request) <= matching;
}

bool fill(const QString& path, const Request& request, QStringList& lines, Currency& total)
{
    using F = TSchedaBollettino;
    qint64 sum = 0;
    const bool ok = withArchive(path, F::Size, [&](RecordArchive& archive) {
        return readEach<TSchedaBollettino>(archive, [&](const TSchedaBollettino& scheda, int) {
            if (!passesPayer(scheda, request))
                return true;
            const QDate due = StrToDate(scheda.text(F::DataScade));
            // An unreadable due date stops the whole reading, while a date outside the interval
            // only skips its card.
            if (!due.isValid())
                return false;
            if (due < request.from || due > request.to)
                return true;
            // The line is appended before the amount is converted, so a card whose amount fails
            // still leaves its line.
            lines.append(RigaBollettino(scheda));
            const auto amount = Currency::fromText(scheda.text(F::Intero));
            // __builtin_add_overflow returns true when the sum leaves the 64-bit range, so a
            // failed conversion and an overflow both return false and stop the reading.
            return amount && !__builtin_add_overflow(sum, amount->units(), &sum);
        });
    });
    total = ok ? Currency::fromUnits(sum) : Currency();
    return ok;
}

QString totalText(Currency total)
{
    const qint64 units = total.units();
    // Magnitude kept unsigned so the most negative amount still prints.
    const quint64 magnitude = units < 0 ? quint64(0) - quint64(units) : quint64(units);
    QString text = QString::number(magnitude / Currency::Scale);
    QString fraction =
        QStringLiteral("%1").arg(magnitude % Currency::Scale, 4, 10, QLatin1Char('0'));
    // Trailing zeros of the four decimals go, then the text is padded back to two: 123450 units
    // give 12 and 3450, shown 12,345; 120000 units give 12,00.
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    while (fraction.size() < 2)
        fraction.append(u'0');
    text += u',' + fraction;
    return units < 0 ? u'-' + text : text;
}

} // namespace PaymentSummary
