/*
 * Tests PaymentSummary on archive files written card by card. fill reads a year's archive, keeps
 * the cards matching a name, a fiscal code and a date interval, appends one text line per card and
 * adds up their amounts; totalText formats that sum. Each test gets a fresh TestEnvironment and
 * the Italian formats in init, then write lays its cards out in 2014.bol. Other tests pin how a
 * damaged card stops the run, that a missing archive is created, and the parsing of month names,
 * dates and years.
 */
#include <QtTest>

#include "TestSupport.h"
#include "slips/PaymentSummary.h"
#include "slips/SchedaBollettino.h"

#include <QFile>

using F = TSchedaBollettino;
using PaymentSummary::Request;

// One card: due date, amount, payer, fiscal code, paid flag.
struct Card {
    // paid defaults to Sì, so only cards giving a fifth value are unpaid.
    QString due, amount, payer, codFisc, paid = QStringLiteral("Sì");
};
Q_DECLARE_METATYPE(QList<Card>)

class TestPaymentSummary : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void selection_data();
    void selection();
    void failureStopsWithZeroTotal_data();
    void failureStopsWithZeroTotal();
    void missingArchiveIsCreatedEmpty();
    void totalText_data();
    void totalText();
    void requestTexts();

private:
    void write(const QList<Card>& cards);
    QString path() const { return m_env->file(QStringLiteral("2014.bol")); }
    std::unique_ptr<TestEnvironment> m_env;
};

void TestPaymentSummary::init()
{
    // The previous environment is destroyed before the next one is built.
    m_env.reset();
    m_env = std::make_unique<TestEnvironment>();
    // The totals compared below use a decimal comma.
    FormatSettings::applyItalian();
}

void TestPaymentSummary::write(const QList<Card>& cards)
{
    QFile f(path());
    // Truncate, so each data row starts from an empty archive.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const Card& c : cards) {
        TSchedaBollettino s;
        s.setText(F::DataScade, c.due);
        s.setText(F::Intero, c.amount);
        s.setText(F::Esecutore, c.payer);
        s.setText(F::CodFisc, c.codFisc);
        s.setText(F::Saldato, c.paid);
        // Cards are appended back to back in list order, which is the order fill reads them.
        f.write(s.bytes());
    }
}

static Request request(const QString& name, const QString& cf, const QString& from = "01/01/2014",
                       const QString& to = "31/12/2014")
{
    // Both bounds are parsed as dd/MM/yyyy; the defaults span all of 2014.
    return {name, cf, QDate::fromString(from, "dd/MM/yyyy"), QDate::fromString(to, "dd/MM/yyyy")};
}

