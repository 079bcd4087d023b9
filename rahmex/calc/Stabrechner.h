#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Sammlung.h"
#include "rahmex/calc/QuerschnittsBibliothek.h"
#include "rahmex/calc/StabUmgebung.h"
#include "rahmex/model/TStab.h"

namespace rahmex {

// What the solution of one bar hands to the assembly.
struct Stabantwort {
    TMatrix6x6 M{};
    TVektor6 F{};
    std::string Text;           // what the bar wrote into the run's log and warnings
    std::exception_ptr Fehler;  // the error the bar ended with
    bool Geloest = false;       // the bar was solved (or ended with Fehler)
};

// Solves the bars of an assembly on several threads, the calling thread being one of them.
// Every thread works with a run state of its own (log text, counters, the loaded library
// section) and a library with a working section of its own; a bar writes only itself. The
// answers come back in bar order and the counters are summed, so the assembly and the log do
// not depend on the number of threads.
class Stabrechner {
public:
    // One library per thread (null where no bar needs one); at least two.
    explicit Stabrechner(std::vector<std::unique_ptr<QuerschnittsBibliothek>> bibliotheken);
    ~Stabrechner();
    Stabrechner(const Stabrechner&) = delete;
    Stabrechner& operator=(const Stabrechner&) = delete;

    int Threads() const { return static_cast<int>(arbeiter_.size()); }
    // GetLokaleSteifigkeitsmatrix of every bar, the answers in Antworten(); the bars' texts are
    // appended to the run's warnings and its counters updated in bar order. False when a cancel
    // request ended it early; the first error of a bar (in bar order) is thrown again.
    bool LoeseStaebe(platform::Sammlung<TStab>& staebe, StabUmgebung& u);
    const std::vector<Stabantwort>& Antworten() const { return antworten_; }

    // Work on bar i with the run state of one thread (thread 0 is the calling thread); it
    // writes only bar i and its answer (the text is filled in afterwards).
    using Aufgabe = std::function<void(int i, StabUmgebung& u, int thread, Stabantwort& antwort)>;
    // Runs `aufgabe` for every bar as LoeseStaebe runs the bar solutions: texts, counters and
    // the first error come back in bar order. False when a cancel request ended it early (only
    // when `abbrechbar`).
    bool Verteile(platform::Sammlung<TStab>& staebe, StabUmgebung& u, Aufgabe aufgabe, bool abbrechbar = true);

private:
    struct Arbeiter;
    void Warte(int nr);     // body of thread nr ≥ 1
    void Arbeite(int nr);   // thread nr's share of the current bars

    std::vector<std::unique_ptr<Arbeiter>> arbeiter_;
    std::vector<std::thread> threads_;
    std::mutex mx_;
    std::condition_variable start_, fertig_;
    int auftrag_ = 0;       // number of the current set of bars
    int beschaeftigt_ = 0;  // threads still working on it
    bool ende_ = false;

    platform::Sammlung<TStab>* staebe_ = nullptr;
    StabUmgebung* u_ = nullptr;
    std::atomic<int> naechster_{0};
    std::atomic<bool> halt_{false};
    Aufgabe aufgabe_;
    bool abbrechbar_ = true;
    std::vector<Stabantwort> antworten_;
};

// The threads of a run's bar solutions: `threads` (0: the CPUs the process may use), at most one
// per bar. Null for one thread, or when the library cannot give every thread a working section
// of its own although a bar needs the library.
std::unique_ptr<Stabrechner> ErzeugeStabrechner(int threads, const platform::Sammlung<TStab>& staebe,
                                                const platform::Sammlung<TQuerschnitt>& querschnitte,
                                                QuerschnittsBibliothek& bibliothek);

} // namespace rahmex
