/*
 * Table-driven check of Currency::fromText. Each row sets the decimal separator, parses a text,
 * and says whether it converts and to how many units. Amounts are held in units of one
 * ten-thousandth, so "150" gives 1500000 and "0,0001" gives 1. Rows cover signs, surrounding
 * blanks, rounding of a fifth decimal half away from zero, the exact 64-bit limits, and text that
 * must be refused.
 */
#include <QTest>

#include <limits>
#include <optional>

#include "platform/Currency.h"
#include "platform/FormatSettings.h"

class TestCurrency : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every row, so a separator set by one row never carries into the next.
    void cleanup() { FormatSettings::reset(); }
    void fromText_data();
    void fromText();
};

void TestCurrency::fromText_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<qint64>("units");

    // The limits written as amounts: max is 9223372036854775807 units, which is
    // "922337203685477,5807" with four decimals. One more ten-thousandth in either direction must
    // be refused.
    const qint64 max = std::numeric_limits<qint64>::max();
    const qint64 min = std::numeric_limits<qint64>::min();
    const struct {
        char separator;
        const char* text;
        bool converts;
        qint64 units;
    } rows[] = {
        {',', "0", true, 0},
        {',', "150", true, 1500000},
        {',', "00012", true, 120000},
        {',', "99999999", true, 999999990000},
        {',', "150,5", true, 1505000},
        {',', "0,0001", true, 1},
        {',', "12,3456", true, 123456},
        {',', "-12,05", true, -120500},
        {',', "+7", true, 70000},
        {',', " 42 ", true, 420000},
        {',', "922337203685477,5807", true, max},
        {',', "-922337203685477,5808", true, min},
        // Past 4 decimals the fifth decides, half away from zero.
        {',', "0,12345", true, 1235},
        {',', "0,12344999", true, 1234},
        {',', "-0,12345", true, -1235},
        {',', "1,23456", true, 12346},
        {',', "0,00004", true, 0},
        {',', "0,00005", true, 1},
        {',', "0,99995", true, 10000},
        {',', "9,999999999999", true, 100000},
        {',', "922337203685477,58074", true, max},
        {',', "-922337203685477,58084", true, min},
        {',', "922337203685477,58075", false, 0},
        {',', "-922337203685477,58085", false, 0},
        {',', "1,23456a", false, 0},
        // The separator in force decides: a point is not a comma.
        {'.', "150.5", true, 1505000},
        {',', "150.5", false, 0},
        {'.', "150,5", false, 0},
        {',', "", false, 0},
        {',', "   ", false, 0},
        {',', "-", false, 0},
        {',', ",5", false, 0},
        {',', "5,", false, 0},
        {',', "1.000", false, 0},
        {',', "12a", false, 0},
        {',', "1 2", false, 0},
        {',', "--1", false, 0},
        {',', "1e3", false, 0},
        {',', "922337203685477,5808", false, 0},
        {',', "-922337203685477,5809", false, 0},
        {',', "99999999999999999999", false, 0},
    };
    // Each row is named by its separator and text, such as ", '150,5'", so a failing case names
    // itself.
    for (const auto& row : rows)
        QTest::addRow("%c '%s'", row.separator, row.text)
            << QChar::fromLatin1(row.separator) << QString::fromLatin1(row.text) << row.converts
            << row.units;
    // Digits of other scripts are not decimal digits here.
    QTest::addRow("arabic-indic digits")
        << QChar(u',') << QStringLiteral("\u0661\u0662") << false << qint64(0);
}

void TestCurrency::fromText()
{
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(qint64, units);

    // The separator has to be in force before parsing: the same "150.5" converts under '.' and is
    // refused under ','.
    FormatSettings::setDecimalSeparator(separator);
    const std::optional<Currency> amount = Currency::fromText(text);
    // Units are compared only for rows that convert; refused rows carry 0 just to fill the column.
    QCOMPARE(amount.has_value(), converts);
    if (converts)
        QCOMPARE(amount->units(), units);
}

QTEST_GUILESS_MAIN(TestCurrency)
#include "tst_currency.moc"
