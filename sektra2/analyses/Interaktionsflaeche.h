#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

// The N/My/Mz ultimate-load surface of the edited section: 36 zero-line directions × 34 limit
// states from centric compression to centric tension.
namespace sektra2 {

// [direction 0..36][position 0..33][N.x, M.y, M.z]; direction 36 is never written.
using TInteraktionsTabelle = std::array<std::array<std::array<double, 3>, 34>, 37>;
extern TInteraktionsTabelle InteraktionsTabelle;
// False while the table holds a partly rewritten computation (after an aborted run).
extern bool InteraktionsTabelleGueltig;
// Names the reference point of the table's moments, in the language of the computation or of
// the last language switch after it.
extern std::string MN3DLegende;
// The reference point the legend names: the load case's kind of reference (LastBezug) and the
// point, as the computation took them.
struct MN3DBezugspunkt {
    int Art = 0;
    double y = 0.0, z = 0.0;
};
extern std::optional<MN3DBezugspunkt> MN3DBezug;
// Writes MN3DLegende anew in the present language (left as it is before a computation).
void BeschrifteMN3DLegende();

// Angle of direction i (10° steps).
double InteraktionsWinkel(int i);

enum class InteraktionsStatus { Gefuellt, PruefungFehlgeschlagen, Abgebrochen };

// Points of a direction evenly spaced in N.x ("Abstände optimiert").
InteraktionsStatus BerechneInteraktionsflaeche();
// One point per integer strain index 0..33 ("Abstände wie DKZ").
InteraktionsStatus BerechneInteraktionsflaecheDKZ();

// One direction of the table: R(d) gives (N.x, M.y, M.z) of the limit plane of strain index d.
using InteraktionsPunkt = std::array<double, 3>;
using InteraktionsZeile = std::array<InteraktionsPunkt, 34>;
using Grenzresultante = std::function<InteraktionsPunkt(double)>;
// Plateau ends searched from DKZ 0 upwards (0.1 steps up to 5.1) and from 33 downwards (0.3
// steps down to 6), then the interior spaced by N.x.
void FuelleRichtung(InteraktionsZeile& zeile, const Grenzresultante& R);
// Fills positions lo+1..hi−1 by halving the DKZ range and placing each point by its N.x.
void VerfeinereInteraktion(InteraktionsZeile& zeile, int lo, int hi, double dLo, double dHi, double nLo, double nHi,
                           const Grenzresultante& R);

// The listing of the table for the numeric-results window: per direction its angle and the 34
// rows N.x, M.y, M.z as held in the table (kN, kNm).
std::string Ergebnis16Text();

} // namespace sektra2
