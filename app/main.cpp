#include <QApplication>

#include "app/Windows.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The program ends only when told to: hiding a window for another one must not end it.
    app.setQuitOnLastWindowClosed(false);
    CreateApplicationWindows();
    ShowMainWindow();
    const int rc = app.exec();
    DestroyApplicationWindows();
    return rc;
}
