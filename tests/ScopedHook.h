#pragma once

#include <functional>
#include <utility>

// Installs a test hook through its seam's setter and puts `restore` back when it goes out of
// scope. A failed check returns from the test function at once, so a restore written after it
// would never run and the hook would reach the next test.
//
//     ScopedHook<int> timeout(RecordArchive::setLockTimeoutMs, 200,
//     RecordArchive::lockTimeoutMs());
//
// Guards must end in the reverse order they began: a fixture freed after its replacement was
// made would undo the replacement's hook.
template <typename Value> class ScopedHook
{
public:
    using Setter = std::function<void(Value)>;

    // `restore` defaults to the seam's empty value, which brings back the real behaviour.
    ScopedHook(Setter set, Value value, Value restore = Value())
        : m_set(std::move(set)), m_restore(std::move(restore))
    {
        m_set(std::move(value));
    }
    ~ScopedHook() { m_set(m_restore); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

    // Installs another value; the one restored stays the same.
    void set(Value value) { m_set(std::move(value)); }

private:
    Setter m_set;
    Value m_restore;
};
