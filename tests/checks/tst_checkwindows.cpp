/*
 * Tests the identifier check windows (fiscal code, VAT number, card and IBAN) by showing each one
 * through Modal::show and driving its controls from a callback that runs while the window is
 * shown. Each test gets a fresh TestEnvironment and Dialogs::Recorder from init, so every message
 * a check raises is recorded instead of shown, and the tests compare its kind, text and buttons.
 * showAndAct is the common path: it takes a snapshot of visibility, focus and input text inside
 * the callback, before Modal::show returns. escapeCloses uses ActiveWindows::whenModalActive
 * instead, so it can also check the dialog's return code.
 */
#include <QPushButton>
#include <QtTest>

#include "ActiveWindows.h"
#include "TestSupport.h"
#include "checks/Carta.h"
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIva.h"
#include "platform/Dialogs.h"
#include "platform/KeyEdit.h"
#include "platform/Modal.h"

#include <functional>
#include <memory>

// Lets Dialogs::Kind serve as a QTest data column and be read back with QFETCH in verdicts.
Q_DECLARE_METATYPE(Dialogs::Kind)

// The fiscal code and VAT number windows, shown as their callers show them and driven by
// their controls; and Escape in every identifier check window.
class TestCheckWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void verdicts_data();
    void verdicts();
    void fiscalCodeTyping();
    void vatNumberKeys();
    void returnMovesToControlla_data();
    void returnMovesToControlla();
    void chiudiCloses_data();
    void chiudiCloses();
    void escapeCloses_data();
    void escapeCloses();

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Dialogs::Recorder> m_dialogs;
};

namespace {

const char* const CodFiscFormat =
    "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.";
const char* const VatLength =
    "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";

// A snapshot taken inside the modal callback, after the act has run.
struct Run {
    bool openAfter = false;    // the window still shown after the act
    bool focusInInput = false; // where the focus is then
    QString text;              // the input's text then
};

// Shows the window through Modal::show, as the editors do, and runs `act` while it is shown.
Run showAndAct(QDialog* window, QLineEdit* input, const std::function<void()>& act)
{
    Run run;
    // The handler runs while the window is modal, so the window's state is read there rather than
    // after Modal::show has returned.
    Modal::Handler handler([&](QDialog*) {
        // An empty std::function is allowed: the window is then only shown and inspected.
        if (act)
            act();
        // False means the act closed the window, for example a verdict or Chiudi ended it.
        run.openAfter = window->isVisible();
        run.focusInInput = window->focusWidget() == input;
        run.text = input->text();
    });
    Modal::show(window);
    return run;
}

void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Types key by key, accented letters included (keyClicks takes ASCII only).
void type(QWidget* w, const QString& text)
{
    for (QChar ch : text) {
        // ASCII goes through keyClick; other characters are sent with an upper-case key code and
        // their own text, so 'à' arrives as key 0xC0 with text "à".
        if (ch.unicode() < 128)
            QTest::keyClick(w, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(ch.toUpper().unicode()), QString(ch),
                                Qt::NoModifier);
    }
}

// A check window by the name of its instance.
std::unique_ptr<QDialog> makeWindow(const QString& name)
{
    if (name == "frmCodFisc")
        return std::make_unique<TfrmCodFisc>();
    if (name == "frmPartitaIva")
        return std::make_unique<TfrmPartitaIva>();
    if (name == "frmCarta")
        return std::make_unique<TfrmCarta>();
    // Any name not matched above gives the IBAN window.
    return std::make_unique<TfrmIban>();
}

// The one input edit of a check window.
KeyEdit* inputOf(const QDialog* window)
{
    // The first KeyEdit found, with no name filter, so each check window must have exactly one.
    return window->findChild<KeyEdit*>();
}

QPushButton* controllaOf(const QDialog* window)
{
    return window->findChild<QPushButton*>(QStringLiteral("btnControlla"));
}

} // namespace

void TestCheckWindows::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_dialogs = std::make_unique<Dialogs::Recorder>();
}

void TestCheckWindows::cleanup()
{
    // Released in the reverse order of their creation in init.
    m_dialogs.reset();
    m_env.reset();
}

