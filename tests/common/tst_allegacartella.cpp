/*
 * Drives the attached files window, whose three rows each hold a file path and a description. The
 * window is either opened modally from the slip and payer editors or shown directly through
 * ShownWindow with a given caller tag. File dialogs are answered by FileDialog handlers, and the
 * system opener is replaced through a ScopedHook that records argument lists. Dialogs::Recorder
 * collects any message. Tests preset the editors' labels, act on the Sfoglia, Apri, Cancella,
 * Applica and Annulla controls, then compare the six window boxes and the editors' labels in one
 * fixed order.
 */
#include <QtTest>

#include "FormControls_AllegaCartella.h"
#include "FormControls_Bollettino.h"
#include "FormControls_Esecutori.h"
#include "TestSupport.h"
#include "app/Windows.h"
#include "common/AllegaCartella.h"
#include "common/Attachments.h"
#include "common/CallerTags.h"
#include "help/OpenURL.h"
#include "payers/Esecutori.h"
#include "payers/SchedaEsecutore.h"
#include "platform/Dialogs.h"
#include "platform/FileDialog.h"
#include "platform/ImageButton.h"
#include "platform/Modal.h"
#include "slips/Bollettino.h"
#include "slips/SchedaBollettino.h"
#include "ui_AllegaCartella.h"
#include "ui_Bollettino.h"
#include "ui_Esecutori.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

// The attached files window driven as the user does, opened from both editors: the file
// dialog answered in its place, the system opener recorded.
class TestAllegaCartella : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void editorsPresetAndWriteBack_data();
    void editorsPresetAndWriteBack();
    void browse_data();
    void browse();
    void rowsKeepToTheirOwnControls();
    void returnPressesTheFocusedButton();
    void apriHandsThePathWhole_data();
    void apriHandsThePathWhole();
    void callerTag_data();
    void callerTag();
    void descriptionStopsAtTheFieldCapacity();
    void capacityIsWhatBothCardsHold();
    void lookStaysInTheWindow();

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Dialogs::Recorder> m_dialogs;
};

namespace {

using Texts = QStringList; // file 1, desc 1, file 2, desc 2, file 3, desc 3

// An editor as these tests see it: its window, the button that opens the attached files window,
// and its six attachment labels.
struct Editor {
    QWidget* window;
    ImageButton* button;
    QList<QLabel*> labels; // in the order of Texts
};

// Both editor forms give their labels the same names, so one template serves both.
template <typename Form> QList<QLabel*> labelsOf(const Form& ui)
{
    return {ui.lblFile01, ui.lblDesc01, ui.lblFile02, ui.lblDesc02, ui.lblFile03, ui.lblDesc03};
}

Editor slipEditor()
{
    return {frmBollettino, controlsOf(frmBollettino).cmdAllega,
            labelsOf(controlsOf(frmBollettino))};
}

Editor payerEditor()
{
    return {frmEsecutori, controlsOf(frmEsecutori).cmdFile, labelsOf(controlsOf(frmEsecutori))};
}

// Any tag other than the slip editor's yields the payer editor; callers pass only the two editor
// tags.
Editor editorFor(const QString& tag)
{
    return tag == QLatin1String(CallerTag::SlipEditor) ? slipEditor() : payerEditor();
}

// Expects the six entries of Texts; the index is not checked against the list's size.
void setLabels(const Editor& editor, const Texts& texts)
{
    for (int i = 0; i < 6; ++i)
        editor.labels[i]->setText(texts[i]);
}

Texts labels(const Editor& editor)
{
    Texts texts;
    for (QLabel* label : editor.labels)
        texts << label->text();
    return texts;
}

// Window boxes in Texts order, so index 2 * row is a row's path and 2 * row + 1 its description.
QList<QLineEdit*> boxes(const Ui::TfrmAllegaCartella& ui)
{
    return {ui.txtFile01, ui.txtDesc01, ui.txtFile02, ui.txtDesc02, ui.txtFile03, ui.txtDesc03};
}

Texts texts(const Ui::TfrmAllegaCartella& ui)
{
    Texts t;
    for (QLineEdit* box : boxes(ui))
        t << box->text();
    return t;
}

// One Apri state per row, to check that it follows whether the row has a path.
QList<bool> apriEnabled(const Ui::TfrmAllegaCartella& ui)
{
    return {ui.btnApri01->isEnabled(), ui.btnApri02->isEnabled(), ui.btnApri03->isEnabled()};
}

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

// A window as the editors open it, shown but not modal, so a test can press its buttons.
struct ShownWindow {
    // window is declared before ui, so it is built first and controlsOf reads a constructed
    // window.
    TfrmAllegaCartella window;
    Ui::TfrmAllegaCartella ui = controlsOf(&window);

