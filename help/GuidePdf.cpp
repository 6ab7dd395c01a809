/*
 * Draws the help topics into an A4 PDF through a QPdfWriter at 300 dpi and a QPainter. paintGuide
 * sets up the page and the styles and draws a title page, then starts each topic on a new page.
 * PageWriter keeps the current height m_y inside the body, which is the paint area minus a footer
 * strip, and the page count. paragraph() wraps a paragraph with QTextLayout and then draws it line
 * by line, breaking the page when a line would overflow. A page gets its number when it is left,
 * and finish() numbers the last one. WriteGuidePdf passes the painting to SafeFile::write.
 */
#include "help/GuidePdf.h"

#include "help/GuideTopics.h"
#include "platform/SafeFile.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

namespace {

constexpr int kResolution = 300; // dots per inch
// Dots per millimetre at this resolution: 300 / 25.4 ≈ 11.81, so the 10 mm footer is about 118
// dots.
constexpr qreal kMillimetre = kResolution / 25.4;

const QString kGuideTitle = QStringLiteral("Guida all'utilizzo del software");
const QString kBullet = QStringLiteral("\u2022 ");
const QColor kBlue(0x1F, 0x4E, 0x9C);
const QColor kCrimson(0xDC, 0x14, 0x3C);

QFont font(const QString& family, qreal points, bool bold = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    // No ligatures, so the text reads back and searches letter by letter.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

struct ParagraphStyle {
    QFont font;
    QColor colour = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
    qreal indent = 0;      // of every line but the first, from the left edge
    qreal firstIndent = 0; // of the first line
    qreal spaceAfter = 0;
    qreal lineSpacing = 1.0;
};

// Lays paragraphs down the pages of an A4 PDF, line by line, starting a page when the next
// line does not fit; every page after the first carries its number.
class PageWriter
{
public:
    PageWriter(QPdfWriter& writer, QPainter& painter) : m_writer(writer), m_painter(painter)
    {
        // Only the width and height of the paint rect are used, and the body starts at the
        // painter's origin.
        const QRectF page = writer.pageLayout().paintRectPixels(kResolution);
        m_footer = 10 * kMillimetre;
        // The footer strip comes off the bottom of the body, and numberPage draws each page number
        // inside it.
        m_body = QRectF(0, 0, page.width(), page.height() - m_footer);
    }

    const QRectF& body() const { return m_body; }
    void moveTo(qreal y) { m_y = y; }
    void skip(qreal height) { m_y += height; }

    // The number goes on the page being left before the writer moves on, so it lands on that page.
    // Leaving the title page draws no number, because m_page is still 1 then.
    void newPage()
    {
        numberPage();
        m_writer.newPage();
        ++m_page;
        m_y = 0;
    }

    void finish() { numberPage(); }

    void paragraph(const QString& text, const ParagraphStyle& style)
    {
        // The layout is measured against the PDF writer, so widths and heights come in its 300 dpi
        // units and match the body's.
        QTextLayout layout(text, style.font, &m_writer);
        QTextOption option(style.alignment);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QTextLine> lines;
        // Only the width and the x offset are set here. y stays 0 because the vertical place is
        // chosen at draw time, when the page breaks are known.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            const qreal indent = lines.isEmpty() ? style.firstIndent : style.indent;
            line.setLineWidth(m_body.width() - indent);
            line.setPosition(QPointF(indent, 0));
            lines << line;
        }
        layout.endLayout();

        m_painter.setPen(style.colour);
        for (QTextLine& line : lines) {
            const qreal height = line.height() * style.lineSpacing;
            // The m_y > 0 test keeps a line that is taller than an empty page from starting page
            // after page: at the top of a page, it is drawn anyway.
            if (m_y > 0 && m_y + height > m_body.height())
                newPage();
            line.draw(&m_painter, QPointF(m_body.left() + line.x(), m_body.top() + m_y));
            m_y += height;
        }
        // The space after a paragraph may run past the body's bottom. The next paragraph's first
        // line then starts a new page.
        m_y += style.spaceAfter;
    }

private:
    void numberPage()
    {
        // m_page starts at 1, and the title page is the only page with that number.
        if (m_page == 1)
            return; // the title page
        // The pen is saved and restored around the number's grey, while the footer font is left
        // set on the painter.
        const QPen pen = m_painter.pen();
        m_painter.setFont(font(QStringLiteral("Verdana"), 9));
        m_painter.setPen(QColor(0x55, 0x55, 0x55));
        // The number is centred across the body's width and sits at the bottom of the footer
        // strip, just under the body.
        m_painter.drawText(QRectF(m_body.left(), m_body.bottom(), m_body.width(), m_footer),
                           Qt::AlignHCenter | Qt::AlignBottom, QString::number(m_page));
        m_painter.setPen(pen);
    }

    QPdfWriter& m_writer;
    QPainter& m_painter;
    QRectF m_body;
    qreal m_footer = 0;
    qreal m_y = 0;
    int m_page = 1;
};

} // namespace

