/*
 * Tests the password file on disk, its scrambling through TCrypt, the access window frmPassword
 * and the change window frmCambiaPassword. init writes a file holding the default password next to
 * an unrelated section. cleanup hides every window, clears the typed password and removes whatever
 * then sits at the file path, whether a file, a pipe or a folder. Message boxes go to
 * Dialogs::Recorder and exits to AppExit::Recorder, so each message's text, kind and buttons can
 * be compared without blocking. prepare builds damaged files, and FailingWrites makes writes fail
 * so the test can show that a failed rewrite keeps the old file.
 */
#include <QtTest>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "TestSupport.h"
#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Crypt.h"
#include "app/Password.h"
#include "app/PasswordFile.h"
#include "app/Windows.h"
#include "help/DefaultPassword.h"
#include "platform/AppExit.h"
#include "platform/Dialogs.h"
#include "platform/HighlightFrame.h"
#include "platform/ImageButton.h"
#include "platform/KeyEdit.h"

namespace {

// Message texts are compared word for word with what the windows show.
const QString WrongPassword = QStringLiteral("Attenzione: password errata.");
const QString ReadingFailed =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                   "password. Si consiglia di reinstallare il software.");
const QString WrongOld = QStringLiteral("Attenzione: vecchia password errata.");
const QString NotConfirmed =
    QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' "
                   "necessario reinserire entrambi i valori.");
const QString NotStorable =
    QStringLiteral("Attenzione: la nuova password può contenere al massimo 255 caratteri, scelti "
                   "tra lettere, cifre e simboli dell'alfabeto latino. E' necessario reinserire "
                   "entrambi i valori.");
const QString Changed = QStringLiteral("Modifica della password completata con successo.");
const QString ChangeFailed =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della "
                   "password. Si consiglia di reinstallare il software.");

// A password file with a neighbour section that every rewrite has to keep.
QByteArray fileHolding(const QString& password)
{
    // CR LF line ends and a leading [Altro] section. installKeepsUsersFile expects these exact
    // bytes back untouched, while changeRewritesFile expects the section kept with LF ends after a
    // rewrite.
    return "[Altro]\r\nVoce=1\r\n[Accesso]\r\nValore=" +
           PasswordFile::storedValue(password).toLatin1() + "\r\n";
}

void writeFile(const QByteArray& bytes)
{
    QFile file(PasswordFile::path());
    // Truncate, so shorter content leaves no tail of the previous file.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray fileBytes()
{
    // Anything that is not a regular file, such as a missing path, a folder or a pipe, reads as
    // empty.
    if (!QFileInfo(PasswordFile::path()).isFile())
        return QByteArray(); // a pipe would block the read
    QFile file(PasswordFile::path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <typename T> T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    // qFatal stops the run when a control is missing, since every caller would otherwise use a
    // null pointer.
    if (!found)
        qFatal("%s has no %s", qPrintable(window->objectName()), name);
    return found;
}

KeyEdit* edit(QWidget* window, const char* name)
{
    return child<KeyEdit>(window, name);
}

QPushButton* button(QWidget* window, const char* name)
{
    return child<QPushButton>(window, name);
}

// Types any text, also characters a key click cannot carry.
void type(QWidget* target, const QString& text)
{
    // Each QChar is sent as its own press and release with Key_unknown, so the character reaches
    // the edit only as event text.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The words drawn in a picture.
QString pictureText(const QString& resource)
{
    // Same reading as the start-window test: text elements in document order, each simplified,
    // joined by blanks. A resource that cannot be opened gives a marker that never matches a
    // title.
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing %1>").arg(resource);
    QStringList parts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            parts << xml.readElementText().simplified();
    return parts.join(u' ');
}

// Every write to a file fails while this is alive (as for a full disk), even for root.
class FailingWrites
{
public:
    FailingWrites()
    {
        // Saved so the destructor can put back the exact previous limits.
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit none = m_saved;
        // A soft file-size limit of 0 makes any write that would grow a file fail instead of
        // writing.
        none.rlim_cur = 0;
        // Exceeding the limit raises SIGXFSZ, whose default action ends the process, so it is
        // ignored before the limit is lowered. The destructor restores the limit before the
        // handler, so the old handler never sees a signal from this limit.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FailingWrites()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved;
    void (*m_handler)(int);
};

} // namespace

// The password file, the access password window and the change-password window.
class TestPassword : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void scrambler_data();
    void scrambler();
    void unscramblingDamagedValues_data();
    void unscramblingDamagedValues();
    void installKeepsUsersFile();

    void startShowsOnlyPasswordWindow();
    void login_data();
    void login();
    void okFollowsText();
    void unusableFile_data();
    void unusableFile();
    void esciEndsApplication();
    void pictures_data();
    void pictures();

    void changeWindowOpensEmpty();
    void returnPressesTheFocusedButton();
    void changeReturnChainAndHighlight();
    void changeRefused_data();
    void changeRefused();
    void changeRewritesFile();
    void escapeClosesChangeWithoutSaving_data();
    void escapeClosesChangeWithoutSaving();
    void changeWithUnusableFile_data();
    void changeWithUnusableFile();
    void changeWriteFailureKeepsOldFile();

private:
    void showPasswordWindow();
    void openChangeWindow();
    void fillChange(const QString& oldPassword, const QString& newPassword,
                    const QString& confirmation);

    // Created once for the run and reset after the windows are destroyed.
    std::unique_ptr<TestEnvironment> m_env;
};

void TestPassword::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    CreateApplicationWindows();
}

void TestPassword::init()
{
    // Every test starts from a file holding the default password, written through the same
    // storedValue the file code uses.
    writeFile(fileHolding(DefaultPassword::value()));
}

void TestPassword::cleanup()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // The access window lives for the whole run and keeps its text, so the text is cleared here.
    edit(frmPassword, "txtPassword")->clear();
    // Both removals are needed: remove() clears a file or pipe at the path, and removeRecursively
    // clears a folder that prepare may have made there.
    QFile::remove(PasswordFile::path());
    QDir(PasswordFile::path()).removeRecursively();
}

