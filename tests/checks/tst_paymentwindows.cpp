/*
 * Drives the card and IBAN windows, TfrmCarta and TfrmIban, through their widgets: captions, focus
 * order, key filtering, and the message each Controlla press brings. init and cleanup give every
 * test row a fresh TestEnvironment and Dialogs::Recorder. The recorder notes each message the
 * windows raise (text, kind, buttons), and tests read it after a click. controlsOf reaches a
 * window's named controls, and makeWindow lets the data-driven slots run once per window kind.
 * QTEST_MAIN provides the full application object that shown widgets need.
 */
#include <QPushButton>
#include <QtTest>

#include "FormControls_Carta.h"
#include "FormControls_Iban.h"
#include "TestSupport.h"
#include "checks/Carta.h"
#include "checks/Iban.h"
#include "platform/Dialogs.h"
#include "platform/KeyEdit.h"
#include "ui_Carta.h"
#include "ui_Iban.h"

#include <memory>

// The card number and IBAN check windows, driven by their controls.
class TestPaymentWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shape_data();
    void shape();
    void cardVerdicts_data();
    void cardVerdicts();
    void cardWithoutNumber();
    void cardKeys();
    void ibanVerdicts_data();
    void ibanVerdicts();
    void ibanKeys();
    void chiudiCloses_data();
    void chiudiCloses();

private:
    // Both are created in init and dropped in cleanup, so no row sees the messages or the
    // environment of another.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Dialogs::Recorder> m_dialogs;
};

namespace {

// The blank line that parts two paragraphs of a message text.
const QString Break = QStringLiteral("\r\n\r\n");

QDialog* makeWindow(const QString& kind)
{
    // Any kind but "carta" gives the IBAN window; callers own the new dialog and wrap it in
    // unique_ptr.
    if (kind == QLatin1String("carta"))
        return new TfrmCarta();
    return new TfrmIban();
}

// Types a text key by key, letters outside ASCII included.
void type(QWidget* edit, const QString& text)
{
    // Qt's key codes for printable ASCII equal the upper-case character codes, so those characters
    // send a real key; all others send Key_unknown, with the character only in the event text.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit,
                            c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
}

void showAndWait(QDialog* window)
{
    window->show();
    window->activateWindow();
    // A failing QVERIFY returns from this helper alone: the failure is recorded, but the calling
    // test runs on.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

void TestPaymentWindows::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_dialogs = std::make_unique<Dialogs::Recorder>();
}

void TestPaymentWindows::cleanup()
{
    // Reset in reverse order of creation, the recorder before the environment it was made under.
    m_dialogs.reset();
    m_env.reset();
}

void TestPaymentWindows::shape_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("capacity");
    QTest::newRow("carta") << "carta"
                           << " Controllo carta di credito"
                           << "Immettere il numero di carta di credito e premere il pulsante di "
                              "controllo."
                           << "txtNumero" << 30;
    QTest::newRow("iban") << "iban"
                          << " Controllo IBAN"
                          << "Immettere l'IBAN e premere il pulsante di controllo."
                          << "txtIban" << 27;
}

void TestPaymentWindows::shape()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, instruction);
    QFETCH(QString, input);
    QFETCH(int, capacity);
    // The formats are read after the window is built on reset settings, so the comparisons show
    // the values in force once a window exists.
    FormatSettings::reset();
    std::unique_ptr<QDialog> w(makeWindow(kind));
    QCOMPARE(FormatSettings::shortDateFormat(), QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(FormatSettings::decimalSeparator(), QChar(u','));
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->findChild<QLabel*>("lblTitolo")->text(), instruction);
    auto* edit = w->findChild<KeyEdit*>(input);
    QVERIFY(edit);
    // The capacity limits typing once the window shows, so a caller's preset is never cut.
    w->show();
    QCOMPARE(edit->maxLength(), capacity);
    // The window has no close button, so Chiudi is the way out, as chiudiCloses checks.
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));

    // The input first, then the two buttons.
    auto* controlla = w->findChild<QPushButton*>("btnControlla");
    auto* chiudi = w->findChild<QPushButton*>("btnChiudi");
    QCOMPARE(controlla->text(), QString("Controlla"));
    QCOMPARE(chiudi->text(), QString("Chiudi"));
    QCOMPARE(edit->nextInFocusChain(), controlla);
    QCOMPARE(controlla->nextInFocusChain(), chiudi);

    // Focus is checked only once the window is active, since an inactive window has no focus
    // widget.
    showAndWait(w.get());
    QCOMPARE(QApplication::focusWidget(), edit);
}

