/*
 * Data-driven QtTest cases for the card-number routines Vc and CardKind and the IBAN routines
 * ChangeAlpha, CalculateDigits and CheckIBAN. cardNumbers feeds Vc's result and the trimmed text
 * into CardKind, so a wrong vc also shows as a wrong kind. Per the rows, a number that passes the
 * check gets its first digit less 2 (4 gives 2, 9 gives 7), and one that fails gets 0, which a
 * passing number that begins with 2 also gets. CalculateDigits gives 1 for a valid IBAN and 0 for
 * text it refuses, and CheckIBAN asks for more than that remainder. QTEST_GUILESS_MAIN provides
 * only a core application.
 */
#include <QtTest>

#include "checks/CardCheck.h"
#include "checks/IbanCheck.h"

// The card number and IBAN check routines, by tables of numbers.
class TestPaymentChecks : public QObject
{
    Q_OBJECT

private slots:
    void cardNumbers_data();
    void cardNumbers();
    void changeAlpha_data();
    void changeAlpha();
    void ibanRemainder_data();
    void ibanRemainder();
    void ibans_data();
    void ibans();
};

void TestPaymentChecks::cardNumbers_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("vc");
    QTest::addColumn<QString>("kind");
    // Both texts go through fromUtf8 so that the rows with characters outside ASCII keep them
    // intact.
    auto row = [](const char* name, const char* number, int vc, const char* kind) {
        QTest::newRow(name) << QString::fromUtf8(number) << vc << QString::fromUtf8(kind);
    };
    row("visa", "4111111111111111", 2, "Visa");
    row("visa 13 digits", "4222222222222", 2, "Visa");
    row("mastercard", "5555555555554444", 3, "MasterCard");
    row("discover", "6011111111111117", 4, "Discover");
    row("amex 37", "378282246310005", 1, "American Express");
    row("amex 34", "340000000000009", 1, "American Express");
    row("diners 30", "30569309025904", 1, "Diner's Club / Carte Blanche");
    row("diners 36", "36227206271667", 1, "Diner's Club / Carte Blanche");
    row("diners 38", "38520000023237", 1, "Diner's Club / Carte Blanche");
    row("jcb 35", "3530111333300000", 1, "JCB");
    row("jcb 31", "3100000000000003", 1, "JCB");
    row("jcb 33", "3300000000000001", 1, "JCB");
    row("valid, 32 names no kind", "3200000000000002", 1, "");
    row("valid, 39 names no kind", "3900000000000005", 1, "");
    // All zeros pass the check with a sum of 0, and first digit 0 gives -2, as the single "0"
    // does.
    row("valid, first digit 0", "0000000000000000", -2, "");
    row("single zero", "0", -2, "");
    row("valid, first digit 1", "1000000000000008", -1, "");
    row("valid, first digit 2", "2000000000000006", 0, "");
    row("valid, first digit 7", "7000000000000005", 5, "");
    row("valid, first digit 9", "9000000000000001", 7, "");
    row("wrong check digit", "4111111111111112", 0, "");
    row("one digit changed", "5555555555555444", 0, "");
    row("empty", "", 0, "");
    row("blanks only", "    ", 0, "");
    row("letters only", "ABCD", 0, "");
    // Only ASCII digits count, so this number holds no digits at all and gets 0, like the empty
    // one.
    row("non-ASCII digits are no digits", "٤١١١١١١١١١١١١١١١", 0, "");
    // Separators are skipped: groups check like the bare digits.
    row("in groups with blanks", "4111 1111 1111 1111 ", 2, "Visa");
    row("in groups with hyphens", "5555-5555-5555-4444", 3, "MasterCard");
    // The kind comes from the first two characters of the trimmed text, not the first two digits.
    row("blank after the first digit names no kind", "3 78282246310005", 1, "");
    row("leading blank is trimmed for the kind", " 378282246310005", 1, "American Express");
    // Only the first 20 characters count: the 20th digit is the check digit.
    row("20 digits", "41111111111111111115", 2, "Visa");
    row("21st digit ignored", "411111111111111111157", 2, "Visa");
    row("25 digits, first 20 valid", "4111111111111111111500000", 2, "Visa");
    // Here the first 20 digits fail, so the valid-looking tail cannot save the number.
    row("25 digits, first 20 wrong", "4136314419803963695471903", 0, "");
    row("amex of 21 digits", "378282246310005000029", 1, "American Express");
    // Worked: the first 20 characters hold 4000000000000000, whose doubled 4 gives a sum of 8 and
    // fails; the trailing 006, which would make the sum 10, is never read.
    row("groups past 20 characters", "4000 0000 0000 0000 006", 0, "");
    // Worked: the doubled blanks leave only fourteen digits, 41111111111111, in the first 20
    // characters; they sum to 27 and fail.
    row("blanks push digits past 20", "4111  1111  1111  1111", 0, "");
}

