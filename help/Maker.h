#pragma once

#include <QString>

// Who makes Quorvida and where to reach them.
namespace Maker {

inline QString name()
{
    return QStringLiteral("Studio Esempio");
}

inline QString webAddress()
{
    return QStringLiteral("https://www.example.com/quorvida");
}

inline QString contactAddress()
{
    return QStringLiteral("info@example.com");
}

} // namespace Maker
