/*
 * Checks NumeroToStringa, which spells an amount in Italian words in capitals, and the 32-bit
 * integer power helpers. words_data lists amounts in the currency's units next to their expected
 * text, and words converts each through Currency::fromUnits. intPowWrapsIn32Bits pins results that
 * overflow 32 bits.
 */
#include <QTest>

#include <limits>

#include "slips/NumeroToStringa.h"

class TestNumeroToStringa : public QObject
{
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void intPowWrapsIn32Bits();
};

namespace {

// One euro in units; the row with 5000 units reading CINQUANTA CENTESIMI shows fractions are
// counted in ten-thousandths.
constexpr qint64 euro = Currency::Scale;

} // namespace

void TestNumeroToStringa::words_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("expected");

    // Worked cases: 50 units is half a cent and goes to the even 0; 150 and 250 are 1.5 and 2.5
    // cents, both going to 2; 251 is past the half, so 3; 9950 is 99.5 cents, going to 100.
    // 1000000000001 keeps only the part below a thousand billions, so it reads UNO. The minimum,
    // −922337203685477,5808 euro, reads its last 337203685477 and 58 cents.
    const struct {
        qint64 units;
        const char* words;
    } rows[] = {
        {0, "ZERO"},
        {1 * euro, "UNO"},
        {8 * euro, "OTTO"},
        {11 * euro, "UNDICI"},
        {16 * euro, "SEDICI"},
        {21 * euro, "VENTUNO"},
        {23 * euro, "VENTITRE"},
        {28 * euro, "VENTIOTTO"},
        {38 * euro, "TRENTAOTTO"},
        {71 * euro, "SETTANTUNO"},
        {81 * euro, "OTTANTUNO"},
        {88 * euro, "OTTANTAOTTO"},
        {100 * euro, "CENTO"},
        {101 * euro, "CENTOUNO"},
        {108 * euro, "CENTOOTTO"},
        {121 * euro, "CENTOVENTUNO"},
        {180 * euro, "CENTOOTTANTA"},
        {1000 * euro, "MILLE"},
        {1001 * euro, "MILLEUNO"},
        {1100 * euro, "MILLECENTO"},
        {2000 * euro, "DUEMILA"},
        {2021 * euro, "DUEMILAVENTUNO"},
        {10000 * euro, "DIECIMILA"},
        {21000 * euro, "VENTUNOMILA"},
        {101000 * euro, "CENTOUNOMILA"},
        {200000 * euro, "DUECENTOMILA"},
        {1000000 * euro, "UNMILIONE"},
        {1000001 * euro, "UNMILIONEUNO"},
        {1001000 * euro, "UNMILIONEMILLE"},
        {2000000 * euro, "DUEMILIONI"},
        {21000000 * euro, "VENTUNOMILIONI"},
        {99999999 * euro, "NOVANTANOVEMILIONINOVECENTONOVANTANOVEMILANOVECENTONOVANTANOVE"},
        {123456789 * euro, "CENTOVENTITREMILIONIQUATTROCENTOCINQUANTASEIMILASETTECENTOOTTANTANOVE"},
        {1000000000 * euro, "UNMILIARDO"},
        {21000000000 * euro, "VENTUNOMILIARDI"},
        // Groups above the billions are left out.
        {1000000000001 * euro, "UNO"},
        {2001000000000 * euro, "UNMILIARDO"},
        // Cents: the fraction times 100, an exact half to the even neighbour.
        {5000, "ZERO E CINQUANTA CENTESIMI"},
        {-(12 * euro + 500), "- DODICI E CINQUE CENTESIMI"},
        {-5 * euro, "- CINQUE"},
        {3 * euro + 2100, "TRE E VENTUNO CENTESIMI"},
        {50, "ZERO"},
        {150, "ZERO E DUE CENTESIMI"},
        {250, "ZERO E DUE CENTESIMI"},
        {251, "ZERO E TRE CENTESIMI"},
        {9950, "ZERO E CENTO CENTESIMI"},
        // The most negative amount has no signed opposite; it must still read.
        {std::numeric_limits<qint64>::min(),
         "- TRECENTOTRENTASETTEMILIARDIDUECENTOTREMILIONISEICENTOOTTANTACINQUEMILA"
         "QUATTROCENTOSETTANTASETTE E CINQUANTAOTTO CENTESIMI"},
    };
    // Each row is named after its unit count.
    for (const auto& row : rows)
        QTest::addRow("%lld", static_cast<long long>(row.units))
            << row.units << QString::fromLatin1(row.words);
}

void TestNumeroToStringa::words()
{
    QFETCH(qint64, units);
    QFETCH(QString, expected);
    QCOMPARE(NumeroToStringa(Currency::fromUnits(units)), expected);
}

void TestNumeroToStringa::intPowWrapsIn32Bits()
{
    QCOMPARE(IntPow(7, 0), 1);
    QCOMPARE(IntPow(-3, 3), -27);
    QCOMPARE(IntPow10(9), 1000000000);
    // 10^10 = 2 * 2^32 + 1410065408
    QCOMPARE(IntPow10(10), 1410065408);
    // 10^12 mod 2^32 = 3567587328, read as signed
    QCOMPARE(IntPow10(12), qint32(-727379968));
    // 2^31 lands on the sign bit, and 2^32 wraps to 0.
    QCOMPARE(IntPow(2, 31), std::numeric_limits<qint32>::min());
    QCOMPARE(IntPow(2, 32), 0);
}

QTEST_GUILESS_MAIN(TestNumeroToStringa)
#include "tst_numerotostringa.moc"
