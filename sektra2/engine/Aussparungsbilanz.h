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
    // take off (outside them, or over another recess polygon of its class), and a point there.
    std::vector<double> Frei;
    std::vector<double> FreiY, FreiZ;
    // What each recess polygon takes off each solid polygon (m²), one entry per pair that meets,
    // ascending by recess polygon, then by solid polygon.
    struct Abzug {
        int Aussparung = -1, Polygon = -1;
        double Flaeche = 0.0;
    };
    std::vector<Abzug> Abzuege;
};

// The areas are found exactly (up to rounding) in horizontal strips between the corners and the
// crossings of the edges of the polygons of each class that holds recess polygons.
Aussparungsbilanz BilanzDerAussparungen(const QuerschnittsListen& q, const Polygonschichten& s);

} // namespace sektra2
