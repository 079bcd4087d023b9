#pragma once

#include "sektra2/engine/QuerschnittsListen.h"

#include <vector>

namespace sektra2 {

// The solid polygon of q that contains the point (y, z) by its winding angle, or −1 (also when
// the point lies in a recess). Of several solid polygons the lowest index wins. A point on an
// edge or a corner (within 1e-9 m) lies in that polygon: in a solid one, or in a recess.
int SuchePolygonAmPunkt(const QuerschnittsListen& q, double y, double z);
// The same for the working section.
int SuchePolygonAmPunktRechnung(double y, double z);
// +1 when (y, z) lies in g counter-clockwise (a solid part), −1 clockwise (a recess), else 0; on
// an edge or a corner (within 1e-9 m) it lies in g.
int WindungUm(const QuerschnittsListen& q, const TGruppe& g, double y, double z);

// Where a point of negative area lies: in a solid polygon that covers it, a recess polygon taking
// off every solid one around it there, or in no polygon.
enum class Lochlage { ImPolygon, InAussparung, AusserhalbPolygon };

// The polygon of which a point of negative area is a hole, a recess, and where it lies.
struct Loch {
    int Polygon = -1;
    Lochlage Lage = Lochlage::AusserhalbPolygon;
};

// A solid polygon covers a point when it lies around it and its material is not taken off there
// by the recess polygons of that material around it (a solid polygon filling another's recess
// covers the point). Of several covering polygons a point of negative area of a group of the
// material gruppenMatNr is a hole in the first of that material, else in the first whose
// material's law has a modulus (prepared or not), else in the first.
Loch SucheLoch(const QuerschnittsListen& q, double y, double z, int gruppenMatNr);
// SucheLoch for every point of q of an existing group (not 0) with an area below 0, one entry per
// point; every other point lies in no polygon.
std::vector<Loch> Loecher(const QuerschnittsListen& q);
// The polygon of which point i of q is a hole (SucheLoch with its group's material); −1 for a
// point that lies in none and for one that is no recess (group 0 or none, an area not below 0).
int AussparungsPolygon(const QuerschnittsListen& q, int punkt);

// For every point of q: the solid polygon in which it lies when it is a bar that shares its
// position with no other point, else −1.
void BestimmeStabPolygone(const QuerschnittsListen& q, std::vector<int>& stabPolygon);
// Rebuilds StabPolygon for the working section.
void BestimmeStabPolygoneRechnung();

} // namespace sektra2
