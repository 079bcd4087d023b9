/*
 * Swaps the sink pointer in one atomic step; the sink is not owned here.
 */
#include "platform/core/Dialogplatz.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<DialogSink*> platz{nullptr};
} // namespace

DialogSink* GesetzteDialoge() { return platz.load(); }

DialogSink* TauscheDialoge(DialogSink* sink) { return platz.exchange(sink); }

} // namespace platform
