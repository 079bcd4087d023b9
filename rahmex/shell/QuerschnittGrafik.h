#pragma once

#include "rahmex/shell/Zeichenkontext.h"

namespace platform {
class Canvas;
}

namespace rahmex {

struct TQuerschnitt;

// Edges of a section across the bar axis in m: upper and lower edge, inner (hollow) edges and
// the positions of the upper and lower reinforcement; 0 where the section has none.
struct TQuerschnittRaender {
    double Oben = 0.0, Unten = 0.0;
    double InnenOben = 0.0, InnenUnten = 0.0;
    double BewehrungOben = 0.0, BewehrungUnten = 0.0;
};
TQuerschnittRaender QuerschnittRaender(const TQuerschnitt& q);
// Shape code of a section (ExtraVar[QSForm::Slot]).
int QuerschnittsForm(const TQuerschnitt& q);

// Metres per pixel of the section graphics: the view's scale enlarged by
// the setting QuerschnittsbildGroesse in per cent (100 = true to scale); 0 when there is no usable scale.
double QuerschnittsMassstab(const TZeichenkontext& kontext = {});

// Bar `stabNr` as a band of its section depth to scale, tapering from the start to the end
// section, with the inner (hollow) band and the reinforcement layers.
void ZeichneQuerschnittBand(platform::Canvas& c, int stabNr, const TZeichenkontext& kontext = {});
// Small pictures of the bar's sections: one at the middle, or the start and end sections at
// the quarter points of a haunched bar.
void ZeichneQuerschnittSymbole(platform::Canvas& c, int stabNr, const TZeichenkontext& kontext = {});
// The picture of section `querschnittNr` centred at (x, y), turned with the bar (winkel, radians).
// A reinforced-concrete section without a shape code becomes a rectangle (shape code 1).
void ZeichneQuerschnittSymbol(platform::Canvas& c, int x, int y, int querschnittNr, double winkel,
                              const TZeichenkontext& kontext = {});
// Filled rectangle centred at (x, y) shifted `quer` across and `laengs` along the bar (pixels),
// `tiefe` across and `breite` along the bar; at least 2 pixels each way.
void ZeichneGedrehtesRechteck(platform::Canvas& c, int x, int y, double winkel, double tiefe, double breite,
                              double quer, double laengs);

} // namespace rahmex