void TestPassword::cleanupTestCase()
{
    DestroyApplicationWindows();
    m_env.reset();
}

void TestPassword::showPasswordWindow()
{
    frmPassword->show();
    frmPassword->activateWindow();
    // Waits for activation so that focus checks and key events meet this window.
    QVERIFY(QTest::qWaitForWindowActive(frmPassword));
}

void TestPassword::openChangeWindow()
{
    showPasswordWindow();
    // Cambia must hide the access window and show the change window. Activation is requested
    // explicitly before waiting for it.
    QTest::mouseClick(button(frmPassword, "btnCambiaPassword"), Qt::LeftButton);
    QVERIFY(frmCambiaPassword->isVisible());
    QVERIFY(!frmPassword->isVisible());
    frmCambiaPassword->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
}

void TestPassword::fillChange(const QString& oldPassword, const QString& newPassword,
                              const QString& confirmation)
{
    // Key events go straight to each edit without moving focus, so focus stays where the window
    // put it.
    type(edit(frmCambiaPassword, "txtPasswordOld"), oldPassword);
    type(edit(frmCambiaPassword, "txtPasswordNew"), newPassword);
    type(edit(frmCambiaPassword, "txtConferma"), confirmation);
}

// The scrambled forms are pinned: every installed password file depends on them.
void TestPassword::scrambler_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("scrambled");
    // Empty text scrambles to empty and reads back as an empty value, not as a failure.
    QTest::newRow("empty") << ""
                           << "";
    // Running keys whose product with the multiplier passes the largest int.
    QTest::newRow("high bytes") << QString::fromUtf8("QUORVIDA ÿÿÿ") << "3AB947B12E1C579156B4ACB4";
    // Round trip only:
    QTest::newRow("default password, as stored") << "REZEVEDADADOZE"
                                                 << "3925D61E011B6800D94475D5FEE0";
    // A null expected value skips the pinned comparison in scrambler. isNull rather than isEmpty
    // is tested, so the empty row above is still compared.
    QTest::newRow("accents, blanks and controls") << QString::fromUtf8("È à\tÿ\x01") << QString();
    // 255 copies of U+00FF, the most that reads back: 510 digits, where the 512-digit row below is
    // refused.
    QTest::newRow("longest that comes back") << QString(255, u'\xFF') << QString();
}

