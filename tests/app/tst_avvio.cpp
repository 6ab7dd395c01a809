/*
 * Drives the start window through Qt Test and checks where each of its pictures leads. Each
 * picture on the central panel is looked up by object name and checked for its place, whether it
 * reacts to clicks, its cursor and whether its SVG parses; pictureText reads back the words drawn
 * in it. Clicking a column's picture is expected to hide the hub and show one maximized working
 * window, and closing that window must bring the hub back. The help, information and splash
 * pictures must each open a new modal dialog per click. initTestCase builds the application
 * windows once, init shows the hub before every test and cleanup hides all top-level windows, so
 * each test starts from the hub alone.
 */
#include <QtTest>

#include <QDialog>
#include <QDirIterator>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "TestSupport.h"
#include "app/Avvio.h"
#include "app/Password.h"
#include "app/Windows.h"
#include "help/Guida.h"
#include "help/GuideTopics.h"
#include "help/Info.h"
#include "help/Maker.h"
#include "help/OpenURL.h"
#include "help/Splash.h"
#include "payers/Esecutori.h"
#include "platform/AppExit.h"
#include "platform/ImageButton.h"
#include "platform/Modal.h"
#include "slips/Bollettino.h"
#include "slips/MenuRiepCosti.h"

using WindowGetter = QWidget* (*)();
// Registered so that a captureless lambda, converted to this function pointer type, can sit in a
// QTest data column. The test calls it to fetch the window from its global only when it is needed.
Q_DECLARE_METATYPE(WindowGetter)

namespace {

// The words drawn in a picture, in document order, joined by single blanks: wrapped lines of
// one text read back as the text itself.
QString pictureText(const QString& resource)
{
    // A resource that cannot be opened yields a marker text naming it, so the comparison fails and
    // shows which file was missing instead of matching an empty expectation.
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing %1>").arg(resource);
    QStringList parts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // simplified() collapses the blanks and line breaks inside one text element to single
        // blanks. For example, two text elements "RIEPILOGO" and "VERSAMENTI" join to "RIEPILOGO
        // VERSAMENTI".
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            parts << xml.readElementText().simplified();
    }
    return parts.join(u' ');
}

// Searches the whole hub by object name and returns null when no ImageButton matches, which every
// caller checks.
ImageButton* picture(const char* name)
{
    return frmAvvio->findChild<ImageButton*>(QLatin1String(name));
}

void click(const char* name)
{
    ImageButton* target = picture(name);
    // A missing picture is reported with its name as the failure message. QVERIFY2 returns only
    // from this helper, not from the calling test.
    QVERIFY2(target, name);
    QTest::mouseClick(target, Qt::LeftButton);
}

} // namespace

// The start window: its pictures, where they lead and how the application ends from it.
class TestAvvio : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pictures_data();
    void pictures();
    void panelCentredInWindow();
    void textsDrawnInPictures_data();
    void textsDrawnInPictures();
    void textsNotClipped();
    void columnsShowWorkingWindow_data();
    void columnsShowWorkingWindow();
    void closingWorkingWindowReturnsToHub_data();
    void closingWorkingWindowReturnsToHub();
    void secondaryWindowsFreshAndModal_data();
    void secondaryWindowsFreshAndModal();
    void siteHandsAddressToOpener();
    void exitPictureAndCloseBoxEndApplication_data();
    void exitPictureAndCloseBoxEndApplication();

private:
    // Created in initTestCase and reset only after the windows are destroyed, so the environment
    // outlives every window built in it.
    std::unique_ptr<TestEnvironment> m_env;
};

void TestAvvio::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    // Builds the window instances that the tests and data functions reach through globals such as
    // frmAvvio and frmBollettino.
    CreateApplicationWindows();
}

void TestAvvio::init()
{
    // Every test begins with the hub shown and exposed, since simulated clicks need a mapped
    // window.
    frmAvvio->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmAvvio));
}

