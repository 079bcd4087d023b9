/*
 * Draws the section sketches, scaled to fit the canvas. Each shape routine first checks its
 * dimensions and shows an input hint instead if they give no drawable section. Otherwise it
 * derives a scale in pixels per metre or a pixel ratio, then paints from back to front: concrete
 * or steel, bars, cavity, axes. This order matters because later shapes cover earlier ones. Bars
 * are schematic: their number follows from a spacing rule and their size from the steel area, not
 * from real bar diameters.
 */
#include "rahmex/sections/Querschnittsskizzen.h"

#include <algorithm>
#include <cmath>

#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/Achsen.h"
#include "rahmex/shell/Masslinien.h"

namespace rahmex {

namespace {

using platform::Canvas;

// Non-finite values become 0 and large ones are limited before the cast, since converting a double
// outside the range of int is undefined. Trunc below does the same but cuts off the fraction.
int Rnd(double x) { return static_cast<int>(std::isfinite(x) ? std::clamp(std::nearbyint(x), -1e7, 1e7) : 0.0); }
int Trunc(double x) { return static_cast<int>(std::isfinite(x) ? std::clamp(std::trunc(x), -1e7, 1e7) : 0.0); }

void Fuellen(Canvas& c, Skizzenfuellung f)
{
    // An empty fill takes precedence over hatching.
    c.SetzeStift({platform::clBlack, 1, platform::StiftStil::Solid, platform::StiftModus::Copy});
    c.SetzeBuerste({f.Farbe, f.Leer          ? platform::BuersteStil::Clear
                             : f.Schraffiert ? platform::BuersteStil::DiagKreuz
                                             : platform::BuersteStil::Solid});
}

void Schwarz(Canvas& c, platform::Farbe f = platform::clBlack)
{
    c.SetzeStift({f, 1, platform::StiftStil::Solid, platform::StiftModus::Copy});
    c.SetzeBuerste({f, platform::BuersteStil::Solid});
}

void Weiss(Canvas& c)
{
    c.SetzeStift({platform::clBlack, 1, platform::StiftStil::Solid, platform::StiftModus::Copy});
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
}

// The box is 2r + 1 wide and high, which keeps the dot centred on the pixel (x, y).
void Stab(Canvas& c, int x, int y, int r) { c.Ellipse(x - r, y - r, x + r + 1, y + r + 1); }

int Radius(double scale, double As, double n, int mindestens)
{
    // The root of an area in cm² is a length in cm, hence the division by 100 to metres. 20 cm² in
    // 4 bars at 400 pixels per metre: sqrt(5 / π) = 1.26 cm, so 5 pixels. The minimum keeps tiny
    // areas visible.
    return std::max(mindestens, Trunc(scale * std::sqrt(As / n / M_PI) / 100.0));
}

} // namespace

void ZeichneEingabeHinweis(Canvas& c, int breite, int hoehe)
{
    const int cx = breite / 2, cy = hoehe / 2;
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    platform::Schrift s = c.AktSchrift();
    // The colour is changed on a copy of the current font, so face and size stay as the caller set
    // them.
    s.farbe = platform::clBlack;
    c.SetzeSchrift(s);
    const std::string a = SprachText("Bitte Querschnitts-", "Please enter dimensions and");
    const std::string b = SprachText("daten eingeben !", "properties of cross-section!");
    c.Text(cx - c.TextGroesse(a).cx / 2, cy - 15, a);
    c.Text(cx - c.TextGroesse(b).cx / 2, cy, b);
}

void ZeichneRechteckQuerschnitt(Canvas& c, int breite, int hoehe, double B, double H, double Bi, double Hi,
                                Skizzenfuellung f, double As1, double d1, double As2, double d2, double AsSeite)
{
    if (B * H == 0.0) {
        ZeichneEingabeHinweis(c, breite, hoehe);
        return;
    }
    const int cx = breite / 2, cy = hoehe / 2;
    double scale;
    // The sketch fills at most 80 % of the canvas. A negative edge distance puts bars outside the
    // concrete, so the height is enlarged on both sides: H = 0.5 with d1 = -0.05 is scaled as 0.6.
    if (d1 >= 0 && d2 >= 0)
        scale = 0.8 * std::min(hoehe / H, breite / B);
    else
        scale = 0.8 * std::min(breite / B, hoehe / (H - 2.0 * std::min(d1, d2)));
    const int E = Rnd(B * scale / 2), F = Rnd(H * scale / 2);
    Fuellen(c, f);
    c.Rechteck(cx - E, cy - F, cx + E, cy + F);
    ZeichneMasslinieHorizontal(c, cx - E - 1, 2 * cy - 10, cx + E - 1, 2 * cy - 10, B, Navy, 2);
    ZeichneMasslinieVertikal(c, 2 * cx - 10, cy - F, 2 * cx - 10, cy + F, H, Navy, 2);

    Schwarz(c);
    const int I = Rnd(d1 * scale), J = Rnd(d2 * scale);
    // Side inset of the bars: the smaller of the two edge distances, or the one that is not zero.
    int K = I != 0 && J != 0 ? std::min(I, J) : std::max(I, J);
    // For a section too narrow for this inset, a quarter of the width is used so that the left and
    // right bars do not cross over.
    if (E < 2 * K) K = E / 2;
    // Bars at about 10 cm: B = 0.4 with an inset of 0.05 gives 0.3 / 0.1 + 1.5 = 4.5, so 4 bars.
    // At least two are needed for the division by n - 1.
    int n = Trunc((B - 2.0 * K / scale) / 0.1 + 1.5);
    if (n <= 2) n = 2;
    const double O = (2.0 * E - 2.0 * K) / (n - 1);
    if (As1 > 0) {
        const int r = Radius(scale, As1, n, 1);
        // The offset is rounded per bar from the unrounded spacing, so rounding errors do not add
        // up along the row.
        for (int i = 0; i < n; ++i) Stab(c, cx - E + K + Rnd(O * i), cy + F - I, r);
    }
    if (As2 > 0) {
        if (std::fabs(As2 - MarkierteBewehrung) < 1e-5) Schwarz(c, MarkierungsFarbe);
        const int r = Radius(scale, As2, n, 1);
        for (int i = 0; i < n; ++i) Stab(c, cx - E + K + Rnd(O * i), cy - F + J, r);
    }
    if (AsSeite > 0) {
        int m = Trunc((H - d1 - d2) / 0.1 + 1.5);
        if (m <= 3) m = 3;
        // AsSeite is the total of both sides, so one side gets half of it. The first and last bar
        // of a side fall on the corners of the top and bottom rows.
        const int r = Radius(scale, AsSeite / 2.0, m, 1);
        const double V = (2.0 * F - I - J) / (m - 1);
        for (int j = 0; j < m; ++j) {
            Stab(c, cx - E + K, cy - F + J + Rnd(V * j), r);
            Stab(c, cx + E - K, cy - F + J + Rnd(V * j), r);
        }
    }
    // The cavity comes after the fill and the bars because it is cut out by painting white over
    // them.
    if (Bi * Hi > 0) {
        Weiss(c);
        const int bi = Rnd(scale * Bi / 2), hi = Rnd(scale * Hi / 2);
        c.Rechteck(cx - bi, cy - hi, cx + bi, cy + hi);
        ZeichneMasslinieHorizontal(c, cx - bi, cy - 10, cx + bi, cy - 10, Bi, Navy, -2);
        ZeichneMasslinieVertikal(c, cx + 10, cy - hi, cx + 10, cy + hi, Hi, Navy, 2);
    }
    ZeichneQuerschnittsAchsen(c, cx, cy);
}

void ZeichneKreisQuerschnitt(Canvas& c, int breite, int hoehe, double R, double Ri, Skizzenfuellung f, double As,
                             double d1)
{
    if (R <= 0) {
        ZeichneEingabeHinweis(c, breite, hoehe);
        return;
    }
    const int cx = breite / 2, cy = hoehe / 2;
    // The factor 0.4 on the radius corresponds to 80 % of the canvas for the diameter. With a
    // negative d1 the ring of bars is larger than the circle and decides the height.
    const double scale = d1 >= 0 ? 0.4 * std::min(hoehe / R, breite / R) : 0.4 * std::min(breite / R, hoehe / (R - d1));
    const int u = Rnd(R * scale);
    Fuellen(c, f);
    c.Ellipse(cx - u, cy - u, cx + u, cy + u);
    ZeichneMasslinieHorizontal(c, cx - u - 1, 2 * cy - 10, cx + u - 1, 2 * cy - 10, 2 * R, Navy, 3);
    if (As > 0) {
        Schwarz(c);
        const int rho = Rnd((R - d1) * scale);
        // Bars at about 15 cm along their ring: R = 0.5 and d1 = 0.05 give 18.85, rounded to 19
        // and raised to 20. At least six and an even number keep the picture symmetric.
        int nb = Rnd((R - d1) * 6.283185307 / 0.15);
        if (nb <= 6) nb = 6;
        if (nb % 2 != 0) ++nb;
        const int r = std::max(2, Rnd(scale * std::sqrt(As / nb / M_PI) / 100.0));
        for (int k = 1; k <= nb; ++k) {
            // The angle counts from the downward vertical, so the last bar lies at the bottom and,
            // with an even number, another one at the top.
            const double phi = static_cast<double>(k) / nb * 6.283185307;
            Stab(c, cx + Rnd(std::sin(phi) * rho), cy + Rnd(rho * std::cos(phi)), r);
        }
    }
    if (Ri > 0) {
        Weiss(c);
        const int v = Rnd(scale * Ri);
        c.Ellipse(cx - v, cy - v, cx + v, cy + v);
        ZeichneMasslinieHorizontal(c, cx - v - 1, cy - 10, cx + v - 1, cy - 10, 2 * Ri, Navy, -3);
        ZeichneMasslinieHorizontalTextRechts(c, cx - v - 1, cy + 20, cx - u - 1, cy + 20, R - Ri, Navy, 4);
    }
    ZeichneQuerschnittsAchsen(c, cx, cy);
}

void ZeichnePlattenbalken(Canvas& c, int breite, int hoehe, double B1, double H1, double B2, double H2, double B3,
                          double H3, Skizzenfuellung f, double As1, double d1, double As2, double d2, double AsSeite,
                          double& zS, double& I)
{
    const int cx = breite / 2;
    const double w = std::max({B1, B2, B3});
    double A = 0;
    DreiRechteckWerte(A, zS, I, B1, H1, B2, H2, B3, H3);
    if (A == 0.0) {
        // Without an area the results are set to zero, so the caller does not show meaningless
        // values.
        zS = I = 0.0;
        ZeichneEingabeHinweis(c, breite, hoehe);
        return;
    }
    const double Dh = H1 + H2 + H3;
    double scale;
    if (d1 >= 0 && d2 >= 0)
        scale = 0.8 * std::min(hoehe / Dh, breite / w);
    else
        scale = 0.8 * std::min(breite / w, hoehe / (Dh - 2.0 * std::min(d1, d2)));
    const int halb = Rnd(w * scale / 2);
    ZeichneMasslinieHorizontal(c, cx - halb - 1, hoehe - 10, cx + halb - 1, hoehe - 10, w, Navy, 2);
    const int K = Rnd(hoehe / 2.0 - Dh * scale / 2);
    ZeichneMasslinieVertikal(c, 2 * cx - 10, K, 2 * cx - 10, K + Rnd(Dh * scale), Dh, Navy, 2);

    Fuellen(c, f);
    // Lower edges of the first and second rectangle. Both are drawn one pixel further down so that
    // the parts join without a gap.
    const int M = K + Rnd(H1 * scale), O = M + Rnd(H2 * scale);
    int b = Rnd(B1 * scale / 2);
    c.Rechteck(cx - b, K, cx + b, M + 1);
    b = Rnd(B2 * scale / 2);
    c.Rechteck(cx - b, M, cx + b, O + 1);
    b = Rnd(B3 * scale / 2);
    c.Rechteck(cx - b, O, cx + b, O + Rnd(H3 * scale));

    Schwarz(c);
    // Positions of the upper and lower bars, measured in pixels from the top edge K.
    const int ai = Rnd(d2 * scale), Q = Rnd(scale * (Dh - d1));
    if (As1 > 0) {
        // Half the width available to the bottom bars, from the lowest rectangle or, if that has
        // no width, from the middle one. The lower limit of 1 keeps the bars apart on very narrow
        // parts.
        int S = B3 != 0 ? Rnd(B3 * scale / 2 - d1 * scale) : Rnd(B2 * scale / 2 - d1 * scale);
        if (S < 2) S = 1;
        const int n = std::max(2, Trunc(2.0 * S / scale / 0.1 + 1.5));
        const int r = Radius(scale, As1, n, 1);
        for (int i = 0; i < n; ++i) Stab(c, cx - S + Rnd(2.0 * S / (n - 1) * i), K + Q, r);
    }
    if (As2 > 0) {
        if (std::fabs(As2 - MarkierteBewehrung) < 1e-5) Schwarz(c, MarkierungsFarbe);
        int Sv = Rnd(B1 * scale / 2 - d2 * scale);
        if (Sv < 2) Sv = 1;
        const int n = std::max(2, Trunc(2.0 * Sv / scale / 0.1 + 1.5));
        const int r = Radius(scale, As2, n, 1);
        for (int i = 0; i < n; ++i) Stab(c, cx - Sv + Rnd(2.0 * Sv / (n - 1) * i), K + ai, r);
    }
    if (AsSeite > 0) {
        // The side bars have to fit into both the top and the bottom part, so the narrower of the
        // two sets their distance from the axis.
        const double t = B3 != 0 ? std::min(B1, B3) : std::min(B1, B2);
        int Sw = Rnd(scale * (t / 2 - std::min(d1, d2)));
        if (Sw < 2) Sw = 1;
        int m = Trunc((Q - ai) / scale / 0.1 + 1.5);
        if (m <= 3) m = 3;
        const int r = Radius(scale, AsSeite / 2.0, m, 1);
        const double V = static_cast<double>(Q - ai) / (m - 1);
        for (int j = 0; j < m; ++j) {
            Stab(c, cx - Sw, K + ai + Rnd(V * j), r);
            Stab(c, cx + Sw, K + ai + Rnd(V * j), r);
        }
    }
    // The axes cross at the centroid, which lies zS below the top edge and in general not at half
    // the height.
    ZeichneQuerschnittsAchsen(c, cx, K + Rnd(scale * zS));
}

void ZeichneWalzprofil(Canvas& c, int breite, int hoehe, double h, double b, double s, double t, bool starkeAchse,
                       Skizzenfuellung f)
{
    if (h <= 0) {
        ZeichneEingabeHinweis(c, breite, hoehe);
        return;
    }
    const int cx = breite / 2, cy = hoehe / 2;
    const int hp = starkeAchse ? cy - 23 : cy - 15;
    // The depth h is drawn 2·hp pixels long, so these are half dimensions and only ratios to h
    // count. With h = 300 and hp = 150, b = 150 gives bf = 75, and t = 10 gives tf = 5, a flange
    // of 10 pixels.
    const int bf = Rnd(b * hp / h), tf = Rnd(hp * t / h), sw = Rnd(hp * s / h);
    Fuellen(c, {Silber, f.Schraffiert});
    if (starkeAchse) {
        c.Rechteck(cx - bf, cy - hp, cx + bf, cy - hp + 2 * tf);
        c.Rechteck(cx - bf, cy + hp, cx + bf, cy + hp - 2 * tf);
        // The web reaches one pixel into both flanges so that no gap shows at the joints.
        c.Rechteck(cx - sw, cy - hp + 2 * tf - 1, cx + sw, cy + hp - 2 * tf + 1);
        ZeichneMasslinieVertikalTextUnten(c, cx + 30, cy - hp, cx + 30, cy - hp + 2 * tf - 1, t, Navy, 2);
        ZeichneMasslinieHorizontalTextRechts(c, cx - sw, cy - 20, cx + sw - 1, cy - 20, s, Navy, 2);
        ZeichneMasslinieHorizontal(c, cx - bf - 1, hoehe - 10, cx + bf - 1, hoehe - 10, b, Navy, 2);
        ZeichneMasslinieVertikal(c, breite - 10, 23, breite - 10, hoehe - 23, h, Navy, 2);
    } else {
        // Bending about the weak axis: the same profile turned by 90 degrees, with the depth now
        // horizontal and the dimension lines exchanged accordingly.
        c.Rechteck(cx - hp, cy - bf, cx - hp + 2 * tf, cy + bf);
        c.Rechteck(cx + hp, cy - bf, cx + hp - 2 * tf, cy + bf);
        c.Rechteck(cx - hp + 2 * tf - 1, cy - sw, cx + hp - 2 * tf + 1, cy + sw);
        ZeichneMasslinieHorizontalTextRechts(c, cx - hp, cy + 30, cx - hp + 2 * tf - 1, cy + 30, t, Navy, 2);
        ZeichneMasslinieVertikalTextUnten(c, cx + 30, cy - sw, cx + 30, cy + sw, s, Navy, 2);
        ZeichneMasslinieHorizontal(c, cx - hp - 1, hoehe - 10, cx + hp - 1, hoehe - 10, h, Navy, 2);
        ZeichneMasslinieVertikal(c, breite - 10, cy - bf, breite - 10, cy + bf, b, Navy, 2);
    }
    ZeichneQuerschnittsAchsen(c, cx, cy);
}

} // namespace rahmex
