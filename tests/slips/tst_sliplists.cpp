#include <QtTest>

#include "TestSupport.h"
#include "platform/ListFind.h"
#include "platform/StrUtils.h"
#include "slips/SchedaBollettino.h"
#include "slips/SlipLists.h"

#include <QFile>

using F = TSchedaBollettino;

class TestSlipLists : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void line_data();
    void line();
    void lineOfAnyStoredBytes();
    void filling_data();
    void filling();
    void missingArchiveIsCreatedEmpty();
    void damagedDueDateIsSkipped();
    void findInList_data();
    void findInList();
    void listOrder_data();
    void listOrder();
    void listOrderOfManyLikeLines();
    void listOrderOfRepeatedLongLines();
    void listOrderOfRandomLists();
    void everyEqualCardInArchiveOrder();

private:
    void write(const QList<TSchedaBollettino>& cards);
    static TSchedaBollettino slip(const QString& due, const QString& paid, const QString& payer);
    QString path() const { return m_env->file(QStringLiteral("2014.bol")); }
    std::unique_ptr<TestEnvironment> m_env;
};

void TestSlipLists::init()
{
    m_env.reset();
    m_env = std::make_unique<TestEnvironment>(); // today is 15/06/2014
    FormatSettings::applyItalian();
}

TSchedaBollettino TestSlipLists::slip(const QString& due, const QString& paid, const QString& payer)
{
    TSchedaBollettino s;
    s.setText(F::DataScade, due);
    s.setText(F::Saldato, paid);
    s.setText(F::Esecutore, payer);
    return s;
}

void TestSlipLists::write(const QList<TSchedaBollettino>& cards)
{
    QFile f(path());
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (const TSchedaBollettino& s : cards)
        f.write(s.bytes());
}

void TestSlipLists::line_data()
{
    QTest::addColumn<QStringList>(
        "fields"); // due, amount, payer, code, town, province, tariff, notes
    QTest::addColumn<QString>("expected");
    QTest::newRow("full")
        << QStringList{"31/01/2014", "1.250,50", "ROSSI MARIO", "RSSMRA80A01H501U",
                       "ROMA",       "RM",       "8001",        " nota finale "}
        << QStringLiteral("Scad. 31/01/2014  € 1.250,50     ROSSI MARIO           "
                          "  C.F. RSSMRA80A01H501U  ROMA RM              TAR. "
                          "8001  nota finale");
    QTest::newRow("empty card: no town leaves the blank, notes add nothing")
        << QStringList{"", "", "", "", "", "", "", ""}
        << QStringLiteral("Scad. %1  € %2  %3 C.F. %4  %5 TAR. %6  ")
               .arg(QString(10, u' '), QString(11, u' '), QString(23, u' '), QString(16, u' '),
                    QString(20, u' '), QString(4, u' '));
    QTest::newRow("long texts cut, blanks trimmed first")
        << QStringList{"  01/12/2014",
                       "12345678901234",
                       "  ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                       "RSSMRA80A01H501U",
                       "SAN GIOVANNI IN PERSICETO",
                       "BO",
                       "8001",
                       ""}
        << QStringLiteral(
               "Scad. 01/12/2014  € 12345678901  ABCDEFGHIJKLMNOPQRSTUVW C.F. "
               "RSSMRA80A01H501U  SAN GIOVANNI IN P BO TAR. 8001  "); // the town field holds 17
}

void TestSlipLists::line()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, expected);
    TSchedaBollettino s;
    const int order[] = {F::DataScade, F::Intero,  F::Esecutore,  F::CodFisc,
                         F::ComuneRes, F::ProvRes, F::CodTariffa, F::Note};
    for (int i = 0; i < 8; ++i)
        s.setText(order[i], fields[i]);
    const QString line = RigaBollettino(s);
    QCOMPARE(line, expected);
    QCOMPARE(line.left(112).size(), 112);
}

void TestSlipLists::lineOfAnyStoredBytes()
{
    // Cards of random bytes (damaged lengths, controls, every code page character) give the
    // line of the fields as read, each blank-padded or cut to its width.
    const auto piece = [](const QString& text, int width) {
        return LeftStr(TrimCtl(text) + QString(width, u' '), width);
    };
    QRandomGenerator random(2443);
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes(F::Size, Qt::Uninitialized);
        for (char& b : bytes)
            b = char(random.bounded(256));
        TSchedaBollettino s;
        s.setBytes(bytes);
        const QString residence = s.text(F::ComuneRes) + u' ' + s.text(F::ProvRes);
        const QString expected =
            "Scad. " + piece(s.text(F::DataScade), 10) + "  € " + piece(s.text(F::Intero), 11) +
            "  " + piece(s.text(F::Esecutore), 23) + " C.F. " + piece(s.text(F::CodFisc), 16) +
            "  " + LeftStr(residence + QString(20, u' '), 20) + " TAR. " +
            piece(s.text(F::CodTariffa), 4) + "  " + s.text(F::Note);
        QCOMPARE(RigaBollettino(s), expected);
    }
}