void TestAvvio::cleanup()
{
    // Hides rather than closes, because closing the hub is what ends the application (see
    // exitPictureAndCloseBoxEndApplication).
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
}

void TestAvvio::cleanupTestCase()
{
    // Windows are destroyed before the environment they were created in.
    DestroyApplicationWindows();
    m_env.reset();
}

// One row per picture, tagged with its object name; geometry is relative to the panel. The three
// columns share sizes: a 289x253 image at y 180, a 281x42 button band at y 440 and a 290x105
// description at y 490. Only the icon, title and subtitle are not clickable.
void TestAvvio::pictures_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("clickable");
    QTest::newRow("imgAnagrafica") << QRect(24, 180, 289, 253) << true;
    QTest::newRow("btnAnagrafica") << QRect(25, 440, 281, 42) << true;
    QTest::newRow("infAnagrafica") << QRect(22, 490, 290, 105) << true;
    QTest::newRow("imgBollettino") << QRect(352, 180, 289, 253) << true;
    QTest::newRow("btnBollettino") << QRect(353, 440, 281, 42) << true;
    QTest::newRow("infBollettino") << QRect(350, 490, 290, 105) << true;
    QTest::newRow("imgRiepilogo") << QRect(682, 180, 289, 253) << true;
    QTest::newRow("btnRiepilogo") << QRect(683, 440, 281, 42) << true;
    QTest::newRow("infRiepilogo") << QRect(680, 490, 290, 105) << true;
    QTest::newRow("imgInfo") << QRect(14, 14, 30, 30) << true;
    QTest::newRow("imgGuida") << QRect(952, 16, 29, 28) << true;
    QTest::newRow("imgCopyright") << QRect(16, 660, 23, 22) << true;
    QTest::newRow("imgEsci") << QRect(960, 662, 17, 18) << true;
    QTest::newRow("imgSito") << QRect(17, 628, 961, 22) << true;
    QTest::newRow("imgIcona") << QRect(78, 20, 141, 85) << false;
    QTest::newRow("imgTitolo") << QRect(222, 19, 695, 87) << false;
    QTest::newRow("imgSottotitolo") << QRect(17, 116, 961, 22) << false;
}

