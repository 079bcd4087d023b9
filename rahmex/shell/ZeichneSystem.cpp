#include "rahmex/shell/ZeichneSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Canvas.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Achsen.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/Knotenlasten.h"
#include "rahmex/shell/QuerschnittGrafik.h"
#include "rahmex/shell/QuerschnittLegende.h"
#include "rahmex/shell/Randbemassung.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Stablasten.h"
#include "rahmex/shell/Textblock.h"
#include "rahmex/shell/ZeichneBeschriftungen.h"
#include "rahmex/shell/ZeichneAuflagerkraefte.h"
#include "rahmex/shell/ZeichneKnoten.h"
#include "rahmex/shell/ZeichneStab.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex {

namespace {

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

// Top of the highest text drawn on c (0 without texts).
int ObersteTextzeile(const platform::RecordingCanvas& c)
{
    int y = 0;
    for (const platform::Zeichenbefehl& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Text && !b.text.empty()) y = std::min(y, b.z[1]);
    return y;
}

} // namespace

TPixelRand LastenUeberstand()
{
    TPixelRand rand;
    if (KnotenListe.Leer()) return rand;
    int l = KnotenListe[0].xPix, r = l, o = KnotenListe[0].yPix, u = o;
    for (const auto& k : KnotenListe) {
        l = std::min(l, k->xPix), r = std::max(r, k->xPix);
        o = std::min(o, k->yPix), u = std::max(u, k->yPix);
    }
    platform::RecordingCanvas c;
    Lasten(c);
    const bool reaktionen = ErgebnisAnzeige == Ergebnisgroesse::Auflagerkraefte;
    int ueberlagerung = 0;
    if (reaktionen) {
        // Measured only: the range and the sums stay as the last drawing left them.
        const double min = ErgebnisMin, max = ErgebnisMax;
        const std::string summen = AuflagerSummenText;
        ZeichneAuflagerkraefte(c);
        // The text block and the section legend lie over the bottom rows of the drawing.
        platform::RecordingCanvas unten;
        InitZeichenflaeche(unten, 0, 0, 0, 0);
        ZeichneTextblock(unten, 0, 0);
        ZeichneQuerschnittLegende(unten, 0, 0, 0, 0);
        ueberlagerung = -ObersteTextzeile(unten);
        ErgebnisMin = min;
        ErgebnisMax = max;
        AuflagerSummenText = summen;
    }
    int bl = l, br = r, bo = o, bu = u;
    auto punkt = [&](int x, int y) {
        bl = std::min(bl, x), br = std::max(br, x);
        bo = std::min(bo, y), bu = std::max(bu, y);
    };
    using Art = platform::Zeichenbefehl::Art;
    platform::RecordingCanvas mass; // measures the texts (c's record stays as it is)
    for (const platform::Zeichenbefehl& b : c.Befehle()) {
        switch (b.art) {
        case Art::Linie:
        case Art::Polylinie:
        case Art::Polygon:
        case Art::Rechteck:
        case Art::Ellipse:
        case Art::Pixel:
            for (std::size_t i = 0; i + 1 < b.z.size(); i += 2) punkt(b.z[i], b.z[i + 1]);
            break;
        case Art::Bogen:
            punkt(b.z[0], b.z[1]);
            punkt(b.z[2], b.z[3]);
            break;
        case Art::Text: {
            // Whatever the alignment, the text lies within its size around its anchor.
            mass.SetzeSchrift(b.schrift);
            const platform::Groesse g = mass.TextGroesse(b.text);
            punkt(b.z[0] - g.cx, b.z[1] - g.cy);
            punkt(b.z[0] + g.cx, b.z[1] + g.cy);
            break;
        }
        default:
            break;
        }
    }
    // Reactions hang below the supports: keep them clear of the text block and the legend.
    if (reaktionen && bu > u) bu += ueberlagerung;
    return {l - bl, o - bo, br - r, bu - u};
}

void ZeichneSystem(platform::Canvas& c, int links, int oben, int rechts, int unten)
{
    InitZeichenflaeche(c, links, oben, rechts, unten);
    // The annotations first: everything else lies on top.
    ZeichneBeschriftungen(c, links, oben, rechts, unten);

    // Section graphics: the bands first, so that the pictures lie on top.
    const int grafik = IntEinstellungen[EinstPos::Querschnittsgrafik];
    using namespace QSGrafik;
    if (grafik == Band || grafik == Band + Bilder)
        for (int i = 0; i < StabListe.Count(); ++i) ZeichneQuerschnittBand(c, i);
    if (grafik == Bilder || grafik == Band + Bilder)
        for (int i = 0; i < StabListe.Count(); ++i) ZeichneQuerschnittSymbole(c, i);

    ErgebnisMax = -1E35;
    ErgebnisMin = 1E35;
    for (int i = 0; i < StabListe.Count(); ++i) ZeichneStabErgebnis(c, i, false);

    // Springs and bedding belong to load case 0.
    if (TLastfall* lf0 = LastfallListe.Zeiger(0)) lf0->Anzeige = true;
    Lasten(c);
    // Bar labels above the loads: a load value's white ground never hides them.
    for (int i = 0; i < StabListe.Count(); ++i) ZeichneStabBeschriftung(c, i);

    platform::SetzeStiftFarbe(c, Zeichenparameter.KnotenFarbe, Zeichenparameter.KnotenStrichstaerke);
    for (int i = 0; i < KnotenListe.Count(); ++i) ZeichneKnoten(c, i);
    if (ErgebnisAnzeige == Ergebnisgroesse::Auflagerkraefte) ZeichneAuflagerkraefte(c);

    if (!GrafikDruckAktiv) TextblockBreite = ZeichneTextblock(c, rechts, unten);
    if (!GrafikDruckAktiv && IntEinstellungen[EinstPos::RasterSichtbar] == 1) ZeichneRaster(c);
    try {
        ZeichneRandbemassung(c, links, oben, rechts, unten);
    } catch (const std::exception&) {
    }
    if (IntEinstellungen[EinstPos::Koordinatenkreuz] == 1) ZeichneUrsprungsachsen(c);
    if (!GrafikDruckAktiv) ZeichneQuerschnittLegende(c, links, oben, rechts, unten);

    // The repaint has wiped out any rubber band: nothing to erase on the next mouse move.
    LetztPixX = -10;
    LetztPixY = -10;
}

void NeuZeichnen()
{
    if (THauptAnsicht* h = HauptAnsicht()) h->ZeichneNeu();
}

} // namespace rahmex
