/*
 * Drives a small dialog of three KeyEdits and a button with real keys, clicks and window
 * activation. Entering the middle edit by Tab, Shift+Tab, Return, a program call or a showing of
 * the window must select its whole text. A window coming back after a message box, another window,
 * another program or a minimize must restore the caret and selection the user left. Typing after
 * each check proves the state is live: typed text replaces a selected "Fucile", and text typed
 * after End is appended.
 */
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "ActiveWindows.h"
#include "TestSupport.h"
#include "platform/DesktopControls.h"
#include "platform/Dialogs.h"
#include "platform/KeyEdit.h"
#include "platform/Modal.h"

// When the focus entering an edit selects its text, and when a window coming back leaves the
// caret and selection as they were; driven by real keys and real window activation.
class TestDesktopControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entrySelects_data();
    void entrySelects();
    void returnKeepsCaretAndSelection_data();
    void returnKeepsCaretAndSelection();
    void warningSelectsItsField_data();
    void warningSelectsItsField();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

namespace {

// Three edits and a button; Return in the first moves on to the second, as the editors' chains.
class Form : public QDialog
{
public:
    // The edits are found again by object name through findChild, so first, field and last rely on
    // these three names staying distinct.
    Form()
    {
        auto* layout = new QVBoxLayout(this);
        for (const char* name : {"txtEsecutore", "txtCausale", "txtNote"}) {
            auto* edit = new KeyEdit(this);
            edit->setObjectName(QString::fromLatin1(name));
            layout->addWidget(edit);
        }
        auto* button = new QPushButton(QStringLiteral("Salva"), this);
        button->setObjectName(QStringLiteral("cmdSalva"));
        layout->addWidget(button);
        first()->setText(QStringLiteral("ROSSI"));
        field()->setText(QStringLiteral("Fucile"));
        last()->setText(QStringLiteral("nota"));
        // keyDown passes the key and its character by reference, so the handler can clear both
        // after moving the focus to field; the Return route of entrySelects then expects field's
        // text wholly selected.
        connect(first(), &KeyEdit::keyDown, this, [this](int& key, QChar& keyChar) {
            if (key == Vk::Return) {
                field()->setFocus();
                key = 0;
                keyChar = QChar();
            }
        });
    }
    KeyEdit* first() const { return findChild<KeyEdit*>(QStringLiteral("txtEsecutore")); }
    KeyEdit* field() const { return findChild<KeyEdit*>(QStringLiteral("txtCausale")); }
    KeyEdit* last() const { return findChild<KeyEdit*>(QStringLiteral("txtNote")); }
};

// A click at the end of the edit's text: the caret goes there, nothing is selected.
void clickAtEnd(QLineEdit* edit)
{
    // Four pixels inside the right edge, halfway down, is past the last character: the click
    // leaves the caret at the end and nothing selected.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
}

} // namespace

void TestDesktopControls::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestDesktopControls::cleanup()
{
    m_env.reset();
}

void TestDesktopControls::entrySelects_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("Tab") << "tab";
    QTest::newRow("Shift+Tab") << "backtab";
    QTest::newRow("Return chain") << "return";
    QTest::newRow("a rule moves the focus") << "rule";
    QTest::newRow("a rule moves the focus while another window is active") << "ruleAway";
    QTest::newRow("first show") << "show";
    QTest::newRow("shown again") << "showAgain";
}

void TestDesktopControls::entrySelects()
{
    QFETCH(QString, route);
    Form w;
    KeyEdit* edit = w.field();
    // The show routes give field the focus before the window appears, so any selection must come
    // from the showing. showAgain first clears the selection with a click and hides the window, so
    // only the second showing can select the text again.
    if (route == "show" || route == "showAgain") {
        edit->setFocus();
        QVERIFY(ActiveWindows::showActive(&w));
        if (route == "showAgain") {
            clickAtEnd(edit);
            QVERIFY(!edit->hasSelectedText());
            w.hide();
            QVERIFY(ActiveWindows::showActive(&w));
        }
    } else {
        QWidget* from = route == "backtab" ? static_cast<QWidget*>(w.last()) : w.first();
        from->setFocus();
        QVERIFY(ActiveWindows::showActive(&w));
        // Moving the caret clears any selection, so the whole-text selection checked below can
        // come only from the focus entering.
        edit->setCursorPosition(2);
        if (route == "tab")
            QTest::keyClick(from, Qt::Key_Tab);
        else if (route == "backtab")
            QTest::keyClick(from, Qt::Key_Tab, Qt::ShiftModifier);
        else if (route == "return")
            QTest::keyClick(from, Qt::Key_Return);
        else if (route == "rule")
            edit->setFocus();
        else {
            // Its window comes back with the control the program chose, not the one it had.
            QWidget other;
            // Another top-level widget takes activation first, so field gets the focus while its
            // own window is inactive.
            QVERIFY(ActiveWindows::showActive(&other));
            edit->setFocus();
            QVERIFY(ActiveWindows::activate(&w));
        }
    }
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), QStringLiteral("Fucile"));
    QTest::keyClicks(edit, "Pistola");
    QCOMPARE(edit->text(), QStringLiteral("Pistola"));
}

