#pragma once

#include "platform/core/Canvas.h"
#include "sektra2/engine/TGruppe.h"

#include <vector>

// The drawing of the edited section on any canvas, and the primitives the library's windows
// share. The editor's canvas is the drawing area of size Ansicht.ZeichenBreite × ZeichenHoehe.
namespace sektra2 {

struct QuerschnittsListen;

inline constexpr platform::Farbe clSilver = platform::RGB(192, 192, 192);
inline constexpr platform::Farbe clGrey = platform::RGB(128, 128, 128);
inline constexpr platform::Farbe clYellow = platform::RGB(255, 255, 0);
inline constexpr platform::Farbe clMaroon = platform::RGB(128, 0, 0);

// Largest radius in pixels of a bar's circle: far beyond every canvas, far within an int.
inline constexpr int MaxStabRadius = 1 << 24;
// Radius in pixels of the circle of a bar of |flaeche| cm² at the editor's scale (2 to
// MaxStabRadius).
int StabRadius(double flaeche);

// A prestrained polygon with the current pen: filled green (concrete) or blue, hatched in the
// pen's colour stift vertically for a curvature k.z, horizontally for k.y.
void ZeichneVordehnungsflaeche(platform::Canvas& c, const std::vector<platform::Punkt>& ecken, bool beton,
                               platform::Farbe stift, double ky, double kz);
// The order in which the polygons of q are painted: by their layers' rank from the outside in
// (Polygonschichten::Rang), a recess before a solid polygon of its area, so that what refills a
// recess is painted over it and a recess in the refill over that.
std::vector<int> Zeichenfolge(const QuerschnittsListen& q);

// The whole picture: background, polygons from the outside in (the recesses in the background
// colour), outlines, bars, points, selection marks, grid and axis figure. Orients the polygons and
// computes the centroid first.
void ZeichneQuerschnitt(platform::Canvas& c);
// One point of PktListe with its circle, cross, prestrain marks and labels.
void ZeichnePunkt(platform::Canvas& c, int index);
// Outline of polygon g as layer 9 draws it (red when selected, else by material and prestrain).
void ZeichnePolygonUmriss(platform::Canvas& c, TGruppe& g);
// Outline of polygon g in one colour (width 1).
void ZeichnePolygonUmriss(platform::Canvas& c, TGruppe& g, platform::Farbe farbe);
void LoescheZeichenflaeche(platform::Canvas& c);
void ZeichneRaster(platform::Canvas& c);
void ZeichneKoordinatenkreuz(platform::Canvas& c);

// Diagonal cross of width 2 in the current pen colour (then width 1).
void ZeichneMarkierung(platform::Canvas& c, int x, int y);
// Diagonal cross with the current pen.
void ZeichneKreuz(platform::Canvas& c, int x, int y);
// Background of a drawing area with a sunken frame.
void ZeichneRahmen(platform::Canvas& c, int breite, int hoehe, bool gefuellt);
// x/y axis arrows in the colour.
void ZeichneAchsenpfeile(platform::Canvas& c, int x, int y, platform::Farbe farbe);
// Y/Z axis figure in blue about pixel (x, y); an origin beyond any canvas (as of a section far from
// it, zoomed in) is held at ±2^30 pixels, so that the figure's pixels stay within an int.
void ZeichneAchsenkreuz(platform::Canvas& c, long long x, long long y);
// Dimension lines with ticks and the length in metres.
void ZeichneBemassungH(platform::Canvas& c, int x1, int y1, int seite, platform::Farbe farbe, double laenge, int y2,
                       int x2);
void ZeichneBemassungV(platform::Canvas& c, int x1, int y1, int seite, platform::Farbe farbe, double laenge, int y2,
                       int x2);

} // namespace sektra2
