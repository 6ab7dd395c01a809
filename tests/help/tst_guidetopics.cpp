/*
 * Checks the built-in help content: the tariff table with its 23 four-digit codes and the lines
 * built from it, and the guide topics for the start window and the two editors. A topic's body()
 * must join its paragraphs with an empty CR LF line, and checkBody splits the body back and
 * demands the exact paragraph list. The start-window topic embeds the tariff lines as bulleted
 * paragraphs, so it is checked against TariffTable::lines() itself. The two editor topics share
 * one data-driven test of title, paragraph count and last paragraph.
 */
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "help/GuideTopics.h"
#include "help/TariffTable.h"

// Registers GuideTopic with the meta-type system, so that whole topics can travel through QTest
// data columns in editorTopics_data.
Q_DECLARE_METATYPE(GuideTopic)

class TestGuideTopics : public QObject
{
    Q_OBJECT

private slots:
    void tariffTable();
    void startWindowTopic();
    void editorTopics_data();
    void editorTopics();
};

namespace {

// Two CR LF pairs: the first ends a paragraph and the second leaves an empty line before the next
// one.
const QString separator = QStringLiteral("\r\n\r\n");

// The body splits back into exactly its paragraphs, none empty, nothing around them.
void checkBody(const GuideTopic& topic)
{
    // Splitting with the same separator only gives back the list when no paragraph contains the
    // separator; a leading or trailing separator would add an empty item and break the equality.
    const QString body = topic.body();
    QCOMPARE(body.split(separator), topic.paragraphs);
    QVERIFY(!body.startsWith(u'\r') && !body.endsWith(u'\n'));
    for (const QString& paragraph : topic.paragraphs) {
        QVERIFY(!paragraph.trimmed().isEmpty());
        // A line break inside a paragraph could merge with the separator, so the body would no
        // longer split back into the same paragraphs.
        QVERIFY2(!paragraph.contains(u'\r') && !paragraph.contains(u'\n'), qPrintable(paragraph));
    }
}

} // namespace

void TestGuideTopics::tariffTable()
{
    const QList<TariffRow>& rows = TariffTable::rows();
    // Exactly 23 rows. The set of codes must also reach 23, which means no code appears twice.
    QCOMPARE(rows.size(), 23);
    QSet<QString> codes;
    for (const TariffRow& row : rows) {
        // Exactly four digits, anchored at both ends, so a longer or shorter code fails.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}$")).match(row.code).hasMatch(),
                 qPrintable(row.code));
        QVERIFY(!row.description.isEmpty());
        codes.insert(row.code);
    }
    QCOMPARE(codes.size(), 23);

    // The picker writes the first four characters of a line: they must be the code.
    const QStringList lines = TariffTable::lines();
    QCOMPARE(lines.size(), 23);
    // A line is the code, two blanks, a dash, two blanks and then the description.
    QCOMPARE(lines.first(),
             QStringLiteral("1417  -  PORTO PISTOLE, RIVOLTELLE O PISTOLE AUTOMATICHE, ARMI "
                            "LUNGHE DA FUOCO E BASTONE ANIMATO"));
    QCOMPARE(lines.at(17), QStringLiteral("7739  -  DIFFUSIONI TELEVISIVE VIA CAVO"));
    QCOMPARE(rows.last().code, QStringLiteral("8617"));
    // Since every code is four characters, the first four characters of line i must give back the
    // code of row i, in the same order.
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines.at(i).left(4), rows.at(i).code);
}

void TestGuideTopics::startWindowTopic()
{
    const GuideTopic topic = GuideTopics::avvio();
    QCOMPARE(topic.title, QStringLiteral("Uno sguardo a Quorvida."));
    // 45 paragraphs: 3 of introduction, 23 tariff lines at indexes 3 to 25, and 19 more from index
    // 26 on.
    QCOMPARE(topic.paragraphs.size(), 45);
    checkBody(topic);

    QVERIFY(topic.paragraphs.first().startsWith(QStringLiteral("Quorvida è un software")));
    QCOMPARE(topic.paragraphs.at(2),
             QStringLiteral(
                 "I codici delle voci di tariffa da riportare nel bollettini sono i seguenti:"));
    // Blocks 4 to 26: the tariff table, each row behind a bullet and one blank.
    const QStringList lines = TariffTable::lines();
    // Paragraph 3 + i is the bullet U+2022, one space, then tariff line i. Reordering the table or
    // changing a line therefore breaks this topic too.
    for (int i = 0; i < 23; ++i)
        QCOMPARE(topic.paragraphs.at(3 + i), QStringLiteral("\u2022 ") + lines.at(i));
    QVERIFY(topic.paragraphs.at(26).startsWith(QStringLiteral("In fase di stampa")));
    QCOMPARE(topic.paragraphs.at(42),
             QStringLiteral("L'accesso al software è protetto da una password aggiornabile "
                            "dall'utente che può essere cambiata tutte le volte che si desidera. "
                            "Per il primo accesso al programma, bisogna utilizzare la parola "
                            "chiave \"rezevedadadoze\" (scritta senza le virgolette)."));
    QVERIFY(topic.paragraphs.last().endsWith(
        QStringLiteral("tempi di apprendimento praticamente nulli.")));
}

// One row for each editor. editorTopics compares the fetched topic with its expected title,
// paragraph count and final paragraph, then runs checkBody on it.
void TestGuideTopics::editorTopics_data()
{
    QTest::addColumn<GuideTopic>("topic");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<QString>("lastParagraph");

    QTest::newRow("slip editor")
        << GuideTopics::bollettino()
        << QStringLiteral("Compilazione e stampa dei bollettini postali.") << 6
        << QStringLiteral(
               "Ciascun archivio annuale dei bollettini può essere esportato in un file di "
               "Microsoft Excel.");
    QTest::newRow("payer editor")
        << GuideTopics::esecutori() << QStringLiteral("Applicazione Anagrafica Esecutori.") << 10
        << QStringLiteral(
               "La scheda di ogni singolo esecutore può essere stampata su carta o salvata in un "
               "file PDF, mentre l'intero archivio può essere esportato in un file di Microsoft "
               "Excel.");
}

void TestGuideTopics::editorTopics()
{
    QFETCH(GuideTopic, topic);
    QFETCH(QString, title);
    QFETCH(int, paragraphs);
    QFETCH(QString, lastParagraph);

    QCOMPARE(topic.title, title);
    QCOMPARE(topic.paragraphs.size(), paragraphs);
    QCOMPARE(topic.paragraphs.last(), lastParagraph);
    checkBody(topic);
}

QTEST_GUILESS_MAIN(TestGuideTopics)
#include "tst_guidetopics.moc"