void TestPassword::scrambler()
{
    QFETCH(QString, text);
    QFETCH(QString, scrambled);

    const QString out = TCrypt::Encripta(text);
    // Two hex digits per character: "QUORVIDA ÿÿÿ" has 12 characters and gives 24 digits.
    QCOMPARE(out.size(), 2 * text.size());
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(out).hasMatch());
    if (!scrambled.isNull())
        QCOMPARE(out, scrambled);
    // The value must read back equal to the input, and lower-case digits are accepted too.
    QCOMPARE(TCrypt::Desencripta(out), std::optional<QString>(text));
    QCOMPARE(TCrypt::Desencripta(out.toLower()), std::optional<QString>(text));
}

void TestPassword::unscramblingDamagedValues_data()
{
    // Built by scrambling "AB" (4 digits), so each row spoils a valid value in exactly one way.
    const QString ab = TCrypt::Encripta(QStringLiteral("AB"));
    QTest::addColumn<QString>("scrambled");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("text");
    // An odd trailing digit is dropped: 4 digits plus "7" make 5, read as 2 pairs.
    QTest::newRow("last odd digit ignored") << ab + u'7' << true << "AB";
    QTest::newRow("letter past F") << ab + "G1" << false << "";
    // The first digit is replaced by a blank, breaking the first pair.
    QTest::newRow("blank in a pair") << " " + ab.mid(1) << false << "";
    QTest::newRow("sign in a pair") << "+1" << false << "";
    // 512 zeros are 256 pairs, one more than the 255 characters that can come back.
    QTest::newRow("more pairs than ever written") << QString(512, u'0') << false << "";
    // Only the low byte of a character is kept.
    QTest::newRow("character above U+00FF")
        << TCrypt::Encripta(QString::fromUtf8("ĀB")) << true << QString::fromUtf8("\0B", 2);
}

void TestPassword::unscramblingDamagedValues()
{
    QFETCH(QString, scrambled);
    QFETCH(bool, read);
    QFETCH(QString, text);
    // A refused value gives an empty optional, distinct from an empty text. In the last row, Ā is
    // U+0100, whose low byte is 0, hence the expected NUL followed by B.
    QCOMPARE(TCrypt::Desencripta(scrambled),
             read ? std::optional<QString>(text) : std::optional<QString>());
}

void TestPassword::installKeepsUsersFile()
{
    QFile::remove(PasswordFile::path());
    // With no file at the path, install writes the default one, with LF line ends.
    QVERIFY(PasswordFile::install(PasswordFile::path()));
    const QByteArray installed = fileBytes();
    QVERIFY(installed.contains("[Accesso]\nValore=3925D61E011B6800D94475D5FEE0\n"));

    writeFile(fileHolding(QStringLiteral("mia")));
    // A second install over an existing file leaves the user's bytes as they were, CR LF ends and
    // other section included.
    QVERIFY(PasswordFile::install(PasswordFile::path()));
    QCOMPARE(fileBytes(), fileHolding(QStringLiteral("mia")));
}

