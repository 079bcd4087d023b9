#include "rahmex/shell/ZeichneSystem.h"

#include <exception>

#include "platform/core/Canvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Achsen.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/Knotenlasten.h"
#include "rahmex/shell/Randbemassung.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Stablasten.h"
#include "rahmex/shell/Textblock.h"
#include "rahmex/shell/ZeichneKnoten.h"
#include "rahmex/shell/ZeichneStab.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex {

namespace {

inline constexpr int PosRaster = 1;
inline constexpr int PosAchsen = 6;

bool Angezeigt(int lastfall)
{
    const TLastfall* lf = LastfallListe.Zeiger(lastfall);
    return lf && lf->Anzeige;
}

void Lasten(platform::Canvas& c)
{
    if (LastenAnzeigen) {
        for (const auto& s : StabListe)
            for (const auto& l : s->Last1F)
                if (Angezeigt(l->Lastfall)) ZeichneStablasten(c, *l);
        for (int i = 0; i < KnotenlastListe.Count(); ++i) ZeichneKnotenlasten(c, i);
    } else if (FedernAnzeigen) {
        for (const auto& s : StabListe)
            for (const auto& l : s->Last1F)
                if (l->IstFederOderBettung()) ZeichneStablasten(c, *l);
    }
}

} // namespace

void ZeichneSystem(platform::Canvas& c, int links, int oben, int rechts, int unten)
{
    InitZeichenflaeche(c, links, oben, rechts, unten);

    ErgebnisMax = -1E35;
    ErgebnisMin = 1E35;
    for (int i = 0; i < StabListe.Count(); ++i) ZeichneStabErgebnis(c, i);

    // Springs and bedding belong to load case 0.
    if (TLastfall* lf0 = LastfallListe.Zeiger(0)) lf0->Anzeige = true;
    Lasten(c);

    platform::SetzeStiftFarbe(c, Zeichenparameter.KnotenFarbe, Zeichenparameter.KnotenStrichstaerke);
    for (int i = 0; i < KnotenListe.Count(); ++i) ZeichneKnoten(c, i);

    if (!GrafikDruckAktiv) TextblockBreite = ZeichneTextblock(c, rechts, unten);
    if (!GrafikDruckAktiv && IntEinstellungen[PosRaster] == 1) ZeichneRaster(c);
    try {
        ZeichneRandbemassung(c, links, oben, rechts, unten);
    } catch (const std::exception&) {
    }
    if (IntEinstellungen[PosAchsen] == 1) ZeichneUrsprungsachsen(c);

    // The repaint has wiped out any rubber band: nothing to erase on the next mouse move.
    LetztPixX = -10;
    LetztPixY = -10;
}

void NeuZeichnen()
{
    if (THauptAnsicht* h = HauptAnsicht()) h->ZeichneNeu();
}

} // namespace rahmex
