/*
 * Tests the slip print window opened by the slip editor's Stampa button. It checks how the window
 * reads, normalises and stores the margins in Quorvida.ini, and how it prints. init gives each
 * test a fresh TestEnvironment and clears every editor field. Tests may write a settings file,
 * then call open, which runs act while the modal window is shown, rejects the window if act left
 * it open, and returns the finished result. Printing goes through a PrintDialog::Handler into a
 * PDF that is read back with pdfWords, and a Dialogs::Recorder captures any messages.
 */
#include <QtTest>

#include "FormControls_Bollettino.h"
#include "PdfWords.h"
#include "TestSupport.h"
#include "app/Windows.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/PrintDialog.h"
#include "slips/Bollettino.h"
#include "slips/StampaBol.h"
#include "ui_Bollettino.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>

// The slip print window driven as the user does: margins from the settings file, minus, plus,
// Applica and Stampa, with the printout read back from PDF.
class TestStampaBol : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void firstOpeningCreatesSettings();
    void storedMarginsShowTrimmed();
    void minusBelowZeroAndApplica();
    void plusShiftsThePrintUntilClosed();
    void printsOnlyTheSlipFields();
    void returnPressesTheFocusedButton();
    void cancelledPrintCloses();
    void rangePastTheSlipSendsNothing();
    void marginThatIsNotANumber();
    void hugeMarginNeverStored();
    void settingsThatCannotBeWritten();
    void lookStaysInTheWindow();

private:
    // The settings file lives in the current environment's folder, so each test starts without one
    // unless it writes one.
    QString settings() const { return m_env->file("Quorvida.ini"); }
    void writeSettings(const QByteArray& bytes);
    QByteArray readSettings() const;
    // Opens the print window with the slip editor's Stampa button, lets act() work on it while it
    // is shown and returns its result.
    int open(const std::function<void(TfrmStampaBol*)>& act);

    // Replaced in init for every test, so files from one test never reach the next.
    std::unique_ptr<TestEnvironment> m_env;
};

