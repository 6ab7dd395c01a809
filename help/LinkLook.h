#pragma once

#include <QColor>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

// What the guide, information and splash windows share: their link colours and their
// fixed, button-less frame.
namespace LinkLook {

inline QColor restColour()
{
    return QColor(0x00, 0x00, 0x8B); // dark blue
}

inline QColor pressedColour()
{
    return QColor(0xFF, 0xA5, 0x00); // orange
}

// Through a style sheet, as the windows' own sheets would override a palette.
inline void setColour(QWidget* link, const QColor& colour)
{
    link->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}

// Fixed size, a title bar with no buttons.
inline void fixFrame(QDialog* window)
{
    window->setFixedSize(window->size());
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

inline void centreOnScreen(QDialog* window)
{
    QWidget* owner = window->parentWidget();
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen)
        window->move(screen->availableGeometry().center() - window->rect().center());
}

} // namespace LinkLook
