/*
 * Draws one nodal load at its node's pixel: a straight arrow for a force or displacement, an arc
 * over the node for a moment or rotation, with value and unit. ZeichneKnotenlasten returns without
 * drawing when the load, its load case or its node is missing or the case is hidden; otherwise it
 * sets length, pen and font before it branches by direction. Arrow lengths are divided by the
 * maxima in Zeichenparameter, so LastSkalierung must have run since the loads or the displayed
 * cases last changed. Pen and font stay changed on return.
 */
#include "rahmex/shell/Knotenlasten.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Lagersymbole.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

namespace {

inline constexpr int MinLaenge = 10;
inline constexpr int MomentRadius = 21;
inline constexpr int MomentAbstand = 12;   // between the arcs of several moments at one node

// Moments and rotations drawn before this one at the same node: each further one gets a
// wider arc, so that arcs and texts do not lie on top of each other.
int FruehereMomente(int index, int knoten)
{
    int n = 0;
    // Only lower indices count, so three displayed moments at one node find 0, 1 and 2 and get the
    // radii 21, 33 and 45.
    for (int i = 0; i < index; ++i) {
        const TKnotenlast* k = KnotenlastListe.Zeiger(i);
        if (!k || k->KnNr != knoten || !IstKnotenlastDrehend(k->Typ)) continue;
        const TLastfall* lf = LastfallListe.Zeiger(k->Lastfall);
        // A load of a hidden case draws no arc, so it must not widen the later ones.
        if (lf && lf->Anzeige) ++n;
    }
    return n;
}

const char* Einheit(int typ)
{
    switch (typ) {
    case KnotenlastArt::KraftX:
    case KnotenlastArt::KraftY: return " kN";
    case KnotenlastArt::Moment: return " kNm";
    case KnotenlastArt::VerschiebungX:
    case KnotenlastArt::VerschiebungY: return " mm";
    default: return " mrad";
    }
}

} // namespace

void ZeichneKnotenlasten(platform::Canvas& c, int index, const TZeichenkontext& kontext)
{
    TKnotenlast* k = KnotenlastListe.Zeiger(index);
    if (!k || !IstKnotenlastArt(k->Typ)) return;
    const TLastfall* lf = LastfallListe.Zeiger(k->Lastfall);
    if (!lf || !lf->Anzeige) return;
    const TKnoten* knoten = KnotenListe.Zeiger(k->KnNr);
    if (!knoten) return;

    const auto [a, b] = kontext.Pixel(*knoten);
    // The symbol's points for picking, in the main window's view only.
    TKnotenlast eigene;
    // Other views write into the local object; otherwise they would overwrite the points that
    // belong to the main window.
    TKnotenlast& punkte = kontext.EigeneAnsicht() ? eigene : *k;
    punkte.x1Pix = a;
    punkte.y1Pix = b;

    const TZeichenparameter& z = Zeichenparameter;
    const bool kraft = IstKnotenkraft(k->Typ);
    const double w = k->Wert1;
    const int groesse = IntEinstellungen[kraft ? EinstPos::KnotenkraftGroesse : EinstPos::WegGroesse];
    const double maximum = kraft ? z.MaxKnotenkraft : z.MaxKnotenweg;
    // Size 60, maximum 20 and a value of 5 give 15 pixels; a value of 1 gives 3, which the next
    // line raises to 10. The upper limit holds the arrow to the set size even if the maximum is
    // smaller than this value. The arcs do not use l.
    int l = std::min(platform::TruncPix(groesse * std::fabs(w) / maximum), groesse);
    l = std::max(l, MinLaenge);

    platform::Stift stift = c.AktStift();
    const int farbe = IntEinstellungen[kraft ? EinstPos::FarbeKnotenkraft : EinstPos::FarbeWeg];
    stift.farbe = k->Selected ? platform::clRed : static_cast<platform::Farbe>(farbe);
    stift.breite = kraft ? z.KnotenkraftStrichstaerke : z.KnotenwegStrichstaerke;
    c.SetzeStift(stift);
    platform::Schrift schrift = c.AktSchrift();
    schrift.farbe = stift.farbe;
    c.SetzeSchrift(schrift);

    const std::string t = ZahlZuText(5, 1, w) + Einheit(k->Typ);
    const platform::Groesse g = c.TextGroesse(t);
    // Forces point along their sign, prescribed displacements against it (tail before the node).
    const int f = kraft ? (w >= 0.0 ? 1 : -1) : (w > 0.0 ? -1 : 1);

    if (IstKnotenlastInX(k->Typ)) {
        punkte.x2Pix = a + l * f;
        punkte.y2Pix = b;
        c.Linie(a, b, punkte.x2Pix, punkte.y2Pix);
        c.Linie(a, b, a + 12 * f, b + 5);
        c.Linie(a, b, a + 12 * f, b - 5);
        // For a nonzero value the text runs beside the shaft: it ends at the shaft's end when the
        // shaft lies to the right, and starts there when it lies to the left.
        const bool textEndetAmEnde = (k->Typ == KnotenlastArt::KraftX && w > 0.0) ||
                                     (k->Typ == KnotenlastArt::VerschiebungX && w < 0.0);
        BuerstenText(c, textEndetAmEnde ? a + l - g.cx : a + l * f, b + 4, t);
    } else if (IstKnotenlastInY(k->Typ)) {
        punkte.x2Pix = a;
        // Screen y grows downwards, so f = 1 puts the shaft above the node.
        punkte.y2Pix = b - l * f;
        c.Linie(a, b, punkte.x2Pix, punkte.y2Pix);
        c.Linie(a, b, a + 5, b - 12 * f);
        c.Linie(a, b, a - 5, b - 12 * f);
        const bool textUnten = (k->Typ == KnotenlastArt::KraftY && w <= 0.0) ||
                               (k->Typ == KnotenlastArt::VerschiebungY && w >= 0.0);
        BuerstenText(c, a + 4, textUnten ? b + l - g.cy : b - l, t);
    } else { // moment or rotation
        const int r = MomentRadius + MomentAbstand * FruehereMomente(index, k->KnNr);
        if (k->Typ == KnotenlastArt::Moment)
            ZeichneMomentenpfeil(c, a, b, r, w);
        else
            ZeichneDrehpfeil(c, a, b, r, w);
        BuerstenText(c, a - g.cx / 2, b - r - 15, t);
        // An arc has no shaft, so its two sides are stored instead, one pixel inside the radius
        // and 12 pixels above the node.
        punkte.x1Pix = a - (r - 1);
        punkte.y1Pix = b - 12;
        punkte.x2Pix = a + (r - 1);
        punkte.y2Pix = b - 12;
    }
}

} // namespace rahmex
