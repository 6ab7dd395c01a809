// The yardstick of start-up: a bare Qt Widgets program that shows one window and ends once it
// has drawn it.

#include "FirstPaint.h"

#include <QLabel>
#include <QTimer>

int main(int argc, char** argv)
{
    FirstPaintApplication app(argc, argv);
    QLabel window(QStringLiteral("Quorvida"));
    window.resize(600, 420);
    window.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (app.painted())
            app.quit();
    });
    poll.start(0);
    return app.exec();
}