void TestPassword::startShowsOnlyPasswordWindow()
{
    // At start only the password window shows, with focus in its edit and OK disabled until
    // something is typed.
    ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmPassword));
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(window->isVisible() == (window == frmPassword), qPrintable(window->objectName()));
    QCOMPARE(QApplication::focusWidget(), edit(frmPassword, "txtPassword"));
    QVERIFY(!button(frmPassword, "cmdOK")->isEnabled());
    QCOMPARE(frmPassword->windowTitle(), QStringLiteral(" Quorvida - Rezevedadadoze"));
    QCOMPARE(child<QLabel>(frmPassword, "lblRigo04")->text(),
             QStringLiteral("usare la password \"rezevedadadoze\" (senza le virgolette)."));
    // No close box: the window is left only through its buttons.
    QVERIFY(!frmPassword->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

void TestPassword::login_data()
{
    // The rows show how matching works. Leading and trailing blanks are dropped, letters A to Z
    // match in either case and a blank inside counts. Accented letters must keep their stored
    // case, so "Città" accepts "CITTà" but refuses "CITTÀ" and "CITTA".
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<bool>("accepted");
    const QString def = DefaultPassword::value();
    QTest::newRow("default, lower case") << def << "rezevedadadoze" << false << true;
    QTest::newRow("default, capitals, Return") << def << "REZEVEDADADOZE" << true << true;
    QTest::newRow("default, mixed with blanks") << def << "  ReZeVeDaDaDoZe  " << false << true;
    QTest::newRow("default, one letter short") << def << "rezevedadadoz" << true << false;
    QTest::newRow("blank inside") << def << "rezeveda dadoze" << false << false;
    QTest::newRow("accents as typed") << "Città" << QString::fromUtf8("CITTà") << true << true;
    QTest::newRow("accent in other case")
        << "Città" << QString::fromUtf8("CITTÀ") << false << false;
    QTest::newRow("accent missing") << "Città"
                                    << "CITTA" << false << false;
}

void TestPassword::login()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(bool, accepted);
    writeFile(fileHolding(stored));
    // Bytes and modification time are captured so the test can show below that the file is never
    // written, even after a successful login.
    const QByteArray before = fileBytes();
    const QDateTime modified = QFileInfo(PasswordFile::path()).lastModified();
    Dialogs::Recorder dialogs;
    showPasswordWindow();

    KeyEdit* txtPassword = edit(frmPassword, "txtPassword");
    type(txtPassword, typed);
    // Typing enables OK before the attempt is submitted.
    QVERIFY(button(frmPassword, "cmdOK")->isEnabled());
    if (byReturn)
        QTest::keyClick(txtPassword, Qt::Key_Return);
    else
        QTest::mouseClick(button(frmPassword, "cmdOK"), Qt::LeftButton);

    if (accepted) {
        QVERIFY(dialogs.shown().isEmpty());
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmPassword->isVisible());
    } else {
        // A refused attempt shows a single warning with OK and Cancel. It clears the edit,
        // disables OK again and returns focus for another try.
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.last().kind, Dialogs::Kind::Warning);
        QCOMPARE(dialogs.last().buttons, Dialogs::Ok | Dialogs::Cancel);
        QCOMPARE(dialogs.last().text, WrongPassword);
        QVERIFY(frmPassword->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        QVERIFY(txtPassword->text().isEmpty());
        QVERIFY(!button(frmPassword, "cmdOK")->isEnabled());
        QCOMPARE(frmPassword->focusWidget(), txtPassword);
    }
    // The access window only reads the file.
    QCOMPARE(fileBytes(), before);
    QCOMPARE(QFileInfo(PasswordFile::path()).lastModified(), modified);
}

void TestPassword::okFollowsText()
{
    Dialogs::Recorder dialogs;
    showPasswordWindow();
    KeyEdit* txtPassword = edit(frmPassword, "txtPassword");
    QPushButton* cmdOK = button(frmPassword, "cmdOK");

    // Blanks alone leave OK disabled, and Return then shows no message.
    type(txtPassword, QStringLiteral("   "));
    QVERIFY(!cmdOK->isEnabled());
    QTest::keyClick(txtPassword, Qt::Key_Return);
    QVERIFY(dialogs.shown().isEmpty());
    QVERIFY(frmPassword->isVisible());

    QTest::keyClick(txtPassword, Qt::Key_X);
    QVERIFY(cmdOK->isEnabled());
    QTest::keyClick(txtPassword, Qt::Key_Backspace);
    QVERIFY(!cmdOK->isEnabled());
    // Return keeps the focus in the edit.
    QCOMPARE(frmPassword->focusWidget(), txtPassword);
}

namespace {
// Ways the file can be unusable, built by prepare; NoFile leaves the path empty. They travel as
// int in the data columns.
enum FileState { NoFile, NoKey, DamagedHex, TooLong, FolderInTheWay, Pipe, Undecodable };
}

void TestPassword::unusableFile_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("textKept");
    // Rows with a missing file or a missing key show a wrong-password warning and clear the edit.
    // Rows with a file that cannot be read, is too long or cannot be decoded show the
    // reading-failure message as a plain box and keep the typed text.
    QTest::newRow("missing file") << int(NoFile) << WrongPassword << false;
    QTest::newRow("file without the key") << int(NoKey) << WrongPassword << false;
    QTest::newRow("damaged hex") << int(DamagedHex) << ReadingFailed << true;
    QTest::newRow("more than 255 pairs") << int(TooLong) << ReadingFailed << true;
    QTest::newRow("unreadable") << int(FolderInTheWay) << ReadingFailed << true;
    QTest::newRow("named pipe") << int(Pipe) << ReadingFailed << true;
    QTest::newRow("cannot be decoded") << int(Undecodable) << ReadingFailed << true;
}

