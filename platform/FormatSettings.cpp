#include "platform/FormatSettings.h"

namespace {

// Before any window sets them: the run time's defaults, which the windows then replace.
const QString kDefaultDateFormat = QStringLiteral("M/d/yyyy");
constexpr QChar kDefaultDecimal = u'.';

QString gShortDateFormat = kDefaultDateFormat;
QChar gDecimalSeparator = kDefaultDecimal;

} // namespace

namespace FormatSettings {

QString shortDateFormat()
{
    return gShortDateFormat;
}

QChar decimalSeparator()
{
    return gDecimalSeparator;
}

QChar dateSeparator()
{
    return u'/';
}

void applyItalian()
{
    // Qt spells the month as MM; the users' format reads dd/mm/yyyy.
    setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    setDecimalSeparator(u',');
}

void setShortDateFormat(const QString& format)
{
    gShortDateFormat = format;
}

void setDecimalSeparator(QChar separator)
{
    gDecimalSeparator = separator;
}

void reset()
{
    gShortDateFormat = kDefaultDateFormat;
    gDecimalSeparator = kDefaultDecimal;
}

} // namespace FormatSettings
