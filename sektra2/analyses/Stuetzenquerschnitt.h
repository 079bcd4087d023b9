#pragma once

#include <string>

// The column section of the model-column method in the editor's lists: rectangle or circle with
// their bars, the materials from the model-column table and the strain limits they set.
namespace sektra2 {

struct MSVBaustoffe;
struct ModellstuetzenEingabe;
struct MSVWerte;

// The factor by which a regular 32-gon exceeds the circle's radius to have the circle's area.
double Faktor32Eck();

// Arrangements of the rectangle's bars.
inline constexpr int R2Verschmiert = 1, R2Staebe = 2, R4Verschmiert = 3, R4Staebe = 4;

// Fewest bars of an arrangement with a number of bars (R2 and R4: 4; circle: 6).
int MindestStabanzahl(bool kreis);

// The largest recess d.i whose 32-gon lies in the core inside d.bü (the polygon of concrete it is
// cut from): of the rectangle b × h, the smaller side of the core over Faktor32Eck; of the circle
// d.a, the core's diameter (below 0 where there is no core).
double GroessteAussparungRechteck(double b, double h, double dbu);
double GroessteAussparungKreis(double da, double dbu);
// Whether the recess d.i is no larger than the largest, up to the rounding of typed values.
bool PasstInDenKern(double di, double groesste);
// Whether it is as large as the largest, up to that rounding: of the circle, the core itself.
bool FuelltDenKern(double di, double groesste);

// ErzeugeStuetzenQuerschnitt: core, border (d.bü > 0) and recess (d.i > 0) polygons and the bars
// of group 1; nothing when the core has no width or height.
void ErzeugeStuetzenQuerschnitt(int anordnung, int n, double b, double h, double d1, double dbu, double di);
// ErzeugeKreisQuerschnitt: the circle's polygons and n bars; nothing when the core has no
// radius or the recess does not fit inside it; neither core nor recess where the recess is the
// core (FuelltDenKern), which would take it off whole.
void ErzeugeKreisQuerschnitt(int n, double da, double di, double d1, double dbu);
// VerteileBewehrungslage: n bars (an odd n raised by 1) of As/n each along the layer from
// (y1, z1) to (y2, z2) with the second moment of a uniform layer.
void VerteileBewehrungslage(int n, double As, double y1, double z1, double y2, double z2);
// ErzeugeStab: one bar of group 1.
void ErzeugeStab(double flaeche, double y, double z);

// Materials 0 (concrete), 1 (steel) and 2 (border, d.bü > 0) from the chosen entries, and the
// strain limits of the library from them.
void ErzeugeStuetzenBaustoffe(const ModellstuetzenEingabe& e, const MSVBaustoffe& b);

// BerechneK2 for the total bar area (cm²): (ω + 1 − |N|/N.cd) / (ω + 0.6) within 0..1 for a
// compressed column, else 1. Without a concrete strength (f.cd = 0) K2 = 1 and `hinweis` says so.
double BerechneK2(const MSVWerte& w, double AsTot, std::string* hinweis = nullptr);
// WaehleStabdurchmesser for the area of one bar (cm²): the next diameter of the series, mm.
double WaehleStabdurchmesser(const MSVWerte& w, double flaeche);

} // namespace sektra2
