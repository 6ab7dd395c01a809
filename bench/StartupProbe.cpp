// The program's start-up as main runs it, noting the first paint and the moment every window
// exists; it ends there.

#include "FirstPaint.h"

#include "app/ApplicationSetup.h"
#include "app/Windows.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint paint;
    app.installEventFilter(&paint);
    // A program folder of its own, as a fresh installation.
    QTemporaryDir folder;
    ProgramFolder::setOverride(folder.path());
    const ApplicationSetup setup(app);
    StartApplicationWindows();
    printMoment("ready");
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (paint.painted)
            app.quit();
    });
    poll.start(0);
    const int rc = app.exec();
    DestroyApplicationWindows();
    return rc;
}
