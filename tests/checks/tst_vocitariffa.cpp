/*
 * Drives the tariff code picker as a user would and checks which editor field each pick writes
 * into. The picker is opened from the slip editor, from the payer editor, or by hand with a caller
 * tag. Each test runs its checks inside a Modal::Handler callback while the picker is shown, then
 * inspects the editors' txtCodTariffa fields after it closes. init presets both fields with
 * distinct markers, so a write, or the lack of one, shows up as a changed value. The print test
 * reads the produced PDF back word by word and checks title, code column and column widths.
 */
#include <QtTest>

#include "FormControls_Bollettino.h"
#include "FormControls_Esecutori.h"
#include "FormControls_Voci_Tariffa.h"
#include "PdfWords.h"
#include "TestSupport.h"
#include "app/Windows.h"
#include "checks/Voci_Tariffa.h"
#include "help/TariffTable.h"
#include "payers/Esecutori.h"
#include "platform/Dialogs.h"
#include "platform/ImageButton.h"
#include "platform/LineList.h"
#include "platform/Modal.h"
#include "platform/PrintDialog.h"
#include "slips/Bollettino.h"
#include "ui_Bollettino.h"
#include "ui_Esecutori.h"
#include "ui_Voci_Tariffa.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Markers preset by init into the two editors' tariff fields; a field still holding its marker
// after a test was not written.
const QString SlipBefore = QStringLiteral("S000");
const QString PayerBefore = QStringLiteral("P000");

// Controls are found by object name and used without a null check, so these names must match the
// picker's form.
LineList* list(QDialog* w)
{
    return w->findChild<LineList*>("lstRecords");
}

// Centre of the row's rectangle in viewport coordinates, where the mouse helpers aim; the row must
// be scrolled into view for this point to be on screen.
QPoint rowPoint(QDialog* w, int row)
{
    LineList* l = list(w);
    return l->rowRect(row).center();
}

// A real double click on a row: the press selects it, the double click picks.
void doubleClickRow(QDialog* w, int row)
{
    LineList* l = list(w);
    // Scrolling first keeps the row inside the viewport, since the lower lines of the 23-row table
    // may lie below the visible area.
    l->scrollTo(l->model()->index(row, 0));
    const QPoint at = rowPoint(w, row);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
}

// The double click alone, with no press that would change the selection first: what the list
// receives from a double click in its empty part.
void doubleClickOnly(QDialog* w, const QPoint& at)
{
    QWidget* viewport = list(w)->viewport();
    // Only the double-click event reaches the viewport, delivered synchronously by sendEvent, so
    // the picker reacts with whatever selection it already had.
    QMouseEvent event(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// One call is one press of Trova with the given key, which is how the find tests step the search.
void findKey(QDialog* w, const QString& key)
{
    auto* edit = w->findChild<QLineEdit*>("txtTrova");
    edit->setText(key);
    QTest::mouseClick(w->findChild<QPushButton*>("btnTrova"), Qt::LeftButton);
}

// Lines start with a four-character code followed by "  -  ", so this gives the selected code, or
// an empty string when nothing is selected.
QString selectedCode(QDialog* w)
{
    return list(w)->selectedLine().left(4);
}

} // namespace

class TestVociTariffa : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CreateApplicationWindows(); }
    void cleanupTestCase() { DestroyApplicationWindows(); }
    void init()
    {
        // A fresh environment and dialog recorder for each test function, so recorded messages do
        // not carry over between data rows.
        m_env = std::make_unique<TestEnvironment>();
        m_dialogs = std::make_unique<Dialogs::Recorder>();
        // The editors are created once in initTestCase, so their fields are reset here before
        // every test.
        controlsOf(frmBollettino).txtCodTariffa->setText(SlipBefore);
        controlsOf(frmEsecutori).txtCodTariffa->setText(PayerBefore);
    }
    void cleanup()
    {
        m_dialogs.reset();
        m_env.reset();
    }
    void listsTheTableInOrder();
    void pickFromEditor_data();
    void pickFromEditor();
    void callerTag_data();
    void callerTag();
    void doubleClickTakesTheSelectedRow();
    void find_data();
    void find();
    void findStartsAfreshOnEachShowing();
    void printsTitleAndLines();

