#pragma once

#include <string>

#include "platform/core/Sammlung.h"

namespace rahmex {

struct TKnoten;
struct TBeschriftung;

// The visible window of the model plane (m, y upwards), its scale and the pixel position of
// its origin. One scale for x and y after every fit.
struct TAusschnitt {
    double AusschnittXMin = 0.0, AusschnittXMax = 0.0; // m
    double AusschnittYMin = 0.0, AusschnittYMax = 0.0; // m
    int BildBreitePix = 0, BildHoehePix = 0;           // rectangle of the last fit
    double MeterProPixelX = 0.0, MeterProPixelY = 0.0;
    int UrsprungPixX = 0;   // trunc(AusschnittXMin / MeterProPixelX)
    int UrsprungPixY = 0;   // trunc(AusschnittYMax / MeterProPixelY)
    double Rasterweite = 0.0; // m

    // World to pixel: the quotient is cut towards zero before the origin is subtracted.
    int PixX(double x) const;
    int PixY(double y) const;
    // Pixel to world (the mouse editing's inverse).
    double RealX(int xPix) const { return (static_cast<double>(xPix) + UrsprungPixX) * MeterProPixelX; }
    double RealY(int yPix) const { return (static_cast<double>(UrsprungPixY) - yPix) * MeterProPixelY; }
    // Both scales positive and finite: the mapping can be used.
    bool Gueltig() const;

    bool operator==(const TAusschnitt&) const = default;
};

// The view of the main window.
extern TAusschnitt Ausschnitt;

// Extent of nodes and annotations in m.
struct TAusdehnung {
    double XMin = 0.0, XMax = 0.0, YMin = 0.0, YMax = 0.0;
};

// Extent of the model for "zoom all"; false when there is nothing to fit (no node, and no
// annotation or annotations hidden). A layer (Typ 1) widens only y, a dimension chain
// (Typ 20 to 22) counts with its points 1 to 3.
bool ModellAusdehnung(const platform::Sammlung<TKnoten>& knoten,
                      const platform::Sammlung<TBeschriftung>& beschriftungen, bool beschriftungenZeigen,
                      TAusdehnung& a);

// Fits the current window into the rectangle: a 10 % margin unless `fest`, a zero width or
// height becomes 2 m, the scale of the tighter direction for both, the window widened in the
// other. False (view unchanged) when the rectangle has no area.
bool PasseFensterEin(TAusschnitt& v, int links, int oben, int rechts, int unten, bool fest);
// Pixels that symbols drawn at a fixed size (loads) reach beyond the model's rectangle.
struct TPixelRand {
    int links = 0, oben = 0, rechts = 0, unten = 0;
    bool operator==(const TPixelRand&) const = default;
};
// Whether the model's rectangle keeps a quarter of each direction of a rectangle of the given
// size inside its 10 % margin with the symbols' pixels beside it.
bool RandPasst(const TPixelRand& rand, int breite, int hoehe);
// PasseFensterEin (not fixed) for the current window with the symbols' pixels beside it: the
// model's rectangle and the symbols together take the rectangle less its 10 % margin. Without
// room for the symbols (a rectangle smaller than they are) the plain fit.
bool PasseFensterEinMitRand(TAusschnitt& v, int links, int oben, int rechts, int unten, const TPixelRand& rand);
// Scales the window about its centre with the pixel size of the last fit.
bool SkaliereFenster(TAusschnitt& v, double faktor);
// Keeps scale and centre for a new rectangle.
bool BehalteMassstab(TAusschnitt& v, int links, int oben, int rechts, int unten);

// Raster step: the smallest of 0.001, 0.002, 0.005, 0.01, … m not below the window width
// divided by (width / minAbstandPix + 1); at least rasterCm / 100. A smallest spacing of
// 0 or less counts as 5 pixels.
double Rasterweite(const TAusschnitt& v, int minAbstandPix, double rasterCm);
// x rounded to the nearest multiple of the step, halves away from zero; unchanged when the
// raster is off or the step is not positive.
double RundeAufRaster(double x, double rasterweite, bool rasterAktiv);

// Visible range for the status bar: " x = [ a / b ]  y = [ c / d ]".
std::string AusschnittText(const TAusschnitt& v);

} // namespace rahmex
