#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Canvas.h"

// The soil-structure assistant without its window: earth-pressure coefficients per soil
// layer, the range colours of its fields, the picture of the soil profile and the layer table
// as clipboard text. Nothing here changes the model.
namespace rahmex {

// Background of a field whose value lies outside its range: light red.
inline constexpr platform::Farbe ErddruckHellrot = platform::RGB(255, 176, 176);

// K0 = 1 − sin φ, angle in degrees.
double ErddruckK0(double phiGrad);
// Kagh of the active earth pressure for φ, the wall friction δ, the wall inclination α and the
// slope β (degrees); NaN where the root has a negative argument.
double ErddruckKagh(double phiGrad, double deltaGrad, double alphaGrad, double betaGrad);

// The fields of the active and passive pages that the computation reads, as typed.
struct ErddruckFelder {
    std::string DeltaA = "0,6667";  // ratio r of the wall friction angle to φ
    std::string BetaA = "0";
    std::string AlphaA = "0";
    std::string Kmin = "40";
    std::string Erhoeht = "0";      // per cent
    std::string BetaP = "0";
};

// Which fields lie outside their ranges (they get the light red background).
struct ErddruckBereiche {
    bool DeltaA = false, BetaA = false, AlphaA = false, Kmin = false, Erhoeht = false, BetaP = false;
    bool operator==(const ErddruckBereiche&) const = default;
};

// The cells of one layer row: K0 and Kagh with 3 decimals, trailing zeros dropped; both empty
// when the coefficient is not a number (φ below the slope angle).
struct ErddruckZeile {
    std::string K0, Kagh;
    bool operator==(const ErddruckZeile&) const = default;
};

struct ErddruckErgebnis {
    ErddruckBereiche Rot;
    std::vector<ErddruckZeile> Zeilen;  // one per φ cell given
};

// The coefficient computation for the φ cells of the layer rows (an empty cell counts as 0),
// with the field values held to their ranges.
ErddruckErgebnis BerechneErddruck(const ErddruckFelder& f, const std::vector<std::string>& phi);

// The layer grid: 9 columns, two title rows, data rows 1 to 20.
inline constexpr int SchichtSpalten = 9;
inline constexpr int SchichtZeilen = 20;
using Schichtzeile = std::array<std::string, SchichtSpalten - 1>; // columns 1 to 8
extern const std::array<const char*, SchichtSpalten> SchichtTitel;
extern const std::array<const char*, SchichtSpalten> SchichtEinheiten;
// The four example layers written at every showing (rows 1 to 4).
std::array<Schichtzeile, 4> BeispielSchichten();
// Titles and units of the grid of active earth pressure (12 columns).
extern const std::array<const char*, 12> AktivTitel;
extern const std::array<const char*, 12> AktivEinheiten;

// The layer rows as clipboard text: per row with a non-empty cell, the trimmed cells (an empty
// one as a blank) joined by tabs and ended by CR LF; in German mode every '.' becomes ','.
std::string SchichtenAlsText(const std::vector<Schichtzeile>& zeilen);
// The information shown after the copy.
std::string SchichtenKopiertText();

// Fill colour of a layer of friction angle φ > 0: light yellowish, yellower for larger φ.
platform::Farbe SchichtFarbe(double phiGrad);

// What the soil profile reads: ground level, pile top and bottom, and per data row the cells
// "Unterkante" and "phi".
struct BodenprofilEingabe {
    std::string GOK, OK, UK;
    std::vector<std::array<std::string, 2>> Schichten;
};

// The soil layers in (0, 0)-(breite, hoehe): white with the sunken frame, each layer with a
// bottom a rectangle from the one above (the ground level for the first) to its bottom. A
// profile without height shows only the frame.
void ZeichneBodenprofil(platform::Canvas& c, const BodenprofilEingabe& e, int breite, int hoehe);

} // namespace rahmex
