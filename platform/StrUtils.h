#pragma once

#include <QDate>
#include <QString>

// Text routines shared by the windows. Positions are 1-based, counts are characters.

QString LeftStr(const QString& text, int count);
QString RightStr(const QString& text, int count);
QString MidStr(const QString& text, int start, int count);

// Every character a decimal digit; the empty text counts as a number.
bool IsStrANumber(const QString& text);

// The text names a calendar date in the short date format in force.
bool IsDate(const QString& text);
// Converts with the short date format in force; an invalid QDate when it does not convert.
QDate StrToDate(const QString& text);

// Case folding touches only A-Z and a-z: accented letters stay as typed.
QString UpperAZ(const QString& text);
QString LowerAZ(const QString& text);

// Removes U+0000..U+0020 at both ends (blanks and control characters).
QString TrimCtl(const QString& text);
