#pragma once

#include "platform/FixedText.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>

class RecordArchive;

// One payer card of the payers archive: 38 fixed-capacity text fields, 2685 bytes.
class TSchedaEsecutore : public FixedRecord
{
public:
    // In record order, which is also the tab order of the payer editor's fields.
    enum Field {
        Esecutore,
        GG,
        MM,
        AA,
        ComuneNasc,
        ProvNasc,
        Sesso,
        Recapito,
        IndirizzoRes,
        ProvRes,
        ComuneRes,
        CapRes,
        Categoria,
        TelCasa,
        TelUff,
        TelCel,
        Fax,
        Email,
        CodFisc,
        Carta,
        ScadeCarta,
        PartitaIva,
        Iban,
        TipoDoc,
        NumDoc,
        EnteRil,
        DataRil,
        DataSca,
        CodTariffa,
        Questioni,
        Note,
        Ricontatta,
        File01,
        File02,
        File03,
        Desc01,
        Desc02,
        Desc03,
        FieldCount
    };
    // The text fields the editor's edits feed: Esecutore to Note.
    static constexpr int EditCount = Note + 1;
    static constexpr int Size = 2685;

    TSchedaEsecutore();

    static std::span<const FieldSpec> layout();

    // The flag as stored: ticked for "Sì", cleared for "No", nothing for anything else.
    std::optional<bool> ricontatta() const;
};

// The payers archive: Esecutori.pro in the program folder.
namespace Esecutori {

QString archivePath();

// Opens the archive for one operation (created empty when missing) and runs `work` on it;
// false when any step fails.
bool withArchive(const std::function<bool(RecordArchive&)>& work);

// Reads the card at 1-based `number` of an open archive.
bool readCard(RecordArchive& archive, int number, TSchedaEsecutore& card);
// Writes the card at 1-based `number`; count() + 1 appends.
bool writeCard(RecordArchive& archive, int number, const TSchedaEsecutore& card);

} // namespace Esecutori
