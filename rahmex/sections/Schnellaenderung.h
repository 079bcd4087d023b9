#pragma once

#include <string>
#include <vector>

namespace rahmex {

// The four texts of the quick change of time-dependent values (each may be empty).
struct SchnellaenderungsEingabe {
    std::string EpsS;   // shrinkage pre-strain, mm/m
    std::string Phi;    // effective creep factor
    std::string Fcteff; // effective tensile strength, %
    std::string GA;     // shear stiffness, kN
};

// Records the undo step and writes every accepted value into ExtraVar[2], [3], [6], [4] of the
// sections at the positions `auswahl`; a refused value is reported and the others still apply.
void Schnellaenderung(const SchnellaenderungsEingabe& e, const std::vector<int>& auswahl);

} // namespace rahmex
