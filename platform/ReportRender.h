#pragma once

#include <QPageRanges>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class ReportPage;

// Paints report pages: on a printer, in a print preview, or into a PDF file.
namespace ReportRender {

// Paints the page with a painter already active on a device whose page layout is the report's.
// The boxes are shifted by the page margins; the painter's origin may be the paper corner or the
// device's printable area, either is accounted for.
// Lines of a splitting band are cut at their box's edge, so the columns of a list line up; other
// one-line texts too wide for their box are narrowed first. Only the chosen pages (counted from 1)
// are painted; none chosen paints them all. False when the device could not start a new sheet.
bool paint(const ReportPage& page, QPainter& painter, QPagedPaintDevice& device,
           const QPageRanges& pages = {});

// How many pages the report takes once laid out (at least one).
int pageCount(const ReportPage& page);

// Whether the chosen pages hold at least one page of the report; none chosen means all. The
// first form takes the report's page count, where it is known already.
bool holdsAPage(int pageCount, const QPageRanges& pages);
bool holdsAPage(const ReportPage& page, const QPageRanges& pages);

// Sets the device to the report's paper and paints the page on it; false when the device refuses
// the paper or cannot be painted on.
bool render(const ReportPage& page, QPagedPaintDevice& device);

// Paints the chosen pages on the paper the device already has: boxes are placed from its
// top-left corner, so a larger sheet holds the report at its true size. False, and nothing is
// started on the device, when the chosen pages hold none of the report's: of `pageCount` pages
// where the caller knows it already, else counted here when a range is chosen.
bool renderOnPaper(const ReportPage& page, QPagedPaintDevice& device, const QPageRanges& pages = {},
                   int pageCount = 0);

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
