// Every file the program writes whole, through the window that writes it: the clerk's own copies
// beside it are never touched, and what a killed write left is cleared.
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

#include "FileBytes.h"
#include "TestSupport.h"
#include "app/CambiaPassword.h"
#include "app/PasswordFile.h"
#include "help/DefaultPassword.h"
#include "help/OpenURL.h"
#include "payers/Esecutori.h"
#include "payers/ExpEsecutori.h"
#include "platform/Dialogs.h"
#include "slips/StampaBol.h"

// Runs one case per writer window: each case plants look-alike copies and a killed write's
// leftover beside the target, drives the window, then checks that only the target changed.
class TestOwnFiles : public QObject
{
    Q_OBJECT
private slots:
    void clerksCopiesSurviveEveryWriter_data();
    void clerksCopiesSurviveEveryWriter();
};

namespace {

// Sends one key click per character, with Key_unknown and the character as text, so the line edit
// receives typed input rather than a value set directly.
void type(QWidget* target, const QString& text)
{
    target->setFocus();
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// QVERIFY2 fails the test with the control's name but returns only from this helper, so callers
// learn of it through currentTestFailed.
void click(QWidget* window, const char* name)
{
    auto* control = window->findChild<QWidget*>(QLatin1String(name));
    QVERIFY2(control, name);
    QTest::mouseClick(control, Qt::LeftButton);
}

// Waits until the window is active so later clicks and keys reach it; a timeout fails the test.
void show(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The windows that write each file, as the clerk uses them.
void writeWithWindow(const QString& writer)
{
    // Records each dialog shown while it lives; answers queued with setNextAnswer go to the
    // dialogs in turn.
    Dialogs::Recorder dialogs;
    if (writer == "payer export") {
        TfrmExpEsecutori window;
        show(window);
        dialogs.setNextAnswer(Dialogs::Yes); // export
        dialogs.setNextAnswer(Dialogs::No);  // and do not open it
        click(&window, "cmdEsporta");
    } else if (writer == "card PDF") {
        TfrmEsecutori window;
        show(window);
        dialogs.setNextAnswer(Dialogs::No); // do not open it
        click(&window, "cmdPDF");
    } else if (writer == "settings") {
        TfrmStampaBol window;
        show(window);
        click(&window, "btnApplicaTop");
    } else {
        TfrmCambiaPassword window;
        show(window);
        type(window.findChild<QLineEdit*>("txtPasswordOld"), DefaultPassword::value());
        type(window.findChild<QLineEdit*>("txtPasswordNew"), "nuova");
        type(window.findChild<QLineEdit*>("txtConferma"), "nuova");
        click(&window, "cmdOK");
    }
    // A dialog text starting with "Attenzione" means the window reported a failed write, so the
    // case fails and prints that text.
    for (const Dialogs::Shown& shown : dialogs.shown())
        QVERIFY2(!shown.text.startsWith("Attenzione"), qPrintable(shown.text));
}

} // namespace

void TestOwnFiles::clerksCopiesSurviveEveryWriter_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("payer export") << "payer export"
                                  << "Esecutori.xls";
    QTest::newRow("card PDF") << "card PDF"
                              << "Esecutore.pdf";
    QTest::newRow("settings") << "settings"
                              << "Quorvida.ini";
    QTest::newRow("password") << "password"
                              << "unins000.dll";
}

void TestOwnFiles::clerksCopiesSurviveEveryWriter()
{
    QFETCH(QString, writer);
    QFETCH(QString, fileName);
    TestEnvironment env;
    // An opener that does nothing, so no outside program starts while the window runs; it is
    // cleared once the window is done.
    TMisc::setOpener([](const QString&, const QStringList&) {});
    const QString target = env.file(fileName);
    // The password row needs a real password file for the window to change, so it is installed
    // rather than filled with sample bytes.
    if (writer == "password")
        QVERIFY(PasswordFile::install(PasswordFile::path()));
    else
        putFile(target, "vecchio");
    const QByteArray before = fileBytes(target);

    // The clerk's copies, named as people name them, and a folder named so.
    const QStringList copies = {".giugno", ".backup", ".202406", ".Ab1Cd2", ".maggio"};
    for (const QString& tail : copies)
        putFile(target + tail, "copia del " + tail.toUtf8());
    // A folder sharing the file's name plus a suffix, holding a file, checks that the writer
    // neither deletes nor empties matching directories.
    QVERIFY(QDir(env.folder()).mkdir(fileName + ".aprile"));
    putFile(env.file(fileName + ".aprile/dentro"), "x");

    // A write of the same file killed half-way leaves its new file behind.
    QProcess killed;
    // file_writer is expected to crash part-way, leaving exactly one file matching the
    // .quorvida-tmp- pattern; both conditions are checked below.
    killed.start(QCoreApplication::applicationDirPath() + "/file_writer",
                 {target, "K", "1", "killed"});
    QVERIFY(killed.waitForFinished(30000));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    const QStringList leftOver = {fileName + ".quorvida-tmp-*"};
    QCOMPARE(QDir(env.folder()).entryList(leftOver).size(), 1);

    writeWithWindow(writer);
    // Failures inside the helpers only return from them, so the case stops here instead of
    // checking files the window never wrote.
    if (QTest::currentTestFailed())
        return;
    TMisc::setOpener({});

    QVERIFY(fileBytes(target) != before);
    for (const QString& tail : copies)
        QCOMPARE(fileBytes(target + tail), "copia del " + tail.toUtf8());
    QCOMPARE(fileBytes(env.file(fileName + ".aprile/dentro")), QByteArray("x"));
    // The window's own write must also clear the killed write's leftover.
    QVERIFY(QDir(env.folder()).entryList(leftOver).isEmpty());
}

QTEST_MAIN(TestOwnFiles)
#include "tst_ownfiles.moc"
