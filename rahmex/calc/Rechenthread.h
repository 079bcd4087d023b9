#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "rahmex/calc/Rechnung.h"

namespace rahmex {

// The calculation worker (TCalFEM): runs RechneGlobalesModell on its own thread and then hands
// the completion handler to the main thread (dispatcher Post). The run's message boxes reach the
// main thread through the blocking dispatcher call; cancel and stop go through RechnungAbbrechen
// and RechnungStoppen. The destructor waits for the thread.
class Rechenthread {
public:
    using Beendet = std::function<void(const Laufergebnis&)>;

    Rechenthread() = default;
    ~Rechenthread();
    Rechenthread(const Rechenthread&) = delete;
    Rechenthread& operator=(const Rechenthread&) = delete;

    // Starts the run; the library and the display must outlive it. False while a run is going on.
    bool Starte(QuerschnittsAufbau& bibliothek, Laufanzeige* anzeige, Beendet beendet);
    // A run is going on (its completion handler has not been handed over yet).
    bool Laeuft() const { return laeuft_.load(); }
    // Waits until the thread has ended.
    void Warte();

private:
    std::thread thread_;
    std::atomic<bool> laeuft_{false};
};

} // namespace rahmex
