/*
 * Supplies the payers-archive benchmark with a card generator and hands it to benchArchive along
 * with the section label, file name, record size and field layout. Each card comes from a
 * generator seeded with its index, so reruns write identical archives. The optional fields are
 * filled only on some indexes, following fixed modulo patterns.
 */
#include "ArchiveBench.h"
#include "SampleText.h"

#include "payers/SchedaEsecutore.h"

namespace {

namespace T = SampleText;

// A payer as the editor would store it: the contact fields filled, the long ones partly.
QByteArray payerCard(int index)
{
    using P = TSchedaEsecutore;
    // Seeding with index + 1 gives each index a fixed card. Changing the order of the draws below
    // would change every card.
    QRandomGenerator random(quint32(index) + 1);
    P card;
    const int place = random.bounded(T::townCount());
    // The surname is drawn once and reused in Esecutore, Recapito and a lower-cased Email, so the
    // three always agree.
    const QString surname = T::surname(random);
    card.setText(P::Esecutore, surname + u' ' + T::name(random));
    card.setText(P::GG, T::twoDigits(random.bounded(1, 29)));
    card.setText(P::MM, T::twoDigits(random.bounded(1, 13)));
    card.setText(P::AA, T::twoDigits(random.bounded(100)));
    card.setText(P::ComuneNasc, T::town(place));
    card.setText(P::ProvNasc, T::province(place));
    card.setText(P::Sesso, random.bounded(2) ? QStringLiteral("M") : QStringLiteral("F"));
    card.setText(P::Recapito, QStringLiteral("presso Studio Associato ") + surname);
    // House numbers repeat every 200 cards and take no draw.
    card.setText(P::IndirizzoRes, QStringLiteral("VIA GARIBALDI ") + QString::number(index % 200));
    card.setText(P::ProvRes, T::province(place + 1));
    card.setText(P::ComuneRes, T::town(place + 1));
    card.setText(P::CapRes, T::digits(random, 5));
    card.setText(P::Categoria, QStringLiteral("Cacciatore"));
    card.setText(P::TelCasa, QStringLiteral("06 ") + T::digits(random, 7));
    card.setText(P::TelCel, QStringLiteral("333 ") + T::digits(random, 7));
    card.setText(P::Email, surname.toLower() + QStringLiteral("@example.it"));
    card.setText(P::CodFisc, T::fiscalCode(random));
    card.setText(P::TipoDoc, QStringLiteral("Carta d'identità"));
    card.setText(P::NumDoc, QStringLiteral("CA") + T::digits(random, 5) + QStringLiteral("AA"));
    card.setText(P::EnteRil, QStringLiteral("Comune di ") + T::town(place));
    card.setText(P::DataRil, QStringLiteral("12/05/2021"));
    card.setText(P::DataSca, QStringLiteral("12/05/2031"));
    card.setText(P::CodTariffa, QStringLiteral("86") + T::digits(random, 2));
    // Questioni is filled only when index % 4 == 0, Note when index % 3 == 0, and Ricontatta is
    // set when index % 7 == 0. Index 84 gets all three, and so does index 0, which also gets the
    // attachment below.
    card.setText(P::Questioni, index % 4 ? QString()
                                         : QStringLiteral("Rinnovo del porto d'armi in corso, "
                                                          "attende il certificato medico"));
    card.setText(P::Note, index % 3 ? QString() : QStringLiteral("Preferisce essere chiamato"));
    card.setFlag(P::Ricontatta, index % 7 == 0);
    // One card in ten has an attachment path and description, both in the first file slot only.
    if (index % 10 == 0) {
        card.setText(P::File01, QStringLiteral("/home/ufficio/Documenti/esecutori/documento-") +
                                    QString::number(index) + QStringLiteral(".pdf"));
        card.setText(P::Desc01, QStringLiteral("Documento d'identità"));
    }
    return card.bytes();
}

} // namespace

void benchPayerArchive(const QString& folder, const Bench::Options& options, Bench::Report& report)
{
    // Bundles the section label, file name, record size, layout and the generator function for
    // benchArchive.
    const ArchiveKind kind{QStringLiteral("Payers archive"), QStringLiteral("Esecutori.pro"),
                           TSchedaEsecutore::Size, TSchedaEsecutore::layout(), payerCard};
    benchArchive(kind, folder, options, report);
}
