#pragma once

#include <string>
#include <vector>

// Geometry faults of the editor's section that the analyses would otherwise pass without a
// word: self-intersecting polygons, corners given twice, bars outside every solid polygon and
// concrete left under a polygon of another material or under another concrete polygon (counted
// twice), asked of the layers (Polygonschichten): no recess takes it off there.
namespace sektra2 {

// One line per fault, naming the polygon (Nr. as in the reports) or the bar (point number).
std::vector<std::string> GeometrieWarnungen();
// Shows the faults in one warning box; in the interactive strain mode (a check on every change)
// a set of faults already shown is not shown again until it changes. Returns whether there were any.
bool WarneGeometrie();
// Forgets the faults shown (a new or opened section).
void VergissGeometrieWarnungen();

} // namespace sektra2
