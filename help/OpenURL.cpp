/*
 * Opens a target with the desktop's opener, open on macOS and xdg-open elsewhere, after removing
 * one enclosing pair of double quotes; an opener set through setOpener gets the call instead of a
 * detached process.
 */
#include "help/OpenURL.h"

#include <QProcess>
#include <QStringList>

namespace {
TMisc::Opener gOpener;
}

void TMisc::Open(const QString& target)
{
    QString argument = target;
    if (argument.size() >= 2 && argument.startsWith(u'"') && argument.endsWith(u'"'))
        argument = argument.mid(1, argument.size() - 2);
#ifdef Q_OS_MACOS
    const QString program = QStringLiteral("open");
#else
    const QString program = QStringLiteral("xdg-open");
#endif
    if (gOpener) {
        gOpener(program, {argument});
        return;
    }
    QProcess::startDetached(program, {argument});
}

void TMisc::setOpener(Opener opener)
{
    gOpener = std::move(opener);
}
