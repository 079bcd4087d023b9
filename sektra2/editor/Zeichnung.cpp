/*
 * Paints the cross-section and supplies the primitives for frames, axes and dimension lines.
 * ZeichneQuerschnitt runs the whole paint from back to front: polygon fills in the order from
 * Zeichenfolge, outlines, bars and points, selection marks, then result overlays, loads, grid,
 * axes and lists. It reads the global lists, Einstellungen and Ansicht, and takes pixel positions
 * from the points as stored. The helpers pass state along through the canvas: many leave pen or
 * brush changed, and some draw with whatever pen they find.
 */
#include "sektra2/editor/Zeichnung.h"

#include "platform/core/Pixel.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Bearbeitungshilfen.h"
#include "sektra2/editor/Beschriftungsplan.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/editor/Ueberlagerungen.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Polygonschichten.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <numeric>
#include <string>

namespace sektra2 {

using platform::Buerste;
using platform::BuersteStil;
using platform::Canvas;
using platform::Farbe;
using platform::Punkt;
using platform::Stift;

namespace {

// A pixel held within ±2^30, where a pixel of any canvas lies: a figure of a few hundred pixels
// about it stays within an int.
int HaltePixel(long long v) { return static_cast<int>(std::clamp(v, -(1LL << 30), 1LL << 30)); }

// The circle of a bar of radius r about pixel (x, y); its box is summed wide and held where a
// pixel of any canvas lies.
void Stabkreis(Canvas& c, int x, int y, int r)
{
    // The sums need the wide type because x + r + 1 can pass the largest int. For x = 100 and r =
    // 5 the box runs from 95 to 106.
    const long long lx = x, ly = y;
    c.Ellipse(HaltePixel(lx - r), HaltePixel(ly - r), HaltePixel(lx + r + 1), HaltePixel(ly + r + 1));
}

void StiftFarbe(Canvas& c, Farbe f, int breite = 1)
{
    // Starts from the current pen but resets mode and style, so a dashed or inverting pen left by
    // an earlier drawing does not carry over.
    Stift s = c.AktStift();
    s.farbe = f;
    s.breite = breite;
    s.modus = platform::StiftModus::Copy;
    s.stil = platform::StiftStil::Solid;
    c.SetzeStift(s);
}

void Pinsel(Canvas& c, Farbe f, BuersteStil stil = BuersteStil::Solid) { c.SetzeBuerste(Buerste{f, stil}); }

// The material of a polygon, or nullptr when its number lies outside the list.
const TMaterial* MaterialVon(const TGruppe& g) { return BaustoffListe.Zeiger(g.MatNr); }

// Pixel corners of g, n corners (closed: n + 1 with the first again).
std::vector<Punkt> Ecken(const TGruppe& g, bool geschlossen)
{
    std::vector<Punkt> p;
    const int n = g.AnzahlEcken();
    // NrPkt counts from 1. A closed triangle takes entries 1, 2, 3 and 1 again, giving four
    // corners; a polygon without corners gives none. Numbers outside the point list are dropped,
    // so the result can be shorter than n.
    for (int k = 1; k <= n + (geschlossen && n > 0 ? 1 : 0); ++k) {
        const int i = k <= n ? g.NrPkt[static_cast<std::size_t>(k)] : g.NrPkt[1];
        if (const TPkt* q = PktListe.Zeiger(i)) p.push_back({q->yPix, q->zPix});
    }
    return p;
}

void Text(Canvas& c, int x, int y, const std::string& t, Farbe f)
{
    platform::Schrift s = c.AktSchrift();
    s.farbe = f;
    c.SetzeSchrift(s);
    c.Text(x, y, t);
}

// A solid polygon's fill (layer 4).
void ZeichneFlaeche(Canvas& c, const TGruppe& g)
{
    // The defaults are those of concrete. Other materials change pen and fill, a modulus of zero
    // removes the fill, and a mark overrides only the pen, so a marked polygon keeps its
    // material's fill.
    Farbe stift = platform::clBlack;
    Buerste b{clSilver, BuersteStil::Solid};
    if (const TMaterial* m = MaterialVon(g)) {
        if (!m->Beton) {
            stift = clYellow;
            b.farbe = platform::RGB(176, 176, 255);
        }
        if (m->EModul == 0.0) b.stil = BuersteStil::Clear;
    } else {
        b.stil = BuersteStil::Clear;   // no valid material: outline only
    }
    if (g.QueMark) stift = platform::clRed;
    StiftFarbe(c, stift);
    c.SetzeBuerste(b);
    c.Polygon(Ecken(g, false));
    Pinsel(c, clSilver);
}

// A prestrained solid polygon, hatched by its curvatures (layer 7).
void ZeichneVordehnung(Canvas& c, const TGruppe& g)
{
    // A uniform prestrain Eps0 alone gives no hatch; ZeichnePolygonUmriss shows it by a thick
    // green outline.
    if (g.ky == 0.0 && g.kz == 0.0) return;
    const TMaterial* m = MaterialVon(g);
    if (m == nullptr) return;
    Farbe stift = m->Beton ? platform::clBlack : clYellow;
    if (g.QueMark) stift = platform::clRed;
    StiftFarbe(c, stift);
    ZeichneVordehnungsflaeche(c, Ecken(g, false), m->Beton, stift, g.ky, g.kz);
    Pinsel(c, clSilver);
}

// A recess blanks what it covers in the background colour (layer 8).
void ZeichneAussparung(Canvas& c, const TGruppe& g)
{
    Farbe stift = platform::clBlack;
    Buerste b{platform::clWhite, BuersteStil::Solid};
    if (const TMaterial* m = MaterialVon(g)) {
        if (!m->Beton) stift = clYellow;
        if (m->EModul == 0.0) b.stil = BuersteStil::Clear;
    } else {
        // Without a valid material the recess blanks nothing, and the fills below it stay visible.
        b.stil = BuersteStil::Clear;
    }
    if (g.QueMark) stift = platform::clRed;
    StiftFarbe(c, stift);
    c.SetzeBuerste(b);
    c.Polygon(Ecken(g, false));
}

} // namespace

void ZeichneVordehnungsflaeche(Canvas& c, const std::vector<Punkt>& ecken, bool beton, Farbe stift, double ky,
                               double kz)
{
    // The solid fill comes first and each hatch is laid over it by drawing the same polygon again.
    // With both curvatures set, the two passes add up to a cross hatch.
    Pinsel(c, beton ? platform::RGB(119, 204, 119) : platform::RGB(112, 112, 255));
    c.Polygon(ecken);
    // The hatch lines take the pen's colour (in the fill colour they would not show).
    if (kz != 0.0) {
        Pinsel(c, stift, BuersteStil::Vertikal);
        c.Polygon(ecken);
    }
    if (ky != 0.0) {
        Pinsel(c, stift, BuersteStil::Horizontal);
        c.Polygon(ecken);
    }
}

std::vector<int> Zeichenfolge(const QuerschnittsListen& q)
{
    const Polygonschichten s(q);
    const int n = q.Gruppe.Count();
    std::vector<int> folge(static_cast<std::size_t>(n));
    std::iota(folge.begin(), folge.end(), 0);
    // folge holds polygon indices, not ranks: after sorting, folge[0] is the polygon to paint
    // first.
    std::sort(folge.begin(), folge.end(), [&](int a, int b) { return s.Rang(a) < s.Rang(b); });
    // The ranks descend by area; among polygons of one area (to rounding) the recesses first.
    std::vector<double> flaeche(folge.size());
    // The absolute value makes the comparison independent of the sign of A.
    for (int i = 0; i < n; ++i) flaeche[static_cast<std::size_t>(i)] = std::fabs(EckenWerte(q, q.Gruppe[i]).A);
    for (auto von = folge.begin(); von != folge.end();) {
        // Each group is measured against its first member, not its neighbour, so tiny differences
        // cannot chain into a wide group. Areas 2.0, 2.0 and 0.5 give a group of two and a group
        // of one. The search starts after von, so a group has at least one member and the loop
        // advances even if an area is NaN.
        const double a = flaeche[static_cast<std::size_t>(*von)];
        auto bis = std::find_if(std::next(von), folge.end(),
                                [&](int i) { return !(flaeche[static_cast<std::size_t>(i)] >= a * (1.0 - 1e-9)); });
        // The stable form keeps the rank order among the recesses and among the rest.
        std::stable_partition(von, bis, [&](int i) { return q.Gruppe[i].Polygonart == Polygonarten::Aussparung; });
        von = bis;
    }
    return folge;
}

int StabRadius(double flaeche)
{
    // Solves area = pi * r² for r, then scales it to pixels; dividing by 100 turns centimetres
    // into metres. An area of 12.57 at 0.001 m per pixel gives r = 2 and so 20 pixels. Negative
    // areas count by their size, and the lower limit of 2 keeps small bars visible.
    const double r = std::sqrt(std::fabs(flaeche) / std::numbers::pi) / Ansicht.MeterProPixelZ / 100.0;
    return std::clamp(platform::TruncPix(r), 2, MaxStabRadius);
}

void ZeichnePolygonUmriss(Canvas& c, TGruppe& g, Farbe farbe)
{
    g.Schliessen();
    Pinsel(c, platform::clWhite, BuersteStil::Clear);
    StiftFarbe(c, farbe);
    c.Polylinie(Ecken(g, true));
}

void ZeichnePolygonUmriss(Canvas& c, TGruppe& g)
{
    g.Schliessen();
    Farbe f = platform::clBlack;
    int breite = 1;
    if (g.QueMark) {
        f = platform::clRed;
    } else {
        const TMaterial* m = MaterialVon(g);
        if (m != nullptr && !m->Beton) f = platform::clBlue;
        // Precedence is mark, prestrain, material: a prestrained polygon turns green whatever its
        // material, but a marked one stays red and thin.
        if (g.Eps0 != 0.0) {
            f = platform::clGreen;
            breite = 2;
        }
    }
    Pinsel(c, platform::clWhite, BuersteStil::Clear);
    StiftFarbe(c, f, breite);
    c.Polylinie(Ecken(g, true));
    // Puts the width back to 1 for code that draws with the pen it finds.
    StiftFarbe(c, f, 1);
}

void LoescheZeichenflaeche(Canvas& c)
{
    // The pen is white too, otherwise the rectangle would leave a border in the old pen colour.
    StiftFarbe(c, platform::clWhite);
    Pinsel(c, platform::clWhite);
    c.Rechteck(0, 0, Ansicht.ZeichenBreite, Ansicht.ZeichenHoehe);
    StiftFarbe(c, platform::clBlack);
}

void ZeichnePunkt(Canvas& c, int index)
{
    const TPkt* p = PktListe.Zeiger(index);
    if (p == nullptr) return;
    const Stift vorher = c.AktStift();
    const int x = p->yPix;
    const int y = p->zPix;
    StiftFarbe(c, platform::clBlack);
    int r = 0;
    if (p->Flaeche != 0.0) {
        r = StabRadius(p->Flaeche);
        // The sign of the area picks the look: positive gives a black disc, negative a white disc
        // with a black ring. A zero area skips the circle and leaves r at 0.
        Pinsel(c, p->Flaeche > 0.0 ? platform::clBlack : platform::clWhite);
        Stabkreis(c, x, y, r);
    }
    // Moves the labels outward for large bars only: r = 12 gives o = 5, so the point number starts
    // 12 pixels from the centre instead of 7.
    const int o = r >= 7 ? r - 7 : 0;
    StiftFarbe(c, platform::clBlack, 2);
    if (Einstellungen[EditorPos::Punktkreuze] == 1) {
        StiftFarbe(c, platform::RGB(80, 80, 80), 2);
        c.Linie(x + 5, y + 5, x - 5, y - 5);
        c.Linie(x - 5, y + 5, x + 5, y - 5);
    }
    if (p->BewGr > 0) {
        if (const TBewGr* g = BewGrListe.Zeiger(p->BewGr)) {
            Pinsel(c, platform::clWhite, BuersteStil::Clear);
            // The three marks are independent and can overlap: a box for uniform prestrain, a flat
            // bar for ky and an upright bar for kz.
            if (g->Eps0 != 0.0) {
                StiftFarbe(c, platform::clGreen, 2);
                c.Rechteck(x - 3, y - 3, x + 5, y + 5);
            }
            StiftFarbe(c, platform::clGreen, 1);
            if (g->ky != 0.0) c.Rechteck(x - 7, y - 1, x + 8, y + 2);
            if (g->kz != 0.0) c.Rechteck(x - 1, y - 7, x + 2, y + 8);
        }
    }
    StiftFarbe(c, platform::clBlack, 1);
    Pinsel(c, platform::clWhite, BuersteStil::Clear);
    if (Einstellungen[EditorPos::Punktnummern] == 1) Text(c, x + o + 7, y + o + 7, std::to_string(index), platform::clBlue);
    if (Einstellungen[EditorPos::Bewehrungsgruppen] == 1 && p->BewGr > 0) {
        // Negative and zero areas put the number above the point, so it does not collide with that
        // of a positive bar at the same place.
        if (p->Flaeche > 0.0)
            Text(c, x - o - 12, y + o + 7, std::to_string(p->BewGr), clMaroon);
        else
            Text(c, x - o - 12, y - o - 17, std::to_string(p->BewGr), clMaroon);
    }
    // Only the pen is restored; the brush stays clear, so a caller that wants filled shapes must
    // set it again.
    c.SetzeStift(vorher);
}

void ZeichneRaster(Canvas& c)
{
    // The grid shows only while snapping is on as well.
    if (Einstellungen[EditorPos::RasterSichtbar] == 0 || Einstellungen[EditorPos::RasterFangen] == 0) return;
    const EditorAnsicht& a = Ansicht;
    const double w = a.Rasterweite;
    if (!(w > 0.0) || !(a.MeterProPixelY > 0.0)) return;
    // Pixels per grid step: 0.05 m at 0.001 m per pixel gives 50.
    const double r = w / a.MeterProPixelY;
    // A grid finer than a pixel would only blacken the area; one of no finite spacing has no point.
    if (!(r >= 1.0) || !std::isfinite(r)) return;
    // The numbers of the first and last lines: a view of no finite range, or of lines beyond the
    // whole numbers a double counts, draws none, and so does one of more than 4 million points.
    const double i0 = std::trunc(a.BereichYMin / w), i1 = std::trunc(a.BereichYMax / w);
    // trunc rounds towards zero: a range starting at -0.12 with step 0.05 gives -2, the line at
    // -0.10. The extra -1 starts the Z lines one step earlier.
    const double j0 = std::trunc(a.BereichZMin / w) - 1.0, j1 = std::trunc(a.BereichZMax / w);
    // Up to 2^52 adding 1.0 is exact, so the loops below are sure to end; NaN fails the comparison
    // as well.
    constexpr double ganz = 0x1p52;
    for (double n : {i0, i1, j0, j1})
        if (!(std::fabs(n) <= ganz)) return;
    if (i1 < i0 || j1 < j0 || (i1 - i0 + 1.0) * (j1 - j0 + 1.0) > 4e6) return;
    // A point whose pixel lies beyond an int cannot be drawn.
    auto pixel = [](double p, int& wert) {
        // Checked before the conversion, since turning a double outside the int range, or NaN,
        // into an int is undefined.
        if (!(p >= static_cast<double>(INT_MIN) && p <= static_cast<double>(INT_MAX))) return false;
        wert = platform::TruncPix(p);
        return true;
    };
    for (double i = i0; i <= i1; i += 1.0)
        for (double j = j0; j <= j1; j += 1.0) {
            int x = 0, y = 0;
            // Y grows to the left and Z downwards, hence the opposite signs. With r = 50 and
            // UrsprungPixY = 400, i = 2 lands on x = 300. Each position is computed from its line
            // number, so rounding does not add up.
            if (pixel(a.UrsprungPixY - std::trunc(i * r), x) && pixel(std::trunc(j * r) - a.UrsprungPixZ, y))
                c.Pixel(x, y, platform::clBlack);
        }
}

void ZeichneKoordinatenkreuz(Canvas& c)
{
    // Widened before the negation, because the negative of the smallest int does not fit an int.
    // The cross sits on the grid point i = 0, j = 0.
    if (Einstellungen[EditorPos::Koordinatenkreuz] != 0)
        ZeichneAchsenkreuz(c, Ansicht.UrsprungPixY, -static_cast<long long>(Ansicht.UrsprungPixZ));
}

void ZeichneQuerschnitt(Canvas& c)
{
    if (!ErgebnisAktuell) ErgebnisArt = ErgebnisArten::Keines;
    LoescheZeichenflaeche(c);
    Beschriftungen.Leeren();
    BerechneSchwerpunkt();
    // A stale interactive strain state is computed after the change, never inside the paint.
    const bool interaktivVeraltet = DehnungInteraktiv && !ErgebnisAktuell;
    // From the outside in: a recess blanks what it is cut from, a polygon refilling it stays
    // above it, and a recess in that refill shows again.
    for (const int i : Zeichenfolge(EditorQuerschnitt)) {
        // The index comes from EditorQuerschnitt but is used on GruppenListe, so both must hold
        // the same polygons in the same sequence.
        TGruppe& g = GruppenListe[i];
        if (g.Polygonart == Polygonarten::Voll) {
            ZeichneFlaeche(c, g);
            if (ErgebnisVorhanden) ZeichneDruckzone(c, g);
            ZeichneVordehnung(c, g);
        } else if (g.Polygonart == Polygonarten::Aussparung) {
            ZeichneAussparung(c, g);
        }
    }
    // Outlines wait until all fills are done, or a later fill would cover the edges of an earlier
    // polygon.
    for (auto& g : GruppenListe) ZeichnePolygonUmriss(c, *g);
    StiftFarbe(c, platform::clBlack);
    Pinsel(c, platform::clBlack);
    for (const auto& p : PktListe) {
        if (p->Flaeche <= 0.0) continue;
        Stabkreis(c, p->yPix, p->zPix, StabRadius(p->Flaeche));
    }
    StiftFarbe(c, platform::clBlack);
    for (int i = 0; i < PktListe.Count(); ++i) {
        if (PktListe[i].Flaeche >= 0.0) continue;
        ZeichnePunkt(c, i);
        if (Einstellungen[EditorPos::Punktkreuze] == 1) {
            StiftFarbe(c, platform::clBlack);
            ZeichneMarkierung(c, PktListe[i].yPix, PktListe[i].zPix);
        }
    }
    // Positive bars are drawn again here, over the negative ones. Where a negative bar of radius
    // 10 and a positive one of radius 6 share a point, the black disc sits inside a white ring.
    for (int i = 0; i < PktListe.Count(); ++i)
        if (PktListe[i].Flaeche >= 0.0) ZeichnePunkt(c, i);
    // ZeichneMarkierung takes its colour from the current pen, so red has to be set first.
    // Selected numbers no longer in the list are skipped.
    StiftFarbe(c, platform::clRed);
    for (int i : SelPunkte)
        if (const TPkt* p = PktListe.Zeiger(i)) ZeichneMarkierung(c, p->yPix, p->zPix);
    if (ErgebnisVorhanden) ZeichneDehnungsverteilung(c);
    // The section as calculated (a recess in its polygon's material), made once for the stress
    // labels and the material list where either is shown.
    const bool spannungen = ErgebnisVorhanden && Einstellungen[EditorPos::SpannungenImBild] != 0;
    // Storage for the section that w may refer to; it must stay in scope as long as w is used.
    QuerschnittsListen kopie;
    const QuerschnittsListen& w = spannungen || Einstellungen[EditorPos::MaterialListe] != 0
                                      ? WirksamerQuerschnitt(EditorQuerschnitt, kopie)
                                      : EditorQuerschnitt;
    if (spannungen) ZeichneSpannungslegende(c, w);
    ZeichneBelastung(c);
    ZeichneRaster(c);
    ZeichneKoordinatenkreuz(c);
    // The list has to come before the safety line, which needs its line count to find its place.
    const int m = ZeichneBaustoffliste(c, w);
    if (ErgebnisVorhanden && ErgebnisArt == ErgebnisArten::Sicherheit) ZeichneSicherheitszeile(c, m);
    if (interaktivVeraltet) ZeichneInteraktivHinweis(c);
}

// ---- Primitives ----

void ZeichneMarkierung(Canvas& c, int x, int y)
{
    // Keeps the caller's colour but forces a solid copying pen, and leaves the width at 1 whatever
    // it was before.
    StiftFarbe(c, c.AktStift().farbe, 2);
    c.Linie(x + 5, y + 5, x - 5, y - 5);
    c.Linie(x - 5, y + 5, x + 5, y - 5);
    StiftFarbe(c, c.AktStift().farbe, 1);
}

void ZeichneKreuz(Canvas& c, int x, int y)
{
    // Uses the pen exactly as the caller left it, mode included, unlike ZeichneMarkierung.
    c.Linie(x + 5, y + 5, x - 5, y - 5);
    c.Linie(x - 5, y + 5, x + 5, y - 5);
}

void ZeichneRahmen(Canvas& c, int breite, int hoehe, bool gefuellt)
{
    StiftFarbe(c, clGrey);
    Pinsel(c, platform::clWhite, gefuellt ? BuersteStil::Solid : BuersteStil::Clear);
    c.Rechteck(0, 0, breite + 1, hoehe + 1);
    Pinsel(c, platform::clWhite, BuersteStil::Clear);
    // The light line runs along the bottom and right, the dark one below along the left and top,
    // which makes the area look sunken.
    StiftFarbe(c, clSilver);
    c.Polylinie({{1, hoehe - 2}, {breite - 2, hoehe - 2}, {breite - 2, 1}});
    StiftFarbe(c, platform::RGB(63, 63, 63));
    c.Polylinie({{1, hoehe - 2}, {1, 1}, {breite - 1, 1}});
}

void ZeichneAchsenpfeile(Canvas& c, int x, int y, Farbe farbe)
{
    StiftFarbe(c, farbe);
    Pinsel(c, farbe);
    c.Linie(x, y, x + 50, y);
    // The head starts where the shaft ends, at 50 pixels, and its tip is at 65. Screen rows count
    // downwards, so the y arrow subtracts.
    c.Polygon({{x + 50, y + 3}, {x + 50, y - 3}, {x + 65, y}});
    c.Linie(x, y, x, y - 50);
    c.Polygon({{x + 3, y - 50}, {x - 3, y - 50}, {x, y - 65}});
    Pinsel(c, farbe, BuersteStil::Clear);
    Text(c, x + 60, y + 2, "x", farbe);
    Text(c, x + 7, y - 60, "y", farbe);
}

void ZeichneAchsenkreuz(Canvas& c, long long ursprungX, long long ursprungY)
{
    // Once held, the origin can take the offsets of up to 65 pixels without overflow; a far origin
    // simply draws outside the canvas.
    const int x = HaltePixel(ursprungX), y = HaltePixel(ursprungY);
    StiftFarbe(c, platform::clBlue);
    Pinsel(c, platform::clBlue);
    c.Linie(x, y + 50, x, y);
    c.Polygon({{x + 3, y + 50}, {x - 3, y + 50}, {x, y + 65}});
    c.Linie(x, y, x - 50, y);
    c.Polygon({{x - 50, y + 3}, {x - 50, y - 3}, {x - 65, y}});
    Pinsel(c, platform::clBlue, BuersteStil::Clear);
    Text(c, x - 60, y + 7, "Y", platform::clBlue);
    Text(c, x + 7, y + 60, "Z", platform::clBlue);
}

void ZeichneBemassungH(Canvas& c, int x1, int y1, int seite, Farbe farbe, double laenge, int y2, int x2)
{
    StiftFarbe(c, farbe);
    Pinsel(c, farbe, BuersteStil::Clear);
    const int vz = VorzeichenVon(seite);
    c.Linie(x1, y1, x2, y2);
    for (const Punkt e : {Punkt{x1, y1}, Punkt{x2, y2}}) {
        // Only the first end of the tick grows with the size of seite: a value of 2 reaches 8
        // pixels there. The slanted stroke is the same for any seite.
        c.Linie(e.x, e.y - 4 * seite, e.x, e.y + 4 * vz);
        c.Linie(e.x + 4, e.y - 4, e.x - 4, e.y + 4);
    }
    const std::string t = ZahlZuTextSprache(3, 1, laenge) + " m";
    // Centres the text between the ends: x1 = 100, x2 = 200 and a width of 40 start it at 130.
    Text(c, (x1 + x2 - c.TextGroesse(t).cx) / 2, y1 - 12, t, farbe);
}

void ZeichneBemassungV(Canvas& c, int x1, int y1, int seite, Farbe farbe, double laenge, int y2, int x2)
{
    StiftFarbe(c, farbe);
    Pinsel(c, farbe, BuersteStil::Clear);
    const int vz = VorzeichenVon(seite);
    c.Linie(x1, y1, x2, y2);
    for (const Punkt e : {Punkt{x1, y1}, Punkt{x2, y2}}) {
        c.Linie(e.x - 4 * seite, e.y, e.x + 4 * vz, e.y);
        c.Linie(e.x + 4, e.y - 4, e.x - 4, e.y + 4);
    }
    const std::string t = ZahlZuTextSprache(3, 1, laenge) + " m";
    // Right-aligned beside the line: with x1 = 100 and a width of 40 the text starts at 59 and
    // ends just left of it.
    Text(c, x1 - c.TextGroesse(t).cx - 1, (y1 + y2) / 2, t, farbe);
}

} // namespace sektra2
