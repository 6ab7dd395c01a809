#pragma once

#include <QtGlobal>

class QWidget;
class ReportPage;

// Printing and previewing report pages on the desktop.
namespace ReportPrint {

enum class Outcome { Printed, Cancelled, Failed };

// Shows the print dialog on the default printer and prints the page on the chosen one. A printer
// that cannot print is reported to the user here.
Outcome print(const ReportPage& page, QWidget* parent = nullptr);

// Shows the page in the modal print preview window (shown through Modal::show). A zoom of 0
// leaves the window's own fit; 1 opens it at 100 %.
void preview(const ReportPage& page, QWidget* parent = nullptr, qreal zoom = 0);

} // namespace ReportPrint
