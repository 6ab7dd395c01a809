#include "ArchiveBench.h"

#include "slips/NumeroToStringa.h"
#include "slips/SchedaBollettino.h"

#include <QRandomGenerator>

namespace {

const char* const kSurnames[] = {"ROSSI",  "RUSSO",    "FERRARI", "ESPOSITO", "BIANCHI",
                                 "ROMANO", "COLOMBO",  "RICCI",   "MARINO",   "GRECO",
                                 "BRUNO",  "GALLO",    "CONTI",   "DE LUCA",  "MANCINI",
                                 "COSTA",  "GIORDANO", "RIZZO",   "LOMBARDI", "MORETTI"};
const char* const kNames[] = {"MARIO", "LUCA",   "GIULIA", "ANNA",  "MARCO",
                              "SARA",  "NICOLÒ", "CHIARA", "PAOLO", "FRANCESCA"};
const char* const kTowns[] = {"ROMA", "MILANO", "NAPOLI", "TORINO", "FORLÌ", "CANTÙ"};
const char* const kProvinces[] = {"RM", "MI", "NA", "TO", "FC", "CO"};

template <typename T, size_t N> const T& pick(QRandomGenerator& random, const T (&table)[N])
{
    return table[random.bounded(int(N))];
}

QString digits(QRandomGenerator& random, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + random.bounded(10));
    return text;
}

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// A card as the editor would store it, every field filled, the long ones partly.
QByteArray slipCard(int index)
{
    using S = TSchedaBollettino;
    QRandomGenerator random(quint32(index) + 1);
    S card;
    const int euros = random.bounded(1, 5000);
    const QString cents = twoDigits(random.bounded(100));
    const int town = random.bounded(6);
    const QString name =
        QString::fromUtf8(pick(random, kSurnames)) + u' ' + QString::fromUtf8(pick(random, kNames));
    card.setText(S::Importo, QString::number(euros));
    card.setText(S::Cents, cents);
    card.setText(S::ImpLettere, NumeroToStringa(Currency::fromWhole(euros)));
    card.setText(S::CentLettere, cents);
    card.setText(S::Intero, QString::number(euros) + u',' + cents);
    card.setText(S::CodTariffa, QStringLiteral("86") + digits(random, 2));
    card.setText(S::AnnoTariffa, QStringLiteral("26"));
    card.setText(S::CodFisc, QStringLiteral("RSSMRA") + digits(random, 2) + QStringLiteral("A01H") +
                                 digits(random, 3) + u'U');
    card.setText(S::Esecutore, name);
    card.setText(S::Sesso, random.bounded(2) ? QStringLiteral("M") : QStringLiteral("F"));
    card.setText(S::GG, twoDigits(random.bounded(1, 29)));
    card.setText(S::MM, twoDigits(random.bounded(1, 13)));
    card.setText(S::AA, twoDigits(random.bounded(100)));
    card.setText(S::ComuneNasc, QString::fromUtf8(kTowns[town]));
    card.setText(S::ProvNasc, QString::fromLatin1(kProvinces[town]));
    card.setText(S::IndirizzoRes, QStringLiteral("VIA GARIBALDI ") + QString::number(index % 200));
    card.setText(S::ProvRes, QString::fromLatin1(kProvinces[(town + 1) % 6]));
    card.setText(S::ComuneRes, QString::fromUtf8(kTowns[(town + 1) % 6]));
    card.setText(S::CapRes, digits(random, 5));
    card.setText(S::DataScade, twoDigits(random.bounded(1, 29)) + u'/' +
                                   twoDigits(random.bounded(1, 13)) + QStringLiteral("/2026"));
    card.setText(S::DataPaga, index % 3 ? QStringLiteral("15/03/2026") : QString());
    card.setText(S::Causale, QStringLiteral("Tassa di concessione governativa per il rilascio "
                                            "della licenza di porto di fucile, annualità 2026"));
    card.setText(S::Note, index % 4 ? QString()
                                    : QStringLiteral("Pagamento da verificare con la questura, "
                                                     "ricevuta consegnata allo sportello"));
    card.setFlag(S::Saldato, index % 3 != 0);
    card.setFlag(S::Rilascio, index % 5 == 0);
    card.setFlag(S::Annuale, index % 5 != 0);
    card.setFlag(S::Integrazione, false);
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
    const ArchiveKind kind{QStringLiteral("Yearly slip archive"), QStringLiteral("2026.bol"),
                           TSchedaBollettino::Size, TSchedaBollettino::layout(), slipCard};
    benchArchive(kind, folder, options, report);
}
