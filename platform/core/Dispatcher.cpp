/*
 * Hands out the dispatcher that was set, or a direct one; the pointer is atomic and not owned.
 */
#include "platform/core/Dispatcher.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<Dispatcher*> aktuell{nullptr};
}

Dispatcher& HauptThread()
{
    static DirekterDispatcher direkt;
    Dispatcher* d = aktuell.load();
    return d ? *d : direkt;
}

Dispatcher* SetzeHauptThread(Dispatcher* d) { return aktuell.exchange(d); }

} // namespace platform
