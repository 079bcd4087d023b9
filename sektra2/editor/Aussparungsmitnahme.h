#pragma once

#include "sektra2/engine/QuerschnittsListen.h"

#include <vector>

// The recess polygons and the groups of holes that follow their solid polygon when its material or
// prestrain changes.
namespace sektra2 {

// A polygon a change is given and its values after it.
struct PolygonNachher {
    int Nr = -1;
    TGruppe Neu;
};

// What follows a changed polygon, whose new values it takes: a recess polygon, or a reinforcement
// group of holes (Lochgruppe; Nr its index).
struct Mitnahme {
    int Nr = -1;
    int Polygon = -1;
    bool Lochgruppe = false;
};

// With q as it stands before the change and neu the polygons given it (the marked ones): a polygon
// of neu is changed when it is solid before and after and gets another material or prestrain.
// A recess polygon not in neu follows when the solid polygons it takes off (BilanzDerAussparungen,
// more than its seam each, Saum) are changed ones alone, all given the same values (one the
// balance leaves undecided takes off nothing known and follows nothing); a group
// (not 0) follows when it holds a point, every point of it is a hole (Loecher) in changed polygons
// alone, all given the same values, and it carries their old material. Recess polygons ascending,
// then groups ascending, each with the lowest of its polygons.
std::vector<Mitnahme> MitgenommeneAussparungen(const QuerschnittsListen& q, const std::vector<PolygonNachher>& neu);
// Gives each of them, in q before the change, the values the change alters in its polygon, only
// those; the polygons of neu themselves are left to the caller.
void NimmAussparungenMit(QuerschnittsListen& q, const std::vector<PolygonNachher>& neu);

} // namespace sektra2
