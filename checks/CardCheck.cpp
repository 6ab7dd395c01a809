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
    const QList<int> d = digitsOf(number);
    if (d.isEmpty())
        return 0;
    // From the check digit leftwards, every second digit is doubled; the sum is kept modulo 10
    // so a text of any length stays in range.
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

QString CardKind(const QString& number)
{
    switch (Vc(number)) {
    case 1: {
        // Told apart by the second digit, whatever stands between the digits.
        const QList<int> d = digitsOf(number);
        const int second = d.size() > 1 ? d[1] : -1;
        switch (second) {
        case 0:
        case 6:
        case 8:
            return QStringLiteral("Diner's Club / Carte Blanche");
        case 4:
        case 7:
            return QStringLiteral("American Express");
        case 1:
        case 3:
        case 5:
            return QStringLiteral("JCB");
        default:
            return QString();
        }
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
