/*
 * Holds the fixed list of tariff codes with their descriptions and turns it into display lines.
 * rows builds the table once, on its first call, as a function-local static, so every later call
 * returns a reference to the same list; lines builds a new list of each row's formatted text in
 * table order.
 */
#include "help/TariffTable.h"

namespace TariffTable {

const QList<TariffRow>& rows()
{
    // Initialised on the first call only, which C++11 makes thread-safe, and kept until the
    // program ends, so the returned reference never dangles. The 23 codes ascend from 1417 to
    // 8617, each four digits; this order is the one rows and lines give.
    static const QList<TariffRow> table = {
        {QStringLiteral("1417"), QStringLiteral("PORTO PISTOLE, RIVOLTELLE O PISTOLE AUTOMATICHE, "
                                                "ARMI LUNGHE DA FUOCO E BASTONE ANIMATO")},
        {QStringLiteral("1518"), QStringLiteral("PORTO DI FUCILE ANCHE PER USO DI CACCIA")},
        {QStringLiteral("2914"), QStringLiteral("ESERCIZIO DI CASE DA GIOCO")},
        {QStringLiteral("3511"), QStringLiteral("ATTIVITA' RELATIVE A METALLI PREZIOSI")},
        {QStringLiteral("4613"), QStringLiteral("LICENZA PER PESCA PROFESSIONALE MARITTIMA")},
        {QStringLiteral("7019"),
         QStringLiteral("ISCRIZIONE MEDIATORI DI COMMERCIO, INDUSTRIA, ARTIGIANATO, AGRICOLTURA")},
        {QStringLiteral("7111"),
         QStringLiteral("ISCRIZIONE ALL'ALBO COSTRUTTORI, ELENCHI IMPRESE DI GESTIONE SERVIZI IN "
                        "APPALTO ALL'AMMINISTRAZIONE FERROVIARIA E RACCOLTA RIFIUTI URBANI")},
        {QStringLiteral("7212"), QStringLiteral("ISCRIZIONI ELENCHI SPEDIZIONIERI")},
        {QStringLiteral("7223"),
         QStringLiteral("ISCRIZIONE, REISCRIZIONE E CONFERMA ALBO ESPORTATORI ORTOFRUTTICOLI")},
        {QStringLiteral("7313"), QStringLiteral("ISCRIZIONE ALBO AGENTI DI ASSICURAZIONE")},
        {QStringLiteral("7324"), QStringLiteral("ISCRIZIONE ALBO MEDIATORI DI ASSICURAZIONE")},
        {QStringLiteral("7414"), QStringLiteral("ISCRIZIONE RUOLO DEI PERITI ASSICURATIVI")},
        {QStringLiteral("7515"),
         QStringLiteral("ISCRIZIONE REGISTRO CONCESSIONARI SERVIZIO RISCOSSIONE TRIBUTO")},
        {QStringLiteral("7526"), QStringLiteral("ISCRIZIONE ALBO DEI COLLETTORI")},
        {QStringLiteral("7616"),
         QStringLiteral("LIBRETTO DI ISCRIZIONE ALLE RADIODIFFUSIONI PER DETENZIONE APPARECCHI PER "
                        "LA RICEZIONE DI RADIOAUDIZIONI O DIFFUSIONI TELEVISIVE")},
        {QStringLiteral("7717"),
         QStringLiteral("DIFFUSIONI TELEVISIVE E RADIOFONICHE VIA ETERE IN AMBITO LOCALE")},
        {QStringLiteral("7728"),
         QStringLiteral("DIFFUSIONI TELEVISIVE E RADIOFONICHE VIA ETERE IN AMBITO NAZIONALE")},
        {QStringLiteral("7739"), QStringLiteral("DIFFUSIONI TELEVISIVE VIA CAVO")},
        {QStringLiteral("7818"), QStringLiteral("TRASMISSIONE PROGRAMMI TELEVISIVI")},
        {QStringLiteral("7919"), QStringLiteral("RIPETITORI PER PROGRAMMI TELEVISIVI")},
        {QStringLiteral("8011"), QStringLiteral("APPARECCHIATURE TERMINALI PER SERVIZIO "
                                                "RADIOMOBILE PUBBLICO TERRESTRE DI COMUNICAZIONE")},
        {QStringLiteral("8213"),
         QStringLiteral(
             "ISCRIZIONE GIORNALI E PERIODICI NEL REGISTRO DELLA CANCELLERIA DEL TRIBUNALE")},
        {QStringLiteral("8617"),
         QStringLiteral("AUTORIZZAZIONI, CONCESSIONI, LICENZE, ISCRIZIONI NON CONSIDERATE NEI "
                        "CODICI TARIFFA PRECEDENTI, PER L'ESERCIZIO DI ATTIVITA' INDUSTRIALI O "
                        "COMMERCIALI E DI PROFESSIONI, ARTI E MESTIERI")},
    };
    // A reference, so callers read the single table without copying it; they cannot change it, as
    // it is const.
    return table;
}

QStringList lines()
{
    // Built afresh on each call. Example: the first row gives "1417  -  PORTO PISTOLE, RIVOLTELLE
    // O PISTOLE AUTOMATICHE, ARMI LUNGHE DA FUOCO E BASTONE ANIMATO", the code, two blanks, a
    // hyphen, two blanks, then the description.
    QStringList result;
    for (const TariffRow& row : rows())
        result << row.line();
    return result;
}

} // namespace TariffTable
