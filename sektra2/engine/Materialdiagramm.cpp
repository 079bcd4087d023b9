/*
 * Draws the stress-strain curves of the selected materials into one picture.
 * ZeichneMaterialdiagramm sets the sizes, lets Bereiche find ranges and scales common to all
 * materials, and then paints in layers: grid, ultimate strains, one curve and name per material,
 * and the axes on top. Each helper takes its coordinates from the shared Skalen, which must be
 * complete before the first of them runs. Tension is drawn to the left and downward, compression
 * to the right and upward. The materials must already be prepared, because the curves read EpsU
 * and other derived values.
 */
#include "sektra2/engine/Materialdiagramm.h"

#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sektra2 {

namespace {

using platform::Canvas;
namespace G = Materialgesetz;

// Besides the frame, this colour marks curve parts outside the ultimate strains.
constexpr platform::Farbe Silber = platform::RGB(0xC0, 0xC0, 0xC0);

// The law's stress without the tension factor, as the material dialogs and tables show it.
double Spannung(const TMaterial& m, double eps) { return m.Sigma(eps, 1.0); }
constexpr platform::Farbe Grau = platform::RGB(0x80, 0x80, 0x80);
constexpr platform::Farbe Gitter = platform::RGB(0xEF, 0xEF, 0xEF);

// Cuts toward zero. Non-finite values become 0 and large ones are held at ±1e9, so the conversion
// to int cannot overflow.
int Trunc(double x) { return static_cast<int>(std::isfinite(x) ? std::clamp(std::trunc(x), -1e9, 1e9) : 0.0); }
int Nearest(double x) { return static_cast<int>(std::isfinite(x) ? std::clamp(std::nearbyint(x), -1e9, 1e9) : 0.0); }

void Stift(Canvas& c, platform::Farbe f, int breite = 1)
{
    c.SetzeStift({f, breite, platform::StiftStil::Solid, platform::StiftModus::Copy});
}

// Changes name, size and colour of the current font and keeps its other attributes.
void Schrift(Canvas& c, const char* name, int groesse, platform::Farbe farbe)
{
    platform::Schrift s = c.AktSchrift();
    s.name = name;
    s.groesse = std::max(1, groesse);
    s.farbe = farbe;
    c.SetzeSchrift(s);
}

void Klar(Canvas& c) { c.SetzeBuerste({c.AktBuerste().farbe, platform::BuersteStil::Clear}); }

// Scales and ranges of one drawing.
struct Skalen {
    // Picture width and height, font size, margin, and the width and height left for the plot, all
    // in pixels.
    int W = 0, H = 0, F = 0, M = 0, Wp = 0, Hp = 0;
    // The ranges start at 0 and only grow, so the origin stays inside the plot. kx and ky are
    // pixels per unit of strain and stress.
    double epsMin = 0, epsMax = 0, sigMin = 0, sigMax = 0, dEps = 1, dSig = 1, kx = 0, ky = 0;
    int x0 = 0, y0 = 0;
    // Not owned; must be set before T or Zahl is called.
    const Diagrammparameter* P = nullptr;
    std::string T(const char* de, const char* en) const { return P->Englisch ? en : de; }
    // An axis number with the decimal separator of the language.
    std::string Zahl(double wert) const { return ZahlZuTextIn(P->Englisch, 7, 1, wert); }

