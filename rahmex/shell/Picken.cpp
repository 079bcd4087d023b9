/*
 * Finds model objects by their pixel positions, selects them and redraws them. ZeigeObjektInfo
 * runs a chain of pickers that share one pattern. For a click, a picker keeps the nearest object
 * within the catch radius, changes its Selected flag and returns true, which ends the chain. In
 * window mode it selects whatever lies wholly inside the rectangle and returns false, so the next
 * picker gets its turn too. Bearbeitungsmodus and the key flags are shared state that steers this,
 * and the pixel fields must match the current view before a search.
 */
#include "rahmex/shell/Picken.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Pixel.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Auswahl.h"
#include "rahmex/shell/HauptAnsicht.h"
#include "rahmex/shell/Knotenlasten.h"
#include "rahmex/shell/Objektinfo.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Stablasten.h"
#include "rahmex/shell/ZeichneBeschriftungen.h"
#include "rahmex/shell/ZeichneKnoten.h"
#include "rahmex/shell/ZeichneStab.h"

namespace rahmex {

namespace {

using P = std::pair<int, int>;

// The rectangle of one search and the best distance found so far.
struct Suche {
    int l, o, r, u;
    int mx, my;
    std::int64_t best;

    // The corners may come in any order and are sorted here. The midpoint serves as the cursor
    // point for distance searches, so a click is passed as a square around the cursor.
    Suche(int x1, int y1, int x2, int y2)
        : l(std::min(x1, x2)), o(std::min(y1, y2)), r(std::max(x1, x2)), u(std::max(y1, y2)),
          mx((x1 + x2) / 2), my((y1 + y2) / 2)
    {
        const std::int64_t radius = IntEinstellungen[EinstPos::Fangradius];
        // Distances are squared and compared with a strict less-than, so the start value is the
        // first one that fails: with radius 5 it is 36, so distance 5 (25) counts and distance 6
        // (36) does not.
        best = (radius + 1) * (radius + 1);
    }
    // The border itself is outside: between 10 and 20 only 11 to 19 count.
    bool Innen(int x, int y) const { return l < x && x < r && o < y && y < u; }
    bool Innen(const std::vector<P>& punkte) const
    {
        // An empty list would pass this test, so callers whose list can be empty check for that
        // first.
        return std::all_of(punkte.begin(), punkte.end(), [&](P p) { return Innen(p.first, p.second); });
    }
    // Passing best as the limit makes a segment whose perpendicular foot misses it come back as
    // twice best, which can never win.
    std::int64_t Strecke(P a, P b) const { return AbstandPunktStrecke(a.first, a.second, b.first, b.second, mx, my, best); }
    // Smallest distance over the segments between the listed points.
    std::int64_t Strecken(const std::vector<std::pair<P, P>>& s) const
    {
        std::int64_t d = std::numeric_limits<std::int64_t>::max();
        for (const auto& [a, b] : s) d = std::min(d, Strecke(a, b));
        return d;
    }
};

bool Fenstermodus() { return Bearbeitungsmodus == Modus::Auswahlfenster; }

// With Ctrl the flag is toggled; without it the object becomes selected, even if it already was.
void Waehle(bool& selected) { selected = StrgGedrueckt ? !selected : true; }

// Must hold before Pos is called, which indexes the node list unchecked.
bool KnotenDa(int nr) { return nr >= 0 && nr < KnotenListe.Count(); }

P Pos(int knoten) { return {KnotenListe[knoten].xPix, KnotenListe[knoten].yPix}; }

// Symbol points of a bar load.
P P1(const TBelastung& b) { return {b.x1Pix, b.y1Pix}; }
P P1b(const TBelastung& b) { return {b.x1bPix, b.y1bPix}; }
P P2(const TBelastung& b) { return {b.x2Pix, b.y2Pix}; }
P P3(const TBelastung& b) { return {b.x3Pix, b.y3Pix}; }
P P4(const TBelastung& b) { return {b.x4Pix, b.y4Pix}; }
P P4b(const TBelastung& b) { return {b.x4bPix, b.y4bPix}; }

// These kinds have two extra corner points, P1b and P4b, which their distance and window tests
// use.
bool MitEckpunktenB(int typ) { return IstProjizierteLinienlast(typ) || IstDrehlast(typ); }

bool Viereck(int typ)
{
    return (IstLinienlast(typ) && !IstProjizierteLinienlast(typ)) || IstVordehnung(typ) || IstBettung(typ);
}

// Distance of the cursor from a bar load's symbol, or no distance for kinds without one.
std::int64_t LastAbstand(const Suche& s, const TBelastung& b)
{
    // Three sides and both diagonals, so that a click inside the figure can also be near a line.
    if (Viereck(b.Typ))
        return s.Strecken({{P1(b), P2(b)}, {P2(b), P3(b)}, {P3(b), P4(b)}, {P1(b), P3(b)}, {P2(b), P4(b)}});
    if (MitEckpunktenB(b.Typ))
        return s.Strecken({{P1(b), P2(b)}, {P2(b), P3(b)}, {P3(b), P4(b)}, {P1b(b), P3(b)}, {P2(b), P4b(b)},
                           {P1b(b), P4b(b)}});
    // These symbols are a single line from P1 to P2.
    if (IstEinzelkraft(b.Typ) || IstFeder(b.Typ)) return s.Strecke(P1(b), P2(b));
    return std::numeric_limits<std::int64_t>::max();
}

// Test points of a bar load for the window, empty for kinds it never selects.
std::vector<P> LastPunkte(const TBelastung& b)
{
    if (Viereck(b.Typ)) return {P1(b), P2(b), P3(b), P4(b)};
    if (MitEckpunktenB(b.Typ)) return {P1(b), P1b(b), P2(b), P3(b), P4b(b), P4(b)};
    if (IstEinzelkraft(b.Typ) || IstFeder(b.Typ)) return {P1(b), P2(b)};
    return {};
}

// Loads (federn false) or springs and bedding (federn true) of the bars.
bool StablastPicker(platform::Canvas& c, int x1, int y1, int x2, int y2, bool federn)
{
    // Loads, springs and beddings share the list Last1F, so one loop serves both pickers and
    // federn decides which entries it looks at.
    Suche s(x1, y1, x2, y2);
    int stab = -1, last = -1;
    for (int i = 0; i < StabListe.Count(); ++i) {
        TStab& st = StabListe[i];
        for (int j = 0; j < st.Last1F.Count(); ++j) {
            TBelastung& b = st.Last1F[j];
            if (b.IstFederOderBettung() != federn) continue;
            // Only loads depend on the load case shown; springs and beddings are not filtered by
            // it.
            if (!federn && !LastfallAngezeigt(b.Lastfall)) continue;
            if (Fenstermodus()) {
                const std::vector<P> p = LastPunkte(b);
                if (p.empty() || !s.Innen(p)) continue;
                b.Selected = true;
                ZeichneStablasten(c, b);
                // Leaves stab at -1, so a window search ends in false below and the chain goes on.
                continue;
            }
            const std::int64_t d = LastAbstand(s, b);
            // On equal distance the earlier entry stays, because only a smaller one replaces it.
            if (d < s.best) {
                s.best = d;
                stab = i;
                last = j;
            }
        }
    }
    if (stab < 0) return false;
    TBelastung& b = StabListe[stab].Last1F[last];
    Waehle(b.Selected);
    ZeichneStablasten(c, b);
    BeschreibeObjekt(BeschriebenesObjekt::Art::Stablast, stab, last);
    return true;
}

// Annotation points in pixels, 1 to n.
P B(const TBeschriftung& b, int k) { return {b.xI[k], b.yI[k]}; }

// Breaks the annotation into the segments a click can hit and returns the smallest squared
// distance. A kind without segments gives the largest value, which never beats best.
std::int64_t BeschriftungsAbstand(const Suche& s, const TBeschriftung& b)
{
    std::vector<std::pair<P, P>> strecken;
    auto ring = [&](int n) {
        // The modulo closes the ring: for n = 4 the segments are 1-2, 2-3, 3-4 and 4-1.
        for (int k = 1; k <= n; ++k) strecken.push_back({B(b, k), B(b, k % n + 1)});
    };
    switch (b.Typ) {
    // The clamp keeps the indexes within the point range. A single point gives a segment of no
    // length, which is measured as a point.
    case BeschriftungsArt::Flaeche: ring(std::clamp(b.AnzPunkte, 1, MaxBeschriftungsPunkte)); break;
    case BeschriftungsArt::Schicht: {
        ring(4);
        // A layer can also be hit on a horizontal line halfway between points 1 and 2: heights 100
        // and 140 give 120.
        const int y = (b.yI[1] + b.yI[2]) / 2;
        strecken.push_back({{b.xI[1], y}, {b.xI[4], y}});
        break;
    }
    case BeschriftungsArt::Linie:
    case BeschriftungsArt::Pfeil: strecken.push_back({B(b, 1), B(b, 2)}); break;
    case BeschriftungsArt::Text:
    case BeschriftungsArt::HoeheNN: ring(4); break;
    case BeschriftungsArt::MassHorizontal:
    case BeschriftungsArt::MassVertikal:
    case BeschriftungsArt::MassAusgerichtet:
        // An open line through the four points, without the closing segment of a ring.
        for (int k = 1; k < 4; ++k) strecken.push_back({B(b, k), B(b, k + 1)});
        break;
    default: break;
    }
    return strecken.empty() ? std::numeric_limits<std::int64_t>::max() : s.Strecken(strecken);
}

std::vector<P> BeschriftungsPunkte(const TBeschriftung& b)
{
    // A kind that none of the tests below matches keeps n at 0 and gives an empty list, which
    // WaehleBeschriftung skips in window mode.
    std::vector<P> p;
    int n = 0;
    if (b.Typ == BeschriftungsArt::Flaeche) n = std::clamp(b.AnzPunkte, 1, MaxBeschriftungsPunkte);
    if (b.Typ == BeschriftungsArt::Linie || b.Typ == BeschriftungsArt::Pfeil) n = 2;
    if (b.Typ == BeschriftungsArt::Text || b.Typ == BeschriftungsArt::HoeheNN || IstMasslinie(b.Typ)) n = 4;
    for (int k = 1; k <= n; ++k) p.push_back(B(b, k));
    return p;
}

} // namespace

// Returns the squared distance from point q to the segment, measured at the foot of the
// perpendicular. Doubles are used because the products of pixel differences could overflow an int.
std::int64_t AbstandPunktStrecke(int x1, int y1, int x2, int y2, int qx, int qy, std::int64_t grenze)
{
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    if (dx == 0.0 && dy == 0.0) {
        const double ax = static_cast<double>(x1) - qx, ay = static_cast<double>(y1) - qy;
        // The cap keeps the value within the range of int64, so the cast is defined.
        return static_cast<std::int64_t>(std::min(ax * ax + ay * ay, 9.0e18));
    }
    // Position of the foot along the segment, 0 at the start and 1 at the end. For (0, 0) to (10,
    // 0) and q = (4, 3), t is 0.4, the foot is (4, 0) and the result is 9.
    const double t = ((static_cast<double>(qx) - x1) * dx + (static_cast<double>(qy) - y1) * dy) / (dx * dx + dy * dy);
    // A foot on or beyond an end is no hit, however near the end point is. Twice the limit tells
    // the caller so, as long as the limit is positive.
    if (t <= 0.0 || t >= 1.0) return 2 * grenze;
    const double fx = x1 + t * dx - qx, fy = y1 + t * dy - qy;
    return static_cast<std::int64_t>(std::min(fx * fx + fy * fy, 9.0e18));
}

int NaechsterKnoten(int x1, int y1, int x2, int y2, int ohne)
{
    Suche s(x1, y1, x2, y2);
    // Puts the corners back as passed, undoing the sorting. With x1 greater than x2 nothing lies
    // inside, so callers hand them over in ascending order.
    s.l = x1, s.o = y1, s.r = x2, s.u = y2;
    int nr = -1;
    for (int i = 0; i < KnotenListe.Count(); ++i) {
        const TKnoten& k = KnotenListe[i];
        // A node must lie inside the rectangle and also within the catch radius tested below; ohne
        // leaves one node out of the search.
        if (i == ohne || !s.Innen(k.xPix, k.yPix)) continue;
        const std::int64_t dx = k.xPix - s.mx, dy = k.yPix - s.my;
        if (dx * dx + dy * dy < s.best) {
            s.best = dx * dx + dy * dy;
            nr = i;
        }
    }
    return nr;
}

int NaechsterStab(int x1, int y1, int x2, int y2)
{
    // Only the midpoint and the catch radius matter here; the size of the rectangle plays no part.
    Suche s(x1, y1, x2, y2);
    s.mx = (x1 + x2) / 2, s.my = (y1 + y2) / 2;
    int nr = -1;
    for (int i = 0; i < StabListe.Count(); ++i) {
        const TStab& st = StabListe[i];
        // Bars with an invalid node index have no pixel position and are skipped.
        if (!KnotenDa(st.KnA) || !KnotenDa(st.KnE)) continue;
        const std::int64_t d = s.Strecke(Pos(st.KnA), Pos(st.KnE));
        if (d < s.best) {
            s.best = d;
            nr = i;
        }
    }
    return nr;
}

bool ZeigeKnotenInfo(platform::Canvas& c, int x1, int y1, int x2, int y2)
{
    if (Fenstermodus()) {
        const Suche s(x1, y1, x2, y2);
        for (int i = 0; i < KnotenListe.Count(); ++i)
            if (s.Innen(KnotenListe[i].xPix, KnotenListe[i].yPix)) {
                KnotenListe[i].Selected = true;
                ZeichneKnoten(c, i);
            }
        // False even when nodes were selected, so that the other pickers also search the window.
        return false;
    }
    // Sorted here because NaechsterKnoten takes the corners as they are.
    const int nr = NaechsterKnoten(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    if (nr < 0) return false;
    Waehle(KnotenListe[nr].Selected);
    ZeichneKnoten(c, nr);
    BeschreibeObjekt(BeschriebenesObjekt::Art::Knoten, nr);
    return true;
}

bool ZeigeStabInfo(platform::Canvas& c, int x1, int y1, int x2, int y2)
{
    if (Fenstermodus()) {
        const Suche s(x1, y1, x2, y2);
        for (int i = 0; i < StabListe.Count(); ++i) {
            TStab& st = StabListe[i];
            // Both end nodes must lie inside; a bar that only crosses the window is not selected.
            if (!KnotenDa(st.KnA) || !KnotenDa(st.KnE) || !s.Innen({Pos(st.KnA), Pos(st.KnE)})) continue;
            st.Selected = true;
            // The window takes the end nodes along with the bar, while a click selects the bar
            // alone.
            KnotenListe[st.KnA].Selected = true;
            KnotenListe[st.KnE].Selected = true;
            ZeichneStabErgebnis(c, i);
        }
        return false;
    }
    const int nr = NaechsterStab(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    if (nr < 0) return false;
    Waehle(StabListe[nr].Selected);
    ZeichneStabErgebnis(c, nr);
    BeschreibeObjekt(BeschriebenesObjekt::Art::Stab, nr);
    return true;
}

bool ZeigeStablastInfo(platform::Canvas& c, int x1, int y1, int x2, int y2)
{
    return StablastPicker(c, x1, y1, x2, y2, false);
}

bool ZeigeFederInfo(platform::Canvas& c, int x1, int y1, int x2, int y2)
{
    return StablastPicker(c, x1, y1, x2, y2, true);
}

bool ZeigeKnotenlastInfo(platform::Canvas& c, int x1, int y1, int x2, int y2)
{
    Suche s(x1, y1, x2, y2);
    int nr = -1;
    for (int i = 0; i < KnotenlastListe.Count(); ++i) {
        TKnotenlast& k = KnotenlastListe[i];
        // Loads of load cases not shown can be neither clicked nor caught by the window.
        if (!LastfallAngezeigt(k.Lastfall)) continue;
        const P a{k.x1Pix, k.y1Pix}, b{k.x2Pix, k.y2Pix};
        if (Fenstermodus()) {
            if (!s.Innen({a, b})) continue;
            k.Selected = true;
            ZeichneKnotenlasten(c, i);
            continue;
        }
        const std::int64_t d = s.Strecke(a, b);
        if (d < s.best) {
            s.best = d;
            nr = i;
        }
    }
    // Also the way out in window mode, where nr is never set.
    if (nr < 0) return false;
    Waehle(KnotenlastListe[nr].Selected);
    ZeichneKnotenlasten(c, nr);
    BeschreibeObjekt(BeschriebenesObjekt::Art::Knotenlast, nr);
    return true;
}

bool WaehleBeschriftung(platform::Canvas& c, int x1, int y1, int x2, int y2)
{
    // A window selects and redraws every annotation inside it; a click toggles the nearest one.
    Suche s(x1, y1, x2, y2);
    const THauptAnsicht* h = HauptAnsicht();
    int nr = -1;
    for (int i = 0; i < BeschriftungsListe.Count(); ++i) {
        TBeschriftung& b = BeschriftungsListe[i];
        if (Fenstermodus()) {
            const std::vector<P> p = BeschriftungsPunkte(b);
            if (p.empty() || !s.Innen(p)) continue;
            b.Selected = true;
            ZeichneBeschriftungen(c, 0, 0, h ? h->PaintBreite() : 0, h ? h->PaintHoehe() : 0, i);
            continue;
        }
        const std::int64_t d = BeschriftungsAbstand(s, b);
        if (d < s.best) {
            s.best = d;
            nr = i;
        }
    }
    if (nr < 0) return false;
    // Toggles with or without Ctrl, unlike Waehle in the other pickers, and writes no description
    // to the status bar.
    BeschriftungsListe[nr].Selected = !BeschriftungsListe[nr].Selected;
    ZeichneBeschriftungen(c, 0, 0, h ? h->PaintBreite() : 0, h ? h->PaintHoehe() : 0, nr);
    return true;
}

void ZeigeObjektInfo(platform::Canvas& c, int x1, int y1, int x2, int y2)
{
    LeereObjektInfo();
    // Only a plain click drops the old selection. With Ctrl, or when a window is being closed, new
    // hits are added to it.
    if (Bearbeitungsmodus == Modus::Auswahl && !StrgGedrueckt) AuswahlAufheben(c);
    const int l = std::min(x1, x2), o = std::min(y1, y2), r = std::max(x1, x2), u = std::max(y1, y2);
    const bool knoten = IntEinstellungen[EinstPos::Knotenkreuz] == 1;
    using Picker = bool (*)(platform::Canvas&, int, int, int, int);
    std::vector<Picker> folge;
    // Shift reverses the order of the pickers, so an object covered by one of another kind can be
    // reached. Kinds that are switched off are left out of the chain.
    if (UmschaltGedrueckt) {
        if (MiniCADOffen) folge.push_back(WaehleBeschriftung);
        if (LastenAnzeigen) folge.insert(folge.end(), {ZeigeKnotenlastInfo, ZeigeStablastInfo});
        if (FedernAnzeigen) folge.push_back(ZeigeFederInfo);
        folge.push_back(ZeigeStabInfo);
        if (knoten) folge.push_back(ZeigeKnotenInfo);
    } else {
        if (knoten) folge.push_back(ZeigeKnotenInfo);
        folge.push_back(ZeigeStabInfo);
        if (FedernAnzeigen) folge.push_back(ZeigeFederInfo);
        if (LastenAnzeigen) folge.insert(folge.end(), {ZeigeStablastInfo, ZeigeKnotenlastInfo});
        if (MiniCADOffen) folge.push_back(WaehleBeschriftung);
    }
    for (Picker p : folge)
        if (p(c, l, o, r, u)) return;
    // Reached when no picker returned true. A click on empty ground thus starts window mode, and
    // the closing call of the window, where every picker returns false, leads back to plain
    // selection.
    Bearbeitungsmodus = Bearbeitungsmodus == Modus::Auswahl ? Modus::Auswahlfenster : Modus::Auswahl;
}

bool WaehleKnotenOderStab(platform::Canvas& c, int x, int y)
{
    const int r = IntEinstellungen[EinstPos::Fangradius];
    const bool knoten = IntEinstellungen[EinstPos::Knotenkreuz] == 1;
    // The short circuit stops at the first hit, so one click selects a node or a bar but not both.
    // Shift tries the bar first.
    if (UmschaltGedrueckt)
        return ZeigeStabInfo(c, x - r, y - r, x + r, y + r) || (knoten && ZeigeKnotenInfo(c, x - r, y - r, x + r, y + r));
    return (knoten && ZeigeKnotenInfo(c, x - r, y - r, x + r, y + r)) || ZeigeStabInfo(c, x - r, y - r, x + r, y + r);
}

} // namespace rahmex
