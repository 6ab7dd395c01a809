#pragma once

#include <QString>

#include <functional>

// Hands a web address, a "mailto:" link or a file path to the desktop's opener.
class TMisc
{
public:
    TMisc() = delete;

    // The target goes to the opener as one argument, never through a shell; the double quotes
    // callers put around paths and mail links are taken off. The result is ignored.
    static void Open(const QString& target);

    // Tests record what would be handed over instead of starting anything.
    using Opener = std::function<void(const QString& program, const QStringList& arguments)>;
    static void setOpener(Opener opener);
};
