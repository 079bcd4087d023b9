#pragma once

#include <string>
#include <vector>

#include "rahmex/input/Eigenschaftsfelder.h"

// The line-load and pre-strain property dialogs without their windows.
namespace rahmex {

// Fields of "Eigenschaften Linienlast": direction (0 to 5, Typ − 1), constant part, gradient,
// start and end of the loaded stretch, "bis Balkenende", load-case box position (0 blank).
struct LinienlastEigenschaften {
    int Anzahl = 0;
    TWahl Richtung;
    TFeld FF, FS, Xa, Xe;
    bool BalkenEnde = false;
    TWahl Lastfall;
    // One load: the loaded length, the resultant and the end value of what lies on the bar as the
    // calculation takes it (LageAufStab), updated as the user types.
    bool EinzelWerte = false;
    std::string Laenge, Resultante, Endwert;
    double L = 0.0, AnteilX = 0.0, AnteilY = 0.0;  // bar length from its nodes, |xA − xE|/L, |yA − yE|/L
    int Typ = 0;  // the one load's kind, measured by while no button is chosen
};

LinienlastEigenschaften SammleLinienlasten();
// The live update of length, resultant and end value (one load only).
void AktualisiereLinienlastWerte(LinienlastEigenschaften& e);
// "bis Balkenende": the end field "-1", or the start field's text when cleared.
void SetzeBalkenEndeEigenschaft(TFeld& xe, const TFeld& xa, bool an);
// OK refuses an end typed before the start, or before the start a load keeps (PruefePositionen).
std::vector<std::string> PruefeLinienlasten(const LinienlastEigenschaften& e);
// OK: a start of 0 or less stored as 0, a negative end as −1.
void SchreibeLinienlasten(const LinienlastEigenschaften& e);

// Fields of "Eigenschaften Vordehnung / Vorkrümmung".
struct VordehnungEigenschaften {
    int Anzahl = 0;
    TFeld Eps0, K, Xa, Xe;
    bool BalkenEnde = false;
    TWahl Lastfall;
};

VordehnungEigenschaften SammleVordehnungen();
// OK refuses a start before the bar's start and an end before the start (PruefePositionen).
std::vector<std::string> PruefeVordehnungen(const VordehnungEigenschaften& e);
// OK: the changed values exactly as read (a negative end: up to the bar end).
void SchreibeVordehnungen(const VordehnungEigenschaften& e);

// Fields of the nodal-force dialog (Kraft) or the nodal-displacement dialog: kind (0 x, 1 y,
// 2 moment or rotation), value, load-case box position.
struct KnotenlastEigenschaften {
    bool Kraft = true;
    int Anzahl = 0;
    TWahl Art;
    TFeld Wert;
    TWahl Lastfall;
};

KnotenlastEigenschaften SammleKnotenlasten(bool kraft);
void SchreibeKnotenlasten(const KnotenlastEigenschaften& e);

} // namespace rahmex
