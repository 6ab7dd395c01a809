/*
 * Names the password file and turns passwords into their stored form: normalized, then scrambled
 * by TCrypt. Checking, changing and first install all go through normalized, so they agree on one
 * form.
 */
#include "app/PasswordFile.h"

#include <QFileInfo>

#include "app/Crypt.h"
#include "help/DefaultPassword.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/StrUtils.h"

namespace PasswordFile {

QString fileName()
{
    return QStringLiteral("unins000.dll");
}

QString path()
{
    return ProgramFolder::file(fileName());
}

QString section()
{
    return QStringLiteral("Accesso");
}

QString key()
{
    return QStringLiteral("Valore");
}

QString normalized(const QString& password)
{
    return TrimCtl(UpperAZ(password));
}

bool matches(const QString& unscrambled, const QString& typed)
{
    return TrimCtl(unscrambled) == normalized(typed);
}

bool storable(const QString& password)
{
    const QString stored = normalized(password);
    // Checked on the normalized form, the one that gets scrambled: 255 characters pass and 256
    // fail.
    if (stored.size() > TCrypt::MaxLength)
        return false;
    for (QChar c : stored)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

QString storedValue(const QString& password)
{
    return TCrypt::Encripta(normalized(password));
}

bool install(const QString& path)
{
    // An existing file is left as it is, whatever it holds.
    if (QFileInfo::exists(path))
        return true;
    IniFile file(path);
    file.writeString(section(), key(), storedValue(DefaultPassword::value()));
    return file.release();
}

} // namespace PasswordFile
