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
// labels found no room (`ausgelassen`, none for 0); in Arial of `schriftgroesse` points (0: the
// drawing's font size).
void DruckeLegenden(platform::Canvas& c, int breite, int hoehe, int ausgelassen = 0, int schriftgroesse = 0);
// The boxes of the texts DruckeLegenden writes, with room for a count of up to five digits, their
// extents measured by `mass` (the canvas's estimate without one).
std::vector<TTextRahmen> LegendenRahmen(int breite, int hoehe, int schriftgroesse, const tavolo::Textmass& mass);
// The value labels' size (pixels at 96 per inch, ErgebnisSchriftgroesse's measure) on a page that
// prints its picture's texts at `faktor` of their size: the smallest whose labels print at the
// page's smallest own text (6 pt) or larger. No larger, so that the page leaves them more room
// than the screen; no smaller, so that they stay readable: those that find no room are counted.
int Markengroesse(double faktor);
// The whole page: the graphic rectangle as a picture of 96 pixels per inch of paper (fewer where
// the drawing's font is so small that its smallest text would print below 6 pt), so that its texts
// print at their size in points whatever the sizes of window and page. Into it the view
// (Seitenansicht: a view that follows the model, fitted to the page, fitted anew into the picture;
// otherwise the printed part of the main window's view taken whole about its centre), drawn as a
// page draws it (TZeichenkontext::seite), its value labels in the page's size (Markengroesse) and
// measured by `mass` as the page writes them, clear of the legends; over it the legends, no
// smaller than the footer's 8 pt, which say how many labels found no room; then the frame. The
// view and the labels' size are handed to the drawing: settings, the main window's view, its
// stored pixel positions and the status bar stay as they are. Returns what became of the value
// labels.
// abspielen plays a picture onto c with a scale and an offset (default: Picture::Abspielen).
using BildAbspielen = std::function<void(const platform::Picture&, platform::Canvas&, double, int, int)>;
TMarkenbilanz DruckeGrafikSeite(platform::Canvas& c, const Drucklayout& l, int seiteB, int seiteH, int PW, int PH,
                                const GrafikDruckTexte& t, const BildAbspielen& abspielen = {},
                                const tavolo::Textmass& mass = {});

} // namespace rahmex
