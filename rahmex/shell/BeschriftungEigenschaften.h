#pragma once

#include <array>
#include <string>

#include "platform/core/Canvas.h"

namespace rahmex {

// A field of the annotation properties dialog with its changed mark (set when the user edits it).
struct TEigenschaftsFeld {
    std::string text;
    bool geaendert = false;
};
struct TFarbFeld {
    platform::Farbe farbe = platform::clWhite;
    bool geaendert = false;
};

// The fields of the dialog: points 1 to 6 (index 0 to 5), text, line width, text size and the
// line, fill and text colours.
struct TBeschriftungEigenschaften {
    std::array<TEigenschaftsFeld, 6> x, y;
    TEigenschaftsFeld text, linienbreite, textgroesse;
    TFarbFeld linienfarbe, fuellfarbe, textfarbe;
    int anzahl = 0;   // selected annotations
};

// Which kinds (TBeschriftung::Typ) have a property; point k is 1 to 6.
bool HatFuellung(int typ);
bool HatLinie(int typ);
bool HatTextfarbe(int typ);
bool HatTextgroesse(int typ);
bool HatText(int typ);
bool HatPunkt(int typ, int k);

// The fields for the selected annotations: a value shows where all of them that have the
// property share it; the colour panels show the last one's colour. All marks cleared.
TBeschriftungEigenschaften ZeigeBeschriftungEigenschaften();

// "1 selektiertes Objekt" or "<n> selektierte Objekte" (English: "selected object(s)").
std::string AnzahlText(int anzahl);

// Writes the changed fields into the selected annotations of the kinds that have them, as one
// undo step, then recomputes the screen positions and redraws. A line width or text size that
// is no whole number throws KonvertierungsFehler before anything changes.
void SchreibeBeschriftungEigenschaften(const TBeschriftungEigenschaften& f);

} // namespace rahmex