void TestPaymentWindows::cardVerdicts_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    // The number in the message is the text as it was entered, less blanks at its ends, as the
    // grouped row shows.
    const auto valid = [](const char* shown, const char* kind) {
        return "Il numero di carta di credito " + QString(shown) + " risulta valido." + Break +
               "La carta di credito è del tipo " + kind + ".";
    };
    const QString wrong = "Attenzione: il numero digitato risulta ERRATO!" + Break +
                          "Non è quindi possibile fornire informazioni relative al tipo di carta "
                          "di credito.";
    const int info = int(Dialogs::Kind::Information);
    const int warn = int(Dialogs::Kind::Warning);
    QTest::newRow("visa") << "4111111111111111" << info << valid("4111111111111111", "Visa");
    QTest::newRow("mastercard") << "5555555555554444" << info
                                << valid("5555555555554444", "MasterCard");
    QTest::newRow("discover") << "6011111111111117" << info
                              << valid("6011111111111117", "Discover");
    QTest::newRow("diners") << "36227206271667" << info
                            << valid("36227206271667", "Diner's Club / Carte Blanche");
    QTest::newRow("jcb") << "3530111333300000" << info << valid("3530111333300000", "JCB");
    QTest::newRow("amex") << "378282246310005" << info
                          << valid("378282246310005", "American Express");
    QTest::newRow("preset in groups, shown trimmed")
        << "4111 1111 1111 1111   " << info << valid("4111 1111 1111 1111", "Visa");
    // Vc passes, but the blank as second character gives CardKind no known prefix, so the second
    // paragraph changes.
    QTest::newRow("second character a blank: valid, no kind")
        << "3 78282246310005" << info
        << "Il numero di carta di credito 3 78282246310005 risulta valido." + Break +
               "Non è però possibile stabilire il tipo di carta di credito.";
    QTest::newRow("25 digits: only the first 20 count")
        << "4136314419803963695471903" << warn << wrong;
    QTest::newRow("valid, 39 names no kind")
        << "3900000000000005" << info
        << "Il numero di carta di credito 3900000000000005 risulta valido." + Break +
               "Non è però possibile stabilire il tipo di carta di credito.";
    QTest::newRow("wrong check digit") << "4111111111111112" << warn << wrong;
    // The window takes vc 1 to 4 as valid: first digit 7 gives 5, first digit 2 gives 0, and a
    // single 0 gives -2, so all three get the error message although the check passes.
    QTest::newRow("valid, first digit 7") << "7000000000000005" << warn << wrong;
    QTest::newRow("valid, first digit 2") << "2000000000000006" << warn << wrong;
    QTest::newRow("single zero") << "0" << warn << wrong;
    QTest::newRow("no digits") << "ABC" << warn << wrong;
}

void TestPaymentWindows::cardVerdicts()
{
    QFETCH(QString, preset);
    QFETCH(int, kind);
    QFETCH(QString, message);
    TfrmCarta w;
    // The text is set before showing, while no length limit is yet in force.
    controlsOf(&w).txtNumero->setText(preset);
    showAndWait(&w);
    QTest::mouseClick(controlsOf(&w).btnControlla, Qt::LeftButton);
    QCOMPARE(m_dialogs->texts(), QStringList{message});
    QCOMPARE(int(m_dialogs->last().kind), kind);
    // Every verdict ends with the window hidden, whichever kind of message it brought.
    QCOMPARE(m_dialogs->last().buttons, Dialogs::Ok | Dialogs::Cancel);
    QVERIFY(!w.isVisible());
}

void TestPaymentWindows::cardWithoutNumber()
{
    TfrmCarta w;
    // Blanks and a tab count as no number: this warning keeps the window open and puts the focus
    // back into the box.
    controlsOf(&w).txtNumero->setText(" \t ");
    showAndWait(&w);
    controlsOf(&w).btnControlla->setFocus();
    // Space on the focused button presses it, as a mouse click does.
    QTest::keyClick(controlsOf(&w).btnControlla, Qt::Key_Space);
    QCOMPARE(m_dialogs->texts(),
             QStringList{"Attenzione: immettere il numero di carta di credito prima di premere "
                         "il pulsante di controllo."});
    QCOMPARE(m_dialogs->last().kind, Dialogs::Kind::Warning);
    QVERIFY(w.isVisible());
    QCOMPARE(QApplication::focusWidget(), controlsOf(&w).txtNumero);
}

void TestPaymentWindows::cardKeys()
{
    TfrmCarta w;
    showAndWait(&w);
    KeyEdit* edit = controlsOf(&w).txtNumero;
    // Only ASCII digits pass the key filter; the letter, hyphen, blank, stop and é are dropped.
    type(edit, "41a1-1 1.é1");
    QCOMPARE(edit->text(), QString("411111"));
    // Worked: with the cursor at the end of 411111, two Lefts leave it before the last two ones;
    // Backspace removes the one before it, Delete the one after, leaving 4111.
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QString("4111"));
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key_Home); // moving keys pass the filter
    // Right moved the cursor to the end and Home to the start, so the 9 lands in front.
    QTest::keyClicks(edit, "9");
    QCOMPARE(edit->text(), QString("94111"));

    // A preset with blanks around is trimmed at the first key release.
    edit->setText("  4111  ");
    QTest::keyClick(edit, Qt::Key_Right);
    QCOMPARE(edit->text(), QString("4111"));

    // Return moves on to the button and runs nothing, not even through the default button.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), controlsOf(&w).btnControlla);
    QVERIFY(m_dialogs->shown().isEmpty());
    QVERIFY(w.isVisible());
    // There Return presses the button.
    QTest::keyClick(controlsOf(&w).btnControlla, Qt::Key_Return);
    QCOMPARE(m_dialogs->shown().size(), 1);
    QVERIFY(!w.isVisible());
}

