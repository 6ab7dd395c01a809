#pragma once

#include <QChar>
#include <QString>

// The check character of the Italian fiscal code (codice fiscale). Only the check character is
// verified: which positions hold letters or digits, the birth date and the town are not looked at.

// 16 characters, each a digit 0-9 or a capital letter A-Z.
bool IsCodFiscFormat(const QString& code);

// The check character of the first 15 characters of a code ('A' to 'Z'); a null QChar when
// they are not 15 digits or capitals.
QChar CodFiscCheckChar(const QString& first15);

// True when the 16th character is the check character of the first 15. Any text that is not
// 16 digits or capitals is false: lower case is not folded here (the window folds it first).
bool CheckCF(const QString& code);
