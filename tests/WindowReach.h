#pragma once

#include <QAbstractButton>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include "platform/ImageButton.h"

// Whether a fixed window's buttons can be reached by the clerk: on the screen, or brought there
// by scrolling the window's panel.
namespace WindowReach {

inline QRect inWindow(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

inline QRect onScreen(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The window, its frame and the available area of its screen, for a failure to show.
inline QString frameOf(const QWidget* w)
{
    const auto text = [](QRect r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return w->objectName() + QStringLiteral(": window ") + text(w->geometry()) +
           QStringLiteral(", frame ") + text(w->frameGeometry()) + QStringLiteral(", on ") +
           w->screen()->name() + u' ' + text(w->screen()->availableGeometry());
}

// The buttons and picture buttons the window shows.
inline QList<QWidget*> buttonsOf(const QWidget* window)
{
    QList<QWidget*> buttons;
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* child : children) {
        auto* picture = qobject_cast<ImageButton*>(child);
        if ((qobject_cast<QAbstractButton*>(child) || (picture && picture->isClickable())) &&
            child->isVisibleTo(window) && !child->objectName().isEmpty())
            buttons << child;
    }
    return buttons;
}

// Scrolls the button into sight as a user would, if the window scrolls; true when it is then
// whole inside the window and on the screen, and the topmost control at its centre.
inline bool reach(QWidget* button)
{
    QWidget* window = button->window();
    if (auto* area = window->findChild<QScrollArea*>(QStringLiteral("scrContainer"))) {
        area->ensureWidgetVisible(button, 0, 0);
        if (!inWindow(area->viewport()).contains(inWindow(button)))
            return false;
    }
    const QRect screen = window->screen()->availableGeometry();
    return window->rect().contains(inWindow(button)) && screen.contains(onScreen(button)) &&
           window->childAt(inWindow(button).center()) == button;
}

} // namespace WindowReach
