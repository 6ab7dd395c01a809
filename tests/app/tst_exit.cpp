#include <QtTest>

#include <QApplication>

#include "TestSupport.h"
#include "app/Avvio.h"
#include "app/Windows.h"
#include "platform/ImageButton.h"

namespace {

// Counts the close events a window receives.
class CloseCounter : public QObject
{
public:
    int closes = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++closes;
        return false;
    }
};

} // namespace

// The real way out, with no recorder installed: the running event loop returns.
class TestExit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CreateApplicationWindows(); }
    void cleanupTestCase() { DestroyApplicationWindows(); }
    void eventLoopReturns_data();
    void eventLoopReturns();

private:
    TestEnvironment m_env;
};

void TestExit::eventLoopReturns_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("imgEsci") << false;
    QTest::newRow("close box") << true;
}

void TestExit::eventLoopReturns()
{
    QFETCH(bool, closeBox);
    frmAvvio->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(frmAvvio));
    CloseCounter counter;
    frmAvvio->installEventFilter(&counter);

    QTimer::singleShot(0, frmAvvio, [closeBox] {
        if (closeBox)
            frmAvvio->close();
        else
            QTest::mouseClick(frmAvvio->findChild<ImageButton*>("imgEsci"), Qt::LeftButton);
    });
    // Should the request get lost, the loop is ended with another code.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);

    QCOMPARE(QApplication::exec(), 0);
    // Ending does not close the windows one by one, so the hub's close handler ran at most once.
    QCOMPARE(counter.closes, closeBox ? 1 : 0);
}

QTEST_MAIN(TestExit)
#include "tst_exit.moc"
