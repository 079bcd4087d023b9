/*
 * Computes the points of a p-y curve for sand or clay and mirrors them through the origin.
 * BerechnePYKurve picks the branch by soil; each branch takes the smaller of a shallow and a deep
 * resistance as pu, then evaluates its law point by point. The inputs have to be checked
 * beforehand, because the formulas divide by diameter and resistance.
 */
#include "rahmex/input/PYKurve.h"

#include <algorithm>
#include <cmath>

namespace rahmex {

namespace {

using LD = long double;

void Sand(const PYEingabe& e, bool schar, PYKurve& k)
{
    const LD f = e.Phi, f2 = f * f, f3 = f2 * f, f4 = f3 * f, f5 = f4 * f, f6 = f5 * f;
    const LD c1 = 77.517598L - 13.727927L * f + 0.96026806L * f2 - 0.032981352L * f3 + 0.00055876923L * f4 -
                  3.7087179e-6L * f5;
    const LD c2 = 8.9225408L - 1.2018298L * f + 0.07059254L * f2 - 0.0019350116L * f3 + 2.7822844e-5L * f4 -
                  1.6410256e-7L * f5;
    const LD c3 = 20.0L * (286.72016L - 57.705592L * f + 4.7602632L * f2 - 0.20588818L * f3 +
                           0.0049262352L * f4 - 6.1807397e-5L * f5 + 3.1857671e-7L * f6);
    LD kk = e.UnterWasser ? -20488071.0L + 2369796.7L * f - 102429.18L * f2 + 1960.2814L * f3 - 13.997114L * f4
                          : 1000.0L * (-27682.142L + 3210.6168L * f - 139.18705L * f2 + 2.6715368L * f3 -
                                       0.019119769L * f4);
    // Below 29 and above 40 degrees fixed stiffnesses replace the polynomial.
    if (f < 29) kk = 2500;
    if (f > 40) kk = e.UnterWasser ? 42500 : 75000;
    const LD d = e.D, g = e.Gamma, z = e.Z;
    LD a = 0.9L;
    if (!e.Zyklisch) {
        // At z/d = 2 the factor is 1.4; from z/d = 2.625 on the floor of 0.9 holds, the same value
        // as for cyclic load.
        a = 3.0L - 0.8L * z / d;
        if (a <= 0.9L) a = 0.9L;
    }
    const LD pus = (c1 * z + c2 * d) * g * z, pud = c3 * d * g * z;
    LD pu = std::min(pus, pud);
    LD zt = z;
    // At depth 0 pu would be 0 and faktor 0/0, which the small bounds prevent. ZR is the depth
    // where pus equals pud, from c1·z + c2·d = c3·d.
    if (schar) {
        if (zt <= 1e-5L) zt = 1e-5L;
        if (pu <= 1e-4L) pu = 1e-4L;
        k.ZR = static_cast<double>((c3 - c2) * d / c1);
    }
    k.C1 = static_cast<double>(c1);
    k.C2 = static_cast<double>(c2);
    k.C3 = static_cast<double>(c3);
    k.K = static_cast<double>(kk);
    k.A = static_cast<double>(a);
    k.Pus = static_cast<double>(pus);
    k.Pud = static_cast<double>(pud);
    k.Pu = static_cast<double>(pu);
    const LD faktor = kk * zt / a / pu;
    for (int i = 0; i < PYPunkte; ++i) {
        const LD r = static_cast<LD>(i + 1) / PYPunkte;
        // Squaring r crowds the points near the origin: the 12th of 24 lies at a quarter of YMax,
        // the last at YMax itself.
        const LD y = r * r * static_cast<LD>(e.YMax);
        k.Y[i] = static_cast<double>(y);
        k.P[i] = static_cast<double>(std::tanh(faktor * y) * (a * pu));
    }
}

void Klei(const PYEingabe& e, PYKurve& k)
{
    const LD j = 0.5L, cu = e.Phi, d = e.D, g = e.Gamma, z = e.Z;
    const LD pus = (3.0L * cu + g * z) * d + j * cu * z, pud = 9.0L * cu * d, pu = std::min(pus, pud);
    // The limit keeps the argument of the logarithm positive and lies where the power law reaches
    // about 0.1, so the two pieces meet.
    const LD eps = e.Phi > 15.0447 ? 0.031675632L * std::exp(-0.37005129L * std::log(cu - 15.0L)) : 0.1L;
    const LD yc = 2.5L * eps * d;
    const LD zr = 6.0L * cu * d / (g * d + j * cu);
    k.Pus = static_cast<double>(pus);
    k.Pud = static_cast<double>(pud);
    k.Pu = static_cast<double>(pu);
    k.Eps50 = static_cast<double>(eps);
    k.Yc = static_cast<double>(yc);
    k.ZR = static_cast<double>(zr);
    // Needs y > 0 for the logarithm. At y = 8·yc it gives pu/2 · 2 = pu and at 3·yc about 0.72·pu,
    // so the next pieces join on practically without a jump.
    auto wurzel = [&](LD y) { return pu / 2.0L * std::exp(std::log(y / yc) / 3.0L); };
    for (int i = 0; i < PYPunkte; ++i) {
        const LD r = static_cast<LD>(i + 1) / PYPunkte;
        const LD y = r * r * static_cast<LD>(e.YMax);
        LD p;
        if (!e.Zyklisch) {
            p = y <= 8.0L * yc ? wurzel(y) : pu;
        } else if (z <= zr) {
            if (y <= 3.0L * yc) p = wurzel(y);
            else if (y <= 15.0L * yc) p = 0.72L * pu * (1.0L - (1.0L - z / zr) * (y - 3.0L * yc) / (12.0L * yc));
            else p = 0.72L * pu * z / zr;
        } else {
            p = y <= 3.0L * yc ? wurzel(y) : 0.72L * pu;
        }
        k.Y[i] = static_cast<double>(y);
        k.P[i] = static_cast<double>(p);
    }
}

} // namespace

PYKurve BerechnePYKurve(const PYEingabe& e, bool schar)
{
    PYKurve k;
    if (e.Sand) Sand(e, schar, k);
    else Klei(e, k);
    return k;
}

void PYSymmetrisch(const PYKurve& k, std::array<double, PYPunkteSymmetrisch>& y,
                   std::array<double, PYPunkteSymmetrisch>& p)
{
    // The origin sits in the middle; i = 0 fills indices 25 and 23, i = 23 fills 48 and 0.
    y[PYPunkte] = p[PYPunkte] = 0;
    for (int i = 0; i < PYPunkte; ++i) {
        y[PYPunkte + 1 + i] = k.Y[i];
        p[PYPunkte + 1 + i] = k.P[i];
        y[PYPunkte - 1 - i] = -k.Y[i];
        p[PYPunkte - 1 - i] = -k.P[i];
    }
}

} // namespace rahmex
