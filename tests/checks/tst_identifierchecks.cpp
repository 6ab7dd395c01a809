/*
 * Data-driven QtTest cases for the fiscal-code check character, the VAT-number check digit and the
 * office-name lookup. Each _data slot builds a table, and QtTest runs the slot of the same name
 * once per row, fetching the columns by name. fiscalCode runs CheckCF on whole codes and, for the
 * valid ones, ties CodFiscCheckChar to the 16th character. fiscalCodeValueTables sets one symbol
 * among zeros so that each entry of the odd and even value tables shows alone in the check letter.
 * QTEST_APPLESS_MAIN creates no application object, so none of the checked functions may need one.
 */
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
    void fiscalCodeValueTables_data();
    void fiscalCodeValueTables();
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
    // The prefix need not look like a real code: the eight odd-position zeros count 1 each and the
    // seven even-position zeros count 0.
    QTest::newRow("only the check character counts") << "000000000000000I" << true; // 8 -> I
    QTest::newRow("wrong check character") << "RSSMRA80A01H501A" << false;
    QTest::newRow("two digits swapped") << "RSSMRA08A01H501U" << false; // wants K
    // An M is accepted as a digit substitute inside the code, but at the check position only the
    // computed letter, U here, is valid.
    QTest::newRow("omocode letter as its digit") << "RSSMRA80A01H501M" << false;
    // Lower case is rejected rather than folded, so callers must upper-case input before CheckCF.
    QTest::newRow("lower case is not folded") << "rssmra80a01h501u" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("15 characters") << "RSSMRA80A01H501" << false;
    QTest::newRow("17 characters") << "RSSMRA80A01H501UU" << false;
    QTest::newRow("blank inside") << "RSSMRA 0A01H501U" << false;
    // Characters outside ASCII must fail rather than fall into a table slot, whether in the body
    // or at the check position.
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
    // Only valid rows reach this, because the others may be shorter than 16 characters, and at(15)
    // on the empty or 15-character strings would read past the end.
    if (valid)
        QCOMPARE(CodFiscCheckChar(code.left(15)), code.at(15));
}

void TestIdentifierChecks::fiscalCodeValueTables_data()
{
    QTest::addColumn<QChar>("symbol");
    QTest::addColumn<int>("position"); // 1-based, among zeros
    QTest::addColumn<QChar>("check");
    // Every digit and capital once at an odd and once at an even position, zeros elsewhere. The
    // row names give the published value of the symbol there. At an odd position the seven zeros
    // at the other odd positions add 7 (0 counts 1 there); at an even position the eight zeros
    // at the odd positions add 8. The check letters are 'A' + sum mod 26, worked out by hand:
    // "odd Z = 23" sums 30, which is E.
    const auto row = [](const char* name, char symbol, int position, char check) {
        // QLatin1Char turns the plain char into a QChar, so the columns hold QChar values as
        // declared.
        QTest::newRow(name) << QChar(QLatin1Char(symbol)) << position << QChar(QLatin1Char(check));
    };
    // The odd rows cycle through positions 1, 3, …, 15 so every odd position is used; the even
    // rows below cycle through 2 to 14.
    row("odd 0 = 1", '0', 1, 'I');
    row("odd 1 = 0", '1', 3, 'H');
    row("odd 2 = 5", '2', 5, 'M');
    row("odd 3 = 7", '3', 7, 'O');
    row("odd 4 = 9", '4', 9, 'Q');
    row("odd 5 = 13", '5', 11, 'U');
    row("odd 6 = 15", '6', 13, 'W');
    row("odd 7 = 17", '7', 15, 'Y');
    // Worked: 19 for the 8 plus 7 for the other zeros gives 26, and 26 mod 26 is 0, so the check
    // is A.
    row("odd 8 = 19", '8', 1, 'A');
    row("odd 9 = 21", '9', 3, 'C');
    row("odd A = 1", 'A', 5, 'I');
    row("odd B = 0", 'B', 7, 'H');
    row("odd C = 5", 'C', 9, 'M');
    row("odd D = 7", 'D', 11, 'O');
    row("odd E = 9", 'E', 13, 'Q');
    row("odd F = 13", 'F', 15, 'U');
    row("odd G = 15", 'G', 1, 'W');
    row("odd H = 17", 'H', 3, 'Y');
    row("odd I = 19", 'I', 5, 'A');
    row("odd J = 21", 'J', 7, 'C');
    row("odd K = 2", 'K', 9, 'J');
    row("odd L = 4", 'L', 11, 'L');
    row("odd M = 18", 'M', 13, 'Z');
    row("odd N = 20", 'N', 15, 'B');
    row("odd O = 11", 'O', 1, 'S');
    row("odd P = 3", 'P', 3, 'K');
    row("odd Q = 6", 'Q', 5, 'N');
    row("odd R = 8", 'R', 7, 'P');
    row("odd S = 12", 'S', 9, 'T');
    row("odd T = 14", 'T', 11, 'V');
    row("odd U = 16", 'U', 13, 'X');
    row("odd V = 10", 'V', 15, 'R');
    row("odd W = 22", 'W', 1, 'D');
    row("odd X = 25", 'X', 3, 'G');
    row("odd Y = 24", 'Y', 5, 'F');
    row("odd Z = 23", 'Z', 7, 'E');
    // With the even value of zero being 0, this row is the all-zero prefix again: 8, so I, as in
    // the first odd row.
    row("even 0 = 0", '0', 2, 'I');
    row("even 1 = 1", '1', 4, 'J');
    row("even 2 = 2", '2', 6, 'K');
    row("even 3 = 3", '3', 8, 'L');
    row("even 4 = 4", '4', 10, 'M');
    row("even 5 = 5", '5', 12, 'N');
    row("even 6 = 6", '6', 14, 'O');
    row("even 7 = 7", '7', 2, 'P');
    row("even 8 = 8", '8', 4, 'Q');
    row("even 9 = 9", '9', 6, 'R');
    row("even A = 0", 'A', 8, 'I');
    row("even B = 1", 'B', 10, 'J');
    row("even C = 2", 'C', 12, 'K');
    row("even D = 3", 'D', 14, 'L');
    row("even E = 4", 'E', 2, 'M');
    row("even F = 5", 'F', 4, 'N');
    row("even G = 6", 'G', 6, 'O');
    row("even H = 7", 'H', 8, 'P');
    row("even I = 8", 'I', 10, 'Q');
    row("even J = 9", 'J', 12, 'R');
    row("even K = 10", 'K', 14, 'S');
    row("even L = 11", 'L', 2, 'T');
    row("even M = 12", 'M', 4, 'U');
    row("even N = 13", 'N', 6, 'V');
    row("even O = 14", 'O', 8, 'W');
    row("even P = 15", 'P', 10, 'X');
    row("even Q = 16", 'Q', 12, 'Y');
    row("even R = 17", 'R', 14, 'Z');
    row("even S = 18", 'S', 2, 'A');
    row("even T = 19", 'T', 4, 'B');
    row("even U = 20", 'U', 6, 'C');
    row("even V = 21", 'V', 8, 'D');
    row("even W = 22", 'W', 10, 'E');
    row("even X = 23", 'X', 12, 'F');
    row("even Y = 24", 'Y', 14, 'G');
    // Worked: 25 for Z plus 8 for the odd zeros gives 33, and 33 mod 26 is 7, so the check is H.
    row("even Z = 25", 'Z', 2, 'H');
}