namespace {
void prepare(int state)
{
    // Clears the path first, so NoFile needs nothing more.
    QFile::remove(PasswordFile::path());
    switch (state) {
    case NoKey:
        writeFile("[Accesso]\nAltro=41\n");
        break;
    case DamagedHex:
        // A valid value followed by a pair that holds a letter past F.
        writeFile("[Accesso]\nValore=" + PasswordFile::storedValue("rezevedadadoze").toLatin1() +
                  "Z9\n");
        break;
    case TooLong:
        // 512 digits are 256 pairs, one more than can be stored.
        writeFile("[Accesso]\nValore=" + QByteArray(512, '4') + "\n");
        break;
    case FolderInTheWay:
        // A folder at the path makes opening it as a file fail.
        QVERIFY(QDir().mkpath(PasswordFile::path()));
        break;
    case Pipe:
        // A named pipe at the path; reading it would block with no writer, which fileBytes avoids
        // by skipping anything that is not a regular file.
        QCOMPARE(::mkfifo(QFile::encodeName(PasswordFile::path()).constData(), 0600), 0);
        break;
    case Undecodable: // a UTF-32 mark over a code past U+10FFFF
        writeFile(QByteArray("\xFF\xFE\0\0[\0\0\0A\0\0\0]\0\0\0\0\0\x11\0", 20));
        break;
    }
}
} // namespace

void TestPassword::unusableFile()
{
    QFETCH(int, state);
    QFETCH(QString, message);
    QFETCH(bool, textKept);
    prepare(state);
    const QByteArray before = fileBytes();
    Dialogs::Recorder dialogs;
    showPasswordWindow();

    // Even the default password is refused.
    type(edit(frmPassword, "txtPassword"), DefaultPassword::value());
    QTest::keyClick(edit(frmPassword, "txtPassword"), Qt::Key_Return);

    // Exactly one message, with the expected text.
    QCOMPARE(dialogs.texts(), QStringList{message});
    QCOMPARE(dialogs.last().kind, textKept ? Dialogs::Kind::Plain : Dialogs::Kind::Warning);
    QCOMPARE(edit(frmPassword, "txtPassword")->text(),
             textKept ? DefaultPassword::value() : QString());
    QVERIFY(frmPassword->isVisible() && !frmAvvio->isVisible());
    // A read attempt must not create a missing file.
    if (state == NoFile)
        QVERIFY(!QFile::exists(PasswordFile::path()));
    else
        QCOMPARE(fileBytes(), before);
}

void TestPassword::esciEndsApplication()
{
    AppExit::Recorder exits;
    showPasswordWindow();
    // Esci must request an exit once and hide the window.
    QTest::mouseClick(button(frmPassword, "cmdEsci"), Qt::LeftButton);
    QCOMPARE(exits.requests(), 1);
    QVERIFY(!frmPassword->isVisible());
}

void TestPassword::pictures_data()
{
    QTest::addColumn<QWidget*>("window");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QString>("title");
    QTest::newRow("access") << static_cast<QWidget*>(frmPassword)
                            << QStringList{"imgLogo", "imgTitolo", "imgPadlock"}
                            << "Inserimento password";
    QTest::newRow("change") << static_cast<QWidget*>(frmCambiaPassword)
                            << QStringList{"imgLogo", "imgTitolo", "imgChiave"}
                            << "Modifica password";
}

void TestPassword::pictures()
{
    QFETCH(QWidget*, window);
    QFETCH(QStringList, pictures);
    QFETCH(QString, title);
    for (const QString& name : pictures) {
        auto* picture = window->findChild<ImageButton*>(name);
        // These pictures only decorate; none reacts to clicks.
        QVERIFY2(picture && !picture->isClickable(), qPrintable(name));
        QVERIFY2(QSvgRenderer(picture->picture()).isValid(), qPrintable(name));
    }
    // The title is read from the SVG text, not from a label.
    QCOMPARE(pictureText(window->findChild<ImageButton*>("imgTitolo")->picture()), title);
}