    // Parented to the slip editor whatever the tag, so only the tag decides where Applica writes;
    // the default preset is six empty strings.
    explicit ShownWindow(const QString& tag = QString(), const Texts& preset = Texts(6))
        : window(frmBollettino)
    {
        ui.lblMemory->setText(tag);
        for (int i = 0; i < 6; ++i)
            boxes(ui)[i]->setText(preset[i]);
        // show() instead of a modal run keeps control with the test, which then presses the
        // buttons directly.
        window.show();
    }
};

const QString kPath = QStringLiteral("/home/ut/Documenti/scansione 1.jpg");
// Blanks surround the second path and description, and row 3 has a description without a path; the
// window is expected to show them trimmed and enable only the second Apri.
const Texts kStored = {QString(),
                       QString(),
                       QStringLiteral("  /home/ut/Documenti/carta identità.pdf  "),
                       QStringLiteral(" Carta d'identità  "),
                       QString(),
                       QStringLiteral("vecchia nota")};
// The other editor's labels, which no action in the window may change.
const Texts kOther = {"/altro/1.pdf", "uno", "/altro/2.pdf", "due", "/altro/3.pdf", "tre"};

} // namespace

void TestAllegaCartella::initTestCase()
{
    CreateApplicationWindows();
}

void TestAllegaCartella::cleanupTestCase()
{
    DestroyApplicationWindows();
}

void TestAllegaCartella::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_dialogs = std::make_unique<Dialogs::Recorder>();
}

void TestAllegaCartella::cleanup()
{
    // editorsPresetAndWriteBack shows the editors; hiding them here keeps the next test from
    // starting with one on screen.
    frmBollettino->hide();
    frmEsecutori->hide();
    m_dialogs.reset();
    m_env.reset();
}

void TestAllegaCartella::editorsPresetAndWriteBack_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("apply");
    // Four rows: each editor tag with Applica and with Annulla.
    for (const char* tag : {CallerTag::SlipEditor, CallerTag::PayerEditor}) {
        QTest::addRow("%s, Applica e chiudi", tag) << QString::fromLatin1(tag) << true;
        QTest::addRow("%s, Annulla", tag) << QString::fromLatin1(tag) << false;
    }
}

