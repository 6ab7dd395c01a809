/*
 * Answers which paper sizes a printer takes, or what the innermost live StandIn says instead.
 * StandIns nest: each remembers the one before it and restores it on destruction, so they must end
 * in reverse order of creation.
 */
#include "platform/PrinterPaper.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {
PrinterPaper::StandIn* gStandIn = nullptr;
}

namespace PrinterPaper {

Offer offered(const QPrinter& printer)
{
    if (gStandIn)
        return gStandIn->offer();
    // PDF and other non-native output get the default Offer: custom sizes allowed and no list.
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return {};
    const QPrinterInfo info(printer);
    if (info.isNull())
        return {};
    return {info.supportsCustomPageSizes(), info.supportedPageSizes()};
}

std::optional<QPageSize> smallestHolding(const QSizeF& form, const QList<QPageSize>& sizes)
{
    // A hundredth of a millimetre of slack: sizes named in points or inches round on conversion.
    constexpr qreal Slack = 0.01;
    std::optional<QPageSize> best;
    qreal bestArea = 0;
    for (const QPageSize& size : sizes) {
        if (!size.isValid())
            continue;
        const QSizeF mm = size.size(QPageSize::Millimeter);
        // Orientation is ignored. Example: A4 named landscape as 297x210 becomes 210x297 and holds
        // a 210x297 form.
        const QSizeF upright(std::min(mm.width(), mm.height()), std::max(mm.width(), mm.height()));
        if (upright.width() + Slack < form.width() || upright.height() + Slack < form.height())
            continue;
        const qreal area = upright.width() * upright.height();
        // Only a strictly smaller area replaces the best, so on equal areas the first one listed
        // wins.
        if (!best || area < bestArea) {
            best = size;
            bestArea = area;
        }
    }
    return best;
}

StandIn::StandIn(Offer offer) : m_offer(std::move(offer)), m_previous(gStandIn)
{
    gStandIn = this;
}

StandIn::~StandIn()
{
    gStandIn = m_previous;
}

} // namespace PrinterPaper
