/*
 * Computes how far the concrete tensile stress is reduced between cracking and eps.u and draws
 * that curve over the strain. The curve functions turn factors into pixel points of a box with
 * margins of 20 left, 30 right, 45 above and 20 below, and ZeichneMitwirkung paints from those
 * points. A value that fits no pixel makes them return false, which is drawn as a cross, while an
 * eps.u of 0 leaves the bare axes.
 */
#include "sektra2/engine/MitwirkungsDiagramm.h"

#include <cmath>

#include "platform/core/TextUmwandlung.h"
#include "sektra2/engine/NeuMaterialDialog.h"

namespace sektra2 {

using platform::Punkt;

namespace {

constexpr platform::Farbe Silber = platform::RGB(192, 192, 192);

// Leaves p untouched on failure. The bound of 1e9 keeps the cast within a 32-bit int, with room
// for the offset of 20 that callers add.
bool Pixel(double v, int& p)
{
    if (!std::isfinite(v) || std::fabs(v) > 1e9) return false;
    p = static_cast<int>(std::trunc(v));
    return true;
}

void Stift(platform::Canvas& c, platform::Farbe f) { c.SetzeStift({f, 1, platform::StiftStil::Solid, platform::StiftModus::Copy}); }

} // namespace

// Both limits are tested before the formula, so equal strains eps.cr and eps.u do not reach the
// division.
double MitwirkungsFaktor(double eps, double epsU, double epsCr, double n)
{
    if (eps <= epsCr) return 1.0;
    if (eps >= epsU) return 0.0;
    return std::exp(n * std::log(1.0 - (eps - epsCr) / (epsU - epsCr)));
}

// With w = 350, h = 265, eps.u = 3, eps.cr = 0.1 and n = 2, wc is 300, hc is 200 and the curve
// starts at (30, 45). Column 155 has the strain 1.55, the factor 0.25 and a y near 195.
bool MitwirkungsKurve(int w, int h, double epsU, double epsCr, double n, std::vector<Punkt>& kurve)
{
    kurve.clear();
    if (epsU == 0.0) return true;
    const int wc = w - 50, hc = h - 65;
    const double hv = std::nearbyint(wc * epsCr / epsU);
    int hp = 0;
    if (!Pixel(hv, hp)) return false;
    kurve.push_back({hp + 20, 45});
    for (int r = hp; r <= wc - 1; ++r) {
        const double eps = epsU * r / wc;
        const double faktor = std::exp(n * std::log(1.0 - (eps - epsCr) / (epsU - epsCr)));
        int y = 0;
        if (!Pixel(45 + hc * (1.0 - faktor), y)) return false;
        kurve.push_back({r + 20, y});
    }
    // The loop stops one column before eps.u, so the end at factor 0 is set directly. If eps.cr
    // equals eps.u the loop is empty and the curve is a vertical drop.
    kurve.push_back({w - 30, h - 20});
    return true;
}

// For xi = 0.25 and n = 2 the parabola gives 0.5625, the root 0.5 and the mean about 0.532. A
// slightly negative xi can make r a NaN, which the parabola does not use.
double MitwirkungsFaktorVerlauf(int verlauf, double xi, double n)
{
    namespace V = Mitwirkungsverlauf;
    const double p = std::pow(1.0 - xi, n);
    const double r = 1.0 - std::pow(xi, 1.0 / n);
    switch (verlauf) {
    case V::Parabel: return p;
    case V::Wurzel: return r;
    case V::Mittel: return 1.0 - std::sqrt((1.0 - p) * (1.0 - r));
    default: return 0.0;
    }
}

bool MitwirkungsKurveVerlauf(int w, int h, double epsU, double epsCr, double n, int verlauf, std::vector<Punkt>& kurve)
{
    kurve.clear();
    if (epsU == 0.0) return true;
    const int wc = w - 50, hc = h - 65;
    int xcr = 0;
    if (!Pixel(std::nearbyint(wc * epsCr / epsU), xcr)) return false;
    // The root has no value left of eps.cr, where the rounded first column may lie.
    const int start = verlauf == Mitwirkungsverlauf::Parabel ? xcr : xcr + 1;
    // A strongly negative eps.cr / eps.u puts the start far left of the box, still within what
    // Pixel accepts; this limit bounds the loop and the size of the curve.
    if (static_cast<double>(wc) - start > 1e6) return false;
    kurve.push_back({20 + xcr, 45});
    for (int i = start; i <= wc - 1; ++i) {
        const double eps = static_cast<double>(i) / wc * epsU;
        const double faktor = MitwirkungsFaktorVerlauf(verlauf, (eps - epsCr) / (epsU - epsCr), n);
        int y = 0;
        if (!Pixel(45 + (1.0 - faktor) * hc, y)) return false;
        kurve.push_back({20 + i, y});
    }
    kurve.push_back({20 + wc, 45 + hc});
    return true;
}

void ZeichneMitwirkung(platform::Canvas& c, int w, int h, double epsU, double epsCr, double n, bool englisch,
                       const MitwirkungsBild& bild)
{
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Solid});
    Stift(c, platform::clWhite);
    c.Rechteck(0, 0, w, h);
    Stift(c, platform::clBlack);
    c.Polylinie({{20, 10}, {20, h - 20}, {w - 10, h - 20}});
    c.Polylinie({{20, 10}, {15, 20}, {20, 10}, {26, 21}});
    c.Linie(w - 10, h - 20, w - 21, h - 14);
    c.Linie(w - 10, h - 20, w - 20, h - 25);
    if (epsU == 0.0) return;
    // The frame program's curve, or the library's parabola as reference and the chosen shape.
    std::vector<Punkt> kurve, form;
    const bool ok = bild.Bibliothek
                        ? MitwirkungsKurveVerlauf(w, h, epsU, epsCr, n, Mitwirkungsverlauf::Parabel, kurve) &&
                              (bild.Verlauf == Mitwirkungsverlauf::Keiner ||
                               MitwirkungsKurveVerlauf(w, h, epsU, epsCr, n, bild.Verlauf, form))
                        : MitwirkungsKurve(w, h, epsU, epsCr, n, kurve);
    if (!ok) {
        // Paints over the axes with the white brush set at the top, so that only the cross
        // remains.
        Stift(c, platform::clWhite);
        c.Rechteck(0, 0, w, h);
        Stift(c, platform::clBlack);
        c.Linie(0, 0, w, h);
        c.Linie(w, 0, 0, h);
        return;
    }
    // The curve has at least its two end points here, because eps.u is not 0 and no fault
    // occurred. Its first x is the cracking strain, which also places the blue line and the eps.cr
    // label.
    const int x = kurve.front().x;
    Stift(c, platform::clRed);
    c.Linie(20, 45, x, 45);
    Stift(c, platform::clBlue);
    c.Linie(x, 45, x, h - 20);
    if (bild.Bibliothek) {
        Stift(c, Silber);
        c.Polylinie(kurve);
        Stift(c, platform::clRed);
        if (!form.empty()) c.Polylinie(form);
    } else {
        Stift(c, platform::clRed);
        c.Polylinie(kurve);
    }
    platform::Schrift s = c.AktSchrift();
    s.groesse = 8;
    c.SetzeSchrift(s);
    c.SetzeBuerste({platform::clWhite, platform::BuersteStil::Clear});
    if (bild.Bibliothek) {
        c.Text(30, 5, englisch ? "Reduction factor for" : "Abminderungsfaktor für");
        c.Text(30, 20, englisch ? "concrete tensile strength" : "Betonzugfestigkeit");
    } else {
        c.Text(30, 5, englisch ? "Factor of reduction for" : "Abminderungsfaktor für");
        c.Text(30, 20, englisch ? "tensile concrete strength" : "Betonzugfestigkeit");
    }
    c.Text(2, 39, "1,0");
    c.Text(w - 23, h - 42, "eps");
    c.Text(x - 15, h - 15, platform::Trimme(DialogZahl(3, 0, epsCr, englisch)));
    c.Text(w - 45, h - 15, platform::Trimme(DialogZahl(3, 0, epsU, englisch)));
}

std::string MitwirkungFehler(double n, bool englisch)
{
    // Written so that a NaN is refused as well.
    if (n > 0.0) return {};
    return englisch ? "The exponent n has to be larger than zero!" : "Der Exponent n muss größer als Null sein!";
}

} // namespace sektra2