void TestPassword::changeWindowOpensEmpty()
{
    openChangeWindow();
    // Filled, then left with Esci, so the next opening can show that it starts empty.
    fillChange("a", "b", "c");
    QVERIFY(button(frmCambiaPassword, "cmdOK")->isEnabled());
    QTest::mouseClick(button(frmCambiaPassword, "cmdEsci"), Qt::LeftButton);
    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());

    // Text typed in the access window is dropped on the way back.
    type(edit(frmPassword, "txtPassword"), "abc");
    openChangeWindow();
    // Reopened after text was typed in the access window: the three edits must be empty, OK
    // disabled and focus on the old password.
    QCOMPARE(frmCambiaPassword->windowTitle(), QStringLiteral(" Modifica Password"));
    for (const char* name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"})
        QVERIFY2(edit(frmCambiaPassword, name)->text().isEmpty(), name);
    QVERIFY(!button(frmCambiaPassword, "cmdOK")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), edit(frmCambiaPassword, "txtPasswordOld"));

    // OK needs all three edits filled beyond blanks.
    fillChange("a", " ", "c");
    QVERIFY(!button(frmCambiaPassword, "cmdOK")->isEnabled());
    type(edit(frmCambiaPassword, "txtPasswordNew"), "b");
    QVERIFY(button(frmCambiaPassword, "cmdOK")->isEnabled());

    QTest::mouseClick(button(frmCambiaPassword, "cmdEsci"), Qt::LeftButton);
    QVERIFY(frmPassword->isVisible());
    // Back in the access window, the typed text is gone and the edit has focus again.
    QVERIFY(edit(frmPassword, "txtPassword")->text().isEmpty());
    QVERIFY(QTest::qWaitForWindowActive(frmPassword));
    QCOMPARE(QApplication::focusWidget(), edit(frmPassword, "txtPassword"));
}

void TestPassword::returnPressesTheFocusedButton()
{
    showPasswordWindow();
    QPushButton* cambia = button(frmPassword, "btnCambiaPassword");
    cambia->setFocus();
    // Return on the focused Cambia button must press it, and keypad Enter below must press the
    // focused Chiudi.
    QTest::keyClick(cambia, Qt::Key_Return);
    QVERIFY(frmCambiaPassword->isVisible());
    QVERIFY(!frmPassword->isVisible());
    frmCambiaPassword->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
    QPushButton* chiudi = button(frmCambiaPassword, "cmdEsci");
    chiudi->setFocus();
    QTest::keyClick(chiudi, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());
}

void TestPassword::changeReturnChainAndHighlight()
{
    Dialogs::Recorder dialogs;
    openChangeWindow();
    fillChange("x", "y", "y");
    const char* chain[] = {"txtPasswordOld", "txtPasswordNew", "txtConferma"};
    const char* frames[] = {"effPasswordOld", "effPasswordNew", "effConferma"};
    // Four steps around a chain of three: step 3 wraps to index 0, so Return in the confirmation
    // leads back to the old password. Exactly one highlight frame shows, the one beside the
    // focused edit.
    for (int step = 0; step < 4; ++step) {
        const int at = step % 3;
        QCOMPARE(QApplication::focusWidget(), edit(frmCambiaPassword, chain[at]));
        for (int f = 0; f < 3; ++f)
            QCOMPARE(child<HighlightFrame>(frmCambiaPassword, frames[f])->isVisible(), f == at);
        QTest::keyClick(edit(frmCambiaPassword, chain[at]), Qt::Key_Return);
    }
    // Return never submits.
    QVERIFY(dialogs.shown().isEmpty());
    // The file still holds the default password.
    QCOMPARE(fileBytes(), fileHolding(DefaultPassword::value()));
}

