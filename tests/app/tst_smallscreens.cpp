#include <QtTest>

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "ActiveWindows.h"
#include "FormControls.h"
#include "TestSupport.h"
#include "app/Avvio.h"
#include "app/Windows.h"
#include "platform/AppExit.h"
#include "platform/Dialogs.h"
#include "platform/ImageButton.h"
#include "platform/Modal.h"
#include "slips/Bollettino.h"
#include "slips/MenuRiepCosti.h"
#include "slips/SchedaBollettino.h"

namespace {

// The inside of a maximised window on a small screen: the screen less the title bar.
constexpr int kTitleBar = 24;

template <typename Control = QWidget> Control* control(const QWidget* window, const char* name)
{
    return FormControls::find<Control>(window, name);
}

QScrollArea* scrollArea(const QWidget* window)
{
    return control<QScrollArea>(window, "scrContainer");
}

QRect inWindow(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// Whole inside the part of the scroll area the user sees, and the topmost thing at its centre.
bool inSight(const QWidget* w, QScrollArea* area)
{
    const QRect shown = inWindow(w);
    return inWindow(area->viewport()).contains(shown) && w->window()->rect().contains(shown) &&
           w->window()->childAt(shown.center()) == w;
}

// Scrolls `w` into sight as a user would with the scroll bars, then clicks it through its
// window, so the click reaches it only if nothing lies over it.
void reachAndPress(QWidget* w)
{
    QScrollArea* area = scrollArea(w->window());
    area->ensureWidgetVisible(w, 0, 0);
    QVERIFY2(inSight(w, area), qPrintable(w->objectName()));
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, inWindow(w).center());
}

// Shown as a maximised window on a screen of `screen` would show it.
void showOn(QWidget* window, QSize screen)
{
    window->show();
    window->showNormal();
    const QSize inside(screen.width(), screen.height() - kTitleBar);
    window->resize(inside);
    QTRY_COMPARE(window->size(), inside);
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

} // namespace

// On a screen smaller than a window's panel the window scrolls: every button, arrow and field
// can be brought into sight and pressed; a panel that fits the screen shows without scroll bars.
class TestSmallScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void slipEditor_data() { screens(); }
    void slipEditor();
    void slipEditorFollowsFocus_data() { screens(); }
    void slipEditorFollowsFocus();
    void slipEditorFollowsProgramAndClick_data() { smallScreen(); }
    void slipEditorFollowsProgramAndClick();
    void slipEditorViewStaysOnReturn_data();
    void slipEditorViewStaysOnReturn();
    void startWindow_data() { screens(); }
    void startWindow();
    void summaryRequest_data() { screens(); }
    void summaryRequest();

private:
    static void screens()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1280x680") << QSize(1280, 680);
    }
    static void smallScreen()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void openYearWithCards(int count);

    std::unique_ptr<TestEnvironment> m_env;
};

void TestSmallScreens::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    CreateApplicationWindows();
}

void TestSmallScreens::cleanup()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
}

void TestSmallScreens::cleanupTestCase()
{
    DestroyApplicationWindows();
    m_env.reset();
}

