#include <cmath>

#include "rahmex/calc/DreheVektor.h"
#include "rahmex/calc/Federgesetz.h"
#include "rahmex/calc/Stabelement.h"

namespace rahmex {
namespace {

// Displacement w across (its negative is the local z increment) and u along the chord of one
// sub-step c of the base state.
struct Verformung {
    double w = 0.0, u = 0.0, e = 0.0, g = 0.0;
};

Verformung BasisVerformung(const TStab& s, double c, bool schwindVoute)
{
    Verformung v;
    const double dN = c * (s.nS * c / 2 + s.nn);
    const double wb = c * ((((s.fS * c / 5 + s.ff) * c / 4 - s.Qz) * c / 3 - s.My) * c / 2) * s.F_EI -
                      c * (s.vk + s.k0) * c / 2 - c * s.dkz_dN * dN * c / 6;
    v.e = c * (((s.nS * c / 5 + s.nn) * c / 4 + s.Nx) * c / 6) * s.F_EI;
    const double ws = -c * ((s.fS * c / 3 + s.ff) * c / 2 - s.Qz) * s.F_GA;
    v.g = -((s.nS * c / 3 + s.nn) * c / 2 + s.Nx) * s.F_GA;
    v.w = (wb + ws) / (1 - v.e - v.g);
    v.u = c * ((s.nS * c / 3 + s.nn) * c / 2 + s.Nx) * s.F_EA + c * (s.eps0 - s.veps0);
    if (schwindVoute) v.u -= c * c * s.DeltaEpsVoute;
    v.u -= v.w * v.w / c * 2 / 3;
    return v;
}

// The same for unit state i with the base state's flexibilities; u includes the coupling of
// its moment difference.
Verformung EinheitsVerformung(const TStab& s, int i, double c, bool schwindVoute)
{
    Verformung v;
    const double dNdiff = s.Nx1[i] - s.Nx, dMdiff = s.My1[i] - s.My;
    const double dn = c * (s.nS1[i] * c / 2 + s.nn1[i]);
    const double wb = c * ((((s.fS1[i] * c / 5 + s.ff1[i]) * c / 4 - s.Qz1[i]) * c / 3 - s.My1[i]) * c / 2) * s.F_EI -
                      (s.vk + s.k0) * c / 2 * c - dn * s.dkz_dN * c / 6 * c - dNdiff * s.dkz_dN * c / 2 * c;
    v.e = ((s.nS1[i] * c / 5 + s.nn1[i]) * c / 4 + s.Nx1[i]) * c / 6 * c * s.F_EI;
    const double ws = -((s.fS1[i] * c / 3 + s.ff1[i]) * c / 2 - s.Qz1[i]) * c * s.F_GA;
    v.g = -((s.nS1[i] * c / 3 + s.nn1[i]) * c / 2 + s.Nx1[i]) * s.F_GA;
    v.w = (wb + ws) / (1 - v.e - v.g);
    v.u = ((s.nS1[i] * c / 3 + s.nn1[i]) * c / 2 + s.Nx1[i]) * c * s.F_EA + (s.eps0 - s.veps0) * c;
    if (schwindVoute) v.u -= c * c * s.DeltaEpsVoute;
    v.u -= v.w * v.w / c * 2 / 3;
    v.u += dMdiff * s.deps_dM * c;
    return v;
}

// Component of the displacement (px, pz) in the bedding direction.
double InRichtung(double px, double pz, double alpha)
{
    DreheVektor(px, pz, -alpha);
    return pz;
}

} // namespace

void Stabelement::Knotenversatz(double& dx, double& dz) const
{
    const TKnoten& A = u_.Knoten[s_.KnA];
    const TKnoten& E = u_.Knoten[s_.KnE];
    dx = (E.xReal + E.wX) - (A.xReal + (E.xReal - A.xReal) * s_.xx / s_.LGes);
    dz = (E.yReal + E.wY) - (A.yReal + s_.xx * (E.yReal - A.yReal) / s_.LGes);
}

void Stabelement::Bettung(double c)
{
    TStab& s = s_;
    const bool schwindVoute = IstBibliotheksTyp(StabQuerschnitt().Typ) && s.Nichtlinear;
    const double fS0 = s.fS, nS0 = s.nS;
    double dx, dz;
    Knotenversatz(dx, dz);
    const double s0 = InRichtung(dx + s.GLx, dz + s.GLz, s.BettungAlpha);
    s.WBettung0 = BettungsKraft(u_.Federn, s.BettgNrA, s.BettgNrE, s.BettungGamma, s.xx / s.LGes, s0);
    double a0 = 0.0, b0 = s.WBettung0;
    DreheVektor(a0, b0, s.BettungAlpha - s.GLphi);
    s.nn += a0;
    s.ff += b0;

    const double xAlt = s.xx;
    s.xx += c;
    Knotenversatz(dx, dz);
    w_.BettungDwx = s.Dwx;
    w_.BettungDwz = s.Dwz;
    w_.BettungDurchgaenge = 0;
    for (int pass = 0; pass < 11; ++pass) {
        ++w_.BettungDurchgaenge;
        const double altDwz = s.Dwz, altDwx = s.Dwx;
        s.Dwx += c;
        DreheVektor(s.Dwx, s.Dwz, s.GLphi);
        const double s1 = InRichtung(dx + s.GLx + s.Dwx, dz + s.GLz + s.Dwz, s.BettungAlpha);
        s.WBettung1 = BettungsKraft(u_.Federn, s.BettgNrA, s.BettgNrE, s.BettungGamma, s.xx / s.LGes, s1);
        double a1 = 0.0, b1 = s.WBettung1;
        DreheVektor(a1, b1, s.BettungAlpha - s.GLphi);
        s.nS = (a1 - a0) / c + nS0;
        s.fS = (b1 - b0) / c + fS0;
        const Verformung v = BasisVerformung(s, c, schwindVoute);
        s.Dwz = -v.w;
        s.Dwx = v.u;
        if (std::abs(s.Dwz - altDwz) < 1e-9 && std::abs(s.Dwx - altDwx) < 1e-9) break;
    }
    s.xx = xAlt;
}

void Stabelement::Teilschritt(double c)
{
    TStab& s = s_;
    const double ff0 = s.ff, fS0 = s.fS, nn0 = s.nn, nS0 = s.nS;
    if (s.Gebettet) Bettung(c);

    const bool schwindVoute = IstBibliotheksTyp(StabQuerschnitt().Typ) && s.Nichtlinear;
    s.dNx = c * (s.nS * c / 2 + s.nn);
    const Verformung v = BasisVerformung(s, c, schwindVoute);
    if (std::abs(v.e + v.g) > 2e-4) s.TeilungVerbessern = true;
    const double w = v.w, u = v.u;
    if (c < std::abs(20 * w)) s.TeilungVerbessern = true;

    const double o = -c * (((s.fS * c / 4 + s.ff) * c / 3 - s.Qz) * c / 2 - s.My);
    const double t = -((s.nS * c / 4 + s.nn) * c / 3 + s.Nx) * (c / 2) * w;
    s.dphi = (o + t) * s.F_EI + c * (s.vk + s.k0) + s.dNx * s.dkz_dN * c / 2;
    s.DMy = -((s.fS * c / 3 + s.ff) * c / 2 - s.Qz) * (c + u) - ((s.nS * c / 3 + s.nn) * c / 2 + s.Nx) * w;
    s.DQz = -c * (s.fS * c / 2 + s.ff);
    s.dNx = c * (s.nS * c / 2 + s.nn);
    s.Dwz = -w;
    s.Dwx = u + s.deps_dM * s.DMy * c / 2;

    if (s.Gebettet) {
        s.ff = ff0;
        s.fS = fS0;
        s.nn = nn0;
        s.nS = nS0;
    }
}

void Stabelement::BettungEinheitszustand(int i, double c)
{
    TStab& s = s_;
    const bool schwindVoute = IstBibliotheksTyp(StabQuerschnitt().Typ) && s.Nichtlinear;
    const double fS0 = s.fS1[i], nS0 = s.nS1[i];
    double dx, dz;
    Knotenversatz(dx, dz);
    const double s0 = InRichtung(dx + s.GLx1[i], dz + s.GLz1[i], s.BettungAlpha);
    const double w0 = BettungsKraft(u_.Federn, s.BettgNrA, s.BettgNrE, s.BettungGamma, s.xx / s.LGes, s0);
    double a0 = 0.0, b0 = w0;
    DreheVektor(a0, b0, s.BettungAlpha - s.GLphi1[i]);
    s.nn1[i] += a0;
    s.ff1[i] += b0;

    const double xAlt = s.xx;
    s.xx += c;
    Knotenversatz(dx, dz);
    double dwx = w_.BettungDwx, dwz = w_.BettungDwz;
    for (int pass = 0; pass < w_.BettungDurchgaenge; ++pass) {
        dwx += c;
        DreheVektor(dwx, dwz, s.GLphi1[i]);
        const double s1 = InRichtung(dx + s.GLx1[i] + dwx, dz + s.GLz1[i] + dwz, s.BettungAlpha);
        const double w1 = BettungsKraft(u_.Federn, s.BettgNrA, s.BettgNrE, s.BettungGamma, s.xx / s.LGes, s1);
        double a1 = 0.0, b1 = w1;
        DreheVektor(a1, b1, s.BettungAlpha - s.GLphi1[i]);
        s.nS1[i] = (a1 - a0) / c + nS0;
        s.fS1[i] = (b1 - b0) / c + fS0;
        const Verformung v = EinheitsVerformung(s, i, c, schwindVoute);
        dwz = -v.w;
        dwx = v.u;
    }
    s.xx = xAlt;
}

void Stabelement::TeilschrittEinheitszustaende(double c)
{
    TStab& s = s_;
    const bool schwindVoute = IstBibliotheksTyp(StabQuerschnitt().Typ) && s.Nichtlinear;
    const bool gleich = w_.VerschiebungenGleich;
    const int letzter = gleich ? 6 : s.AnzEinsZustaende;
    double u6 = 0.0, w6 = 0.0;
    for (int i = 1; i <= letzter; ++i) {
        const double ff0 = s.ff1[i], fS0 = s.fS1[i], nn0 = s.nn1[i], nS0 = s.nS1[i];
        if (s.Gebettet) BettungEinheitszustand(i, c);

        const double dNdiff = s.Nx1[i] - s.Nx;
        const double dn = c * (s.nS1[i] * c / 2 + s.nn1[i]);
        const Verformung v = EinheitsVerformung(s, i, c, schwindVoute);
        double w = v.w, u = v.u;
        const double o = -(((s.fS1[i] * c / 4 + s.ff1[i]) * c / 3 - s.Qz1[i]) * c / 2 - s.My1[i]) * c;
        const double t = -((s.nS1[i] * c / 4 + s.nn1[i]) * c / 3 + s.Nx1[i]) * (c / 2) * w;
        const double dphi = (o + t) * s.F_EI + (s.vk + s.k0) * c + dNdiff * s.dkz_dN * c + dn * s.dkz_dN * c / 2;
        const double dM =
            -((s.fS1[i] * c / 3 + s.ff1[i]) * c / 2 - s.Qz1[i]) * (c + u) - ((s.nS1[i] * c / 3 + s.nn1[i]) * c / 2 + s.Nx1[i]) * w;
        s.My1[i] += dM;
        s.Qz1[i] -= (s.fS1[i] * c / 2 + s.ff1[i]) * c;
        s.Nx1[i] += dn;
        w = -w;
        u += dM * s.deps_dM * c / 2;

        if (s.Gebettet) {
            s.ff1[i] = ff0;
            s.fS1[i] = fS0;
            s.nn1[i] = nn0;
            s.nS1[i] = nS0;
        }
        s.nn1[i] += s.nS1[i] * c;
        s.ff1[i] += s.fS1[i] * c;
        // one cosine and sine for all turns by ±dphi
        double cd, sd;
        KleineDrehung(dphi, cd, sd);
        DreheVektor(s.Nx1[i], s.Qz1[i], cd, sd);
        DreheVektor(s.nn1[i], s.ff1[i], cd, -sd);
        DreheVektor(s.nS1[i], s.fS1[i], cd, -sd);

        u += c;
        DreheVektor(u, w, s.CosA2_1[i], s.SinA2_1[i]);
        s.GLx1[i] += u;
        s.GLz1[i] += w;
        DreheVektor(s.CosA2_1[i], s.SinA2_1[i], cd, sd);
        s.GLphi1[i] += dphi;
        u6 = u;
        w6 = w;
    }
    if (!gleich) return;
    // 7 to 9: the forces and turn of 6, each its own position moved by the same increment
    for (int i = 7; i <= 9; ++i) {
        s.Nx1[i] = s.Nx1[6];
        s.Qz1[i] = s.Qz1[6];
        s.My1[i] = s.My1[6];
        s.nn1[i] = s.nn1[6];
        s.ff1[i] = s.ff1[6];
        s.nS1[i] = s.nS1[6];
        s.fS1[i] = s.fS1[6];
        s.CosA2_1[i] = s.CosA2_1[6];
        s.SinA2_1[i] = s.SinA2_1[6];
        s.GLphi1[i] = s.GLphi1[6];
        s.GLx1[i] += u6;
        s.GLz1[i] += w6;
    }
}

} // namespace rahmex
