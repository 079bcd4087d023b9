#include "rahmex/shell/ZeichneSystem.h"

#include "platform/core/Canvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Achsen.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/ZeichneKnoten.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex {

void ZeichneSystem(platform::Canvas& c, int links, int oben, int rechts, int unten)
{
    InitZeichenflaeche(c, links, oben, rechts, unten);

    if (TLastfall* lf0 = LastfallListe.Zeiger(0)) lf0->Anzeige = true;

    platform::Stift s = c.AktStift();
    s.farbe = Zeichenparameter.KnotenFarbe;
    s.breite = Zeichenparameter.KnotenStrichstaerke;
    c.SetzeStift(s);
    for (int i = 0; i < KnotenListe.Count(); ++i) ZeichneKnoten(c, i);

    if (!GrafikDruckAktiv && IntEinstellungen[1] == 1) ZeichneRaster(c);
    if (IntEinstellungen[6] == 1) ZeichneUrsprungsachsen(c);

    // The repaint has wiped out any rubber band: nothing to erase on the next mouse move.
    LetztPixX = -10;
    LetztPixY = -10;
}

void NeuZeichnen()
{
    if (THauptAnsicht* h = HauptAnsicht()) h->ZeichneNeu();
}

} // namespace rahmex
