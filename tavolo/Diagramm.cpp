/*
 * Draws a set of curves as a chart with frame, grid, axes and, depending on the style in art, a
 * title or a legend. ZeichneDiagramm leads the way: BerechneGeometrie finds the common range of
 * the curves, and from it the scales, the pixel position of the zero lines and the grid steps,
 * which the drawing helpers then share. The margin rand is also the unit for font sizes,
 * arrowheads and line spacing. Pen, brush, font and text background stay set on the canvas from
 * one helper to the next, so the order of the calls matters.
 */
#include "tavolo/Diagramm.h"

#include "platform/core/Pixel.h"
#include "tavolo/ZahlTexte.h"

#include <algorithm>
#include <cmath>

namespace tavolo {

namespace {

using platform::Canvas;
using platform::RGB;

constexpr platform::Farbe kGitter = RGB(239, 239, 239);
constexpr platform::Farbe kRahmen = RGB(223, 223, 223);
constexpr platform::Farbe kTitel = RGB(0, 0, 128);
constexpr int kMaxLinien = 100000;   // guard against degenerate steps

void Stift(Canvas& c, platform::Farbe f, int breite)
{
    c.SetzeStift({f, breite, platform::StiftStil::Solid, platform::StiftModus::Copy});
}

void Schrift(Canvas& c, const char* name, int groesse, platform::Farbe f = platform::clBlack, bool fett = false)
{
    platform::Schrift s;
    s.name = name;
    // Callers pass fractions of the margin, which can come out as 0 for a small one: 0.8 * 1 is
    // truncated to 0.
    s.groesse = std::max(1, groesse);
    s.fett = fett;
    s.farbe = f;
    c.SetzeSchrift(s);
}

// Opaque white or transparent text background (the VCL's solid or clear brush behind text).
void Hintergrund(Canvas& c, bool deckend) { c.SetzeTextHintergrund(deckend, platform::clWhite); }

// A run of lines from point to point (moves and line-tos, as other programs read them best).
void Linienzug(Canvas& c, const std::vector<platform::Punkt>& p)
{
    for (std::size_t i = 1; i < p.size(); ++i) c.Linie(p[i - 1].x, p[i - 1].y, p[i].x, p[i].y);
}

// Grid lines and their labels are rounded in XY3 and truncated in the other styles; curve points
// are rounded in every style (see Pixel).
int Ganz(double v, bool runden) { return runden ? platform::RoundPix(v) : platform::TruncPix(v); }

bool Endlich(const DiagrammGeometrie& g)
{
    return std::isfinite(g.xmin) && std::isfinite(g.xmax) && std::isfinite(g.ymin) && std::isfinite(g.ymax) &&
           std::isfinite(g.kx) && std::isfinite(g.ky);
}

// Lines stand at whole multiples of the step, counted from zero outwards to both sides; zero
// itself is left to Achsen. Multiplying i * s instead of adding up steps keeps rounding errors
// from growing along the axis.
void Gitter(Canvas& c, const Diagramm& d, const DiagrammGeometrie& g)
{
    const int m = d.rand;
    const bool runden = d.art == DiagrammArt::XY3;
    Schrift(c, "Courier New", platform::RoundPix(0.75 * m));
    Hintergrund(c, d.art != DiagrammArt::XY2);

    auto senkrecht = [&](double wert, bool beschriften) {
        const int px = Ganz((wert - g.xmin) * g.kx + m, runden);
        // Set again for each line, because a labelled line leaves the black pen of its tick mark
        // behind.
        Stift(c, kGitter, 1);
        c.Linie(px, m, px, d.hoehe - m);
        if (!beschriften) return;
        const std::string t = RealToStr(wert, 7, 1);
        c.Text(px - c.TextGroesse(t).cx / 2, g.ay + m, t);
        Stift(c, platform::clBlack, 1);
        c.Linie(px, g.ay - m / 2, px, g.ay + m / 2);
    };
    auto waagerecht = [&](double wert, bool beschriften) {
        const int py = Ganz((g.ymax - wert) * g.ky + m, runden);
        Stift(c, kGitter, 1);
        c.Linie(m, py, d.breite - m, py);
        if (!beschriften) return;
        // Mirroring changes only the sign in the label; the line keeps its place, so the line at
        // 20 reads -20.
        const std::string t = RealToStr(d.gespiegelt ? -wert : wert, 7, 1);
        c.Text(g.ax + m, py - c.TextGroesse(t).cy / 2, t);
        Stift(c, platform::clBlack, 1);
        c.Linie(g.ax - m / 2, py, g.ax + m / 2, py);
    };

    if (g.schrittX > 0) {
        const double s = g.schrittX;
        // Positive lines in the last 5 % of the range get no number, since the arrowhead and the
        // axis name stand at that end. A step of 0 draws no lines at all.
        for (int i = 1; i * s < g.xmax && i <= kMaxLinien; ++i) senkrecht(i * s, i * s < g.xmin + 0.95 * g.sx);
        for (int i = -1; i * s > g.xmin && -i <= kMaxLinien; --i) senkrecht(i * s, true);
    }
    if (g.schrittY > 0) {
        const double s = g.schrittY;
        for (int i = 1; i * s < g.ymax && i <= kMaxLinien; ++i) waagerecht(i * s, i * s < g.ymin + 0.95 * g.sy);
        for (int i = -1; i * s > g.ymin && -i <= kMaxLinien; --i) waagerecht(i * s, true);
    }
}

void Achsen(Canvas& c, const Diagramm& d, const DiagrammGeometrie& g)
{
    const int m = d.rand, W = d.breite, H = d.hoehe;
    Stift(c, platform::clBlack, 1);
    // g.ay and g.ax are the pixels of the value zero, so the axes cross at the origin and not at
    // the edge of the chart. Each arrowhead is one margin long and about half a margin wide to
    // either side.
    c.Linie(m, g.ay, W - m, g.ay);
    c.Linie(W - m, g.ay, W - 2 * m, g.ay - m / 2);
    c.Linie(W - m, g.ay, W - 2 * m, g.ay + m / 2);
    c.Linie(g.ax, m, g.ax, H - m);
    c.Linie(g.ax, m, g.ax - m / 2, 2 * m);
    c.Linie(g.ax, m, g.ax + m / 2, 2 * m);

    Schrift(c, "Arial", m);
    const platform::Groesse gx = c.TextGroesse(d.textX);
    c.Text(W - gx.cx - m, g.ay - m - gx.cy, d.textX);
    const int obenY = d.art == DiagrammArt::XY2 ? platform::TruncPix(1.5 * m) : m;
    c.Text(g.ax + m, obenY, d.textY);
}

void Titel(Canvas& c, const Diagramm& d)
{
    if (d.titel.empty()) return;
    Schrift(c, "Arial", platform::TruncPix(0.8 * d.rand), kTitel, true);
    Hintergrund(c, true);
    const platform::Groesse g = c.TextGroesse(d.titel);
    c.Text((d.breite - g.cx) / 2, d.hoehe - g.cy - 5, d.titel);
    // Back to the plain black font, so that bold blue does not carry over to later text.
    Schrift(c, "Arial", platform::TruncPix(0.8 * d.rand));
}

platform::Punkt Pixel(const DiagrammGeometrie& g, int m, double x, double y)
{
    // Pixel rows grow downwards, so y is measured from ymax. With xmin = -10, kx = 2 and a margin
    // of 20, x = 5 lands at 30 + 20 = 50.
    return {platform::RoundPix((x - g.xmin) * g.kx) + m, platform::RoundPix((g.ymax - y) * g.ky) + m};
}

void Kurvenlinie(Canvas& c, const Diagramm& d, const DiagrammGeometrie& g, const Kurve& k)
{
    const std::size_t n = std::min(k.x.size(), k.y.size());
    if (n == 0) return;
    Stift(c, k.farbe, k.breite);
    if (d.art != DiagrammArt::MkLinien) {
        std::vector<platform::Punkt> p(n);
        for (std::size_t i = 0; i < n; ++i) p[i] = Pixel(g, d.rand, k.x[i], k.y[i]);
        Linienzug(c, p);
        return;
    }
    bool rot = false;
    for (std::size_t i = 1; i < n; ++i) {
        // A level segment counts as falling. The values 0, 5, 5, 3, 4 give one segment in the
        // curve's colour, two in red and one in the curve's colour again; the pen changes only
        // where the direction does.
        const bool faellt = k.y[i] <= k.y[i - 1];
        if (faellt != rot) {
            faellt ? Stift(c, platform::clRed, 2) : Stift(c, k.farbe, k.breite);
            rot = faellt;
        }
        const platform::Punkt a = Pixel(g, d.rand, k.x[i - 1], k.y[i - 1]);
        const platform::Punkt b = Pixel(g, d.rand, k.x[i], k.y[i]);
        c.Linie(a.x, a.y, b.x, b.y);
    }
}

// Number box of XY3: a frame in the curve's colour around the number.
void Nummernkasten(Canvas& c, int links, int oben, int m, const std::string& t)
{
    // Frame and number take the pen and font the caller has set. The clear brush leaves what lies
    // under the box visible.
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
    c.Rechteck(links, oben, links + c.TextGroesse(t).cx + 4, oben + m + 1);
    c.Text(links + 2, oben, t);
}

void Legende(Canvas& c, const Diagramm& d, const DiagrammGeometrie& g, const Kurve& k, std::size_t nr)
{
    const int m = d.rand;
    const std::size_t n = std::min(k.x.size(), k.y.size());
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
    Hintergrund(c, false);
    Schrift(c, "Courier New", platform::RoundPix(0.75 * m), k.farbe);
    Stift(c, k.farbe, 1);
    const LegendenWerte w = BerechneLegende(k);
    const std::string nummer = std::to_string(k.nummer);
    if (n > 0) {
        // The box stands half a margin right of the curve's last point and, being about one margin
        // high, starts half a margin above it to be centred on it.
        const int links = platform::RoundPix(1.5 * m + (k.x[n - 1] - g.xmin) * g.kx);
        const int oben = platform::RoundPix(0.5 * m + (g.ymax - k.y[n - 1]) * g.ky);
        Nummernkasten(c, links, oben, m, nummer);
    }
    // An entry has three lines one margin apart, and entries follow every 3.6 margins. With a
    // margin of 20 the second entry starts at 72 + 20 = 92 and has its lines at 92, 112 and 132.
    const int r = platform::RoundPix(3.6 * m * static_cast<double>(nr) + m);
    Nummernkasten(c, m, r, m, nummer);
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    Hintergrund(c, true);
    c.Text(3 * m, r, k.name);
    c.Text(3 * m, r + m,
           "min = " + RealToStr(w.ymin, w.dezimalenExtreme, 0) + " kN / max = " +
               RealToStr(w.ymax, w.dezimalenExtreme, 0) + " kN");
    c.Text(3 * m, r + 2 * m,
           "C.0,druck = " + RealToStr(w.c0Druck, w.dezimalenSteigung, 0) + " kN/m / C.0,zug = " +
               RealToStr(w.c0Zug, w.dezimalenSteigung, 0) + " kN/m");
}

// Decimals by the magnitude of a sum; `sonst` for sums of at most 1.
int Dezimalen(double s, int sonst)
{
    // The limits belong to the lower step: 250 gets 2 decimals, exactly 100 gets 3.
    if (s > 100000) return 0;
    if (s > 1000) return 1;
    if (s > 100) return 2;
    if (s > 1) return 3;
    return sonst;
}

} // namespace

// Expects min <= max and returns a range that has zero inside and is never empty, on which the
// scales and the axis positions rely. 5 to 20 becomes -2 to 20, then a twentieth of 22 is added at
// each end: -3.1 to 21.1. If both are zero, the result is -1.1 to 1.1.
void AchsBereich(double& min, double& max)
{
    if (min > 0) min = -max / 10;
    if (max < 0) max = -min / 10;
    if (min == 0 && max == 0) {
        min = -1;
        max = 1;
    }
    const double s = max - min;
    min -= s / 20;
    max += s / 20;
}

// Rounds T to a step of the series 1, 2, 2.5, 5, 10 and its decimal multiples and fractions. Above
// 1 it takes the first step not below T, so 30 gives 50. Up to 1 it goes down to the first step
// not above the limit: 0.4 gives 0.25 with unterT, else 0.5, as the limit is then 0.6. The tests
// between the factors stop the series at the first match. 0 means no grid.
double Schrittweite(double T, bool unterT)
{
    if (!std::isfinite(T) || T <= 0) return 0;
    double S = 1;
    if (T > 1) {
        while (S < T) {
            if (S < T) S *= 2;
            if (S < T) S *= 1.25;
            if (S < T) S *= 2;
            if (S < T) S *= 2;
        }
        return S;
    }
    const double grenze = unterT ? T : 1.5 * T;
    while (S > grenze) {
        if (S > grenze) S /= 2;
        if (S > grenze) S /= 2;
        if (S > grenze) S /= 1.25;
        if (S > grenze) S /= 2;
    }
    return S;
}

DiagrammGeometrie BerechneGeometrie(const Diagramm& d)
{
    DiagrammGeometrie g;
    bool erster = true;
    for (const Kurve& k : d.kurven) {
        const std::size_t n = std::min(k.x.size(), k.y.size());
        for (std::size_t i = 0; i < n; ++i) {
            // The first point sets the range, so that values far from zero are not mixed with the
            // initial ones.
            if (erster) {
                g.xmin = g.xmax = k.x[i];
                g.ymin = g.ymax = k.y[i];
                erster = false;
            }
            g.xmin = std::min(g.xmin, k.x[i]);
            g.xmax = std::max(g.xmax, k.x[i]);
            g.ymin = std::min(g.ymin, k.y[i]);
            g.ymax = std::max(g.ymax, k.y[i]);
        }
    }
    AchsBereich(g.xmin, g.xmax);
    AchsBereich(g.ymin, g.ymax);
    g.sx = g.xmax - g.xmin;
    g.sy = g.ymax - g.ymin;
    const int m = d.rand;
    g.kx = (d.breite - 2 * m) / g.sx;
    g.ky = (d.hoehe - 2 * m) / g.sy;
    // xmin is not positive after AchsBereich, so its amount is the distance from the left edge to
    // zero: at xmin = -8, kx = 10 and a margin of 20 the y axis stands at pixel 100.
    g.ax = platform::TruncPix(std::fabs(g.xmin) * g.kx) + m;
    g.ay = platform::TruncPix(g.ymax * g.ky) + m;

    const bool mk = d.art == DiagrammArt::MkLinien;
    // One interval for every four margins of width: 800 pixels with a margin of 20 make 10 parts,
    // and a range of 35 then gives T = 3.5 and a step of 5. Outside MkLinien the y lines may stand
    // closer, at 2.4 margins.
    const int teileX = m > 0 ? d.breite / (4 * m) : 0;
    const int teileY = m > 0 ? platform::TruncPix(d.hoehe / ((mk ? 1.0 : 0.6) * 4 * m)) : 0;
    if (teileX > 0) g.schrittX = Schrittweite(g.sx / teileX, mk);
    if (teileY > 0) g.schrittY = Schrittweite(g.sy / teileY, mk);
    return g;
}

void ZeichneDiagrammRahmen(Canvas& c, int W, int H, bool fuellen)
{
    Stift(c, RGB(128, 128, 128), 1);
    c.SetzeBuerste({platform::clWhite, fuellen ? platform::BuersteStil::Solid : platform::BuersteStil::Clear});
    c.Rechteck(0, 0, W + 1, H + 1);
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
    Stift(c, RGB(192, 192, 192), 1);
    // Light lines at the bottom and right, dark ones at the left and top make the sheet look
    // sunken.
    Linienzug(c, {{2, H - 2}, {W - 2, H - 2}, {W - 2, 2}});
    Stift(c, RGB(63, 63, 63), 1);
    Linienzug(c, {{2, H - 2}, {2, 2}, {W - 1, 2}});
}

LegendenWerte BerechneLegende(const Kurve& k)
{
    LegendenWerte w;
    const std::size_t n = std::min(k.x.size(), k.y.size());
    for (std::size_t p = 0; p < n; ++p) {
        w.ymin = std::min(w.ymin, k.y[p]);
        w.ymax = std::max(w.ymax, k.y[p]);
        // The slopes are taken only at a point with x exactly 0 that has a neighbour on both
        // sides; if there are several, the last one counts. The points (-2, -10), (0, 0), (4, 8)
        // give c0Druck = 10 / 2 = 5 and c0Zug = 8 / 4 = 2.
        if (p > 0 && p + 1 < n && k.x[p] == 0) {
            w.c0Druck = (k.y[p] - k.y[p - 1]) / (k.x[p] - k.x[p - 1]);
            w.c0Zug = (k.y[p] - k.y[p + 1]) / (k.x[p] - k.x[p + 1]);
        }
    }
    w.dezimalenExtreme = Dezimalen(std::fabs(w.ymin) + w.ymax, 4);
    // Slopes that sum to at most 1 take over the decimals of the extremes.
    w.dezimalenSteigung = Dezimalen(std::fabs(w.c0Druck) + std::fabs(w.c0Zug), w.dezimalenExtreme);
    return w;
}

void ZeichneDiagramm(Canvas& c, const Diagramm& d)
{
    if (d.kurven.empty()) return;
    const DiagrammGeometrie g = BerechneGeometrie(d);
    if (d.art == DiagrammArt::XY2) {
        ZeichneDiagrammRahmen(c, d.breite, d.hoehe, false);
    } else {
        Stift(c, kRahmen, 1);
        Linienzug(c, {{0, 0}, {d.breite, 0}, {d.breite, d.hoehe}, {0, d.hoehe}, {0, 0}});
    }
    // With a range or scale that is not finite no pixel can be calculated; the chart then shows
    // its frame alone.
    if (!Endlich(g)) return;
    Gitter(c, d, g);
    Achsen(c, d, g);
    if (d.art == DiagrammArt::XY2) Titel(c, d);
    // Curves come after grid and axes so that they lie on top of them.
    for (std::size_t k = 0; k < d.kurven.size(); ++k) {
        Kurvenlinie(c, d, g, d.kurven[k]);
        if (d.art == DiagrammArt::XY3) Legende(c, d, g, d.kurven[k], k);
    }
}

} // namespace tavolo