void TestSlipLists::filling_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("payers");
    // Cards: due date, paid flag, payer.
    QTest::newRow("unpaid") << int(SlipLists::Kind::Unpaid)
                            << QStringList{"UNPAID DUE", "UNPAID TODAY", "UNPAID TOMORROW"};
    QTest::newRow("expired") << int(SlipLists::Kind::Expired)
                             << QStringList{"UNPAID DUE", "UNPAID TODAY"};
}

void TestSlipLists::filling()
{
    QFETCH(int, kind);
    QFETCH(QStringList, payers);
    write({slip("01/01/2014", "No", "UNPAID DUE"), slip("01/01/2014", "Sì", "PAID"),
           slip("01/01/2014", "", "BLANK FLAG"), slip("01/01/2014", "no", "LOWER CASE FLAG"),
           slip("15/06/2014", "No", "UNPAID TODAY"), slip("16/06/2014", "No", "UNPAID TOMORROW")});
    QStringList lines;
    QVERIFY(SlipLists::fill(path(), SlipLists::Kind(kind), lines));
    QStringList listed;
    for (const QString& l : lines)
        listed << l.mid(33, 23).trimmed();
    QCOMPARE(listed, payers);
}

void TestSlipLists::missingArchiveIsCreatedEmpty()
{
    QStringList lines;
    QVERIFY(SlipLists::fill(path(), SlipLists::Kind::Expired, lines));
    QVERIFY(lines.isEmpty());
    QVERIFY(QFile::exists(path()));
    QCOMPARE(QFileInfo(path()).size(), 0);
}

void TestSlipLists::damagedDueDateIsSkipped()
{
    write({slip("01/02/2014", "No", "BEFORE"), slip("31/02/2014", "No", "BAD DATE"),
           slip("01/03/2014", "No", "AFTER")});
    QStringList expired;
    QVERIFY(SlipLists::fill(path(), SlipLists::Kind::Expired, expired));
    // The card after the damaged one is not hidden from the clerk.
    QCOMPARE(expired.size(), 2);
    QVERIFY(expired.at(0).contains("BEFORE"));
    QVERIFY(expired.at(1).contains("AFTER"));
    QStringList unpaid;
    QVERIFY(SlipLists::fill(path(), SlipLists::Kind::Unpaid, unpaid));
    QCOMPARE(unpaid.size(), 3);
}

void TestSlipLists::findInList_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("lastKey");
    QTest::addColumn<int>("found");
    // Lines: 0 "ROSSI MARIO", 1 "BIANCHI ROSA", 2 "ROSSINI CITTÀ", 3 "VERDI città"
    QTest::newRow("new key starts at the top") << 3 << "rossi"
                                               << "" << 0;
    QTest::newRow("same key moves on") << 0 << "rossi"
                                       << "rossi" << 2;
    QTest::newRow("same key wraps round") << 2 << "rossi"
                                          << "rossi" << 0;
    QTest::newRow("only the selected line matches: it stays") << 1 << "bianchi"
                                                              << "bianchi" << 1;
    QTest::newRow("changed key restarts from the top") << 2 << "ros"
                                                       << "rossi" << 0;
    QTest::newRow("accented capital is not folded") << 0 << "città"
                                                    << "" << 3;
    QTest::newRow("accented capital in the key finds only itself") << 0 << "cittÀ"
                                                                   << "" << 2;
    QTest::newRow("trailing blank must be followed by a blank") << 0 << "rossi "
                                                                << "" << 0;
    QTest::newRow("trailing blank skips a longer word") << 0 << "rossini "
                                                        << "" << 2;
    QTest::newRow("nothing found") << 1 << "neri"
                                   << "" << -1;
    QTest::newRow("empty key never matches") << 1 << ""
                                             << "" << -1;
}

void TestSlipLists::findInList()
{
    QFETCH(int, selected);
    QFETCH(QString, key);
    QFETCH(QString, lastKey);
    QFETCH(int, found);
    const QStringList lines{"ROSSI MARIO", "BIANCHI ROSA", "ROSSINI CITTÀ ", "VERDI città"};
    QCOMPARE(FindInList(lines, selected, key, lastKey), found);
}