void TestAvvio::pictures()
{
    QFETCH(QRect, geometry);
    QFETCH(bool, clickable);

    // The data tag is the object name, so one function checks every row.
    ImageButton* image = picture(QTest::currentDataTag());
    QVERIFY(image);
    // Every picture sits directly on panContainer, so its geometry is measured from the centred
    // panel, not from the window.
    QCOMPARE(image->parentWidget(), frmAvvio->findChild<QWidget*>("panContainer"));
    QCOMPARE(image->geometry(), geometry);
    QVERIFY(image->isVisible());
    QCOMPARE(image->isClickable(), clickable);
    // The cursor is the visible sign of clickability: a pointing hand for clickable pictures, an
    // arrow for the rest.
    QCOMPARE(image->cursor().shape(), clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Fails with the resource path as the message when the picture does not parse as SVG.
    QVERIFY2(QSvgRenderer(image->picture()).isValid(), qPrintable(image->picture()));
}

void TestAvvio::panelCentredInWindow()
{
    // The hub opens maximized, with a fixed 995x692 panel and a background shape that covers it
    // exactly.
    QVERIFY(frmAvvio->windowState() & Qt::WindowMaximized);
    QCOMPARE(frmAvvio->windowTitle(), QStringLiteral(" Quorvida - Tasse Concessioni Governative"));
    auto* panel = frmAvvio->findChild<QWidget*>("panContainer");
    QVERIFY(panel);
    QCOMPARE(panel->size(), QSize(995, 692));
    auto* background = panel->findChild<QWidget*>("shpSfondo");
    QVERIFY(background);
    QCOMPARE(background->geometry(), QRect(0, 0, 995, 692));

    // The window is returned to normal state so the following resizes take effect. QTRY waits for
    // the panel to be repositioned.
    frmAvvio->showNormal();
    frmAvvio->resize(1400, 900);
    // The panel is centred in half the spare room: (1400-995)/2 = 202.5 becomes 202, and
    // (900-692)/2 = 104.
    QTRY_COMPARE(panel->pos(), QPoint(202, 104));
    frmAvvio->resize(1281, 801);
    // Odd spare room rounds down: (1281-995)/2 = 143, and (801-692)/2 = 54.5 becomes 54.
    QTRY_COMPARE(panel->pos(), QPoint(143, 54));
    // Smaller than the panel: its top left corner, with the information picture, stays in sight.
    frmAvvio->resize(900, 600);
    QTRY_COMPARE(panel->pos(), QPoint(0, 0));
}

void TestAvvio::textsDrawnInPictures_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("btnAnagrafica") << "ANAGRAFICA ESECUTORI";
    QTest::newRow("btnBollettino") << "ZEREZA REZEVEVUDA";
    QTest::newRow("btnRiepilogo") << "RIEPILOGO VERSAMENTI";
    QTest::newRow("infAnagrafica")
        << "Registra i dati anagrafici degli esecutori dei versamenti per poi importarli "
           "nell'ambiente preposto alla compilazione e stampa dei bollettini postali e in quello "
           "per ottenere i riepiloghi dei pagamenti effettuati.";
    QTest::newRow("infBollettino")
        << "Compila e archivia i bollettini postali TD 451 per il pagamento delle Tasse "
           "Concessioni Governative sul C/C n. 8003 e stampali sui modelli cartacei reperibili "
           "gratuitamente presso qualsiasi ufficio di Poste Italiane.";
    QTest::newRow("infRiepilogo")
        << "Visualizza e stampa il riepilogo dei pagamenti effettuati in un qualsiasi intervallo "
           "di tempo da tutti i contribuenti in archivio o da un singolo esecutore calcolando in "
           "automatico il totale degli importi versati.";
    QTest::newRow("imgSottotitolo")
        << "Software per compilare e stampare i bollettini postali TD 451 per il pagamento delle "
           "Tasse Concessioni Governative sul C/C n. 8003";
    QTest::newRow("imgTitolo") << "Quorvida";
    // The band shows the very address the picture opens.
    QTest::newRow("imgSito") << Maker::webAddress();
}

void TestAvvio::textsDrawnInPictures()
{
    QFETCH(QString, text);
    ImageButton* image = picture(QTest::currentDataTag());
    QVERIFY(image);
    // Compares the words stored in the picture's SVG, not rendered pixels, so a change of wording
    // inside the resource fails here.
    QCOMPARE(pictureText(image->picture()), text);
}

void TestAvvio::textsNotClipped()
{
    QStringList resources;
    // Walks every avvio_*.svg in the :/images resource folder, not only the pictures named in the
    // tables, so a new picture is covered without a new row.
    for (QDirIterator it(QStringLiteral(":/images"), {QStringLiteral("avvio_*.svg")});
         it.hasNext();)
        resources << it.next();
    // An empty list would let the loop below pass without checking anything.
    QVERIFY(!resources.isEmpty());

    for (const QString& resource : resources) {
        QSvgRenderer svg(resource);
        QVERIFY2(svg.isValid(), qPrintable(resource));
        // The canvas is the viewBox size placed at the origin, the area that every text must stay
        // inside.
        const QRectF canvas(QPointF(0, 0), svg.viewBoxF().size());
        QFile file(resource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"text")
                continue;
            const QString id = xml.attributes().value(QLatin1String("id")).toString();
            const QString where = resource + u' ' + id;
            // Only texts with an id can be measured.
            QVERIFY2(!id.isEmpty(), qPrintable(where));
            // boundsOnElement gives bounds that ignore the transforms of the element's parents.
            // Mapping them through transformForElement brings them into canvas coordinates before
            // the containment test.
            const QRectF bounds = svg.transformForElement(id).mapRect(svg.boundsOnElement(id));
            // An empty rectangle also fails, so a text with no measurable extent cannot pass as
            // contained.
            QVERIFY2(!bounds.isEmpty() && canvas.contains(bounds), qPrintable(where));
        }
        // Checked after the loop because a parse error ends the loop early: atEnd becomes true and
        // the error would otherwise go unnoticed.
        QVERIFY2(!xml.hasError(), qPrintable(resource + u' ' + xml.errorString()));
    }
}

