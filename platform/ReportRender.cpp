#include "platform/ReportRender.h"

#include "platform/ReportPage.h"

#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QSaveFile>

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

void paint(const ReportPage& page, QPainter& painter, QPagedPaintDevice& device)
{
    const qreal dpi = device.logicalDpiX();
    const auto px = [dpi](qreal mm) { return mm * dpi / 25.4; };

    // Where the painter's origin lies on the paper: the corner, or the printable area of a printer
    // that keeps margins of its own.
    const QRectF paintRect = device.pageLayout().paintRect(QPageLayout::Millimeter);

    painter.save();
    painter.translate(px(page.margins.left() - paintRect.left()),
                      px(page.margins.top() - paintRect.top()));
    for (const ReportBox& box : page.boxes) {
        const QRectF r(px(box.rect.left()), px(box.rect.top()), px(box.rect.width()),
                       px(box.rect.height()));
        painter.save();
        if (box.kind == ReportBox::Kind::Line) {
            painter.setPen(QPen(box.color, px(box.lineWidth)));
            painter.drawLine(r.topLeft(), r.topRight());
            painter.restore();
            continue;
        }
        if (box.kind == ReportBox::Kind::Picture) {
            paintPicture(painter, box.picture, r);
            painter.restore();
            continue;
        }
        if (box.fill.alpha() > 0)
            painter.fillRect(r, box.fill);
        QRectF textRect = r;
        if (box.rotation == 90) {
            painter.translate(r.bottomLeft());
            painter.rotate(-90);
            textRect = QRectF(0, 0, r.height(), r.width());
        }
        textRect.adjust(px(box.padding), 0, -px(box.padding), 0);
        if (!box.text.isEmpty()) {
            QFont font(box.fontFamily);
            font.setPointSizeF(box.fontSize);
            font.setBold(box.bold);
            painter.setFont(font);
            painter.setPen(box.color);
            // A text longer than its box is cut at the box's edge.
            painter.setClipRect(textRect, Qt::IntersectClip);
            painter.drawText(textRect, int(box.alignment) | (box.wordWrap ? Qt::TextWordWrap : 0),
                             box.text);
        }
        painter.restore();
    }
    painter.restore();
}

bool render(const ReportPage& page, QPagedPaintDevice& device)
{
    device.setPageLayout(page.pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    paint(page, painter, device);
    return painter.end();
}

bool exportPdf(const ReportPage& page, const QString& fileName, const PdfInfo& info, QString* error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    bool ok = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        if (!info.author.isEmpty() || !info.subject.isEmpty())
            writer.setDocumentXmpMetadata(xmpMetadata(info));
        ok = render(page, writer);
    }
    if (!ok) {
        file.cancelWriting();
        if (error)
            *error = QStringLiteral("the page could not be drawn into the PDF file");
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace ReportRender
