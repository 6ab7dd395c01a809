#include "platform/WindowFrame.h"

#include "platform/FollowFocus.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

const char* const ScrollAreaName = "scrContainer";
const char* const ContentsName = "scrContents";

QScreen* screenOf(const QWidget* window)
{
    const QWidget* owner = window->parentWidget();
    return owner ? owner->screen() : QGuiApplication::primaryScreen();
}

// What the window manager adds round a window: as round its owner, shown already; a usual title
// bar and border for a window without one.
QMargins decoration(const QWidget* window)
{
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible() && owner->windowHandle())
        return owner->windowHandle()->frameMargins();
    return QMargins(4, 28, 4, 4);
}

// The inside of the largest window the screen's available area holds whole.
QSize roomFor(const QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return window->size();
    const QMargins frame = decoration(window);
    const QSize area = screen->availableGeometry().size();
    return QSize(area.width() - frame.left() - frame.right(),
                 area.height() - frame.top() - frame.bottom());
}

// The window's own style rules that name its direct children (`Window > #child`) follow the
// children into the frame; the frame itself is see-through, so the window's background shows.
QString styleInside(const QWidget* window)
{
    const QString className = QString::fromLatin1(window->metaObject()->className());
    QStringList names{QRegularExpression::escape(className)};
    if (!window->objectName().isEmpty())
        names << QLatin1Char('#') + QRegularExpression::escape(window->objectName());
    const QRegularExpression childOfWindow(
        QStringLiteral("((?:^|[\\s,{}])(?:%1))\\s*>").arg(names.join(QLatin1Char('|'))));
    QString sheet = window->styleSheet();
    // The full chain, so the windows opened over this one, a frame of their own perhaps, keep
    // their looks.
    sheet.replace(childOfWindow,
                  QStringLiteral("\\1 > #%1 > QWidget > #%2 >")
                      .arg(QLatin1String(ScrollAreaName), QLatin1String(ContentsName)));
    // Scoped to the window: the windows opened over it keep their looks.
    sheet +=
        QStringLiteral(
            "\n%1 > #%2, %1 > #%2 > QWidget, %1 > #%2 > QWidget > #%3 { background: transparent; }")
            .arg(className, QLatin1String(ScrollAreaName), QLatin1String(ContentsName));
    return sheet;
}

// Moves the window's controls, as the form places them, onto a panel of the designed size that
// scrolls inside the window.
void scrollInside(QWidget* window)
{
    const QSize design = window->size();
    const QString sheet = styleInside(window);
    auto* contents = new QWidget;
    contents->setObjectName(QLatin1String(ContentsName));
    contents->setFixedSize(design);
    const QObjectList children = window->children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        const bool hidden =
            control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
        // Same place on a panel at the window's origin; stacking and tab order stay as they
        // were, the window being the same.
        control->setParent(contents);
        if (!hidden && window->isVisible())
            control->show();
    }
    auto* area = new QScrollArea(window);
    area->setObjectName(QLatin1String(ScrollAreaName));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(contents);
    area->viewport()->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    window->setStyleSheet(sheet);
    FollowFocus::install(area);
}

// The frame wholly inside the screen's available area, title bar first where it cannot be.
QPoint placedOnScreen(const QWidget* window, QRect outer)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return outer.topLeft();
    const QRect area = screen->availableGeometry();
    outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() - outer.width() + 1)));
    outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() - outer.height() + 1)));
    return outer.topLeft();
}

// Wherever the window is placed (centred by the program or over its owner by the toolkit), it
// is shown wholly on the screen.
class KeepOnScreen : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && event->type() == QEvent::Show && !event->spontaneous()) {
            // A window's position is that of its frame.
            const QRect outer(window->pos(), window->size().grownBy(decoration(window)));
            const QPoint placed = placedOnScreen(window, outer);
            if (placed != outer.topLeft())
                window->move(placed);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace WindowFrame {

void fix(QWidget* window)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->installEventFilter(new KeepOnScreen(window));
    const QSize design = window->size();
    const QSize room = roomFor(window);
    if (design.width() <= room.width() && design.height() <= room.height()) {
        window->setFixedSize(design);
        return;
    }
    // A scroll bar on one side takes room the other way: the window grows by it where the
    // screen allows, so one cut side does not cost a second bar.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize inside = design;
    if (design.height() > room.height())
        inside.setWidth(design.width() + bar);
    if (design.width() > room.width())
        inside.setHeight(design.height() + bar);
    // A window laid out by a layout of its own is left to it.
    if (!window->layout())
        scrollInside(window);
    window->setFixedSize(inside.boundedTo(room));
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    QRect outer = QRect(QPoint(0, 0), window->size()).marginsAdded(decoration(window));
    outer.moveCenter(screen->availableGeometry().center());
    // A window's position is that of its frame.
    window->move(placedOnScreen(window, outer));
}

} // namespace WindowFrame
