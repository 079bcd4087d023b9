#pragma once

namespace sektra2 {

// A reinforcement group: material and prestrain plane of its bars.
struct TBewGr {
    int MatNr = -1;         // index of the material; −1 for group 0
    double Eps0 = 0.0;      // prestrain plane
    double ky = 0.0;
    double kz = 0.0;
    int Anzahl = 0;         // number of bars (recounted when a file is written)
    double BemFaktor = 1.0; // design factor of the bar areas
    double AbminderungBeton = 0.0;  // tension factor of the last resultant evaluation
};

} // namespace sektra2
