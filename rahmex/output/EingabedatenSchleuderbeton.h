#pragma once

#include <string>
#include <vector>

#include "rahmex/model/TQuerschnitt.h"

// The block of a spun-concrete section in fire in the input listing.
namespace rahmex {

// Gas temperature of the standard fire curve after the given minutes (°C).
double GastemperaturETK(double minuten);
// Ring boundaries r_0 = R .. r_n = R − t of n rings over the wall thickness t; m = 0 gives
// rings of equal thickness, a larger m thinner rings at the outer surface.
std::vector<double> SBRinggrenzen(double R, double t, int n, int m);
// Appends the block of a type-5 section (texts German in both languages).
void EingabedatenSchleuderbetonBrand(std::string& text, const TQuerschnitt& q);

} // namespace rahmex
