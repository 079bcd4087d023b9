#pragma once

#include <algorithm>
#include <array>

namespace sektra2 {

// Largest number of corners of a polygon.
inline constexpr int MaxEcken = 100;

// Kind of a polygon (TGruppe::Polygonart), stored in section files.
namespace Polygonarten {
inline constexpr int Aussparung = 0; // a recess: cuts the solid parts it lies in
inline constexpr int Voll = 1;       // a solid part of the section
} // namespace Polygonarten

// A polygon of the section: material, corner list and prestrain plane.
struct TGruppe {
    int MatNr = 0;          // index of the material (from 0)
    int Polygonart = Polygonarten::Voll;
    // NrPkt[0] = number n of corners, NrPkt[1..n] = point indices (from 0),
    // NrPkt[n+1] = NrPkt[1] (closing corner).
    std::array<int, MaxEcken + 2> NrPkt{};
    bool QueMark = false;   // selection mark of the editor
    double Eps0 = 0.0;      // prestrain plane
    double ky = 0.0;
    double kz = 0.0;
    double Flaeche = 0.0;   // signed area (solid positive, recess negative)
    double AbminderungBeton = 0.0;  // tension factor of the last resultant evaluation

    // Number of corners, bounded to what the record can hold.
    int AnzahlEcken() const { return std::clamp(NrPkt[0], 0, MaxEcken); }
    // NrPkt[n+1] := NrPkt[1].
    void Schliessen()
    {
        const int n = AnzahlEcken();
        if (n > 0) NrPkt[static_cast<std::size_t>(n) + 1] = NrPkt[1];
    }
};

} // namespace sektra2
