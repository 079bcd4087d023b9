#pragma once

#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Feld1.h"

namespace rahmex {

// Program settings addressed by position (IntEinstellungen[1..200], RealEinstellungen[1..100]),
// see EinstPos.
using IntEinstellungsFeld = Feld1<int, 200>;
using RealEinstellungsFeld = Feld1<double, 100>;

// The model's calculation criteria: one record per model, stored in the model file and
// copied whole into every undo snapshot.
struct TBerechnungsparameter {
    int MinTeil = 0;               // minimal number of segments of a bar
    double LTeil = 0.0;            // largest initial segment length, m
    double MinTeilnachVerf = 0.0;  // smallest segment length after refinement, m
    int VouteTeil = 0;             // immediate refinement factor of haunched bars
    int Verf = 0;                  // refinement factor applied when needed
    int Steigung = 0;              // m of the subdivision formula
    int MaxVerfeinerung = 0;       // N of the subdivision formula
    double SteigungKehrwert = 0.0; // 1 / Steigung, set by the system check
    int AnzItUeb = 0;              // largest number of iterations of one bar
    double KonvergenzUe = 0.0;     // convergence distance of the bar iteration, m
    int StabExtrapolation = 0;     // 0 secant through the origin, 1 quadratic parabola
    int AnzLastschritte = 0;       // number of load steps N (histories hold N + 1 values)
    int AnzItLS = 0;               // largest number of equilibrium iterations per step
    int AbbruchIteration = 0;      // test limit of all equilibrium iterations, 0 = none
    double KonvergenzFE1 = 0.0;    // convergence limit in the last step, kN or kNm
    double KonvergenzFE2 = 0.0;    // convergence limit in the intermediate steps
    double Divergenz = 0.0;        // divergence limit
    int LVSchwinden = 0;           // load history (from 0) scaling shrinkage
    int LVVorspannung = 0;         // load history (from 0) scaling prestress
    int LVKriechen = 0;            // creep: 0 = factor 1, k ≥ 1 = load history k − 1

    bool operator==(const TBerechnungsparameter&) const = default;
};

// Largest number of load steps: a load-step array holds at most 32001 entries.
inline constexpr int MaxLastschritte = 32000;

// Sets the settings positions of the criteria defaults and of the calculation switches to
// their standard values; other positions keep theirs.
void SetzeRechenStandardEinstellungen(IntEinstellungsFeld& ie, RealEinstellungsFeld& re);

// Puts the standard value into every criteria default of the settings that lies outside the
// range of its criterion (KriterienGrenzen).
void BegrenzeKriterienEinstellungen(IntEinstellungsFeld& ie, RealEinstellungsFeld& re);

// Copies the criteria defaults from the settings into p; the load-history fields and
// SteigungKehrwert are not touched.
void UebernehmeBerechnungskriterien(TBerechnungsparameter& p, const IntEinstellungsFeld& ie,
                                    const RealEinstellungsFeld& re);

} // namespace rahmex
