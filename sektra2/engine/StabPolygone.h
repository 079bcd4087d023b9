#pragma once

#include "sektra2/engine/Polygonschichten.h"
#include "sektra2/engine/QuerschnittsListen.h"

#include <vector>

namespace sektra2 {

// The solid polygon of q whose material lies at the point (y, z) and has a modulus
// (Polygonschichten::Deckende: a polygon refilling a recess polygon, not the one it is cut from),
// or −1 (also where a recess polygon leaves no material). Of several the lowest index wins. A point
// on edges (within Lagetoleranz) has the material of every side of it (Deckende).
int SuchePolygonAmPunkt(const QuerschnittsListen& q, double y, double z);
// The same with the layers s of q, made once for many points.
int SuchePolygonAmPunkt(const QuerschnittsListen& q, const Polygonschichten& s, double y, double z);
// The same for the working section.
int SuchePolygonAmPunktRechnung(double y, double z);
// +1 when (y, z) lies in g counter-clockwise (a solid part), −1 clockwise (a recess), else 0; on
// an edge or a corner (within Lagetoleranz) it lies in g.
int WindungUm(const QuerschnittsListen& q, const TGruppe& g, double y, double z);

// Where a point of negative area lies: in a solid polygon that covers it, a recess polygon taking
// off every solid one around it there, in no polygon, or in several of which none is its own.
enum class Lochlage { ImPolygon, InAussparung, AusserhalbPolygon, Mehrdeutig };

// The polygon of which a point of negative area is a hole, a recess, and where it lies.
struct Loch {
    int Polygon = -1;
    Lochlage Lage = Lochlage::AusserhalbPolygon;
    std::vector<int> Polygone;  // Mehrdeutig: the polygons it could be a hole in, ascending
};

// For every point of q of an existing group (not 0) with an area below 0, one entry per point, the
// polygon it is a hole in, with the layers s of q: of the solid polygons covering the point
// (Polygonschichten::Deckende) those of the group's material, of these those of its prestrain
// too, else those of its kind (concrete or steel), then those whose law has a modulus (prepared or
// not), each where any is; of what is left the innermost where all carry one material and
// prestrain, else none (Mehrdeutig). Every other point lies in no polygon. No answer depends on
// the order of the polygons.
std::vector<Loch> Loecher(const QuerschnittsListen& q, const Polygonschichten& s);

// For every point of q: the solid polygon in which it lies when it is a bar that shares its
// position with no other point, else −1 (SuchePolygonAmPunkt). s: the layers of q where the
// caller holds them; else they are made where a recess polygon needs them.
void BestimmeStabPolygone(const QuerschnittsListen& q, std::vector<int>& stabPolygon,
                          const Polygonschichten* s = nullptr);
// Rebuilds StabPolygon for the working section.
void BestimmeStabPolygoneRechnung();

} // namespace sektra2