namespace {

void click(QWidget* window, const char* button)
{
    auto* b = window->findChild<QPushButton*>(button);
    // Fails the test with the button's name if it is missing. QVERIFY2 only returns from click, so
    // the caller goes on.
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

QString box(QWidget* window, const char* name)
{
    return window->findChild<QLineEdit*>(name)->text();
}

Ui::TfrmBollettino editor()
{
    // The editor's controls, fetched again on every call through controlsOf.
    return controlsOf(frmBollettino);
}

// The UTF-8 byte order mark. Every settings file the window writes back starts with it.
const QByteArray Bom("\xEF\xBB\xBF");

} // namespace

void TestStampaBol::initTestCase()
{
    CreateApplicationWindows();
}

void TestStampaBol::cleanupTestCase()
{
    DestroyApplicationWindows();
}

void TestStampaBol::init()
{
    m_env.reset(); // the old folder goes before the new one is set
    m_env = std::make_unique<TestEnvironment>();
    // Every text box and checkbox of the editor is emptied, so values set by an earlier test are
    // neither printed nor loaded.
    for (const char* name :
         {"txtImporto",   "txtCents",      "txtImpLettere", "txtCodTariffa",   "txtAnnoTariffa",
          "txtCodFisc",   "txtEsecutore",  "txtSesso",      "txtGG",           "txtMM",
          "txtAA",        "txtComuneNasc", "txtProvNasc",   "txtIndirizzoRes", "txtProvRes",
          "txtComuneRes", "txtCapRes",     "txtDataScade",  "txtDataPaga",     "txtCausale",
          "txtNote"})
        frmBollettino->findChild<QLineEdit*>(name)->clear();
    for (const char* name : {"chkSaldato", "chkRilascio", "chkAnnuale", "chkIntegrazione"})
        frmBollettino->findChild<QCheckBox*>(name)->setChecked(false);
}

void TestStampaBol::writeSettings(const QByteArray& bytes)
{
    QFile f(settings());
    // A failure here ends only this helper; the calling test goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray TestStampaBol::readSettings() const
{
    QFile f(settings());
    // Gives an empty array when the file cannot be read, for example when a folder holds its name.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int TestStampaBol::open(const std::function<void(TfrmStampaBol*)>& act)
{
    // Stays -1 if the window never sent finished.
    int result = -1;
    QPointer<QDialog> shown;
    Modal::Handler handler([&](QDialog* window) {
        shown = window;
        auto* print = qobject_cast<TfrmStampaBol*>(window);
        QVERIFY(print);
        QCOMPARE(print->parentWidget(), frmBollettino);
        connect(window, &QDialog::finished, [&](int r) { result = r; });
        act(print);
        // Rejecting ends the modal loop so that the click returns. The result is then Rejected.
        if (window->isVisible())
            window->reject();
    });
    QTest::mouseClick(editor().cmdStampa, Qt::LeftButton);
    // qFail is used instead of QVERIFY because QVERIFY's bare return does not compile in a
    // function returning int.
    if (handler.calls() != 1)
        QTest::qFail("the print window did not open", __FILE__, __LINE__);
    if (shown)
        QTest::qFail("the print window was not freed", __FILE__, __LINE__);
    return result;
}

void TestStampaBol::firstOpeningCreatesSettings()
{
    Dialogs::Recorder dialogs;
    open([](TfrmStampaBol* w) {
        QCOMPARE(w->windowTitle(), " Stampa bollettino postale");
        QCOMPARE(box(w, "txtTop"), "0");
        QCOMPARE(box(w, "txtLeft"), "0");
        click(w, "btnAnnulla");
        QVERIFY(!w->isVisible());
    });
    QVERIFY(QFile::exists(settings()));
    // Closing with Annulla on the first opening leaves a file holding only the byte order mark.
    QCOMPARE(readSettings(), Bom);
    QVERIFY(dialogs.shown().isEmpty());
}

void TestStampaBol::storedMarginsShowTrimmed()
{
    // The input has a comment, spaces around a value, an empty left margin and a second section,
    // and each of these is normalised on opening.
    writeSettings("; margini\n[Margini Stampa]\nSuperiore =  4 \nSinistro=\n[Altro]\nx=1\n");
    open([](TfrmStampaBol* w) {
        QCOMPARE(box(w, "txtTop"), "4");
        // The empty Sinistro shows as 0 but is written back empty.
        QCOMPARE(box(w, "txtLeft"), "0");
    });
    // Every opening rewrites the file in normal form.
    QCOMPARE(readSettings(), Bom + "[Margini Stampa]\nSuperiore=4\nSinistro=\n\n[Altro]\nx=1\n\n");
}

void TestStampaBol::minusBelowZeroAndApplica()
{
    writeSettings("[Margini Stampa]\nSuperiore=5\n");
    open([](TfrmStampaBol* w) {
        // Minus goes below zero: 0, then -1, then -2, and plus brings it back to -1.
        click(w, "btnLeftMinus");
        QCOMPARE(box(w, "txtLeft"), "-1");
        click(w, "btnLeftMinus");
        click(w, "btnLeftPlus");
        QCOMPARE(box(w, "txtLeft"), "-1");
        click(w, "btnTopMinus"); // not applied: the stored top margin stays 5
        // Applica for the left margin stores only that margin and leaves the window open. The top
        // box shows 4, but 5 stays stored.
        click(w, "btnApplicaLeft");
        QVERIFY(w->isVisible());
    });
    // Sinistro is added under the same section, after Superiore.
    QCOMPARE(readSettings(), Bom + "[Margini Stampa]\nSuperiore=5\nSinistro=-1\n\n");
    open([](TfrmStampaBol* w) {
        QCOMPARE(box(w, "txtTop"), "5");
        QCOMPARE(box(w, "txtLeft"), "-1");
    });
}

void TestStampaBol::plusShiftsThePrintUntilClosed()
{
    editor().txtImporto->setText("150");
    editor().txtEsecutore->setText("ROSSI");
    writeSettings("[Margini Stampa]\nSuperiore=2\nSinistro=1\n");

    // Prints once after the given number of top-plus clicks, then fills words from the PDF.
    const auto printed = [&](const QString& pdf, int plus, QList<PdfWord>& words) {
        PrintDialog::Handler dialog(PrintDialog::printToPdf(pdf));
        const int result = open([plus](TfrmStampaBol* w) {
            for (int i = 0; i < plus; ++i)
                click(w, "btnTopPlus");
            click(w, "btnStampa");
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(dialog.calls(), 1);
        QCOMPARE(result, int(QDialog::Accepted));
        words = pdfWords(pdf);
    };
    QList<PdfWord> stored, lower;
    printed(m_env->file("stored.pdf"), 0, stored);
    printed(m_env->file("lower.pdf"), 3, lower);
    // The checks inside printed only return from the lambda, so the test stops here if any of them
    // failed.
    QVERIFY(!QTest::currentTestFailed());

    // Receipt A's amount box (left 119, top 261, 6 x 32 mm), right-aligned so the text ends at
    // its upper end, shifted by the stored margins; then 3 mm lower.
    const QRectF amount(119, 261, 6, 32);
    // The stored margins shift the amount box by 1 mm left and 2 mm top, giving the search area
    // (120, 263, 6, 32).
    const QRectF before = findWord(stored, "150", amount.translated(1, 2));
    // Three plus clicks raise the top margin from 2 to 5, so the box is searched 5 mm down.
    const QRectF after = findWord(lower, "150", amount.translated(1, 5));
    QVERIFY(!before.isNull() && !after.isNull());
    // 261 + 2 = 263.
    QVERIFY(qAbs(before.top() - 263) <= 0.5);
    QVERIFY(qAbs(after.top() - before.top() - 3) <= 0.05);
    // Only the top margin moved.
    QVERIFY(qAbs(after.left() - before.left()) <= 0.05);

    // Plus without Applica is forgotten when the window closes.
    QCOMPARE(readSettings(), Bom + "[Margini Stampa]\nSuperiore=2\nSinistro=1\n\n");
    open([](TfrmStampaBol* w) { QCOMPARE(box(w, "txtTop"), "2"); });
}

void TestStampaBol::printsOnlyTheSlipFields()
{
    editor().txtImporto->setText("150");
    editor().txtCents->setText("00");
    editor().txtImpLettere->setText("CENTOCINQUANTA");
    editor().txtEsecutore->setText("BIANCHI");
    editor().txtCodFisc->setText("BNCLRA80A41H199X");
    editor().txtDataScade->setText("31/12/2014");
    editor().txtDataPaga->setText("PAGATO20141201");
    editor().txtCausale->setText("CAUSALEPROVA");
    editor().txtNote->setText("NOTAPROVA");
    editor().chkSaldato->setChecked(true);
    editor().chkAnnuale->setChecked(true);

    const QString pdf = m_env->file("slip.pdf");
    PrintDialog::Handler dialog(PrintDialog::printToPdf(pdf));
    open([](TfrmStampaBol* w) { click(w, "btnStampa"); });
    QCOMPARE(pdfInfoField(pdf, "Title"), "Bollettino TD 451");

    QStringList words;
    for (const PdfWord& w : pdfWords(pdf))
        words << w.text;
    // The amount is printed twice, the words with the cents three times, and the fiscal code
    // twice.
    QCOMPARE(words.count("150"), 2);
    QCOMPARE(words.count("CENTOCINQUANTA/00"), 3);
    QCOMPARE(words.count("BNCLRA80A41H199X"), 2);
    QCOMPARE(words.count("X"),
             3 + 1); // the three marks of the type, and the fiscal code's last box
    // Words are joined with spaces, so a value split across words is still caught. The due date,
    // payment date, causale, note and labels are not printed.
    for (const QString absent :
         {"31/12/2014", "PAGATO20141201", "CAUSALEPROVA", "NOTAPROVA", "Sì", "Importo"})
        QVERIFY2(!words.join(u' ').contains(absent), qPrintable(absent));
}

void TestStampaBol::returnPressesTheFocusedButton()
{
    // Annulla, the margin buttons and Stampa answer Return as they answer a click.
    PrintDialog::Handler dialog(PrintDialog::cancel());
    const int cancelled = open([](TfrmStampaBol* w) {
        auto* annulla = w->findChild<QPushButton*>("btnAnnulla");
        annulla->setFocus();
        QTest::keyClick(annulla, Qt::Key_Return);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(cancelled, int(QDialog::Rejected));
    // Annulla closes without opening the print dialog.
    QCOMPARE(dialog.calls(), 0);

    const int printed = open([](TfrmStampaBol* w) {
        auto* plus = w->findChild<QPushButton*>("btnTopPlus");
        plus->setFocus();
        QTest::keyClick(plus, Qt::Key_Return);
        // Keypad Enter acts like Return. Two presses from the default 0 give 2.
        QTest::keyClick(plus, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(box(w, "txtTop"), "2");
        auto* stampa = w->findChild<QPushButton*>("btnStampa");
        stampa->setFocus();
        QTest::keyClick(stampa, Qt::Key_Return);
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(printed, int(QDialog::Accepted));
    // Return on Stampa opened the print dialog once and closed the window with Accepted.
    QCOMPARE(dialog.calls(), 1);
}

void TestStampaBol::cancelledPrintCloses()
{
    PrintDialog::Handler dialog(PrintDialog::cancel());
    const int result = open([](TfrmStampaBol* w) {
        click(w, "btnStampa");
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(dialog.calls(), 1);
    // Cancelling the print dialog still closes the window with Accepted, and no PDF is written.
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(QDir(m_env->folder()).entryList({"*.pdf"}).isEmpty());
}

// Pages 2 to 2 of a one-page slip: no blank sheet (a form wasted), a message, nothing printed.
void TestStampaBol::rangePastTheSlipSendsNothing()
{
    editor().txtImporto->setText("150");
    Dialogs::Recorder dialogs;
    const QString pdf = m_env->file("slip.pdf");
    // Accepts with pages 2 to 2 selected, past the slip's single page.
    PrintDialog::Handler dialog([&](QPrinter& printer) {
        PrintDialog::printToPdf(pdf)(printer);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
        return true;
    });
    open([](TfrmStampaBol* w) { click(w, "btnStampa"); });
    QCOMPARE(dialog.pageCount(), 1);
    // The message comes instead of a blank sheet, so no PDF is produced.
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(dialogs.last().kind, Dialogs::Kind::Error);
    QVERIFY(dialogs.last().text.endsWith(QString::fromUtf8("che ha una sola pagina.")));
}

void TestStampaBol::marginThatIsNotANumber()
{
    // A decimal margin edited by hand: the buttons cannot step it, printing uses it as it is.
    editor().txtImporto->setText("150");
    // The top margin uses a decimal comma; the left margin is a plain 3.
    writeSettings("[Margini Stampa]\nSuperiore=2,5\nSinistro=3\n");
    Dialogs::Recorder dialogs;
    const QString pdf = m_env->file("slip.pdf");
    PrintDialog::Handler print(PrintDialog::printToPdf(pdf));
    open([&](TfrmStampaBol* w) {
        QCOMPARE(box(w, "txtTop"), "2,5");
        click(w, "btnTopPlus");
        // Plus leaves "2,5" as shown and warns instead.
        QCOMPARE(box(w, "txtTop"), "2,5");
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.last().kind, Dialogs::Kind::Warning);
        QVERIFY(dialogs.last().text.startsWith(
            QString::fromUtf8("Attenzione: il margine superiore \"2,5\" non è un numero intero")));
        click(w, "btnLeftPlus"); // the other margin still works
        // 3 + 1 = 4, shown but not stored.
        QCOMPARE(box(w, "txtLeft"), "4");
        // Applica stores nothing for it and says so, as the buttons do.
        click(w, "btnApplicaTop");
        QCOMPARE(dialogs.shown().size(), 2);
        // Applica repeats the warning that the button gave.
        QCOMPARE(dialogs.last().text, dialogs.shown().first().text);
        click(w, "btnStampa");
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(dialogs.shown().size(), 2);
    QCOMPARE(print.calls(), 1);
    // Printing used the values shown: top 261 + 2.5 = 263.5, and left 119 + 4 = 123, with the
    // unstored plus applied.
    const QRectF amount = findWord(pdfWords(pdf), "150", QRectF(123, 263.5, 6, 32));
    QVERIFY(!amount.isNull());
    QVERIFY(qAbs(amount.top() - 263.5) <= 0.5);
    QCOMPARE(readSettings(), Bom + "[Margini Stampa]\nSuperiore=2,5\nSinistro=3\n\n");

    // Not a number at all: nothing prints and the window stays open.
    writeSettings("[Margini Stampa]\nSuperiore=3\nSinistro=2.5\n");
    open([&](TfrmStampaBol* w) {
        click(w, "btnStampa");
        // Stampa warns and prints nothing.
        QCOMPARE(dialogs.shown().size(), 3);
        QVERIFY(dialogs.last().text.startsWith(
            QString::fromUtf8("Attenzione: il margine sinistro \"2.5\" non è un numero di")));
        QVERIFY(w->isVisible());
        click(w, "btnApplicaLeft");
        QCOMPARE(dialogs.shown().size(), 4);
    });
    QCOMPARE(print.calls(), 1);
    QCOMPARE(readSettings(), Bom + "[Margini Stampa]\nSuperiore=3\nSinistro=2.5\n\n");
}

// A margin of 5 MB edited by hand: shown whole, and Applica neither cuts nor stores it.
void TestStampaBol::hugeMarginNeverStored()
{
    // Five MiB of the digit 7, written under Superiore.
    const QByteArray huge(5 * 1024 * 1024, '7');
    writeSettings("[Margini Stampa]\nSuperiore=" + huge + "\nSinistro=3\n");
    const QByteArray normal = Bom + "[Margini Stampa]\nSuperiore=" + huge + "\nSinistro=3\n\n";
    Dialogs::Recorder dialogs;
    open([&](TfrmStampaBol* w) {
        QCOMPARE(box(w, "txtTop").size(), huge.size());
        // Opening has already rewritten the file in normal form, with the huge value whole.
        QCOMPARE(readSettings(), normal);
        click(w, "btnApplicaTop");
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.last().kind, Dialogs::Kind::Warning);
        // The message shows the value shortened and ending in "...", not the full 5 MiB.
        QVERIFY(dialogs.last().text.startsWith(QString::fromUtf8(
            "Attenzione: il margine superiore \"7777777777777777777777777777777777777777...\" "
            "non è un numero intero")));
        click(w, "btnApplicaLeft");
        // Applica for the valid left margin adds no message.
        QCOMPARE(dialogs.shown().size(), 1);
    });
    QCOMPARE(readSettings(), normal);
}

void TestStampaBol::settingsThatCannotBeWritten()
{
    // The settings file's name taken by a folder: no write can succeed.
    QVERIFY(QDir(m_env->folder()).mkdir("Quorvida.ini"));
    Dialogs::Recorder dialogs;
    const QString cannotWrite = QString::fromUtf8(
        "Attenzione: il sistema non permette di scrivere il file delle impostazioni Quorvida.ini.");
    open([&](TfrmStampaBol* w) {
        // The failed write on opening warns once, and the window still opens with a top margin of
        // 0.
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.last().kind, Dialogs::Kind::Warning);
        QVERIFY(dialogs.last().text.startsWith(cannotWrite));
        QCOMPARE(box(w, "txtTop"), "0");
        click(w, "btnTopPlus");
        // The buttons still step the value in the window.
        QCOMPARE(box(w, "txtTop"), "1");
        click(w, "btnApplicaTop");
        QCOMPARE(dialogs.shown().size(), 2);
        QVERIFY(dialogs.last().text.startsWith(cannotWrite));
        // Applica warns again and leaves the window open.
        QVERIFY(w->isVisible());
    });
}

void TestStampaBol::lookStaysInTheWindow()
{
    // The print dialog and the messages are children of the window: its looks must not reach them.
    open([](TfrmStampaBol* w) {
        auto* txtTop = w->findChild<QLineEdit*>("txtTop");
        // ensurePolished applies the window's style now, so the font read next is the styled one.
        txtTop->ensurePolished();
        QVERIFY(txtTop->font().bold());
        // The dialog and its widgets are children of the print window, as the print dialog and
        // messages are. They must come out without the bold the window's own boxes get.
        QDialog dialog(w);
        auto* edit = new QLineEdit(&dialog);
        auto* button = new QPushButton(&dialog);
        edit->ensurePolished();
        button->ensurePolished();
        QVERIFY(!edit->font().bold());
        QVERIFY(!button->font().bold());
    });
}

QTEST_MAIN(TestStampaBol)
#include "tst_stampabol.moc"
