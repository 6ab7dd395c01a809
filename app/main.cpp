/*
 * Starts the application windows, runs the event loop, then frees the windows before returning its
 * code.
 */
#include <QApplication>

#include "app/ApplicationSetup.h"
#include "app/Windows.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ApplicationSetup setup(app);
    StartApplicationWindows();
    const int rc = app.exec();
    DestroyApplicationWindows();
    return rc;
}