    // Runs against the strain, with epsMax at the left margin. For epsMax 2, dEps 8, Wp 400 and M
    // 20, strain 0 falls on 120 and strain -6 on 420.
    int X(double eps) const { return Trunc((epsMax - eps) * Wp / dEps) + M; }
    // Yd is meant for negative and Yz for positive stress: adding half a pixel away from the axis
    // before the cut makes each round to the nearest pixel.
    int Yd(double sig) const { return Trunc(sig * ky - 0.5) + y0; }
    int Yz(double sig) const { return Trunc(sig * ky + 0.5) + y0; }
};

// Widens the ranges over all materials and then fixes scales and origin. Wp, Hp and M must be set
// before; beton and stahl are only ever switched on, so the caller starts them at false.
void Bereiche(const std::vector<const TMaterial*>& mat, Skalen& s, bool& beton, bool& stahl)
{
    for (const TMaterial* m : mat) {
        (m->Beton ? beton : stahl) = true;
        switch (m->Typ) {
        case G::Linear:
            s.epsMin = std::min(s.epsMin, -3.0);
            // Uses the strain range gathered so far, so materials earlier in the list can
            // influence the stress range of a linear law.
            s.sigMin = std::min(s.sigMin, s.epsMin * m->EModul / 2.0);
            s.epsMax = std::max(s.epsMax, 3.0);
            s.sigMax = std::max(s.sigMax, s.epsMax * m->EModul / 2.0);
            break;
        case G::ParabelRechteck:
            s.sigMin = std::min({s.sigMin, m->PRL[1], m->PRL[4]});
            s.epsMin = std::min(s.epsMin, m->PRL[5]);
            s.sigMax = std::max({s.sigMax, m->PRL[11], m->PRL[14]});
            s.epsMax = std::max(s.epsMax, m->PRL[15]);
            break;
        case G::Tabelle:
            for (int i = 0; i < std::clamp(m->pAnz, 0, MaxTabellenPunkte); ++i) {
                const auto j = static_cast<std::size_t>(i);
                s.epsMin = std::min(s.epsMin, m->px[j]);
                s.epsMax = std::max(s.epsMax, m->px[j]);
                s.sigMin = std::min(s.sigMin, m->py[j]);
                s.sigMax = std::max(s.sigMax, m->py[j]);
            }
            break;
        case G::BetonEC2:
            s.epsMin = std::min(s.epsMin, m->EpsU[1]);
            s.sigMin = std::min(s.sigMin, m->PEC2[1]);
            s.sigMax = std::max(s.sigMax, m->PEC2[11]);
            break;
        default: break;
        }
    }
    // The tension side gets at least a quarter of the compression side. From -3.5 and 0 come
    // 0.875, and with the 10 % margin -3.85 and 0.9625.
    s.epsMax = std::max(s.epsMax, -s.epsMin / 4.0);
    s.epsMax *= 1.1;
    s.epsMin *= 1.1;
    s.dEps = s.epsMax - s.epsMin;
    // The compression side is sized for the largest stress of either sign, the tension side for at
    // least a quarter of that. From -20 and 2 come -21 and 5.25.
    const double m = std::max(s.sigMax, -s.sigMin);
    s.sigMin = -1.05 * m;
    s.sigMax = std::max(s.sigMax, -s.sigMin / 4.0);
    s.dSig = s.sigMax - s.sigMin;
    // A range without extent (laws without parameters) becomes ±1.
    if (!(s.dEps > 0.0) || !std::isfinite(s.dEps)) {
        s.epsMin = -1.0;
        s.epsMax = 1.0;
        s.dEps = 2.0;
    }
    // Written as a negated comparison so that NaN is caught as well.
    if (!(s.dSig > 0.0) || !std::isfinite(s.dSig)) {
        s.sigMin = -1.0;
        s.sigMax = 1.0;
        s.dSig = 2.0;
    }
    // Computed only after the fallbacks above, so neither divisor is 0.
    s.kx = s.Wp / s.dEps;
    s.ky = s.Hp / s.dSig;
    s.x0 = Trunc(s.epsMax * s.kx + 0.5) + s.M;
    s.y0 = s.M - Trunc(s.sigMin * s.ky + 0.5);
}

void Gitterlinien(Canvas& c, const Skalen& s)
{
    // Aims at one division per four font sizes. With W 800, F 10 and dEps 4.8 that is 20 divisions
    // of 0.24, which Teilungsschritt turns into 0.25.
    const int nx = std::max(1, Trunc(s.W / (4.0 * s.F)));
    const double sx = Teilungsschritt(std::fabs(s.dEps / nx));
    // p is the signed pixel distance to the left of the origin.
    auto strain = [&](int k, int p) {
        Stift(c, Gitter);
        c.Linie(s.x0 - p, 3, s.x0 - p, s.H - 3);
        const std::string t = s.Zahl(k * sx);
        const int w = c.TextGroesse(t).cx;
        // Tension numbers stand above the axis and compression numbers below it, each on the side
        // away from where the curve normally runs.
        c.Text(s.x0 - p - w / 2, k > 0 ? s.y0 - Trunc(2.0 * s.F) : s.y0 + Trunc(0.7 * s.F), t);
        Stift(c, platform::clBlack);
        c.Linie(s.x0 - p, s.y0 - s.F / 2, s.x0 - p, s.y0 + s.F / 2);
    };
    // Starts at 1 so that the origin carries no number; the cap on k bounds the loop if the step
    // is tiny against the range.
    for (int k = 1; k * sx < s.epsMax && k < 10000; ++k) strain(k, Trunc(k * sx * s.kx + 0.5));
    for (int k = -1; k * sx > s.epsMin && k > -10000; --k) strain(k, Trunc(k * sx * s.kx - 0.5));

    const int ny = std::max(1, Trunc(s.H / (4.0 * s.F * 0.6)));
    const double sy = Teilungsschritt(s.dSig / ny);
    auto stress = [&](int k, int p) {
        Stift(c, Gitter);
        c.Linie(3, s.y0 - p, s.W - 3, s.y0 - p);
        // Stresses are held in thousandths of the N/mm² shown on the axis.
        const std::string t = s.Zahl(k * sy / 1000.0);
        const platform::Groesse g = c.TextGroesse(t);
        c.Text(k > 0 ? s.x0 + s.F : s.x0 - s.F - g.cx, s.y0 - p - g.cy / 2, t);
        Stift(c, platform::clBlack);
        c.Linie(s.x0 - s.F / 2, s.y0 - p, s.x0 + s.F / 2, s.y0 - p);
    };
    for (int k = 1; k * sy < s.sigMax && k < 10000; ++k) stress(k, Trunc(-k * sy * s.ky + 0.5));
    for (int k = -1; k * sy > s.sigMin && k > -10000; --k) stress(k, Trunc(-k * sy * s.ky - 0.5));
}

void Bruchdehnung(Canvas& c, const Skalen& s, double eps, const std::string& text)
{
    // An ultimate strain outside the plotted range is left out and does not widen the range.
    if (eps < s.epsMin || eps > s.epsMax) return;
    Stift(c, Grau);
    int x = Trunc((s.epsMax - eps) * s.Wp / s.dEps - 0.5 * VorzeichenVon(eps)) + s.M;
    // The dashed line goes to the side of the curve it limits: down for tension, up for
    // compression.
    const int bis = eps > 0 ? s.y0 + Trunc(s.sigMax * s.ky - 0.5) : s.y0 + Trunc(s.sigMin * s.ky - 0.5);
    ZeichneStrichlinie(c, x, s.y0, x, bis, std::max(1, s.F / 2));
    x += 3;
    const platform::Farbe f = c.AktSchrift().farbe;
    // A large epsilon followed by the text at half the font size, set lower and to the right,
    // forms a symbol with its index.
    Schrift(c, "Arial", Trunc(1.5 * s.F), f);
    if (eps < 0) {
        c.Text(x, s.y0 - 3 * s.F, "\u03B5");
        Schrift(c, "Arial", s.F / 2, f);
        c.Text(x + s.F, s.y0 - Trunc(1.5 * s.F), text);
    } else {
        c.Text(x, s.y0, "\u03B5");
        Schrift(c, "Arial", s.F / 2, f);
        c.Text(x + s.F, s.y0 + Trunc(1.5 * s.F), text);
    }
    Schrift(c, "Courier New", s.F, f);
}

void ZeichneParabelRechteck(Canvas& c, const Skalen& s, const TMaterial& m, platform::Farbe farbe, int breite)
{
    const double cu = m.Beton ? s.P->BetonDruck : s.P->StahlDruck;
    const double tu = m.Beton ? s.P->BetonZug : s.P->StahlZug;
    const auto& p = m.PRL;
    double e = 0.0;
    // The law's branch ends before the ultimate strain, so the rest up to that strain, or up to
    // the edge of the plot, is drawn in silver. e = 0 means there is nothing to extend.
    if (p[5] > cu) e = std::max(cu, s.epsMin);
    if (e != 0.0) {
        Stift(c, Silber, breite);
        c.Linie(s.X(p[5]), s.Yd(p[4]), s.X(e), s.Yd(Spannung(m, e)));
    }
    Stift(c, farbe, breite);
    c.Linie(s.X(p[5]), s.Yd(p[4]), s.X(p[2]), s.Yd(p[1]));
    e = 0.0;
    if (p[15] < tu) e = std::min(tu, s.epsMax);
    if (e != 0.0) {
        Stift(c, Silber, breite);
        c.Linie(s.X(p[15]), s.Yz(p[14]), s.X(e), s.Yz(Spannung(m, e)));
    }
    Stift(c, farbe, breite);
    c.Linie(s.X(p[15]), s.Yz(p[14]), s.X(p[12]), s.Yz(p[11]));

    const platform::Punkt ursprung{Trunc(s.epsMax * s.Wp / s.dEps - 0.5) + s.M, s.y0};
    auto parabel = [&](double e1, bool druck) {
        // One chord per 7 pixels, based on at least 35 pixels, so even a very short parabola gets
        // five chords. A length of 140 pixels gives 20.
        const double l = std::max(35.0, std::fabs(s.kx * e1));
        const int n = std::max(1, Trunc(l / 7.0));
        std::vector<platform::Punkt> pkt{ursprung};
        for (int i = 1; i <= n; ++i) {
            const double eps = i * e1 / n;
            pkt.push_back({s.X(eps), druck ? s.Yd(Spannung(m, eps)) : s.Yz(Spannung(m, eps))});
        }
        c.Polylinie(pkt);
    };
    // Each parabola ends at its peak strain, where the straight branch drawn above begins.
    parabel(p[2], true);
    parabel(p[12], false);

    Schrift(c, "Arial", Trunc(0.9 * s.F), farbe);
    // Marks the peak and the end of both branches. Points with zero stress are skipped inside
    // ZeichneWertmarke, so a law without tension shows no marks there.
    ZeichneWertmarke(c, s.X(p[2]), s.Yd(p[1]), p[1] / 1000.0, p[2], 1, s.P->Englisch);
    ZeichneWertmarke(c, s.X(p[5]), s.Yd(p[4]), p[4] / 1000.0, p[5], 1, s.P->Englisch);
    ZeichneWertmarke(c, s.X(p[12]), s.Yz(p[11]), p[11] / 1000.0, p[12], 1, s.P->Englisch);
    ZeichneWertmarke(c, s.X(p[15]), s.Yz(p[14]), p[14] / 1000.0, p[15], 1, s.P->Englisch);
    Schrift(c, "Courier New", s.F, farbe);
    Klar(c);
}

void ZeichneTabelle(Canvas& c, const Skalen& s, const TMaterial& m, platform::Farbe farbe, int breite)
{
    int xa = s.M, ya = s.y0 + Trunc(Spannung(m, s.epsMax) * s.ky);
    // Samples one strain per pixel column from epsMax on the left to epsMin on the right, which
    // follows splines without knowing their points.
    for (int k = 0; k <= s.Wp; ++k) {
        const double eps = s.epsMax - static_cast<double>(k) / s.Wp * s.dEps;
        Stift(c, eps < m.EpsU[1] || eps > m.EpsU[5] ? Silber : farbe, breite);
        const int x = s.M + k, y = s.y0 + Nearest(Spannung(m, eps) * s.ky);
        c.Linie(xa, ya, x, y);
        xa = x;
        ya = y;
    }
    // Small crosses show the entered points on top of the sampled curve.
    const int arm = s.M / 4;
    for (int i = 0; i < std::clamp(m.pAnz, 0, MaxTabellenPunkte); ++i) {
        const auto j = static_cast<std::size_t>(i);
        Stift(c, m.px[j] < s.P->BetonDruck || m.px[j] > s.P->StahlZug ? Silber : farbe, breite);
        const int x = Nearest(s.x0 - m.px[j] * s.kx), y = Nearest(s.y0 + m.py[j] * s.ky);
        c.Linie(x, y - arm, x, y + arm);
        c.Linie(x - arm, y, x + arm, y);
    }
}

void ZeichneEC2(Canvas& c, const Skalen& s, const TMaterial& m, platform::Farbe farbe, int breite)
{
    int xa = s.M, ya = s.y0 + Trunc(Spannung(m, s.epsMax) * s.ky);
    // Samples every third pixel column and joins the points with straight lines.
    for (int k = 0; k <= s.Wp / 3; ++k) {
        const double eps = s.epsMax - 3.0 * k / s.Wp * s.dEps;
        const double sigma = Spannung(m, eps);
        Stift(c, eps < m.EpsU[1] || eps > m.EpsU[4] ? Silber : farbe, breite);
        const int x = s.M + 3 * k, y = s.y0 + Trunc(0.5 * VorzeichenVon(sigma) + sigma * s.ky);
        c.Linie(xa, ya, x, y);
        xa = x;
        ya = y;
        // Ends the curve where the falling compression branch has passed through zero and the
        // formula would give tension.
        if (eps < 0.0 && sigma > 0.0) break;
    }
    Schrift(c, c.AktSchrift().name.c_str(), c.AktSchrift().groesse, farbe);
    ZeichneWertmarke(c, s.X(m.PEC2[2]), s.Yd(m.PEC2[1]), m.PEC2[1] / 1000.0, m.PEC2[2], -1, s.P->Englisch);
}

} // namespace

