#pragma once

#include <QString>

#include "platform/FixedText.h"

// One slip card: 33 fixed-capacity text fields, 2443 bytes, as stored in a yearly archive.
class TSchedaBollettino : public FixedRecord
{
public:
    enum Field {
        Importo,
        Cents,
        ImpLettere,
        CentLettere,
        Intero,
        CodTariffa,
        AnnoTariffa,
        CodFisc,
        Esecutore,
        Sesso,
        GG,
        MM,
        AA,
        ComuneNasc,
        ProvNasc,
        IndirizzoRes,
        ProvRes,
        ComuneRes,
        CapRes,
        DataScade,
        DataPaga,
        Causale,
        Note,
        Saldato,
        Rilascio,
        Annuale,
        Integrazione,
        File01,
        File02,
        File03,
        Desc01,
        Desc02,
        Desc03,
        FieldCount
    };

    static constexpr int Size = 2443;
    // The 23 text fields from Importo to Note, then four flags, then six attachment fields.
    static constexpr int FirstFlag = Saldato;
    static constexpr int FirstAttachment = File01;

    TSchedaBollettino();

    static std::span<const FieldSpec> layout();
};

// The archive of a calendar year: the program folder + the year + ".bol".
QString SlipArchivePath(const QString& year);
