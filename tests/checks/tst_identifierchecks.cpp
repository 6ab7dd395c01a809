#include <QtTest>

#include "checks/FiscalCode.h"
#include "checks/VatNumber.h"

// The check character of fiscal codes, the check digit of VAT numbers and the office table.
class TestIdentifierChecks : public QObject
{
    Q_OBJECT

private slots:
    void fiscalCode_data();
    void fiscalCode();
    void vatNumber_data();
    void vatNumber();
    void vatOffice_data();
    void vatOffice();
};

void TestIdentifierChecks::fiscalCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    // The sums are odd-position values + even-position values of the first 15 characters;
    // the check character is 'A' + sum mod 26.
    QTest::newRow("male") << "RSSMRA80A01H501U" << true;                 // 61 + 37 = 98 -> 20 U
    QTest::newRow("public example") << "MRTMTT25D09F205Z" << true;       // 97 + 58 = 155 -> 25 Z
    QTest::newRow("check B") << "BNCGNN85T10A944B" << true;              // 89 + 42 = 131 -> 1 B
    QTest::newRow("female") << "VRDLGU99E41L219F" << true;               // 88 + 73 = 161 -> 5 F
    QTest::newRow("omocode, one letter") << "RSSMRA80A01H50MM" << true;  // 79 + 37 = 116 -> 12 M
    QTest::newRow("omocode, all letters") << "RSSMRAULALMHRLMD" << true; // 89 + 70 = 159 -> 3 D
    QTest::newRow("only the check character counts") << "000000000000000I" << true; // 8 -> I
    QTest::newRow("wrong check character") << "RSSMRA80A01H501A" << false;
    QTest::newRow("two digits swapped") << "RSSMRA08A01H501U" << false; // wants K
    QTest::newRow("omocode letter as its digit") << "RSSMRA80A01H501M" << false;
    QTest::newRow("lower case is not folded") << "rssmra80a01h501u" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("15 characters") << "RSSMRA80A01H501" << false;
    QTest::newRow("17 characters") << "RSSMRA80A01H501UU" << false;
    QTest::newRow("blank inside") << "RSSMRA 0A01H501U" << false;
    QTest::newRow("accented letter") << QString::fromUtf8("RSSMRÀ80A01H501U") << false;
    QTest::newRow("accented check character") << QString::fromUtf8("RSSMRA80A01H501Ú") << false;
    QTest::newRow("full-width digit") << QString::fromUtf8("RSSMRA８0A01H501U") << false;
    QTest::newRow("control character") << QString("RSSMRA80A01H501\x01") << false;
}

void TestIdentifierChecks::fiscalCode()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(CheckCF(code), valid);
    if (valid)
        QCOMPARE(CodFiscCheckChar(code.left(15)), code.at(15));
}

void TestIdentifierChecks::vatNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    // Digits at odd positions add up as they are, at even positions doubled (less 9 when the
    // double has two digits); the check digit is 10 - sum mod 10, 0 for a round sum.
    QTest::newRow("ascending") << "01234567897" << true;  // 20 + 23 = 43 -> 7
    QTest::newRow("all zeros") << "00000000000" << true;  // 0 -> 0
    QTest::newRow("office 120") << "12345671205" << true; // 18 + 17 = 35 -> 5
    QTest::newRow("office 121") << "12345671213" << true; // 18 + 19 = 37 -> 3
    QTest::newRow("office 015") << "00743110157" << true; // 12 + 11 = 23 -> 7
    QTest::newRow("round sum") << "99999999990" << true;  // 45 + 45 = 90 -> 0
    QTest::newRow("wrong check digit") << "01234567890" << false;
    QTest::newRow("two digits swapped") << "10234567897" << false; // wants 8
    QTest::newRow("empty") << "" << false;
    QTest::newRow("ten digits") << "0123456789" << false;
    QTest::newRow("twelve digits") << "012345678970" << false;
    QTest::newRow("letter inside") << "0123456A897" << false;
    QTest::newRow("letter as check digit") << "0123456789A" << false;
    QTest::newRow("leading blank") << " 1234567120" << false;
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٠١٢٣٤٥٦٧٨٩٧") << false;
    QTest::newRow("full-width digits") << QString::fromUtf8("０１２３４５６７８９７") << false;
}

void TestIdentifierChecks::vatNumber()
{
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QCOMPARE(CheckPIVA(number), valid);
}

void TestIdentifierChecks::vatOffice_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("office");
    QTest::newRow("first") << "001"
                           << "Torino";
    QTest::newRow("accented") << "040" << QString::fromUtf8("Forlì");
    QTest::newRow("with brackets") << "096"
                                   << "Monza (Milano 2)";
    QTest::newRow("last of the run") << "102"
                                     << "Napoli 2";
    QTest::newRow("120 repeats 101") << "120"
                                     << "Bologna 2";
    QTest::newRow("121 repeats 102") << "121"
                                     << "Napoli 2";
    QTest::newRow("zero") << "000"
                          << "";
    QTest::newRow("gap after 102") << "103"
                                   << "";
    QTest::newRow("gap before 120") << "119"
                                    << "";
    QTest::newRow("after 121") << "122"
                               << "";
    QTest::newRow("short") << "01"
                           << "";
    QTest::newRow("long") << "0010"
                          << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestIdentifierChecks::vatOffice()
{
    QFETCH(QString, code);
    QFETCH(QString, office);
    QCOMPARE(VatOfficeName(code), office);
}

QTEST_APPLESS_MAIN(TestIdentifierChecks)
#include "tst_identifierchecks.moc"
