#include "platform/Currency.h"

#include "platform/FormatSettings.h"

#include <limits>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<Currency> Currency::fromText(const QString& text)
{
    // Surrounding blanks are tolerated, as a pasted amount may carry them.
    const QString t = text.trimmed();
    const QChar separator = FormatSettings::decimalSeparator();

    qsizetype pos = 0;
    bool negative = false;
    if (pos < t.size() && (t[pos] == u'+' || t[pos] == u'-')) {
        negative = t[pos] == u'-';
        ++pos;
    }

    // Magnitude in units, kept unsigned so the most negative amount still fits.
    constexpr quint64 maxPositive = quint64(std::numeric_limits<qint64>::max());
    const quint64 limit = negative ? maxPositive + 1 : maxPositive;

    quint64 whole = 0;
    const qsizetype wholeStart = pos;
    while (pos < t.size() && isAsciiDigit(t[pos])) {
        whole = whole * 10 + quint64(t[pos].unicode() - u'0');
        if (whole > limit / quint64(Scale))
            return std::nullopt;
        ++pos;
    }
    if (pos == wholeStart)
        return std::nullopt;

    quint64 fraction = 0;
    bool roundUp = false;
    if (pos < t.size() && t[pos] == separator) {
        ++pos;
        const qsizetype fractionStart = pos;
        quint64 weight = quint64(Scale);
        while (pos < t.size() && isAsciiDigit(t[pos])) {
            const int digit = t[pos].unicode() - u'0';
            if (pos - fractionStart < 4) {
                weight /= 10;
                fraction += quint64(digit) * weight;
            } else if (pos - fractionStart == 4) {
                // The type keeps 4 decimals: the fifth decides, rounding half away from zero
                // (0,12345 is 0,1235 and -0,12345 is -0,1235); later digits cannot change that.
                roundUp = digit >= 5;
            }
            ++pos;
        }
        if (pos == fractionStart)
            return std::nullopt;
    }
    if (pos != t.size())
        return std::nullopt;

    const quint64 magnitude = whole * quint64(Scale) + fraction + (roundUp ? 1 : 0);
    if (magnitude > limit)
        return std::nullopt;
    if (negative)
        return Currency(qint64(0 - magnitude));
    return Currency(qint64(magnitude));
}
