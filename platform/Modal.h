#pragma once

#include <functional>

class QDialog;

// Every secondary window is shown through here. Tests install a handler that receives the
// window while it is shown, acts on it and lets it close, so caller and callee run together.
namespace Modal {

// Shows the window modally and returns its result once it has closed.
int show(QDialog* window);

class Handler
{
public:
    explicit Handler(std::function<void(QDialog*)> act);
    ~Handler();
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;

    int calls() const { return m_calls; }
    void run(QDialog* window);

private:
    std::function<void(QDialog*)> m_act;
    Handler* m_previous;
    int m_calls = 0;
};

} // namespace Modal
