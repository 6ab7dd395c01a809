/*
 * Tests the slip search window opened by the slip editor's cmdTrova button. openSearch checks the
 * window's parent and its caller tag, activates it and runs act while it is modal. The window
 * starts on the filter panel, panAvvio. Cerca hides it and shows the result panel, panContainer,
 * whose lstRecords lines payers reads back. The tests cover filter matching, Return moving between
 * filters, double-click loading into the editor and a failing archive.
 */
#include "BollettinoFixture.h"
#include "FormControls_TrovaBollettini.h"
#include "platform/LineList.h"
#include "platform/Modal.h"
#include "slips/SlipLists.h"
#include "slips/TrovaBollettini.h"
#include "ui_TrovaBollettini.h"

using F = TSchedaBollettino;

// The slip search, opened from the slip editor.
class TestTrovaBollettini : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CreateApplicationWindows(); }
    void cleanupTestCase() { DestroyApplicationWindows(); }
    void search_data();
    void search();
    void returnMovesAlongTheFilters();
    void doubleClickLoadsTheLastEqualCard();
    void archiveFailureStaysOnTheFilters();
};

namespace {

// Opens the search with the editor's button and acts on it while it is shown.
void openSearch(BollettinoFixture& f, const std::function<void(TfrmTrovaBollettini*)>& act)
{
    Modal::Handler handler([&](QDialog* d) {
        auto* w = qobject_cast<TfrmTrovaBollettini*>(d);
        QVERIFY(w);
        QCOMPARE(w->parentWidget(), frmBollettino);
        // The caller tag is "bollettino" on opening. doubleClickLoadsTheLastEqualCard changes it
        // to show that loading depends on it.
        QCOMPARE(controlsOf(w).lblMemory->text(), "bollettino");
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        act(w);
    });
    f.click(f.ui.cmdTrova);
    QCOMPARE(handler.calls(), 1);
}

QStringList payers(TfrmTrovaBollettini* w)
{
    QStringList names;
    for (int i = 0; i < controlsOf(w).lstRecords->count(); ++i)
        names << controlsOf(w).lstRecords->line(i).mid(33, 23).trimmed();
    return names;
}

// Four slips of 2014.
void writeYear(BollettinoFixture& f)
{
    f.writeCards(4, [](TSchedaBollettino& s, int n) {
        const char* names[] = {"ROSSI MARIO", "DE ROSSI ANNA", "BIANCHI LUCA", "ROSSI"};
        const char* amounts[] = {"150,00", "12,50", "30,00", "50,00"};
        // Card 3 is due in 2015 and the other three in 2014.
        const char* due[] = {"01/02/2014", "01/03/2014", "01/04/2015", "01/05/2014"};
        s.setText(F::Esecutore, names[n - 1]);
        s.setText(F::Intero, amounts[n - 1]);
        s.setText(F::DataScade, due[n - 1]);
    });
}

} // namespace

void TestTrovaBollettini::search_data()
{
    QTest::addColumn<QString>("filter"); // object name of the filter edit
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("nothing filled")
        << "txtIntero"
        << "" << QStringList{"ROSSI MARIO", "DE ROSSI ANNA", "BIANCHI LUCA", "ROSSI"};
    QTest::newRow("amount inside the text")
        << "txtIntero"
        << "50" << QStringList{"ROSSI MARIO", "DE ROSSI ANNA", "ROSSI"};
    QTest::newRow("lower case name, a first name follows")
        << "txtEsecutore"
        << "rossi " << QStringList{"ROSSI MARIO", "DE ROSSI ANNA"};
    QTest::newRow("year of the due date")
        << "txtDataScade"
        << "2014" << QStringList{"ROSSI MARIO", "DE ROSSI ANNA", "ROSSI"};
    QTest::newRow("one card") << "txtIntero"
                              << "30" << QStringList{"BIANCHI LUCA"};
    QTest::newRow("no card") << "txtNote"
                             << "nulla" << QStringList{};
}

void TestTrovaBollettini::search()
{
    QFETCH(QString, filter);
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    BollettinoFixture f;
    writeYear(f);
    f.openYear();
    openSearch(f, [&](TfrmTrovaBollettini* w) {
        QVERIFY(controlsOf(w).panAvvio->isVisible());
        QVERIFY(!controlsOf(w).panContainer->isVisible());
        QCOMPARE(QApplication::focusWidget(), controlsOf(w).txtIntero);
        auto* edit = w->findChild<QLineEdit*>(filter);
        edit->setFocus();
        QTest::keyClicks(edit, text);
        // Pressing Cerca shows the waiting notice before the search runs.
        QTest::mousePress(controlsOf(w).btnCerca, Qt::LeftButton);
        QVERIFY(controlsOf(w).lblAttendere->isVisible());
        QTest::mouseRelease(controlsOf(w).btnCerca, Qt::LeftButton);
        QVERIFY(!controlsOf(w).panAvvio->isVisible());
        QVERIFY(controlsOf(w).panContainer->isVisible());
        QStringList got = payers(w);
        // Both sides are sorted, so only the set of lines is checked here, not their order.
        got.sort();
        listed.sort();
        QCOMPARE(got, listed);
        QCOMPARE(controlsOf(w).lblTrovate->text(),
                 QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(listed.size()));
        // The count of filled filters: 0 for an empty filter and 1 otherwise.
        QCOMPARE(controlsOf(w).lblConta->text(), text.trimmed().isEmpty() ? "0" : "1");
        // After a search, focus moves to the find box of the results.
        QCOMPARE(QApplication::focusWidget(), controlsOf(w).txtTrova);
    });
    QVERIFY(f.dialogs.texts().isEmpty());
}