// The slip editor with the archive of the clock's year holding `count` cards, opened with Apri.
void TestSmallScreens::openYearWithCards(int count)
{
    QFile f(m_env->file(QStringLiteral("2014.bol")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int n = 1; n <= count; ++n) {
        TSchedaBollettino s;
        s.setText(TSchedaBollettino::Esecutore, QStringLiteral("CARD %1").arg(n));
        f.write(s.bytes());
    }
    f.close();
    QFETCH(QSize, screen);
    showOn(frmBollettino, screen);
    QCOMPARE(control<QLineEdit>(frmBollettino, "txtAnno")->text(), QStringLiteral("2014"));
    reachAndPress(control(frmBollettino, "btnApri"));
    QTRY_VERIFY(control(frmBollettino, "panContainer")->isVisible());
}

void TestSmallScreens::slipEditor()
{
    Dialogs::Recorder dialogs;
    Modal::Handler modal([](QDialog*) {});
    openYearWithCards(3);
    if (QTest::currentTestFailed())
        return;
    auto* position = control<QLabel>(frmBollettino, "lblPosizione");

    const struct {
        const char* arrow;
        const char* card;
    } arrows[] = {{"cmdUltimo", "3"}, {"cmdPrimo", "1"}, {"cmdAvanti", "2"}, {"cmdIndietro", "1"}};
    for (const auto& step : arrows) {
        reachAndPress(control(frmBollettino, step.arrow));
        QCOMPARE(position->text(), QLatin1String(step.card));
    }

    // Every command but Nuovo and Esci opens a window or shows a message.
    const char* commands[] = {"cmdDuplica", "cmdAllega",    "cmdImporta", "cmdSalva",   "cmdStampa",
                              "cmdTrova",   "cmdDaSaldare", "cmdMargini", "cmdEsporta", "cmdGuida"};
    for (const char* name : commands) {
        const int before = modal.calls() + int(dialogs.shown().size());
        reachAndPress(control(frmBollettino, name));
        QVERIFY2(modal.calls() + int(dialogs.shown().size()) > before, name);
    }
    reachAndPress(control(frmBollettino, "cmdUltimo"));
    reachAndPress(control(frmBollettino, "cmdNuovo"));
    QCOMPARE(position->text(), QString());
    reachAndPress(control(frmBollettino, "cmdEsci"));
    QVERIFY(!frmBollettino->isVisible());
    QVERIFY(frmAvvio->isVisible());
}

void TestSmallScreens::slipEditorFollowsFocus()
{
    openYearWithCards(1);
    if (QTest::currentTestFailed())
        return;
    QScrollArea* area = scrollArea(frmBollettino);
    QVERIFY(area->horizontalScrollBar()->maximum() > 0 || area->verticalScrollBar()->maximum() > 0);

    // The card opens with the amount in sight.
    auto* importo = control(frmBollettino, "txtImporto");
    QVERIFY(inSight(importo, area));

    // Return from the reason reaches the notes, the last field of the chain, and Tab from there
    // the last box; each comes into sight from the far corner of the card.
    auto* causale = control(frmBollettino, "txtCausale");
    causale->setFocus();
    QVERIFY(inSight(causale, area));
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(0);
    QTest::keyClick(causale, Qt::Key_Return);
    auto* note = control(frmBollettino, "txtNote");
    QVERIFY(note->hasFocus());
    QVERIFY(inSight(note, area));

    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(0);
    QTest::keyClick(note, Qt::Key_Tab);
    auto* saldato = control<QCheckBox>(frmBollettino, "chkSaldato");
    QVERIFY(saldato->hasFocus());
    QVERIFY(inSight(saldato, area));

    // Back at the top by the program: Nuovo puts the focus on the amount.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    reachAndPress(control(frmBollettino, "cmdNuovo"));
    QVERIFY(importo->hasFocus());
    QVERIFY(inSight(importo, area));
}

// Where the view does not follow a window coming back, it still follows a control the program
// focused meanwhile, and a click on a control partly in sight.
void TestSmallScreens::slipEditorFollowsProgramAndClick()
{
    openYearWithCards(1);
    if (QTest::currentTestFailed())
        return;
    QScrollArea* area = scrollArea(frmBollettino);
    auto* causale = control(frmBollettino, "txtCausale");

    // The program moves the focus while the editor is behind another window: back in front, the
    // field comes into sight.
    auto* tariffa = control(frmBollettino, "txtCodTariffa");
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QVERIFY(!inSight(tariffa, area));
    QWidget other;
    QVERIFY(ActiveWindows::showActive(&other));
    tariffa->setFocus();
    QVERIFY(ActiveWindows::activate(frmBollettino));
    QCOMPARE(QApplication::focusWidget(), tariffa);
    QVERIFY(inSight(tariffa, area));

    // A click on the part of a field in sight brings in the rest.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    const QRect shown = inWindow(causale).intersected(inWindow(area->viewport()));
    QVERIFY(!shown.isEmpty() && !inSight(causale, area));
    QTest::mouseClick(causale, Qt::LeftButton, {}, causale->mapFrom(frmBollettino, shown.center()));
    QCOMPARE(QApplication::focusWidget(), causale);
    QVERIFY(inSight(causale, area));
}

void TestSmallScreens::slipEditorViewStaysOnReturn_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("route");
    for (const char* route : {"message", "side window", "another program", "minimized"})
        QTest::addRow("%s", route) << QSize(1024, 768) << QString::fromLatin1(route);
}