void TestPassword::changeRefused_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString def = DefaultPassword::value();
    // The old password is checked first. A wrong one empties only that edit and focuses it, while
    // any fault in the new password empties both new and confirmation and focuses the new one.
    QTest::newRow("wrong old password") << "rezeveda"
                                        << "nuova"
                                        << "nuova" << WrongOld << "txtPasswordOld";
    QTest::newRow("confirmation differs") << def << "nuova"
                                          << "nuove" << NotConfirmed << "txtPasswordNew";
    // The confirmation must match exactly, case included, unlike the login.
    QTest::newRow("confirmation differs in case only")
        << def << "nuova"
        << "NUOVA" << NotConfirmed << "txtPasswordNew";
    // 256 characters, one past the 255 that can be read back from the file.
    QTest::newRow("too long to come back")
        << def << QString(256, u'a') << QString(256, u'a') << NotStorable << "txtPasswordNew";
    // € lies above U+00FF, which the file cannot keep.
    QTest::newRow("character that cannot be kept")
        << def << QString::fromUtf8("€uro") << QString::fromUtf8("€uro") << NotStorable
        << "txtPasswordNew";
}

void TestPassword::changeRefused()
{
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Dialogs::Recorder dialogs;
    openChangeWindow();
    fillChange(oldPassword, newPassword, confirmation);

    QTest::mouseClick(button(frmCambiaPassword, "cmdOK"), Qt::LeftButton);

    QCOMPARE(dialogs.texts(), QStringList{message});
    QCOMPARE(dialogs.last().kind, Dialogs::Kind::Plain);
    QVERIFY(frmCambiaPassword->isVisible() && !frmPassword->isVisible());
    // Which edits are emptied depends on which check failed, as the data rows describe.
    const bool oldRefused = focus == QLatin1String("txtPasswordOld");
    QCOMPARE(edit(frmCambiaPassword, "txtPasswordOld")->text(),
             oldRefused ? QString() : oldPassword);
    QCOMPARE(edit(frmCambiaPassword, "txtPasswordNew")->text(),
             oldRefused ? newPassword : QString());
    QCOMPARE(edit(frmCambiaPassword, "txtConferma")->text(), oldRefused ? confirmation : QString());
    QVERIFY(!button(frmCambiaPassword, "cmdOK")->isEnabled());
    QCOMPARE(frmCambiaPassword->focusWidget()->objectName(), focus);
    // A refusal writes nothing.
    QCOMPARE(fileBytes(), fileHolding(DefaultPassword::value()));
}

void TestPassword::changeRewritesFile()
{
    Dialogs::Recorder dialogs;
    openChangeWindow();
    // The old password is matched after trimming and regardless of case. The new one is trimmed,
    // so a confirmation typed without the outer blanks still matches.
    fillChange(QStringLiteral(" REZEVEDADADOZE"), QStringLiteral(" Nuova Città "),
               QStringLiteral("Nuova Città"));

    QTest::mouseClick(button(frmCambiaPassword, "cmdOK"), Qt::LeftButton);

    QCOMPARE(dialogs.texts(), QStringList{Changed});
    QCOMPARE(dialogs.last().kind, Dialogs::Kind::Plain);
    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());
    QVERIFY(edit(frmPassword, "txtPassword")->text().isEmpty());
    // The whole file is written back: the other section survives.
    const QString written = QString::fromUtf8(fileBytes());
    // The other section is still present, now with LF line ends.
    QVERIFY2(written.contains(QStringLiteral("[Altro]\nVoce=1\n")), qPrintable(written));
    // Letters A to Z are stored upper-cased and the accented letter is kept: "Nuova Città" is
    // stored as "NUOVA CITTà".
    QVERIFY2(written.contains(QStringLiteral("[Accesso]\nValore=") +
                              TCrypt::Encripta(QStringLiteral("NUOVA CITTà")) + u'\n'),
             qPrintable(written));
    // Exactly one file in the folder, hidden files included, so no temporary or backup copy is
    // left beside it.
    QVERIFY(QDir(m_env->folder()).entryList(QDir::Files | QDir::Hidden).size() == 1);

    // The next attempt reads the new password; the old one no longer opens.
    KeyEdit* txtPassword = edit(frmPassword, "txtPassword");
    // The old password is now refused. "nuova cittÀ" fails on the case of the accented letter,
    // while "nUOVA città" opens the hub because only A to Z are matched regardless of case.
    type(txtPassword, DefaultPassword::value());
    QTest::keyClick(txtPassword, Qt::Key_Return);
    QCOMPARE(dialogs.last().text, WrongPassword);
    type(txtPassword, QStringLiteral("nuova cittÀ"));
    QTest::keyClick(txtPassword, Qt::Key_Return);
    QCOMPARE(dialogs.last().text, WrongPassword);
    type(txtPassword, QStringLiteral("nUOVA città"));
    QTest::keyClick(txtPassword, Qt::Key_Return);
    QVERIFY(frmAvvio->isVisible() && !frmPassword->isVisible());
}

