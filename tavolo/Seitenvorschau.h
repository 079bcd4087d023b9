#pragma once

#include <string>
#include <vector>

// Page preview arithmetic: the visible window of a page, its fit to the drawing area, zooming,
// and the pages a print range names.
namespace tavolo {

// The visible part of a page (page units) and its mapping to the drawing area.
struct Vorschauansicht {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0; // window: left, right, top, bottom
    double dx = 0, dy = 0;                 // its width and height
    double v = 1;                          // pixels per page unit
    double ksx = 0, ksy = 0;               // pixel position of the page's left and top edge
    int zoomStatus = 0;                    // 0: a resize returns to the whole page

    // The whole page of w × h units with a margin of one per cent.
    void ZoomAlles(double w, double h);
    // Widens the window to the drawing area's proportions (W × H pixels) and sets v, ksx, ksy;
    // false (nothing changed) for an empty area or window.
    bool Einpassen(int W, int H);
    // Keeps the centre; the new half-size is faktor times the current size (0.4 zooms in).
    void Zoomen(double faktor);
    // The page width with a strip of 20 units at the window's middle height.
    void Seitenbreite();
    // A zoom box in pixels becomes the window; a box without width or height is ignored.
    bool ZoomBox(int xa, int ya, int xb, int yb);
    // The page rectangle on the drawing area for a page of w × h units: left, top, right, bottom.
    std::vector<int> Seitenrechteck(double w, double h) const;
};

// Range choice of the preview.
enum class Druckbereich { Alle, Aktuelle, VonBis };

// Page indices (from 0) that the range prints; von and bis are the typed page numbers in any order.
std::vector<int> DruckSeiten(Druckbereich bereich, int anzahl, int aktuelle, int von, int bis);

// The printer as the preview's properties show it.
struct DruckerWerte {
    double druckBreiteMm = 0, druckHoeheMm = 0;   // printable area
    int papierBreitePx = 0, papierHoehePx = 0;    // physical page in printer pixels
    int dpiX = 0, dpiY = 0;
};

// Texts of the labels LabPapier, LabArea and LabResolution (one decimal, trailing zeros
// dropped, a decimal comma in German).
struct DruckerTexte {
    std::string papier, bereich, aufloesung;
};
DruckerTexte DruckerwerteTexte(const DruckerWerte& w, bool englisch);

} // namespace tavolo
