#pragma once

#include <string>

namespace rahmex {

// A load case; item 0 of LastfallListe is load case 0, user load cases count from 1.
struct TLastfall {
    bool Anzeige = false;     // takes part in what is shown and calculated
    bool Belegt = false;      // at least one load refers to it (recomputed)
    bool Berechnet = false;
    int Lastverlauf = 0;      // position in LastverlaufListe
    double RFaktor = 0.0;
    double AktLastfaktor = 0.0;   // factor of the current load step
    double AlterLastfaktor = 0.0; // factor of the previous step
    std::string Name;         // up to 40 characters

    bool operator==(const TLastfall&) const = default;
};

} // namespace rahmex
