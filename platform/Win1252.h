#pragma once

#include <QByteArray>
#include <QString>

// The single-byte code page of the archive records and of the spreadsheet exports.
namespace Win1252 {

// A character the code page cannot hold becomes '?'.
QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);
QString decode(const char* bytes, int length);
// Decodes onto the end of `out`, with no string of its own (list lines built in one buffer).
void appendDecoded(QString& out, const char* bytes, int length);
// Decodes into `out`, which has room for `length` units; returns the end of what it wrote.
char16_t* decodeTo(char16_t* out, const char* bytes, int length);

} // namespace Win1252