void TestIdentifierChecks::fiscalCodeValueTables()
{
    QFETCH(QChar, symbol);
    QFETCH(int, position);
    QFETCH(QChar, check);
    QString first15(15, u'0');
    // Positions in the table are 1-based, the string index 0-based.
    first15[position - 1] = symbol;
    QCOMPARE(CodFiscCheckChar(first15), check);
    // Appending the computed letter must give a code CheckCF accepts, so the generator and the
    // validator cannot drift apart.
    QVERIFY(CheckCF(first15 + check));
}

void TestIdentifierChecks::vatNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    // Digits at odd positions add up as they are, at even positions doubled (less 9 when the
    // double has two digits); the check digit is 10 - sum mod 10, 0 for a round sum.
    QTest::newRow("ascending") << "01234567897" << true;  // 20 + 23 = 43 -> 7
    QTest::newRow("all zeros") << "00000000000" << true;  // 0 -> 0
    // Digits eight to ten spell office codes that vatOffice also looks up; 120 and 121 lie past
    // the gap in that table.
    QTest::newRow("office 120") << "12345671205" << true; // 18 + 17 = 35 -> 5
    QTest::newRow("office 121") << "12345671213" << true; // 18 + 19 = 37 -> 3
    QTest::newRow("office 015") << "00743110157" << true; // 12 + 11 = 23 -> 7
    // Worked: a sum of 90 is round, so the check digit is 0, not 10.
    QTest::newRow("round sum") << "99999999990" << true;  // 45 + 45 = 90 -> 0
    QTest::newRow("wrong check digit") << "01234567890" << false;
    // Worked: the swap puts 1 at an odd position (20 becomes 21) and 0 at an even one (23 loses
    // the doubled 1 and becomes 21), so the sum is 42 and the check digit 8.
    QTest::newRow("two digits swapped") << "10234567897" << false; // wants 8
    QTest::newRow("empty") << "" << false;
    QTest::newRow("ten digits") << "0123456789" << false;
    QTest::newRow("twelve digits") << "012345678970" << false;
    QTest::newRow("letter inside") << "0123456A897" << false;
    QTest::newRow("letter as check digit") << "0123456789A" << false;
    QTest::newRow("leading blank") << " 1234567120" << false;
    // These count as decimal digits in Unicode, yet the check takes ASCII digits only.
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
    // VatOfficeName takes a three-character code and gives the office name, or an empty string for
    // any code not in the table.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("office");
    QTest::newRow("first") << "001"
                           << "Torino";
    // Built from UTF-8 so that the comparison covers a name with a character outside ASCII.
    QTest::newRow("accented") << "040" << QString::fromUtf8("Forlì");
    QTest::newRow("with brackets") << "096"
                                   << "Monza (Milano 2)";
    QTest::newRow("last of the run") << "102"
                                     << "Napoli 2";
    // 120 and 121 give the same names as the codes the row names point to, while 103 and 119 sit
    // in the gap below them.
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
    // Codes of two or four characters find nothing, even when the first three characters are a
    // known code.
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