void TestCheckWindows::verdicts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<Dialogs::Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("staysOpen");
    using K = Dialogs::Kind;

    // The expected messages contain accented letters, so they are built with fromUtf8.
    const QString valid = QString::fromUtf8("Il codice fiscale digitato è VALIDO.");
    const QString wrong = QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO.");
    const QString format = QString::fromUtf8(CodFiscFormat);
    QTest::newRow("fiscal code: valid") << "frmCodFisc"
                                        << "RSSMRA80A01H501U" << K::Information << valid << false;
    QTest::newRow("fiscal code: lower-case preset, no key pressed")
        << "frmCodFisc"
        << "rssmra80a01h501u" << K::Information << valid << false;
    QTest::newRow("fiscal code: omocode") << "frmCodFisc"
                                          << "RSSMRA80A01H50MM" << K::Information << valid << false;
    // Fifteen zeros and a final letter still give VALID: the row expects the check to pass
    // whatever the other fifteen characters are.
    QTest::newRow("fiscal code: only the check character counts")
        << "frmCodFisc"
        << "000000000000000I" << K::Information << valid << false;
    QTest::newRow("fiscal code: wrong check character")
        << "frmCodFisc"
        << "RSSMRA80A01H501A" << K::Warning << wrong << false;
    QTest::newRow("fiscal code: empty") << "frmCodFisc"
                                        << "" << K::Warning << format << true;
    QTest::newRow("fiscal code: 15 characters")
        << "frmCodFisc"
        << "RSSMRA80A01H501" << K::Warning << format << true;
    QTest::newRow("fiscal code: blank inside")
        << "frmCodFisc"
        << "RSSMRA 0A01H501U" << K::Warning << format << true;
    QTest::newRow("fiscal code: hyphen inside")
        << "frmCodFisc"
        << "RSSMRA-0A01H501U" << K::Warning << format << true;
    QTest::newRow("fiscal code: accented letter")
        << "frmCodFisc" << QString::fromUtf8("RSSMRà80A01H501U") << K::Warning << format << true;
    // The preset comes from setText, so it bypasses the 16-character typing limit; the text must
    // come back unshortened and still draw the format warning.
    QTest::newRow("fiscal code: longer preset stays whole")
        << "frmCodFisc"
        << "RSSMRA80A01H501UXYZ" << K::Warning << format << true;

    const QString vatValid = QString::fromUtf8("Il numero di partita IVA digitato risulta VALIDO.");
    // Each valid row appends its office name to this prefix. As the row names show, the office
    // code is digits eight to ten: 00743110157 gives 015.
    const QString issued = vatValid + "\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ";
    const QString vatWrong =
        QString::fromUtf8("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                          "Non è quindi possibile fornire informazioni relative all'Ufficio IVA "
                          "che lo ha rilasciato.");
    const QString length = QString::fromUtf8(VatLength);
    QTest::newRow("VAT number: office 015")
        << "frmPartitaIva"
        << "00743110157" << K::Information << issued + "Milano 1." << false;
    QTest::newRow("VAT number: office 040")
        << "frmPartitaIva"
        << "12345670405" << K::Information << issued + QString::fromUtf8("Forlì.") << false;
    QTest::newRow("VAT number: office 120")
        << "frmPartitaIva"
        << "12345671205" << K::Information << issued + "Bologna 2." << false;
    QTest::newRow("VAT number: office 121")
        << "frmPartitaIva"
        << "12345671213" << K::Information << issued + "Napoli 2." << false;
    // With no known office, only the plain VALID line is expected, without the office sentence.
    QTest::newRow("VAT number: no such office")
        << "frmPartitaIva"
        << "00000000000" << K::Information << vatValid << false;
    QTest::newRow("VAT number: wrong check digit")
        << "frmPartitaIva"
        << "01234567890" << K::Warning << vatWrong << false;
    QTest::newRow("VAT number: eleven characters, not all digits")
        << "frmPartitaIva"
        << "0123456789A" << K::Warning << vatWrong << false;
    QTest::newRow("VAT number: empty") << "frmPartitaIva"
                                       << "" << K::Warning << length << true;
    QTest::newRow("VAT number: ten digits") << "frmPartitaIva"
                                            << "0123456789" << K::Warning << length << true;
    QTest::newRow("VAT number: fiscal code box of 16 digits stays whole")
        << "frmPartitaIva"
        << "0123456789012345" << K::Warning << length << true;
}

