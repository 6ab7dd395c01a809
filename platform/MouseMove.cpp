/*
 * Calls a handler whenever the mouse moves over a widget's own area, not over a child that takes
 * the move. bind turns on mouse tracking so moves arrive with no button held, and installs a
 * filter, owned by the widget, that checks each move and never consumes it.
 */
#include "platform/MouseMove.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

class Filter : public QObject
{
public:
    Filter(QWidget* widget, std::function<void()> handler)
        : QObject(widget), m_widget(widget), m_handler(std::move(handler))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::MouseMove) {
            const auto* me = static_cast<QMouseEvent*>(event);
            // A move that a child ignored reaches the parent too: it was not over the parent.
            QWidget* child = m_widget->childAt(me->position().toPoint());
            if (!child || child->testAttribute(Qt::WA_TransparentForMouseEvents))
                m_handler();
        }
        return false;
    }

private:
    QWidget* m_widget;
    std::function<void()> m_handler;
};

} // namespace

namespace MouseMove {

void bind(QWidget* widget, std::function<void()> handler)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(new Filter(widget, std::move(handler)));
}

} // namespace MouseMove
