#pragma once

namespace rahmex {

struct TAusschnitt;
struct TBeschriftung;

// Pixel positions of everything on the global model for the view v, in this order: the
// anchors of the mouse editing, the nodes, the load maxima, length and angle of every bar
// with loads, the annotations. The caller makes sure that v is valid.
void BerechneBildschirmKoordinaten(const TAusschnitt& v);

// Screen points of one annotation by its kind; `breite` is the width of the drawing area
// (layer bands run across it). An aligned dimension chain (Typ 22) also gets its world point 4.
void BerechneBeschriftungsPunkte(TBeschriftung& b, const TAusschnitt& v, int breite);

// The view of the drawing being made, which the stored pixel positions belong to: the one handed
// to it (TZeichenansicht), else the main window's (Ausschnitt).
const TAusschnitt& Zeichenansicht();

// Hands the drawings made while it lives a view of their own (none: the main window's), with the
// pixel positions for it; afterwards those of the view before. The main window's view stays.
class TZeichenansicht {
public:
    explicit TZeichenansicht(const TAusschnitt* ansicht);
    ~TZeichenansicht();
    TZeichenansicht(const TZeichenansicht&) = delete;
    TZeichenansicht& operator=(const TZeichenansicht&) = delete;

private:
    const TAusschnitt* vorher_;
    bool gesetzt_;
};

} // namespace rahmex
