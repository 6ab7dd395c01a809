#pragma once

#include <QString>

#include <optional>

// The scrambler of the stored password: each character becomes one byte mixed with a running
// key, written as two upper-case hexadecimal digits. It hides the password from a casual look
// at the file; it is not encryption.
//
// Only the low 8 bits of each character are kept and at most 255 characters count, so a text
// comes back unchanged only when it is at most 255 characters long and holds nothing above
// U+00FF.
class TCrypt
{
public:
    TCrypt() = delete;

    // Two digits per character: the first (length modulo 256) characters of the text.
    static QString Encripta(const QString& text);
    // The text a scrambled form came from; a last odd digit is ignored, both cases of A-F are
    // read. Nothing when a pair is not two hexadecimal digits or the form holds more pairs than
    // Encripta ever writes (255): such a value was not written by this program.
    static std::optional<QString> Desencripta(const QString& scrambled);

    static constexpr int MaxLength = 255;
};
