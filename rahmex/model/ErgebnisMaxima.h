#pragma once

#include <array>

namespace rahmex {

// Result maxima that scale the result diagrams: kinds 0..13 (Qz, GA, Nx, EA, E0, My, EI, kz, RG, EB,
// edge strains, concrete stresses, steel stresses, Astot) and the largest support reaction.
inline constexpr int AnzErgebnisMaxima = 15;
inline constexpr int MaxAuflagerkraftIndex = 14;
using ErgebnisMaximaFeld = std::array<double, AnzErgebnisMaxima>;

} // namespace rahmex
