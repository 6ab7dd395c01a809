#include "platform/SharpPictures.h"

#include <QApplication>
#include <QDirIterator>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {

const char* const kSource = "sharpPictureSource";
const char* const kRatio = "sharpPictureRatio";
const char* const kDrawn = "sharpPictureKey";

// The label still shows the picture redrawn here, not one set since.
bool showsRedrawn(const QLabel* label)
{
    const QVariant drawn = label->property(kDrawn);
    return drawn.isValid() && drawn.toLongLong() == label->pixmap().cacheKey();
}

// A form keeps no trace of the file a label picture came from: the picture is recognised by
// comparing it with the SVG resources of the same size, read the same way the form read them.
class SvgResources
{
public:
    QString find(const QImage& picture)
    {
        if (m_bySize.isEmpty())
            index();
        const QImage wanted = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (const QString& path : m_bySize.value(key(wanted.size()))) {
            auto it = m_images.find(path);
            if (it == m_images.end())
                it = m_images.insert(
                    path, QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied));
            if (*it == wanted)
                return path;
        }
        return {};
    }

private:
    static qint64 key(QSize size) { return (qint64(size.width()) << 32) | quint32(size.height()); }

    void index()
    {
        QDirIterator it(QStringLiteral(":/images"), {QStringLiteral("*.svg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            m_bySize[key(QImageReader(path).size())].append(path);
        }
    }

    QMap<qint64, QStringList> m_bySize;
    QHash<QString, QImage> m_images;
};

QString sourceOf(QLabel* label)
{
    if (showsRedrawn(label))
        return label->property(kSource).toString();
    const QPixmap picture = label->pixmap();
    if (picture.isNull() || picture.devicePixelRatio() != 1.0)
        return {};
    static SvgResources resources;
    return resources.find(picture.toImage());
}

void redraw(QLabel* label, const QString& path, qreal ratio)
{
    QSvgRenderer svg(path);
    // A stretched picture fills the label as the form shows it; any other keeps its own size.
    const QSize units =
        label->hasScaledContents() ? label->contentsRect().size() : svg.defaultSize();
    if (units.isEmpty())
        return;
    QImage image(
        QSize(int(std::ceil(units.width() * ratio)), int(std::ceil(units.height() * ratio))),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        svg.render(&p);
    }
    image.setDevicePixelRatio(ratio);
    label->setPixmap(QPixmap::fromImage(image));
    label->setProperty(kSource, path);
    label->setProperty(kRatio, ratio);
    label->setProperty(kDrawn, label->pixmap().cacheKey());
}

class Watcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::ScreenChangeInternal) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow())
                SharpPictures::apply(widget);
        }
        return false;
    }
};

} // namespace

namespace SharpPictures {

void apply(QWidget* window)
{
    const qreal ratio = window->devicePixelRatioF();
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        // Unscaled and not redrawn: the form's own picture is already exact.
        if (showsRedrawn(label) ? label->property(kRatio).toReal() == ratio : ratio == 1.0)
            continue;
        const QString path = sourceOf(label);
        if (!path.isEmpty())
            redraw(label, path, ratio);
    }
}

void install()
{
    static Watcher* watcher = nullptr;
    if (watcher)
        return;
    watcher = new Watcher(qApp);
    qApp->installEventFilter(watcher);
}

} // namespace SharpPictures
