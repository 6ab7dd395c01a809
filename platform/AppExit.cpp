#include "platform/AppExit.h"

#include <QCoreApplication>

namespace {
AppExit::Recorder* gRecorder = nullptr;
}

namespace AppExit {

void request()
{
    if (gRecorder) {
        gRecorder->record();
        return;
    }
    // Not quit(): that would first close every visible window and run their close handlers.
    QCoreApplication::exit(0);
}

Recorder::Recorder() : m_previous(gRecorder)
{
    gRecorder = this;
}

Recorder::~Recorder()
{
    gRecorder = m_previous;
}

} // namespace AppExit
