#pragma once

#include "platform/core/Canvas.h"

#include <string>
#include <vector>

// XY charts of the utility library: one chart procedure with three variants, drawn on any canvas.
namespace tavolo {

// XY2: title at the bottom (also the one-curve form XY); XY3: curve numbers and legend;
// MkLinien: falling segments red.
enum class DiagrammArt { XY2, XY3, MkLinien };

struct Kurve {
    std::vector<double> x, y;
    int breite = 1;                       // pen width in pixels
    platform::Farbe farbe = platform::clBlack;
    int nummer = 0;                       // XY3: number beside the curve
    std::string name;                     // XY3: name in the legend (UTF-8)
};

struct Diagramm {
    DiagrammArt art = DiagrammArt::XY2;
    int breite = 0;                       // chart size in pixels
    int hoehe = 0;
    int rand = 10;                        // margin m: also font sizes, tick and arrow sizes
    std::string textX, textY, titel;      // UTF-8
    bool gespiegelt = false;              // ordinates negated by the caller: labels show −value
    std::vector<Kurve> kurven;
};

// Ranges, scales and axis positions of a chart.
struct DiagrammGeometrie {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    double sx = 0, sy = 0;                // spans after widening
    double kx = 0, ky = 0;                // pixels per unit
    int ax = 0, ay = 0;                   // pixel column of the ordinate axis, row of the abscissa axis
    double schrittX = 0, schrittY = 0;    // tick steps (0: no ticks)
};

// A range made to contain the origin (a range of zero becomes −1 … 1), widened by a
// twentieth of its span on both sides.
void AchsBereich(double& min, double& max);

// Tick step from the target interval T, from the series 1, 2, 2.5, 5 times a power of ten:
// T > 1 the smallest value not below T; T ≤ 1 the largest value not above 1.5·T, or (unterT)
// not above T. 0 when T is not a positive finite number.
double Schrittweite(double T, bool unterT);

DiagrammGeometrie BerechneGeometrie(const Diagramm& d);

// Draws the chart; nothing without curves.
void ZeichneDiagramm(platform::Canvas& c, const Diagramm& d);

// Frame with a sunken look (of XY2): grey outline, light lower right, dark upper left edge.
void ZeichneDiagrammRahmen(platform::Canvas& c, int W, int H, bool fuellen);

// Legend values of one XY3 curve: extremes (at most 0 / at least 0) and slopes at the origin.
struct LegendenWerte {
    double ymin = 0, ymax = 0;
    double c0Druck = 0, c0Zug = 0;
    int dezimalenExtreme = 0, dezimalenSteigung = 0;
};
LegendenWerte BerechneLegende(const Kurve& k);

} // namespace tavolo
