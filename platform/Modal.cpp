#include "platform/Modal.h"

#include <QDialog>

namespace {
Modal::Handler* gHandler = nullptr;
}

namespace Modal {

int show(QDialog* window)
{
    if (!gHandler)
        return window->exec();
    window->setModal(true);
    window->show();
    gHandler->run(window);
    if (window->isVisible())
        window->reject();
    return window->result();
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
