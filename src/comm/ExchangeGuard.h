#pragma once
// Whether an exchange with a controller is under way anywhere in the program,
// and a notice when the link is free again. All controller traffic is one
// command and one answer at a time, and a link that waits lets the user's
// events through: whatever could start a second exchange meanwhile asks here
// first, or asks to be called once the running one has ended. One instance
// serves the whole program; everything runs on the user-interface thread.
#include <functional>
#include <utility>
#include <vector>

namespace rt {

class ExchangeGuard {
public:
    using Call = std::function<void()>;
    using Listener = std::function<void(bool busy)>;

    // Holds the guard for its lifetime; scopes nest.
    class Scope {
    public:
        explicit Scope(ExchangeGuard& guard) : m_guard(guard) { m_guard.begin(); }
        ~Scope() { m_guard.end(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ExchangeGuard& m_guard;
    };

    bool busy() const { return m_depth > 0; }
    void begin();
    // The last end tells the listeners, then runs the waiting calls in the
    // order they came, until one of them starts an exchange again.
    void end();

    // Runs `call` at once when the link is free, else when it becomes free.
    void whenFree(Call call);
    // Told with true when the first exchange begins and false when the last
    // one ends; the id removes it again.
    int addListener(Listener listener);
    void removeListener(int id);

private:
    void notify(bool busy);
    void runWaiting();

    int m_depth = 0;
    std::vector<Call> m_waiting;
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextId = 1;
};

} // namespace rt
