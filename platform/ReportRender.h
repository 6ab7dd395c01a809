#pragma once

#include <QString>

class QPagedPaintDevice;
class QPainter;
class ReportPage;

// Paints report pages: on a printer, in a print preview, or into a PDF file.
namespace ReportRender {

// Paints the page with a painter already active on a device whose page layout is the report's.
// The boxes are shifted by the page margins; the painter's origin may be the paper corner or the
// device's printable area, either is accounted for.
void paint(const ReportPage& page, QPainter& painter, QPagedPaintDevice& device);

// Sets the device to the report's paper and paints the page on it; false when the device cannot
// be painted on.
bool render(const ReportPage& page, QPagedPaintDevice& device);

struct PdfInfo {
    QString title;
    QString creator;
    // Written, with the title, in the document's metadata when either is given.
    QString author;
    QString subject;
};

// Writes the page as a PDF file, replacing the file only once the whole document is written.
bool exportPdf(const ReportPage& page, const QString& fileName, const PdfInfo& info,
               QString* error = nullptr);

} // namespace ReportRender