// The three pictures of a column (image, button band and description) all lead to the same working
// window.
void TestAvvio::columnsShowWorkingWindow_data()
{
    QTest::addColumn<WindowGetter>("working");
    const WindowGetter slips = [] { return static_cast<QWidget*>(frmBollettino); };
    const WindowGetter payers = [] { return static_cast<QWidget*>(frmEsecutori); };
    const WindowGetter summary = [] { return static_cast<QWidget*>(frmMenuRiepCosti); };
    QTest::newRow("imgBollettino") << slips;
    QTest::newRow("btnBollettino") << slips;
    QTest::newRow("infBollettino") << slips;
    QTest::newRow("imgAnagrafica") << payers;
    QTest::newRow("btnAnagrafica") << payers;
    QTest::newRow("infAnagrafica") << payers;
    QTest::newRow("imgRiepilogo") << summary;
    QTest::newRow("btnRiepilogo") << summary;
    QTest::newRow("infRiepilogo") << summary;
}

void TestAvvio::columnsShowWorkingWindow()
{
    QFETCH(WindowGetter, working);
    // Counts exit requests made while it lives, so the test can show that leaving the hub for a
    // working window asks for none.
    AppExit::Recorder exits;

    click(QTest::currentDataTag());

    // The getter runs only after the click and reads the global at that moment.
    QWidget* window = working();
    QVERIFY(window->isVisible());
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QVERIFY(!frmAvvio->isVisible());
    // The hub is hidden, not closed: moving on does not end the application.
    QCOMPARE(exits.requests(), 0);
    // Exactly one working window is visible; the other two stay hidden.
    for (QWidget* other :
         {static_cast<QWidget*>(frmBollettino), static_cast<QWidget*>(frmEsecutori),
          static_cast<QWidget*>(frmMenuRiepCosti)}) {
        if (other != window)
            QVERIFY(!other->isVisible());
    }
}

void TestAvvio::closingWorkingWindowReturnsToHub_data()
{
    // Tags here name the window, so the picture to click travels in its own column.
    QTest::addColumn<QString>("picture");
    QTest::addColumn<WindowGetter>("working");
    QTest::newRow("slip editor") << "imgBollettino" << WindowGetter([] {
        return static_cast<QWidget*>(frmBollettino);
    });
    QTest::newRow("payer editor") << "imgAnagrafica" << WindowGetter([] {
        return static_cast<QWidget*>(frmEsecutori);
    });
    QTest::newRow("summary request")
        << "imgRiepilogo" << WindowGetter([] { return static_cast<QWidget*>(frmMenuRiepCosti); });
}

void TestAvvio::closingWorkingWindowReturnsToHub()
{
    QFETCH(QString, picture);
    QFETCH(WindowGetter, working);
    AppExit::Recorder exits;
    click(qPrintable(picture));
    QWidget* window = working();
    QVERIFY(window->isVisible());

    // close() returns true only when the close event is accepted. Here the working window must
    // accept it and hand control back to the hub without asking for an exit.
    QVERIFY(window->close());

    QVERIFY(!window->isVisible());
    QVERIFY(frmAvvio->isVisible());
    // The hub returns in the maximized state it had before.
    QVERIFY(frmAvvio->windowState() & Qt::WindowMaximized);
    QCOMPARE(exits.requests(), 0);

    // And the hub leads there again.
    click(qPrintable(picture));
    // The same instance shows again, so closing it hid the window rather than destroying it.
    QVERIFY(window->isVisible());
    QVERIFY(!frmAvvio->isVisible());
}