void TestCheckWindows::verdicts()
{
    QFETCH(QString, window);
    QFETCH(QString, preset);
    QFETCH(Dialogs::Kind, kind);
    QFETCH(QString, message);
    QFETCH(bool, staysOpen);
    const std::unique_ptr<QDialog> w = makeWindow(window);
    KeyEdit* input = inputOf(w.get());
    input->setText(preset);
    const Run run = showAndAct(w.get(), input, [&] { click(controllaOf(w.get())); });
    // One click on Controlla raises exactly one message, whatever the verdict.
    QCOMPARE(m_dialogs->shown().size(), 1);
    QCOMPARE(m_dialogs->last().kind, kind);
    QCOMPARE(m_dialogs->last().text, message);
    QCOMPARE(m_dialogs->last().buttons, Dialogs::Ok | Dialogs::Cancel);
    // Only format and length failures leave the window open, and they put the focus back in the
    // input.
    QCOMPARE(run.openAfter, staysOpen);
    if (staysOpen)
        QVERIFY(run.focusInInput);
    QCOMPARE(run.text, preset); // the check reads the text, it never rewrites it
}

void TestCheckWindows::fiscalCodeTyping()
{
    // Each key release trims and upper-cases (A-Z only); typing stops at 16 characters.
    TfrmCodFisc window;
    KeyEdit* edit = inputOf(&window);
    QString afterTyping, afterMore;
    showAndAct(&window, edit, [&] {
        // Eight keys give "RSSMRà": both blanks are dropped and the ASCII letters are upper-cased,
        // while 'à' is kept as typed.
        type(edit, QString::fromUtf8(" rss mrà"));
        afterTyping = edit->text();
        edit->clear();
        // Nineteen characters are typed and the first sixteen are kept, so "xyz" is lost.
        QTest::keyClicks(edit, "rssmra80a01h501uxyz");
        afterMore = edit->text();
        // A letter typed in the middle stays where it was typed, and so does the caret.
        edit->setText("RSSMRA");
        edit->setCursorPosition(3);
        // Inserting at position 3 gives "RSSXMRA" with the caret at 4: the upper-casing rewrite
        // neither moves the caret to the end nor appends the letter.
        QTest::keyClick(edit, 'x');
        QCOMPARE(edit->text(), QString("RSSXMRA"));
        QCOMPARE(edit->cursorPosition(), 4);
        QTest::keyClick(edit, Qt::Key_Tab); // every key passes here, Tab too
        QCOMPARE(window.focusWidget(), controllaOf(&window));
    });
    QCOMPARE(afterTyping, QString::fromUtf8("RSSMRà"));
    QCOMPARE(afterMore, QString("RSSMRA80A01H501U"));
    QVERIFY(m_dialogs->shown().isEmpty());
}

void TestCheckWindows::vatNumberKeys()
{
    TfrmPartitaIva window;
    KeyEdit* edit = inputOf(&window);
    // A 13-character preset is allowed, though typing is limited to 11.
    edit->setText("0123456789012"); // longer than 11, from a caller
    QStringList texts;
    QList<int> carets;
    auto note = [&] {
        texts << edit->text();
        carets << edit->cursorPosition();
    };
    showAndAct(&window, edit, [&] {
        // The deselect makes the next key insert at the end (position 13) instead of replacing any
        // selected text.
        edit->deselect();
        edit->end(false);
        QTest::keyClick(edit, '4'); // a longer preset is never lengthened
        note();
        // Three backspaces leave "0123456789" (10 characters); '7' fills it to 11 and '8' is
        // refused, so the caret stays at 11.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, '7'); // back to typing up to the capacity only
        QTest::keyClick(edit, '8');
        note();
        // Letters, blank, hyphen and comma are all refused: the text and caret are unchanged.
        QTest::keyClicks(edit, "a -,");
        note();
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, Qt::Key_Left);
        note();
        // These keys are swallowed: the focus stays in the edit and the text and caret are
        // unchanged, with the caret still at 9.
        for (Qt::Key cleared : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Backtab}) {
            QTest::keyClick(edit, cleared);
            QCOMPARE(window.focusWidget(), edit);
        }
        note();
        QTest::keyClick(edit, Qt::Key_Home); // moving keys pass
        note();
        // End puts the caret at 11 and two Lefts move it to 9; Delete removes the '9' there,
        // giving "0123456787", and Right moves the caret to 10.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_Right);
        note();
    });
    QCOMPARE(texts, QStringList({"0123456789012", "01234567897", "01234567897", "01234567897",
                                 "01234567897", "01234567897", "0123456787"}));
    QCOMPARE(carets, QList<int>({13, 11, 11, 9, 9, 0, 10}));
    QVERIFY(m_dialogs->shown().isEmpty());
}