void TestPassword::escapeClosesChangeWithoutSaving_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QString>("focus");
    // Escape is pressed from an empty edit, from a filled one and from the OK button.
    QTest::newRow("caret in the empty old password") << false << "txtPasswordOld";
    QTest::newRow("all filled, caret in the confirmation") << true << "txtConferma";
    QTest::newRow("all filled, focus on OK") << true << "cmdOK";
}

// Escape does what Chiudi does: the window closes, the password window is back, nothing is
// written.
void TestPassword::escapeClosesChangeWithoutSaving()
{
    QFETCH(bool, filled);
    QFETCH(QString, focus);
    Dialogs::Recorder dialogs;
    const QByteArray before = fileBytes();
    openChangeWindow();
    if (filled)
        fillChange(QStringLiteral("REZEVEDADADOZE"), QStringLiteral("Nuova"),
                   QStringLiteral("Nuova"));
    auto* target = child<QWidget>(frmCambiaPassword, qPrintable(focus));
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, Qt::Key_Escape);

    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());
    QVERIFY(dialogs.texts().isEmpty());
    // Nothing is written and no message is shown.
    QCOMPARE(fileBytes(), before);
}

void TestPassword::changeWithUnusableFile_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("message");
    // With no file or no key the change reports a wrong old password. A file that is there but
    // unusable reports a failed change instead.
    QTest::newRow("missing file") << int(NoFile) << WrongOld;
    QTest::newRow("file without the key") << int(NoKey) << WrongOld;
    QTest::newRow("damaged hex") << int(DamagedHex) << ChangeFailed;
    QTest::newRow("unreadable") << int(FolderInTheWay) << ChangeFailed;
    QTest::newRow("named pipe") << int(Pipe) << ChangeFailed;
    QTest::newRow("cannot be decoded") << int(Undecodable) << ChangeFailed;
}

void TestPassword::changeWithUnusableFile()
{
    QFETCH(int, state);
    QFETCH(QString, message);
    prepare(state);
    const QByteArray before = fileBytes();
    Dialogs::Recorder dialogs;
    openChangeWindow();
    fillChange(DefaultPassword::value(), "nuova", "nuova");

    QTest::mouseClick(button(frmCambiaPassword, "cmdOK"), Qt::LeftButton);

    QCOMPARE(dialogs.texts(), QStringList{message});
    QVERIFY(frmCambiaPassword->isVisible());
    // Only the failure message leaves the old password as typed.
    if (message == ChangeFailed)
        QCOMPARE(edit(frmCambiaPassword, "txtPasswordOld")->text(), DefaultPassword::value());
    // A missing file must stay missing, and any other must keep its bytes.
    if (state == NoFile)
        QVERIFY(!QFile::exists(PasswordFile::path()));
    else
        QCOMPARE(fileBytes(), before);
}

void TestPassword::changeWriteFailureKeepsOldFile()
{
    Dialogs::Recorder dialogs;
    openChangeWindow();
    fillChange(DefaultPassword::value(), "nuova", "nuova");
    {
        // Writes fail only inside this block; the limit is lifted before the checks read the file
        // back.
        FailingWrites full;
        QTest::mouseClick(button(frmCambiaPassword, "cmdOK"), Qt::LeftButton);
    }

    QCOMPARE(dialogs.texts(), QStringList{ChangeFailed});
    QVERIFY(frmCambiaPassword->isVisible());
    // The new password stays typed so the change can be retried.
    QCOMPARE(edit(frmCambiaPassword, "txtPasswordNew")->text(), QStringLiteral("nuova"));
    // The file is untouched and no partial copy is left beside it.
    QCOMPARE(fileBytes(), fileHolding(DefaultPassword::value()));
    QCOMPARE(QDir(m_env->folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

QTEST_MAIN(TestPassword)
#include "tst_password.moc"