void TestAllegaCartella::editorsPresetAndWriteBack()
{
    QFETCH(QString, tag);
    QFETCH(bool, apply);
    const Editor editor = editorFor(tag);
    // The editor not named by the tag, whose labels must stay as kOther.
    const Editor other = tag == QLatin1String(CallerTag::SlipEditor) ? payerEditor() : slipEditor();
    // The slip editor gets a year and its Apri pressed before its attach button is checked
    // visible; the payer editor is only shown.
    if (editor.window == frmBollettino) {
        frmBollettino->show();
        controlsOf(frmBollettino).txtAnno->setText(QStringLiteral("2014"));
        click(controlsOf(frmBollettino).btnApri);
    } else {
        frmEsecutori->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(editor.window));
    QVERIFY(editor.button->isVisible());
    setLabels(editor, kStored);
    setLabels(other, kOther);

    FileDialog::Handler fileDialog(FileDialog::choose(kPath));
    // QPointer turns null once the window is deleted, which the check after the click uses to see
    // the window was freed.
    QPointer<QDialog> shown;
    Modal::Handler modal([&](QDialog* window) {
        shown = window;
        auto* w = qobject_cast<TfrmAllegaCartella*>(window);
        QVERIFY(w);
        const Ui::TfrmAllegaCartella ui = controlsOf(w);
        QCOMPARE(w->parentWidget(), editor.window);
        QCOMPARE(w->windowTitle(), QStringLiteral(" Allega file"));
        QCOMPARE(ui.lblMemory->text(), tag);
        QVERIFY(!ui.lblMemory->isVisible());
        QCOMPARE(texts(ui), Texts({"", "", "/home/ut/Documenti/carta identità.pdf",
                                   "Carta d'identità", "", "vecchia nota"}));
        QCOMPARE(apriEnabled(ui), QList<bool>({false, true, false}));

        // Browsing row 1 fills its path from the file dialog's answer and enables its Apri.
        click(ui.btnSfoglia01);
        QCOMPARE(ui.txtFile01->text(), kPath);
        QCOMPARE(apriEnabled(ui), QList<bool>({true, true, false}));
        // The trailing blank typed here is expected to be trimmed by Applica, giving "Scansione".
        QTest::keyClicks(ui.txtDesc01, QStringLiteral("Scansione "));
        // Cancella clears only the path: the description stays, and Apri 2 is disabled.
        click(ui.imgCancella02);
        QCOMPARE(ui.txtFile02->text(), QString());
        QCOMPARE(ui.txtDesc02->text(), QStringLiteral("Carta d'identità"));
        QCOMPARE(apriEnabled(ui), QList<bool>({true, false, false}));
        // end(false) puts the cursor after the existing text without selecting it, so the typing
        // appends and gives "vecchia nota bis".
        ui.txtDesc03->end(false);
        QTest::keyClicks(ui.txtDesc03, QStringLiteral(" bis"));

        click(apply ? ui.btnApplica : ui.btnAnnulla);
        QVERIFY(!w->isVisible());
    });
    click(editor.button);
    QCOMPARE(modal.calls(), 1);
    QVERIFY2(!shown, "the window was not freed");

    // Applica writes all six boxes back trimmed; Annulla leaves the stored labels unchanged,
    // blanks included.
    if (apply)
        QCOMPARE(labels(editor),
                 Texts({kPath, "Scansione", "", "Carta d'identità", "", "vecchia nota bis"}));
    else
        QCOMPARE(labels(editor), kStored);
    QCOMPARE(labels(other), kOther);
    // Neither outcome shows a warning or any other message.
    QCOMPARE(m_dialogs->shown().size(), 0);
}

void TestAllegaCartella::browse_data()
{
    // Each row gives row 1's path before browsing, the dialog's outcome and chosen path, and the
    // path and warning expected afterwards.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("warning"); // empty: none

    const QString old = QStringLiteral("/old/x.pdf");
    // longest is 1 + 249 = 250 characters, exactly the field's capacity; tooLong has 251 and is
    // refused with a warning, and the old path is kept.
    const QString longest = u'/' + QString(249, u'a');
    const QString tooLong = u'/' + QString(250, u'a');
    // Cyrillic letters are expected to be refused as not storable, while the accented Latin
    // letters of another row are accepted.
    const QString cyrillic = QStringLiteral("/home/ut/Документ.pdf");
    const QString tooLongText = QStringLiteral(
        "Attenzione: il percorso del file scelto supera i 250 caratteri che la scheda può "
        "conservare.");
    const QString notStorableText = QStringLiteral(
        "Attenzione: il percorso del file scelto contiene caratteri che la scheda non può "
        "conservare.");
    using C = FileDialog::Choice;

    QTest::newRow("chosen") << "" << int(C::Chosen) << kPath << kPath << "";
    QTest::newRow("chosen over a path") << old << int(C::Chosen) << kPath << kPath << "";
    QTest::newRow("cancelled") << old << int(C::Cancelled) << "" << old << "";
    QTest::newRow("cancelled, empty") << "" << int(C::Cancelled) << ""
                                      << ""
                                      << "";
    // A failed dialog empties the path without a message, whereas a cancel keeps it.
    QTest::newRow("failed: emptied silently") << old << int(C::Failed) << ""
                                              << ""
                                              << "";
    QTest::newRow("accented letters") << "" << int(C::Chosen) << "/home/ut/perché è così.pdf"
                                      << "/home/ut/perché è così.pdf"
                                      << "";
    QTest::newRow("as long as the field") << "" << int(C::Chosen) << longest << longest << "";
    QTest::newRow("longer than the field")
        << old << int(C::Chosen) << tooLong << old << tooLongText;
    QTest::newRow("outside the code page")
        << old << int(C::Chosen) << cyrillic << old << notStorableText;
}

