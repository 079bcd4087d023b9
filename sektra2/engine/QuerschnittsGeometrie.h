#pragma once

#include "sektra2/engine/QuerschnittsListen.h"

#include <vector>

namespace sektra2 {

// Modulus-weighted centroid (Y, Z) of q in m: polygons by signed area × EModul; Modus
// LastBezug::Ideell adds the bars and, with netto, takes off the concrete that stabPolygon places
// behind them (LastBezug::Polygone: the polygons alone).
// (0, 0) when the weighted area is at most 1e-6 or not finite. Closes every polygon's corner list.
void Schwerpunkt(QuerschnittsListen& q, const std::vector<int>& stabPolygon, bool netto, double& Y,
                 double& Z, int Modus);
// The same for the working section (netto when the setting NettoBetonflaeche is 1).
void SchwerpunktRechnung(double& Y, double& Z, int Modus);

// Solid polygons counter-clockwise, recesses clockwise (corner order reversed where needed);
// Flaeche := the signed area.
void PolygoneOrientieren(platform::Sammlung<TGruppe>& gruppen, const platform::Sammlung<TPkt>& punkte);
// The same for the file-transfer lists DGruppeF, DPktF.
void PolygoneOrientierenRechnung();

} // namespace sektra2