// Rounds a wanted spacing to a step from the series 1, 2, 2.5, 5, 10 and its decimal multiples.
// Zero, negative and non-finite input gives 1.
double Teilungsschritt(double d)
{
    double s = 1.0;
    if (!std::isfinite(d) || d <= 0.0) return s;
    if (d > 1.0) {
        // Upward the result is the first step not below d: 3 gives 5, and 30 gives 50.
        while (s < d) {
            if (s < d) s *= 2.0;
            if (s < d) s *= 1.25;
            if (s < d) s *= 2.0;
            if (s < d) s *= 2.0;
        }
    } else {
        // Downward a step up to 1.5 times d is accepted, and the result may be smaller than d: 0.3
        // passes 1 and 0.5 and stops at 0.25.
        while (d < s / 1.5) {
            if (d < s / 1.5) s /= 2.0;
            if (d < s / 1.5) s /= 2.0;
            if (d < s / 1.5) s /= 1.25;
            if (d < s / 1.5) s /= 2.0;
        }
    }
    return s;
}

void ZeichneStrichlinie(Canvas& c, int x1, int y1, int x2, int y2, int strich)
{
    const double r = std::hypot(static_cast<double>(x1 - x2), static_cast<double>(y1 - y2));
    // Also catches a line of zero length, which would otherwise divide by 0 below.
    if (r <= strich) {
        c.Linie(x1, y1, x2, y2);
        return;
    }
    const double dx = static_cast<double>(x2 - x1) * strich / r, dy = static_cast<double>(y2 - y1) * strich / r;
    // Dashes and gaps are equally long, so dash k starts at 2k lengths. A length of 50 with strich
    // 10 gives dashes at 0, 20 and 40.
    for (int k = 0; k <= Trunc(r / strich / 2.0 - 0.5); ++k)
        c.Linie(Trunc(x1 + 2 * k * dx), Trunc(y1 + 2 * k * dy), Trunc(x1 + (2 * k + 1) * dx),
                Trunc(y1 + (2 * k + 1) * dy));
    const int m = Trunc(r / strich);
    // An even count of whole lengths means the remainder falls on a dash, drawn shortened. For 45
    // and strich 10, m is 4 and the piece from 40 to 45 is added.
    if (m % 2 == 0) c.Linie(Trunc(x1 + m * dx), Trunc(y1 + m * dy), x2, y2);
}

