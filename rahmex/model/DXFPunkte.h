#pragma once

#include <vector>

#include "rahmex/model/ModellZiel.h"

namespace rahmex {

// Points of the polylines of a DXF file in DXF coordinates, in the order of the chains.
struct DXFPunkte {
    std::vector<double> X, Y;      // DXFPunktX, DXFPunktY
    std::vector<int> Verbinden;    // DXFVerbinden: 1 = joined to the next point by a bar, 0 = a chain ends here

    int Anzahl() const { return static_cast<int>(X.size()); }
    bool Leer() const { return X.empty(); }
    void Leeren();
    // Appends a point that ends its chain.
    void Neu(double x, double y);
};

// Largest number of chords of one arc segment.
inline constexpr int MaxBogenSehnen = 16;

// Half the included angle (radians) of the arc of a polyline segment with bulge b, the tangent
// of a quarter of the included angle: 2·atan(b); positive counter-clockwise from start to end.
double BogenWinkel(double bulge);

// Replaces the last segment (point Anzahl − 2 = A to point Anzahl − 1 = E) by at most nMax
// chords of the circular arc from A to E of half opening angle phi (radians, positive
// counter-clockwise): one chord per 22.5° of the opening angle plus two. The inner points lie
// on the circle and are joined; A is joined, E ends the chain. A segment of zero length or an
// angle below 1E-9 stays straight.
void BogenAlsPolygon(DXFPunkte& p, int nMax, double xA, double yA, double xE, double yE, double phi);

// Appends a node at (skala·X − dx, skala·Y − dy) for every point in order, and a bar from the
// previous node to it whenever the previous point is joined: both ends with section
// `querschnitt`, an ordinary bar (StabTyp 0) held at all six end conditions, its length from
// the nodes.
void ErzeugeStabzuege(const DXFPunkte& p, const ModellZiel& m, double skala, double dx, double dy, int querschnitt);

} // namespace rahmex
