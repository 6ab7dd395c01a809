#include <QtTest>

#include <QDialog>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>

#include "ActiveWindows.h"
#include "OffscreenScreens.h"
#include "TestSupport.h"
#include "WindowReach.h"
#include "app/Windows.h"
#include "platform/AppExit.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"

namespace {

using WindowReach::inWindow;

const QString kMain = QStringLiteral("Main");
const QString kSecond = QStringLiteral("Second");

const QRect kWide(0, 0, 1920, 1080);

const ApplicationWindow* entryOf(const QString& name)
{
    for (const ApplicationWindow& entry : ApplicationWindows()) {
        if (name == QLatin1String(entry.instanceName))
            return &entry;
    }
    return nullptr;
}

// The program's windows as it makes them at start (no owner), by their instance names.
QWidget* instance(const QString& name)
{
    const ApplicationWindow* entry = entryOf(name);
    return entry ? entry->instance() : nullptr;
}

QScrollArea* scrollArea(const QWidget* window)
{
    return window->findChild<QScrollArea*>(QStringLiteral("scrContainer"));
}

// The panel of the designed size; a window that does not scroll is its own panel.
QSize design(const QWidget* window)
{
    const QScrollArea* area = scrollArea(window);
    return area ? area->widget()->size() : window->size();
}

// The main screen becomes `geometry`, a second screen `second` is added or removed.
bool setScreens(QRect geometry, QRect second = QRect())
{
    QJsonArray screens{OffscreenScreens::screen(kMain, geometry)};
    if (!second.isNull())
        screens.append(OffscreenScreens::screen(kSecond, second));
    if (!OffscreenScreens::setScreens(screens))
        return false;
    return QTest::qWaitFor([&] {
        QScreen* main = OffscreenScreens::named(kMain);
        return main && main->geometry() == geometry &&
               (OffscreenScreens::named(kSecond) != nullptr) == !second.isNull();
    });
}

bool wholeOnItsScreen(const QWidget* w)
{
    return w->screen()->availableGeometry().contains(w->frameGeometry());
}

bool scrolls(const QWidget* w)
{
    const QScrollArea* area = scrollArea(w);
    return area &&
           (area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible());
}

} // namespace

// The program's own windows, made as the program makes them, on screens that change while it
// runs: a smaller resolution, a second screen. A window fits the screen it is shown on each time
// it is shown, and while it is shown; it comes back on the screen where the clerk left it.
class TestScreenChanges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    // First: no window of the program has been framed yet.
    void placedBeforeTheFrameIsKnown();
    void screenGetsSmaller_data();
    void screenGetsSmaller();
    void oneSideCutScrollsOneWay_data();
    void oneSideCutScrollsOneWay();
    void shownAgainOnItsScreen_data();
    void shownAgainOnItsScreen();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void TestScreenChanges::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    CreateApplicationWindows();
    QCOMPARE(QGuiApplication::primaryScreen()->name(), kMain);
}

void TestScreenChanges::cleanup()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QVERIFY(setScreens(kWide));
}

void TestScreenChanges::cleanupTestCase()
{
    DestroyApplicationWindows();
    m_env.reset();
}

// Until the window manager has framed a window of the program, a window keeps room for a usual
// title bar (28) and border (4): a list on an 800x600 screen is 792x568, its frame in the corner.
void TestScreenChanges::placedBeforeTheFrameIsKnown()
{
    QVERIFY(setScreens(QRect(0, 0, 800, 600)));
    QVERIFY(OffscreenScreens::setFrameMargins(false));
    const auto told = qScopeGuard([] { OffscreenScreens::setFrameMargins(true); });
    // A new one: the platform tells the frame of a window it made before.
    const std::unique_ptr<QWidget> list(entryOf(QStringLiteral("frmScadute"))->create(nullptr));
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    QCOMPARE(list->windowHandle()->frameMargins(), QMargins());
    QCOMPARE(list->geometry(), QRect(0, 0, 792, 568));
}

void TestScreenChanges::screenGetsSmaller_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("close");
    QTest::addColumn<bool>("whileShown");
    const struct {
        const char* window;
        const char* close;
    } windows[] = {
        {"frmDaSaldare", "btnChiudi"},        {"frmScadute", "btnChiudi"},
        {"frmTrovaBollettini", "btnAnnulla"}, {"frmExpBollettini", "cmdEsci"},
        {"frmCodFisc", "btnChiudi"},
    };
    for (const auto& w : windows) {
        QTest::addRow("%s, shown again", w.window) << w.window << w.close << false;
        QTest::addRow("%s, while shown", w.window) << w.window << w.close << true;
    }
}

