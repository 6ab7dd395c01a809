#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>

// The words of a PDF file with their boxes in millimetres from the page's top-left corner, as
// poppler's pdftotext reads them back.
struct PdfWord {
    QString text;
    QRectF mm;
};

inline QList<PdfWord> pdfWords(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    const qreal mmPerPt = 25.4 / 72.0;
    QList<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QPointF a(m.captured(1).toDouble() * mmPerPt, m.captured(2).toDouble() * mmPerPt);
        const QPointF b(m.captured(3).toDouble() * mmPerPt, m.captured(4).toDouble() * mmPerPt);
        QString text = m.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        words.append({text, QRectF(a, b)});
    }
    return words;
}

// The page size of the first page in millimetres, as pdfinfo reads it.
inline QSizeF pdfPageSize(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000))
        return {};
    static const QRegularExpression size(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"));
    const auto m = size.match(QString::fromUtf8(p.readAllStandardOutput()));
    if (!m.hasMatch())
        return {};
    const qreal mmPerPt = 25.4 / 72.0;
    return QSizeF(m.captured(1).toDouble() * mmPerPt, m.captured(2).toDouble() * mmPerPt);
}

// A field of the document information as pdfinfo shows it ("Title", "Author"...), or nothing.
inline QString pdfInfoField(const QString& pdf, const QString& field)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000))
        return {};
    const QRegularExpression line(QStringLiteral("^%1: +(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1);
}

// The box of the word lying within a region (give or take the tolerance), or a null box.
inline QRectF findWord(const QList<PdfWord>& words, const QString& text, const QRectF& region,
                       qreal tolerance = 0.5)
{
    const QRectF area = region.adjusted(-tolerance, -tolerance, tolerance, tolerance);
    for (const PdfWord& w : words)
        if (w.text == text && area.contains(w.mm))
            return w.mm;
    return QRectF();
}
