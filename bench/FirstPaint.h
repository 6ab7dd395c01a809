#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>

// Prints "<what> <steady clock in ns>" on standard output: the bench reads the times of the two
// start-up programs against the moment it started them.
inline void printMoment(const char* what)
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%s %lld\n", what, static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stdout);
}

// The application of the start-up programs: notes the moment the first window has drawn. A
// window's first paint event comes before the window and its children draw themselves and the
// result goes to the screen; all of that happens inside the one event the event loop delivered
// (the expose, or the update request), so the moment is taken when that event returns.
class FirstPaintApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool painted() const { return m_reported; }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->isWindow())
            m_seen = true;
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        if (m_seen && !m_reported && m_depth == 0) {
            m_reported = true;
            printMoment("paint");
        }
        return result;
    }

private:
    int m_depth = 0;
    bool m_seen = false;
    bool m_reported = false;
};