void TestPaymentChecks::cardNumbers()
{
    QFETCH(QString, number);
    QFETCH(int, vc);
    QFETCH(QString, kind);
    QCOMPARE(Vc(number), vc);
    // Vc gets the raw text but CardKind the trimmed one, which is how the leading-blank row above
    // still names American Express.
    QCOMPARE(CardKind(Vc(number), number.trimmed()), kind);
}

void TestPaymentChecks::changeAlpha_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("changed");
    // Capitals become their two-digit values, A = 10 up to Z = 35, so X becomes 33; nothing else
    // is changed.
    QTest::newRow("A and Z") << "AZ"
                             << "1035";
    QTest::newRow("digits stay") << "X0542"
                                 << "330542";
    QTest::newRow("lower case stays") << "itX"
                                      << "it33";
    QTest::newRow("others stay") << QString::fromUtf8("É. -") << QString::fromUtf8("É. -");
    QTest::newRow("empty") << ""
                           << "";
}

void TestPaymentChecks::changeAlpha()
{
    QFETCH(QString, text);
    QFETCH(QString, changed);
    QCOMPARE(ChangeAlpha(text), changed);
}

void TestPaymentChecks::ibanRemainder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("remainder");
    // A valid IBAN leaves 1 under the usual mod-97 rule, once its first four characters are moved
    // behind the rest.
    QTest::newRow("valid") << "IT60X0542811101000000123456" << 1;
    // Worked: after the rearrangement the check digits are the last two digits of the number, so
    // raising 60 to 61 adds 1 and the remainder goes from 1 to 2.
    QTest::newRow("check digits off by one") << "IT61X0542811101000000123456" << 2;
    QTest::newRow("lower case") << "it60x0542811101000000123456" << 1;
    // The word IBAN is dropped wherever it stands, so both rows reduce the same text.
    QTest::newRow("word IBAN in front") << "IBANGB82WEST12345698765432" << 1;
    QTest::newRow("word IBAN inside") << "GB82WESTIBAN12345698765432" << 1;
    // Text that is refused, like this one, the bare word or any row with a sign, stop, blank or
    // accent below, gives 0, a remainder no valid IBAN has.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("only the word") << "IBAN" << 0;
    QTest::newRow("full stop") << "IT60X0542811101000000123.56" << 0;
    QTest::newRow("accented letter") << QString::fromUtf8("IT60X05428111010000001234È6") << 0;
    // A sign inside the digits is no number, wherever it falls.
    QTest::newRow("minus sign") << "IT60X0542811101000000-23456" << 0;
    QTest::newRow("plus sign") << "IT60+0542811101000000123456" << 0;
    QTest::newRow("blank") << "IT60X054281110 000000123456" << 0;
    // Far longer than any integer: still reduced exactly.
    QTest::newRow("200 digits")
        << "29141777631706690743915000806360837783533740681241586834497869073662585178128657070499"
           "96228303883685957489068288360759838675650889957903289218401107043419254122482447577104"
           "6563414839603062027868387380"
        << 20;
}

void TestPaymentChecks::ibanRemainder()
{
    QFETCH(QString, text);
    QFETCH(int, remainder);
    QCOMPARE(CalculateDigits(text), remainder);
}

void TestPaymentChecks::ibans_data()
{
    QTest::addColumn<QString>("iban");
    QTest::addColumn<bool>("valid");
    QTest::newRow("Italy") << "IT60X0542811101000000123456" << true;
    QTest::newRow("San Marino") << "SM86U0322509800000000270100" << true;
    // CheckIBAN accepts this 22-character IBAN, although the IBAN window rejects any length but
    // 27.
    QTest::newRow("Germany") << "DE89370400440532013000" << true;
    QTest::newRow("lower case") << "it60x0542811101000000123456" << true;
    // Blanks between groups, the word IBAN and lower case are all allowed, unlike a stop inside
    // the digits.
    QTest::newRow("in groups") << "IT60 X054 2811 1010 0000 0123 456" << true;
    QTest::newRow("word IBAN in front") << "IBAN IT60 X054 2811 1010 0000 0123 456" << true;
    QTest::newRow("wrong check digits") << "IT61X0542811101000000123456" << false;
    QTest::newRow("two digits swapped") << "IT60X0542811101000000124356" << false;
    QTest::newRow("full stop") << "IT60X0542811101000000123.56" << false;
    QTest::newRow("empty") << "" << false;
    // Remainder 1, but nothing like an IBAN.
    QTest::newRow("two digits among blanks") << "0                         1" << false;
}

void TestPaymentChecks::ibans()
{
    QFETCH(QString, iban);
    QFETCH(bool, valid);
    QCOMPARE(CheckIBAN(iban), valid);
}

QTEST_GUILESS_MAIN(TestPaymentChecks)
#include "tst_paymentchecks.moc"