void TestPaymentWindows::ibanVerdicts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    const QString valid = "L'IBAN digitato è VALIDO.";
    const QString wrong = "Attenzione: l'IBAN digitato è ERRATO!";
    const QString length = "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.";
    const int info = int(Dialogs::Kind::Information);
    const int warn = int(Dialogs::Kind::Warning);
    QTest::newRow("valid") << "IT60X0542811101000000123456" << info << valid;
    QTest::newRow("valid, typed in lower case") << "it60x0542811101000000123456" << info << valid;
    QTest::newRow("San Marino, 27 too") << "SM86U0322509800000000270100" << info << valid;
    QTest::newRow("wrong check digits") << "IT61X0542811101000000123456" << warn << wrong;
    // Length counts the blanks: these 27 characters hold a 22-character IBAN, which CheckIBAN
    // accepts.
    QTest::newRow("in groups, 27 in all") << "DE89 3704 0044 0532 0130 00" << info << valid;
    QTest::newRow("blanks inside, 27 in all") << "IT60X054281110 000000123456" << warn << wrong;
    // 27 characters with the word, a 23-character IBAN without it: the length test sees the text
    // as typed, the check the text without the word.
    QTest::newRow("word IBAN in front") << "IBANIT77X054281110100000012" << info << valid;
    QTest::newRow("full stop") << "IT60X0542811101000000123.56" << warn << wrong;
    QTest::newRow("accented letter") << "IT60X05428111010000001234È6" << warn << wrong;
    QTest::newRow("a minus sign") << "IT60X0542811101000000-23456" << warn << wrong;
    QTest::newRow("two digits among blanks") << "0                         1" << warn << wrong;
    QTest::newRow("empty") << "" << warn << length;
    QTest::newRow("26 characters") << "IT60X054281110100000012345" << warn << length;
    // CheckIBAN accepts this IBAN, but its length alone is enough for the warning.
    QTest::newRow("Germany, 22 characters") << "DE89370400440532013000" << warn << length;
    // Worked: 27 characters of a grouped IBAN end before its last digits, so the length passes and
    // the check fails.
    QTest::newRow("in groups, cut at 27") << "IT60 X054 2811 1010 0000 01" << warn << wrong;
}

void TestPaymentWindows::ibanVerdicts()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(QString, message);
    TfrmIban w;
    // Set before showing, so a preset longer than the 27-character limit is not cut.
    controlsOf(&w).txtIban->setText(typed);
    showAndWait(&w);
    QTest::mouseClick(controlsOf(&w).btnControlla, Qt::LeftButton);
    QCOMPARE(m_dialogs->texts(), QStringList{message});
    QCOMPARE(int(m_dialogs->last().kind), kind);
    QCOMPARE(m_dialogs->last().buttons, Dialogs::Ok | Dialogs::Cancel);
    // Only the length warning leaves the window open for a correction, the focus in the box.
    const bool stays = message.contains("27 caratteri");
    QCOMPARE(w.isVisible(), stays);
    if (stays)
        QCOMPARE(QApplication::focusWidget(), controlsOf(&w).txtIban);
}

void TestPaymentWindows::ibanKeys()
{
    TfrmIban w;
    showAndWait(&w);
    KeyEdit* edit = controlsOf(&w).txtIban;
    // Every key passes; each release trims (a blank typed at the end goes at once) and
    // upper-cases A-Z only.
    type(edit, " it60 x-è.");
    QCOMPARE(edit->text(), QString("IT60X-è."));
    // The text holds 8 characters, so only 19 of the 30 ones fit before the 27-character limit
    // stops typing.
    QTest::keyClicks(edit, QString(30, u'1'));
    QCOMPARE(edit->text().size(), 27);

    // Return only moves the focus on to Controlla, with no message and the window still open.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), controlsOf(&w).btnControlla);
    QVERIFY(m_dialogs->shown().isEmpty());
    QVERIFY(w.isVisible());
}

void TestPaymentWindows::chiudiCloses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("carta") << "carta";
    QTest::newRow("iban") << "iban";
}

void TestPaymentWindows::chiudiCloses()
{
    QFETCH(QString, kind);
    std::unique_ptr<QDialog> w(makeWindow(kind));
    showAndWait(w.get());
    // Chiudi hides the window without any message, unlike the verdicts of Controlla.
    QTest::mouseClick(w->findChild<QPushButton*>("btnChiudi"), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QVERIFY(m_dialogs->shown().isEmpty());
}

QTEST_MAIN(TestPaymentWindows)
#include "tst_paymentwindows.moc"
