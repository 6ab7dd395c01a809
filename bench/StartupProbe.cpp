// The program's start-up as main runs it (the application, its set-up, the windows), noting
// the moment the first window has drawn and the moment every window exists; it ends there.

#include "FirstPaint.h"

#include "app/ApplicationSetup.h"
#include "app/Windows.h"
#include "platform/ProgramFolder.h"

#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char** argv)
{
    FirstPaintApplication app(argc, argv);
    // A program folder of its own, as a fresh installation.
    QTemporaryDir folder;
    ProgramFolder::setOverride(folder.path());
    const ApplicationSetup setup(app);
    StartApplicationWindows();
    printMoment("ready");
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (app.painted())
            app.quit();
    });
    poll.start(0);
    const int rc = app.exec();
    DestroyApplicationWindows();
    return rc;
}
