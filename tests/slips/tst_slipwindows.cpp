/*
 * Tests the unpaid and the expired-unpaid slip lists that the slip editor's buttons open as modal
 * windows. Each test builds a BollettinoFixture, writes numbered cards with writeCards, opens the
 * year, then calls openList, which clicks the button and runs its checks while the list is shown.
 * The lists' fixed-width lines are read back through payers. The tests cover line order, the find
 * box, double-click loading into the editor, and printing to a PDF that is read back word by word.
 */
#include "BollettinoFixture.h"
#include "PdfWords.h"
#include "platform/LineList.h"
#include "platform/Modal.h"
#include "platform/PrintDialog.h"
#include "slips/SlipList.h"
#include "slips/SlipLists.h"

#include <QPrinter>
#include <QPushButton>

using F = TSchedaBollettino;

// The unpaid and expired slip lists, opened from the slip editor.
class TestSlipWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CreateApplicationWindows(); }
    void cleanupTestCase() { DestroyApplicationWindows(); }
    void printedListsGoByTheirTitle_data();
    void printedListsGoByTheirTitle();
    void listsInLineOrder_data();
    void listsInLineOrder();
    void emptyYear();
    void findMovesTheSelection();
    void doubleClickLoadsTheLastEqualCard();
    void equalCardsLoadInArchiveOrder_data();
    void equalCardsLoadInArchiveOrder();
    void doubleClickBelowTheLinesOnlyCloses();
    void printsEveryLineAcrossPages();
};

namespace {

// Opens a list with the editor's button and acts on it while it is shown.
void openList(BollettinoFixture& f, QWidget* button, const std::function<void(QDialog*)>& act)
{
    // The handler runs while the list is modal. QCOMPARE and QVERIFY inside this lambda only
    // return from the lambda, so a failure there ends act but not openList.
    Modal::Handler handler([&](QDialog* w) {
        QCOMPARE(w->parentWidget(), frmBollettino);
        // Activating the window and waiting for it lets key clicks and the focus checks in act
        // reach the list rather than the editor.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        act(w);
    });
    f.click(button);
    // Exactly one modal showing per click. Zero means the button opened nothing.
    QCOMPARE(handler.calls(), 1);
}

LineList* list(QDialog* w)
{
    // Looked up by object name on every call, so it always finds the list of the dialog passed in.
    return w->findChild<LineList*>("lstRecords");
}

QStringList payers(QDialog* w)
{
    QStringList names;
    for (int i = 0; i < list(w)->count(); ++i)
        names << list(w)->line(i).mid(33, 23).trimmed();
    return names;
}

void doubleClick(LineList* l, int row)
{
    const QPoint at = l->rowRect(row).center();
    // A single click at the row's centre comes before the double click, as a user's would, so the
    // row is selected first.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
}

void fillDue(TSchedaBollettino& s, const QString& due, const QString& paid)
{
    // The paid flag is "Sì" or "No" in these tests. A card with "No" and a due date is listed as
    // unpaid.
    s.setText(F::DataScade, due);
    s.setText(F::Saldato, paid);
}

} // namespace

void TestSlipWindows::printedListsGoByTheirTitle_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("unpaid") << "cmdDaSaldare"
                            << "Riepilogo bollettini non saldati";
    QTest::newRow("expired") << "cmdMargini"
                             << "Riepilogo bollettini scaduti e non saldati";
}

// The print job, the PDF title and the file name the print dialog proposes are the list's title.
void TestSlipWindows::printedListsGoByTheirTitle()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    BollettinoFixture f;
    // Two unpaid cards, both due before the fixture's day, so both lists have lines to print.
    f.writeCards(2, [](TSchedaBollettino& s, int) { fillDue(s, "01/01/2014", "No"); });
    f.openYear();
    const QString pdf = f.env.file("list.pdf");
    QString docName;
    // This stands in for the print dialog. It keeps the document name the printer was given, then
    // prints to the PDF and passes that result back.
    PrintDialog::Handler dialog([&](QPrinter& printer) {
        docName = printer.docName();
        return PrintDialog::printToPdf(pdf)(printer);
    });
    openList(f, frmBollettino->findChild<QWidget*>(button),
             [&](QDialog* w) { f.click(w->findChild<QPushButton*>("btnStampa")); });
    QCOMPARE(dialog.calls(), 1);
    // The job name is the bare title, while the window title checked in listsInLineOrder starts
    // with a space.
    QCOMPARE(docName, title);
    QCOMPARE(pdfInfoField(pdf, "Title"), title);
}

