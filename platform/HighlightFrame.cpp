/*
 * A rounded yellow frame with a gradient rim; behind() makes it a sibling of an edit, four units
 * larger on each side and stacked under it.
 */
#include "platform/HighlightFrame.h"

#include <QLinearGradient>
#include <QPainter>

HighlightFrame::HighlightFrame(QWidget* parent) : QWidget(parent)
{
    // Clicks on the rim go through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

HighlightFrame* HighlightFrame::behind(QWidget* edit, const QString& name)
{
    auto* frame = new HighlightFrame(edit->parentWidget());
    frame->setObjectName(name);
    frame->setGeometry(edit->geometry().adjusted(-4, -4, 4, 4));
    frame->stackUnder(edit);
    return frame;
}

void HighlightFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient stroke(0, 0, 0, height());
    stroke.setColorAt(0, QColor(0xE0, 0x9A, 0x00));
    stroke.setColorAt(1, QColor(0xFF, 0xD8, 0x40));
    p.setPen(QPen(QBrush(stroke), 2));
    p.setBrush(QColor(0xFF, 0xF3, 0x7A));
    // Inset by one so the two-unit pen stays inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
}