void TestPaymentSummary::selection_data()
{
    QTest::addColumn<QList<Card>>("cards");
    QTest::addColumn<Request>("filter");
    QTest::addColumn<QStringList>("listed"); // payers, archive order
    QTest::addColumn<QString>("total");

    // Totals of the rows below: with no filter, 150 + 0,50 + 20 + 7,25 = 177,75. rossi drops
    // BIANCHI, giving 170,50. ROSSI with its blank drops the bare ROSSI, giving 150,50. rss
    // matches RSSMRA and RSSXXX but not DRSNNA, giving 170,00.
    const QList<Card> people = {
        {"10/03/2014", "150,00", "ROSSI MARIO", "RSSMRA80A01H501U"},
        {"11/03/2014", "0,50", "DE ROSSI ANNA", "DRSNNA75B41F205X", "No"},
        {"12/03/2014", "20,00", "ROSSI", "RSSXXX"},
        {"13/03/2014", "7,25", "BIANCHI LUCA", "BNCLCU70C10L219K"},
    };
    QTest::newRow("no filter: every card, paid or not")
        << people << request("", "")
        << QStringList{"ROSSI MARIO", "DE ROSSI ANNA", "ROSSI", "BIANCHI LUCA"} << "177,75";
    QTest::newRow("name as typed in lower case, blanks count as no filter")
        << people << request("rossi", "  ") << QStringList{"ROSSI MARIO", "DE ROSSI ANNA", "ROSSI"}
        << "170,50";
    QTest::newRow("a trailing blank is part of the name filter")
        << people << request("ROSSI ", "") << QStringList{"ROSSI MARIO", "DE ROSSI ANNA"}
        << "150,50";
    QTest::newRow("both filters must match")
        << people << request("rossi", "rss") << QStringList{"ROSSI MARIO", "ROSSI"} << "170,00";
    QTest::newRow("fiscal code alone")
        << people << request("", "bnc") << QStringList{"BIANCHI LUCA"} << "7,25";
    QTest::newRow("no match") << people << request("VERDI", "") << QStringList{} << "0,00";
    QTest::newRow("interval bounds included, the days around left out")
        << people << request("", "", "11/03/2014", "12/03/2014")
        << QStringList{"DE ROSSI ANNA", "ROSSI"} << "20,50";
    QTest::newRow("one day") << people << request("", "", "13/03/2014", "13/03/2014")
                             << QStringList{"BIANCHI LUCA"} << "7,25";
    QTest::newRow("whole euros get the cents")
        << QList<Card>{{"01/01/2014", "100,00", "A"}, {"02/01/2014", "50,00", "B"}}
        << request("", "") << QStringList{"A", "B"} << "150,00";
    // 99999,99 + 23456,71 = 123456,70, written without grouping.
    QTest::newRow("no thousands separator")
        << QList<Card>{{"01/01/2014", "99999,99", "A"}, {"02/01/2014", "23456,71", "B"}}
        << request("", "") << QStringList{"A", "B"} << "123456,70";
    QList<Card> tenths;
    for (int i = 0; i < 10; ++i)
        tenths.append({"01/02/2014", "0,10", "T"});
    QTest::newRow("ten times 0,10 is exactly 1,00")
        << tenths << request("", "") << QStringList(10, "T") << "1,00";
    // 0,12345 becomes 0,1235, so 1 + 0,1235 + 2,5 = 3,6235.
    QTest::newRow("a fifth decimal is rounded, the total keeps four")
        << QList<Card>{{"01/01/2014", "1,00", "A"},
                       {"02/01/2014", "0,12345", "B"},
                       {"03/01/2014", "2,5", "C"}}
        << request("", "") << QStringList{"A", "B", "C"} << "3,6235";
    // 31/02 is no date, yet fill succeeds, because the name filter rejects BIANCHI before its date
    // is read.
    QTest::newRow("damaged due date of a card the payer filter leaves out is never read")
        << QList<Card>{{"31/02/2014", "5,00", "BIANCHI"}, {"01/05/2014", "5,00", "ROSSI"}}
        << request("ROSSI", "") << QStringList{"ROSSI"} << "5,00";
}

void TestPaymentSummary::selection()
{
    QFETCH(QList<Card>, cards);
    QFETCH(Request, filter);
    QFETCH(QStringList, listed);
    QFETCH(QString, total);
    write(cards);

    QStringList lines;
    Currency sum;
    QVERIFY(PaymentSummary::fill(path(), filter, lines, sum));
    QStringList payers;
    // Each line holds the payer in the 23 characters from column 33.
    for (const QString& line : lines)
        payers << line.mid(33, 23).trimmed();
    QCOMPARE(payers, listed);
    QCOMPARE(PaymentSummary::totalText(sum), total);
}

