/*
 * Paints the two spun-concrete sections and computes the captions and edit colours of the second
 * page. Both sketches work from the outside in: frame, grey outer shape, white hole over it, then
 * bars and axes on top, so the order of the calls decides what stays visible. Inputs are parsed on
 * each call and diameters taken without their sign; a shape that cannot be drawn leaves just the
 * frame. ZeichneSB2Querschnitt takes the concrete area for its ratio from SB2Werte, but works out
 * the bar areas itself.
 */
#include "rahmex/sections/SchleuderbetonSkizzen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/TextUmwandlung.h"
#include "rahmex/model/Bewehrungsstab.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/SchleuderbetonWerte.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/Querschnittsskizzen.h"
#include "rahmex/sections/SchleuderbetonSeite.h"
#include "rahmex/shell/Achsen.h"
#include "rahmex/shell/Masslinien.h"
#include "rahmex/shell/Randbemassung.h"

namespace rahmex {

namespace {

using platform::Canvas;

constexpr double Pi = std::numbers::pi;
constexpr platform::Farbe Grau = platform::RGB(0x80, 0x80, 0x80);
constexpr platform::Farbe Maroon = platform::RGB(0x80, 0, 0);
constexpr platform::Farbe Warnung = 14540287; // light red

// Non-finite values become 0 and large ones are clamped before the cast, because converting a
// double outside the range of int is undefined.
int Rnd(double x) { return static_cast<int>(std::isfinite(x) ? std::clamp(std::nearbyint(x), -1e7, 1e7) : 0.0); }
int Trunc(double x) { return static_cast<int>(std::isfinite(x) ? std::clamp(std::trunc(x), -1e7, 1e7) : 0.0); }
double Z(const std::string& t) { return TextZuZahl(t); }

void Stift(Canvas& c, platform::Farbe f, int breite = 1, platform::StiftStil s = platform::StiftStil::Solid)
{
    c.SetzeStift({f, breite, s, platform::StiftModus::Copy});
}

void Kreis(Canvas& c, int x, int y, int rx, int ry) { c.Ellipse(x - rx, y - ry, x + rx, y + ry); }

} // namespace

std::string SBLagenText(const SBSeite& p, int L)
{
    return platform::Trimme(ZahlZuText(2, 0, SBLagenWerte(p, L).Gesamt)) + " cm²";
}

void ZeichneSBQuerschnitt(Canvas& c, int breite, int hoehe, const SBSeite& p)
{
    ZeichneRahmen(c, breite, hoehe, true);
    const double a = std::fabs(Z(p.Da)), b = std::fabs(p.Form == SBForm::Kreis ? Z(p.Da) : Z(p.Da2)), ci = std::fabs(Z(p.Di));
    if (a == 0.0 || b == 0.0 || !(a > ci) || !(b > ci)) return;
    // Pixels per metre, from the tighter direction with 5 % left free. A diameter of 0.6 m on 400
    // by 300 pixels gives 0.95 · 500 = 475, thus a circle 285 pixels wide.
    const double w = 0.95 * std::min(hoehe / b, breite / a);
    const int cx = breite / 2, cy = hoehe / 2;
    Stift(c, platform::clBlack);
    c.SetzeBuerste({Silber, platform::BuersteStil::Solid});
    Kreis(c, cx, cy, Rnd(w * a / 2), Rnd(w * b / 2));
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    Kreis(c, cx, cy, Rnd(w * ci / 2), Rnd(w * ci / 2));
    const int n = std::min(SBRingAnzahl(p), MaxSBRinge);
    if (n > 1) {
        // The exponent grades the rings, and f is the share of the wall counted from the outer
        // edge. With four rings, RingTeilung 0 gives 1/4, 1/2, 3/4, while 5 gives k = 2 and 1/16,
        // 1/4, 9/16, so the outer rings get thinner.
        const double k = p.RingTeilung / 5.0 + 1.0;
        Stift(c, Grau, 1, platform::StiftStil::Dot);
        // Without the clear brush each boundary would be filled and cover the grey concrete and
        // the boundaries outside it.
        c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
        for (int i = 1; i < n; ++i) {
            const double f = std::pow(static_cast<double>(i) / n, k);
            Kreis(c, cx, cy, Rnd(w * (a / 2 - (a - ci) / 2 * f)), Rnd(w * (b / 2 - (b - ci) / 2 * f)));
        }
    }
    for (int L = 1; L <= 2; ++L) {
        const SBLagenwerte l = SBLagenWerte(p, L);
        if (!(l.Gesamt > 0.0)) continue;
        const platform::Farbe f = l.Stahl == StabArt::Litze ? platform::clBlue : platform::clBlack;
        c.SetzeBuerste({f, platform::BuersteStil::Solid});
        if (l.Vordehnung != 0.0)
            Stift(c, platform::clRed, 2);
        else
            Stift(c, f);
        // Two pixels is the least radius, so thin bars stay visible: at 200 pixels per metre a 12
        // mm bar would get 1.
        const int r = std::max(2, Rnd(w * l.Durchmesser / 2));
        for (int j = 0; j < l.Anzahl; ++j) {
            // Angles run from one step up to the full turn, measured from the positive y
            // direction. With four bars the first lies at +x and the last at +y.
            const double phi = (2.0 * j + 2.0) * Pi / l.Anzahl;
            Kreis(c, cx + Rnd(w * (a / 2 - l.Abstand) * std::sin(phi)), cy + Rnd(w * (b / 2 - l.Abstand) * std::cos(phi)),
                  r, r);
        }
    }
    ZeichneQuerschnittsAchsen(c, cx, cy);
}

SB2Infos SB2Werte(const SB2Seite& p)
{
    SB2Infos w;
    const double Ra = std::fabs(Z(p.Daussen)) / 2.0, Ri = std::fabs(Z(p.Dinnen)) / 2.0;
    for (int g = 1; g <= 3; ++g) {
        const SBGruppe& gr = p.Gruppe[g];
        const double D = Z(gr.DM), n = Z(gr.Anz), d = Z(gr.D1);
        // The diameter is in mm and the area in cm²: 20 mm gives 400 / 4 · π / 100 = 3.14 cm².
        const double a = D * D / 4.0 * Pi / 100.0, A = n * a;
        w.LabelAs[g] = SprachText("A.s,ges = ", "A.s,tot = ") + platform::Trimme(ZahlZuText(0, 1, n)) + " x" +
                       ZahlZuText(2, 0, a) + " cm² = " + platform::Trimme(ZahlZuText(2, 0, A)) + " cm²";
        if (A > 0) {
            // Arc length between neighbouring bars on the circle through their centres: Ra = 0.3
            // m, d = 0.05 m and 10 bars give 157 mm. A group without positive area gets no spacing
            // text, and its Abstand colour stays unset.
            w.LabelS[g] = "s =" + platform::Trimme(ZahlZuText(0, 1, (Ra - d) * 2.0 * Pi / n * 1000.0)) + " mm";
            w.Abstand[g] = d > 0 ? platform::clWhite : Warnung;
        }
    }
    w.Flaeche = (Ra * Ra - Ri * Ri) * Pi;
    const double I = (std::pow(Ra, 4) - std::pow(Ri, 4)) * Pi / 4.0;
    w.Label116 = SprachText("Querschnittsfläche A.c =", "Cross section A.c =") + ZahlZuText(4, 0, w.Flaeche) +
                 " m²       " + SprachText("Wanddicke t =", "Wall thickn. t =") + ZahlZuText(3, 0, Ra - Ri) + " m";
    w.Label113 = SprachText("Flächenträgheitsmoment I.yy =", "Moment of inertia I.yy =") + ZahlZuText(6, 0, I) + " m^4";
    // Two zero diameters count as a page not filled in yet and stay white; otherwise the outer one
    // has to exceed the inner one.
    w.Durchmesser = Ra > Ri || (Ra == 0 && Ri == 0) ? platform::clWhite : Warnung;
    return w;
}

void ZeichneSB2Querschnitt(Canvas& c, int breite, int hoehe, const SB2Seite& p)
{
    ZeichneRahmen(c, breite, hoehe, true);
    const double Ra = std::fabs(Z(p.Daussen)) / 2.0, Ri = std::fabs(Z(p.Dinnen)) / 2.0;
    const SB2Infos info = SB2Werte(p);
    if (Ra == 0.0) return;
    const int cx = breite / 2, cy = hoehe / 2;
    const double W = std::min(cx, cy) - 20;
    Stift(c, platform::clBlack);
    c.SetzeBuerste({Silber, platform::BuersteStil::Solid});
    Kreis(c, cx, cy, Trunc(W), Trunc(W));
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    const int ri = Trunc(W / Ra * Ri);
    Kreis(c, cx, cy, ri, ri);
    ZeichneMasslinieHorizontal(c, cx - Trunc(W), 2 * cy - 7, cx + Trunc(W), 2 * cy - 7, 2 * Ra, Navy, 3);
    if (Ri > 0) ZeichneMasslinieHorizontal(c, cx - ri, cy - 7, cx + ri, cy - 7, 2 * Ri, Navy, -3);
    const platform::Farbe farben[] = {platform::clBlack, platform::clBlue, Maroon};
    double summe = 0.0;
    for (int g = 1; g <= 3; ++g) {
        const SBGruppe& gr = p.Gruppe[g];
        const double D = Z(gr.DM), d = Z(gr.D1);
        const int n = Trunc(Z(gr.Anz));
        const double A = Z(gr.Anz) * D * D / 4.0 * Pi / 100.0;
        summe += A;
        // n can be 0 although A is positive, since a typed count of 0.5 is truncated; n is also
        // the divisor of the angle below.
        if (!(A > 0) || n <= 0) continue;
        const platform::Farbe f = farben[g - 1];
        Stift(c, f);
        c.SetzeBuerste({f, platform::BuersteStil::Solid});
        const double radius = Trunc(W / Ra * (Ra - d));
        // D / 2000 turns a diameter in mm into a radius in m, and adding 0.5 makes the truncation
        // round. At 500 pixels per metre a 20 mm bar gets radius 5.
        const int r = std::max(2, Trunc(W / Ra * D / 2000.0 + 0.5));
        for (int j = 1; j <= n; ++j) {
            const double phi = 2.0 * Pi * j / n;
            Kreis(c, Trunc(std::sin(phi) * radius + cx), Trunc(std::cos(phi) * radius + cy), r, r);
        }
    }
    ZeichneQuerschnittsAchsen(c, cx, cy);
    // Steel is in cm² and concrete in m², so dividing by 100 gives percent directly: 31.4 cm² in
    // 0.157 m² are 2.0 %.
    const double rho = info.Flaeche > 0 ? summe / (info.Flaeche * 100.0) : 0.0; // %
    platform::Schrift s = c.AktSchrift();
    s.farbe = platform::clBlack;
    c.SetzeSchrift(s);
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
    c.Text(8, 8, "rho = " + ZahlZuText(3, 1, rho) + " %");
}

} // namespace rahmex