void TestAllegaCartella::browse()
{
    QFETCH(QString, before);
    QFETCH(int, outcome);
    QFETCH(QString, chosen);
    QFETCH(QString, after);
    QFETCH(QString, warning);

    // Row 1's description is preset so the test can check that browsing leaves it alone.
    ShownWindow w(QString::fromLatin1(CallerTag::SlipEditor),
                  {before, QStringLiteral("Descrizione"), "", "", "", ""});
    FileDialog::Handler fileDialog([&](const FileDialog::Request&) {
        // outcome is kept as an int in the test data and cast back to the enum here.
        return FileDialog::Choice{FileDialog::Choice::Outcome(outcome), chosen};
    });
    click(w.ui.btnSfoglia01);

    QCOMPARE(fileDialog.calls(), 1);
    QCOMPARE(fileDialog.lastRequest().title, QStringLiteral("Selezionare il file da allegare:"));
    QCOMPARE(fileDialog.lastRequest().filter, QStringLiteral("Tutti i file (*.*)"));
    // The dialog starts from the path already in the box, empty included.
    QCOMPARE(fileDialog.lastRequest().start, before);
    QCOMPARE(w.ui.txtFile01->text(), after);
    // Apri is enabled exactly when a path is left in the box.
    QCOMPARE(w.ui.btnApri01->isEnabled(), !after.isEmpty());
    QCOMPARE(w.ui.txtDesc01->text(), QStringLiteral("Descrizione"));
    QVERIFY(w.window.isVisible());
    if (warning.isEmpty()) {
        QCOMPARE(m_dialogs->shown().size(), 0);
    } else {
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->last().kind, Dialogs::Kind::Warning);
        // Only the start of the message is compared; on failure the full text is printed.
        QVERIFY2(m_dialogs->last().text.startsWith(warning), qPrintable(m_dialogs->last().text));
    }
}

void TestAllegaCartella::rowsKeepToTheirOwnControls()
{
    ShownWindow w(QString::fromLatin1(CallerTag::SlipEditor));
    const QList<QPushButton*> sfoglia = {w.ui.btnSfoglia01, w.ui.btnSfoglia02, w.ui.btnSfoglia03};
    const QList<QPushButton*> apri = {w.ui.btnApri01, w.ui.btnApri02, w.ui.btnApri03};
    const QList<ImageButton*> cancella = {w.ui.imgCancella01, w.ui.imgCancella02,
                                          w.ui.imgCancella03};
    QList<QStringList> opened;
    // The hook records each argument list instead of launching anything, and it is restored when
    // it goes out of scope.
    const ScopedHook<TMisc::Opener> opener(
        TMisc::setOpener, [&](const QString&, const QStringList& args) { opened << args; });
    // Starts as a cancel; each row sets its own answer before its Sfoglia is clicked.
    FileDialog::Handler fileDialog(FileDialog::cancel());

    Texts expected(6);
    for (int row = 0; row < 3; ++row) {
        const QString path = QStringLiteral("/riga %1/file.pdf").arg(row + 1);
        fileDialog.setAnswer(FileDialog::choose(path));
        click(sfoglia[row]);
        // Row r's path sits at index 2r, so the third row is at 4, and every other box must keep
        // its value.
        expected[2 * row] = path;
        QCOMPARE(texts(w.ui), expected);
        click(apri[row]);
        // Each Apri hands exactly its own row's path as the single argument.
        QCOMPARE(opened.last(), QStringList{path});
    }
    QCOMPARE(opened.size(), 3);
    QCOMPARE(apriEnabled(w.ui), QList<bool>({true, true, true}));
    for (int row = 0; row < 3; ++row) {
        // Each Cancella empties only its row's path and disables only that row's Apri.
        click(cancella[row]);
        expected[2 * row].clear();
        QCOMPARE(texts(w.ui), expected);
        QCOMPARE(apri[row]->isEnabled(), false);
    }
}

