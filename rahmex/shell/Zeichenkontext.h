#pragma once

#include <string>

#include "platform/core/Canvas.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

struct TAusschnitt;
struct TKnoten;
class TWertmarken;

// What a drawing finds as it draws: the range of the values it draws and the sums of the
// reactions, which its text block writes.
struct TZeichenbefund {
    double min = 1E35, max = -1E35;
    std::string auflagerSummen;
};

// What a drawing of the model is made with besides the model, the settings and the drawing
// options, handed from its entry point to every part that draws: the view (none: the main
// window's, at the pixel positions stored for it; a view of its own: each position computed
// from the world coordinates where it is drawn, the stored ones stay as they are), the value
// labels' size, whether a printed page draws it (the page writes the legends itself: no text
// block, raster or legend, the edge rulers' numbers not kept clear of a text block), the value
// labels of a drawing of the whole model, which its parts hand their labels and lines to (none:
// each part writes its labels at once), and where the drawing keeps what it finds (none: the
// main window's ErgebnisMin, ErgebnisMax and AuflagerSummenText).
struct TZeichenkontext {
    const TAusschnitt* ansicht = nullptr;
    int markengroesse = 0;   // pixels; 0: the setting ErgebnisSchriftgroesse
    bool seite = false;
    TWertmarken* marken = nullptr;
    TZeichenbefund* befund = nullptr;

    bool EigeneAnsicht() const { return ansicht != nullptr; }
    // The view drawn.
    const TAusschnitt& Ansicht() const;
    // The value labels' font: markengroesse (else the setting), bold as the setting SchriftFett.
    TWertschrift Wertschrift() const;
    // A node's pixel position in the view drawn.
    platform::Punkt Pixel(const TKnoten& k) const;
    // The range of the values drawn and the sums of the reactions, where the drawing keeps them.
    double& BereichMin() const;
    double& BereichMax() const;
    std::string& Auflagersummen() const;
};

} // namespace rahmex
