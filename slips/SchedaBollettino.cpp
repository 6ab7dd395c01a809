/*
 * Lays out the slip card: the table gives each field a name, an offset and a capacity within the
 * 2443-byte record, and the constructor hands it to FixedRecord.
 */
#include "slips/SchedaBollettino.h"

#include "platform/ProgramFolder.h"

#include <array>

namespace {

// Each field starts one byte after the previous one ends: Importo covers 0 to 7 and Cents starts
// at 9; Desc03 ends at 2441, and its following byte closes the record at 2443.
constexpr std::array<FieldSpec, TSchedaBollettino::FieldCount> kLayout{{
    {"Importo", 0, 8},        {"Cents", 9, 2},
    {"ImpLettere", 12, 250},  {"CentLettere", 263, 2},
    {"Intero", 266, 11},      {"CodTariffa", 278, 4},
    {"AnnoTariffa", 283, 2},  {"CodFisc", 286, 16},
    {"Esecutore", 303, 23},   {"Sesso", 327, 1},
    {"GG", 329, 2},           {"MM", 332, 2},
    {"AA", 335, 2},           {"ComuneNasc", 338, 11},
    {"ProvNasc", 350, 2},     {"IndirizzoRes", 353, 20},
    {"ProvRes", 374, 2},      {"ComuneRes", 377, 17},
    {"CapRes", 395, 5},       {"DataScade", 401, 10},
    {"DataPaga", 412, 10},    {"Causale", 423, 250},
    {"Note", 674, 250},       {"Saldato", 925, 2},
    {"Rilascio", 928, 2},     {"Annuale", 931, 2},
    {"Integrazione", 934, 2}, {"File01", 937, 250},
    {"File02", 1188, 250},    {"File03", 1439, 250},
    {"Desc01", 1690, 250},    {"Desc02", 1941, 250},
    {"Desc03", 2192, 250},
}};

static_assert(FixedText::liesBackToBack(kLayout, TSchedaBollettino::Size));

} // namespace

TSchedaBollettino::TSchedaBollettino() : FixedRecord(kLayout, Size) {}

std::span<const FieldSpec> TSchedaBollettino::layout()
{
    return kLayout;
}

QString SlipArchivePath(const QString& year)
{
    return ProgramFolder::file(year + QStringLiteral(".bol"));
}
