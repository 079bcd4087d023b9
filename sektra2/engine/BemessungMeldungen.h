#pragma once

#include "sektra2/engine/Rechenwerte.h"

#include <string>

// Message texts of the editor's reinforcement design, in the current language.
namespace sektra2::bemessung {

// "Lastfall N.x = … kN / M.y = … kNm / M.z = … kNm".
std::string Lastfall(const TRechenwerte& Werte);
// The minimum ratio (percent) governs; γ at the minimum.
std::string MinimumMassgebend(const TRechenwerte& Werte, double gamma, double BewehrungMin);
// The minimum ratio governs because the forces are zero.
std::string MinimumOhneLast(const TRechenwerte& Werte, double BewehrungMin);
// Even the maximum ratio (percent) does not suffice; γ at the maximum.
std::string MaximumReichtNicht(const TRechenwerte& Werte, double gamma, double BewehrungMax);
// No safety factor at the maximum ratio: the design stops.
std::string KeinNachweisBeimMaximum(const TRechenwerte& Werte);
// The chosen groups have no area.
std::string FlaecheNull();
// An error during the design.
std::string Fehler();

} // namespace sektra2::bemessung
