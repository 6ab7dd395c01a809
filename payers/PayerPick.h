#pragma once

#include "common/PickRoute.h"

#include <QString>

class TSchedaEsecutore;

// What a payer chosen in the payer search hands to the window that asked for it: identity,
// birth, residence, fiscal code and tariff code, as stored on the card.
struct PickedPayer {
    QString esecutore;
    QString gg, mm, aa;
    QString comuneNasc, provNasc;
    QString sesso;
    QString indirizzoRes, provRes, comuneRes, capRes;
    QString codFisc;
    QString codTariffa;
};

PickedPayer PickedPayerOf(const TSchedaEsecutore& card);

// A payer card picked in the payer search, with its 1-based number in the archive.
inline PickRoute<const TSchedaEsecutore&, int> PayerPicks;
