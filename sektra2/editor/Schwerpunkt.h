#pragma once

// Orientation and centroid of the edited section.
namespace sektra2 {

// Orients every polygon of GruppenListe and writes its signed area; the polygon being drawn
// (polygon tool in its second step, also while the view-move tool interrupts it) is left out.
void PolygoneOrientieren();
// PolygoneOrientieren, StabPolygon for PktListe, then SchwerpunktY, SchwerpunktZ: polygons
// weighted by their moduli; the bars too when the current load case refers to the ideal
// centroid (kind 2), less the concrete behind them with the net concrete area.
void BerechneSchwerpunkt();

} // namespace sektra2
