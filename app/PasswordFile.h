#pragma once

#include <QString>

// The password file in the program folder: one scrambled password shared by every user of the
// installation, in section "Accesso", key "Valore". Passwords are stored and compared trimmed
// and with a-z upper-cased, so the case of those letters never matters.
namespace PasswordFile {

QString fileName();
// The program folder plus the file name.
QString path();
QString section();
QString key();

// The form a password is stored and compared in.
QString normalized(const QString& password);
// Whether the typed text is the stored password, given the stored value unscrambled.
bool matches(const QString& unscrambled, const QString& typed);
// Whether the password survives scrambling, so that it can be typed again to get in.
bool storable(const QString& password);
// The value written into the file for a password: its stored form scrambled.
QString storedValue(const QString& password);

// Lays down a file holding the default password, unless a file is there already: a password
// the user chose is never replaced. False when the file could not be written.
bool install(const QString& path);

} // namespace PasswordFile
