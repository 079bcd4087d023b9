#pragma once

#include "sektra2/engine/QuerschnittsListen.h"

#include <vector>

// The recess polygons that follow their solid polygon when its material or prestrain changes.
namespace sektra2 {

// A polygon of a change as it was before: its index and its values.
struct PolygonVorher {
    int Nr = -1;
    TGruppe Alt;
};

// A recess polygon taken along and the solid polygon whose new values it takes.
struct Mitnahme {
    int Aussparung = -1;
    int Polygon = -1;
};

// Recesses cut from the changed solids follow them: with q as the change left it and vorher its
// polygons before, the recess polygons of q not in vorher that carry the old material and
// prestrain (GleicheWerte) of a polygon of vorher that is solid before and after and
// got another material or prestrain, and whose every corner lies in or on such a polygon;
// ascending, each with the first of the polygons whose old values it carries that holds it whole,
// else the first of them.
std::vector<Mitnahme> MitgenommeneAussparungen(const QuerschnittsListen& q, const std::vector<PolygonVorher>& vorher);
// Gives each of them the material and the prestrain values the change gave its polygon, only the
// values that changed.
void NimmAussparungenMit(QuerschnittsListen& q, const std::vector<PolygonVorher>& vorher);

} // namespace sektra2
