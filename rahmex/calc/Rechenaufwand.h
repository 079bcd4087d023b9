#pragma once

#include <vector>

#include "platform/core/Sammlung.h"
#include "rahmex/model/Berechnungsparameter.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TQuerschnitt.h"
#include "rahmex/model/TStab.h"

// The work a run will spend on the bars of a model, estimated before it starts from the
// sub-steps each bar starts with.
namespace rahmex {

// A bar's sub-steps, as the bar divides itself: of at most LTeil and at least MinTeil of them, a
// haunch VouteTeil times as many.
struct Stabaufwand {
    int stab = 0;
    double laenge = 0.0;      // m
    double abschnitt = 0.0;   // size of a sub-step, m
    double teile = 0.0;       // sub-steps
    bool integriert = false;  // a section of the library, integrated at every sub-step
    bool mindestzahl = false; // the bar is short: MinTeil decides its sub-steps, not LTeil
    bool voute = false;       // a haunch: VouteTeil times as many
    double aufwand = 0.0;     // weighted sub-steps
};

// A sub-step of a section the library integrates costs about as much as this many of a linear one.
inline constexpr double GewichtIntegriert = 15.0;
// A long bar bends further and takes more passes: a bar of length L and n sub-steps weighs
// n·(1 + L/Laengenmass).
inline constexpr double Laengenmass = 250.0; // m
// The most weighted sub-steps of a model. A storey frame of reinforced concrete costs about
// 40 µs of CPU per weighted sub-step in one load step (10 × 206 bays, 4,130 bars: 1.0 million,
// 40 s on one thread), long bars 1 to 12 µs: the bound admits frames ten times as large, runs of
// up to about seven minutes on one thread, and refuses what would take longer.
inline constexpr double MaxAufwand = 1e7;

// One entry per bar with valid end nodes apart from each other and both sections in the list,
// in bar order. The criteria must allow a subdivision (LTeil finite and at least its lower bound).
std::vector<Stabaufwand> Stabaufwaende(const platform::Sammlung<TStab>& staebe,
                                       const platform::Sammlung<TKnoten>& knoten,
                                       const platform::Sammlung<TQuerschnitt>& querschnitte,
                                       const TBerechnungsparameter& p);

} // namespace rahmex
