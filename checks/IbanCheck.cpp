#include "checks/IbanCheck.h"

#include "platform/StrUtils.h"

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

QString withoutWordIban(const QString& upper)
{
    QString text = upper;
    const qsizetype at = text.indexOf(QLatin1String("IBAN"));
    if (at >= 0)
        text.remove(at, 4);
    return text;
}

// The remainder of a decimal text modulo 97, digit by digit so no length overflows; -1 when
// the text is empty or holds anything but the digits '0' to '9' (a sign included).
int remainder97(const QString& digits)
{
    if (digits.isEmpty())
        return -1;
    int rest = 0;
    for (QChar c : digits) {
        if (!isDigit(c))
            return -1;
        rest = (rest * 10 + (c.unicode() - u'0')) % 97;
    }
    return rest;
}

} // namespace

QString ChangeAlpha(const QString& text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        if (isLetter(c))
            out += QString::number(c.unicode() - u'A' + 10);
        else
            out += c;
    }
    return out;
}

int CalculateDigits(const QString& iban)
{
    const QString text = withoutWordIban(UpperAZ(iban));
    const QString rearranged = text.mid(4) + text.left(4);
    const int rest = remainder97(ChangeAlpha(rearranged));
    return rest < 0 ? 0 : rest;
}

bool CheckIBAN(const QString& iban)
{
    QString compact = iban;
    compact.remove(u' ');
    // Every IBAN begins with its country's two letters and two check digits: a few characters
    // lost among blanks are no IBAN, even when their remainder happens to be 1.
    const QString head = withoutWordIban(UpperAZ(compact)).left(4);
    const bool shaped = head.size() == 4 && isLetter(head[0]) && isLetter(head[1]) &&
                        isDigit(head[2]) && isDigit(head[3]);
    return shaped && CalculateDigits(compact) == 1;
}
