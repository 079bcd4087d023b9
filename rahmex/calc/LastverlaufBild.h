#pragma once

#include "platform/core/Sammlung.h"
#include "rahmex/model/Berechnungsparameter.h"
#include "rahmex/model/TLastverlauf.h"

namespace platform {
class Canvas;
}

// The graph of the load histories of the load-history window, on any canvas.
namespace rahmex {

// Draws every history over the load steps 0..N of p on a canvas of breite × hoehe pixels: grid,
// axes, the histories in grey, the selected one in blue with red crosses at its marked steps,
// and which of shrinkage, prestress and creep it scales. Returns the bottom of the plot area
// (the lower end of the step marker).
int ZeichneLastverlauf(platform::Canvas& c, int breite, int hoehe, const platform::Sammlung<TLastverlauf>& verlaeufe,
                       const TBerechnungsparameter& p, int gewaehlt);

// Column of the step marker of step s in a drawing `breite` pixels wide.
int SchrittmarkeX(int breite, int n, int s);

// Moves the step marker from step `von` to step `nach` with the inverting pen (a marker drawn
// twice vanishes); steps outside 0..n are not drawn. The pen is plain copy afterwards.
void BewegeSchrittmarke(platform::Canvas& c, int breite, int unten, int n, int von, int nach);

} // namespace rahmex