void TestSlipWindows::listsInLineOrder_data()
{
    QTest::addColumn<bool>("expired");
    QTest::addColumn<QStringList>("listed");
    // The cards are due CARD 4 01/12, CARD 5 10/02, CARD 3 15/06 and CARD 1 31/01. Sorted as text,
    // "01" < "10" < "15" < "31". The expired list drops CARD 4, which is due after 15/06/2014, and
    // keeps CARD 3, which is due on that very day.
    QTest::newRow("unpaid") << false << QStringList{"CARD 4", "CARD 5", "CARD 3", "CARD 1"};
    QTest::newRow("expired") << true << QStringList{"CARD 5", "CARD 3", "CARD 1"};
}

void TestSlipWindows::listsInLineOrder()
{
    QFETCH(bool, expired);
    QFETCH(QStringList, listed);
    BollettinoFixture f; // today is 15/06/2014
    f.writeCards(5, [](TSchedaBollettino& s, int n) {
        // The due dates are indexed by card number n, counting from 1. Card 2 is paid, so neither
        // list shows it.
        const char* due[] = {"31/01/2014", "01/01/2014", "15/06/2014", "01/12/2014", "10/02/2014"};
        fillDue(s, due[n - 1], n == 2 ? "Sì" : "No");
    });
    f.openYear();
    openList(f, expired ? f.ui.cmdMargini : f.ui.cmdDaSaldare, [&](QDialog* w) {
        QCOMPARE(w->windowTitle(), expired ? " Riepilogo bollettini scaduti e non saldati"
                                           : " Riepilogo bollettini non saldati");
        // By the text of the line: the day of the month first.
        QCOMPARE(payers(w), listed);
        // Nothing is selected when the list opens.
        QVERIFY(list(w)->selectedLine().isEmpty());
        const QModelIndex first = list(w)->model()->index(0, 0);
        QCOMPARE(first.data(Qt::FontRole).value<QFont>().family(), "Courier New");
        QCOMPARE(first.data(Qt::FontRole).value<QFont>().pointSize(), 11);
        // Rows are drawn in 11-point Courier New with a 1400-pixel size hint, so the fixed-width
        // columns line up.
        QCOMPARE(first.data(Qt::SizeHintRole).toSize().width(), 1400);
        // Focus starts in the find box.
        QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget*>("txtTrova"));
    });
}