void TestPaymentSummary::failureStopsWithZeroTotal_data()
{
    QTest::addColumn<Card>("damaged");
    QTest::addColumn<int>("linesKept"); // of the damaged card and the good one before it
    // An amount failure keeps the damaged card's line after the good one, so 2 lines; a due date
    // failure comes before its line is added, so 1 line.
    QTest::newRow("empty amount") << Card{"02/01/2014", "", "X"} << 2;
    QTest::newRow("amount with letters") << Card{"02/01/2014", "12,3O", "X"} << 2;
    QTest::newRow("amount with a thousands point") << Card{"02/01/2014", "1.250,50", "X"} << 2;
    QTest::newRow("due date that is no date") << Card{"31/02/2014", "1,00", "X"} << 1;
    QTest::newRow("empty due date") << Card{"", "1,00", "X"} << 1;
}

void TestPaymentSummary::failureStopsWithZeroTotal()
{
    QFETCH(Card, damaged);
    QFETCH(int, linesKept);
    write({{"01/01/2014", "10,00", "A"}, damaged, {"03/01/2014", "10,00", "B"}});

    QStringList lines;
    // Starts at 5, so the check shows the failure sets the sum to zero rather than leaving it as
    // it was.
    Currency sum = Currency::fromWhole(5);
    // fill returns false and stops, so card B after the damaged one is never listed.
    QVERIFY(!PaymentSummary::fill(path(), request("", ""), lines, sum));
    QCOMPARE(lines.size(), linesKept);
    QCOMPARE(PaymentSummary::totalText(sum), "0,00");
}

void TestPaymentSummary::missingArchiveIsCreatedEmpty()
{
    QStringList lines;
    Currency sum;
    // A missing archive is no failure: fill creates it empty and returns true.
    QVERIFY(PaymentSummary::fill(path(), request("", ""), lines, sum));
    QVERIFY(lines.isEmpty());
    QCOMPARE(PaymentSummary::totalText(sum), "0,00");
    QVERIFY(QFile::exists(path()));
    QCOMPARE(QFileInfo(path()).size(), 0);
}

void TestPaymentSummary::totalText_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("text");
    // Units are ten-thousandths: 5000 is 0,50. Trailing zeros are dropped down to two decimals, so
    // 12340 shows 1,234.
    QTest::newRow("zero") << qint64(0) << "0,00";
    QTest::newRow("cents") << qint64(5000) << "0,50";
    QTest::newRow("one cent digit filled") << qint64(1505000) << "150,50";
    QTest::newRow("four decimals kept") << qint64(12345) << "1,2345";
    QTest::newRow("three decimals kept") << qint64(12340) << "1,234";
    QTest::newRow("negative") << qint64(-1505000) << "-150,50";
    // The qint64 maximum, 9223372036854775807 units, shows all four decimals.
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "922337203685477,5807";
}

void TestPaymentSummary::totalText()
{
    QFETCH(qint64, units);
    QFETCH(QString, text);
    QCOMPARE(PaymentSummary::totalText(Currency::fromUnits(units)), text);
}

void TestPaymentSummary::requestTexts()
{
    using namespace PaymentSummary;
    // Names match whole, ignoring case and surrounding blanks; abbreviations and accented
    // misspellings give 0.
    QCOMPARE(monthNumber("Gennaio"), 1);
    QCOMPARE(monthNumber(" DICEMBRE "), 12);
    QCOMPARE(monthNumber("gen"), 0);
    QCOMPARE(monthNumber("Marzò"), 0);
    // The parts are trimmed and rebuilt as dd/MM/yyyy; an unknown month gives an empty text.
    QCOMPARE(dateText(" 05", "settembre", "2014 "), "05/09/2014");
    QCOMPARE(dateText("05", "sett", "2014"), "");
    for (const char* year : {"2014", "0999"})
        QVERIFY2(isYear(year), year);
    // A year is exactly four ASCII digits: three or five digits, blanks, path characters, letters
    // and full-width digits are all refused.
    for (const char* year : {"201", "20145", " 201", "../x", "20a4", "２０１４", ""})
        QVERIFY2(!isYear(QString::fromUtf8(year)), year);
}

QTEST_GUILESS_MAIN(TestPaymentSummary)
#include "tst_paymentsummary.moc"
