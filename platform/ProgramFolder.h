#pragma once

#include <QString>

// The folder of the running executable, where every file of the program lives.
namespace ProgramFolder {

// Ends with the path separator.
QString path();
// The program folder plus a fixed file name.
QString file(const QString& name);

// Tests point the program at a folder of their own; an empty text restores the real one.
void setOverride(const QString& folder);

} // namespace ProgramFolder