private:
    // Opens the picker with an editor's tariff button and acts on it while it is shown.
    void openFrom(QWidget* editor, ImageButton* button, const std::function<void(QDialog*)>& act)
    {
        // The callback runs while the picker is shown; activating it and waiting makes focus
        // checks meaningful, and a failing QVERIFY inside returns only from this lambda.
        Modal::Handler handler([&](QDialog* w) {
            QVERIFY(qobject_cast<TfrmVoci_Tariffa*>(w));
            QCOMPARE(w->parentWidget(), editor);
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
            act(w);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // Exactly one showing: if the button opened nothing, act never ran, and this count is what
        // fails the test.
        QCOMPARE(handler.calls(), 1);
    }
    void openFromSlips(const std::function<void(QDialog*)>& act)
    {
        openFrom(frmBollettino, controlsOf(frmBollettino).impCodTariffa, act);
    }
    // A picker tagged by hand, as a caller other than the editors would.
    void openTagged(const QString& tag, const std::function<void(QDialog*)>& act)
    {
        // A picker with no parent, tagged through lblMemory before it is shown, so routing rests
        // on the tag text alone.
        TfrmVoci_Tariffa picker;
        controlsOf(&picker).lblMemory->setText(tag);
        Modal::Handler handler([&](QDialog* w) {
            QApplication::setActiveWindow(w);
            QVERIFY(QTest::qWaitForWindowActive(w));
            act(w);
        });
        Modal::show(&picker);
        QCOMPARE(handler.calls(), 1);
    }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Dialogs::Recorder> m_dialogs;
};

void TestVociTariffa::listsTheTableInOrder()
{
    openFromSlips([](QDialog* w) {
        QCOMPARE(w->windowTitle(), " Elenco dei codici delle voci di tariffa");
        LineList* l = list(w);
        QStringList lines;
        for (int i = 0; i < l->count(); ++i)
            lines << l->line(i);
        // Comparing with TariffTable::lines() checks content and order together; the size and end
        // rows also catch a table changed along with the list.
        QCOMPARE(lines, TariffTable::lines());
        QCOMPARE(lines.size(), 23);
        QCOMPARE(lines.first(), "1417  -  PORTO PISTOLE, RIVOLTELLE O PISTOLE AUTOMATICHE, ARMI "
                                "LUNGHE DA FUOCO E BASTONE ANIMATO");
        QCOMPARE(lines.last().left(9), "8617  -  ");
        // Table order, not sorted; plain items in the list's own font.
        QVERIFY(!l->isSortingEnabled());
        QVERIFY(!l->model()->index(0, 0).data(Qt::FontRole).isValid());
        QVERIFY(l->selectedLine().isEmpty());
        // On opening, focus is in the find box and the caller tag label is hidden.
        QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget*>("txtTrova"));
        QVERIFY(!w->findChild<QLabel*>("lblMemory")->isVisible());
    });
}

void TestVociTariffa::pickFromEditor_data()
{
    // Rows are 0-based: row 22 is the last of the 23 lines, and row 17 holds 7739.
    QTest::addColumn<bool>("fromPayers");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("code");
    QTest::newRow("slip editor, first row") << false << 0 << "1417";
    QTest::newRow("slip editor, last row") << false << 22 << "8617";
    QTest::newRow("payer editor, 7739") << true << 17 << "7739";
}

void TestVociTariffa::pickFromEditor()
{
    QFETCH(bool, fromPayers);
    QFETCH(int, row);
    QFETCH(QString, code);
    QWidget* editor = fromPayers ? static_cast<QWidget*>(frmEsecutori) : frmBollettino;
    ImageButton* button = fromPayers ? controlsOf(frmEsecutori).impCodTariffa
                                     : controlsOf(frmBollettino).impCodTariffa;
    openFrom(editor, button, [&](QDialog* w) {
        QCOMPARE(w->findChild<QLabel*>("lblMemory")->text(),
                 fromPayers ? "esecutori" : "bollettino");
        doubleClickRow(w, row);
        // A pick closes the picker and leaves its list empty.
        QVERIFY(!w->isVisible());
        QCOMPARE(list(w)->count(), 0);
    });
    // Only the calling editor's field changes, and as a whole.
    QCOMPARE(controlsOf(frmEsecutori).txtCodTariffa->text(), fromPayers ? code : PayerBefore);
    QCOMPARE(controlsOf(frmBollettino).txtCodTariffa->text(), fromPayers ? SlipBefore : code);
}

