#pragma once

class QWidget;
class ReportPage;

// Printing and previewing report pages on the desktop.
namespace ReportPrint {

enum class Outcome { Printed, Cancelled, Failed };

// Shows the print dialog on the default printer and prints the page on the chosen one. A printer
// that cannot print is reported to the user here.
Outcome print(const ReportPage& page, QWidget* parent = nullptr);

// Shows the page in the modal print preview window (shown through Modal::show).
void preview(const ReportPage& page, QWidget* parent = nullptr);

} // namespace ReportPrint
