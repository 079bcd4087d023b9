#pragma once

#include <functional>

namespace platform {

// Runs work on the main thread: Post queues it, Aufrufen waits until it has run.
class Dispatcher {
public:
    virtual ~Dispatcher() = default;
    virtual void Post(std::function<void()> f) = 0;
    virtual void Aufrufen(const std::function<void()>& f) = 0;
};

// Runs everything at once on the calling thread (tests, headless tools).
class DirekterDispatcher : public Dispatcher {
public:
    void Post(std::function<void()> f) override { f(); }
    void Aufrufen(const std::function<void()>& f) override { f(); }
};

// The current dispatcher (never null: a direct one until another is set).
Dispatcher& HauptThread();
Dispatcher* SetzeHauptThread(Dispatcher* d);

} // namespace platform
