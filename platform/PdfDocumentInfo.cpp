#include "platform/PdfDocumentInfo.h"

#include <QRegularExpression>

namespace {

// A text string as PDF writes any text safely: UTF-16 with its byte-order mark, in hexadecimal.
QByteArray textString(const QString& text)
{
    QByteArray utf16("\xfe\xff", 2);
    for (QChar ch : text) {
        utf16 += char(ch.unicode() >> 8);
        utf16 += char(ch.unicode() & 0xff);
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

// The value of a /Key of the dictionary text, or nothing.
QByteArray entry(const QByteArray& dictionary, const char* pattern)
{
    const QRegularExpression re(QString::fromLatin1(pattern));
    const auto m = re.match(QString::fromLatin1(dictionary));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

} // namespace

namespace PdfDocumentInfo {

QByteArray withEntries(const QByteArray& pdf, const QList<std::pair<QByteArray, QString>>& entries)
{
    // startxref names where the last cross-reference section begins: a classic table, whose
    // trailer names the catalogue and the information dictionary, or a stream, left alone.
    const qsizetype startxrefAt = pdf.lastIndexOf("startxref");
    if (startxrefAt < 0)
        return pdf;
    const QByteArray previous = entry(pdf.mid(startxrefAt, 40), R"(^startxref\s+(\d+))");
    bool ok = false;
    const qsizetype xrefAt = previous.toLongLong(&ok);
    if (!ok || xrefAt < 0 || xrefAt >= startxrefAt || pdf.mid(xrefAt, 4) != "xref")
        return pdf;
    const qsizetype trailerAt = pdf.indexOf("trailer", xrefAt);
    if (trailerAt < 0 || trailerAt > startxrefAt)
        return pdf;
    const QByteArray trailer = pdf.mid(trailerAt, pdf.indexOf("startxref", trailerAt) - trailerAt);
    const QByteArray size = entry(trailer, R"(/Size\s+(\d+))");
    const QByteArray root = entry(trailer, R"(/Root\s+(\d+\s+\d+\s+R))");
    const QByteArray info = entry(trailer, R"(/Info\s+(\d+)\s+0\s+R)");
    // The file's identifier stays the same across updates.
    const QByteArray id = entry(trailer, R"((/ID\s*\[[^\]]*\]))");
    if (size.isEmpty() || root.isEmpty() || info.isEmpty())
        return pdf;

    // What the writer put in the dictionary, read from its object (plain ASCII forms only; the
    // title and creator are written again from their texts by the caller's entries).
    const qsizetype objectAt = pdf.indexOf("\n" + info + " 0 obj");
    const qsizetype objectEnd = objectAt < 0 ? -1 : pdf.indexOf("endobj", objectAt);
    const QByteArray old = objectEnd < 0 ? QByteArray() : pdf.mid(objectAt, objectEnd - objectAt);
    const QByteArray created = entry(old, R"((/CreationDate\s*\(D:[0-9Z+\-']*\)))");

    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    const qsizetype newObjectAt = out.size();
    out += info + " 0 obj\n<<\n";
    for (const auto& [key, text] : entries)
        out += '/' + key + ' ' + textString(text) + '\n';
    if (!created.isEmpty())
        out += created + '\n';
    out += ">>\nendobj\n";
    const qsizetype updateAt = out.size();
    out += "xref\n" + info + " 1\n" + QByteArray::number(newObjectAt).rightJustified(10, '0') +
           " 00000 n \n";
    out += "trailer\n<<\n/Size " + size + "\n/Root " + root + "\n/Info " + info + " 0 R\n";
    if (!id.isEmpty())
        out += id + '\n';
    out += "/Prev " + previous + "\n>>\nstartxref\n" + QByteArray::number(updateAt) + "\n%%EOF\n";
    return out;
}

} // namespace PdfDocumentInfo