void TestTrovaBollettini::returnMovesAlongTheFilters()
{
    BollettinoFixture f;
    f.openYear();
    openSearch(f, [&](TfrmTrovaBollettini* w) {
        const QList<QWidget*> chain = {controlsOf(w).txtIntero,     controlsOf(w).txtCodTariffa,
                                       controlsOf(w).txtEsecutore,  controlsOf(w).txtCodFisc,
                                       controlsOf(w).txtComuneNasc, controlsOf(w).txtComuneRes,
                                       controlsOf(w).txtDataScade,  controlsOf(w).txtDataPaga,
                                       controlsOf(w).txtCausale,    controlsOf(w).txtNote};
        for (int i = 0; i < chain.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), chain[i]);
            // The frame name is "eff" followed by the edit's name without its three-letter prefix;
            // txtIntero gives effIntero. The frame is visible only while its edit has focus.
            const QString frame = "eff" + chain[i]->objectName().mid(3);
            QVERIFY(w->findChild<QWidget*>(frame)->isVisible());
            // Return moves focus to the next filter, and from the last one back to txtIntero.
            QTest::keyClick(chain[i], Qt::Key_Return);
            QVERIFY(!w->findChild<QWidget*>(frame)->isVisible());
        }
        // Back at the first filter, and Return never searched.
        QCOMPARE(QApplication::focusWidget(), controlsOf(w).txtIntero);
        QVERIFY(controlsOf(w).panAvvio->isVisible());
    });
}

void TestTrovaBollettini::doubleClickLoadsTheLastEqualCard()
{
    BollettinoFixture f;
    f.writeCards(3, [](TSchedaBollettino& s, int n) {
        // Cards 1 and 3 give the same line; card 3's paid flag is damaged.
        s.setText(F::Esecutore, n == 2 ? "ALTRO" : "ROSSI MARIO");
        s.setText(F::Causale, QStringLiteral("CAUSALE %1").arg(n));
        // Card 1's flag is "Sì"; card 3's "X" is neither "Sì" nor "No".
        s.setText(F::Saldato, n == 3 ? "X" : "Sì");
    });
    f.openYear();
    // Cleared first, so that only card 1's load can tick it.
    f.ui.chkSaldato->setChecked(false);
    openSearch(f, [&](TfrmTrovaBollettini* w) {
        QTest::keyClicks(controlsOf(w).txtEsecutore, "rossi");
        f.click(controlsOf(w).btnCerca);
        QCOMPARE(payers(w), (QStringList{"ROSSI MARIO", "ROSSI MARIO"}));
        LineList* l = controlsOf(w).lstRecords;
        // Row 0 is one of the two equal lines. Both cards are loaded in archive order, ending on
        // card 3.
        const QPoint at = l->rowRect(0).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.ui.txtCausale->text(), "CAUSALE 3");
    QCOMPARE(f.ui.lblPosizione->text(), "3");
    // Both equal cards were loaded in turn: the damaged flag left the box as card 1 set it.
    QVERIFY(f.ui.chkSaldato->isChecked());

    // Another caller tag: nothing is loaded, the window still closes.
    f.ui.txtCausale->setText("EDITING");
    openSearch(f, [&](TfrmTrovaBollettini* w) {
        // The tag is changed before the search, so the double click that follows loads nothing.
        controlsOf(w).lblMemory->setText("altro");
        f.click(controlsOf(w).btnCerca);
        LineList* l = controlsOf(w).lstRecords;
        const QPoint at = l->rowRect(1).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(!w->isVisible());
    });
    // The editor keeps its marker.
    QCOMPARE(f.ui.txtCausale->text(), "EDITING");
}

void TestTrovaBollettini::archiveFailureStaysOnTheFilters()
{
    BollettinoFixture f;
    f.openYear();
    openSearch(f, [&](TfrmTrovaBollettini* w) {
        // A folder in place of the archive cannot be opened.
        f.ui.lblFile->setText(f.env.folder());
        QTest::keyClicks(controlsOf(w).txtEsecutore, "rossi");
        QTest::mouseClick(controlsOf(w).btnCerca, Qt::LeftButton);
        QCOMPARE(f.dialogs.shown().size(), 1);
        // A plain message whose paragraphs are separated by "\n\r\n\r".
        QCOMPARE(f.dialogs.last().kind, Dialogs::Kind::Plain);
        QCOMPARE(f.dialogs.last().text,
                 "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                 "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                 "installazione del programma.");
        // The window stays on the filters, the waiting notice is hidden, and the typed filter is
        // kept for a retry.
        QVERIFY(controlsOf(w).panAvvio->isVisible());
        QVERIFY(!controlsOf(w).panContainer->isVisible());
        QVERIFY(!controlsOf(w).lblAttendere->isVisible());
        QCOMPARE(controlsOf(w).txtEsecutore->text(), "rossi");
    });
}

QTEST_MAIN(TestTrovaBollettini)
#include "tst_trovabollettini.moc"
