#pragma once

#include <functional>
#include <string>

#include "rahmex/output/GrafikDrucklayout.h"

namespace platform {
class Canvas;
class Picture;
}

// The page of the graphic print drawn on the printer's canvas.
namespace rahmex {

// Texts of the page that come from outside the model.
struct GrafikDruckTexte {
    std::string datum;          // today, short format
    std::string version;        // version line of the about box
    std::string beschriftung;   // caption of the results window
};

// Page frame, header and footer; seiteB, seiteH: the page in printer pixels.
void DruckKopf(platform::Canvas& c, const Drucklayout& l, int seiteB, int seiteH, const GrafikDruckTexte& t);
// The section legend and, with a result shown, the combination label at the bottom corners of a
// drawing of breite × hoehe pixels, in the drawing's font.
void DruckeLegenden(platform::Canvas& c, int breite, int hoehe);
// The whole page: the view of PW × PH pixels drawn into a picture (GrafikDruckAktiv set only
// meanwhile, also when the drawing fails) and stretched into the graphic rectangle, fitted to
// the page whole and centred, else the part of the graphic's proportions; over it the legends,
// scaled as the view; then the frame.
// abspielen plays a picture onto c with a scale and an offset (default: Picture::Abspielen).
using BildAbspielen = std::function<void(const platform::Picture&, platform::Canvas&, double, int, int)>;
void DruckeGrafikSeite(platform::Canvas& c, const Drucklayout& l, int seiteB, int seiteH, int PW, int PH,
                       const GrafikDruckTexte& t, const BildAbspielen& abspielen = {});

} // namespace rahmex
