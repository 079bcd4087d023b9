#pragma once

namespace platform {
class Canvas;
}

namespace rahmex {
struct TAusschnitt;
}

// The view routines of the main window on the global view `Ausschnitt` and the global model.
// Every fit or zoom writes the visible range into status panel 2 of the main window.
namespace rahmex {

// Fits the current window into the rectangle (margin when AusschnittFest is 0), then screen
// positions and raster step.
void SetzeAusschnitt(int links, int oben, int rechts, int unten);
// The window := the extent of nodes and shown annotations (−5 … 5 m for an empty model); fitted,
// and without AusschnittFest fitted again so that what is drawn at a size in pixels beside the
// nodes (loads, the shown result quantity with its value labels, reactions) lies inside.
// `nebenFenstern`: into what the program's windows beside the drawing area leave free of it
// (THauptAnsicht::VerdeckteFlaechen); else into the whole rectangle (a printed view).
void ZoomeGesamtsystem(int links, int oben, int rechts, int unten, bool nebenFenstern = true);
// ZoomeGesamtsystem on the main window's view `ansicht` (the stored pixel positions left for it),
// without the status bar and the raster step; false (the view unchanged) where the rectangle has
// no area.
bool PasseGesamtsystemEin(TAusschnitt& ansicht, int links, int oben, int rechts, int unten, bool nebenFenstern);
// The same for a printed page's own view into the whole rectangle, what is drawn beside the nodes
// measured in that view and with value labels of `markengroesse` pixels; the stored pixel
// positions stay as they are.
bool PasseSeitenansichtEin(TAusschnitt& ansicht, int links, int oben, int rechts, int unten, int markengroesse);
// Metres per pixel of the model itself in the main window's drawing area: in a view that follows
// the model the scale at which Zoom all fits the model's extent with its margin, before it makes
// room for what is drawn at a size in pixels beside it (which only makes the view coarser); in a
// kept view its own scale.
double ModellMeterProPixel();
// Redraws the main window's drawing area; a view that follows the model (AusschnittFest 0) is
// fitted to what is drawn now first.
void ZeichneImFolgendenAusschnitt();
// Scales the window about its centre and draws the model on c.
void ZoomeMitFaktor(platform::Canvas& c, int links, int oben, double faktor, int rechts, int unten);
// Keeps scale and centre for a new rectangle; the raster step is left to the caller.
void PasseAusschnittAn(int links, int oben, int rechts, int unten);
// Recomputes every stored pixel position from the current view.
void BerechneBildschirmKoordinaten();
// Rasterweite of the view from its window and the settings.
void BerechneRasterweite();
// A world coordinate rounded to the raster when the raster is in use (setting RasterAktiv).
double RundeAufRaster(double x);

} // namespace rahmex
