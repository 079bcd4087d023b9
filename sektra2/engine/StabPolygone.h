#pragma once

#include "sektra2/engine/QuerschnittsListen.h"

#include <vector>

namespace sektra2 {

// The solid polygon of q that contains the point (y, z) by its winding angle, or −1 (also when
// the point lies in a recess). Of several solid polygons the lowest index wins. A point on an
// edge or a corner (within 1e-9 m) lies in that polygon: in a solid one, or in a recess.
int SuchePolygonAmPunkt(const QuerschnittsListen& q, double y, double z);
// The same for a polygon of any material, prepared or not: the solid polygon around the point.
int SuchePolygonUmPunkt(const QuerschnittsListen& q, double y, double z);
// The same for the working section.
int SuchePolygonAmPunktRechnung(double y, double z);
// The polygon of which a point of negative area at (y, z) is a hole, a recess: the one the net
// concrete area takes off (SuchePolygonAmPunkt), else any solid polygon around it; −1 for none.
int AussparungsPolygon(const QuerschnittsListen& q, double y, double z);

// For every point of q: the solid polygon in which it lies when it is a bar that shares its
// position with no other point, else −1.
void BestimmeStabPolygone(const QuerschnittsListen& q, std::vector<int>& stabPolygon);
// Rebuilds StabPolygon for the working section.
void BestimmeStabPolygoneRechnung();

} // namespace sektra2
