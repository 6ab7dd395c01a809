#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/Windows.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The program ends only when told to: hiding a window for another one must not end it.
    app.setQuitOnLastWindowClosed(false);
    // The standard dialogs (file, print, preview) speak Italian like the rest of the program.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);
    StartApplicationWindows();
    const int rc = app.exec();
    DestroyApplicationWindows();
    return rc;
}
