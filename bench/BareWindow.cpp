// The yardstick of start-up: a bare Qt Widgets program that shows one window and ends once it
// has painted it.

#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint paint;
    app.installEventFilter(&paint);
    QLabel window(QStringLiteral("Quorvida"));
    window.resize(600, 420);
    window.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (paint.painted)
            app.quit();
    });
    poll.start(0);
    return app.exec();
}
