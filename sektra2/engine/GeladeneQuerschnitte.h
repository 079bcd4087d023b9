#pragma once

#include "sektra2/engine/QuerschnittsListen.h"
#include "sektra2/engine/Sektra2Export.h"
#include "sektra2/engine/TSektra2Querschnitt.h"

#include <array>

// The store KSektra2 of sections loaded into the calculation service.
namespace sektra2 {

// Appends a new empty loaded section to KSektra2.
TSektra2Querschnitt& NeuerQuerschnittEintrag();
// Loaded section Index, nullptr for a bad index.
TSektra2Querschnitt* GeladenerQuerschnitt(int Index);
// Removes the last loaded section (after a failed load or build).
void EntferneLetztenQuerschnitt();

// Fills section Index from the file-transfer lists and parameter block; false for a bad index.
bool PruefeGeladenenQuerschnitt(int Index);

// Repairs the five strain limits of a parameter block [1..20] (reals 1, 2, 3, 8, 9) as the
// editor does when it reads a section file, and as a built or loaded section gets them.
SEKTRA2_EXPORT void RepariereDehnungsgrenzen(std::array<double, 21>& r);

// Moves the points of q so that (ys, zs) becomes the origin; every polygon and group keeps its
// prestrain at its material points (Eps0 += ys·ky + zs·kz).
void VerschiebeListen(QuerschnittsListen& q, double ys, double zs);

} // namespace sektra2
