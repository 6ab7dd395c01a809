/*
 * Lays out the payer card's fixed bytes and moves cards between memory and the payers archive by
 * 1-based number. The card and layout() share the one kLayout table. readCard and writeCard work
 * on the RecordArchive that withArchive opens and passes to its work.
 */
#include "payers/SchedaEsecutore.h"

#include "platform/ProgramFolder.h"
#include "platform/RecordArchive.h"

#include <array>

namespace {

// Each field starts one byte past the end of the one before. Esecutore fills bytes 0 to 22, byte
// 23 is left over, and GG starts at 24. Desc03 fills 2434 to 2683, so Size 2685 keeps one byte
// after it too.
constexpr std::array<FieldSpec, TSchedaEsecutore::FieldCount> kLayout{{
    {"Esecutore", 0, 23},    {"GG", 24, 2},           {"MM", 27, 2},
    {"AA", 30, 2},           {"ComuneNasc", 33, 11},  {"ProvNasc", 45, 2},
    {"Sesso", 48, 1},        {"Recapito", 50, 50},    {"IndirizzoRes", 101, 20},
    {"ProvRes", 122, 2},     {"ComuneRes", 125, 17},  {"CapRes", 143, 5},
    {"Categoria", 149, 50},  {"TelCasa", 200, 30},    {"TelUff", 231, 30},
    {"TelCel", 262, 30},     {"Fax", 293, 30},        {"Email", 324, 50},
    {"CodFisc", 375, 16},    {"Carta", 392, 30},      {"ScadeCarta", 423, 30},
    {"PartitaIva", 454, 11}, {"Iban", 466, 27},       {"TipoDoc", 494, 50},
    {"NumDoc", 545, 50},     {"EnteRil", 596, 50},    {"DataRil", 647, 10},
    {"DataSca", 658, 10},    {"CodTariffa", 669, 4},  {"Questioni", 674, 250},
    {"Note", 925, 250},      {"Ricontatta", 1176, 2}, {"File01", 1179, 250},
    {"File02", 1430, 250},   {"File03", 1681, 250},   {"Desc01", 1932, 250},
    {"Desc02", 2183, 250},   {"Desc03", 2434, 250},
}};

static_assert(FixedText::liesBackToBack(kLayout, TSchedaEsecutore::Size),
              "payer card fields must lie back to back over 2685 bytes");

} // namespace

TSchedaEsecutore::TSchedaEsecutore() : FixedRecord(kLayout, Size) {}

std::span<const FieldSpec> TSchedaEsecutore::layout()
{
    return kLayout;
}

std::optional<bool> TSchedaEsecutore::ricontatta() const
{
    const QString flag = text(Ricontatta);
    // The comparison is exact, so any text equal to neither yes() nor no() gives nothing.
    if (flag == FixedText::yes())
        return true;
    if (flag == FixedText::no())
        return false;
    return std::nullopt;
}

namespace Esecutori {

QString archivePath()
{
    return ProgramFolder::file(QStringLiteral("Esecutori.pro"));
}

bool withArchive(const std::function<bool(RecordArchive&)>& work)
{
    // The :: reaches the global withArchive, which this namespace's own one would otherwise hide.
    return ::withArchive(archivePath(), TSchedaEsecutore::Size, work);
}

bool readCard(RecordArchive& archive, int number, TSchedaEsecutore& card)
{
    QByteArray bytes;
    // A number below 1 fails before the archive is touched; on any failure the card keeps its old
    // bytes.
    if (number < 1 || !archive.seek(number - 1) || !archive.read(bytes))
        return false;
    card.setBytes(bytes);
    return true;
}

bool writeCard(RecordArchive& archive, int number, const TSchedaEsecutore& card)
{
    return number >= 1 && archive.seek(number - 1) && archive.write(card.bytes());
}

} // namespace Esecutori
