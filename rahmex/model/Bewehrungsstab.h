#pragma once

namespace rahmex {

// Kinds of the bar-size table.
namespace StabArt {
inline constexpr int Betonstahl = 0; // reinforcing bar
inline constexpr int Litze = 1;      // prestressing strand
} // namespace StabArt

// Number of sizes of a kind (12 bars, 7 strands, 0 for any other kind).
int AnzahlStabgroessen(int art);

// Diameter (m) and area (m²) of size `index` (from 0) of a reinforcing bar (kind 0) or a
// prestressing strand (kind 1); both 0 for any other kind or index.
void BewehrungsstabWerte(int art, int index, double& flaeche, double& durchmesser);

} // namespace rahmex
