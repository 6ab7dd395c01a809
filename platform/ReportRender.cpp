#include "platform/ReportRender.h"

#include "platform/PdfDocumentInfo.h"
#include "platform/ReportPage.h"
#include "platform/SafeFile.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <algorithm>
#include <functional>

namespace {

// Pictures are drawn at the device's resolution, kept in proportion and centred in their box.
void paintPicture(QPainter& painter, const QString& fileName, const QRectF& box)
{
    QImageReader reader(fileName);
    QSize size = reader.size();
    if (!size.isValid())
        return;
    size.scale(box.size().toSize().expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    reader.setScaledSize(size);
    const QImage image = reader.read();
    if (image.isNull())
        return;
    QRectF target(QPointF(0, 0), QSizeF(size));
    target.moveCenter(box.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}

// The document's metadata stream: Qt's writer has no fields of its own for author and subject.
QByteArray xmpMetadata(const ReportRender::PdfInfo& info)
{
    const auto esc = [](const QString& s) { return s.toHtmlEscaped().toUtf8(); };
    QByteArray x;
    x += "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
         "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
         "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
         "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
         "xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\n";
    x += "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" + esc(info.title) +
         "</rdf:li></rdf:Alt></dc:title>\n";
    x += "<dc:creator><rdf:Seq><rdf:li>" + esc(info.author) + "</rdf:li></rdf:Seq></dc:creator>\n";
    x += "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>" + esc(info.subject) +
         "</rdf:li></rdf:Alt></dc:description>\n";
    x += "<xmp:CreatorTool>" + esc(info.creator) + "</xmp:CreatorTool>\n";
    x += "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>";
    return x;
}

} // namespace

namespace ReportRender {

namespace {

// How far a text that does not fit its one-line box may be narrowed before the rest is cut. The
// slip's receipt boxes give the amount in words 72 mm of Verdana 8; the longest words an 8-digit
// amount can have (54.454.454, "CINQUANTAQUATTROMILIONI...") run 159 mm and need 45 %; 44 %
// keeps every amount whole with room for a slightly wider face, and the capitals stay readable.
constexpr qreal CondenseFloor = 0.44;

// The width of the widest line of the text as the painter will lay it out.
qreal textWidth(const QPainter& painter, const QString& text)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    qreal widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// How a text too wide for its one-line box is drawn.
enum class Overflow {
    Narrow, // narrowed down to the floor, then cut: a single value that must be read whole
    Cut,    // cut at the box's edge: a line of a list, whose fixed-width columns must line up
};

// Paints one box at `r` (device pixels) with `text`.
void paintBox(const ReportBox& box, const QRectF& r, const QString& text, QPainter& painter,
              qreal pxPerMm, Overflow overflow = Overflow::Narrow)
{
    painter.save();
    if (box.kind == ReportBox::Kind::Line) {
        painter.setPen(QPen(box.color, box.lineWidth * pxPerMm));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.restore();
        return;
    }
    if (box.kind == ReportBox::Kind::Picture) {
        paintPicture(painter, box.picture, r);
        painter.restore();
        return;
    }
    if (box.fill.alpha() > 0)
        painter.fillRect(r, box.fill);
    QRectF textRect = r;
    if (box.rotation == 90) {
        painter.translate(r.bottomLeft());
        painter.rotate(-90);
        textRect = QRectF(0, 0, r.height(), r.width());
    }
    textRect.adjust(box.padding * pxPerMm, 0, -box.padding * pxPerMm, 0);
    if (!text.isEmpty()) {
        QFont font(box.fontFamily);
        font.setPointSizeF(box.fontSize);
        font.setBold(box.bold);
        painter.setFont(font);
        painter.setPen(box.color);
        // A text longer than its box is cut at the box's edge.
        painter.setClipRect(textRect, Qt::IntersectClip);
        if (overflow == Overflow::Narrow && !box.wordWrap && textRect.width() > 0) {
            // Too wide for a box that does not wrap: narrowed to fit, down to the floor, so an
            // amount in words is never printed without its end. Texts that fit are untouched.
            const qreal width = textWidth(painter, text);
            if (width > textRect.width()) {
                const qreal scale = std::max(CondenseFloor, textRect.width() / width);
                painter.translate(textRect.topLeft());
                painter.scale(scale, 1);
                textRect = QRectF(0, 0, textRect.width() / scale, textRect.height());
            }
        }
        painter.drawText(textRect, int(box.alignment) | (box.wordWrap ? Qt::TextWordWrap : 0),
                         text);
    }
    painter.restore();
}

// The pages of the document as they are laid out, of which only the chosen ones reach the device.
// Without a device the pages are only counted.
class Pages
{
public:
    Pages(QPagedPaintDevice* device, const QPageRanges& chosen) : m_device(device), m_chosen(chosen)
    {
        m_anyShown = shown();
    }

    bool shown() const { return m_device && (m_chosen.isEmpty() || m_chosen.contains(m_current)); }
    int current() const { return m_current; }

    // Moves to the next page; the device starts a new sheet only after a page it has shown.
    bool next()
    {
        ++m_current;
        if (!shown())
            return true;
        if (!m_anyShown) {
            m_anyShown = true; // the device's first sheet, still blank
            return true;
        }
        return m_device->newPage();
    }

private:
    QPagedPaintDevice* m_device;
    QPageRanges m_chosen;
    int m_current = 1;
    bool m_anyShown = false;
};

// Paints the bands one under the other, starting new pages as they fill; a splitting band
// carries its boxes' remaining lines to the next page.
bool paintBands(const ReportPage& page, QPainter& painter, Pages& pages,
                const std::function<QRectF(const QRectF&)>& px, qreal pxPerMm)
{
    const QRectF paper = page.pageLayout().fullRect(QPageLayout::Millimeter);
    const qreal usable = paper.height() - page.margins.top() - page.margins.bottom();
    qreal y = 0;
    const auto newPage = [&] {
        y = 0;
        return pages.next();
    };
    for (const ReportBand& band : page.bands) {
        QList<const ReportBox*> boxes;
        for (const ReportBox& box : page.boxes)
            if (box.band == band.name)
                boxes.append(&box);
        if (!band.split) {
            if (y > 0 && y + band.height > usable + 0.001 && !newPage())
                return false;
            if (pages.shown())
                for (const ReportBox* box : boxes)
                    paintBox(*box, px(box->rect.translated(0, y)), box->text, painter, pxPerMm);
            y += band.height;
            continue;
        }
        QList<QStringList> lines;
        qsizetype rows = 0;
        qreal top = 0; // where the lines begin within the band
        for (const ReportBox* box : boxes) {
            lines.append(box->text.isEmpty() ? QStringList() : box->text.split(u'\n'));
            rows = std::max(rows, lines.last().size());
            top = std::max(top, box->rect.top());
        }
        const qreal rest = std::max<qreal>(0, band.height - top - rows * band.lineHeight);
        for (qsizetype row = 0; row < rows;) {
            qsizetype fit = qsizetype((usable - y - top + 0.001) / band.lineHeight);
            if (fit <= 0 && y > 0) {
                if (!newPage())
                    return false;
                continue;
            }
            fit = std::clamp<qsizetype>(fit, 1, rows - row);
            for (qsizetype b = 0; pages.shown() && b < boxes.size(); ++b) {
                const ReportBox& box = *boxes[b];
                for (qsizetype i = 0; i < fit && row + i < lines[b].size(); ++i) {
                    const QRectF r(box.rect.left(), y + box.rect.top() + i * band.lineHeight,
                                   box.rect.width(), band.lineHeight);
                    paintBox(box, px(r), lines[b][row + i], painter, pxPerMm, Overflow::Cut);
                }
            }
            row += fit;
            y += top + fit * band.lineHeight;
            top = 0;
            if (row < rows && !newPage())
                return false;
        }
        y += rows == 0 ? band.height : rest;
    }
    return true;
}

} // namespace

bool paint(const ReportPage& page, QPainter& painter, QPagedPaintDevice& device,
           const QPageRanges& chosen)
{
    const qreal dpi = device.logicalDpiX();
    const auto px = [dpi](const QRectF& mm) {
        const qreal f = dpi / 25.4;
        return QRectF(mm.left() * f, mm.top() * f, mm.width() * f, mm.height() * f);
    };

    // Where the painter's origin lies on the paper: the corner, or the printable area of a printer
    // that keeps margins of its own.
    const QRectF paintRect = device.pageLayout().paintRect(QPageLayout::Millimeter);

    painter.save();
    painter.translate(dpi / 25.4 * (page.margins.left() - paintRect.left()),
                      dpi / 25.4 * (page.margins.top() - paintRect.top()));
    Pages pages(&device, chosen);
    // A sheet the device could not start is not painted over: the boxes fixed on the page would
    // land on the page before it.
    const bool laidOut = page.bands.isEmpty() || paintBands(page, painter, pages, px, dpi / 25.4);
    if (laidOut && pages.shown())
        for (const ReportBox& box : page.boxes)
            if (box.band.isEmpty())
                paintBox(box, px(box.rect), box.text, painter, dpi / 25.4);
    painter.restore();
    return laidOut;
}

int pageCount(const ReportPage& page)
{
    if (page.bands.isEmpty())
        return 1;
    Pages pages(nullptr, {});
    QPainter unused;
    paintBands(
        page, unused, pages, [](const QRectF& r) { return r; }, 1);
    return pages.current();
}

bool holdsAPage(int count, const QPageRanges& chosen)
{
    if (chosen.isEmpty())
        return true;
    for (const QPageRanges::Range& range : chosen.toRangeList())
        if (range.from <= count && range.to >= 1)
            return true;
    return false;
}

bool holdsAPage(const ReportPage& page, const QPageRanges& chosen)
{
    // Laid out only when a range is chosen.
    return chosen.isEmpty() || holdsAPage(pageCount(page), chosen);
}

bool render(const ReportPage& page, QPagedPaintDevice& device)
{
    if (!device.setPageLayout(page.pageLayout()))
        return false;
    return renderOnPaper(page, device);
}

bool renderOnPaper(const ReportPage& page, QPagedPaintDevice& device, const QPageRanges& pages,
                   int pageCount)
{
    // No job is started for a range that holds no page: it would send a blank sheet.
    if (pageCount > 0 ? !holdsAPage(pageCount, pages) : !holdsAPage(page, pages))
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const bool painted = paint(page, painter, device, pages);
    return painter.end() && painted;
}

bool exportPdf(const ReportPage& page, const QString& fileName, const PdfInfo& info, QString* error)
{
    bool ok = false;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        if (!info.author.isEmpty() || !info.subject.isEmpty())
            writer.setDocumentXmpMetadata(xmpMetadata(info));
        ok = render(page, writer);
    }
    if (!ok) {
        if (error)
            *error = QStringLiteral("the page could not be drawn into the PDF file");
        return false;
    }
    QByteArray bytes = pdf.data();
    if (!info.author.isEmpty() || !info.subject.isEmpty()) {
        // Viewers and pdfinfo read the document information, not only the metadata stream.
        bytes = PdfDocumentInfo::withEntries(
            bytes, {{"Title", info.title},
                    {"Author", info.author},
                    {"Subject", info.subject},
                    {"Creator", info.creator},
                    {"Producer", QStringLiteral("Qt ") + QLatin1String(qVersion())}});
    }
    return SafeFile::write(fileName, bytes, error);
}

} // namespace ReportRender
