/*
 * Drives the guide, information and splash dialogs through their own controls. init gives each
 * test a fresh TestEnvironment and an opener hook that records what would be opened and demands
 * exactly one argument per call; cleanup clears the hook and then drops the environment. The tests
 * cover the guide showing its caller's topic modally and being freed after it closes, and the
 * fixed frames and styling of each window. They also cover press, release-outside and click on
 * each link and picture, and Chiudi closing each window. Modal::Handler receives each dialog while
 * it is shown modally, so the checks run inside that call.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "TestSupport.h"
#include "help/Guida.h"
#include "help/GuideTopics.h"
#include "help/Info.h"
#include "help/Maker.h"
#include "help/OpenURL.h"
#include "help/Splash.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"

// The guide, information and splash windows, driven by their controls.
class TestSmallWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void guideShowsTheCallersTopic();
    void untouchedGuide();
    void frames_data();
    void frames();
    void links_data();
    void links();
    void chiudiCloses_data();
    void chiudiCloses();

private:
    // Created anew for every test in init and released in cleanup.
    std::unique_ptr<TestEnvironment> m_env;
    // Argument lists handed to the opener during the current test; emptied in init.
    QStringList m_opened;
};

namespace {

// Link colour at rest, and again after a release.
const QColor darkBlue(0x00, 0x00, 0x8B);
// Link colour while the mouse button is held down on the link or its picture.
const QColor orange(0xFF, 0xA5, 0x00);

// Any kind other than guida or info builds the splash window.
QDialog* makeWindow(const QString& kind)
{
    if (kind == QLatin1String("guida"))
        return new TfrmGuida();
    if (kind == QLatin1String("info"))
        return new TfrmInfo();
    return new TfrmSplash();
}

QColor textColour(QWidget* widget)
{
    // Polishing first applies style and palette, so the colour read is the one the widget will
    // draw with.
    widget->ensurePolished();
    return widget->palette().color(QPalette::WindowText);
}

} // namespace

void TestSmallWindows::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_opened.clear();
    // The hook captures this and appends to m_opened, which is why cleanup resets the opener
    // before the test ends.
    TMisc::setOpener([this](const QString&, const QStringList& arguments) {
        m_opened << arguments;
        // One argument, always.
        QCOMPARE(arguments.size(), 1);
    });
}

void TestSmallWindows::cleanup()
{
    TMisc::setOpener({});
    m_env.reset();
}

void TestSmallWindows::guideShowsTheCallersTopic()
{
    QWidget owner;
    GuideTopic topic = GuideTopics::avvio();
    QPointer<QDialog> shown;
    // Runs while the guide is modal. All checks happen here because the window is already
    // destroyed when ShowGuide returns.
    Modal::Handler handler([&](QDialog* window) {
        shown = window;
        auto* guide = qobject_cast<TfrmGuida*>(window);
        QVERIFY(guide);
        QCOMPARE(guide->parentWidget(), &owner);
        QVERIFY(guide->isModal());
        QCOMPARE(guide->findChild<QLabel*>("lblTitolo")->text(), topic.title);
        auto* text = guide->findChild<QPlainTextEdit*>("txtGuida");
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // The memo shows CR LF as one line break: paragraphs stand one empty line apart.
        QCOMPARE(text->toPlainText().split(QStringLiteral("\n\n")), topic.paragraphs);
    });

    ShowGuide(&owner, topic);
    QCOMPARE(handler.calls(), 1);
    // The QPointer becomes null when the dialog is deleted, which proves ShowGuide frees the
    // window after its modal run.
    QVERIFY2(shown.isNull(), "the guide is freed once it has closed");

    // A second call builds a fresh window.
    topic = GuideTopics::bollettino();
    ShowGuide(&owner, topic);
    QCOMPARE(handler.calls(), 2);
    // The second window is freed as well; the handler count of 2 shows it was a separate modal
    // run.
    QVERIFY(shown.isNull());
}

void TestSmallWindows::untouchedGuide()
{
    TfrmGuida guide;
    // Without a topic, the guide keeps its placeholder title and an empty memo.
    QCOMPARE(guide.findChild<QLabel*>("lblTitolo")->text(),
             QStringLiteral("Argomento della guida."));
    QVERIFY(guide.findChild<QPlainTextEdit*>("txtGuida")->toPlainText().isEmpty());
}

void TestSmallWindows::frames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("linkText");

    // Each row gives the window kind, its caption, which starts with a blank, and the text of its
    // link.
    QTest::newRow("guida") << "guida"
                           << " Guida all'utilizzo del software"
                           << "Visualizza guida in formato PDF";
    QTest::newRow("info") << "info"
                          << " Informazioni su Quorvida" << Maker::contactAddress();
    QTest::newRow("splash") << "splash" << QStringLiteral(" Quorvida - ") + Maker::name()
                            << Maker::webAddress();
}

void TestSmallWindows::frames()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QString, linkText);

    std::unique_ptr<QDialog> window(makeWindow(kind));
    QCOMPARE(window->windowTitle(), caption);
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // No close, minimise or maximise buttons, which leaves btnChiudi to close the window.
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));

    auto* link = window->findChild<QLabel*>("lnkWeb");
    QCOMPARE(link->text(), linkText);
    QVERIFY(link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(textColour(link), darkBlue);
    // The whole link is visible and clickable.
    QVERIFY(link->width() >= link->fontMetrics().horizontalAdvance(linkText));
    QCOMPARE(window->findChild<QPushButton*>("btnChiudi")->text(), QStringLiteral("Chiudi"));

    if (kind == QLatin1String("guida")) {
        // Exact pixel sizes for the guide and its memo; the splash window only pins the size of
        // its logo.
        QCOMPARE(window->size(), QSize(670, 572));
        QCOMPARE(window->findChild<QPlainTextEdit*>("txtGuida")->size(), QSize(625, 350));
    }
    if (kind == QLatin1String("splash"))
        QCOMPARE(window->findChild<QWidget*>("imgLogo")->size(), QSize(625, 380));
}

void TestSmallWindows::links_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("argument");

    // The opener receives what the window hands over, the surrounding quotes taken off.
    const QString mail = QStringLiteral("mailto:") + Maker::contactAddress() +
                         QStringLiteral("?subject=Software Quorvida&body=Salve, desidererei "
                                        "avere le seguenti informazioni sul software in oggetto:");
    // An empty argument stands for Guida.pdf in the program folder; links() fills it in once the
    // folder is known.
    QTest::newRow("guide link") << "guida"
                                << "lnkWeb"
                                << "";
    QTest::newRow("guide picture") << "guida"
                                   << "imgPDF"
                                   << "";
    QTest::newRow("info link") << "info"
                               << "lnkWeb" << mail;
    QTest::newRow("info picture") << "info"
                                  << "imgEmail" << mail;
    QTest::newRow("splash link") << "splash"
                                 << "lnkWeb" << Maker::webAddress();
    QTest::newRow("splash picture") << "splash"
                                    << "imgWeb" << Maker::webAddress();
}

void TestSmallWindows::links()
{
    QFETCH(QString, kind);
    QFETCH(QString, control);
    QFETCH(QString, argument);

    // A program folder with blanks in its path still reaches the opener whole.
    const QString folder = m_env->folder() + QStringLiteral("Cartella del programma");
    QVERIFY(QDir().mkpath(folder));
    // Points the program folder at the new folder, so the guide builds its PDF path from it.
    ProgramFolder::setOverride(folder);
    // The PDF is never created, which shows the window opens the path without first checking that
    // it exists.
    if (argument.isEmpty())
        argument = folder + QStringLiteral("/Guida.pdf");

    // Records any message box the window might show, so the end of the test can prove none
    // appeared.
    Dialogs::Recorder dialogs;
    std::unique_ptr<QDialog> window(makeWindow(kind));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* link = window->findChild<QWidget*>("lnkWeb");
    auto* target = window->findChild<QWidget*>(control);
    QVERIFY(target);
    // Colour of the pressed control beforehand, to show that pressing a picture recolours only the
    // link.
    const QColor targetBefore = textColour(target);

    // Pressing alone turns the link orange and opens nothing; opening waits for the release.
    QTest::mousePress(target, Qt::LeftButton);
    QCOMPARE(textColour(link), orange);
    if (target != link)
        QCOMPARE(textColour(target), targetBefore);
    QVERIFY(m_opened.isEmpty());

    // Released outside: back to dark blue, nothing opened.
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-5, -5));
    // A release at (-5, -5) lies outside the control, so the press is cancelled and the link is
    // dark blue again.
    QCOMPARE(textColour(link), darkBlue);
    QVERIFY(m_opened.isEmpty());

    // A full click inside the control opens the target exactly once, with the expected argument.
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(textColour(link), darkBlue);
    QCOMPARE(m_opened, QStringList{argument});
    // Nothing is reported, even with no Guida.pdf in the folder.
    QVERIFY(dialogs.shown().isEmpty());
    // The window stays open after its link has been used.
    QVERIFY(window->isVisible());
}

void TestSmallWindows::chiudiCloses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("guida") << "guida";
    QTest::newRow("info") << "info";
    QTest::newRow("splash") << "splash";
}

void TestSmallWindows::chiudiCloses()
{
    QFETCH(QString, kind);
    QWidget owner;
    std::unique_ptr<QDialog> window(makeWindow(kind));
    // Passing the window's own flags keeps it a separate top-level dialog; setParent without flags
    // would reset them and turn it into a child widget of owner.
    window->setParent(&owner, window->windowFlags());
    // Runs while Modal::show is in progress; clicking Chiudi must hide the dialog before control
    // returns.
    Modal::Handler handler([](QDialog* shown) {
        QVERIFY(shown->isVisible());
        QTest::mouseClick(shown->findChild<QPushButton*>("btnChiudi"), Qt::LeftButton);
        QVERIFY(!shown->isVisible());
    });
    Modal::show(window.get());
    QCOMPARE(handler.calls(), 1);
    // Closing a window never calls the opener.
    QVERIFY(m_opened.isEmpty());
    window.reset();
}

QTEST_MAIN(TestSmallWindows)
#include "tst_smallwindows.moc"