void TestAllegaCartella::returnPressesTheFocusedButton()
{
    ShownWindow w(QString::fromLatin1(CallerTag::SlipEditor));
    // The window must be active for setFocus and key clicks to reach its buttons.
    QApplication::setActiveWindow(&w.window);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QList<QStringList> opened;
    const ScopedHook<TMisc::Opener> opener(
        TMisc::setOpener, [&](const QString&, const QStringList& args) { opened << args; });
    FileDialog::Handler fileDialog(FileDialog::cancel());
    const auto press = [](QPushButton* button, Qt::Key key = Qt::Key_Return) {
        button->setFocus();
        QCOMPARE(QApplication::focusWidget(), button);
        // Key_Enter goes with KeypadModifier, as the keypad Enter key sends it; Return goes
        // without.
        QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    };
    const QList<QPushButton*> sfoglia = {w.ui.btnSfoglia01, w.ui.btnSfoglia02, w.ui.btnSfoglia03};
    const QList<QPushButton*> apri = {w.ui.btnApri01, w.ui.btnApri02, w.ui.btnApri03};
    for (int row = 0; row < 3; ++row) {
        const QString path = QStringLiteral("/riga %1/file.pdf").arg(row + 1);
        fileDialog.setAnswer(FileDialog::choose(path));
        press(sfoglia[row]);
        QCOMPARE(boxes(w.ui)[2 * row]->text(), path);
        press(apri[row], Qt::Key_Enter);
        QCOMPARE(opened.last(), QStringList{path});
    }
    QCOMPARE(opened.size(), 3);
    // A description being typed: Return there presses no button.
    w.ui.txtDesc01->setFocus();
    QTest::keyClicks(w.ui.txtDesc01, "Scansione");
    QTest::keyClick(w.ui.txtDesc01, Qt::Key_Return);
    // Return in a description leaves the window open.
    QVERIFY(w.window.isVisible());
    press(w.ui.btnApplica);
    QVERIFY(!w.window.isVisible());
    // The window carries the slip editor tag, so Applica wrote row 1 into the slip editor's
    // labels.
    QCOMPARE(labels(slipEditor()).mid(0, 2), Texts({"/riga 1/file.pdf", "Scansione"}));

    // A second window checks that Return on a focused Annulla closes it too.
    ShownWindow other(QString::fromLatin1(CallerTag::SlipEditor));
    QApplication::setActiveWindow(&other.window);
    QVERIFY(QTest::qWaitForWindowActive(&other.window));
    press(other.ui.btnAnnulla);
    QVERIFY(!other.window.isVisible());
}

void TestAllegaCartella::apriHandsThePathWhole_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("handed");
    QTest::newRow("blanks inside") << "/home/ut/Documenti/carta identità.pdf"
                                   << "/home/ut/Documenti/carta identità.pdf";
    QTest::newRow("blanks at the ends") << "  /home/ut/a b.pdf "
                                        << "/home/ut/a b.pdf";
    // Characters a shell would interpret must reach the opener unchanged, as part of one argument.
    QTest::newRow("shell characters") << "/home/ut/$(rm -rf ~); \"x\" & y.pdf"
                                      << "/home/ut/$(rm -rf ~); \"x\" & y.pdf";
    // A path to a file that does not exist here is still handed over, with no message.
    QTest::newRow("a file that is gone") << "C:\\Documenti\\vecchio.doc"
                                         << "C:\\Documenti\\vecchio.doc";
}

