#pragma once

#include <QString>

// The password of the first access, laid down with the installation and named in the help.
namespace DefaultPassword {

inline QString value()
{
    return QStringLiteral("rezevedadadoze");
}

} // namespace DefaultPassword
