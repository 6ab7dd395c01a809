#include <QtTest>

#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/SharpPictures.h"

namespace {

const QString kLente = QStringLiteral(":/images/lista_lente.svg");
const QString kBanner = QStringLiteral(":/images/lista_banner.svg");

// A label picture as a form loads it: read once from its resource, at one pixel per unit.
QLabel* formPicture(QWidget* window, const QString& resource, QRect geometry, bool stretched)
{
    auto* label = new QLabel(window);
    label->setGeometry(geometry);
    label->setPixmap(QPixmap(resource));
    label->setScaledContents(stretched);
    return label;
}

QImage rendered(const QString& resource, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QSvgRenderer(resource).render(&p);
    p.end();
    image.setDevicePixelRatio(2.0);
    return image;
}

} // namespace

// Label pictures from SVG resources are drawn at the screen's scale, as the picture buttons are.
// Runs on a screen scaled by 2 (set before the application starts).
class TestSharpPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void redrawnAtScreenScale();
};

void TestSharpPictures::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    SharpPictures::install();
}

void TestSharpPictures::redrawnAtScreenScale()
{
    QWidget window;
    window.resize(900, 200);
    // Stretched to its label as the list banners are, at its own size, and one the form did not
    // load from a picture file of the program.
    QLabel* banner = formPicture(&window, kBanner, QRect(10, 8, 842, 56), true);
    QLabel* lente = formPicture(&window, kLente, QRect(32, 125, 60, 60), false);
    QLabel* drawn = new QLabel(&window);
    QPixmap plain(QImageReader(kLente).size());
    plain.fill(Qt::red);
    drawn->setPixmap(plain);
    const QSize lenteUnits = QPixmap(kLente).size();

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(banner->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(banner->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             rendered(kBanner, QSize(1684, 112)));
    QCOMPARE(lente->pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(lente->pixmap().deviceIndependentSize().toSize(), lenteUnits);
    QCOMPARE(lente->pixmap().size(), lenteUnits * 2);
    QCOMPARE(drawn->pixmap().devicePixelRatio(), 1.0);
    QCOMPARE(drawn->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));

    // Shown again on the same screen: nothing to redraw, the picture stays the same object.
    const qint64 key = banner->pixmap().cacheKey();
    window.hide();
    window.show();
    QCOMPARE(banner->pixmap().cacheKey(), key);

    // A picture set since is recognised afresh, not replaced by the one drawn before.
    window.hide();
    banner->setPixmap(QPixmap(kLente));
    window.show();
    QCOMPARE(banner->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             rendered(kLente, QSize(1684, 112)));
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestSharpPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharppictures.moc"
