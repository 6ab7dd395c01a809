/*
 * Computes the check digit of an Italian VAT number and looks up the issuing office by its
 * three-digit code. CheckPIVA rejects any text that is not eleven digits and compares the last
 * digit with PartitaIvaCheckDigit of the first ten. VatOfficeName searches the static Offices
 * table; the window calls it only for a number that passed the check.
 */
#include "checks/VatNumber.h"

#include <algorithm>

namespace {

constexpr int Length = 11;

bool isDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// One row of the office table; both texts are static literals.
struct Office {
    const char* code;
    const char* name; // UTF-8
};

// 120 and 121 repeat the names of 101 and 102.
constexpr Office Offices[] = {
    {"001", "Torino"},
    {"002", "Vercelli"},
    {"003", "Novara"},
    {"004", "Cuneo"},
    {"005", "Asti"},
    {"006", "Alessandria"},
    {"007", "Aosta"},
    {"008", "Imperia"},
    {"009", "Savona"},
    {"010", "Genova 1"},
    {"011", "La Spezia"},
    {"012", "Varese"},
    {"013", "Como"},
    {"014", "Sondrio"},
    {"015", "Milano 1"},
    {"016", "Bergamo"},
    {"017", "Brescia 1"},
    {"018", "Pavia"},
    {"019", "Cremona"},
    {"020", "Mantova"},
    {"021", "Bolzano"},
    {"022", "Trento"},
    {"023", "Verona"},
    {"024", "Vicenza"},
    {"025", "Belluno"},
    {"026", "Treviso"},
    {"027", "Venezia"},
    {"028", "Padova"},
    {"029", "Rovigo"},
    {"030", "Udine"},
    {"031", "Gorizia"},
    {"032", "Trieste"},
    {"033", "Piacenza"},
    {"034", "Parma"},
    {"035", "Reggio Emilia"},
    {"036", "Modena"},
    {"037", "Bologna 1"},
    {"038", "Ferrara"},
    {"039", "Ravenna"},
    {"040", "Forlì"},
    {"041", "Pesaro"},
    {"042", "Ancona"},
    {"043", "Macerata"},
    {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"},
    {"046", "Lucca"},
    {"047", "Pistoia"},
    {"048", "Firenze 1"},
    {"049", "Livorno"},
    {"050", "Pisa"},
    {"051", "Arezzo"},
    {"052", "Siena"},
    {"053", "Grosseto"},
    {"054", "Perugia"},
    {"055", "Terni"},
    {"056", "Viterbo"},
    {"057", "Rieti"},
    {"058", "Roma 1"},
    {"059", "Latina"},
    {"060", "Frosinone"},
    {"061", "Caserta"},
    {"062", "Benevento"},
    {"063", "Napoli 1"},
    {"064", "Avellino"},
    {"065", "Salerno"},
    {"066", "Aquila"},
    {"067", "Teramo"},
    {"068", "Pescara"},
    {"069", "Chieti"},
    {"070", "Campobasso"},
    {"071", "Foggia"},
    {"072", "Bari"},
    {"073", "Taranto"},
    {"074", "Brindisi"},
    {"075", "Lecce"},
    {"076", "Potenza"},
    {"077", "Matera"},
    {"078", "Cosenza"},
    {"079", "Catanzaro"},
    {"080", "Reggio Calabria"},
    {"081", "Trapani"},
    {"082", "Palermo"},
    {"083", "Messina"},
    {"084", "Agrigento"},
    {"085", "Caltanissetta"},
    {"086", "Enna"},
    {"087", "Catania"},
    {"088", "Ragusa"},
    {"089", "Siracusa"},
    {"090", "Sassari"},
    {"091", "Nuoro"},
    {"092", "Cagliari"},
    {"093", "Pordenone"},
    {"094", "Isernia"},
    {"095", "Oristano"},
    {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"},
    {"098", "Brescia 2"},
    {"099", "Chiavari (Genova 2)"},
    {"100", "Roma 2"},
    {"101", "Bologna 2"},
    {"102", "Napoli 2"},
    {"120", "Bologna 2"},
    {"121", "Napoli 2"},
};

} // namespace

int PartitaIvaCheckDigit(const QString& first10)
{
    // An empty text, a text of any length other than ten, and a text holding any non-digit all
    // return -1 before any sum is made.
    if (first10.size() != Length - 1 || !std::all_of(first10.begin(), first10.end(), isDigit))
        return -1;
    int sum = 0;
    for (int i = 0; i < first10.size(); ++i) {
        const int digit = first10.at(i).unicode() - u'0';
        // i is 0-based: odd indexes are the even positions 2, 4, ..., 10, whose digits double.
        if (i % 2 == 0)
            sum += digit;
        else
            sum += digit * 2 > 9 ? digit * 2 - 9 : digit * 2;
    }
    // The second modulo turns a sum ending in 0 into the digit 0 instead of 10. For 0123456789 the
    // sum is 0+2+2+6+4+1+6+5+8+9 = 43, so the check digit is (10 - 3) % 10 = 7.
    return (10 - sum % 10) % 10;
}

bool CheckPIVA(const QString& number)
{
    // The eleventh character is tested here since PartitaIvaCheckDigit sees only the first ten.
    if (number.size() != Length || !isDigit(number.at(Length - 1)))
        return false;
    const int check = PartitaIvaCheckDigit(number.left(Length - 1));
    // check is -1 when the first ten are not all digits, so such a number is false.
    return check >= 0 && check == number.at(Length - 1).unicode() - u'0';
}

QString VatOfficeName(const QString& code)
{
    // Linear search in table order that returns the first row whose code equals the text exactly,
    // so 15 or " 015" does not match 015.
    for (const Office& office : Offices)
        if (code == QLatin1String(office.code))
            return QString::fromUtf8(office.name);
    // An empty result tells the caller the code is unknown.
    return QString();
}
