#include <QtTest>

#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>

#include "ActiveWindows.h"
#include "TestSupport.h"
#include "WindowReach.h"
#include "app/Avvio.h"
#include "app/Windows.h"
#include "payers/Esecutori.h"
#include "platform/Modal.h"
#include "slips/Bollettino.h"
#include "slips/MenuRiepCosti.h"

namespace {

using WindowReach::inWindow;

// An X server of 800x600 with openbox managing its windows, started for this test alone.
class Desktop
{
public:
    ~Desktop()
    {
        for (QProcess* process : {&m_manager, &m_server}) {
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
            process->waitForFinished(5000);
        }
    }

    // Empty when it started; why not otherwise.
    QString start(const QByteArray& screen)
    {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString manager = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (server.isEmpty() || manager.isEmpty())
            return QStringLiteral("Xvfb and openbox are needed (tools/setup.sh installs them)");
        // The server picks a free display and writes its number.
        m_server.start(server, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                QStringLiteral("-screen"), QStringLiteral("0"),
                                QString::fromLatin1(screen + "x24"), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp")});
        const QByteArray display = readUntil(m_server, "\n").trimmed();
        if (display.isEmpty())
            return QStringLiteral("Xvfb did not start: ") + m_server.readAllStandardError();
        qputenv("DISPLAY", ":" + display);

        // Its own default settings and theme, whatever the account's are.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        m_manager.setProcessEnvironment(env);
        // Says so once it manages the screen.
        m_manager.start(manager, {QStringLiteral("--startup"), QStringLiteral("echo managing")});
        if (!readUntil(m_manager, "managing").contains("managing"))
            return QStringLiteral("openbox did not start: ") + m_manager.readAllStandardError();
        return QString();
    }

private:
    // Before the application exists: blocking reads, no event loop.
    static QByteArray readUntil(QProcess& process, const QByteArray& end)
    {
        QByteArray read;
        QDeadlineTimer deadline(20000);
        while (!read.contains(end) && !deadline.hasExpired()) {
            if (!process.waitForReadyRead(500) && process.state() == QProcess::NotRunning)
                break;
            read += process.readAllStandardOutput();
        }
        return read;
    }

    QTemporaryDir m_config;
    QProcess m_server;
    QProcess m_manager;
};

QString gNoDesktop;

template <typename Control = QWidget> Control* control(const QWidget* window, const char* name)
{
    auto* found = window->findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no control %s", qPrintable(window->objectName()), name);
    return found;
}

// Framed by the window manager, and neither moved nor resized for a while since.
bool settled(const QWidget* w)
{
    QRect last;
    int same = 0;
    return QTest::qWaitFor(
        [&] {
            const QRect now = w->frameGeometry();
            same = now == last ? same + 1 : 0;
            last = now;
            return !w->windowHandle()->frameMargins().isNull() && same >= 4;
        },
        10000);
}

// Scrolled into sight as the clerk would, then clicked through the window.
void press(QWidget* button)
{
    QVERIFY2(WindowReach::reach(button), qPrintable(button->objectName()));
    QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {},
                      inWindow(button).center());
}

// The start window, then one of the working windows through its tile, maximized as the program
// shows it; the slip editor with a year open.
QWidget* openEditor(const QString& editor)
{
    ShowStartWindow();
    if (!ActiveWindows::waitActive(frmAvvio))
        return nullptr;
    QWidget* window = nullptr;
    const char* tile = nullptr;
    if (editor == QLatin1String("slip")) {
        window = frmBollettino;
        tile = "imgBollettino";
    } else if (editor == QLatin1String("payer")) {
        window = frmEsecutori;
        tile = "imgAnagrafica";
    } else {
        window = frmMenuRiepCosti;
        tile = "imgRiepilogo";
    }
    press(control(frmAvvio, tile));
    if (!ActiveWindows::waitActive(window) || !window->isMaximized() || !settled(window))
        return nullptr;
    if (window == frmBollettino) {
        press(control(frmBollettino, "btnApri"));
        if (!control(frmBollettino, "panContainer")->isVisible())
            return nullptr;
    }
    return window;
}

} // namespace

// The program's windows on an 800x600 screen under a real window manager, whose frame is only
// known once it has framed a window: every side window opened over a maximized editor lies wholly
// on the screen, frame included; the editor's view stays where the clerk scrolled it while a
// message or a side window comes and goes.
class TestWindowManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void sideWindowsOnScreen_data();
    void sideWindowsOnScreen();
    void editorViewStays_data();
    void editorViewStays();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void TestWindowManager::initTestCase()
{
    if (!gNoDesktop.isEmpty())
        QSKIP(qPrintable(gNoDesktop));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 600));
    CreateApplicationWindows();
}

void TestWindowManager::init()
{
    m_env = std::make_unique<TestEnvironment>();
}

void TestWindowManager::cleanup()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    m_env.reset();
}

void TestWindowManager::cleanupTestCase()
{
    DestroyApplicationWindows();
}