void TestCheckWindows::returnMovesToControlla_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("fiscal code") << "frmCodFisc";
    QTest::newRow("VAT number") << "frmPartitaIva";
}

void TestCheckWindows::returnMovesToControlla()
{
    // Return only moves the focus: the check runs from the button.
    QFETCH(QString, window);
    const std::unique_ptr<QDialog> w = makeWindow(window);
    KeyEdit* edit = inputOf(w.get());
    // Eleven digits, which the VAT number accepts whole; no message may follow, because Return
    // never runs the check.
    edit->setText("01234567897");
    bool focusOnButton = false;
    const Run run = showAndAct(w.get(), edit, [&] {
        QTest::keyClick(edit, Qt::Key_Return);
        focusOnButton = w->focusWidget() == controllaOf(w.get());
    });
    QVERIFY(focusOnButton);
    QVERIFY(run.openAfter);
    QVERIFY(m_dialogs->shown().isEmpty());
}

void TestCheckWindows::chiudiCloses_data()
{
    // Uses the same two windows as the Return test.
    returnMovesToControlla_data();
}

void TestCheckWindows::chiudiCloses()
{
    QFETCH(QString, window);
    const std::unique_ptr<QDialog> w = makeWindow(window);
    KeyEdit* edit = inputOf(w.get());
    bool focusInInputOnShow = false;
    const Run run = showAndAct(w.get(), edit, [&] {
        focusInInputOnShow = w->focusWidget() == edit;
        // No close box: only Chiudi ends the window without a verdict.
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        // Clicked while the window is modal; the snapshot after it must show the window closed and
        // no message recorded.
        click(w->findChild<QPushButton*>("btnChiudi"));
    });
    QVERIFY(focusInInputOnShow);
    QVERIFY(!run.openAfter);
    QVERIFY(m_dialogs->shown().isEmpty());
}

void TestCheckWindows::escapeCloses_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed");
    QTest::newRow("fiscal code") << "frmCodFisc"
                                 << "RSSMRA";
    QTest::newRow("VAT number, digits only") << "frmPartitaIva"
                                             << "0074311";
    QTest::newRow("card, digits only") << "frmCarta"
                                       << "4111";
    QTest::newRow("IBAN") << "frmIban"
                          << "IT60X";
}

void TestCheckWindows::escapeCloses()
{
    // Escape typed in the input edit closes the window without a verdict, as Chiudi does.
    QFETCH(QString, window);
    QFETCH(QString, typed);
    const std::unique_ptr<QDialog> w = makeWindow(window);
    KeyEdit* edit = inputOf(w.get());
    bool shown = false;
    bool closedByEscape = false;
    // Uses whenModalActive instead of Modal::Handler so that the dialog's own result from
    // Modal::show can be compared.
    ActiveWindows::whenModalActive(
        [&](QWidget* modal) {
            QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, Qt::Key_Escape);
            // Visibility is read right after Escape, before the explicit close below can hide the
            // window.
            closedByEscape = !modal->isVisible();
            modal->close(); // a swallowed Escape fails here instead of leaving the window open
        },
        &shown);
    const int result = Modal::show(w.get());
    QVERIFY(shown);
    QVERIFY(closedByEscape);
    // Escape ends the dialog as rejected, the same result as closing it.
    QCOMPARE(result, int(QDialog::Rejected));
    // Escape leaves the typed text in place.
    QCOMPARE(edit->text(), typed);
    QVERIFY(m_dialogs->shown().isEmpty());
}

QTEST_MAIN(TestCheckWindows)
#include "tst_checkwindows.moc"
