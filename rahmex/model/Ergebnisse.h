#pragma once

#include <cstdint>
#include <string>

#include "rahmex/model/Feld1.h"

namespace rahmex {

// Results along one bar (one item per bar, in bar order): 21 arrays of Anzahl values each.
struct TErgVektor {
    DArray x;        // abscissa along the bar, m
    DArray Qz, GA, Nx, EA, E0, My, EI, kz, phi;
    DArray GLx, GLy; // displacements
    DArray RG;       // reciprocal safety factor
    DArray EB;       // bedding pressure
    DArray RO, RU;   // edge strains top and bottom
    DArray BU, BO;   // concrete stresses bottom and top
    DArray SU, SO;   // steel stresses bottom and top
    DArray Astot;    // total reinforcement
    int Anzahl = 0;

    // Sets Anzahl and sizes all 21 arrays to it (new entries 0).
    void SetzeAnzahl(int n);

    bool operator==(const TErgVektor&) const = default;
};

// Node values per load step (entries for steps 0..AnzLastschritte).
struct TZwischenpunkt {
    DArray x, y, p;

    bool operator==(const TZwischenpunkt&) const = default;
};

// Bar values per load step (entries for steps 0..AnzLastschritte).
struct TZwischenStab {
    DArray wx, wy, phi, Nx, Qz, My;

    bool operator==(const TZwischenStab&) const = default;
};

// A stored result set of the results file.
struct TSavedErg {
    std::string Bezeichnung;  // title, up to 100 characters
    std::string Berechnet_am; // time stamp of the calculation, up to 100 characters
    int Gespeichert = 0;      // 1 = present in the results file
    int Aktiv = 0;            // 1 = the selected set
    // Identity of the set, given when it is stored (no two stores share one); 0 for a set of a
    // file written without identities, which is told apart by its time stamp alone.
    std::uint64_t Kennung = 0;

    bool operator==(const TSavedErg&) const = default;
};

} // namespace rahmex
