#pragma once

#include "platform/WindowFrame.h"

#include <QColor>
#include <QDialog>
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

// Kept for the export windows, which still call them by these names.
inline void fixFrame(QDialog* window)
{
    WindowFrame::fix(window);
}

inline void centreOnScreen(QDialog* window)
{
    WindowFrame::centreOnScreen(window);
}

} // namespace LinkLook
