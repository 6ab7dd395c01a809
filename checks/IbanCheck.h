#pragma once

#include <QString>

// IBAN check digits (ISO 13616, ISO 7064 MOD 97-10).

// Every letter 'A' to 'Z' replaced by its number "10" to "35"; everything else left as it is.
QString ChangeAlpha(const QString& text);

// The remainder modulo 97 of the rearranged IBAN: upper-cased, the first "IBAN" removed, the
// first four characters moved to the end, the letters turned into numbers. 0 for an empty text
// and for one that holds anything but letters A-Z and digits once rearranged.
int CalculateDigits(const QString& iban);

// True for an IBAN whose check digits are right, once its blanks are removed. It must begin
// with the two letters of its country and its two check digits.
bool CheckIBAN(const QString& iban);
