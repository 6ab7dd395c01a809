#include "platform/StrUtils.h"

#include "platform/FormatSettings.h"

QString LeftStr(const QString& text, int count)
{
    return count <= 0 ? QString() : text.left(count);
}

QString RightStr(const QString& text, int count)
{
    return count <= 0 ? QString() : text.right(count);
}

QString MidStr(const QString& text, int start, int count)
{
    if (count <= 0 || start > text.size())
        return QString();
    if (start < 1) {
        count += start - 1;
        start = 1;
        if (count <= 0)
            return QString();
    }
    return text.mid(start - 1, count);
}

bool IsStrANumber(const QString& text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

namespace {

// Reads the digits of one date part; false when the part is empty, too long or not digits.
bool takeNumber(QStringView part, int maxDigits, int& value)
{
    if (part.isEmpty() || part.size() > maxDigits)
        return false;
    value = 0;
    for (QChar c : part) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return true;
}

} // namespace

QDate StrToDate(const QString& text)
{
    // Day, month and year in the order of the short date format, separated by the date
    // separator; one-digit day and month are accepted, the year must have four digits.
    // Views, not copies: the lists and summary convert a date for every card they read.
    const QString format = FormatSettings::shortDateFormat();
    const QList<QStringView> order = QStringView(format).split(u'/');
    const QList<QStringView> parts =
        QStringView(text).trimmed().split(FormatSettings::dateSeparator());
    if (parts.size() != 3 || order.size() != 3)
        return QDate();
    int d = 0, m = 0, y = 0;
    for (int i = 0; i < 3; ++i) {
        const QChar kind = order[i].isEmpty() ? QChar() : order[i].at(0).toLower();
        bool ok = false;
        if (kind == u'd')
            ok = takeNumber(parts[i], 2, d);
        else if (kind == u'm')
            ok = takeNumber(parts[i], 2, m);
        else if (kind == u'y')
            ok = parts[i].size() == 4 && takeNumber(parts[i], 4, y);
        if (!ok)
            return QDate();
    }
    const QDate date(y, m, d);
    return date.isValid() && y >= 1 ? date : QDate();
}

bool IsDate(const QString& text)
{
    return StrToDate(text).isValid();
}

QString UpperAZ(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return out;
}

QString LowerAZ(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return out;
}

QString TrimCtl(const QString& text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && text.at(e - 1).unicode() <= 0x20)
        --e;
    return text.mid(b, e - b);
}
