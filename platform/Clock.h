#pragma once

#include <QDate>

// Today's date, fixed by tests.
namespace Clock {

QDate today();
int currentYear();

// An invalid date restores the system clock.
void setFixedToday(const QDate& date);

} // namespace Clock