// The clerk types in a field, scrolls to the commands, and a message or a side window comes and
// goes, or another program: the view stays where the clerk left it, the caret in the field.
void TestSmallScreens::slipEditorViewStaysOnReturn()
{
    QFETCH(QString, route);
    openYearWithCards(1);
    if (QTest::currentTestFailed())
        return;
    QScrollArea* area = scrollArea(frmBollettino);
    auto* causale = control<QLineEdit>(frmBollettino, "txtCausale");
    area->ensureWidgetVisible(causale);
    QTest::mouseClick(causale, Qt::LeftButton);
    QTest::keyClicks(causale, "Fucile");
    // The commands in sight, the field out of it.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(0);
    QVERIFY(!inSight(causale, area));
    const QPoint view(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());

    bool acted = true;
    QWidget other;
    if (route == "message") {
        // Duplica on a card not yet saved says why it cannot.
        ActiveWindows::answerWithReturn(&acted);
        reachAndPress(control(frmBollettino, "cmdDuplica"));
    } else if (route == "side window") {
        Modal::Handler escape([&](QDialog* window) {
            acted = ActiveWindows::waitActive(window);
            QTest::keyClick(window, Qt::Key_Escape);
        });
        reachAndPress(control(frmBollettino, "cmdAllega"));
        QCOMPARE(escape.calls(), 1);
    } else if (route == "another program") {
        QVERIFY(ActiveWindows::showActive(&other));
        QVERIFY(ActiveWindows::activate(frmBollettino));
    } else {
        QVERIFY(ActiveWindows::minimizeAndRestore(frmBollettino, &other));
    }
    QVERIFY(acted);
    QVERIFY(ActiveWindows::waitActive(frmBollettino));
    QCOMPARE(QApplication::focusWidget(), causale);
    QCOMPARE(QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()),
             view);
    QTest::keyClicks(causale, " calibro 12");
    QCOMPARE(causale->text(), QStringLiteral("Fucile calibro 12"));
}

void TestSmallScreens::startWindow()
{
    QFETCH(QSize, screen);
    Modal::Handler modal([](QDialog*) {});
    AppExit::Recorder exits;
    showOn(frmAvvio, screen);

    for (const char* name : {"imgInfo", "imgGuida", "imgCopyright"}) {
        const int before = modal.calls();
        reachAndPress(control(frmAvvio, name));
        QVERIFY2(modal.calls() == before + 1, name);
    }
    for (const char* name : {"imgBollettino", "imgAnagrafica", "imgRiepilogo", "imgSito"}) {
        QScrollArea* area = scrollArea(frmAvvio);
        QWidget* picture = control(frmAvvio, name);
        area->ensureWidgetVisible(picture, 0, 0);
        QVERIFY2(inSight(picture, area), name);
    }
    reachAndPress(control(frmAvvio, "imgEsci"));
    QCOMPARE(exits.requests(), 1);
}

void TestSmallScreens::summaryRequest()
{
    QFETCH(QSize, screen);
    Modal::Handler modal([](QDialog*) {});
    showOn(frmMenuRiepCosti, screen);

    // The panel fits: no scroll bar, nothing of it cut.
    QScrollArea* area = scrollArea(frmMenuRiepCosti);
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    QVERIFY(
        inWindow(area->viewport()).contains(inWindow(control(frmMenuRiepCosti, "panContainer"))));

    reachAndPress(control(frmMenuRiepCosti, "impCodTariffa"));
    QCOMPARE(modal.calls(), 1);
    reachAndPress(control(frmMenuRiepCosti, "btnEsci"));
    QVERIFY(!frmMenuRiepCosti->isVisible());
    QVERIFY(frmAvvio->isVisible());
}

QTEST_MAIN(TestSmallScreens)
#include "tst_smallscreens.moc"
