/*
 * Moves the view's window for wheel and arrow steps and tells when it has become too small to zoom
 * further. The limits are only reported: the shifting functions do not check them.
 */
#include "rahmex/shell/Ansichtsbefehle.h"

#include "platform/core/Dialoge.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Ausschnitt.h"

namespace rahmex {

namespace {

inline constexpr double KleinsterAusschnitt = 0.1;   // m
inline constexpr double RadFaktor = 0.96;

void Verschiebe(TAusschnitt& v, double sx, double sy)
{
    v.AusschnittXMin += sx;
    v.AusschnittXMax += sx;
    v.AusschnittYMin += sy;
    v.AusschnittYMax += sy;
}

} // namespace

bool MaximalerZoomX(const TAusschnitt& v) { return v.AusschnittXMax - v.AusschnittXMin < KleinsterAusschnitt; }

bool MaximalerZoomY(const TAusschnitt& v) { return v.AusschnittYMax - v.AusschnittYMin < KleinsterAusschnitt; }

void MeldeMaximalenZoom()
{
    platform::Dialoge().MessageBox(SprachText("Maximaler Zoom erreicht!", "Maximum Zoom reached"),
                                   SprachText("Abbruch", "Cancel"), platform::MB::OK | platform::MB::ICONERROR);
}

// Shifts the window towards the mouse pointer and returns the zoom factor, which is left to the
// caller to apply. With w = 800, px = 600 and a window 10 m wide, fx is -0.5 and the window moves
// 0.2 m to the right. Backwards the shift is reversed and the factor is 1 / 0.96.
double RadSchritt(TAusschnitt& v, int px, int py, int w, int h, bool vorwaerts)
{
    const double dx = v.AusschnittXMax - v.AusschnittXMin;
    const double dy = v.AusschnittYMax - v.AusschnittYMin;
    const double fx = w > 0 ? static_cast<double>(w / 2 - px) / w * 2.0 : 0.0;
    const double fy = h > 0 ? static_cast<double>(h / 2 - py) / h * 2.0 : 0.0;
    const double sx = -dx * fx / 25.0;
    const double sy = dy * fy / 25.0;
    if (vorwaerts) {
        Verschiebe(v, sx, sy);
        return RadFaktor;
    }
    Verschiebe(v, -sx, -sy);
    return 1.0416666666666667;
}

void PfeilSchritt(TAusschnitt& v, int dx, int dy, int w, int h)
{
    // One step is a sixteenth of the drawing area in whole pixels: 800 pixels at 0.01 m give 0.5
    // m, fewer than 16 give no movement.
    Verschiebe(v, dx * (w / 16) * v.MeterProPixelX, dy * (h / 16) * v.MeterProPixelY);
}

} // namespace rahmex
