#pragma once

#include <string>

#include "rahmex/model/Feld1.h"
#include "rahmex/shell/Zeichenkontext.h"

namespace platform {
class Canvas;
}

namespace rahmex {

struct TErgVektor;

// One-sided diagram of the values w at the positions x (m from the bar start) across bar
// `stabNr`, massstab pixels per unit, with value labels at the ends and at local extremes.
// groesse is the quantity (ErgebnisAnzeige); rg the utilisation of the same points, which
// colours the reinforcement (16) red where it exceeds 1. Nothing when fewer than `anzahl`
// values are given.
void ZeichneErgebnisVerlauf(platform::Canvas& c, const DArray& x, const DArray& w, const DArray& rg, double massstab,
                            int anzahl, int stabNr, int groesse, const TZeichenkontext& kontext = {});

// Edge values (seite 0 lower, 1 upper edge) by magnitude on opposite sides of the bar, each
// segment in the colour of the sign of its larger end (DiagrammFarbe1 positive, 2 negative).
void ZeichneRandwertVerlauf(platform::Canvas& c, const DArray& x, const DArray& w, double massstab, int anzahl,
                            int stabNr, int seite, const TZeichenkontext& kontext = {});

// Both values give the same text with the result decimals.
bool WerteTextGleich(double a, double b);
// wert is a maximum (vorher < wert, nachher ≤ wert) or a minimum; on a plateau its first point.
bool IstLokalesExtremum(double vorher, double wert, double nachher);

// The array of a one-sided quantity (1–7, 9, 10, 12, 16) in a bar's results, else nullptr.
const DArray* Ergebnisfeld(const TErgVektor& e, int groesse);

// Label text of a result value: a blank and the value with the result decimals.
std::string Werttext(double wert);

} // namespace rahmex
