#pragma once

// Where a bar load's stored positions lie, as the bar element takes them: a start before the
// bar's start acts from the start, a negative end of a line load or prestrain means up to the bar
// end, and an end before the start would turn the load round.
namespace rahmex {

// Tolerance of a load position at the bar ends, m.
inline constexpr double Positionstoleranz = 1e-6;

// A position before the bar's start.
constexpr bool VorStabanfang(double x) { return x < -Positionstoleranz; }

// A given end (not negative, "up to the bar end") before the start of a line load or prestrain.
constexpr bool EndeVorAnfang(double xAnfg, double xEnde) { return xEnde >= 0.0 && xEnde < xAnfg - Positionstoleranz; }

} // namespace rahmex
