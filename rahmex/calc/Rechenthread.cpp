/*
 * Runs the calculation on one worker thread at a time and hands the result to the main thread
 * through its dispatcher. The library and the display are captured by reference and pointer, so
 * both must outlive the run.
 */
#include "rahmex/calc/Rechenthread.h"

#include "platform/core/Dispatcher.h"

namespace rahmex {

Rechenthread::~Rechenthread() { Warte(); }

void Rechenthread::Warte()
{
    // A thread cannot join itself, so a call from the worker returns at once.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

bool Rechenthread::Starte(QuerschnittsAufbau& bibliothek, Laufanzeige* anzeige, Beendet beendet)
{
    if (laeuft_.load()) return false;
    // A finished thread stays joinable, and assigning over it would terminate the program.
    Warte();
    laeuft_.store(true);
    thread_ = std::thread([this, &bibliothek, anzeige, beendet = std::move(beendet)] {
        const Laufergebnis e = RechneGlobalesModell(bibliothek, anzeige);
        laeuft_.store(false);
        if (beendet) platform::HauptThread().Post([beendet, e] { beendet(e); });
    });
    return true;
}

} // namespace rahmex