void TestSlipWindows::emptyYear()
{
    BollettinoFixture f;
    f.openYear("2015");
    QFile::remove(f.env.file("2015.bol"));
    openList(f, f.ui.cmdDaSaldare, [&](QDialog* w) {
        QCOMPARE(list(w)->count(), 0);
        f.click(w->findChild<QPushButton*>("btnTrova"));
        // With no lines, Find shows this message instead of moving the selection.
        QCOMPARE(f.dialogs.texts(),
                 QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
    });
    QVERIFY(QFile::exists(f.env.file("2015.bol")));
}

void TestSlipWindows::findMovesTheSelection()
{
    BollettinoFixture f;
    f.writeCards(3, [](TSchedaBollettino& s, int n) {
        // The due dates 01/01, 02/01 and 03/01/2014 make the line order equal to the card order.
        // Rows 0 and 2 carry "rata" and row 1 carries "nessuna".
        fillDue(s, QStringLiteral("0%1/01/2014").arg(n), "No");
        s.setText(F::Note, n == 2 ? "nessuna" : "rata");
    });
    f.openYear();
    // Returns the current row after Return and then Space on Trova, or -2 if Return did not put
    // focus on btnTrova.
    const auto press = [](QDialog* w, const QString& key) -> int {
        auto* txtTrova = w->findChild<QLineEdit*>("txtTrova");
        txtTrova->setFocus();
        txtTrova->setText(key);
        QTest::keyClick(txtTrova, Qt::Key_Return);
        // Return only moves to Trova.
        if (QApplication::focusWidget() != w->findChild<QWidget*>("btnTrova"))
            return -2;
        // Space presses the focused button, which is Trova.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        return list(w)->currentRow();
    };
    openList(f, f.ui.cmdDaSaldare, [&](QDialog* w) {
        QCOMPARE(press(w, ""), 0); // the first line gets selected
        // A new key starts at the top and matches without regard to case. Repeating it goes on
        // from the row after the current one and wraps: 0, then 2, then 0 again.
        QCOMPARE(press(w, "RATA"), 0);
        QCOMPARE(press(w, "RATA"), 2);
        QCOMPARE(press(w, "RATA"), 0);
        QCOMPARE(press(w, "nessuna"), 1);
        QCOMPARE(press(w, "missing"), 1);
    });
    // Each showing starts with an empty key: the same key begins at the top again.
    openList(f, f.ui.cmdDaSaldare, [&](QDialog* w) {
        QCOMPARE(w->findChild<QLineEdit*>("txtTrova")->text(), "");
        QCOMPARE(press(w, "rata"), 0);
    });
    QVERIFY(f.dialogs.texts().isEmpty());
}

void TestSlipWindows::doubleClickLoadsTheLastEqualCard()
{
    BollettinoFixture f;
    f.writeCards(4, [](TSchedaBollettino& s, int n) {
        // Cards 1 and 3 give the same line; 3 is paid, so only 1 is listed.
        s.setText(F::Esecutore, n == 3 ? "CARD 1" : QStringLiteral("CARD %1").arg(n));
        // Card 3 is paid.
        fillDue(s, "01/01/2014", n == 3 ? "Sì" : "No");
        s.setText(F::Causale, QStringLiteral("CAUSALE %1").arg(n));
    });
    f.openYear();
    // A marker in the editor, so a load that does not happen would leave it visible.
    f.ui.txtCausale->setText("EDITING");
    openList(f, f.ui.cmdDaSaldare, [&](QDialog* w) {
        QCOMPARE(payers(w), (QStringList{"CARD 1", "CARD 2", "CARD 4"}));
        // Row 0 is card 1's line. The editor ends up on card 3, the last card with the same line,
        // even though card 3 is paid and not listed.
        doubleClick(list(w), 0);
        QVERIFY(!w->isVisible());
        // The list is emptied as the window closes.
        QCOMPARE(list(w)->count(), 0);
    });
    QCOMPARE(f.ui.txtCausale->text(), "CAUSALE 3");
    QCOMPARE(f.ui.lblPosizione->text(), "3");
    // Card 3's "Sì" ticks the paid box.
    QVERIFY(f.ui.chkSaldato->isChecked());

    // The archive changed under the list: nothing is loaded, the window still closes.
    openList(f, f.ui.cmdMargini, [&](QDialog* w) {
        f.writeCards(1);
        // Row 1 is a line from before the archive changed. The editor keeps card 3's values.
        doubleClick(list(w), 1);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.ui.txtCausale->text(), "CAUSALE 3");
    QCOMPARE(f.ui.lblPosizione->text(), "3");
}

void TestSlipWindows::equalCardsLoadInArchiveOrder_data()
{
    QTest::addColumn<bool>("expired");
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("later");
    // Columns: before is the box state before loading; first and later are the flags of cards 1
    // and 3; after is the expected box state.
    QTest::addColumn<bool>("after");
    // A flag other than "Sì" or "No" leaves the box as the earlier equal card set it.
    QTest::newRow("unpaid, damaged later flag keeps the tick") << false << false << "Sì"
                                                               << "X" << true;
    // The box starts ticked. Card 1's "No" clears it, and card 3's lower-case "sì" is not "Sì", so
    // the box stays clear.
    QTest::newRow("expired, damaged later flag keeps the clear") << true << true << "No"
                                                                 << "sì" << false;
    QTest::newRow("unpaid, later flag wins") << false << false << "No"
                                             << "Sì" << true;
    // The box starts ticked. Neither "" nor "X" is a valid flag, so it stays ticked.
    QTest::newRow("expired, both damaged") << true << true << ""
                                           << "X" << true;
}

void TestSlipWindows::equalCardsLoadInArchiveOrder()
{
    QFETCH(bool, expired);
    QFETCH(bool, before);
    QFETCH(QString, first);
    QFETCH(QString, later);
    QFETCH(bool, after);
    BollettinoFixture f;
    f.writeCards(3, [&](TSchedaBollettino& s, int n) {
        // Cards 1 and 3 give the same line and are both listed.
        s.setText(F::Esecutore, n == 2 ? "OTHER" : "SAME");
        fillDue(s, "01/01/2014", "No");
        s.setText(F::Rilascio, n == 1 ? first : later);
        s.setText(F::Causale, QStringLiteral("CAUSALE %1").arg(n));
    });
    f.openYear();
    // Set before the list opens, so that damaged flags on both cards can be seen to leave it
    // untouched.
    f.ui.chkRilascio->setChecked(before);
    openList(f, expired ? f.ui.cmdMargini : f.ui.cmdDaSaldare, [&](QDialog* w) {
        // "OTHER" sorts before "SAME" as text, since the due dates are equal.
        QCOMPARE(payers(w), (QStringList{"OTHER", "SAME", "SAME"}));
        // Row 2 is a SAME line. Cards 1 and 3 are loaded in archive order, so card 3 is loaded
        // last and sets the editor.
        doubleClick(list(w), 2);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.ui.chkRilascio->isChecked(), after);
    QCOMPARE(f.ui.txtCausale->text(), "CAUSALE 3");
    QCOMPARE(f.ui.lblPosizione->text(), "3");
}

void TestSlipWindows::doubleClickBelowTheLinesOnlyCloses()
{
    BollettinoFixture f;
    f.writeCards(1, [](TSchedaBollettino& s, int) { fillDue(s, "01/01/2014", "No"); });
    f.openYear();
    // A position that any load would overwrite.
    f.ui.lblPosizione->setText("7");
    openList(f, f.ui.cmdDaSaldare, [&](QDialog* w) {
        LineList* l = list(w);
        // Five pixels above the viewport's bottom, well below the only line.
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {},
                           QPoint(20, l->viewport()->height() - 5));
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.ui.lblPosizione->text(), "7");

    // An archive that cannot be opened any more: the window closes without a word.
    openList(f, f.ui.cmdDaSaldare, [&](QDialog* w) {
        // Pointing the archive path at a folder makes opening the archive fail.
        f.ui.lblFile->setText(f.env.folder());
        doubleClick(list(w), 0);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(f.ui.lblPosizione->text(), "7");
    // Neither case showed a message.
    QVERIFY(f.dialogs.texts().isEmpty());
}

void TestSlipWindows::printsEveryLineAcrossPages()
{
    BollettinoFixture f;
    f.writeCards(100, [](TSchedaBollettino& s, int n) {
        fillDue(s, "01/01/2014", "No");
        // Zero-padded to three digits, from PAYER001 to PAYER100, so each name is a single PDF
        // word and is searched exactly.
        s.setText(F::Esecutore, QStringLiteral("PAYER%1").arg(n, 3, 10, QChar(u'0')));
    });
    f.openYear();
    const QString pdf = f.env.file("list.pdf");
    PrintDialog::Handler dialog(PrintDialog::printToPdf(pdf));
    openList(f, f.ui.cmdDaSaldare, [&](QDialog* w) {
        f.click(w->findChild<QPushButton*>("btnStampa"));
        // Printing leaves the list open with all 100 lines.
        QVERIFY(w->isVisible());
        QCOMPARE(list(w)->count(), 100);
    });
    QCOMPARE(dialog.calls(), 1);
    QCOMPARE(pdfInfoField(pdf, "Title"), "Riepilogo bollettini non saldati");

    const QList<PdfWord> words = pdfWords(pdf);
    QStringList texts;
    for (const PdfWord& w : words)
        texts << w.text;
    for (int n = 1; n <= 100; ++n)
        QVERIFY2(texts.contains(QStringLiteral("PAYER%1").arg(n, 3, 10, QChar(u'0'))),
                 qPrintable(QString::number(n)));
    // At 3.39 mm a line, 100 lines need about 339 mm, more than one 210 mm page. Finding the title
    // words and the day's date once each means the heading is printed on the first page only.
    QCOMPARE(texts.count("Riepilogo"), 1);
    QCOMPARE(texts.count("saldati"), 1);
    QCOMPARE(texts.count("15/06/2014"), 1);
    // Landscape A4; the title 1 mm under the top margin, the lines from 3 mm beside the left one,
    // one every 3.39 mm.
    const QSizeF size = pdfPageSize(pdf);
    // A4 landscape, 297 x 210 mm, to within half a millimetre.
    QVERIFY(qAbs(size.width() - 297) < 0.5 && qAbs(size.height() - 210) < 0.5);
    const QRectF first = findWord(words, "PAYER001", QRectF(0, 0, 297, 210));
    const QRectF second = findWord(words, "PAYER002", QRectF(0, 0, 297, 210));
    QVERIFY(!first.isNull() && !second.isNull());
    // The pitch between consecutive lines is 3.3925 mm, give or take 0.05.
    QVERIFY(qAbs(second.top() - first.top() - 3.3925) < 0.05);
    // The first line's top lies between 17.9 and 19.5 mm from the top of the page.
    QVERIFY2(first.top() > 17.9 && first.top() < 19.5, qPrintable(QString::number(first.top())));
}

QTEST_MAIN(TestSlipWindows)
#include "tst_slipwindows.moc"