void TestDesktopControls::returnKeepsCaretAndSelection_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("message box answered with Return") << "message";
    QTest::newRow("another window of the program closed") << "window";
    QTest::newRow("another program and back") << "program";
    QTest::newRow("minimized from another program, restored") << "minimizedAway";
    QTest::newRow("minimized while active, restored") << "minimized";
}

void TestDesktopControls::returnKeepsCaretAndSelection()
{
    QFETCH(QString, route);
    Form w;
    KeyEdit* edit = w.field();
    // Clicking at the end and typing " calibro" gives "Fucile calibro" (14 characters); three
    // Shift+Left presses then select "bro" and leave the caret at 11.
    QVERIFY(ActiveWindows::showActive(&w));
    clickAtEnd(edit);
    QTest::keyClicks(edit, " calibro");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    const int caret = edit->cursorPosition();

    // Starts true so the routes that arm no helper pass the check below; the message and window
    // routes hand its address to the helper they arm.
    bool acted = true;
    if (route == "message") {
        ActiveWindows::answerWithReturn(&acted);
        Dialogs::information(QStringLiteral("Scheda salvata."), &w);
    } else if (route == "window") {
        QDialog other(&w);
        ActiveWindows::whenModalActive([](QWidget* modal) { modal->close(); }, &acted);
        Modal::show(&other);
    } else if (route == "program") {
        QWidget other;
        QVERIFY(ActiveWindows::showActive(&other));
        QVERIFY(!w.isActiveWindow());
        QVERIFY(ActiveWindows::activate(&w));
    } else {
        QWidget other;
        if (route == "minimizedAway")
            QVERIFY(ActiveWindows::showActive(&other));
        // minimizedAway first activates another widget, so the window is minimized while inactive;
        // the other route minimizes it while it is active.
        QVERIFY(ActiveWindows::minimizeAndRestore(&w, &other));
    }
    QVERIFY(acted);
    // The window must be active again before focus and selection are checked; the caret must be
    // back at 11 with "bro" still selected.
    QVERIFY(ActiveWindows::waitActive(&w));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), QStringLiteral("bro"));
    QCOMPARE(edit->cursorPosition(), caret);
    // End drops the selection, so " 12" is appended rather than replacing "bro".
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, " 12");
    QCOMPARE(edit->text(), QStringLiteral("Fucile calibro 12"));
}

void TestDesktopControls::warningSelectsItsField_data()
{
    QTest::addColumn<bool>("heldFocus");
    QTest::newRow("the field held the focus") << true;
    QTest::newRow("the focus was elsewhere") << false;
}

// After a warning, returnFocus must put the focus on field with its whole text selected, whether
// the click had left the focus in field or in last.
void TestDesktopControls::warningSelectsItsField()
{
    QFETCH(bool, heldFocus);
    Form w;
    KeyEdit* edit = w.field();
    QVERIFY(ActiveWindows::showActive(&w));
    // With heldFocus the click leaves a bare caret at the end of field, so the later whole-text
    // selection must come from returnFocus.
    clickAtEnd(heldFocus ? edit : w.last());
    bool acted = false;
    ActiveWindows::answerWithReturn(&acted);
    Dialogs::warning(QStringLiteral("Attenzione: la data di scadenza non è valida."), &w);
    DesktopControls::returnFocus(edit);
    QVERIFY(acted);
    QVERIFY(ActiveWindows::waitActive(&w));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), QStringLiteral("Fucile"));
    QTest::keyClicks(edit, "Pistola");
    QCOMPARE(edit->text(), QStringLiteral("Pistola"));
}

QTEST_MAIN(TestDesktopControls)
#include "tst_desktopcontrols.moc"
