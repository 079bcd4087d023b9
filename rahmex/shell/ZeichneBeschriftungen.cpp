/*
 * Draws the user's annotations: lines, arrows, texts, level marks, dimensions, filled areas and
 * strata. ZeichneBeschriftungen works in passes over the list, first the fills, then the outlines
 * of selected areas, then the strokes and texts through Striche, so that no fill covers a stroke.
 * Pixel positions come from xI and yI, while the written lengths and levels come from xR and yR
 * and so do not depend on the zoom. A view of its own works on copies with recomputed points;
 * otherwise the list's entries are used directly, and drawing a text writes its width back into
 * them.
 */
#include "rahmex/shell/ZeichneBeschriftungen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Pixel.h"
#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Bildschirmkoordinaten.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

namespace {

using platform::Canvas;
using platform::Punkt;
using platform::TruncPix;
using platform::RoundPix;
namespace Art = BeschriftungsArt;

// Point k (0 to 5) of an annotation in pixels.
Punkt P(const TBeschriftung& b, int k) { return {b.xI[k + 1], b.yI[k + 1]}; }

// Zero counts as positive, so overshoots keep a definite direction even where two coordinates
// coincide.
int Sgn(int v) { return v >= 0 ? 1 : -1; }

// Squared distance, which spares the root in comparisons. The squares are formed in 64 bits: a
// difference of 50000 pixels already gives 2.5e9, more than a 32-bit int holds.
std::int64_t Abstand2(Punkt a, Punkt b)
{
    const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
    return dx * dx + dy * dy;
}

// The polygon has MaxBeschriftungsPunkte corners whatever the annotation uses; places beyond
// AnzPunkte repeat point 0. With 3 points the list runs p0, p1, p2, p0 and so on, which adds no
// new edge beyond the closing one.
std::vector<Punkt> Flaechenpolygon(const TBeschriftung& b)
{
    std::vector<Punkt> p;
    for (int k = 1; k <= MaxBeschriftungsPunkte; ++k) p.push_back(P(b, k <= b.AnzPunkte ? k - 1 : 0));
    return p;
}

// A stratum takes just the heights of its two points; sideways it fills the drawing from links to
// rechts.
std::vector<Punkt> Schichtband(const TBeschriftung& b, int links, int rechts)
{
    const int y0 = P(b, 0).y, y1 = P(b, 1).y;
    return {{links, y0}, {rechts, y0}, {rechts, y1}, {links, y1}};
}

void Stift(Canvas& c, platform::Farbe farbe, int breite)
{
    c.SetzeStift({farbe, breite, platform::StiftStil::Solid, platform::StiftModus::Copy});
}

// The colour is kept and the style alone changes, so shapes drawn next are outlined without being
// filled.
void KlareBuerste(Canvas& c) { c.SetzeBuerste({c.AktBuerste().farbe, platform::BuersteStil::Clear}); }

std::string Laengentext(double wert) { return platform::Trimme(ZahlZuText(3, 1, wert)) + " m"; }

void Linie(Canvas& c, Punkt a, Punkt b) { c.Linie(a.x, a.y, b.x, b.y); }

void Ticks(Canvas& c, Punkt p, int t) { c.Linie(p.x - t, p.y + t, p.x + t, p.y - t); }

void Quadrat(Canvas& c, Punkt p) { c.Rechteck(p.x - 1, p.y - 1, p.x + 2, p.y + 2); }

void Pfeil(Canvas& c, const TBeschriftung& b, int s)
{
    const Punkt p0 = P(b, 0), p1 = P(b, 1);
    Linie(c, p0, p1);
    const double d = std::sqrt(static_cast<double>(Abstand2(p0, p1)));
    // Coinciding points have no direction, and the division by d below would fail.
    if (d <= 0.0) return;
    const double dx = p1.x - p0.x, dy = p1.y - p0.y, z = 2.0 * s / d;
    // The two barbs are the shaft turned by 20 degrees either way (cosine 0.94, sine 0.342) and
    // scaled to the length 2s. For s = 10 and a shaft 100 pixels to the right, z is 0.2 and the
    // barbs end 18 pixels back and 6 to either side.
    c.Linie(p1.x, p1.y, p1.x - TruncPix((0.94 * dx + 0.342 * dy) * z), p1.y - TruncPix((-0.342 * dx + 0.94 * dy) * z));
    c.Linie(p1.x, p1.y, p1.x - TruncPix((0.94 * dx - 0.342 * dy) * z), p1.y - TruncPix((0.342 * dx + 0.94 * dy) * z));
}

void Text(Canvas& c, TBeschriftung& b, int s)
{
    KlareBuerste(c);
    const Punkt p0 = P(b, 0);
    c.Text(p0.x, p0.y - TruncPix(1.5 * s), b.txt);
    // Points 1 and 2 receive the x of the text's right end, which is known once the font is set.
    // This write is why Striche takes the annotation by non-const reference.
    b.xI[2] = b.xI[3] = p0.x + c.TextGroesse(b.txt).cx;
}

void HoeheNN(Canvas& c, const TBeschriftung& b, int s)
{
    KlareBuerste(c);
    const Punkt p = P(b, 0);
    const int h = c.TextGroesse("N").cy;
    const std::string text =
        b.txt + (b.yR[1] > 0 ? " +" : " ") + platform::Trimme(ZahlZuText(2, 0, b.yR[1])) + " m";
    c.Text(p.x + s, p.y - h, text);
    c.Linie(p.x - s, p.y, p.x + 3 * s, p.y);
    const int w = TruncPix(0.7 * s);
    // A triangle standing on its tip at the point: for s = 10 it is 14 pixels wide and 10 high.
    // The first corner is repeated to close the polyline.
    c.Polylinie({{p.x, p.y}, {p.x + w, p.y - s}, {p.x - w, p.y - s}, {p.x, p.y}});
}

void MassHorizontal(Canvas& c, const TBeschriftung& b, int e, int t)
{
    const Punkt p0 = P(b, 0), p1 = P(b, 1), p2 = P(b, 2), p3 = P(b, 3);
    // Each extension line runs e past the dimension line, away from its measured point: with p0
    // below p1 it ends e above p1. The dimension line itself overshoots both ends by e in the same
    // way.
    c.Linie(p0.x, p0.y, p1.x, p1.y - Sgn(p0.y - p1.y) * e);
    c.Linie(p1.x + Sgn(p1.x - p2.x) * e, p1.y, p2.x - Sgn(p1.x - p2.x) * e, p2.y);
    c.Linie(p3.x, p3.y, p2.x, p2.y - Sgn(p3.y - p2.y) * e);
    Ticks(c, p1, t);
    Ticks(c, p2, t);
    const std::string text = Laengentext(std::fabs(b.xR[1] - b.xR[2]));
    const int w = c.TextGroesse(text).cx;
    // Centred between the ends and e + t above the line, 20 pixels for a text size of 10.
    c.Text(((p1.x + p2.x) - w) / 2, p1.y - e - t, text);
    Quadrat(c, p1);
    Quadrat(c, p2);
}

void MassVertikal(Canvas& c, const TBeschriftung& b, int e, int t)
{
    const Punkt p0 = P(b, 0), p1 = P(b, 1), p2 = P(b, 2), p3 = P(b, 3);
    c.Linie(p0.x, p0.y, p1.x - Sgn(p0.x - p1.x) * e, p1.y);
    c.Linie(p1.x, p1.y + Sgn(p1.y - p2.y) * e, p2.x, p2.y - Sgn(p1.y - p2.y) * e);
    c.Linie(p3.x, p3.y, p2.x - Sgn(p3.x - p2.x) * e, p2.y);
    Ticks(c, p1, t);
    Ticks(c, p2, t);
    // The text is not turned: it stands right of the line by t, its top e above the middle.
    c.Text(p1.x + t, (p1.y + p2.y) / 2 - e, Laengentext(std::fabs(b.yR[1] - b.yR[2])));
    Quadrat(c, p1);
    Quadrat(c, p2);
}

// Vector v scaled to the length e, each component rounded.
Punkt Versatz(double vx, double vy, int e)
{
    // The vector must not be zero, as l is the divisor; MassAusgerichtet sees to that before each
    // call.
    const double l = std::sqrt(vx * vx + vy * vy);
    return {RoundPix(vx * e / l), RoundPix(vy * e / l)};
}

void MassAusgerichtet(Canvas& c, const TBeschriftung& b, int s, int e)
{
    const Punkt p0 = P(b, 0), p1 = P(b, 1), p2 = P(b, 2), p3 = P(b, 3);
    // Too short to draw, and it also keeps p0 and p3 apart, so that the direction a exists.
    if (std::sqrt(static_cast<double>(Abstand2(p0, p3))) <= e) return;
    const Punkt a = Versatz(p3.x - p0.x, p3.y - p0.y, e);
    // If the dimension line lies on the measured points, p0 to p1 gives no direction; the
    // perpendicular to p0–p3 takes its place, pointing up when p3 lies to the right.
    const Punkt bv = p1 == p0 ? Versatz(p3.y - p0.y, p0.x - p3.x, e) : Versatz(p1.x - p0.x, p1.y - p0.y, e);
    auto plus = [](Punkt p, Punkt v) { return Punkt{p.x + v.x, p.y + v.y}; };
    auto minus = [](Punkt p, Punkt v) { return Punkt{p.x - v.x, p.y - v.y}; };
    Linie(c, p0, plus(p1, bv));
    Linie(c, minus(p1, a), plus(p2, a));
    Linie(c, plus(p2, bv), p3);
    // The slanted ticks follow the line's direction: a = (12, 0) and bv = (0, −12) give (8, −8),
    // the same tick as in a horizontal dimension of text size 10.
    const Punkt cv{RoundPix((a.x + bv.x) / 1.5), RoundPix((a.y + bv.y) / 1.5)};
    Linie(c, minus(p1, cv), plus(p1, cv));
    Linie(c, minus(p2, cv), plus(p2, cv));

    const double dx = b.xR[1] - b.xR[2], dy = b.yR[1] - b.yR[2];
    const std::string text = Laengentext(std::sqrt(dx * dx + dy * dy));
    // Along the dimension line (pixel y runs down): 0 for a horizontal one.
    double winkel = std::atan2(p3.x - p0.x, p3.y - p0.y) - std::numbers::pi / 2;
    // Lines running to the left are turned by half a circle so that the text is not upside down:
    // −pi becomes 0. The limit lies 0.01 beyond pi / 2, so rounding cannot flip a vertical line.
    if (winkel < -1.580796327) winkel += std::numbers::pi;
    if (winkel > 1.580796327) winkel -= std::numbers::pi;

    platform::Stift stift = c.AktStift();
    // TextGedreht writes in the pen's colour, so the pen takes the font's; Striche sets the pen
    // afresh for the next annotation.
    stift.farbe = c.AktSchrift().farbe;
    c.SetzeStift(stift);
    // In the labels' font, never bold.
    const TWertschrift schrift{std::max(1, winkel == 0.0 ? TruncPix(1.1 * s + 0.5) : s), false};
    TextGedreht(c, (p1.x + p2.x) / 2 + bv.x, (p1.y + p2.y) / 2 + bv.y, 0, 0, winkel, text, schrift);
}

void Striche(Canvas& c, TBeschriftung& b)
{
    const int s = b.Eigenschaften[5];
    const int e = TruncPix(1.2 * s), t = TruncPix(0.8 * s);
    const platform::Farbe linie = b.Selected ? platform::clRed : static_cast<platform::Farbe>(b.Eigenschaften[2]);
    Stift(c, linie, b.Eigenschaften[3]);
    platform::Schrift schrift = c.AktSchrift();
    schrift.farbe = b.Selected ? platform::clRed : static_cast<platform::Farbe>(b.Eigenschaften[4]);
    schrift.groesse = s;
    c.SetzeSchrift(schrift);
    // A horizontal or vertical dimension is drawn when its line is longer than e; MassAusgerichtet
    // makes its own test on p0 and p3.
    const bool lang = e * static_cast<std::int64_t>(e) < Abstand2(P(b, 1), P(b, 2));
    switch (b.Typ) {
    case Art::Linie: Linie(c, P(b, 0), P(b, 1)); break;
    case Art::Pfeil: Pfeil(c, b, s); break;
    case Art::Text: Text(c, b, s); break;
    case Art::HoeheNN: HoeheNN(c, b, s); break;
    case Art::MassHorizontal:
        if (lang) MassHorizontal(c, b, e, t);
        break;
    case Art::MassVertikal:
        if (lang) MassVertikal(c, b, e, t);
        break;
    case Art::MassAusgerichtet: MassAusgerichtet(c, b, s, e); break;
    // Areas and strata end here, since their polygons are drawn before Striche is called.
    default: break;
    }
}

bool IstFlaeche(const TBeschriftung& b) { return b.Typ == Art::Flaeche || b.Typ == Art::Schicht; }

std::vector<Punkt> Umriss(const TBeschriftung& b, int links, int rechts)
{
    return b.Typ == Art::Flaeche ? Flaechenpolygon(b) : Schichtband(b, links, rechts);
}

} // namespace