namespace {

// Fails if the painter cannot begin on the writer. Success also needs the device to have received
// some bytes.
bool paintGuide(QIODevice& device, const QList<GuideTopic>& topics)
{
    QPdfWriter writer(&device);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    writer.setTitle(kGuideTitle);
    writer.setCreator(QStringLiteral("Quorvida"));

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    PageWriter pages(writer, painter);

    // Title page: the product and the guide's title, a third of the way down.
    ParagraphStyle centred;
    centred.alignment = Qt::AlignHCenter;
    // The title starts 30% down the body: 0.3 × (297 − 40 − 10) mm ≈ 74 mm below the top margin.
    pages.moveTo(pages.body().height() * 0.3);
    centred.font = font(QStringLiteral("Verdana"), 40, true);
    centred.colour = kBlue;
    centred.spaceAfter = 8 * kMillimetre;
    pages.paragraph(QStringLiteral("Quorvida"), centred);
    centred.font = font(QStringLiteral("Arial"), 24, true);
    centred.colour = kCrimson;
    pages.paragraph(kGuideTitle, centred);

    ParagraphStyle title;
    title.font = font(QStringLiteral("Arial"), 18, true);
    title.colour = kCrimson;
    title.spaceAfter = 6 * kMillimetre;
    ParagraphStyle text;
    text.font = font(QStringLiteral("Verdana"), 11);
    text.alignment = Qt::AlignJustify;
    text.spaceAfter = 3.5 * kMillimetre;
    text.lineSpacing = 1.2;
    ParagraphStyle bullet = text;
    bullet.alignment = Qt::AlignLeft;
    bullet.firstIndent = 5 * kMillimetre;
    bullet.spaceAfter = 1.5 * kMillimetre;

    for (const GuideTopic& topic : topics) {
        // Each topic starts on a fresh page. The first of these calls leaves the title page
        // without a number.
        pages.newPage();
        pages.paragraph(topic.title, title);
        bool inList = false;
        for (const QString& paragraph : topic.paragraphs) {
            const bool listRow = paragraph.startsWith(kBullet);
            // A list row leaves only 1.5 mm below it. When a list ends, skipping 3.5 − 1.5 = 2 mm
            // more gives the usual gap before ordinary text.
            if (inList && !listRow)
                pages.skip(text.spaceAfter - bullet.spaceAfter);
            inList = listRow;
            if (listRow) {
                // Rows of a list hang under their bullet.
                bullet.indent = bullet.firstIndent +
                                QFontMetricsF(bullet.font, &writer).horizontalAdvance(kBullet);
                pages.paragraph(paragraph, bullet);
            } else {
                pages.paragraph(paragraph, text);
            }
        }
    }
    pages.finish();
    // A PDF that ends with nothing written counts as a failure.
    return painter.end() && device.pos() > 0;
}

} // namespace

bool WriteGuidePdf(const QString& path, const QList<GuideTopic>& topics)
{
    // The painting goes to the device that SafeFile::write supplies, and its result is passed
    // straight through.
    return SafeFile::write(path, [&](QIODevice& device) { return paintGuide(device, topics); });
}
