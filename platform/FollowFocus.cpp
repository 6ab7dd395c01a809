#include "platform/FollowFocus.h"

#include "platform/DesktopControls.h"

#include <QLayout>
#include <QScrollArea>

namespace FollowFocus {

void install(QScrollArea* area)
{
    DesktopControls::followFocusEntries(area, [area](QWidget* now) {
        QWidget* contents = area->widget();
        if (!contents || !contents->isAncestorOf(now))
            return;
        // Where a panel was just shown in place of another, place it before measuring.
        if (contents->layout())
            contents->layout()->activate();
        // Bottom right first, then top left, so a control taller or wider than the view
        // shows its beginning.
        const QRect shown(now->mapTo(contents, QPoint(0, 0)), now->size());
        area->ensureVisible(shown.right(), shown.bottom(), 8, 8);
        area->ensureVisible(shown.left(), shown.top(), 8, 26);
    });
}

} // namespace FollowFocus