void TestVociTariffa::callerTag_data()
{
    // Routing goes by the tag after trimming blanks and is case-sensitive; every row picks row 2,
    // code 2914, so only a matching tag changes a field.
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("slip");
    QTest::addColumn<QString>("payer");
    QTest::newRow("empty") << "" << SlipBefore << PayerBefore;
    QTest::newRow("other") << "trovaesecutori" << SlipBefore << PayerBefore;
    QTest::newRow("case differs") << "Bollettino" << SlipBefore << PayerBefore;
    QTest::newRow("slips, blanks around") << "  bollettino "
                                          << "2914" << PayerBefore;
    // The hand-made picker has no editor as parent, yet "esecutori" still writes the payer field.
    QTest::newRow("payers, owner is not an editor") << "esecutori" << SlipBefore << "2914";
}

void TestVociTariffa::callerTag()
{
    QFETCH(QString, tag);
    QFETCH(QString, slip);
    QFETCH(QString, payer);
    openTagged(tag, [](QDialog* w) {
        doubleClickRow(w, 2);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(controlsOf(frmBollettino).txtCodTariffa->text(), slip);
    QCOMPARE(controlsOf(frmEsecutori).txtCodTariffa->text(), payer);
}

void TestVociTariffa::doubleClickTakesTheSelectedRow()
{
    // No row selected: nothing written, the window closes.
    openFromSlips([](QDialog* w) {
        // Nothing is selected yet, so a double click over row 0 picks nothing; the selection
        // decides, not the point under the mouse.
        doubleClickOnly(w, rowPoint(w, 0));
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(controlsOf(frmBollettino).txtCodTariffa->text(), SlipBefore);
    QVERIFY(m_dialogs->texts().isEmpty());

    // A row selected by Trova is picked wherever the double click lands.
    openFromSlips([](QDialog* w) {
        findKey(w, "caccia");
        // Trova selects the 1518 line, and a double click at row 0's position still writes 1518,
        // not 1417.
        doubleClickOnly(w, rowPoint(w, 0));
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(controlsOf(frmBollettino).txtCodTariffa->text(), "1518");
}

void TestVociTariffa::find_data()
{
    // Each key is one press of Trova, and codes lists the selected code after each press.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("lower case key") << QStringList{"caccia"} << QStringList{"1518"};
    // "televisiv" matches six lines; the seventh and eighth presses wrap back to 7616 and 7717.
    QTest::newRow("repeated key moves on and wraps")
        << QStringList(8, "televisiv")
        << QStringList{"7616", "7717", "7728", "7739", "7818", "7919", "7616", "7717"};
    // A new key restarts from the top: "iscrizione" gives 7019 although the previous search stood
    // at 7717.
    QTest::newRow("new key starts from the top")
        << QStringList{"televisiv", "televisiv", "iscrizione"}
        << QStringList{"7616", "7717", "7019"};
    // A key that matches nothing keeps 7739, found by "cavo", and shows no message, as find checks
    // through m_dialogs.
    QTest::newRow("not found keeps the selection")
        << QStringList{"cavo", "nessuna voce"} << QStringList{"7739", "7739"};
    QTest::newRow("empty key selects the first row") << QStringList{""} << QStringList{"1417"};
}

void TestVociTariffa::find()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, codes);
    openFromSlips([&](QDialog* w) {
        QStringList found;
        for (const QString& key : keys) {
            findKey(w, key);
            found << selectedCode(w);
        }
        QCOMPARE(found, codes);
        // Find never closes the picker; Chiudi closes it without writing the field.
        QVERIFY(w->isVisible());
        QTest::mouseClick(w->findChild<QPushButton*>("btnChiudi"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
    });
    QVERIFY(m_dialogs->texts().isEmpty());
    QCOMPARE(controlsOf(frmBollettino).txtCodTariffa->text(), SlipBefore);
}

void TestVociTariffa::findStartsAfreshOnEachShowing()
{
    openFromSlips([](QDialog* w) {
        findKey(w, "porto");
        QCOMPARE(selectedCode(w), "1417");
        // Return in the find box only moves the focus to Trova.
        auto* edit = w->findChild<QLineEdit*>("txtTrova");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->findChild<QWidget*>("btnTrova"));
        QCOMPARE(selectedCode(w), "1417");
        QVERIFY(w->isVisible());
        QTest::mouseClick(w->findChild<QPushButton*>("btnChiudi"), Qt::LeftButton);
    });
    // The last key is forgotten when the window is shown again: the same key finds the first
    // matching row again instead of moving on.
    openFrom(frmEsecutori, controlsOf(frmEsecutori).impCodTariffa, [](QDialog* w) {
        // The find box is also empty again on the new showing.
        QVERIFY(w->findChild<QLineEdit*>("txtTrova")->text().isEmpty());
        findKey(w, "porto");
        QCOMPARE(selectedCode(w), "1417");
        QTest::mouseClick(w->findChild<QPushButton*>("btnChiudi"), Qt::LeftButton);
    });
    QCOMPARE(controlsOf(frmEsecutori).txtCodTariffa->text(), PayerBefore);
}

void TestVociTariffa::printsTitleAndLines()
{
    // The print dialog is answered by printing to a PDF in the test environment, which the rest of
    // the test reads back.
    const QString pdf = m_env->file("tariffe.pdf");
    PrintDialog::Handler dialog(PrintDialog::printToPdf(pdf));
    openFrom(frmEsecutori, controlsOf(frmEsecutori).impCodTariffa, [](QDialog* w) {
        findKey(w, "cavo");
        QTest::mouseClick(w->findChild<QPushButton*>("btnStampa"), Qt::LeftButton);
        // Printing leaves the window as it was.
        QVERIFY(w->isVisible());
        QCOMPARE(selectedCode(w), "7739");
        QTest::mouseClick(w->findChild<QPushButton*>("btnChiudi"), Qt::LeftButton);
    });
    // Exactly one print dialog was shown, and printing wrote nothing into the payer field.
    QCOMPARE(dialog.calls(), 1);
    QCOMPARE(controlsOf(frmEsecutori).txtCodTariffa->text(), PayerBefore);
    // The document goes by the list's own title.
    QCOMPARE(pdfInfoField(pdf, "Title"),
             "TASSE SULLE CONCESSIONI GOVERNATIVE - Elenco dei codici delle voci di tariffa");

    const QList<PdfWord> words = pdfWords(pdf);
    QStringList texts;
    for (const PdfWord& w : words)
        texts << w.text.normalized(QString::NormalizationForm_KC); // "ff" may come as a ligature
    // The first twelve extracted words are the title, which contains "tariffa", so this check
    // relies on the normalisation above.
    QCOMPARE(texts.mid(0, 12).join(' '),
             "TASSE SULLE CONCESSIONI GOVERNATIVE - Elenco dei codici delle voci di tariffa");
    // Each line begins with its code, in table order, one below the other.
    QStringList codes;
    qreal previousTop = 0;
    for (const PdfWord& w : words) {
        // Words starting within 20 mm of the left edge with a top between 15 and 200 mm form the
        // code column; a strictly rising top means one code per printed line, top to bottom.
        if (w.mm.left() < 20 && w.mm.top() > 15 && w.mm.top() < 200) {
            QVERIFY(w.mm.top() > previousTop);
            previousTop = w.mm.top();
            codes << w.text;
        }
    }
    QStringList expected;
    for (const TariffRow& row : TariffTable::rows())
        expected << row.code;
    QCOMPARE(codes, expected);
    QVERIFY(texts.join(' ').contains("BASTONE ANIMATO"));
    QVERIFY(texts.join(' ').contains("Stampa eseguita in data"));

    // The longest row, wider than the 273 mm of its box, keeps Courier's width like every other
    // row, so its columns line up with theirs, and is cut at the box's edge.
    const auto rowOf = [&words](const QString& code) {
        // Gathers every word whose top is within 0.5 mm of the left-column word equal to code, the
        // code itself included, in extraction order.
        QList<PdfWord> row;
        for (const PdfWord& w : words)
            if (w.text == code && w.mm.left() < 20)
                for (const PdfWord& other : words)
                    if (qAbs(other.mm.top() - w.mm.top()) < 0.5)
                        row << other;
        return row;
    };
    const QList<PdfWord> longest = rowOf("8617");
    const QList<PdfWord> first = rowOf("1417");
    QVERIFY(!longest.isEmpty() && longest.size() >= 2 && first.size() >= 2);
    // The 8617 line must not end with "MESTIERI", which the test takes as the line having been cut
    // at the box's edge.
    QVERIFY(longest.last().text != "MESTIERI");
    // 4 × 0.6 em × 8 pt × 25.4/72 mm per point ≈ 6.77 mm, since every Courier glyph advances 0.6
    // em.
    const qreal courierCode = 4 * 0.6 * 8 * 25.4 / 72; // four characters of Courier 8 in mm
    QVERIFY(qAbs(first.first().mm.width() - courierCode) < 0.2);
    QVERIFY(qAbs(longest.first().mm.width() - courierCode) < 0.2);
    // The second words of both lines start within 0.05 mm of each other, so the description column
    // lines up.
    QVERIFY(qAbs(longest[1].mm.left() - first[1].mm.left()) < 0.05);
}

QTEST_MAIN(TestVociTariffa)
#include "tst_vocitariffa.moc"
