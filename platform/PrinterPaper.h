#pragma once

#include <QList>
#include <QPageSize>
#include <QSizeF>

#include <functional>
#include <optional>

class QPrinter;

// The paper sizes a printer's driver takes. Tests stand in for the print system with a printer that
// offers a given list, so no print queue is needed to check how a report is placed.
namespace PrinterPaper {

struct Offer {
    // The driver takes any size (custom paper); PDF output always does.
    bool customSizes = true;
    QList<QPageSize> sizes;
};

// What the printer chosen in `printer` offers.
Offer offered(const QPrinter& printer);

// The smallest offered paper that holds a form of `form` (mm, portrait as it is named) upright,
// or nothing when none does.
std::optional<QPageSize> smallestHolding(const QSizeF& form, const QList<QPageSize>& sizes);

// While alive, every printer offers what `offer` says.
class StandIn
{
public:
    explicit StandIn(Offer offer);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    Offer offer() const { return m_offer; }

private:
    Offer m_offer;
    StandIn* m_previous;
};

} // namespace PrinterPaper
