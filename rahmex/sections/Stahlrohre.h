#pragma once

#include <array>
#include <vector>

// Steel tubes after EN 10220: outer diameters with the range of wall thicknesses offered for
// each, and the choice of a wall thickness when the diameter changes.
namespace rahmex {

struct Stahlrohr {
    double D;    // outer diameter, mm
    double tMin; // smallest wall thickness offered, mm
    double tMax; // largest wall thickness offered, mm
};

inline constexpr int AnzahlStahlrohre = 68;
const std::array<Stahlrohr, AnzahlStahlrohre>& Stahlrohre();
// The wall-thickness series of the standard, mm, ascending.
const std::vector<double>& Wandstaerkenreihe();

// The thicknesses of the series within the range of diameter `rohr` (item index, from 0).
std::vector<double> Wandstaerken(int rohr);
// The item of the new list after a change of the diameter: the same thickness when offered,
// the largest when the remembered one lies above the range, none (−1) when below it, the first
// when none was remembered (0) or it is no value of the series.
int WandstaerkeNachWechsel(double gemerkt, const std::vector<double>& liste);

} // namespace rahmex
