#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// The document information dictionary of a PDF file (what viewers and pdfinfo show as title,
// author, subject...). Qt's writer fills only the title and the creator, so the other entries are
// added as an incremental update: a new dictionary appended after the file with a cross-reference
// section of its own, the standard way to change a PDF without touching its bytes.
namespace PdfDocumentInfo {

// The file with its information dictionary holding `entries` (name without the slash, and the
// text) besides the title, creator, producer and creation date already there. A file whose end
// cannot be read as a classic cross-reference table (startxref naming a cross-reference stream,
// say) comes back unchanged; the file identifier /ID is carried into the new trailer.
QByteArray withEntries(const QByteArray& pdf, const QList<std::pair<QByteArray, QString>>& entries);

} // namespace PdfDocumentInfo
