/*
 * Converts the model's world coordinates into pixels for one view and stores them in the model
 * objects themselves, so they hold only until the view or the model changes. A full pass handles
 * the mouse anchors, nodes, loads and annotations in turn; a single annotation can also be
 * recomputed alone, given the width that its layer bands should span.
 */
#include "rahmex/shell/Bildschirmkoordinaten.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/LastSkalierung.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/StablastGeometrie.h"

namespace rahmex {

namespace {

void Setze(TBeschriftung& b, int k, int x, int y)
{
    b.xI[k] = x;
    b.yI[k] = y;
}

} // namespace

void BerechneBeschriftungsPunkte(TBeschriftung& b, const TAusschnitt& v, int breite)
{
    // Points that the kind does not set stay at 0 instead of keeping pixels from an earlier call.
    b.xI.Fuelle(0);
    b.yI.Fuelle(0);
    auto px = [&](int k) { return v.PixX(b.xR[k]); };
    auto py = [&](int k) { return v.PixY(b.yR[k]); };
    const int s = b.Eigenschaften[5];
    switch (b.Typ) {
    case BeschriftungsArt::Flaeche:
        // Points count from 1; the clamp keeps a wrong count within the arrays.
        for (int k = 1; k <= std::clamp(b.AnzPunkte, 0, MaxBeschriftungsPunkte); ++k) Setze(b, k, px(k), py(k));
        break;
    case BeschriftungsArt::Schicht:
        Setze(b, 1, 0, py(1));
        Setze(b, 2, 0, py(2));
        Setze(b, 3, breite, py(2));
        Setze(b, 4, breite, py(1));
        break;
    case BeschriftungsArt::Linie:
    case BeschriftungsArt::Pfeil:
        Setze(b, 1, px(1), py(1));
        Setze(b, 2, px(2), py(2));
        break;
    case BeschriftungsArt::Text:
    case BeschriftungsArt::HoeheNN: {
        const int x1 = px(1), y1 = py(1);
        const int dx = b.Typ == BeschriftungsArt::Text ? 20 : 8 * s;
        // With s = 12 a text box is 20 wide and uses 1.3 · 12 = 15.6 for its height; a HoeheNN box
        // is 96 wide and uses 18.
        const int dy = platform::TruncPix((b.Typ == BeschriftungsArt::Text ? 1.3 : 1.5) * s);
        Setze(b, 1, x1, y1);
        Setze(b, 2, x1 + dx, y1);
        Setze(b, 3, x1 + dx, y1 - dy);
        Setze(b, 4, x1, y1 - dy);
        break;
    }
    case BeschriftungsArt::MassHorizontal:
        Setze(b, 1, px(1), py(1));
        Setze(b, 2, px(1), py(3));
        Setze(b, 3, px(2), py(3));
        Setze(b, 4, px(2), py(2));
        break;
    case BeschriftungsArt::MassVertikal:
        Setze(b, 1, px(1), py(1));
        Setze(b, 2, px(3), py(1));
        Setze(b, 3, px(3), py(2));
        Setze(b, 4, px(2), py(2));
        break;
    case BeschriftungsArt::MassAusgerichtet: {
        const double dx = b.xR[2] - b.xR[1], dy = b.yR[2] - b.yR[1];
        const double dd = dx * dx + dy * dy;
        // Projects point 1 onto the parallel to 1–2 through point 3. For (0,0), (4,0) and (1,2), t
        // = −4/16 = −0.25, so the foot is (0,2) and point 4 is (4,2). Where points 1 and 2
        // coincide, t = 0 avoids the division and both ends fall on point 3.
        const double t = dd > 0.0 ? (dx * (b.xR[1] - b.xR[3]) + dy * (b.yR[1] - b.yR[3])) / dd : 0.0;
        const double fx = b.xR[3] + t * dx, fy = b.yR[3] + t * dy;
        // Must be written before px(4) and py(4) below, which read it back.
        b.xR[4] = fx + dx;
        b.yR[4] = fy + dy;
        Setze(b, 1, px(1), py(1));
        Setze(b, 2, v.PixX(fx), v.PixY(fy));
        Setze(b, 3, px(4), py(4));
        Setze(b, 4, px(2), py(2));
        break;
    }
    default:
        break;
    }
}

void BerechneBildschirmKoordinaten(const TAusschnitt& v)
{
    StartPixX = v.PixX(StartRealX);
    StartPixY = v.PixY(StartRealY);
    // In other modes LetztPixX and LetztPixY keep their previous values.
    if (Bearbeitungsmodus == Modus::Stabkette || Bearbeitungsmodus == Modus::StabketteLaeuft) {
        LetztPixX = v.PixX(LetztRealX);
        LetztPixY = v.PixY(LetztRealY);
    }

    for (auto& k : KnotenListe) {
        k->xPix = v.PixX(k->xReal);
        k->yPix = v.PixY(k->yReal);
    }

    LastSkalierung();

    // Length, angle and load symbol points of every bar with loads.
    for (auto& s : StabListe)
        if (!s->Last1F.Leer()) BerechneStablasten(*s);

    const int breite = BeschriftungsBreite(v);
    for (auto& b : BeschriftungsListe) BerechneBeschriftungsPunkte(*b, v, breite);
}

int BeschriftungsBreite(const TAusschnitt& v)
{
    const THauptAnsicht* h = HauptAnsicht();
    return h ? h->PaintBreite() : v.BildBreitePix;
}

} // namespace rahmex
