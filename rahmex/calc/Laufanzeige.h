#pragma once

#include <string>

#include "rahmex/calc/Fortschritt.h"

namespace rahmex {

// Labels of the progress window that the calculation run writes.
enum class Anzeigefeld {
    Status,          // LabelStatus
    Lastschritt,     // LabLS
    Lastfaktor,      // LabLF
    Iteration,       // LabIt: equilibrium iterations of the step
    IterationGesamt, // LabItG: equilibrium iterations of the run
    MaxFehler        // LabFehler: largest unbalanced load of the previous iteration
};

// Receives the progress of a calculation run on the calculation thread; an implementation
// hands it to the progress window on the main thread and must not block. Does nothing unless
// overridden.
class Laufanzeige : public Fortschritt {
public:
    void Stabiteration(const std::string&, const std::string&, const std::string&) override {}
    // Start of a run: the residual history is emptied.
    virtual void Start() {}
    virtual void Text(Anzeigefeld, const std::string&) {}
    // Progress bar ProgressFEM.
    virtual void Balken(int /*position*/, int /*maximum*/) {}
    // One entry S of the residual history, and the mark of a finished load step.
    virtual void ResiduumEintragen(double) {}
    virtual void LastschrittMarkieren() {}
};

} // namespace rahmex