void TestSlipLists::listOrder_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("day of the month first") << QStringList{"Scad. 31/01/2014", "Scad. 01/12/2014"}
                                            << QStringList{"Scad. 01/12/2014", "Scad. 31/01/2014"};
    QTest::newRow("A to Z folded, equal lines keep their order")
        << QStringList{"rossi 2", "ROSSI 1", "Rossi 1", "rossi 1"}
        << QStringList{"ROSSI 1", "Rossi 1", "rossi 1", "rossi 2"};
    // Folded, Z comes after the characters between Z and a.
    QTest::newRow("Z after [") << QStringList{"Zeta", "[nota]"} << QStringList{"[nota]", "Zeta"};
    QTest::newRow("accented capital is not folded")
        << QStringList{"àlfa", "Àlfa", "beta"} << QStringList{"beta", "Àlfa", "àlfa"};
    QTest::newRow("a shorter line first")
        << QStringList{"ROSSI ", "rossi"} << QStringList{"rossi", "ROSSI "};
}

void TestSlipLists::listOrder()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, listed);
    SortListLines(given);
    QCOMPARE(given, listed);
}

namespace {

// Sorts `given` and compares it with a plain stable sort by the rule: equal lines are told apart
// by where their text lives, so the order of equal lines is checked too (the sort moves lines,
// never copies them).
void checkAgainstStableSort(QStringList given, const QString& what)
{
    const auto lessByRule = [](const QString& a, const QString& b) {
        const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        const qsizetype n = std::min(a.size(), b.size());
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t ca = fold(a.at(i).unicode()), cb = fold(b.at(i).unicode());
            if (ca != cb)
                return ca < cb;
        }
        return a.size() < b.size();
    };
    QList<int> order(given.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return lessByRule(given.at(a), given.at(b)); });
    QStringList expected;
    QList<const QChar*> expectedData;
    for (int i : order) {
        expected << given.at(i);
        expectedData << given.at(i).constData();
    }
    QStringList sorted = given;
    given.clear();
    SortListLines(sorted);
    QCOMPARE(sorted, expected);
    for (int i = 0; i < sorted.size(); ++i)
        if (!sorted.at(i).isEmpty() && sorted.at(i).constData() != expectedData.at(i))
            QFAIL(
                qPrintable(QStringLiteral("equal lines out of order at %1, %2").arg(i).arg(what)));
}

} // namespace

// Long runs of lines equal up to some point, lines that are prefixes of others, NULs, case
// differences and characters above Z and above U+D800, against a plain stable sort by the rule.
void TestSlipLists::listOrderOfManyLikeLines()
{
    const char16_t alphabet[] = {u'a',     u'A', u'b',  u'B',      u'z',      u'Z',
                                 u'[',     u' ', u'\0', u'\u00C0', u'\u00E0', char16_t(0xD83D),
                                 u'\uFFFF'};
    QRandomGenerator random(20140615);
    // -1: each line's beginning drawn at random, the longest one rare.
    for (const int stem : {0, 15, 16, 17, 40, -1}) {
        QStringList given;
        for (int i = 0; i < 3000; ++i) {
            // A shared beginning, then a short tail, so most lines tie over whole key widths.
            const int shared = stem >= 0 ? stem
                               : random.bounded(20) == 0
                                   ? 32
                                   : std::array{0, 15, 16, 17}[random.bounded(4)];
            QString line = QString(shared, u'x');
            const int tail = random.bounded(5);
            for (int k = 0; k < tail; ++k)
                line += QChar(alphabet[random.bounded(int(std::size(alphabet)))]);
            if (random.bounded(3) == 0)
                line.truncate(random.bounded(int(line.size()) + 1));
            given << line;
        }
        checkAgainstStableSort(given, QStringLiteral("stem %1").arg(stem));
        if (QTest::currentTestFailed())
            return;
    }
}

// An archive holding each card several times, as one copied into a year twice over: long lines
// repeated far apart, some copies differing only in case, others only near their end, only in
// length or only as [ and { do, and long runs of lines alike for a good part of their length.
void TestSlipLists::listOrderOfRepeatedLongLines()
{
    QRandomGenerator random(20140616);
    QStringList distinct;
    for (int d = 0; d < 300; ++d) {
        // One in three shares its first 100 characters with many others.
        QString line = d % 3 == 0 ? QString(100, u'S') : QString();
        while (line.size() < 120)
            line += QChar(u'a' + random.bounded(3));
        if (d % 5 == 0)
            line.truncate(random.bounded(30, 121));
        distinct << line;
    }
    QStringList given;
    for (int copy = 0; copy < 10; ++copy) {
        for (const QString& line : distinct) {
            QString copied(line.constData(), line.size()); // text of its own
            const int change = random.bounded(8);
            if (change == 0 && !copied.isEmpty())
                copied[random.bounded(int(copied.size()))] = u'B'; // folds to b
            else if (change == 1 && !copied.isEmpty())
                copied[copied.size() - 1] = u'c';
            else if (change == 2)
                copied += u'a';
            else if (change <= 4 && !copied.isEmpty()) // [ and { differ only as A and a do
                copied[copied.size() / 2] = change == 3 ? u'[' : u'{';
            given << copied;
        }
    }
    checkAgainstStableSort(given, QStringLiteral("repeated lines"));
}

