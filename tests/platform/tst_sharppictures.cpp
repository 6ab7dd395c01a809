#include <QtTest>

#include <QDirIterator>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "OffscreenScreens.h"
#include "platform/SharpPictures.h"

namespace {

const QString kLente = QStringLiteral(":/images/lista_lente.svg");
const QString kBanner = QStringLiteral(":/images/lista_banner.svg");

// Two screens side by side: one unscaled, one at twice its DPI, which the platform turns into a
// device pixel ratio of 2, as a desktop scaled to 200 % does.
QJsonArray twoScreens(int doubleDpi = 192)
{
    return {
        OffscreenScreens::screen(QStringLiteral("plain"), QRect(0, 0, 1000, 800)),
        OffscreenScreens::screen(QStringLiteral("double"), QRect(1000, 0, 2000, 1600), doubleDpi)};
}

// A label picture as a form loads it: read once from its resource, at one pixel per unit, and
// named on the label.
QLabel* formPicture(QWidget* window, const QString& resource, QRect geometry, bool stretched)
{
    auto* label = new QLabel(window);
    label->setGeometry(geometry);
    label->setPixmap(QPixmap(resource));
    label->setProperty(SharpPictures::PictureProperty, resource);
    label->setScaledContents(stretched);
    return label;
}

QImage rendered(const QString& resource, QSize units, qreal ratio)
{
    QImage image(
        QSize(int(std::ceil(units.width() * ratio)), int(std::ceil(units.height() * ratio))),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QSvgRenderer(resource).render(&p);
    p.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage shown(const QLabel* label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// Label pictures from SVG resources are drawn at the screen's scale, as the picture buttons are,
// on whichever screen the window is and whenever that screen's scale changes.
class TestSharpPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formsNameTheirPictures();
    void redrawnAtScreenScale();
    void followsScaleChanges();
};

void TestSharpPictures::initTestCase()
{
    QVERIFY(OffscreenScreens::named(QStringLiteral("plain")));
    QCOMPARE(OffscreenScreens::named(QStringLiteral("plain"))->devicePixelRatio(), 1.0);
    QCOMPARE(OffscreenScreens::named(QStringLiteral("double"))->devicePixelRatio(), 2.0);
    SharpPictures::install();
}

// Every form label showing an SVG names that same SVG, or it would stay blurred, or show another
// picture, on a scaled screen.
void TestSharpPictures::formsNameTheirPictures()
{
    QStringList faults;
    int pictures = 0;
    QDirIterator forms(QStringLiteral(QUORVIDA_FORMS_DIR), {QStringLiteral("*.ui")}, QDir::Files);
    while (forms.hasNext()) {
        const QString path = forms.next();
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        struct Widget {
            QString name, pixmap, picture;
        };
        QList<Widget> open;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("widget")) {
                open.append({xml.attributes().value(QLatin1String("name")).toString(), {}, {}});
            } else if (xml.isStartElement() && xml.name() == QLatin1String("property") &&
                       !open.isEmpty()) {
                const auto property = xml.attributes().value(QLatin1String("name"));
                // The value's own element, with the layout's white space around it.
                if (property == QLatin1String("pixmap"))
                    open.last().pixmap =
                        xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                else if (property == QLatin1String(SharpPictures::PictureProperty))
                    open.last().picture =
                        xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("widget")) {
                const Widget widget = open.takeLast();
                const QString where = QFileInfo(path).fileName() + u' ' + widget.name;
                if (widget.pixmap.endsWith(QLatin1String(".svg"))) {
                    ++pictures;
                    if (widget.picture != widget.pixmap)
                        faults << where + QStringLiteral(" names '") + widget.picture + u'\'';
                }
                if (!widget.picture.isEmpty() && !QFile::exists(widget.picture))
                    faults << where + QStringLiteral(" names a missing picture");
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(path + u' ' + xml.errorString()));
    }
    QVERIFY(pictures > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestSharpPictures::redrawnAtScreenScale()
{
    QWidget window;
    const QPoint onDouble =
        OffscreenScreens::named(QStringLiteral("double"))->geometry().topLeft() + QPoint(20, 20);
    window.setGeometry(QRect(onDouble, QSize(900, 200)));
    // Stretched to its label as the list banners are, at its own size, and a picture that no
    // form names.
    QLabel* banner = formPicture(&window, kBanner, QRect(10, 8, 842, 56), true);
    QLabel* lente = formPicture(&window, kLente, QRect(32, 125, 60, 60), false);
    QLabel* drawn = new QLabel(&window);
    QPixmap plain(QImageReader(kLente).size());
    plain.fill(Qt::red);
    drawn->setPixmap(plain);
    const QSize lenteUnits = QPixmap(kLente).size();

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatioF(), 2.0);

    QCOMPARE(banner->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(shown(banner), rendered(kBanner, QSize(842, 56), 2.0));
    QCOMPARE(lente->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(lente->pixmap().deviceIndependentSize().toSize(), lenteUnits);
    QCOMPARE(shown(lente), rendered(kLente, lenteUnits, 2.0));
    QCOMPARE(drawn->pixmap().devicePixelRatio(), 1.0);
    QCOMPARE(drawn->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));

    // Shown again on the same screen: nothing to redraw, the picture stays the same object.
    const qint64 key = banner->pixmap().cacheKey();
    window.hide();
    window.show();
    QCOMPARE(banner->pixmap().cacheKey(), key);

    // A label the program clears on purpose stays empty, on this screen and on another.
    lente->clear();
    window.hide();
    window.show();
    QVERIFY(lente->pixmap().isNull());
    window.move(OffscreenScreens::named(QStringLiteral("plain"))->geometry().topLeft() +
                QPoint(20, 20));
    QTRY_COMPARE(window.screen(), OffscreenScreens::named(QStringLiteral("plain")));
    QCOMPARE(banner->pixmap().devicePixelRatio(), 1.0);
    QVERIFY(lente->pixmap().isNull());
}

void TestSharpPictures::followsScaleChanges()
{
    const QPoint onPlain =
        OffscreenScreens::named(QStringLiteral("plain"))->geometry().topLeft() + QPoint(20, 20);
    const QPoint onDouble =
        OffscreenScreens::named(QStringLiteral("double"))->geometry().topLeft() + QPoint(20, 20);
    QWidget window;
    window.setGeometry(QRect(onPlain, QSize(900, 200)));
    QLabel* banner = formPicture(&window, kBanner, QRect(10, 8, 842, 56), true);
    const qint64 formPicture = banner->pixmap().cacheKey();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatioF(), 1.0);
    // Unscaled, the form's own picture stays.
    QCOMPARE(banner->pixmap().cacheKey(), formPicture);

    // Dragged onto the scaled screen.
    window.move(onDouble);
    QTRY_COMPARE(window.screen(), OffscreenScreens::named(QStringLiteral("double")));
    QCOMPARE(banner->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(shown(banner), rendered(kBanner, QSize(842, 56), 2.0));

    // That screen's scale goes from 200 % to 300 % while the window stays on it.
    const auto restore = qScopeGuard([] { OffscreenScreens::setScreens(twoScreens()); });
    QVERIFY(OffscreenScreens::setScreens(twoScreens(288)));
    // The platform reports it with the next events.
    QTRY_COMPARE(banner->pixmap().devicePixelRatio(), 3.0);
    QCOMPARE(window.screen(), OffscreenScreens::named(QStringLiteral("double")));
    QCOMPARE(window.devicePixelRatioF(), 3.0);
    QCOMPARE(shown(banner), rendered(kBanner, QSize(842, 56), 3.0));

    // Back on the unscaled screen: the picture the form itself shows.
    window.move(onPlain);
    QTRY_COMPARE(window.screen(), OffscreenScreens::named(QStringLiteral("plain")));
    QCOMPARE(banner->pixmap().devicePixelRatio(), 1.0);
    QCOMPARE(shown(banner),
             QPixmap(kBanner).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

int main(int argc, char** argv)
{
    QTemporaryFile screens;
    if (!OffscreenScreens::startOn(twoScreens(), screens))
        return 1;
    QApplication app(argc, argv);
    TestSharpPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharppictures.moc"
