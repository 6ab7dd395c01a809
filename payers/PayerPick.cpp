/*
 * Copies into a PickedPayer the thirteen card fields a payer search hands back, each exactly as
 * card.text returns it, with no trimming here; telephones, documents and notes are not carried.
 */
#include "payers/PayerPick.h"

#include "payers/SchedaEsecutore.h"

PickedPayer PickedPayerOf(const TSchedaEsecutore& card)
{
    using S = TSchedaEsecutore;
    PickedPayer p;
    p.esecutore = card.text(S::Esecutore);
    p.gg = card.text(S::GG);
    p.mm = card.text(S::MM);
    p.aa = card.text(S::AA);
    p.comuneNasc = card.text(S::ComuneNasc);
    p.provNasc = card.text(S::ProvNasc);
    p.sesso = card.text(S::Sesso);
    p.indirizzoRes = card.text(S::IndirizzoRes);
    p.provRes = card.text(S::ProvRes);
    p.comuneRes = card.text(S::ComuneRes);
    p.capRes = card.text(S::CapRes);
    p.codFisc = card.text(S::CodFisc);
    p.codTariffa = card.text(S::CodTariffa);
    return p;
}