void ZeichneBeschriftungen(Canvas& c, int links, int /*oben*/, int rechts, int /*unten*/, int nr,
                           const TZeichenkontext& kontext)
{
    if (IntEinstellungen[EinstPos::BeschriftungenSichtbar] == 0) return;
    // In a view of its own, copies with their points computed for it.
    std::vector<TBeschriftung> eigene;
    // The copies are complete before the first use and keep the list's order, so index i means the
    // same annotation in both and the references given out below stay valid.
    if (kontext.EigeneAnsicht()) {
        const TAusschnitt& v = kontext.Ansicht();
        const int breite = BeschriftungsBreite(v);
        eigene.reserve(static_cast<std::size_t>(BeschriftungsListe.Count()));
        for (const auto& b : BeschriftungsListe) {
            eigene.push_back(*b);
            BerechneBeschriftungsPunkte(eigene.back(), v, breite);
        }
    }
    auto beschriftung = [&](int i) -> TBeschriftung& {
        return kontext.EigeneAnsicht() ? eigene[static_cast<std::size_t>(i)] : BeschriftungsListe[i];
    };
    // Pen and font go back as they were, so that what is drawn next keeps its colours.
    const platform::Stift stiftVorher = c.AktStift();
    // The font as found; Striche changes colour and size on the canvas, not in this copy.
    platform::Schrift schrift = c.AktSchrift();
    c.SetzeStift({c.AktStift().farbe, c.AktStift().breite, platform::StiftStil::Solid, platform::StiftModus::Copy});
    c.SetzeBuerste({c.AktBuerste().farbe, platform::BuersteStil::Solid});
    // The text positions are reckoned from the left top corner, so an alignment left over from
    // earlier would shift them.
    c.SetzeTextAusrichtung({});

    // A negative nr draws everything; otherwise annotation nr is drawn alone and without its fill.
    if (nr < 0) {
        for (int i = 0; i < BeschriftungsListe.Count(); ++i) {
            const TBeschriftung& b = beschriftung(i);
            if (!IstFlaeche(b)) continue;
            c.SetzeBuerste({static_cast<platform::Farbe>(b.Eigenschaften[1]), platform::BuersteStil::Solid});
            Stift(c, static_cast<platform::Farbe>(b.Eigenschaften[2]), b.Eigenschaften[3]);
            c.Polygon(Umriss(b, links, rechts));
        }
    }

    KlareBuerste(c);
    for (int i = 0; i < BeschriftungsListe.Count(); ++i) {
        const TBeschriftung& b = beschriftung(i);
        // With nr < 0 this passes the selected areas, whose red outline a later fill may have
        // covered; with nr >= 0 it passes area nr alone, selected or not.
        if (!IstFlaeche(b) || !(b.Selected || i == nr) || !(nr < 0 || i == nr)) continue;
        Stift(c, b.Selected ? platform::clRed : static_cast<platform::Farbe>(b.Eigenschaften[2]), b.Eigenschaften[3]);
        c.Polygon(Umriss(b, links, rechts));
    }

    for (int i = 0; i < BeschriftungsListe.Count(); ++i)
        if (nr < 0 || i == nr) Striche(c, beschriftung(i));

    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    c.SetzeStift(stiftVorher);
    // The size comes from the setting, not from the font found at the start; the brush likewise
    // ends solid white whatever it was before.
    schrift.groesse = IntEinstellungen[EinstPos::Schriftgroesse];
    c.SetzeSchrift(schrift);
}

} // namespace rahmex
