#pragma once

// Ending the application: the one place that tells the event loop to return. Tests install a
// recorder that counts the requests instead, so the test's own loop keeps running.
namespace AppExit {

// The event loop returns once the current event has been handled; the windows are not closed
// one by one first, so no close handler runs on the way out.
void request();

class Recorder
{
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    int requests() const { return m_requests; }
    void record() { ++m_requests; }

private:
    int m_requests = 0;
    Recorder* m_previous;
};

} // namespace AppExit