// Many random lists of lines that share long beginnings and part anywhere, little by little or
// at once: variants by case, by accented case (not folded), as [ and { do, by length, exact and
// case-only copies of one another, and empty lines, against a plain stable sort by the rule.
void TestSlipLists::listOrderOfRandomLists()
{
    const char16_t alphabet[] = {u'a',
                                 u'A',
                                 u'b',
                                 u'B',
                                 u'z',
                                 u'Z',
                                 u'[',
                                 u'{',
                                 u' ',
                                 u'0',
                                 u'9',
                                 u'\0',
                                 u'\x7F',
                                 u'\u00C0',
                                 u'\u00E0',
                                 u'\u20AC',
                                 char16_t(0xD83D),
                                 u'\uFFFF'};
    const auto anyChar = [&](QRandomGenerator& random) {
        return QChar(alphabet[random.bounded(int(std::size(alphabet)))]);
    };
    // Changes a character into one that differs only in case, in accented case or as [ and {.
    const auto variant = [](QChar c) {
        switch (c.unicode()) {
        case u'\u00C0':
            return QChar(u'\u00E0');
        case u'\u00E0':
            return QChar(u'\u00C0');
        case u'[':
            return QChar(u'{');
        case u'{':
            return QChar(u'[');
        default:
            return c.isLetter() && c.unicode() < 128 ? QChar(c.unicode() ^ 0x20) : c;
        }
    };
    QRandomGenerator random(20140617);
    for (int round = 0; round < 400; ++round) {
        // One text the lines are cut from, up to several windows long.
        QString base;
        const int baseLength = random.bounded(std::array{8, 40, 200, 400}[round % 4]);
        for (int i = 0; i < baseLength; ++i)
            base += random.bounded(4) == 0 ? anyChar(random) : QChar(u'a' + random.bounded(3));
        QStringList given;
        const int count = random.bounded(1, round % 10 == 0 ? 2000 : 200);
        for (int i = 0; i < count; ++i) {
            const int kind = random.bounded(10);
            if (kind == 0) {
                given << QString();
            } else if (kind <= 2 && !given.isEmpty()) {
                // A copy with a text of its own, at times in another case.
                QString copy = given.at(random.bounded(int(given.size())));
                copy.detach();
                if (kind == 2)
                    for (QChar& c : copy)
                        if (c.unicode() < 128 && random.bounded(3) == 0)
                            c = variant(c);
                given << copy;
            } else {
                // Most of the text, a few characters changed, and at times a tail of its own.
                QString line = base.left(baseLength - random.bounded(std::min(baseLength, 3) + 1));
                const int changes = random.bounded(4);
                for (int k = 0; k < changes && !line.isEmpty(); ++k) {
                    const int at = random.bounded(int(line.size()));
                    line[at] = random.bounded(2) ? variant(line.at(at)) : anyChar(random);
                }
                for (int tail = random.bounded(3) == 0 ? random.bounded(1, 20) : 0; tail > 0;
                     --tail)
                    line += anyChar(random);
                given << line;
            }
        }
        checkAgainstStableSort(given, QStringLiteral("round %1").arg(round));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestSlipLists::everyEqualCardInArchiveOrder()
{
    TSchedaBollettino first = slip("01/01/2014", "No", "SAME");
    first.setText(F::Causale, "FIRST");
    TSchedaBollettino later = slip("01/01/2014", "Sì", "SAME");
    later.setText(F::Causale, "LATER");
    write({first, slip("02/01/2014", "No", "OTHER"), later});
    QStringList found;
    const auto collect = [&found](const TSchedaBollettino& s, int number) {
        found << QStringLiteral("%1 %2").arg(number).arg(s.text(F::Causale));
    };
    QVERIFY(SlipLists::forEachByLine(path(), RigaBollettino(first) + "  ", collect));
    QCOMPARE(found, (QStringList{"1 FIRST", "3 LATER"}));

    found.clear();
    QVERIFY(SlipLists::forEachByLine(path(), "Scad. nothing like it", collect));
    QVERIFY(found.isEmpty());
}

QTEST_MAIN(TestSlipLists)
#include "tst_sliplists.moc"
