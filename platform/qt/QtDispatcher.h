#pragma once

#include "platform/core/Dispatcher.h"

#include <QObject>

namespace platform {

// Dispatcher over Qt's event queue of the thread that creates it (the main thread).
class QtDispatcher : public Dispatcher {
public:
    QtDispatcher() = default;

    // Queues f; it runs when the main thread's event loop next processes events.
    void Post(std::function<void()> f) override;
    // On the main thread: runs f at once. From another thread: queues f and blocks until
    // it has run; an exception thrown by f is rethrown in the calling thread.
    void Aufrufen(const std::function<void()>& f) override;

    bool ImHauptThread() const;

private:
    QObject ziel_;   // lives in the main thread; queued calls run in its thread
};

} // namespace platform
