#pragma once

#include "sektra2/engine/Polygonschichten.h"

#include <vector>

namespace sektra2 {

// What the recess polygons of a section take off, each from the solid polygons of its own class
// (material and prestrain) in the order of Polygonschichten::Deckende, by the part that lies in
// each; one entry per polygon.
struct Aussparungsbilanz {
    // A solid polygon: the area (m²) the recess polygons of its class take off it.
    std::vector<double> Abgezogen;
    // A recess polygon: the area (m²) of it where it finds no solid polygon of its class left to
    // take off (outside them, or over another recess polygon of its class), and a point there: the
    // centre of the piece of that part whose sides lie farthest from it, and how far (m).
    std::vector<double> Frei;
    std::vector<double> FreiY, FreiZ, FreiAbstand;
    // What each recess polygon takes off each solid polygon (m²), one entry per pair that meets,
    // ascending by recess polygon, then by solid polygon.
    struct Abzug {
        int Aussparung = -1, Polygon = -1;
        double Flaeche = 0.0;
    };
    std::vector<Abzug> Abzuege;
};

// The areas are found exactly (up to rounding) by one sweep upwards per class that holds recess
// polygons, over the edges of its polygons where its recess polygons lie (within the bands of
// their heights and widths), in strips between neighbouring edges from one change to the next.
Aussparungsbilanz BilanzDerAussparungen(const QuerschnittsListen& q, const Polygonschichten& s);

// The seam of a polygon (m²): Lagetoleranz along its outline. What a recess polygon takes off a
// polygon within its seam, or what is left of a polygon within its own, is the rounding of typed
// corners, not a part of the section.
double Saum(const QuerschnittsListen& q, const TGruppe& g);

} // namespace sektra2
