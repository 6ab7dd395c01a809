#pragma once

#include <QString>

// Notices shared by the editors that browse and save the cards of an archive.
namespace CardMessages {

inline QString archiveEmpty()
{
    return QStringLiteral("L'archivio non contiene nessuna scheda.");
}

inline QString changesSaved()
{
    return QStringLiteral(
        "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
}

inline QString cardInserted()
{
    return QStringLiteral("La scheda corrente è stata inserita in archivio.");
}

} // namespace CardMessages
