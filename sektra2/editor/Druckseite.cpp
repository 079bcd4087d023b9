/*
 * Draws the section as a picture of the configured size and replays it, scaled, onto a page of
 * fixed size. It is centred across the page and starts at the top margin.
 */
#include "sektra2/editor/Druckseite.h"

#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Querschnittsbild.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cmath>

namespace sektra2 {

bool QuerschnittDruckseite(platform::Picture& seite)
{
    platform::Picture bild;
    double flaeche = 0.0;
    const bool gezeichnet = ZeichneQuerschnittMetafile(bild, Einstellungen[EditorPos::BildBreite], Einstellungen[EditorPos::BildHoehe],
                                                       Einstellungen[EditorPos::Schriftgroesse], true, EditorQuerschnitt, flaeche);
    // Stands before the failure check, so the pixel positions are recomputed even when no picture
    // came about.
    PixelRechnen();
    if (!gezeichnet || bild.Breite() <= 0 || bild.Hoehe() <= 0) return false;
    seite = platform::Picture(DruckseiteBreite, DruckseiteHoehe);
    const int rand = DruckseiteBreite / 20;
    // The tighter direction decides. The margin is 105, which leaves 1890 by 2760; a picture of
    // 1000 by 1000 gets scale 1.89 and dx = 105.
    const double skala = std::min(static_cast<double>(DruckseiteBreite - 2 * rand) / bild.Breite(),
                                  static_cast<double>(DruckseiteHoehe - 2 * rand) / bild.Hoehe());
    const int dx = static_cast<int>(std::lround((DruckseiteBreite - skala * bild.Breite()) / 2.0));
    bild.Abspielen(seite, skala, dx, rand);
    return true;
}

} // namespace sektra2
