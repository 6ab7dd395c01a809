#pragma once

#include <QString>

// Payment card numbers: the Luhn check digit and the kind of card named by the leading digits.

// The value of the first digit minus 2 when the digits among the first 20 characters of the text
// pass the Luhn check, 0 otherwise (no digits, wrong check digit). Characters other than '0' to
// '9' are skipped, so a number typed in groups checks like the bare digits; the last digit within
// the first 20 characters is the check digit, and the rest of the text is ignored.
int Vc(const QString& number);

// The kind named by a check result `vc` (Vc of the number as typed) and the first two characters
// of the number's trimmed text: "Visa", "MasterCard", ... Empty when the number fails the check,
// begins with 0, 1, 2, 7, 8 or 9, or begins with 3 and a second character that names no kind.
QString CardKind(int vc, const QString& trimmed);
