/*
 * Opens the slip or payer editor through openEditor and types into a line edit. It then sends the
 * window away and back, by a save message box, another top-level window, minimizing, or a check
 * window. In each case the test asserts that the keyboard returns to the same edit with the caret
 * at its end. A fresh TestEnvironment is made in init and dropped in cleanup after both editors
 * are hidden, while the windows themselves live for the whole run.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ActiveWindows.h"
#include "TestSupport.h"
#include "app/Windows.h"
#include "payers/Esecutori.h"
#include "slips/Bollettino.h"

// The editors with real message boxes, real check windows and real window activation: what the
// clerk typed survives a window coming back, and a check window that closes itself gives the
// keyboard back to the editor that opened it.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CreateApplicationWindows(); }
    void cleanupTestCase() { DestroyApplicationWindows(); }
    void init();
    void cleanup();
    void typingAfterSaveAppends_data();
    void typingAfterSaveAppends();
    void typingAfterAnotherProgramAppends_data();
    void typingAfterAnotherProgramAppends();
    void checkGivesKeyboardToCheckedField_data();
    void checkGivesKeyboardToCheckedField();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

namespace {

// qFatal stops the whole run when a control is missing, since every caller would otherwise use a
// null pointer.
template <typename Control = QWidget> Control* control(const QWidget* window, const char* name)
{
    auto* found = window->findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no control %s", qPrintable(window->objectName()), name);
    return found;
}

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

void clickAtEnd(QLineEdit* edit)
{
    // Clicks 4 pixels from the right edge at mid height, for example x 196 in an edit 200 wide.
    // For these short texts this puts the caret after the last character, so typing appends.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
}

// The slip editor on a new card of an opened year, or the payer editor on a new card.
QWidget* openEditor(const QString& editor)
{
    // Any editor name other than "slip" opens the payer editor on a new card.
    if (editor == "slip") {
        frmBollettino->show();
        // Steps in the order a clerk takes them: the year is entered, Apri opens it, then Nuovo
        // starts a card in it.
        control<QLineEdit>(frmBollettino, "txtAnno")->setText(QStringLiteral("2014"));
        click(control(frmBollettino, "btnApri"));
        click(control(frmBollettino, "cmdNuovo"));
        // A card is saved with its due date.
        QTest::keyClicks(control(frmBollettino, "txtDataScade"), "31/12/2014");
        return frmBollettino;
    }
    frmEsecutori->show();
    return frmEsecutori;
}

} // namespace

void TestKeyboard::init()
{
    // Runs before every row, so data saved by one row does not reach the next.
    m_env = std::make_unique<TestEnvironment>();
}

void TestKeyboard::cleanup()
{
    // Both editors are hidden before the environment they work in is dropped.
    frmBollettino->hide();
    frmEsecutori->hide();
    m_env.reset();
}

void TestKeyboard::typingAfterSaveAppends_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("more");
    // first is typed and saved; more must then land straight after it.
    QTest::newRow("slip editor, Note") << "slip"
                                       << "txtNote"
                                       << "pagato in contanti"
                                       << " il 12/12";
    QTest::newRow("payer editor, Esecutore") << "payer"
                                             << "txtEsecutore"
                                             << "ROSSI"
                                             << " MARIO";
}

void TestKeyboard::typingAfterSaveAppends()
{
    QFETCH(QString, editor);
    QFETCH(QString, field);
    QFETCH(QString, first);
    QFETCH(QString, more);
    QWidget* window = openEditor(editor);
    QVERIFY(ActiveWindows::activate(window));
    auto* edit = control<QLineEdit>(window, qPrintable(field));
    clickAtEnd(edit);
    QTest::keyClicks(edit, first);

    bool answered = false;
    // Set up before the click, because the save opens a message box that must be answered with
    // Return for the test to go on.
    ActiveWindows::answerWithReturn(&answered);
    click(control(window, "cmdSalva"));
    QVERIFY(answered);
    // The editor must be active again, with focus on the same edit rather than on Save or on the
    // first field.
    QVERIFY(ActiveWindows::waitActive(window));
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, more);
    // Concatenation shows the caret stayed at the end: "ROSSI" followed by " MARIO" gives "ROSSI
    // MARIO".
    QCOMPARE(edit->text(), first + more);
}

void TestKeyboard::typingAfterAnotherProgramAppends_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("another program and back") << "program";
    QTest::newRow("minimized from another program, restored") << "minimizedAway";
    QTest::newRow("minimized while active, restored") << "minimized";
}

void TestKeyboard::typingAfterAnotherProgramAppends()
{
    QFETCH(QString, route);
    QWidget* window = openEditor("slip");
    QVERIFY(ActiveWindows::activate(window));
    auto* causale = control<QLineEdit>(window, "txtCausale");
    QTest::keyClicks(causale, "Fucile");
    // Focus and caret are placed by mouse, which is the state that activation must give back.
    clickAtEnd(causale);

    // A bare top-level widget stands for another program taking activation.
    QWidget other;
    if (route == "program") {
        QVERIFY(ActiveWindows::showActive(&other));
        QVERIFY(ActiveWindows::activate(window));
    } else {
        // Only the minimizedAway route hands activation to the other window before minimizing; the
        // minimized route minimizes while the editor is active.
        if (route == "minimizedAway")
            QVERIFY(ActiveWindows::showActive(&other));
        QVERIFY(ActiveWindows::minimizeAndRestore(window, &other));
    }
    QCOMPARE(QApplication::focusWidget(), causale);
    QTest::keyClicks(causale, " calibro 12");
    // "Fucile" followed by " calibro 12" shows the caret stayed at the end through the round trip.
    QCOMPARE(causale->text(), QStringLiteral("Fucile calibro 12"));
}

void TestKeyboard::checkGivesKeyboardToCheckedField_data()
{
    // check is the object name of the window the tick must open. Rows with the same field and tick
    // differ only in value, and the value decides which check window is expected.
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("tick");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("value");
    QTest::newRow("slip editor, fiscal code") << "slip"
                                              << "txtCodFisc"
                                              << "btnCodFisc"
                                              << "frmCodFisc"
                                              << "RSSMRA80A01H501U";
    QTest::newRow("slip editor, VAT number in the fiscal code") << "slip"
                                                                << "txtCodFisc"
                                                                << "btnCodFisc"
                                                                << "frmPartitaIva"
                                                                << "00743110157";
    QTest::newRow("payer editor, fiscal code") << "payer"
                                               << "txtCodFisc"
                                               << "btnCodFisc"
                                               << "frmCodFisc"
                                               << "RSSMRA80A01H501U";
    QTest::newRow("payer editor, VAT number in the fiscal code") << "payer"
                                                                 << "txtCodFisc"
                                                                 << "btnCodFisc"
                                                                 << "frmPartitaIva"
                                                                 << "00743110157";
    QTest::newRow("payer editor, VAT number") << "payer"
                                              << "txtPartitaIva"
                                              << "btnPartitaIva"
                                              << "frmPartitaIva"
                                              << "00743110157";
    QTest::newRow("payer editor, card") << "payer"
                                        << "txtCarta"
                                        << "btnCarta"
                                        << "frmCarta"
                                        << "4111111111111111";
    QTest::newRow("payer editor, IBAN") << "payer"
                                        << "txtIban"
                                        << "btnIban"
                                        << "frmIban"
                                        << "IT60X0542811101000000123456";
}

// The clerk fills a field, goes on to another, then clicks the tick beside the first: once the
// verdict is answered and the check has closed, typing goes on at the end of the checked field,
// in both editors alike.
void TestKeyboard::checkGivesKeyboardToCheckedField()
{
    QFETCH(QString, editor);
    QFETCH(QString, field);
    QFETCH(QString, tick);
    QFETCH(QString, check);
    QFETCH(QString, value);
    QWidget* window = openEditor(editor);
    QVERIFY(ActiveWindows::activate(window));
    auto* edit = control<QLineEdit>(window, qPrintable(field));
    clickAtEnd(edit);
    QTest::keyClicks(edit, value);
    // Focus moves to another field before the tick is clicked, so putting focus back on the
    // checked field has to be done by the code, not merely kept.
    auto* esecutore = control<QLineEdit>(window, "txtEsecutore");
    clickAtEnd(esecutore);

    QString shown;
    bool checked = false;
    bool answered = false;
    // The callback receives the check window. It records the window's name, sets Return as the
    // answer to the verdict message and presses Controlla; checked confirms the callback ran.
    ActiveWindows::whenModalActive(
        [&](QWidget* modal) {
            shown = modal->objectName();
            // The verdict is answered with Return, then the window closes itself.
            ActiveWindows::answerWithReturn(&answered);
            click(control(modal, "btnControlla"));
        },
        &checked);
    click(control(window, qPrintable(tick)));
    QVERIFY(checked);
    QVERIFY(answered);
    QCOMPARE(shown, check);
    QVERIFY(ActiveWindows::waitActive(window));
    QCOMPARE(QApplication::focusWidget(), edit);
    // No selection and the caret at the end: for "RSSMRA80A01H501U" the caret must sit at 16.
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(edit->cursorPosition(), int(edit->text().size()));
    // The fields are full: Backspace takes the last character only, and typing puts it back.
    QTest::keyClick(edit, Qt::Key_Backspace);
    // For example, "RSSMRA80A01H501U" becomes "RSSMRA80A01H501", and typing the last character
    // restores it.
    QCOMPARE(edit->text(), value.chopped(1));
    QTest::keyClicks(edit, value.right(1));
    QCOMPARE(edit->text(), value);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
