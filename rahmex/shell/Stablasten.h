#pragma once

#include "platform/core/Canvas.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

struct TBelastung;

// One bar load from its stored symbol points, in the colour and width of its kind (red when
// selected): load areas, force arrows, moments and rotations, pre-strain bands, and with
// FedernAnzeigen springs and bedding with the numbers of their spring laws; the values of forces
// in the value labels' font `schrift`.
void ZeichneStablasten(platform::Canvas& c, const TBelastung& last, const TWertschrift& schrift = EingestellteWertschrift());

// Force arrow with its tip at (x1, y1) and its tail at (x2, y2), the value in kN at the tail.
void ZeichneKraftpfeil(platform::Canvas& c, int x1, int y1, int x2, int y2, double wert,
                       const TWertschrift& schrift = EingestellteWertschrift());
// Curved arrow of a moment on a bar with its value in kNm above it.
void ZeichneStabmoment(platform::Canvas& c, int x, int y, int radius, double wert);
// Curved arrow of an imposed rotation on a bar with its value in mrad above it.
void ZeichneStabverdrehung(platform::Canvas& c, int x, int y, int radius, double wert);

} // namespace rahmex
