// Closed-form frames, each in one and in ten load steps, calculated in the process and written to
// a model file and run through rxcalc. Loads count against the axes (a positive value pushes in
// −x or −y); displacements, rotations and reactions count with the axes (x right, y up,
// counter-clockwise); bar moments are positive when they sag.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "RechenModell.h"

namespace rahmex::test {
namespace {

namespace R = Rahmen;
using R::Lager;

// Relative comparison with a floor for values near zero.
void Nahe(double ist, double soll, double rel, const char* was)
{
    // The tolerance scales with the expected value but is at least rel · 1e-3: an expected 45 at
    // rel = 1e-3 allows 0.045, an expected 0 still allows 1e-6. A miss is recorded and the
    // remaining checks of the case still run.
    EXPECT_NEAR(ist, soll, rel * std::max(std::abs(soll), 1e-3)) << was;
}

// ---- Simply supported beam under a uniform load: node 1 at midspan ----
constexpr double Lb = 6.0, EIb = 1e4, q = 10.0;
// Creates node 0 at the left support, 1 at midspan and 2 on the roller, then bars 0 and 1. The
// check addresses them by these numbers, so the order of creation matters, here as in the other
// builders.
void Einfeld()
{
    const int s = R::Linear(EIb);
    const int a = R::Knoten(0, 0, Lager::Gelenk), m = R::Knoten(Lb / 2, 0), e = R::Knoten(Lb, 0, Lager::RolleY);
    R::Stab(a, m, s);
    R::Stab(m, e, s);
    R::Stablast(0, Lastart::LinienlastGlobalY, q);
    R::Stablast(1, Lastart::LinienlastGlobalY, q);
}
// Displacements are compared in mm and rotations in mrad, hence the factor 1000 on values in m and
// rad. Kraefte(bar, x) holds axial force, shear and moment at 0, 1 and 2; Reaktion(node) holds x,
// y and moment.
void EinfeldPruefen(const Ergebnisse& r)
{
    // 5 · 10 · 1296 / (384 · 1e4) = 0.016875 m, so −16.875 mm is expected: downwards is negative.
    Nahe(r.Knoten[1][1], -5 * q * std::pow(Lb, 4) / (384 * EIb) * 1000, 1e-3, "w Feldmitte");
    Nahe(r.Reaktion(0)[1], q * Lb / 2, 1e-4, "A");
    Nahe(r.Reaktion(2)[1], q * Lb / 2, 1e-4, "B");
    Nahe(r.Kraefte(0, Lb / 2)[2], q * Lb * Lb / 8, 1e-3, "M Feldmitte");
    Nahe(r.Kraefte(0, 0)[1], q * Lb / 2, 1e-3, "Q am Auflager");
    Nahe(r.ReaktionsSumme()[1], q * Lb, 1e-6, "Gleichgewicht");
}

// ---- Cantilever under a tip load ----
constexpr double Lk = 4.0, EIk = 2e4, P = 10.0;
void Kragarm()
{
    const int s = R::Linear(EIk);
    const int a = R::Knoten(0, 0, Lager::Eingespannt), e = R::Knoten(Lk, 0);
    R::Stab(a, e, s);
    R::Knotenlast(1, KnotenlastArt::KraftY, P);
}
// Expected are −10.67 mm and −4 mrad at the tip. The clamping moment appears with both signs: +40
// as a reaction, which turns counter-clockwise, and −40 in the bar, which hogs.
void KragarmPruefen(const Ergebnisse& r)
{
    Nahe(r.Knoten[1][1], -P * Lk * Lk * Lk / (3 * EIk) * 1000, 1e-3, "w Spitze");
    Nahe(r.Knoten[1][2], -P * Lk * Lk / (2 * EIk) * 1000, 1e-3, "phi Spitze");
    Nahe(r.Reaktion(0)[1], P, 1e-6, "Fy");
    Nahe(r.Reaktion(0)[2], P * Lk, 1e-4, "M Einspannung");
    Nahe(r.Kraefte(0, 0)[2], -P * Lk, 1e-3, "M Stab");
    Nahe(r.Kraefte(0, Lk / 2)[2], -P * Lk / 2, 1e-3, "M Mitte");
}

// ---- Portal frames: columns h, EIc; beam L, EIb; k = (EIb/L)/(EIc/h) = 1 ----
constexpr double h = 4.0, L = 6.0, EIc = 2e4, EIr = 3e4, H = 1.0, kr = (EIr / L) / (EIc / h);
// Nodes run from the left foot (0) over the corners (1, 2) to the right foot (3). Bar 0 starts at
// the left foot, bar 1 at the left corner, so x = 0 on bar 1 is a corner. The axial stiffness of
// 1e7 is finite while the closed forms neglect axial strain; the checks allow 2e-3 where that
// matters.
void Portal(Lager fuss)
{
    const int c = R::Linear(EIc, 1e7), b = R::Linear(EIr, 1e7);
    const int a = R::Knoten(0, 0, fuss), k1 = R::Knoten(0, h), k2 = R::Knoten(L, h), d = R::Knoten(L, 0, fuss);
    R::Stab(a, k1, c);
    R::Stab(k1, k2, b);
    R::Stab(k2, d, c);
}
void PortalEingespanntH()
{
    Portal(Lager::Eingespannt);
    R::Knotenlast(1, KnotenlastArt::KraftX, H);
}
void PortalEingespanntHPruefen(const Ergebnisse& r)
{
    // 64 · 5 / (12 · 2e4 · 7) = 0.190 mm, towards −x because a positive load pushes that way. The
    // reactions oppose it and are therefore positive.
    Nahe(r.Knoten[1][0], -H * h * h * h * (3 * kr + 2) / (12 * EIc * (6 * kr + 1)) * 1000, 2e-3, "Verschiebung");
    // With kr = 1 this is 4 · 4 / 14 = 1.143 at each foot; only the magnitude is compared.
    const double MA = H * h * (3 * kr + 1) / (2 * (6 * kr + 1));
    Nahe(r.Reaktion(0)[0], H / 2, 2e-3, "Hx A");
    Nahe(r.Reaktion(3)[0], H / 2, 2e-3, "Hx D");
    Nahe(std::abs(r.Reaktion(0)[2]), MA, 2e-3, "M A");
    Nahe(std::abs(r.Reaktion(3)[2]), MA, 2e-3, "M D");
    Nahe(r.ReaktionsSumme()[0], H, 1e-6, "Gleichgewicht x");
    EXPECT_NEAR(r.ReaktionsSumme()[1], 0.0, 1e-6);
}
void PortalEingespanntV()
{
    Portal(Lager::Eingespannt);
    R::Stablast(1, Lastart::LinienlastGlobalY, q);
}
void PortalEingespanntVPruefen(const Ergebnisse& r)
{
    // Gives a thrust of 360 / 48 = 7.5 and a corner moment of 30 · 2 / 3 = 20. The foot takes half
    // of that, 10, and the two add up to thrust times height, 7.5 · 4 = 30.
    const double Hq = q * L * L / (4 * h * (kr + 2)), Mecke = q * L * L / 12 * 2 / (2 + kr);
    // The feet push inwards, so the two thrusts have opposite signs and cancel in the sum.
    Nahe(r.Reaktion(0)[0], Hq, 2e-3, "Hx A");
    Nahe(r.Reaktion(3)[0], -Hq, 2e-3, "Hx D");
    Nahe(r.Reaktion(0)[1], q * L / 2, 1e-4, "Fy A");
    Nahe(std::abs(r.Reaktion(0)[2]), Mecke / 2, 2e-3, "M Fuss");
    // The corner moment lowers the simple-beam moment: 45 − 20 = 25.
    Nahe(r.Kraefte(1, L / 2)[2], q * L * L / 8 - Mecke, 2e-3, "M Riegelmitte");
    Nahe(r.Kraefte(1, 0)[2], -Mecke, 2e-3, "M Ecke");
    Nahe(r.ReaktionsSumme()[1], q * L, 1e-6, "Gleichgewicht y");
    EXPECT_NEAR(r.ReaktionsSumme()[0], 0.0, 1e-6);
}
void PortalGelenkigH()
{
    Portal(Lager::Gelenk);
    R::Knotenlast(1, KnotenlastArt::KraftX, H);
}
void PortalGelenkigHPruefen(const Ergebnisse& r)
{
    // Hinged feet make the frame softer: 64 · 3 / 240000 = 0.8 mm, against 0.19 mm with clamped
    // feet.
    Nahe(r.Knoten[1][0], -H * h * h * h * (1 + 2 * kr) / (12 * EIc * kr) * 1000, 2e-3, "Verschiebung");
    Nahe(r.Reaktion(0)[0], H / 2, 2e-3, "Hx A");
    Nahe(r.Reaktion(3)[0], H / 2, 2e-3, "Hx D");
    Nahe(std::abs(r.Kraefte(0, h)[2]), H * h / 2, 2e-3, "M Ecke");
    Nahe(r.ReaktionsSumme()[0], H, 1e-6, "Gleichgewicht x");
}
void PortalGelenkigV()
{
    Portal(Lager::Gelenk);
    R::Stablast(1, Lastart::LinienlastGlobalY, q);
}
void PortalGelenkigVPruefen(const Ergebnisse& r)
{
    // 360 / (16 · 5) = 4.5. The feet carry no moment, so the corner gets −4.5 · 4 = −18 and the
    // middle of the beam 45 − 18 = 27.
    const double Hq = q * L * L / (4 * h * (3 + 2 * kr));
    Nahe(r.Reaktion(0)[0], Hq, 2e-3, "Hx A");
    Nahe(r.Reaktion(3)[0], -Hq, 2e-3, "Hx D");
    Nahe(r.Kraefte(1, 0)[2], -Hq * h, 2e-3, "M Ecke");
    Nahe(r.Kraefte(1, L / 2)[2], q * L * L / 8 - Hq * h, 2e-3, "M Riegelmitte");
    Nahe(r.ReaktionsSumme()[1], q * L, 1e-6, "Gleichgewicht y");
}

// ---- Column near its buckling load with a small lateral load (second order) ----
constexpr double Ls = 5.0, EIs = 1e4, Hs = 1.0;
// Euler load of a cantilever, with a buckling length of 2 · Ls: about 987. Factors passed to
// Stuetze have to stay below 1, as the deflection formula in the check grows without bound there.
const double Pkrit = std::numbers::pi * std::numbers::pi * EIs / (4 * Ls * Ls);
// Both loads act on node 1: the positive KraftY compresses the column, the KraftX bends it towards
// −x.
void Stuetze(double faktor)
{
    const int s = R::Linear(EIs, 1e7);
    const int a = R::Knoten(0, 0, Lager::Eingespannt), e = R::Knoten(0, Ls);
    R::Stab(a, e, s);
    R::Knotenlast(1, KnotenlastArt::KraftY, faktor * Pkrit);
    R::Knotenlast(1, KnotenlastArt::KraftX, Hs);
}
void StuetzeNahKnicklast() { Stuetze(0.8); }
void StuetzeNahKnicklastPruefen(const Ergebnisse& r)
{
    const double Pd = 0.8 * Pkrit, alpha = std::sqrt(Pd / EIs);
    // Second-order deflection of the tip. At 0.8 · Pkrit, alpha · Ls is about 1.405 and its
    // tangent 5.97, which gives delta of about 20.6 mm.
    const double delta = Hs * (std::tan(alpha * Ls) - alpha * Ls) / (Pd * alpha);
    // The first-order value is 4.17 mm, so the bound is 16.7 mm; it guards the reference itself,
    // not the calculated result.
    EXPECT_GT(delta, 4 * Hs * Ls * Ls * Ls / (3 * EIs)); // well above the first-order value
    Nahe(r.Knoten[1][0], -delta * 1000, 5e-3, "Verschiebung 2. Ordnung");
    // The vertical load acts on the displaced tip: 5 + 790 · 0.0206 gives about 21.3 instead of
    // the first-order 5.
    Nahe(std::abs(r.Reaktion(0)[2]), Hs * Ls + Pd * delta, 5e-3, "M Fuss");
    Nahe(r.ReaktionsSumme()[1], Pd, 1e-6, "Gleichgewicht y");
    Nahe(r.ReaktionsSumme()[0], Hs, 1e-6, "Gleichgewicht x");
}

// ---- Two-span beam with a support width of 0.4 m at the middle support ----
constexpr double b = 0.4;
void Zweifeld()
{
    const int s = R::Linear(EIb);
    const int a = R::Knoten(0, 0, Lager::Gelenk), m = R::Knoten(Lb, 0, Lager::RolleY), e = R::Knoten(2 * Lb, 0, Lager::RolleY);
    // The width is set on the node directly and concerns the middle support only; the end supports
    // keep their defaults.
    KnotenListe[m].ABreiteY = b;
    R::Stab(a, m, s);
    R::Stab(m, e, s);
    R::Stablast(0, Lastart::LinienlastGlobalY, q);
    R::Stablast(1, Lastart::LinienlastGlobalY, q);
}
void ZweifeldPruefen(const Ergebnisse& r)
{
    // By symmetry each span is a propped cantilever; the middle reaction R is spread over the
    // width (R/b over b/2 next to the support on each side).
    const double c = b / 2, f = (c * c * c * c / 8 + c * c * c * (Lb - c) / 6) / b;
    // Zero deflection at the end support: q·Lb⁴/8 = RA·Lb³/3 + RB·f, with RB = 2·q·Lb − 2·RA
    // inserted. Here f is the end deflection per unit of RB, times EI, from a load of 1/b over the
    // half width c. RA becomes 22.48 and RB 75.04, against 22.5 and 75 for a point support.
    const double RA = (q * std::pow(Lb, 4) / 8 - 2 * q * Lb * f) / (Lb * Lb * Lb / 3 - 2 * f);
    const double RB = 2 * q * Lb - 2 * RA;
    Nahe(r.Reaktion(0)[1], RA, 1e-3, "A");
    Nahe(r.Reaktion(1)[1], RB, 1e-3, "B");
    // Half the reaction, spread over b/2, has a lever arm of b/4 about the axis, which adds RB · b
    // / 8 = 3.75. The expected moment is about −41.4.
    Nahe(r.Kraefte(0, Lb)[2], RA * Lb - q * Lb * Lb / 2 + RB * b / 8, 2e-3, "M Stuetze ausgerundet");
    // The point support would give −45, so the result has to lie above −42.
    EXPECT_GT(r.Kraefte(0, Lb)[2], -q * Lb * Lb / 8 + 3.0); // clearly below the peak of a point support
    Nahe(r.ReaktionsSumme()[1], 2 * q * Lb, 1e-6, "Gleichgewicht");
}

// ---- Fixed-fixed beam: settlement of 10 mm and a rotation of 2 mrad; the right end slides
// in x, so that no tension from the deflected chord stiffens it ----
constexpr double Lf = 6.0, EIf = 2e4;
void FestFest()
{
    const int s = R::Linear(EIf);
    const int a = R::Knoten(0, 0, Lager::Eingespannt), e = R::Knoten(Lf, 0, Lager::Eingespannt);
    // Releases x after the clamped support has been set up; y and the rotation stay held.
    KnotenListe[e].xT = 0, KnotenListe[e].xS = 0.0;
    R::Stab(a, e, s);
}
void Setzung()
{
    // The prescribed displacement is given in mm and counts with the axes, unlike a force: −10
    // moves the right end down.
    FestFest();
    R::Knotenlast(1, KnotenlastArt::VerschiebungY, -10.0);
}
void SetzungPruefen(const Ergebnisse& r)
{
    // d is in m here: M = 33.3 and V = 11.1. The end that is pushed down needs a downward
    // reaction, the fixed end an upward one.
    const double d = 0.010, M = 6 * EIf * d / (Lf * Lf), V = 12 * EIf * d / (Lf * Lf * Lf);
    Nahe(r.Knoten[1][1], -10.0, 1e-6, "Setzung");
    Nahe(r.Reaktion(1)[1], -V, 2e-3, "Fy gesetzt");
    Nahe(r.Reaktion(0)[1], V, 2e-3, "Fy fest");
    // Without a load on the span the moment runs linearly from one end to the other, so the end
    // moments are equal and opposite.
    Nahe(r.Kraefte(0, 0)[2], -r.Kraefte(0, Lf)[2], 2e-3, "antimetrische Momente");
    Nahe(std::abs(r.Kraefte(0, 0)[2]), M, 2e-3, "M Einspannung");
}
void Verdrehung()
{
    // Rotates the left end by 2 mrad; the rotation is given in mrad, while the check calculates
    // with 0.002 rad.
    FestFest();
    R::Knotenlast(0, KnotenlastArt::Verdrehung, 2.0);
}
void VerdrehungPruefen(const Ergebnisse& r)
{
    const double t = 0.002;
    Nahe(r.Knoten[0][2], 2.0, 1e-6, "Verdrehung");
    // The turned end receives twice the moment of the far end, 26.7 against 13.3; both together
    // over the span give the shear of 6.67.
    Nahe(std::abs(r.Kraefte(0, 0)[2]), 4 * EIf * t / Lf, 2e-3, "M nah");
    Nahe(std::abs(r.Kraefte(0, Lf)[2]), 2 * EIf * t / Lf, 2e-3, "M fern");
    Nahe(std::abs(r.Reaktion(0)[1]), 6 * EIf * t / (Lf * Lf), 2e-3, "Querkraft");
    EXPECT_NEAR(r.ReaktionsSumme()[1], 0.0, 1e-6);
}

// ---- Restrained prestrain (0.5 mm/m) and precurvature (2 1/km) ----
constexpr double EAv = 1e6;
void Vordehnung()
{
    const int s = R::Linear(EIf, EAv);
    const int a = R::Knoten(0, 0, Lager::Eingespannt), e = R::Knoten(Lf, 0, Lager::Eingespannt);
    R::Stab(a, e, s);
    // The first value is the axial strain in mm/m, the second the curvature in 1/km; the check
    // multiplies both by 1e-3.
    R::Stablast(0, Lastart::Vordehnung, 0.5, 2.0);
}
void VordehnungPruefen(const Ergebnisse& r)
{
    // Full restraint gives the same forces all along the bar, N = −500 and M = −40, so the start,
    // middle and end are compared with the same numbers. A constant moment means zero shear.
    for (double x : {0.0, Lf / 2, Lf}) {
        Nahe(r.Kraefte(0, x)[0], -EAv * 0.5e-3, 1e-3, "N");
        Nahe(r.Kraefte(0, x)[2], -EIf * 2e-3, 1e-3, "M");
        EXPECT_NEAR(r.Kraefte(0, x)[1], 0.0, 1e-3);
    }
    Nahe(r.Reaktion(0)[0], EAv * 0.5e-3, 1e-3, "Hx"); // the compressed bar pushes node 0 to −x
    EXPECT_NEAR(r.Knoten[0][1], 0.0, 1e-6);
    EXPECT_NEAR(r.ReaktionsSumme()[0], 0.0, 1e-6);
}

// ---- Tension-only bar with a spring support at its loaded node, pulled and pushed ----
constexpr double EAz = 1e5, Lz = 3.0, kx = 1e3, Pz = 10.0;
// richtung is +1 for a pull towards +x and −1 for a push. The load takes the opposite sign because
// positive loads act towards −x.
void Zugstab(double richtung)
{
    const int s = R::Linear(1e3, EAz);
    const int a = R::Knoten(0, 0, Lager::Eingespannt);
    const int e = R::Knoten(Lz, 0);
    TKnoten& k = KnotenListe[e];
    k.xT = 1, k.xS = kx;
    // y and the rotation get a spring of 1e16, practically rigid, so that the node moves along the
    // bar only.
    k.yT = 1, k.yS = 1e16;
    k.rT = 1, k.rS = 1e16;
    R::Stab(a, e, s).StabTyp = StabArt::NurZug;
    R::Knotenlast(e, KnotenlastArt::KraftX, -richtung * Pz);
}
void ZugstabGezogen() { Zugstab(1.0); }
void ZugstabGedrueckt() { Zugstab(-1.0); }
void ZugstabGezogenPruefen(const Ergebnisse& r)
{
    // Bar and spring act side by side: 10 / (1000 + 33333) = 0.291 mm. The bar takes 9.71 of the
    // load, the spring the remaining 0.29.
    const double u = Pz / (kx + EAz / Lz);
    Nahe(r.Knoten[1][0], u * 1000, 1e-4, "Verschiebung");
    Nahe(r.Kraefte(0, 0)[0], EAz / Lz * u, 1e-4, "N");
    Nahe(r.Reaktion(0)[0], -EAz / Lz * u, 1e-4, "Hx Festpunkt");
    // The sum includes the force in the support spring at node 1; the fixed node alone would give
    // only −9.71.
    Nahe(r.ReaktionsSumme()[0], -Pz, 1e-6, "Gleichgewicht");
}
void ZugstabGedruecktPruefen(const Ergebnisse& r)
{
    // Under compression the bar drops out and the spring carries everything: 10 / 1000 = 10 mm.
    Nahe(r.Knoten[1][0], -Pz / kx * 1000, 1e-4, "Verschiebung");
    // Compared exactly: a bar that has dropped out has to report zero, not a small remainder.
    EXPECT_EQ(r.Kraefte(0, 0)[0], 0.0);
    EXPECT_NEAR(r.Reaktion(0)[0], 0.0, 1e-6);
    Nahe(r.ReaktionsSumme()[0], Pz, 1e-6, "Gleichgewicht");
}

// ---- Column with a rotational spring at its base ----
constexpr double Ld = 4.0, EId = 2e4, kphi = 5000.0, Hd = 1.0;
void Drehfeder()
{
    const int s = R::Linear(EId);
    const int a = R::Knoten(0, 0, Lager::Gelenk);
    // Gelenk holds x and y; the rotational spring is added on top and replaces the free rotation.
    KnotenListe[a].rT = 1;
    KnotenListe[a].rS = kphi;
    const int e = R::Knoten(0, Ld);
    R::Stab(a, e, s);
    R::Knotenlast(1, KnotenlastArt::KraftX, Hd);
}
void DrehfederPruefen(const Ergebnisse& r)
{
    // Bending gives 64 / 60000 = 1.07 mm, the turning base 4 · 4 / 5000 = 3.2 mm; together 4.27
    // mm.
    Nahe(r.Knoten[1][0], -(Hd * Ld * Ld * Ld / (3 * EId) + Hd * Ld * Ld / kphi) * 1000, 1e-3, "Verschiebung");
    Nahe(r.Knoten[0][2], Hd * Ld / kphi * 1000, 1e-3, "Fussverdrehung"); // leaning to −x: counter-clockwise
    // The load turns the column counter-clockwise about its base, so the spring answers clockwise,
    // with −4.
    Nahe(r.Reaktion(0)[2], -Hd * Ld, 1e-3, "M Feder");
    Nahe(r.ReaktionsSumme()[0], Hd, 1e-6, "Gleichgewicht");
}

// ---- Simply supported beam with a spring at midspan ----
constexpr double kF = 2000.0;
void Stabfeder()
{
    const int s = R::Linear(EIb);
    const int a = R::Knoten(0, 0, Lager::Gelenk), e = R::Knoten(Lb, 0, Lager::RolleY);
    R::Stab(a, e, s);
    R::Stablast(0, Lastart::LinienlastGlobalY, q);
    const int f = R::Feder(kF);
    // Start and end of the range coincide at midspan, which makes the spring act at a point. The
    // value is the number returned by R::Feder, not a stiffness.
    R::Stablast(0, Lastart::Wegfeder, f, 0.0, Lb / 2, Lb / 2, 0);
}
void StabfederPruefen(const Ergebnisse& r)
{
    const double w0 = 5 * q * std::pow(Lb, 4) / (384 * EIb);
    // The spring force follows from equal deflection of beam and spring: 16.875 mm / 1.9 = 8.88
    // mm, so F = 17.8 and each support keeps 21.1.
    const double w = w0 / (1 + kF * Lb * Lb * Lb / (48 * EIb)), F = kF * w, A = (q * Lb - F) / 2;
    Nahe(r.Reaktion(0)[1], A, 2e-3, "A");
    Nahe(r.Reaktion(1)[1], A, 2e-3, "B");
    Nahe(r.Kraefte(0, Lb / 2)[2], A * Lb / 2 - q * Lb * Lb / 8, 2e-3, "M Feldmitte");
    // The sum of reactions covers the nodes only; the force of the spring on the bar has to be
    // added to reach the load of 60.
    Nahe(r.ReaktionsSumme()[1] + F, q * Lb, 2e-3, "Gleichgewicht mit Federkraft");
}

// ---- Simply supported beam on elastic bedding (two bars, node at midspan) ----
constexpr double kB = 1000.0;
void Bettung()
{
    const int s = R::Linear(EIb);
    const int a = R::Knoten(0, 0, Lager::Gelenk), m = R::Knoten(Lb / 2, 0), e = R::Knoten(Lb, 0, Lager::RolleY);
    const int f = R::Feder(kB);
    for (int i : {0, 1}) {
        R::Stab(i == 0 ? a : m, i == 0 ? m : e, s);
        R::Stablast(i, Lastart::LinienlastGlobalY, q);
        // The two arguments that give the range of the midspan spring in Stabfeder carry the
        // spring law here, once for each end of the bar.
        R::Stablast(i, Lastart::Bettung, 1.0, 0.0, f, f, 0);
    }
}
// Finite differences of EI·w'''' + k·w = q (w downwards) with w = w'' = 0 at both ends:
// midspan deflection, end reaction and midspan moment.
void BettungReferenz(double& wMitte, double& reaktion, double& mMitte)
{
    // n has to be even, so that midspan falls on a grid point: w[200] at 3 m with dx = 0.015 m.
    // Unknown p belongs to grid point p + 1.
    const int n = 400, m = n - 1; // unknowns w_1 .. w_{n-1}
    const double dx = Lb / n, c = EIb / std::pow(dx, 4);
    std::vector<double> A(static_cast<std::size_t>(m * m), 0.0), f(static_cast<std::size_t>(m), q);
    auto a = [&](int r, int s) -> double& { return A[static_cast<std::size_t>(r * m + s)]; };
    for (int i = 1; i <= m; ++i) {
        const int r = i - 1;
        const double st[5] = {1, -4, 6, -4, 1};
        for (int d = -2; d <= 2; ++d) {
            int j = i + d;
            double v = c * st[d + 2];
            if (j == 0 || j == n) continue;   // w = 0 at the supports
            if (j < 0) j = -j, v = -v;        // w'' = 0: w_{-1} = −w_1
            // A mirrored point lands on the row's own unknown: for i = 1 the diagonal becomes 6c −
            // c = 5c, and likewise for i = n − 1.
            if (j > n) j = 2 * n - j, v = -v; // w_{n+1} = −w_{n−1}
            a(r, j - 1) += v;
        }
        // The bedding acts on the deflection at the point itself and so enters the diagonal only.
        a(r, r) += kB;
    }
    // The stencil reaches two points to either side, so only the next two rows have entries below
    // the pivot, and elimination fills nothing outside the band.
    for (int p = 0; p < m; ++p) // banded elimination without pivoting (positive definite)
        for (int r = p + 1; r < std::min(m, p + 3); ++r) {
            const double g = a(r, p) / a(p, p);
            for (int s = p; s < std::min(m, p + 3); ++s) a(r, s) -= g * a(p, s);
            f[static_cast<std::size_t>(r)] -= g * f[static_cast<std::size_t>(p)];
        }
    std::vector<double> w(static_cast<std::size_t>(n + 1), 0.0);
    // Back substitution from the last unknown. w[0] and w[n] are never written and keep the zero
    // of the supports.
    for (int p = m - 1; p >= 0; --p) {
        double s = f[static_cast<std::size_t>(p)];
        for (int t = p + 1; t < std::min(m, p + 3); ++t) s -= a(p, t) * w[static_cast<std::size_t>(t + 1)];
        w[static_cast<std::size_t>(p + 1)] = s / a(p, p);
    }
    const std::size_t mi = static_cast<std::size_t>(n / 2);
    wMitte = w[mi];
    // Deflection counts downwards here, so a sagging beam has negative curvature at midspan; the
    // minus makes its moment positive, as in the bars.
    mMitte = -EIb * (w[mi - 1] - 2 * w[mi] + w[mi + 1]) / (dx * dx);
    double integral = 0.0;
    // Total bedding force by the trapezoidal rule; by symmetry each support takes half of the load
    // it leaves over.
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) integral += (w[i] + w[i + 1]) / 2 * kB * dx;
    reaktion = (q * Lb - integral) / 2;
}
void BettungPruefen(const Ergebnisse& r)
{
    double w, A, M;
    BettungReferenz(w, A, M);
    Nahe(r.Knoten[1][1], -w * 1000, 2e-3, "w Feldmitte");
    Nahe(r.Reaktion(0)[1], A, 2e-3, "A");
    Nahe(r.Kraefte(0, Lb / 2)[2], M, 3e-3, "M Feldmitte");
    EXPECT_LT(r.ReaktionsSumme()[1], q * Lb * 0.8); // the bedding carries a good part
}

// One frame: baue fills the global model, pruefe compares the results. The name goes into the test
// name, which GoogleTest requires to be unique and made of letters, digits and underscores, and is
// also handed to the rxcalc run.
struct Fall {
    const char* name;
    void (*baue)();
    void (*pruefe)(const Ergebnisse&);
};

const Fall Faelle[] = {
    {"Einfeldtraeger", &Einfeld, &EinfeldPruefen},
    {"Kragarm", &Kragarm, &KragarmPruefen},
    {"RahmenEingespanntH", &PortalEingespanntH, &PortalEingespanntHPruefen},
    {"RahmenEingespanntV", &PortalEingespanntV, &PortalEingespanntVPruefen},
    {"RahmenGelenkigH", &PortalGelenkigH, &PortalGelenkigHPruefen},
    {"RahmenGelenkigV", &PortalGelenkigV, &PortalGelenkigVPruefen},
    {"StuetzeNahKnicklast", &StuetzeNahKnicklast, &StuetzeNahKnicklastPruefen},
    {"ZweifeldAuflagerbreite", &Zweifeld, &ZweifeldPruefen},
    {"Setzung", &Setzung, &SetzungPruefen},
    {"Verdrehung", &Verdrehung, &VerdrehungPruefen},
    {"Vordehnung", &Vordehnung, &VordehnungPruefen},
    {"ZugstabGezogen", &ZugstabGezogen, &ZugstabGezogenPruefen},
    {"ZugstabGedrueckt", &ZugstabGedrueckt, &ZugstabGedruecktPruefen},
    {"Drehfeder", &Drehfeder, &DrehfederPruefen},
    {"Stabfeder", &Stabfeder, &StabfederPruefen},
    {"Bettung", &Bettung, &BettungPruefen},
};

enum class Weg { Prozess, Rxcalc };

class Geschlossen : public ::testing::TestWithParam<std::tuple<Fall, int, Weg>> {
protected:
    void TearDown() override { SetzeGlobalsZurueck(); }
};

// Builds the frame, calculates it on the chosen way and hands the results to its check, so one set
// of expected values serves both ways and both numbers of load steps.
TEST_P(Geschlossen, WieHandrechnung)
{
    const auto& [fall, n, weg] = GetParam();
    // Has to come before baue: the builders append to the global lists and count on numbers
    // starting at 0.
    R::NeuesModell(n);
    fall.baue();
    // Starts at −1 so that a run which sets no exit code cannot pass as 0.
    int code = -1;
    const Ergebnisse r = weg == Weg::Prozess ? RechneImProzess() : RechneMitRxcalc(fall.name, &code);
    ASSERT_EQ(r.Status, "status: converged");
    if (weg == Weg::Rxcalc) {
        EXPECT_EQ(code, 0);
    }
    // The checks index nodes and bars without testing bounds, so a wrong count ends the test here.
    ASSERT_EQ(r.Knoten.size(), static_cast<std::size_t>(KnotenListe.Count()));
    ASSERT_EQ(r.Staebe.size(), static_cast<std::size_t>(StabListe.Count()));
    fall.pruefe(r);
}

// 16 frames, 2 numbers of load steps and 2 ways make 64 tests, named for example
// Bettung_10_Rxcalc.
INSTANTIATE_TEST_SUITE_P(
    Rahmen, Geschlossen,
    ::testing::Combine(::testing::ValuesIn(Faelle), ::testing::Values(1, 10), ::testing::Values(Weg::Prozess, Weg::Rxcalc)),
    [](const auto& i) {
        return std::string(std::get<0>(i.param).name) + "_" + std::to_string(std::get<1>(i.param)) +
               (std::get<2>(i.param) == Weg::Prozess ? "_Prozess" : "_Rxcalc");
    });

} // namespace
} // namespace rahmex::test
