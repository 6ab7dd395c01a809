#include "platform/SharpPictures.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>

#include <cmath>

namespace {

const char* const kFollowed = "sharpPicturesFollowed";

QString nameOf(const QLabel* label)
{
    return label->property(SharpPictures::PictureProperty).toString();
}

void draw(QLabel* label, const QString& resource, qreal ratio)
{
    // Unscaled, the label shows the picture exactly as its form loads it.
    if (ratio == 1.0) {
        label->setPixmap(QPixmap(resource));
        return;
    }
    QSvgRenderer svg(resource);
    if (!svg.isValid())
        return;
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
}

void applyToShownWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible())
            SharpPictures::apply(window);
    }
}

// A window's scale changes when it is first shown, when it moves to another screen and when its
// screen's scale changes in place. Only the first comes as an event to the window; the other two
// are signals of the window's handle and of the screen.
class Watcher : public QObject
{
public:
    explicit Watcher(QObject* parent) : QObject(parent)
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (QScreen* screen : screens)
            followScale(screen);
        connect(qApp, &QGuiApplication::screenAdded, this, &Watcher::followScale);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow()) {
                followMoves(widget);
                SharpPictures::apply(widget);
            }
        }
        return false;
    }

private:
    void followScale(QScreen* screen)
    {
        // A new scale setting or DPI reaches the program as a new logical DPI of the screen;
        // where a platform reports it otherwise, the screen's size in device-independent pixels
        // changes with it. Each signal only redraws what is not yet at the current ratio.
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &applyToShownWindows);
        connect(screen, &QScreen::physicalDotsPerInchChanged, this, &applyToShownWindows);
        connect(screen, &QScreen::geometryChanged, this, &applyToShownWindows);
    }

    static void followMoves(QWidget* window)
    {
        // The handle is made when the window is first shown and again after it is destroyed.
        QWindow* handle = window->windowHandle();
        if (!handle || handle->property(kFollowed).toBool())
            return;
        handle->setProperty(kFollowed, true);
        connect(handle, &QWindow::screenChanged, window,
                [window] { SharpPictures::apply(window); });
    }
};

} // namespace

namespace SharpPictures {

void apply(QWidget* window)
{
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        const QString resource = nameOf(label);
        // A label cleared on purpose stays empty.
        if (resource.isEmpty() || label->pixmap().isNull())
            continue;
        const qreal ratio = label->devicePixelRatioF();
        if (label->pixmap().devicePixelRatio() != ratio)
            draw(label, resource, ratio);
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