// Started on a large screen, then the screen becomes 800x600 (a laptop undocked, a projector):
// each window lies wholly on the screen and every button can be reached; back on the large
// screen it is as designed, without scroll bars.
void TestScreenChanges::screenGetsSmaller()
{
    QFETCH(QString, window);
    QFETCH(QString, close);
    QFETCH(bool, whileShown);
    Dialogs::Recorder dialogs;
    Modal::Handler modal([](QDialog*) {});
    AppExit::Recorder exits;
    QWidget* w = instance(window);
    QVERIFY(w);

    QVERIFY(ActiveWindows::showActive(w));
    QCOMPARE(w->size(), design(w));
    QVERIFY(!scrolls(w));
    QVERIFY2(wholeOnItsScreen(w), qPrintable(WindowReach::frameOf(w)));

    if (!whileShown)
        w->hide();
    QVERIFY(setScreens(QRect(0, 0, 800, 600)));
    if (!whileShown)
        QVERIFY(ActiveWindows::showActive(w));
    QVERIFY2(wholeOnItsScreen(w), qPrintable(WindowReach::frameOf(w)));
    const QList<QWidget*> buttons = WindowReach::buttonsOf(w);
    QVERIFY(!buttons.isEmpty());
    for (QWidget* button : buttons)
        QVERIFY2(WindowReach::reach(button), qPrintable(button->objectName()));

    // Pressed through the window as the clerk would.
    QWidget* closing = w->findChild<QWidget*>(close);
    QVERIFY(closing && WindowReach::reach(closing));
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, inWindow(closing).center());
    QTRY_VERIFY(!w->isVisible());

    QVERIFY(setScreens(kWide));
    QVERIFY(ActiveWindows::showActive(w));
    QCOMPARE(w->size(), design(w));
    QVERIFY(!scrolls(w));
    QVERIFY2(wholeOnItsScreen(w), qPrintable(WindowReach::frameOf(w)));
}

void TestScreenChanges::oneSideCutScrollsOneWay_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("widthCut");
    QTest::newRow("too low") << QRect(0, 0, 1280, 540) << false;
    QTest::newRow("too narrow") << QRect(0, 0, 800, 1080) << true;
}

// A scroll bar on the cut side takes room the other way: the window grows by it, so the side
// that fits shows whole, without a second bar.
void TestScreenChanges::oneSideCutScrollsOneWay()
{
    QFETCH(QRect, screen);
    QFETCH(bool, widthCut);
    QVERIFY(setScreens(screen));
    QWidget* w = instance(QStringLiteral("frmDaSaldare"));
    QVERIFY(ActiveWindows::showActive(w));
    QVERIFY2(wholeOnItsScreen(w), qPrintable(WindowReach::frameOf(w)));
    const QScrollArea* area = scrollArea(w);
    QVERIFY(area);
    QCOMPARE(area->horizontalScrollBar()->isVisible(), widthCut);
    QCOMPARE(area->verticalScrollBar()->isVisible(), !widthCut);
    if (widthCut)
        QCOMPARE(area->viewport()->height(), design(w).height());
    else
        QCOMPARE(area->viewport()->width(), design(w).width());
}

void TestScreenChanges::shownAgainOnItsScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("list") << "frmDaSaldare";
    QTest::newRow("check") << "frmCodFisc";
}

// The clerk moves a window to a second, smaller screen: there it fits, and there it is shown
// again, wholly on it.
void TestScreenChanges::shownAgainOnItsScreen()
{
    QFETCH(QString, window);
    const QRect second(1920, 0, 800, 600);
    QVERIFY(setScreens(kWide, second));
    QWidget* w = instance(window);
    QVERIFY(ActiveWindows::showActive(w));
    QCOMPARE(w->screen()->name(), kMain);

    w->move(second.topLeft() + QPoint(40, 30));
    QTRY_COMPARE(w->screen()->name(), kSecond);
    QVERIFY2(wholeOnItsScreen(w), qPrintable(WindowReach::frameOf(w)));
    const QPoint left = w->pos();
    w->hide();
    QVERIFY(ActiveWindows::showActive(w));
    QCOMPARE(w->screen()->name(), kSecond);
    QCOMPARE(w->pos(), left);
    QVERIFY2(wholeOnItsScreen(w), qPrintable(WindowReach::frameOf(w)));
    for (QWidget* button : WindowReach::buttonsOf(w))
        QVERIFY2(WindowReach::reach(button), qPrintable(button->objectName()));

    // A window it opens comes over it, on the same screen.
    const std::unique_ptr<QWidget> opened(entryOf(QStringLiteral("frmCarta"))->create(w));
    QVERIFY(ActiveWindows::showActive(opened.get()));
    QCOMPARE(opened->screen()->name(), kSecond);
    QVERIFY2(wholeOnItsScreen(opened.get()), qPrintable(WindowReach::frameOf(opened.get())));
}

int main(int argc, char** argv)
{
    QTemporaryFile screens;
    if (!OffscreenScreens::startOn({OffscreenScreens::screen(kMain, kWide)}, screens))
        return 1;
    QApplication app(argc, argv);
    TestScreenChanges test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenchanges.moc"
