#include <QApplication>

#include "app/Avvio.h"
#include "app/Windows.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The hub ends the program itself; hiding it for a working window must not.
    app.setQuitOnLastWindowClosed(false);
    CreateApplicationWindows();
    frmAvvio->showMaximized();
    const int rc = app.exec();
    DestroyApplicationWindows();
    return rc;
}