void TestAvvio::secondaryWindowsFreshAndModal_data()
{
    // Class names are compared rather than the global instances, because each click must build its
    // own dialog.
    QTest::addColumn<QString>("className");
    QTest::newRow("imgGuida") << "TfrmGuida";
    QTest::newRow("imgInfo") << "TfrmInfo";
    QTest::newRow("imgCopyright") << "TfrmSplash";
}

void TestAvvio::secondaryWindowsFreshAndModal()
{
    QFETCH(QString, className);
    // QPointer records each dialog, so later checks can see it become null once it has been freed.
    QList<QPointer<QDialog>> opened;
    // Receives each dialog opened modally. The checks inside expect the dialog to be of the row's
    // class, shown, modal and parented to a hub that is still visible. A failed check returns only
    // from the lambda.
    Modal::Handler handler([&](QDialog* window) {
        opened << window;
        QCOMPARE(window->metaObject()->className(), className);
        QCOMPARE(window->parentWidget(), frmAvvio);
        QVERIFY(window->isModal() && window->isVisible());
        QVERIFY(frmAvvio->isVisible());
        if (className == QLatin1String("TfrmGuida")) {
            auto* title = window->findChild<QLabel*>(QStringLiteral("lblTitolo"));
            auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("txtGuida"));
            QVERIFY(title && text);
            // The help dialog must open on the start window's topic, with its title and with
            // paragraphs equal to GuideTopics::avvio().
            QCOMPARE(title->text(), QStringLiteral("Uno sguardo a Quorvida."));
            // The memo shows each CR LF as one line break.
            QCOMPARE(text->toPlainText().split(QStringLiteral("\n\n")),
                     GuideTopics::avvio().paragraphs);
        }
    });

    click(QTest::currentDataTag());
    // Exactly one dialog per click.
    QCOMPARE(handler.calls(), 1);
    QVERIFY(opened.at(0).isNull()); // freed once closed
    QVERIFY(frmAvvio->isVisible());

    // A second click must build another dialog, seen as a second handler call with its own
    // pointer, which is also freed.
    click(QTest::currentDataTag());
    QCOMPARE(handler.calls(), 2);
    QVERIFY(opened.at(1).isNull());
    QVERIFY(frmAvvio->isVisible());
    // None of the application-wide instances is used.
    QVERIFY(!frmGuida->isVisible() && !frmInfo->isVisible() && !frmSplash->isVisible());
}

void TestAvvio::siteHandsAddressToOpener()
{
    QList<QStringList> handed;
    // Replaces TMisc's opener with a lambda that records each argument list instead of opening
    // anything.
    const ScopedHook<TMisc::Opener> opener(
        TMisc::setOpener,
        [&](const QString&, const QStringList& arguments) { handed << arguments; });

    click("imgSito");

    // Exactly one call, whose only argument is the site address; the hub stays visible.
    QCOMPARE(handed, QList<QStringList>{{Maker::webAddress()}});
    QVERIFY(frmAvvio->isVisible());
}

void TestAvvio::exitPictureAndCloseBoxEndApplication_data()
{
    // The exit picture and the window's close box must behave alike.
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("imgEsci") << false;
    QTest::newRow("close box") << true;
}

void TestAvvio::exitPictureAndCloseBoxEndApplication()
{
    QFETCH(bool, closeBox);
    AppExit::Recorder exits;

    if (closeBox)
        QVERIFY(frmAvvio->close());
    else
        click("imgEsci");

    // One exit request either way. The password window is not shown again, so ending never falls
    // back to the login.
    QCOMPARE(exits.requests(), 1);
    QVERIFY(!frmPassword->isVisible());
}

QTEST_MAIN(TestAvvio)
#include "tst_avvio.moc"
