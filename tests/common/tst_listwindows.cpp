#include "LargeList.h"
#include "payers/ManyPayers.h"
#include "platform/LineList.h"
#include "platform/Modal.h"
#include "slips/BollettinoFixture.h"
#include "slips/SlipLists.h"

#include "FormControls_Esecutori.h"
#include "ui_Esecutori.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using F = TSchedaBollettino;
using S = TSchedaEsecutore;

namespace {

// The archive a window reads: the line of every card in archive order, and the lines it lists.
struct Cards {
    QStringList all;
    QStringList listed;
};

// One window of the list-window base, with thousands of cards behind it.
struct ListCase {
    const char* className;
    bool slips; // the year's slips and the slip editor; otherwise the payers and their editor
    std::function<Cards(BollettinoFixture&)> write;
    std::function<QWidget*(BollettinoFixture&)> button; // opens the window from its editor
    QString filter;   // typed into a search window's payer filter before Cerca
    QString otherKey; // a second find key, after "rossi mario"
};

// Unpaid slips, every seventh paid; the expired list leaves out those due after today.
Cards writeUnpaid(BollettinoFixture& f, bool expired)
{
    Cards cards;
    f.writeCards(3000, [&](F& s, int n) {
        const char* due[] = {"01/02/2014", "31/01/2014", "16/03/2014", "15/06/2014", "16/06/2014"};
        s.setText(F::DataScade, due[n % 5]);
        s.setText(F::Saldato, n % 7 == 0 ? "Sì" : "No");
        s.setText(F::Esecutore, LargeList::name(n / 5));
        s.setText(F::Intero, QStringLiteral("%1,00").arg(10 * (n % 3 + 1)));
        s.setText(F::Causale, QStringLiteral("CAUSALE %1").arg(n));
        cards.all << RigaBollettino(s);
        if (n % 7 != 0 && (!expired || n % 5 != 4))
            cards.listed << cards.all.last();
    });
    return cards;
}

const QList<ListCase>& listCases()
{
    static const QList<ListCase> cases = {
        {"TfrmDaSaldare", true, [](BollettinoFixture& f) { return writeUnpaid(f, false); },
         [](BollettinoFixture& f) -> QWidget* { return f.ui.cmdDaSaldare; }, QString(),
         "bianchi luca"},
        {"TfrmScadute", true, [](BollettinoFixture& f) { return writeUnpaid(f, true); },
         [](BollettinoFixture& f) -> QWidget* { return f.ui.cmdMargini; }, QString(),
         "bianchi luca"},
        {"TfrmTrovaBollettini", true,
         [](BollettinoFixture& f) {
             Cards cards;
             f.writeCards(3000, [&](F& s, int n) {
                 const char* due[] = {"01/02/2014", "31/01/2014", "16/03/2014", "15/06/2014"};
                 s.setText(F::DataScade, due[n % 4]);
                 s.setText(F::Esecutore, LargeList::name(n / 4));
                 s.setText(F::Intero, QStringLiteral("%1,00").arg(10 * (n % 3 + 1)));
                 s.setText(F::Causale, QStringLiteral("CAUSALE %1").arg(n));
                 cards.all << RigaBollettino(s);
                 if (LargeList::foldAZ(LargeList::name(n / 4)).contains(u"rossi"))
                     cards.listed << cards.all.last();
             });
             return cards;
         },
         [](BollettinoFixture& f) -> QWidget* { return f.ui.cmdTrova; }, "rossi", "de rossi"},
        {"TfrmRicontatta", false,
         [](BollettinoFixture&) {
             const auto flagged = [](int n) { return n % 4 != 0; };
             Cards cards;
             cards.all = writeManyPayers(3000, [&](S& card, int n) {
                 card.setText(S::Ricontatta,
                              flagged(n) ? QStringLiteral("Sì") : QStringLiteral("No"));
             });
             for (int n = 1; n <= cards.all.size(); ++n)
                 if (flagged(n))
                     cards.listed << cards.all[n - 1];
             return cards;
         },
         [](BollettinoFixture&) -> QWidget* { return controlsOf(frmEsecutori).cmdRicontatta; },
         QString(), "codice2"},
        {"TfrmTrovaEsecutori", false,
         [](BollettinoFixture&) {
             const QStringList all = writeManyPayers(3000);
             return Cards{all, all};
         },
         [](BollettinoFixture&) -> QWidget* { return controlsOf(frmEsecutori).cmdTrova; },
         QString(), "codice2"},
    };
    return cases;
}

} // namespace

// What every window of the list-window base does with thousands of lines: lists them in the
// order of their text, finds in the list, and a double click on a line loads into the editor the
// last card of the archive with that very line.
class TestListWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CreateApplicationWindows(); }
    void cleanupTestCase() { DestroyApplicationWindows(); }
    void thousandsOfLines_data();
    void thousandsOfLines();
};

void TestListWindows::thousandsOfLines_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < listCases().size(); ++i)
        QTest::newRow(listCases()[i].className) << i;
}

void TestListWindows::thousandsOfLines()
{
    QFETCH(int, index);
    const ListCase& c = listCases()[index];
    BollettinoFixture f; // today is 15/06/2014
    const Cards cards = c.write(f);
    QCOMPARE(cards.all.size(), 3000);
    const QStringList expected = LargeList::sorted(cards.listed);
    if (c.slips)
        f.openYear();
    QWidget* editor = c.slips ? static_cast<QWidget*>(frmBollettino) : frmEsecutori;

    QString picked;
    Modal::Handler handler([&](QDialog* w) {
        QCOMPARE(w->metaObject()->className(), c.className);
        QCOMPARE(w->parentWidget(), editor);
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        if (auto* cerca = w->findChild<QPushButton*>("btnCerca")) {
            QTest::keyClicks(w->findChild<QLineEdit*>("txtEsecutore"), c.filter);
            QTest::mouseClick(cerca, Qt::LeftButton);
            QCOMPARE(
                w->findChild<QLabel*>("lblTrovate")->text(),
                QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(expected.size()));
        }
        auto* list = w->findChild<LineList*>("lstRecords");
        QCOMPARE(list->lines(), expected);
        LargeList::checkFind(w, list, expected, "rossi mario", c.otherKey);
        const int row = LargeList::rowWithCaseTwin(expected);
        QVERIFY(row > 0);
        picked = expected[row];
        LargeList::doubleClickRow(list, row);
        QVERIFY(!w->isVisible());
    });
    f.click(c.button(f));
    QCOMPARE(handler.calls(), 1);

    // The last card of the archive with that very line, whether listed or not.
    const int number = int(cards.all.lastIndexOf(picked)) + 1;
    QVERIFY(number > 0);
    if (c.slips) {
        QCOMPARE(f.ui.lblPosizione->text(), QString::number(number));
        QCOMPARE(f.ui.txtCausale->text(), QStringLiteral("CAUSALE %1").arg(number));
    } else {
        QCOMPARE(controlsOf(frmEsecutori).lblPosizione->text(), QString::number(number));
        QCOMPARE(controlsOf(frmEsecutori).txtQuestioni->text(),
                 QStringLiteral("QUESTIONE %1").arg(number));
    }
    QVERIFY(f.dialogs.texts().isEmpty());
}

QTEST_MAIN(TestListWindows)
#include "tst_listwindows.moc"