// Leaves a red pen and a clear brush behind, so callers set their own before drawing on. richtung
// 1 puts the label below the point, any other value above it.
void ZeichneWertmarke(Canvas& c, int x, int y, double spannung, double dehnung, int richtung, bool englisch)
{
    if (spannung == 0.0) return;
    // The solid white brush makes the label's box cover the lines beneath it; it is cleared again
    // before the text.
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    Stift(c, Grau);
    c.Linie(x, y, x + 5, y + 9 * richtung);
    const std::string t = ZahlZuTextIn(englisch, 2, 1, dehnung) + " / " + ZahlZuTextIn(englisch, 2, 1, spannung);
    const platform::Groesse g = c.TextGroesse(t);
    if (richtung == 1) {
        c.Rechteck(x + 5, y + 8, x + 9 + g.cx, y + 8 + g.cy);
        Klar(c);
        c.Text(x + 7, y + 8, t);
    } else {
        c.Rechteck(x + 5, y - 8 - g.cy, x + 9 + g.cx, y - 8);
        Klar(c);
        c.Text(x + 7, y - 8 - g.cy, t);
    }
    Stift(c, platform::clRed);
    c.Linie(x + 2, y, x - 2, y);
    c.Linie(x, y - 2, x, y + 2);
}

platform::Picture ZeichneMaterialdiagramm(const std::vector<const TMaterial*>& gewaehlt, const Diagrammparameter& p)
{
    Skalen s;
    s.P = &p;
    s.W = std::max(1, p.Breite);
    s.H = std::max(1, p.Hoehe);
    s.F = std::max(1, p.Schrift);
    s.M = 2 * s.F;
    // Leaves a margin M of two font sizes on both sides; the lower bound of 1 keeps the scales
    // positive in very small pictures.
    s.Wp = std::max(1, s.W - 4 * s.F);
    s.Hp = std::max(1, s.H - 4 * s.F);
    platform::Picture bild(s.W, s.H);
    Canvas& c = bild;
    Stift(c, Silber);
    Klar(c);
    c.Rechteck(0, 0, s.W, s.H);

    bool beton = false, stahl = false;
    Bereiche(gewaehlt, s, beton, stahl);
    // The axis numbers in the diagram's font: a picture without one writes them in whatever font
    // the canvas it is played on holds (a printed page's scaled header font).
    Schrift(c, "Courier New", s.F, platform::clBlack);
    Gitterlinien(c, s);

    if (stahl) {
        Bruchdehnung(c, s, p.StahlZug, s.T("u,Zug,Stahl", "u,tens,steel"));
        Bruchdehnung(c, s, p.StahlDruck, s.T("u,Druck,Stahl", "u,compr,steel"));
    }
    if (beton) {
        Bruchdehnung(c, s, p.BetonZug, s.T("u,Zug,Beton", "u,tens,concr"));
        Bruchdehnung(c, s, p.BetonDruck, s.T("u,Druck,Beton", "u,compr,concr"));
    }

    // Counts every selected material, even one whose law draws no curve, so colour and name line
    // stay matched. After six materials the colours and pen widths repeat: the seventh uses entry
    // 0 again.
    int z = 0;
    for (const TMaterial* zeiger : gewaehlt) {
        const TMaterial& m = *zeiger;
        const auto farbe = p.Farben[static_cast<std::size_t>(z % 6)];
        const int breite = std::max(1, p.Stiftbreiten[static_cast<std::size_t>(z % 6)]);
        switch (m.Typ) {
        case G::Linear:
            Stift(c, farbe, breite);
            c.Linie(s.x0 + Trunc(s.sigMax / m.EModul * s.kx), s.M, s.x0 - Trunc(s.sigMax / m.EModul * s.kx),
                    s.M + s.Hp);
            break;
        case G::ParabelRechteck: ZeichneParabelRechteck(c, s, m, farbe, breite); break;
        case G::Tabelle: ZeichneTabelle(c, s, m, farbe, breite); break;
        case G::BetonEC2: ZeichneEC2(c, s, m, farbe, breite); break;
        default: break;
        }
        Schrift(c, c.AktSchrift().name.c_str(), c.AktSchrift().groesse, farbe);
        c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
        c.Text(10, Nearest((z + 0.3) * s.F * 1.5), m.Name + (m.Beton ? s.T(" (Beton)", " (Concrete)") : ""));
        ++z;
    }

    // Drawn last so that the curves do not cover the axes.
    Stift(c, platform::clBlack);
    Schrift(c, "Courier New", s.F, platform::clBlack);
    Klar(c);
    c.Linie(0, s.y0, s.W, s.y0);
    // The arrowheads sit at the left and lower ends because strain grows to the left and stress
    // downward.
    c.Linie(0, s.y0, s.F, s.y0 - s.F / 2);
    c.Linie(0, s.y0, s.F, s.y0 + s.F / 2);
    c.Linie(s.x0, 0, s.x0, s.H);
    c.Linie(s.x0, s.H, s.x0 - s.F / 2, s.H - s.F);
    c.Linie(s.x0, s.H, s.x0 + s.F / 2, s.H - s.F);
    c.Text(s.F, s.y0 - Trunc(3.2 * s.F), "Eps [mm/m]");
    c.Text(s.x0 + s.F, s.H - 2 * s.F, "Sigma [N/mm²]");
    Schrift(c, "Courier New", Trunc(1.5 * s.F), platform::clBlack);
    const std::string druck = s.T("Druck", "Compression"), zug = s.T("Zug", "Tension");
    c.Text(s.W - c.TextGroesse(druck).cx - 10, 3, druck);
    c.Text(5, s.H - c.TextGroesse(zug).cy - 3, zug);
    return bild;
}

} // namespace sektra2
