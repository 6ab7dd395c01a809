#pragma once

#include <QString>

// The check digit of the Italian VAT number (partita IVA) and the provincial VAT offices that
// issue the numbers.

// True when the number is exactly 11 digits 0-9 and the 11th is the check digit of the first ten
// (the Luhn formula); false in every other case.
bool CheckPIVA(const QString& number);

// The check digit of ten digits 0-9; -1 when the text is not ten such digits.
int PartitaIvaCheckDigit(const QString& first10);

// The office whose three-digit code this is (characters 8 to 10 of a VAT number), compared
// exactly; empty when no office has that code.
QString VatOfficeName(const QString& code);
