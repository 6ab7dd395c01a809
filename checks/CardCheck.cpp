#include "checks/CardCheck.h"

#include <QList>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QList<int> digitsOf(const QString& text)
{
    QList<int> digits;
    for (QChar c : text)
        if (isDigit(c))
            digits << c.unicode() - u'0';
    return digits;
}

} // namespace

int Vc(const QString& number)
{
    // Nothing past the 20th character counts: in a longer number the 20th digit is the check digit.
    const QList<int> d = digitsOf(number.left(20));
    if (d.isEmpty())
        return 0;
    // From the check digit leftwards, every second digit is doubled.
    int sum = 0;
    bool doubled = true;
    for (qsizetype i = d.size() - 2; i >= 0; --i, doubled = !doubled) {
        int v = doubled ? d[i] * 2 : d[i];
        if (v >= 10)
            v -= 9;
        sum = (sum + v) % 10;
    }
    const int expected = sum == 0 ? 0 : 10 - sum;
    return d.last() == expected ? d.first() - 2 : 0;
}

QString CardKind(int vc, const QString& trimmed)
{
    switch (vc) {
    case 1: {
        // Told apart by the first two characters as typed, so "3 7..." names no kind.
        const QString pair = trimmed.left(2);
        for (const char* p : {"30", "36", "38"})
            if (pair == QLatin1String(p))
                return QStringLiteral("Diner's Club / Carte Blanche");
        for (const char* p : {"34", "37"})
            if (pair == QLatin1String(p))
                return QStringLiteral("American Express");
        for (const char* p : {"31", "33", "35"})
            if (pair == QLatin1String(p))
                return QStringLiteral("JCB");
        return QString();
    }
    case 2:
        return QStringLiteral("Visa");
    case 3:
        return QStringLiteral("MasterCard");
    case 4:
        return QStringLiteral("Discover");
    default:
        return QString();
    }
}
