#pragma once

#include "platform/core/Canvas.h"

#include <string>

// Editing aids on the edited section: recesses behind the bars (net concrete area), the
// duplicate-polygon warning and the stress labels of a shown strain result.
namespace sektra2 {

struct QuerschnittsListen;

// The question of the net-area command.
std::string AussparungenFrage();
// Asks, records one undo step and gives every bar inside a solid polygon a partner point of
// negative area; returns the report (also shown in an information box), empty when declined.
std::string ErzeugeAussparungen();

// Largest and smallest stress of every polygon and bar group of the section under the strain
// plane of the shown result. w is the editor's section as calculated (WirksamerQuerschnitt);
// without it the labels make it.
void ZeichneSpannungslegende(platform::Canvas& c);
void ZeichneSpannungslegende(platform::Canvas& c, const QuerschnittsListen& w);
// One label at (x, y): σ in N/mm² with 2 decimals; richtung +1 below, −1 above (turned over
// when My of the current load case is negative). Returns the right edge of its box.
int ZeichneSpannungsmarke(platform::Canvas& c, int x, int y, double sigma, int richtung);
// Right-most pixel of the labels drawn since the legend started (width of the picture export).
extern int SpannungsmarkenRand;

} // namespace sektra2