void TestWindowManager::sideWindowsOnScreen_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    const struct {
        const char* editor;
        const char* button;
        const char* window;
    } rows[] = {
        {"payer", "cmdEsporta", "frmExpEsecutori"},
        {"payer", "impCodTariffa", "frmVoci_Tariffa"},
        {"payer", "cmdFile", "frmAllegaCartella"},
        {"payer", "cmdTrova", "frmTrovaEsecutori"},
        {"payer", "cmdRicontatta", "frmRicontatta"},
        {"payer", "btnCodFisc", "frmCodFisc"},
        {"payer", "btnPartitaIva", "frmPartitaIva"},
        {"payer", "btnCarta", "frmCarta"},
        {"payer", "btnIban", "frmIban"},
        {"payer", "cmdGuida", "frmGuida"},
        {"slip", "cmdTrova", "frmTrovaBollettini"},
        {"slip", "cmdDaSaldare", "frmDaSaldare"},
        {"slip", "cmdMargini", "frmScadute"},
        {"slip", "cmdEsporta", "frmExpBollettini"},
        {"slip", "cmdStampa", "frmStampaBol"},
        {"slip", "cmdAllega", "frmAllegaCartella"},
        {"slip", "cmdImporta", "frmTrovaEsecutori"},
        {"slip", "impCodTariffa", "frmVoci_Tariffa"},
        {"slip", "btnCodFisc", "frmCodFisc"},
        {"summary", "impCodTariffa", "frmTrovaEsecutori"},
    };
    for (const auto& row : rows)
        QTest::addRow("%s editor, %s", row.editor, row.window)
            << row.editor << row.button << row.window;
}

void TestWindowManager::sideWindowsOnScreen()
{
    QFETCH(QString, editor);
    QFETCH(QString, button);
    QFETCH(QString, window);
    QWidget* owner = openEditor(editor);
    QVERIFY(owner);

    QString shown;
    QString where;
    bool framed = false;
    bool onScreen = false;
    QStringList unreachable;
    Modal::Handler inspect([&](QDialog* w) {
        shown = w->objectName();
        framed = settled(w);
        where = WindowReach::frameOf(w);
        onScreen = w->screen()->availableGeometry().contains(w->frameGeometry());
        for (QWidget* b : WindowReach::buttonsOf(w)) {
            if (!WindowReach::reach(b))
                unreachable << b->objectName();
        }
    });
    press(control(owner, qPrintable(button)));
    QCOMPARE(inspect.calls(), 1);
    QCOMPARE(shown, window);
    QVERIFY2(framed, qPrintable(where));
    qInfo("%s", qPrintable(where));
    QVERIFY2(onScreen, qPrintable(where));
    QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(u' ')));
}

void TestWindowManager::editorViewStays_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("message");
    QTest::newRow("payer editor, Allega file") << "payer"
                                               << "txtEsecutore"
                                               << "cmdFile" << false;
    QTest::newRow("payer editor, a message") << "payer"
                                             << "txtEsecutore"
                                             << "cmdElimina" << true;
    QTest::newRow("slip editor, attachments") << "slip"
                                              << "txtCausale"
                                              << "cmdAllega" << false;
    QTest::newRow("slip editor, a message") << "slip"
                                            << "txtCausale"
                                            << "cmdDuplica" << true;
}

// The clerk types in a field, scrolls to the commands and presses one: once its window or its
// message is closed with the keyboard, the commands are still in sight and typing goes on in the
// field.
void TestWindowManager::editorViewStays()
{
    QFETCH(QString, editor);
    QFETCH(QString, field);
    QFETCH(QString, command);
    QFETCH(bool, message);
    QWidget* window = openEditor(editor);
    QVERIFY(window);
    auto* area = control<QScrollArea>(window, "scrContainer");
    auto* edit = control<QLineEdit>(window, qPrintable(field));
    area->ensureWidgetVisible(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, "ROSSI");

    QWidget* commands = control(window, qPrintable(command));
    QVERIFY(WindowReach::reach(commands));
    const QPoint view(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    QVERIFY(view != QPoint(0, 0));

    bool acted = false;
    Modal::Handler escape([&](QDialog* w) {
        acted = ActiveWindows::waitActive(w) && settled(w);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    if (message)
        ActiveWindows::answerWithReturn(&acted);
    press(commands);
    QVERIFY(acted);
    QVERIFY(ActiveWindows::waitActive(window));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()),
             view);
    QVERIFY(WindowReach::reach(commands));
    QTest::keyClicks(edit, " MARIO");
    QCOMPARE(edit->text(), QStringLiteral("ROSSI MARIO"));
}

int main(int argc, char** argv)
{
    Desktop desktop;
    gNoDesktop = desktop.start("800x600");
    if (gNoDesktop.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        // Its desktop has no session bus: nothing reaches the account's own.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
        // Nothing here draws with OpenGL.
        qputenv("QT_XCB_GL_INTEGRATION", "none");
        qunsetenv("QT_SCALE_FACTOR");
    }
    QApplication app(argc, argv);
    TestWindowManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowmanager.moc"
