#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rahmex/output/GrafikDrucklayout.h"
#include "rahmex/shell/Wertmarken.h"
#include "tavolo/TextDruckseiten.h"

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
// The section legend at the bottom left corner of a drawing of breite × hoehe pixels and, with a
// result shown, at its bottom right corner the combination label and above it how many value
// labels found no room (`ausgelassen`, none for 0); in the drawing's font.
void DruckeLegenden(platform::Canvas& c, int breite, int hoehe, int ausgelassen = 0);
// The boxes of the texts DruckeLegenden writes, with room for a count of up to five digits, their
// extents measured by `mass` (the canvas's estimate without one).
std::vector<TTextRahmen> LegendenRahmen(int breite, int hoehe, const tavolo::Textmass& mass);
// The value labels' size (ErgebnisSchriftgroesse, pixels of the view) on a page that prints the
// view at skala of its ppz pixels per inch: `groesse`, made smaller until the labels print no
// larger than the page's smallest own text (6 pt), so that a page leaves them more room than
// the screen where its resolution lets small print stay sharp.
int Markengroesse(int groesse, double skala, int ppz);
// The whole page: the view of PW × PH pixels drawn into a picture (GrafikDruckAktiv set only
// meanwhile, also when the drawing fails) and stretched into the graphic rectangle, fitted to
// the page whole and centred (a view that follows the model, AusschnittFest 0: the model fitted
// anew into the graphic's proportions, the view kept), else the part of the graphic's
// proportions; over it the legends,
// scaled as the view; then the frame. The texts of the view are measured by `mass`, as the page
// writes them, and its value labels are placed for the page in their size on it (Markengroesse,
// by c's pixels per inch); they keep clear of the legends, which say how many found no room. Returns what became of the value labels.
// abspielen plays a picture onto c with a scale and an offset (default: Picture::Abspielen).
using BildAbspielen = std::function<void(const platform::Picture&, platform::Canvas&, double, int, int)>;
TMarkenbilanz DruckeGrafikSeite(platform::Canvas& c, const Drucklayout& l, int seiteB, int seiteH, int PW, int PH,
                                const GrafikDruckTexte& t, const BildAbspielen& abspielen = {},
                                const tavolo::Textmass& mass = {});

} // namespace rahmex
