#include "platform/ReportRender.h"

#include "platform/ReportPage.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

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
        if (box.fill.alpha() > 0)
            painter.fillRect(r, box.fill);
        QRectF textRect = r;
        if (box.rotation == 90) {
            painter.translate(r.bottomLeft());
            painter.rotate(-90);
            textRect = QRectF(0, 0, r.height(), r.width());
        }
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
