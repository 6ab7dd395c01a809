/*
 * Builds benchmark cards of the slip and payer record types in which every field holds text.
 * Free-text fields are padded to their full capacity by repeating sample words, and the other
 * fields get codes, dates and amounts drawn from a QRandomGenerator seeded with index + 1, so one
 * index always yields the same bytes. slipCard and payerCard fill a record, attachments fills its
 * three file and description pairs, and checked requires every field to be non-empty before
 * returning the record's bytes. The overloads that take notes rebuild the same card and replace
 * only its Note field before the check.
 */
#include "FullCards.h"

#include "BenchSupport.h"
#include "SampleText.h"

#include "payers/SchedaEsecutore.h"
#include "platform/Currency.h"
#include "platform/FixedText.h"
#include "slips/NumeroToStringa.h"
#include "slips/SchedaBollettino.h"

#include <QRandomGenerator>

namespace FullCards {

// Appends the words and a blank until the text reaches the length, cuts it to exactly that length,
// and turns a final blank into a period. For example, words "AB" with length 6 give "AB AB AB ",
// which is cut to "AB AB " and returned as "AB AB.". With length 5 the result is "AB AB",
// unchanged. A length of 0 gives an empty string, and the endsWith test keeps the length - 1 index
// from being reached on empty text.
QString filled(const QString& words, int length)
{
    QString text;
    while (text.size() < length)
        text += words + u' ';
    text.truncate(length);
    if (text.endsWith(u' '))
        text[length - 1] = u'.';
    return text;
}

namespace {

namespace T = SampleText;

// `words` repeated to exactly the field's capacity.
void full(FixedRecord& card, int field, const QString& words)
{
    // The target length comes from the field's own spec, so every free-text field ends up exactly
    // at capacity whatever the record type.
    card.setText(field, filled(words, card.fieldSpec(field).capacity));
}

// The day is drawn from 1 to 28 and the month from 1 to 12 (bounded excludes its upper end), so
// every result is a real date in dd/mm/yyyy form, for example draws 5 and 3 give "05/03/2026". Day
// is drawn before month, and reordering the draws would change every later field of the card.
QString date(QRandomGenerator& random, int year)
{
    return T::twoDigits(random.bounded(1, 29)) + u'/' + T::twoDigits(random.bounded(1, 13)) + u'/' +
           QString::number(year);
}

// Takes three draws, a surname and then two names, in that order.
QString person(QRandomGenerator& random)
{
    return T::surname(random) + u' ' + T::name(random) + u' ' + T::name(random);
}

// The house number is index % 300 plus a draw of 0 to 8, so index 305 gives a number from 5 to 13.
QString street(QRandomGenerator& random, int index)
{
    return QStringLiteral("VIA GIUSEPPE GARIBALDI ") +
           QString::number(index % 300 + random.bounded(9));
}

QString phone(QRandomGenerator& random)
{
    return QStringLiteral("+39 0") + T::digits(random, 2) + u' ' + T::digits(random, 7) +
           QStringLiteral(" int.");
}

// Attachment paths and descriptions, to their full 250 characters.
void attachments(FixedRecord& card, int firstFile, int firstDesc, int index)
{
    // Relies on the three file fields and the three description fields being numbered
    // consecutively from firstFile and firstDesc. The page number index % 7 + 1 runs from 1 to 7.
    for (int i = 0; i < 3; ++i) {
        full(card, firstFile + i,
             QStringLiteral("/home/ufficio/Documenti/Quorvida/allegati/2026/pratica_%1/"
                            "documento_scansionato_%2_pagina_%3.pdf")
                 .arg(index)
                 .arg(i + 1)
                 .arg(index % 7 + 1));
        full(card, firstDesc + i,
             QStringLiteral("Copia del documento %1 della pratica %2 consegnata allo sportello")
                 .arg(i + 1)
                 .arg(index));
    }
}

// Every field holds text: a card with an empty field would not be the card meant here.
QByteArray checked(const FixedRecord& card, const char* kind)
{
    // Fails through Bench::require, naming the card kind and the empty field, so a notes overload
    // given empty notes is rejected here.
    for (int f = 0; f < card.fieldCount(); ++f)
        Bench::require(!card.text(f).isEmpty(),
                       QStringLiteral("%1 field %2 empty")
                           .arg(QLatin1String(kind), QLatin1String(card.fieldSpec(f).name)));
    return card.bytes();
}

TSchedaBollettino slipCard(int index)
{
    using S = TSchedaBollettino;
    // Seeding with index + 1 makes each card reproducible. A slip and a payer of the same index
    // start from the same draw sequence.
    QRandomGenerator random(quint32(index) + 1);
    S card;
    // Euros run from 1 to 99999 and cents from 00 to 99. Only the whole euros are put into words,
    // and the cents-in-words field holds the same two digits.
    const int euros = random.bounded(1, 100000);
    const QString cents = T::twoDigits(random.bounded(100));
    const int place = random.bounded(T::townCount());
    card.setText(S::Importo, QString::number(euros));
    card.setText(S::Cents, cents);
    card.setText(S::ImpLettere, NumeroToStringa(Currency::fromWhole(euros)));
    card.setText(S::CentLettere, cents);
    // Joins euros and cents with a comma, for example 1234 and "07" give "1234,07".
    card.setText(S::Intero, QString::number(euros) + u',' + cents);
    card.setText(S::CodTariffa, QStringLiteral("86") + T::digits(random, 2));
    card.setText(S::AnnoTariffa, T::digits(random, 2));
    card.setText(S::CodFisc, T::fiscalCode(random));
    full(card, S::Esecutore, person(random));
    card.setText(S::Sesso, random.bounded(2) ? QStringLiteral("M") : QStringLiteral("F"));
    card.setText(S::GG, T::twoDigits(random.bounded(1, 29)));
    card.setText(S::MM, T::twoDigits(random.bounded(1, 13)));
    card.setText(S::AA, T::twoDigits(random.bounded(100)));
    // The birth town is at place and the residence at place + 1. town() wraps modulo the table, so
    // with six towns the residence always differs from the birthplace, and place 5 wraps to town
    // 0.
    full(card, S::ComuneNasc, T::town(place));
    card.setText(S::ProvNasc, T::province(place));
    full(card, S::IndirizzoRes, street(random, index));
    card.setText(S::ProvRes, T::province(place + 1));
    full(card, S::ComuneRes, T::town(place + 1));
    card.setText(S::CapRes, T::digits(random, 5));
    card.setText(S::DataScade, date(random, 2026));
    card.setText(S::DataPaga, date(random, 2026));
    full(card, S::Causale,
         QStringLiteral("Tassa di concessione governativa n. %1 per il rilascio della licenza di "
                        "porto di fucile, annualità 2026")
             .arg(index));
    full(card, S::Note,
         QStringLiteral("Pratica %1: pagamento da verificare con la questura, ricevuta allegata")
             .arg(random.bounded(100000)));
    // Saldato is always false, so every slip is unpaid. Exactly one of the other three flags is
    // set by index % 3, for example index 4 sets only Annuale.
    card.setFlag(S::Saldato, false);
    card.setFlag(S::Rilascio, index % 3 == 0);
    card.setFlag(S::Annuale, index % 3 == 1);
    card.setFlag(S::Integrazione, index % 3 == 2);
    attachments(card, S::File01, S::Desc01, index);
    return card;
}

TSchedaEsecutore payerCard(int index)
{
    using P = TSchedaEsecutore;
    // The same seeding as slipCard, so payer(i) is fixed for each i.
    QRandomGenerator random(quint32(index) + 1);
    P card;
    const int place = random.bounded(T::townCount());
    full(card, P::Esecutore, person(random));
    card.setText(P::GG, T::twoDigits(random.bounded(1, 29)));
    card.setText(P::MM, T::twoDigits(random.bounded(1, 13)));
    card.setText(P::AA, T::twoDigits(random.bounded(100)));
    full(card, P::ComuneNasc, T::town(place));
    card.setText(P::ProvNasc, T::province(place));
    card.setText(P::Sesso, random.bounded(2) ? QStringLiteral("M") : QStringLiteral("F"));
    full(card, P::Recapito, phone(random) + QStringLiteral(" dopo le 18, oppure ufficio"));
    full(card, P::IndirizzoRes, street(random, index));
    card.setText(P::ProvRes, T::province(place + 1));
    full(card, P::ComuneRes, T::town(place + 1));
    card.setText(P::CapRes, T::digits(random, 5));
    full(card, P::Categoria, QStringLiteral("Cacciatore, sezione provinciale %1").arg(index % 90));
    full(card, P::TelCasa, phone(random));
    full(card, P::TelUff, phone(random));
    // The mobile number is "+39 3" followed by 9 drawn digits, padded like the other free-text
    // fields.
    full(card, P::TelCel, QStringLiteral("+39 3") + T::digits(random, 9));
    full(card, P::Fax, phone(random));
    full(card, P::Email, QStringLiteral("nome.cognome.%1@studio-associato-esempio.it").arg(index));
    card.setText(P::CodFisc, T::fiscalCode(random));
    full(card, P::Carta,
         T::digits(random, 4) + u' ' + T::digits(random, 4) + u' ' + T::digits(random, 4) + u' ' +
             T::digits(random, 4));
    full(card, P::ScadeCarta, QStringLiteral("fine ") + date(random, 2029));
    card.setText(P::PartitaIva, T::digits(random, 11));
    card.setText(P::Iban, QStringLiteral("IT60X05428") + T::digits(random, 17));
    full(card, P::TipoDoc, QStringLiteral("Carta d'identità elettronica rilasciata dal Comune"));
    full(card, P::NumDoc, QStringLiteral("CA") + T::digits(random, 5) + QStringLiteral("AA"));
    full(card, P::EnteRil, QStringLiteral("Comune di ") + T::town(place + 1));
    card.setText(P::DataRil, date(random, 2020));
    card.setText(P::DataSca, date(random, 2030));
    card.setText(P::CodTariffa, QStringLiteral("86") + T::digits(random, 2));
    full(card, P::Questioni,
         QStringLiteral("Pratica %1: manca la ricevuta del versamento dell'anno precedente")
             .arg(random.bounded(100000)));
    full(card, P::Note, QStringLiteral("Preferisce essere chiamato in ufficio, mai di sabato"));
    // Always set, so every payer belongs in the re-contact list.
    card.setFlag(P::Ricontatta, true);
    attachments(card, P::File01, P::Desc01, index);
    return card;
}

} // namespace

QByteArray slip(int index)
{
    return checked(slipCard(index), "slip");
}

QByteArray payer(int index)
{
    return checked(payerCard(index), "payer");
}

// Every other field equals slip(index), because the card is generated first and only Note is
// replaced afterwards.
QByteArray slip(int index, const QString& notes)
{
    TSchedaBollettino card = slipCard(index);
    card.setText(TSchedaBollettino::Note, notes);
    return checked(card, "slip");
}

// The payer counterpart of the overload above: only Note differs from payer(index), and empty
// notes fail the check.
QByteArray payer(int index, const QString& notes)
{
    TSchedaEsecutore card = payerCard(index);
    card.setText(TSchedaEsecutore::Note, notes);
    return checked(card, "payer");
}

} // namespace FullCards
