#include "sektra2/engine/DehnungsebeneAusDKZ.h"

#include "sektra2/engine/Sektra2Globals.h"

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

Grenzpunkt Punkt(int index, double grenzeMmProM)
{
    const TPkt* p = RPktF.Zeiger(index);
    if (p == nullptr) return {0.0, 0.0, grenzeMmProM / 1000.0};
    return {p->yReal, p->zReal, grenzeMmProM / 1000.0};
}

void Extreme(const std::vector<int>& liste, int anzahl, double alpha, int& min, int& max)
{
    min = -1;
    max = -1;
    double dMin = 0.0;
    double dMax = 0.0;
    const int n = std::min(anzahl, static_cast<int>(liste.size()));
    for (int i = 0; i < n; ++i) {
        const int index = liste[static_cast<std::size_t>(i)];
        const TPkt* p = RPktF.Zeiger(index);
        if (p == nullptr) continue;
        const double d = Tiefe(alpha, p->yReal, p->zReal);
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

void SucheRandpunkte(const std::vector<int>& Beton, const std::vector<int>& Stahl, int AnzBeton, double alpha,
                     int AnzStahl, int& StahlMax, int& StahlMin, int& BetonMax, int& BetonMin)
{
    Extreme(Stahl, AnzStahl, alpha, StahlMin, StahlMax);
    Extreme(Beton, AnzBeton, alpha, BetonMin, BetonMax);
    if (BetonMin < 0) {
        BetonMin = StahlMin;
        BetonMax = StahlMax;
    }
    if (StahlMin < 0) {
        StahlMin = BetonMin;
        StahlMax = BetonMax;
    }
}

void DehnungsebeneAusDKZ(const std::vector<int>& Beton, const std::vector<int>& Stahl, int AnzBeton, double DKZ,
                         double alpha, int AnzStahl, double& eps0, double& ky, double& kz)
{
    DKZ = std::clamp(DKZ, 0.0, 33.0);
    int stahlMax = -1, stahlMin = -1, betonMax = -1, betonMin = -1;
    SucheRandpunkte(Beton, Stahl, AnzBeton, alpha, AnzStahl, stahlMax, stahlMin, betonMax, betonMin);
    if (stahlMax < 0) {
        eps0 = ky = kz = 0.0;
        return;
    }
    const bool mitBeton = AnzBeton > 0 && RPktF.Gueltig(betonMin);

    // Compression candidates A, C, D and pivots E, F.
    Grenzpunkt A, C;
    if (mitBeton) {
        A = Punkt(betonMin, EpsBetonDruck);
        const Grenzpunkt B = Punkt(betonMax, 0.0);
        const double f = (EpsBetonDruck - EpsBetonZentrisch) / EpsBetonDruck;
        C = {A.y + f * (B.y - A.y), A.z + f * (B.z - A.z), EpsBetonZentrisch / 1000.0};
    } else {
        A = Punkt(stahlMin, EpsStahlDruck);
        C = Punkt(stahlMax, EpsStahlDruck);
    }
    const Grenzpunkt D = Punkt(stahlMin, EpsStahlDruck);
    const Grenzpunkt E = Punkt(stahlMax, EpsStahlZug);
    const Grenzpunkt F = Punkt(mitBeton ? betonMax : stahlMax, EpsBetonZug);
    const Grenzpunkt* druck[3] = {&A, &C, &D};
    const Grenzpunkt* zug[2] = {&E, &F};

    // Balanced angle G: the flattest plane from a pivot to a shallower candidate.
    double G = std::numbers::pi;
    const Grenzpunkt* pivot = nullptr;
    for (const Grenzpunkt* p : zug) {
        const double dp = Tiefe(alpha, p->y, p->z);
        for (const Grenzpunkt* k : druck) {
            const double h = dp - Tiefe(alpha, k->y, k->z);
            if (h <= 0.0 || h * h <= 1e-6) continue;
            const double de = p->grenze - k->grenze;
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

    const double g = DKZ < 16.0 ? DKZ * G / 16.0 : (33.0 - DKZ) * G / 17.0;
    const double t = std::tan(g);
    ky = -std::sin(alpha) * t;
    kz = std::cos(alpha) * t;
    eps0 = pivot->grenze - ky * pivot->y - kz * pivot->z;

    auto ueberschuss = [&](const Grenzpunkt& p) { return eps0 + ky * p.y + kz * p.z - p.grenze; };
    if (DKZ < 16.0)
        eps0 -= std::min({ueberschuss(A), ueberschuss(C), ueberschuss(D)});
    else
        eps0 -= std::max(ueberschuss(E), ueberschuss(F));

    eps0 *= 1000.0;
    ky *= 1000.0;
    kz *= 1000.0;
}

} // namespace sektra2