void TestAllegaCartella::apriHandsThePathWhole()
{
    QFETCH(QString, stored);
    QFETCH(QString, handed);
    // The path goes into the slip editor's second file label, so Apri 2 is the one enabled.
    setLabels(slipEditor(), {"", "", stored, "", "", ""});
    QList<QStringList> opened;
    const ScopedHook<TMisc::Opener> opener(
        TMisc::setOpener, [&](const QString&, const QStringList& args) { opened << args; });
    Modal::Handler modal([](QDialog* window) {
        auto* w = qobject_cast<TfrmAllegaCartella*>(window);
        QVERIFY(controlsOf(w).btnApri02->isEnabled());
        click(controlsOf(w).btnApri02);
        // Apri leaves the window open.
        QVERIFY(w->isVisible());
    });
    // This test does not show the slip editor, so the button's clicked signal is emitted directly
    // to open the window.
    emit controlsOf(frmBollettino).cmdAllega->clicked();
    // Blanks at the ends are trimmed and inner ones kept, with the whole path as one argument.
    QCOMPARE(opened, QList<QStringList>{{handed}});
    QCOMPARE(m_dialogs->shown().size(), 0);
}

void TestAllegaCartella::callerTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("writesInto"); // empty: nowhere, the window stays open
    // Tags are trimmed and matched case-sensitively, so "Bollettino" and "esecutore" reach neither
    // editor.
    QTest::newRow("slip editor, blanks around") << " bollettino "
                                                << "bollettino";
    QTest::newRow("payer editor") << "esecutori"
                                  << "esecutori";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("other case") << "Bollettino"
                                << "";
    QTest::newRow("unknown") << "esecutore"
                             << "";
}

void TestAllegaCartella::callerTag()
{
    QFETCH(QString, tag);
    QFETCH(QString, writesInto);
    setLabels(slipEditor(), kOther);
    setLabels(payerEditor(), kOther);
    // Row 2 has a description but no path, and it is written back as typed.
    const Texts typed = {"/a/1.pdf", "Uno", "", "Due", "/a/3.pdf", ""};
    ShownWindow w(tag, typed);

    // With an unknown tag Applica writes nowhere and the window stays open; with a known tag the
    // window closes.
    click(w.ui.btnApplica);

    QCOMPARE(w.window.isVisible(), writesInto.isEmpty());
    QCOMPARE(labels(slipEditor()), writesInto == QLatin1String("bollettino") ? typed : kOther);
    QCOMPARE(labels(payerEditor()), writesInto == QLatin1String("esecutori") ? typed : kOther);
    QCOMPARE(m_dialogs->shown().size(), 0);
}

void TestAllegaCartella::descriptionStopsAtTheFieldCapacity()
{
    // The card keeps 250 characters: the box takes no more, so nothing is cut unseen.
    ShownWindow w(QString::fromLatin1(CallerTag::PayerEditor));
    w.ui.txtDesc03->setFocus();
    QTest::keyClicks(w.ui.txtDesc03, QString(260, u'd'));
    // 260 characters typed and 250 kept: the box refuses the last 10 keystrokes.
    QCOMPARE(w.ui.txtDesc03->text(), QString(250, u'd'));
}

void TestAllegaCartella::capacityIsWhatBothCardsHold()
{
    // The window limits paths and descriptions to one capacity: both card kinds must hold it.
    for (int f = TSchedaBollettino::File01; f <= TSchedaBollettino::Desc03; ++f)
        QCOMPARE(TSchedaBollettino::layout()[f].capacity, Attachments::capacity());
    for (int f = TSchedaEsecutore::File01; f <= TSchedaEsecutore::Desc03; ++f)
        QCOMPARE(TSchedaEsecutore::layout()[f].capacity, Attachments::capacity());
}

void TestAllegaCartella::lookStaysInTheWindow()
{
    // The file dialog and the messages are children of the window: its looks must not reach them.
    ShownWindow w;
    // ensurePolished applies the window's styling before the font is read.
    w.ui.txtDesc01->ensurePolished();
    QVERIFY(w.ui.txtDesc01->font().bold());
    QDialog dialog(&w.window);
    auto* edit = new QLineEdit(&dialog);
    auto* button = new QPushButton(&dialog);
    edit->ensurePolished();
    button->ensurePolished();
    // Widgets of a dialog parented to the window keep the default, non-bold font.
    QVERIFY(!edit->font().bold());
    QVERIFY(!button->font().bold());
}

QTEST_MAIN(TestAllegaCartella)
#include "tst_allegacartella.moc"
