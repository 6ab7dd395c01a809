#include "app/ApplicationSetup.h"

#include "platform/DesktopControls.h"
#include "platform/SharpPictures.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>

ApplicationSetup::ApplicationSetup(QApplication& app)
{
    // The program ends only when told to: hiding a window for another one must not end it.
    app.setQuitOnLastWindowClosed(false);
    // Italian whatever the environment says: the standard dialogs' dates, numbers and zoom
    // figures are written as the rest of the program writes them.
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italian);
    // The standard dialogs (file, print, preview) speak Italian like the rest of the program.
    if (m_qtTexts.load(italian, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&m_qtTexts);
    DesktopControls::install();
    SharpPictures::install();
}
