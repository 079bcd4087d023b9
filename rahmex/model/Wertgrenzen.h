#pragma once

// Largest magnitudes of the values a calculation accepts; the system check refuses a model
// with a value beyond them. Far beyond every real frame, they keep the products of the
// assembly (a rigid support is a spring of 1E16) far from overflow and cancellation.
namespace rahmex::Wertgrenzen {

inline constexpr double Koordinate = 1e6;      // m: node coordinates, support widths
inline constexpr double Last = 1e9;            // kN, kN/m, kNm, mm, mrad, mm/m: load values, strains of sections
inline constexpr double Federkonstante = 1e20; // kN/m, kNm/rad: springs and their tables
inline constexpr double Faktor = 1e6;          // load-case factors, load-history steps (%)

// Dimensions of a reinforced-concrete section (m): below the least one the library's
// iterations run without end, above the largest one nothing is a bar any more.
inline constexpr double KleinsteAbmessung = 0.01;
inline constexpr double GroessteAbmessung = 100.0;

} // namespace rahmex::Wertgrenzen
