/*
 * A label that paints an SVG or bitmap resource over its whole area and reports the left button as
 * pressed, released and clicked; m_down, set on press and cleared on release, links the two and
 * darkens the picture while held.
 */
#include "platform/ImageButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

ImageButton::ImageButton(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
    setClickable(true);
}

void ImageButton::setPicture(const QString& resource)
{
    m_picture = resource;
    update();
}

// A button that is not clickable still emits pressed and released; only the click and the
// darkening are dropped.
void ImageButton::setClickable(bool on)
{
    m_clickable = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ImageButton::paintEvent(QPaintEvent* event)
{
    if (m_picture.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_picture.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(m_picture);
        svg.setAspectRatioMode(Qt::KeepAspectRatio);
        svg.render(&p, QRectF(rect()));
    } else {
        p.drawPixmap(rect(), QPixmap(m_picture));
    }
    if (m_down && m_clickable)
        p.fillRect(rect(), QColor(0, 0, 0, 40));
}

void ImageButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_down = true;
    update();
    emit pressed();
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no matching left press here is left to the label.
    if (event->button() != Qt::LeftButton || !m_down) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    m_down = false;
    update();
    emit released();
    // Only a release still inside the button counts as a click, so dragging out cancels it.
    if (m_clickable && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ImageButton::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    event->accept();
}
