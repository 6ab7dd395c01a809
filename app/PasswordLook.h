#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// What the two password windows share: a fixed size, a title bar without buttons, the middle of
// the screen.
namespace PasswordLook {

inline void fixFrame(QWidget* window)
{
    window->setFixedSize(window->size());
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

} // namespace PasswordLook
