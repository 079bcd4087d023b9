#pragma once

#include "platform/core/Canvas.h"

// Overlays of the editor drawing: the current load case with its reference point, the
// compression zones and lines of equal strain of a shown result, the list of the materials in
// use and the safety line.
namespace sektra2 {

struct QuerschnittsListen;
struct TGruppe;

inline constexpr platform::Farbe clPurple = platform::RGB(128, 0, 128);
inline constexpr platform::Farbe clDruckBlau = platform::RGB(80, 80, 255);
inline constexpr platform::Farbe clWarnRosa = platform::RGB(255, 112, 144);
inline constexpr platform::Farbe clFastSchwarz = platform::RGB(16, 16, 16);

// Centroid mark, reference point and the arrows of the current load case; sets
// BezugspunktY/Z. Without a load case a note instead.
void ZeichneBelastung(platform::Canvas& c);
// The compression zone of one polygon, and of every polygon.
void ZeichneDruckzone(platform::Canvas& c, TGruppe& g);
void ZeichneDruckzonen(platform::Canvas& c);
void ZeichneDehnungsverteilung(platform::Canvas& c);
// The line of strain `wert` (mm/m) through (y, z), parallel to the zero line, across the window.
void ZeichneDehnungslinie(platform::Canvas& c, double wert, double y, double z);
// Returns the number of lines written. w is the editor's section as calculated
// (WirksamerQuerschnitt); without it the list makes it.
int ZeichneBaustoffliste(platform::Canvas& c);
int ZeichneBaustoffliste(platform::Canvas& c, const QuerschnittsListen& w);
// "Sicherheit = …" above the m lines of the material list.
void ZeichneSicherheitszeile(platform::Canvas& c, int m);
// Note of a stale interactive strain state (drawn instead of computing inside the paint).
void ZeichneInteraktivHinweis(platform::Canvas& c);

} // namespace sektra2
