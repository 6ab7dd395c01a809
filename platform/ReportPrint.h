#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class ReportPage;

// Printing and previewing report pages on the desktop.
namespace ReportPrint {

enum class Outcome { Printed, Cancelled, Failed, NothingChosen };

// Shows the print dialog on the default printer, with the report's pages and the paper it will
// use, and prints the chosen pages at their true size, from the paper's corner: on the report's
// paper, or where the driver has no such size on the smallest paper it offers that holds it, or on
// a paper the user picked in the printer's properties where it holds the report (refused
// otherwise). A printer that cannot print, a paper that cannot hold the report, a range holding
// none of its pages, and a job the print system does not take are reported to the user here, and
// are not Printed.
Outcome print(const ReportPage& page, QWidget* parent = nullptr);

// Shows the page in the modal print preview window (shown through Modal::show). A zoom of 0
// leaves the window's own fit; 1 opens it at 100 %. Its print button prints as print() does.
void preview(const ReportPage& page, QWidget* parent = nullptr, qreal zoom = 0);

// The print system's job options (name and value pairs) with printing at 100 % asked for:
// no fit to the page, no scaling. Options already there are replaced, not repeated.
QStringList withTrueSize(QStringList options);

// The PDF file name the print dialog proposes for a document titled `title`: the title with the
// characters a file name cannot hold, or that change its meaning, replaced; ending in ".pdf".
QString proposedFileName(const QString& title);

} // namespace ReportPrint
