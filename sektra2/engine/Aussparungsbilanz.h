#pragma once

#include "sektra2/engine/Polygonschichten.h"

#include <cstdint>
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
    // The crossings of edges the sweep worked through, and the recess polygons it left undecided
    // (ascending): those of every class it met a crossing in beyond the bound. Nothing is balanced
    // for such a class: no entry above speaks for its polygons.
    std::int64_t Kreuzungen = 0;
    std::vector<int> Unentschieden;
};

// Most crossings of edges the balance of one section works through, all its classes together,
// each a strip of its own (about 1 µs): real sections stay far below it (a slab of 500 voids or
// 1,000 hollow rings none, a ring of 10,000 corners in sectors 2,667, 64 overlapping circles with
// recesses 1,720, 200 overlapping stars with recesses 1,371); polygons crossing so often as to reach
// it are no shape of simple parts, and the sweep stops there well within a second.
inline constexpr std::int64_t MaxKreuzungen = 200000;

// The areas are found exactly (up to rounding) by one sweep upwards per class that holds recess
// polygons, over the edges of its polygons where its recess polygons lie (within the bands of
// their heights and widths), in strips between neighbouring edges from one change to the next.
// The sweep of a class stops at once where it would work through more than maxKreuzungen crossings
// of the section (its recess polygons undecided); a class that meets none after that is balanced.
Aussparungsbilanz BilanzDerAussparungen(const QuerschnittsListen& q, const Polygonschichten& s,
                                        std::int64_t maxKreuzungen = MaxKreuzungen);

// The seam of a polygon (m²): Lagetoleranz along its outline. What a recess polygon takes off a
// polygon within its seam, or what is left of a polygon within its own, is the rounding of typed
// corners, not a part of the section.
double Saum(const QuerschnittsListen& q, const TGruppe& g);

} // namespace sektra2
