#include "common/SearchWindow.h"

#include "common/ListWindow.h"
#include "platform/HighlightFrame.h"
#include "platform/KeyEdit.h"
#include "platform/LineList.h"

#include <QEvent>
#include <QLabel>

namespace {

class PressFilter : public QObject
{
public:
    PressFilter(QWidget* widget, std::function<void()> handler)
        : QObject(widget), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_handler();
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

namespace SearchWindow {

void setUpFilters(QWidget* window, const QList<KeyEdit*>& chain)
{
    for (int i = 0; i < chain.size(); ++i) {
        KeyEdit* edit = chain[i];
        HighlightFrame* frame =
            HighlightFrame::behind(edit, QStringLiteral("eff") + edit->objectName().mid(3));
        QObject::connect(edit, &KeyEdit::entered, frame, &QWidget::show);
        QObject::connect(edit, &KeyEdit::exited, frame, &QWidget::hide);
        KeyEdit* next = chain[(i + 1) % chain.size()];
        QObject::connect(edit, &KeyEdit::keyDown, window,
                         [next](int& key, QChar& keyChar, Qt::KeyboardModifiers) {
                             if (key != Vk::Return)
                                 return;
                             next->setFocus();
                             // Spent here, so the dialog does not press a button with it.
                             key = 0;
                             keyChar = QChar();
                         });
    }
}

void onMousePress(QWidget* widget, std::function<void()> handler)
{
    widget->installEventFilter(new PressFilter(widget, std::move(handler)));
}

QString foundText(int count)
{
    return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(count);
}

void showResults(const ResultPanel& panel, QStringList lines)
{
    ListWindow::fill(panel.list, std::move(lines));
    panel.found->setText(foundText(panel.list->count()));
    panel.results->show();
    panel.filters->hide();
    panel.find->clear();
    panel.find->setFocus();
}

} // namespace SearchWindow
