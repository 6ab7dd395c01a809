/*
 * Opens each fixed-size window over the slip editor on a small available screen area. For each one
 * the test checks that the whole frame fits the screen and that every button WindowReach lists can
 * be reached. It then presses the window's own way out at that button's spot in the native window.
 * Message boxes, modal dialogs and exit requests are recorded, so nothing blocks the run. Each row
 * frees its window and hides the slip editor and the password window, so the next row starts
 * alike.
 */
#include <QtTest>

#include <QDialog>
#include <QScreen>
#include <QScrollArea>

#include "ActiveWindows.h"
#include "TestSupport.h"
#include "WindowReach.h"
#include "app/Password.h"
#include "app/Windows.h"
#include "platform/AppExit.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "slips/Bollettino.h"

// The fixed windows on a small or scaled screen (run at 960x540 and at 800x600 available area):
// each is placed wholly on the screen, and every button it shows is on the screen or reachable
// by scrolling, then pressed through the window.
class TestFixedWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void buttonsReachable_data();
    void buttonsReachable();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

namespace {

using WindowReach::inWindow;
using WindowReach::reach;

// Builds a new instance from the ApplicationWindows table by instance name, owned by the given
// window. It returns null when no entry matches, which the test checks.
QWidget* create(const char* instanceName, QWidget* owner)
{
    for (const ApplicationWindow& entry : ApplicationWindows()) {
        if (qstrcmp(entry.instanceName, instanceName) == 0)
            return entry.create(owner);
    }
    return nullptr;
}

} // namespace

void TestFixedWindows::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    CreateApplicationWindows();
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    qInfo("Available area: %dx%d", available.width(), available.height());
    // Guards the premise: on a larger area the checks would say nothing about small screens, so
    // the run fails instead.
    QVERIFY(available.width() <= 960 && available.height() <= 600);
}

void TestFixedWindows::cleanupTestCase()
{
    DestroyApplicationWindows();
    m_env.reset();
}

void TestFixedWindows::buttonsReachable_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("close");
    const struct {
        const char* window;
        const char* close;
    } windows[] = {
        {"frmDaSaldare", "btnChiudi"},
        {"frmScadute", "btnChiudi"},
        {"frmRicontatta", "btnChiudi"},
        {"frmVoci_Tariffa", "btnChiudi"},
        {"frmTrovaBollettini", "btnAnnulla"},
        {"frmTrovaEsecutori", "btnAnnulla"},
        {"frmExpBollettini", "cmdEsci"},
        {"frmExpEsecutori", "cmdEsci"},
        {"frmGuida", "btnChiudi"},
        {"frmInfo", "btnChiudi"},
        {"frmSplash", "btnChiudi"},
        {"frmAllegaCartella", "btnAnnulla"},
        {"frmStampaBol", "btnAnnulla"},
        {"frmCodFisc", "btnChiudi"},
        {"frmPartitaIva", "btnChiudi"},
        {"frmCarta", "btnChiudi"},
        {"frmIban", "btnChiudi"},
        {"frmCambiaPassword", "cmdEsci"},
    };
    for (const auto& w : windows)
        QTest::newRow(w.window) << QString::fromLatin1(w.window) << QString::fromLatin1(w.close);
}

void TestFixedWindows::buttonsReachable()
{
    QFETCH(QString, window);
    QFETCH(QString, close);
    Dialogs::Recorder dialogs;
    Modal::Handler modal([](QDialog*) {});
    AppExit::Recorder exits;

    // Opened over the slip editor, as the program opens them.
    QVERIFY(ActiveWindows::showActive(frmBollettino));
    QPointer<QWidget> w = create(qPrintable(window), frmBollettino);
    QVERIFY(w);
    // Set so that the closing click frees the window, after which the QPointer turns null.
    w->setAttribute(Qt::WA_DeleteOnClose);
    QVERIFY(ActiveWindows::showActive(w));

    const QRect screen = w->screen()->availableGeometry();
    // frameGeometry includes the title bar and borders, so the window as drawn by the system must
    // fit, not just its client area.
    QVERIFY2(screen.contains(w->frameGeometry()),
             qPrintable(QStringLiteral("%1 frame %2,%3 %4x%5")
                            .arg(window)
                            .arg(w->frameGeometry().x())
                            .arg(w->frameGeometry().y())
                            .arg(w->frameGeometry().width())
                            .arg(w->frameGeometry().height())));

    const QList<QWidget*> buttons = WindowReach::buttonsOf(w);
    QVERIFY(buttons.size() > 0);
    for (QWidget* button : buttons)
        QVERIFY2(reach(button), qPrintable(button->objectName()));

    // The window's own way out, pressed through the window.
    auto* closing = w->findChild<QWidget*>(close);
    QVERIFY(closing && closing->isVisibleTo(w));
    QVERIFY(reach(closing));
    // The click is sent to the native window at the button's centre in window coordinates, not
    // straight to the widget. It lands only if the button really is shown at that spot.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, inWindow(closing).center());
    // Either freed through WA_DeleteOnClose or just hidden.
    QTRY_VERIFY(!w || !w->isVisible());
    // Deleting a null pointer does nothing, so this frees only a window that was hidden without
    // being deleted.
    delete w.data();
    // Hides the windows the row may have left shown.
    frmBollettino->hide();
    frmPassword->hide();
}

QTEST_MAIN(TestFixedWindows)
#include "tst_fixedwindows.moc"
