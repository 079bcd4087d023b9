#pragma once

#include "rahmex/model/Feld1.h"

namespace rahmex {

// Program settings addressed by position (IntEinstellungen[1..200], RealEinstellungen[1..100]).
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

// Positions of the settings that belong to the calculation.
namespace EinstPos {
// IntEinstellungen: defaults of the criteria of a new model
inline constexpr int MinTeil = 51;
inline constexpr int VouteTeil = 31;
inline constexpr int Verf = 100;
inline constexpr int Steigung = 57;
inline constexpr int MaxVerfeinerung = 58;
inline constexpr int AnzItUeb = 53;
inline constexpr int StabExtrapolation = 34;
inline constexpr int AnzLastschritte = 54;
inline constexpr int AnzItLS = 55;
inline constexpr int AbbruchIteration = 38;
// IntEinstellungen: calculation switches of the program (1 = on)
inline constexpr int LetztesErgebnisNachAbbruch = 4; // restore the last converged step
inline constexpr int Protokoll = 60;                 // write the calculation log
inline constexpr int ProtokollKnotenkraefte = 61;
inline constexpr int ProtokollKnotenwege = 62;
inline constexpr int ProtokollMaxErr = 63;
inline constexpr int NumErgebnisse = 64;             // numeric report after a successful run
inline constexpr int GrafErgebnisse = 65;            // graphic results window after a successful run
inline constexpr int ProtokollExtrapolation = 101;
inline constexpr int ProtokollLokalK = 102;
inline constexpr int ProtokollUebertragung = 103;
inline constexpr int StabDaempfungAus = 105;         // 1 = automatic damping of the bar iteration off
inline constexpr int FEDaempfungAus = 106;           // 1 = automatic damping of the equilibrium iteration off
inline constexpr int SpannungenVerschmiert = 107;    // 0 stresses in the crack, 1 with smeared cracks
// RealEinstellungen: defaults of the criteria of a new model
inline constexpr int KonvergenzFE1 = 11;
inline constexpr int KonvergenzUe = 12;
inline constexpr int Divergenz = 13;
inline constexpr int KonvergenzFE2 = 14;
inline constexpr int LTeil = 15;
inline constexpr int MinTeilnachVerf = 16;
} // namespace EinstPos

// Largest number of load steps: a load-step array holds at most 32001 entries.
inline constexpr int MaxLastschritte = 32000;

// Sets the settings positions of the criteria defaults and of the calculation switches to
// their standard values; other positions keep theirs.
void SetzeRechenStandardEinstellungen(IntEinstellungsFeld& ie, RealEinstellungsFeld& re);

// Copies the criteria defaults from the settings into p; the load-history fields and
// SteigungKehrwert are not touched.
void UebernehmeBerechnungskriterien(TBerechnungsparameter& p, const IntEinstellungsFeld& ie,
                                    const RealEinstellungsFeld& re);

} // namespace rahmex
