#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "rahmex/calc/StabUmgebung.h"

namespace rahmex {

class Laufanzeige;
class QuerschnittsAufbau;
struct Rechenmodell;

// How a calculation run ended.
enum class Laufende {
    Konvergiert,         // all load steps, the final unbalanced load below KonvergenzFE1
    NichtKonvergiert,    // all load steps, the final unbalanced load at or above KonvergenzFE1
    Gestoppt,            // stop request: the state of the current iteration
    Abgebrochen,         // cancel request
    Divergent,           // the unbalanced load exceeded the divergence limit
    Testabbruch,         // AbbruchIteration reached
    Steifigkeitsabbruch, // the user ended the run at a failed section stiffness
    Fehler               // an error (singular matrix, bar element, library, criteria)
};

// What a run leaves for the completion handler.
struct Laufergebnis {
    Laufende Ende = Laufende::Fehler;
    bool Erfolgreich = false;    // RechnungErfolgreich: converged results to show
    bool MitErgebnissen = false; // the result collections hold results of this run
    int Lastschritt = 0;         // load step in which the run ended
    int Wiederhergestellt = 0;   // load step restored after a cancel, divergence or error (0 none)
    double MaxUnbalanced = 0.0;  // largest unbalanced load of the last evaluation
    std::string Protokoll;       // RechenProtokoll
};

// What a run works with besides the model: the requests of the progress window, the run state
// shared with the bar element, the cross-section library and the progress display.
struct Laufsteuerung {
    std::atomic<bool>& Abbrechen;       // RechnungAbbrechen
    std::atomic<bool>& Stoppen;         // RechnungStoppen
    std::string& Warnungen;             // RechenWarnungen
    int& AktSektra2Nr;
    bool& SteifigkeitsfehlerAlle;
    QuerschnittsAufbau& Bibliothek;
    Laufanzeige* Anzeige = nullptr;
    std::function<std::uint32_t()> Uhr = Tickzahl;
    // Threads that solve the bars of an equilibrium iteration; 0: the CPUs the process may use
    // (its affinity and its cgroup's quota).
    // The results do not depend on it.
    int Threads = 0;
};

// The calculation run over all load steps (TCalFEM::SolveSystem), synchronous on the calculating
// thread after a passed system check: load factors, start values, per-step stiffness and the
// equilibrium iteration of every step, then the final evaluation and the results of all bars;
// cancel, stop, divergence, the test limit and errors end it in their own way. Message boxes go
// to the main thread through the dispatcher.
Laufergebnis SolveSystem(Rechenmodell& modell, Laufsteuerung& steuerung);

// The run over the global model and run state; writes RechnungErfolgreich, RechnungMitErgebnissen
// and RechenProtokoll.
Laufergebnis RechneGlobalesModell(QuerschnittsAufbau& bibliothek, Laufanzeige* anzeige = nullptr, int threads = 0);

} // namespace rahmex
