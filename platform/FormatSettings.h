#pragma once

#include <QChar>
#include <QString>

// The process-wide date and number formats that the windows set when they are created and
// that every date and decimal conversion reads.
namespace FormatSettings {

QString shortDateFormat();
QChar decimalSeparator();
QChar dateSeparator();

// What the windows set in their creation handler: "dd/MM/yyyy" and ','.
void applyItalian();

void setShortDateFormat(const QString& format);
void setDecimalSeparator(QChar separator);

// Back to the state before any window was created (tests).
void reset();

} // namespace FormatSettings
