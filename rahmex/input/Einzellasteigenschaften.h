#pragma once

#include <string>
#include <vector>

#include "rahmex/input/Eigenschaftsfelder.h"

// The single-load property dialog without its window.
namespace rahmex {

// Fields of "Eigenschaften Einzellast": kind (0 force, 1 bending moment, 2 rotation, −1 none),
// direction of a force (Kraftrichtung, −1 none), value, angle, position, load-case box position.
struct EinzellastEigenschaften {
    int Anzahl = 0;
    TWahl Art;
    TWahl Richtung;
    TFeld Last, Winkel, X;
    TWahl Lastfall;
};

EinzellastEigenschaften SammleEinzellasten();
// A kind chosen: a force gets the direction global y when none is chosen yet.
void WaehleEinzellastart(EinzellastEigenschaften& e, int art);
void WaehleKraftrichtung(EinzellastEigenschaften& e, int richtung);
// OK refuses a position before the bar's start (PruefePositionen) or beyond a load's bar end
// (PruefeHinterStabende).
std::vector<std::string> PruefeEinzellasten(const EinzellastEigenschaften& e);
// OK: a new kind moves each load's value into the new kind's value field, the angle stays
// only between angle kinds; a typed value or angle goes into every load.
void SchreibeEinzellasten(const EinzellastEigenschaften& e);

} // namespace rahmex
