#pragma once

#include <QString>

class QWidget;
class ReportPage;

// Printing and previewing report pages on the desktop.
namespace ReportPrint {

enum class Outcome { Printed, Cancelled, Failed };

// Shows the print dialog on the default printer and prints the chosen pages on the chosen printer,
// at their true size: on the report's paper, or where the driver has no such size on the smallest
// paper it offers that holds it. A printer that cannot print, or has no paper for the report, is
// reported to the user here and nothing is printed.
Outcome print(const ReportPage& page, QWidget* parent = nullptr);

// Shows the page in the modal print preview window (shown through Modal::show). A zoom of 0
// leaves the window's own fit; 1 opens it at 100 %.
void preview(const ReportPage& page, QWidget* parent = nullptr, qreal zoom = 0);

// The PDF file name the print dialog proposes for a document titled `title`: the title with the
// characters a file name cannot hold, or that change its meaning, replaced; ending in ".pdf".
QString proposedFileName(const QString& title);

} // namespace ReportPrint
