/*
 * Supplies the yearly slip-archive benchmark with a card generator and hands it to benchArchive
 * along with the label, file name, record size and layout. Cards are seeded by index, so the
 * archive is the same on every run. Payment, flags, notes and attachments follow fixed modulo
 * patterns over the index.
 */
#include "ArchiveBench.h"
#include "SampleText.h"

#include "slips/NumeroToStringa.h"
#include "slips/SchedaBollettino.h"

namespace {

namespace T = SampleText;

// A card as the editor would store it, every field filled, the long ones partly.
QByteArray slipCard(int index)
{
    using S = TSchedaBollettino;
    // Seeding with index + 1 fixes each card. The order of the draws below determines every value
    // after it.
    QRandomGenerator random(quint32(index) + 1);
    S card;
    // Amounts run from 1 to 4999 euros and 00 to 99 cents. The amount in words covers only the
    // whole euros.
    const int euros = random.bounded(1, 5000);
    const QString cents = T::twoDigits(random.bounded(100));
    const int place = random.bounded(T::townCount());
    const QString payer = T::surname(random) + u' ' + T::name(random);
    card.setText(S::Importo, QString::number(euros));
    card.setText(S::Cents, cents);
    card.setText(S::ImpLettere, NumeroToStringa(Currency::fromWhole(euros)));
    card.setText(S::CentLettere, cents);
    card.setText(S::Intero, QString::number(euros) + u',' + cents);
    card.setText(S::CodTariffa, QStringLiteral("86") + T::digits(random, 2));
    // The tariff year is fixed rather than drawn, so it consumes nothing from the generator.
    card.setText(S::AnnoTariffa, QStringLiteral("26"));
    card.setText(S::CodFisc, T::fiscalCode(random));
    card.setText(S::Esecutore, payer);
    card.setText(S::Sesso, random.bounded(2) ? QStringLiteral("M") : QStringLiteral("F"));
    card.setText(S::GG, T::twoDigits(random.bounded(1, 29)));
    card.setText(S::MM, T::twoDigits(random.bounded(1, 13)));
    card.setText(S::AA, T::twoDigits(random.bounded(100)));
    card.setText(S::ComuneNasc, T::town(place));
    card.setText(S::ProvNasc, T::province(place));
    card.setText(S::IndirizzoRes, QStringLiteral("VIA GARIBALDI ") + QString::number(index % 200));
    card.setText(S::ProvRes, T::province(place + 1));
    card.setText(S::ComuneRes, T::town(place + 1));
    card.setText(S::CapRes, T::digits(random, 5));
    // The day is drawn from 1 to 28 and the month from 1 to 12, so the due date is always valid
    // and falls in 2026.
    card.setText(S::DataScade, T::twoDigits(random.bounded(1, 29)) + u'/' +
                                   T::twoDigits(random.bounded(1, 13)) + QStringLiteral("/2026"));
    // The payment date is set exactly when Saldato is set (index % 3 != 0), so paid cards carry a
    // date and the unpaid ones, indexes 0, 3, 6 and so on, carry none.
    card.setText(S::DataPaga, index % 3 ? QStringLiteral("15/03/2026") : QString());
    card.setText(S::Causale, QStringLiteral("Tassa di concessione governativa per il rilascio "
                                            "della licenza di porto di fucile, annualità 2026"));
    // Notes appear on one card in four, at indexes divisible by 4.
    card.setText(S::Note, index % 4 ? QString()
                                    : QStringLiteral("Pagamento da verificare con la questura, "
                                                     "ricevuta consegnata allo sportello"));
    card.setFlag(S::Saldato, index % 3 != 0);
    // Rilascio and Annuale are complementary on index % 5, and Integrazione is never set.
    card.setFlag(S::Rilascio, index % 5 == 0);
    card.setFlag(S::Annuale, index % 5 != 0);
    card.setFlag(S::Integrazione, false);
    // One card in ten has a receipt attachment, in the first file slot only.
    if (index % 10 == 0) {
        card.setText(S::File01, QStringLiteral("/home/ufficio/Documenti/ricevute/ricevuta-") +
                                    QString::number(index) + QStringLiteral(".pdf"));
        card.setText(S::Desc01, QStringLiteral("Ricevuta del versamento"));
    }
    return card.bytes();
}

} // namespace

void benchSlipArchive(const QString& folder, const Bench::Options& options, Bench::Report& report)
{
    // Bundles the label, file name, record size, layout and the generator function for
    // benchArchive.
    const ArchiveKind kind{QStringLiteral("Yearly slip archive"), QStringLiteral("2026.bol"),
                           TSchedaBollettino::Size, TSchedaBollettino::layout(), slipCard};
    benchArchive(kind, folder, options, report);
}
