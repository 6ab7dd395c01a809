#include "platform/ScrollPanel.h"

#include "platform/FollowFocus.h"

#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace ScrollPanel {

QScrollArea* wrap(QWidget* window)
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("scrContents"));
    panel->setFixedSize(window->size());
    const QObjectList children = window->children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        const bool hidden =
            control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
        // Same place on a panel at the window's origin; stacking and tab order stay as they
        // were, the window being the same.
        control->setParent(panel);
        if (!hidden && window->isVisible())
            control->show();
    }
    auto* area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("scrContainer"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(panel);
    // See-through: the window's background shows behind its controls, as the form draws it.
    area->viewport()->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    FollowFocus::install(area);
    return area;
}

QSize fitWithin(QScrollArea* area, QSize room)
{
    const QSize design = area->widget()->size();
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    QSize inside = design;
    if (design.height() > room.height())
        inside.rwidth() += bar;
    if (design.width() > room.width())
        inside.rheight() += bar;
    inside = inside.boundedTo(room);
    // Which bars show is decided here once: left to the area, a panel that fits exactly after
    // showing a bar can keep the bar, each bar's range changing with the other.
    bool across = inside.width() < design.width();
    bool down = inside.height() < design.height();
    for (int pass = 0; pass < 2; ++pass) {
        across = across || inside.width() - (down ? bar : 0) < design.width();
        down = down || inside.height() - (across ? bar : 0) < design.height();
    }
    area->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    return inside;
}

} // namespace ScrollPanel
