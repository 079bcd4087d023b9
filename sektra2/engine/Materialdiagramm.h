#pragma once

#include "platform/core/Canvas.h"
#include "platform/core/Picture.h"
#include "sektra2/engine/Sektra2Export.h"
#include "sektra2/engine/TMaterial.h"

#include <array>
#include <vector>

// The stress-strain diagram of chosen materials: compression to the right and up, ranges,
// grid, ultimate-strain markers, one curve per material and the legend. Shared by the section
// editor and the frame program, each with its own settings and limits; the curves are the
// laws' own stresses (TMaterial::Sigma) without the tension factor.
namespace sektra2 {

struct Diagrammparameter {
    int Breite = 600, Hoehe = 400, Schrift = 10;   // picture in pixels, font size fs
    std::array<platform::Farbe, 6> Farben{};         // curve colours, by material k mod 6
    std::array<int, 6> Stiftbreiten{1, 1, 1, 1, 1, 1};
    double BetonDruck = -3.5, BetonZug = 0.1, StahlDruck = -5.0, StahlZug = 25.0;   // mm/m
    bool Englisch = false;
};

// Tick step for a target spacing d: 1, 2, 2.5, 5, 10 … upwards, 0.5, 0.25, 0.2, 0.1 …
// downwards; 1 for a spacing that is no positive finite number.
SEKTRA2_EXPORT double Teilungsschritt(double d);
// Dashed line with dashes and gaps of length d.
SEKTRA2_EXPORT void ZeichneStrichlinie(platform::Canvas& c, int x1, int y1, int x2, int y2, int d);
// Leader, boxed "strain / stress" below (richtung 1) or above (−1) and a red cross; nothing
// for a stress of exactly 0. The numbers with the decimal separator of the language, as the axes.
SEKTRA2_EXPORT void ZeichneWertmarke(platform::Canvas& c, int x, int y, double spannung, double dehnung, int richtung,
                                     bool englisch);
// The diagram of the prepared materials. A law without extent gives a ±1 range and a picture
// smaller than four font sizes a plot of at least one pixel.
SEKTRA2_EXPORT platform::Picture ZeichneMaterialdiagramm(const std::vector<const TMaterial*>& gewaehlt,
                                                         const Diagrammparameter& p);

} // namespace sektra2
