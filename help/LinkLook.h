#pragma once

#include <QColor>
#include <QWidget>

// What the guide, information and splash windows share: their link colours.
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

} // namespace LinkLook
