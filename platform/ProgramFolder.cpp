/*
 * Builds the program folder's path from the override or the executable's folder, with forward
 * slashes and a trailing slash, so file names append directly.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString gOverride;
}

namespace ProgramFolder {

QString path()
{
    QString folder = gOverride.isEmpty() ? QCoreApplication::applicationDirPath() : gOverride;
    folder = QDir::fromNativeSeparators(folder);
    // Example: "C:\prog" becomes "C:/prog/".
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString file(const QString& name)
{
    return path() + name;
}

void setOverride(const QString& folder)
{
    gOverride = folder;
}

} // namespace ProgramFolder
