#pragma once

#include <QString>

// Payment card numbers: the Luhn check digit and the kind of card named by the leading digits.

// The value of the first digit minus 2 when the digits of the text pass the Luhn check, 0
// otherwise (no digits, wrong check digit). Characters other than '0' to '9' are skipped, so a
// number typed in groups checks like the bare digits; the last digit is always the check digit.
int Vc(const QString& number);

// The kind of a number that passes the check: "Visa", "MasterCard", ... Empty when the number
// fails the check (Vc 0), begins with 0, 1, 2, 7, 8 or 9, or begins with 3 followed by a digit
// that names no kind.
QString CardKind(const QString& number);
