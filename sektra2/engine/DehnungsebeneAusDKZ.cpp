/*
 * Builds a strain plane eps0 + ky·y + kz·z that just reaches a strain limit, for a given zero-line
 * angle and index DKZ. It finds the points of smallest and largest depth, gives them their limit
 * strains, and takes the flattest tilt between a tension pivot and a compression candidate as the
 * balanced tilt. DKZ scales that tilt, and a final shift without rotation makes the plane touch a
 * limit. Limits and results are in mm/m, while the geometry works in plain strain.
 */
#include "sektra2/engine/DehnungsebeneAusDKZ.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sektra2 {

namespace {

// A point of the construction with its limit strain (plain number, mm/m ÷ 1000).
struct Grenzpunkt {
    double y = 0.0;
    double z = 0.0;
    double grenze = 0.0;
};

Grenzpunkt Punkt(const Rechenkontext& k, int index, double grenzeMmProM)
{
    const TPkt* p = k.Querschnitt.Pkt.Zeiger(index);
    if (p == nullptr) return {0.0, 0.0, grenzeMmProM / 1000.0};
    return {p->yReal, p->zReal, grenzeMmProM / 1000.0};
}

// Depth below the zero line of angle alpha, with its sine and cosine taken once.
struct Richtung {
    double s, c;
    explicit Richtung(double alpha) : s(std::sin(alpha)), c(std::cos(alpha)) {}
    double Tiefe(double y, double z) const { return -s * y + c * z; }
};

void Extreme(const Rechenkontext& k, const std::vector<int>& liste, int anzahl, const Richtung& r, int& min, int& max)
{
    min = -1;
    max = -1;
    double dMin = 0.0;
    double dMax = 0.0;
    const int n = std::min(anzahl, static_cast<int>(liste.size()));
    for (int i = 0; i < n; ++i) {
        const int index = liste[static_cast<std::size_t>(i)];
        const TPkt* p = k.Querschnitt.Pkt.Zeiger(index);
        if (p == nullptr) continue;
        const double d = r.Tiefe(p->yReal, p->zReal);
        if (min < 0 || d < dMin) {
            min = index;
            dMin = d;
        }
        if (max < 0 || d > dMax) {
            max = index;
            dMax = d;
        }
    }
}

} // namespace

double Tiefe(double alpha, double y, double z) { return -std::sin(alpha) * y + std::cos(alpha) * z; }

void SucheRandpunkte(const Rechenkontext& k, const std::vector<int>& Beton, const std::vector<int>& Stahl,
                     int AnzBeton, double alpha, int AnzStahl, int& StahlMax, int& StahlMin, int& BetonMax,
                     int& BetonMin)
{
    const Richtung r(alpha);
    Extreme(k, Stahl, AnzStahl, r, StahlMin, StahlMax);
    Extreme(k, Beton, AnzBeton, r, BetonMin, BetonMax);
    if (BetonMin < 0) {
        BetonMin = StahlMin;
        BetonMax = StahlMax;
    }
    if (StahlMin < 0) {
        StahlMin = BetonMin;
        StahlMax = BetonMax;
    }
}

void DehnungsebeneAusDKZ(const Rechenkontext& k, const std::vector<int>& Beton, const std::vector<int>& Stahl,
                         int AnzBeton, double DKZ, double alpha, int AnzStahl, double& eps0, double& ky, double& kz)
{
    const Grenzwerte& g = k.Stand.Grenzen;
    DKZ = std::clamp(DKZ, 0.0, 33.0);
    int stahlMax = -1, stahlMin = -1, betonMax = -1, betonMin = -1;
    SucheRandpunkte(k, Beton, Stahl, AnzBeton, alpha, AnzStahl, stahlMax, stahlMin, betonMax, betonMin);
    if (stahlMax < 0) {
        eps0 = ky = kz = 0.0;
        return;
    }
    // The count is tested as well, because with no concrete points betonMin holds a steel index,
    // which can be valid too.
    const bool mitBeton = AnzBeton > 0 && k.Querschnitt.Pkt.Gueltig(betonMin);

    // Compression candidates A, C, D and pivots E, F.
    Grenzpunkt A, C;
    if (mitBeton) {
        A = Punkt(k, betonMin, g.BetonDruck);
        const Grenzpunkt B = Punkt(k, betonMax, 0.0);
        // C lies where a plane with BetonDruck at A and zero strain at B reaches BetonZentrisch.
        // With −3.5 and −2.0, f = 1.5 / 3.5 ≈ 0.43, so C is 43 % of the way from A to B.
        const double f = (g.BetonDruck - g.BetonZentrisch) / g.BetonDruck;
        C = {A.y + f * (B.y - A.y), A.z + f * (B.z - A.z), g.BetonZentrisch / 1000.0};
    } else {
        A = Punkt(k, stahlMin, g.StahlDruck);
        C = Punkt(k, stahlMax, g.StahlDruck);
    }
    const Grenzpunkt D = Punkt(k, stahlMin, g.StahlDruck);
    const Grenzpunkt E = Punkt(k, stahlMax, g.StahlZug);
    const Grenzpunkt F = Punkt(k, mitBeton ? betonMax : stahlMax, g.BetonZug);
    const Grenzpunkt* druck[3] = {&A, &C, &D};
    const Grenzpunkt* zug[2] = {&E, &F};

    // Balanced angle G: the flattest plane from a pivot to a shallower candidate.
    double G = std::numbers::pi;
    const Grenzpunkt* pivot = nullptr;
    const Richtung r(alpha);
    for (const Grenzpunkt* p : zug) {
        const double dp = r.Tiefe(p->y, p->z);
        for (const Grenzpunkt* d : druck) {
            const double h = dp - r.Tiefe(d->y, d->z);
            if (h <= 0.0 || h * h <= 1e-6) continue;
            const double de = p->grenze - d->grenze;
            // The tangent of this angle is |de| / h: 0.0285 over 0.5 gives 0.057. As h is positive
            // the angle stays below π/2, so the first qualifying pair beats the initial π and sets
            // the pivot.
            const double winkel = std::acos(h / std::sqrt(h * h + de * de));
            if (winkel < G) {
                G = winkel;
                pivot = p;
            }
        }
    }
    // All points at one depth: no pair qualifies; the plane stays uniform.
    if (pivot == nullptr) {
        G = 0.0;
        pivot = &E;
    }

    // The tilt grows from 0 at DKZ 0 to G at 16 and falls back to 0 at 33, so 8 and 24.5 both give
    // G / 2.
    const double w = DKZ < 16.0 ? DKZ * G / 16.0 : (33.0 - DKZ) * G / 17.0;
    const double t = std::tan(w);
    ky = -r.s * t;
    kz = r.c * t;
    eps0 = pivot->grenze - ky * pivot->y - kz * pivot->z;

    auto ueberschuss = [&](const Grenzpunkt& p) { return eps0 + ky * p.y + kz * p.z - p.grenze; };
    // Shifting by the smallest excess brings one compression limit to equality and keeps the other
    // two; from 16 on the largest tension excess does the same for E and F. At DKZ 0 with limits
    // −3.5, −2 and −25 the flat plane ends at −2.
    if (DKZ < 16.0)
        eps0 -= std::min({ueberschuss(A), ueberschuss(C), ueberschuss(D)});
    else
        eps0 -= std::max(ueberschuss(E), ueberschuss(F));

    // The conversion waits until here because the angle and its tangent are not linear, so a tilt
    // scaled in mm/m would differ.
    eps0 *= 1000.0;
    ky *= 1000.0;
    kz *= 1000.0;
}

} // namespace sektra2
