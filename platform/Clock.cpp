/*
 * A valid fixed date overrides the system date for today() and currentYear().
 */
#include "platform/Clock.h"

namespace {
QDate gFixed;
}

namespace Clock {

QDate today()
{
    return gFixed.isValid() ? gFixed : QDate::currentDate();
}

int currentYear()
{
    return today().year();
}

void setFixedToday(const QDate& date)
{
    gFixed = date;
}

} // namespace Clock
