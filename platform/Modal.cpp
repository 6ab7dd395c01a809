#include "platform/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace {
Modal::Handler* gHandler = nullptr;
}

namespace Modal {

int show(QDialog* window)
{
    const GiveBackKeyboard giveBack(window->parentWidget());
    if (!gHandler)
        return window->exec();
    window->setModal(true);
    window->show();
    gHandler->run(window);
    if (window->isVisible())
        window->reject();
    return window->result();
}

GiveBackKeyboard::GiveBackKeyboard(QWidget* owner)
    : m_opener(owner ? owner->window() : QApplication::activeWindow())
{
    if (m_opener)
        m_focus = m_opener->focusWidget();
}

GiveBackKeyboard::~GiveBackKeyboard()
{
    if (!m_opener || !m_opener->isVisible())
        return;
    // A control the closed window moved the focus to stays; one lost on the way comes back.
    if (m_focus && m_focus->window() == m_opener && !m_opener->focusWidget())
        m_focus->setFocus(Qt::ActiveWindowFocusReason);
    // Not past a modal window still open above the opener.
    const QWidget* modal = QApplication::activeModalWidget();
    if (QApplication::activeWindow() != m_opener && (!modal || modal == m_opener))
        m_opener->activateWindow();
}

Handler::Handler(std::function<void(QDialog*)> act) : m_act(std::move(act)), m_previous(gHandler)
{
    gHandler = this;
}

Handler::~Handler()
{
    gHandler = m_previous;
}

void Handler::run(QDialog* window)
{
    ++m_calls;
    // A window opened from inside the handler falls back to the handler before this one.
    gHandler = m_previous;
    // Back in place also when the act throws, so the next showing still reaches this handler.
    struct Restore {
        Handler* handler;
        ~Restore() { gHandler = handler; }
    } restore{this};
    if (m_act)
        m_act(window);
}

} // namespace Modal
