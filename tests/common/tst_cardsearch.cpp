/*
 * Checks, row by row, whether one payer card is listed for a name filter and a town filter. The
 * card holds the row's name and the fixed town "CITTÀ DI CASTELLO". It counts as listed when
 * CardSearch::hitCount reaches CardSearch::filledCount. The rows pin down case, where a typed
 * blank sits, accents, and filters made only of blanks.
 */
#include <QtTest>

#include "common/CardSearch.h"
#include "payers/SchedaEsecutore.h"

using S = TSchedaEsecutore;

// The matching rule of the search windows, on one payer card with a name and a town.
class TestCardSearch : public QObject
{
    Q_OBJECT
private slots:
    void listing_data();
    void listing();
};

void TestCardSearch::listing_data()
{
    QTest::addColumn<QString>("stored"); // the name on the card
    QTest::addColumn<QString>("name");   // name filter as typed
    QTest::addColumn<QString>(
        "town"); // town filter as typed (the card lives in "CITTÀ DI CASTELLO")
    QTest::addColumn<bool>("listed");
    // An empty filter is not filled, so with both empty the filled count is zero and any card
    // passes.
    QTest::newRow("nothing filled lists every card") << "ROSSI MARIO"
                                                     << ""
                                                     << "" << true;
    QTest::newRow("lower case finds upper case") << "ROSSI MARIO"
                                                 << "rossi"
                                                 << "" << true;
    QTest::newRow("inside the field") << "DE ROSSI ANNA"
                                      << "rossi"
                                      << "" << true;
    // A typed blank is matched as a character: " rossi" needs a blank before ROSSI, which "ROSSI
    // MARIO" lacks and "DE ROSSI ANNA" has.
    QTest::newRow("leading blank: not at the start") << "ROSSI MARIO"
                                                     << " rossi"
                                                     << "" << false;
    QTest::newRow("leading blank: after a word") << "DE ROSSI ANNA"
                                                 << " rossi"
                                                 << "" << true;
    QTest::newRow("trailing blank: a first name follows") << "ROSSI MARIO"
                                                          << "rossi "
                                                          << "" << true;
    QTest::newRow("trailing blank: name ends there") << "DE ROSSI"
                                                     << "rossi "
                                                     << "" << false;
    QTest::newRow("both filters hit") << "ROSSI MARIO"
                                      << "mario"
                                      << "castello" << true;
    QTest::newRow("one of two misses") << "ROSSI MARIO"
                                       << "anna"
                                       << "castello" << false;
    // Lower-case "città" misses the stored "CITTÀ", while plain letters such as "castello" hit
    // regardless of case, so the case-blind match does not reach the accented letter.
    QTest::newRow("accents are not folded") << "ROSSI MARIO"
                                            << ""
                                            << "città" << false;
    QTest::newRow("accent as stored") << "ROSSI MARIO"
                                      << ""
                                      << "CITTÀ" << true;
    // Blanks alone do not count as filled, yet they hit a field holding them, making up for a
    // filled filter that misses.
    QTest::newRow("blank filter hits, other misses") << "ROSSI MARIO"
                                                     << " "
                                                     << "roma" << true;
    // The blank-only name filter finds no blank in "ROSSI", so it scores no hit, and the missing
    // "roma" leaves 0 hits against 1 filled filter.
    QTest::newRow("blank filter without blank in field") << "ROSSI"
                                                         << " "
                                                         << "roma" << false;
    QTest::newRow("blank filter alone") << "ROSSI"
                                        << "  "
                                        << "" << true;
}

void TestCardSearch::listing()
{
    QFETCH(QString, stored);
    QFETCH(QString, name);
    QFETCH(QString, town);
    QFETCH(bool, listed);
    S card;
    card.setText(S::Esecutore, stored);
    card.setText(S::ComuneRes, QStringLiteral("CITTÀ DI CASTELLO"));
    const QList<SearchFilter> filters = {{S::Esecutore, name}, {S::ComuneRes, town}};
    // Listed means hits at least equal filled filters. In "blank filter hits, other misses" there
    // is one filled filter, the town "roma", because a blank-only filter is not counted. There is
    // one hit, the blank inside "ROSSI MARIO". So 1 >= 1 lists the card even though the town
    // misses.
    QCOMPARE(CardSearch::hitCount(card, filters) >= CardSearch::filledCount(filters), listed);
}

QTEST_GUILESS_MAIN(TestCardSearch)
#include "tst_cardsearch.moc"
