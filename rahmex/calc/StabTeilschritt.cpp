#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "rahmex/calc/DreheVektor.h"
#include "rahmex/calc/Einheitskraefte.h"
#include "rahmex/calc/Federgesetz.h"
#include "rahmex/calc/Stabelement.h"
#include "rahmex/calc/Zweier.h"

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

// What a sub-step c gives every unit state alike: the base state's flexibilities and forces,
// and the terms that do not depend on the state.
struct Schrittwerte {
    double c, F_EI, F_GA, F_EA, dkz_dN, deps_dM, Nx, My;
    double kruemmung;  // (vk + k0)·c/2·c
    double dehnung;    // (eps0 − veps0)·c
    double schwinden;  // c·c·DeltaEpsVoute of a haunch's shrinkage, else 0
    bool schwindVoute;
};

Schrittwerte SchrittwerteVon(const TStab& s, double c, bool schwindVoute)
{
    return {c,
            s.F_EI,
            s.F_GA,
            s.F_EA,
            s.dkz_dN,
            s.deps_dM,
            s.Nx,
            s.My,
            (s.vk + s.k0) * c / 2 * c,
            (s.eps0 - s.veps0) * c,
            schwindVoute ? c * c * s.DeltaEpsVoute : 0.0,
            schwindVoute};
}

// The same for a unit state with the base state's flexibilities; u includes the coupling of its
// moment difference; dn is its normal-force increment c·(nS·c/2 + nn).
Verformung EinheitsVerformung(const Einheitskraefte& z, const Schrittwerte& k, double dn)
{
    const double c = k.c;
    Verformung v;
    const double dNdiff = z.Nx - k.Nx, dMdiff = z.My - k.My;
    const double wb = c * ((((z.fS * c / 5 + z.ff) * c / 4 - z.Qz) * c / 3 - z.My) * c / 2) * k.F_EI - k.kruemmung -
                      dn * k.dkz_dN * c / 6 * c - dNdiff * k.dkz_dN * c / 2 * c;
    v.e = ((z.nS * c / 5 + z.nn) * c / 4 + z.Nx) * c / 6 * c * k.F_EI;
    const double ws = -((z.fS * c / 3 + z.ff) * c / 2 - z.Qz) * c * k.F_GA;
    v.g = -((z.nS * c / 3 + z.nn) * c / 2 + z.Nx) * k.F_GA;
    v.w = (wb + ws) / (1 - v.e - v.g);
    v.u = ((z.nS * c / 3 + z.nn) * c / 2 + z.Nx) * c * k.F_EA + k.dehnung;
    if (k.schwindVoute) v.u -= k.schwinden;
    v.u -= v.w * v.w / c * 2 / 3;
    v.u += dMdiff * k.deps_dM * c;
    return v;
}

Verformung EinheitsVerformung(const TStab& s, int i, double c, bool schwindVoute)
{
    const Einheitskraefte z = KraefteVon(s, i);
    return EinheitsVerformung(z, SchrittwerteVon(s, c, schwindVoute), c * (z.nS * c / 2 + z.nn));
}

// Component of the displacement (px, pz) in the bedding direction; zurueck turns by −alpha.
double InRichtung(double px, double pz, const Drehung& zurueck)
{
    DreheVektor(px, pz, zurueck);
    return pz;
}

// What one sub-step adds to two states side by side (lanes), before they turn by dphi: every
// operation is the one of EinheitsVerformung and of the single state, in the same order. Without
// coupling of strain and curvature (deps_dM = dkz_dN = 0) and a haunch's shrinkage, the terms
// that only add zeros are left out; the base state's sub-step is then the same arithmetic.
struct Zuwachs {
    Zweier dn, dQ, dM, dphi, w, u, e, g;
};

template <bool gekoppelt>
RAHMEX_ZWEIER_INLINE Zuwachs SchrittZuwachs(Zweier Nx, Zweier Qz, Zweier My, Zweier nn, Zweier ff, Zweier nS,
                                            Zweier fS, const Schrittwerte& k, double drehung)
{
    const double c = k.c, halb = c / 2;
    Zuwachs z;
    const Zweier dNdiff = Nx - k.Nx, dMdiff = My - k.My;
    z.dn = c * (nS * c / 2 + nn);
    Zweier wb = c * ((((fS * c / 5 + ff) * c / 4 - Qz) * c / 3 - My) * c / 2) * k.F_EI - k.kruemmung;
    if constexpr (gekoppelt) wb = wb - z.dn * k.dkz_dN * c / 6 * c - dNdiff * k.dkz_dN * c / 2 * c;
    z.e = ((nS * c / 5 + nn) * c / 4 + Nx) * c / 6 * c * k.F_EI;
    const Zweier ws = -((fS * c / 3 + ff) * c / 2 - Qz) * c * k.F_GA;
    z.g = -((nS * c / 3 + nn) * c / 2 + Nx) * k.F_GA;
    const Zweier w = (wb + ws) / (1.0 - z.e - z.g);
    Zweier u = ((nS * c / 3 + nn) * c / 2 + Nx) * c * k.F_EA + k.dehnung;
    if constexpr (gekoppelt)
        if (k.schwindVoute) u -= k.schwinden;
    u -= w * w / c * 2 / 3;
    if constexpr (gekoppelt) u += dMdiff * k.deps_dM * c;

    const Zweier o = -(((fS * c / 4 + ff) * c / 3 - Qz) * c / 2 - My) * c;
    const Zweier t = -((nS * c / 4 + nn) * c / 3 + Nx) * halb * w;
    z.dphi = (o + t) * k.F_EI + drehung;
    if constexpr (gekoppelt) z.dphi = z.dphi + dNdiff * k.dkz_dN * c + z.dn * k.dkz_dN * c / 2;
    z.dM = -((fS * c / 3 + ff) * c / 2 - Qz) * (c + u) - ((nS * c / 3 + nn) * c / 2 + Nx) * w;
    z.dQ = (fS * c / 2 + ff) * c;
    if constexpr (gekoppelt) u += z.dM * k.deps_dM * c / 2;
    z.w = w;
    z.u = u;
    return z;
}

// Where the two lanes of a pair live: unit states i and i+1, state i in both, or the base state
// (its turn cosPhi, sinPhi) beside unit state i.
enum class Spuren { Paar, Allein, MitBasis };

template <Spuren art>
struct Ort {
    TStab& s;
    int i;
    double& cosPhi;
    double& sinPhi;

    Zweier operator()(const Feld1<double, 9>& a, double basis) const
    {
        if constexpr (art == Spuren::Paar) return Zweier{a[i], a[i + 1]};
        else if constexpr (art == Spuren::Allein) return Zweier{a[i], a[i]};
        else return Zweier{basis, a[i]};
    }
    void Setze(Feld1<double, 9>& a, double& basis, Zweier z) const
    {
        if constexpr (art == Spuren::MitBasis) {
            basis = z[0];
            a[i] = z[1];
        } else {
            a[i] = z[0];
            if constexpr (art == Spuren::Paar) a[i + 1] = z[1];
        }
    }
};

// The states of the lanes o go on by the increments z of a sub-step c: forces, loads (nn0 … fS0,
// bedded those before the bedding), position and turn. The base state also keeps its largest
// forces and its last displacement increment, as Uebertragung does it.
template <Spuren art>
RAHMEX_ZWEIER_INLINE void SchreibeFort(const Ort<art>& o, const Zuwachs& z, double c, Zweier nn0, Zweier ff0,
                                       Zweier nS0, Zweier fS0)
{
    TStab& s = o.s;
    Zweier Nx = o(s.Nx1, s.Nx) + z.dn, Qz = o(s.Qz1, s.Qz) - z.dQ;
    const Zweier My = o(s.My1, s.My) + z.dM;
    if constexpr (art == Spuren::MitBasis) {
        if (std::abs(s.maxNx) < std::abs(Nx[0])) s.maxNx = Nx[0];
        if (std::abs(s.maxQz) < std::abs(Qz[0])) s.maxQz = Qz[0];
        if (std::abs(s.maxMy) < std::abs(My[0])) s.maxMy = My[0];
    }
    Zweier w = -z.w, u = z.u;
    Zweier nn = nn0 + nS0 * c, ff = ff0 + fS0 * c, nS = nS0, fS = fS0;
    // one cosine and sine for all turns by ±dphi
    Zweier cd, sd;
    KleineDrehung<art != Spuren::Allein>(z.dphi, cd, sd);
    DreheVektor(Nx, Qz, cd, sd);
    DreheVektor(nn, ff, cd, -sd);
    DreheVektor(nS, fS, cd, -sd);
    o.Setze(s.Nx1, s.Nx, Nx);
    o.Setze(s.Qz1, s.Qz, Qz);
    o.Setze(s.My1, s.My, My);
    o.Setze(s.nn1, s.nn, nn);
    o.Setze(s.ff1, s.ff, ff);
    o.Setze(s.nS1, s.nS, nS);
    o.Setze(s.fS1, s.fS, fS);

    u += c;
    Zweier ca = o(s.CosA2_1, o.cosPhi), sa = o(s.SinA2_1, o.sinPhi);
    DreheVektor(u, w, ca, sa);
    if constexpr (art == Spuren::MitBasis) {
        s.Dwx = u[0];
        s.Dwz = w[0];
    }
    o.Setze(s.GLx1, s.GLx, o(s.GLx1, s.GLx) + u);
    o.Setze(s.GLz1, s.GLz, o(s.GLz1, s.GLz) + w);
    DreheVektor(ca, sa, cd, sd);
    o.Setze(s.CosA2_1, o.cosPhi, ca);
    o.Setze(s.SinA2_1, o.sinPhi, sa);
    o.Setze(s.GLphi1, s.GLphi, o(s.GLphi1, s.GLphi) + z.dphi);
}

// The sub-step of unit states i and i+1 (paar), or of state i alone.
template <Spuren art, bool gekoppelt>
RAHMEX_ZWEIER_INLINE void ZweiEinheitszustaende(const Ort<art>& o, const Schrittwerte& k, double drehung, Zweier nn0,
                                                Zweier ff0, Zweier nS0, Zweier fS0)
{
    TStab& s = o.s;
    const bool gebettet = s.Gebettet;
    const Zweier nn = gebettet ? o(s.nn1, 0.0) : nn0, ff = gebettet ? o(s.ff1, 0.0) : ff0;
    const Zweier nS = gebettet ? o(s.nS1, 0.0) : nS0, fS = gebettet ? o(s.fS1, 0.0) : fS0;
    const Zuwachs z =
        SchrittZuwachs<gekoppelt>(o(s.Nx1, 0.0), o(s.Qz1, 0.0), o(s.My1, 0.0), nn, ff, nS, fS, k, drehung);
    SchreibeFort(o, z, k.c, nn0, ff0, nS0, fS0);
}

} // namespace

void Stabelement::Knotenversatz(double& dx, double& dz) const
{
    const TKnoten& A = u_.Knoten[s_.KnA];
    const TKnoten& E = u_.Knoten[s_.KnE];
    // The end's displacement apart from the coordinates, whose size would swallow its digits.
    const double rest = 1.0 - s_.xx / s_.LGes;
    dx = (E.xReal - A.xReal) * rest + E.wX;
    dz = (E.yReal - A.yReal) * rest + E.wY;
}

void Stabelement::Bettung(double c)
{
    TStab& s = s_;
    const bool schwindVoute = s.Nichtlinear && IstBibliotheksTyp(StabQuerschnitt().Typ);
    const double fS0 = s.fS, nS0 = s.nS;
    // the turns are those of the sub-step's start in every pass
    const Drehung richtung(-s.BettungAlpha), lage(s.GLphi), kraft(s.BettungAlpha - s.GLphi);
    double dx, dz;
    Knotenversatz(dx, dz);
    const double s0 = InRichtung(dx + s.GLx, dz + s.GLz, richtung);
    s.WBettung0 = BettungsKraft(u_.Federn, s.BettgNrA, s.BettgNrE, s.BettungGamma, Lage(s.xx), s0);
    double a0 = 0.0, b0 = s.WBettung0;
    DreheVektor(a0, b0, kraft);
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
        DreheVektor(s.Dwx, s.Dwz, lage);
        const double s1 = InRichtung(dx + s.GLx + s.Dwx, dz + s.GLz + s.Dwz, richtung);
        s.WBettung1 = BettungsKraft(u_.Federn, s.BettgNrA, s.BettgNrE, s.BettungGamma, Lage(s.xx), s1);
        double a1 = 0.0, b1 = s.WBettung1;
        DreheVektor(a1, b1, kraft);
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
    const bool schwindVoute = s.Nichtlinear && IstBibliotheksTyp(StabQuerschnitt().Typ);
    const int letzter = IntegrierteZustaende();
    w_.Mitgerechnet = 0;
    if (!s.Gebettet && !schwindVoute && s.dkz_dN == 0.0 && s.deps_dM == 0.0 && letzter % 2 == 1) {
        // Without coupling the base state's sub-step is the arithmetic of a unit state's: the
        // base state in one lane, the odd last unit state in the other.
        const auto zwei = [&](double basis, const Feld1<double, 9>& a) { return Zweier{basis, a[letzter]}; };
        const Zuwachs z = SchrittZuwachs<false>(zwei(s.Nx, s.Nx1), zwei(s.Qz, s.Qz1), zwei(s.My, s.My1),
                                                zwei(s.nn, s.nn1), zwei(s.ff, s.ff1), zwei(s.nS, s.nS1),
                                                zwei(s.fS, s.fS1), SchrittwerteVon(s, c, false), (s.vk + s.k0) * c);
        if (std::abs(z.e[0] + z.g[0]) > 2e-4) s.TeilungVerbessern = true;
        if (c < std::abs(20 * z.w[0])) s.TeilungVerbessern = true;
        s.dphi = z.dphi[0];
        s.DMy = z.dM[0];
        s.DQz = -z.dQ[0];
        s.dNx = z.dn[0];
        s.Dwz = -z.w[0];
        s.Dwx = z.u[0];
        w_.Mitgerechnet = letzter;
        w_.MitC = c;
        const Zweier mit[6] = {z.dn, z.dQ, z.dM, z.dphi, z.w, z.u};
        std::memcpy(w_.Mit, mit, sizeof mit);
        return;
    }

    const double ff0 = s.ff, fS0 = s.fS, nn0 = s.nn, nS0 = s.nS;
    if (s.Gebettet) Bettung(c);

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
    const bool schwindVoute = s.Nichtlinear && IstBibliotheksTyp(StabQuerschnitt().Typ);
    const double fS0 = s.fS1[i], nS0 = s.nS1[i];
    const Drehung richtung(-s.BettungAlpha), lage(s.GLphi1[i]), kraft(s.BettungAlpha - s.GLphi1[i]);
    double dx, dz;
    Knotenversatz(dx, dz);
    const double s0 = InRichtung(dx + s.GLx1[i], dz + s.GLz1[i], richtung);
    const double w0 = BettungsKraft(u_.Federn, s.BettgNrA, s.BettgNrE, s.BettungGamma, Lage(s.xx), s0);
    double a0 = 0.0, b0 = w0;
    DreheVektor(a0, b0, kraft);
    s.nn1[i] += a0;
    s.ff1[i] += b0;

    const double xAlt = s.xx;
    s.xx += c;
    Knotenversatz(dx, dz);
    double dwx = w_.BettungDwx, dwz = w_.BettungDwz;
    for (int pass = 0; pass < w_.BettungDurchgaenge; ++pass) {
        dwx += c;
        DreheVektor(dwx, dwz, lage);
        const double s1 = InRichtung(dx + s.GLx1[i] + dwx, dz + s.GLz1[i] + dwz, richtung);
        const double w1 = BettungsKraft(u_.Federn, s.BettgNrA, s.BettgNrE, s.BettungGamma, Lage(s.xx), s1);
        double a1 = 0.0, b1 = w1;
        DreheVektor(a1, b1, kraft);
        s.nS1[i] = (a1 - a0) / c + nS0;
        s.fS1[i] = (b1 - b0) / c + fS0;
        const Verformung v = EinheitsVerformung(s, i, c, schwindVoute);
        dwz = -v.w;
        dwx = v.u;
    }
    s.xx = xAlt;
}

bool Stabelement::TeilschrittEinheitszustaende(double c)
{
    TStab& s = s_;
    const bool schwindVoute = s.Nichtlinear && IstBibliotheksTyp(StabQuerschnitt().Typ);
    int letzter = IntegrierteZustaende();
    // The last state's increments came with the base state's: both go on side by side, after
    // the others.
    const bool mitBasis = w_.Mitgerechnet == letzter && letzter > 0 &&
                          std::bit_cast<std::uint64_t>(w_.MitC) == std::bit_cast<std::uint64_t>(c);
    w_.Mitgerechnet = 0;
    if (mitBasis) --letzter;
    const Schrittwerte k = SchrittwerteVon(s, c, schwindVoute);
    const double drehung = (s.vk + s.k0) * c;
    const bool gekoppelt = k.dkz_dN != 0.0 || k.deps_dM != 0.0 || k.schwindVoute;
    const auto zwei = [&](int i, auto art) {
        const Ort<decltype(art)::value> o{s, i, w_.cosPhi, w_.sinPhi};
        const Zweier nn0 = o(s.nn1, 0.0), ff0 = o(s.ff1, 0.0), nS0 = o(s.nS1, 0.0), fS0 = o(s.fS1, 0.0);
        if (s.Gebettet) {
            BettungEinheitszustand(i, c);
            if constexpr (decltype(art)::value == Spuren::Paar) BettungEinheitszustand(i + 1, c);
        }
        if (gekoppelt) ZweiEinheitszustaende<decltype(art)::value, true>(o, k, drehung, nn0, ff0, nS0, fS0);
        else ZweiEinheitszustaende<decltype(art)::value, false>(o, k, drehung, nn0, ff0, nS0, fS0);
    };
    int i = 1;
    for (; i < letzter; i += 2) zwei(i, std::integral_constant<Spuren, Spuren::Paar>{});
    if (i == letzter) zwei(i, std::integral_constant<Spuren, Spuren::Allein>{});

    if (mitBasis) {
        const Ort<Spuren::MitBasis> o{s, letzter + 1, w_.cosPhi, w_.sinPhi};
        Zweier mit[6];
        std::memcpy(mit, w_.Mit, sizeof mit);
        Zuwachs z;
        z.dn = mit[0];
        z.dQ = mit[1];
        z.dM = mit[2];
        z.dphi = mit[3];
        z.w = mit[4];
        z.u = mit[5];
        SchreibeFort(o, z, c, o(s.nn1, s.nn), o(s.ff1, s.ff), o(s.nS1, s.nS), o(s.fS1, s.fS));
    }
    return mitBasis;
}

double Stabelement::Momentennullpunkt(double c) const
{
    const TStab& s = s_;
    const bool schwindVoute = s.Nichtlinear && IstBibliotheksTyp(StabQuerschnitt().Typ);
    const auto moment = [&](double x) {
        const Verformung v = BasisVerformung(s, x, schwindVoute);
        return s.My - ((s.fS * x / 3 + s.ff) * x / 2 - s.Qz) * (x + v.u) - ((s.nS * x / 3 + s.nn) * x / 2 + s.Nx) * v.w;
    };
    // regula falsi (Illinois) on the bracket [0, c]
    double a = 0.0, b = c, fa = s.My, fb = moment(c);
    if (!(fa * fb < 0.0)) return c;
    const double genug = 1e-12 * (std::abs(fa) + std::abs(fb));
    double x = c;
    for (int i = 0, seite = 0; i < 50; ++i) {
        x = (a * fb - b * fa) / (fb - fa);
        const double fx = moment(x);
        if (std::abs(fx) <= genug) break;
        if (fx * fb > 0.0) {
            b = x;
            fb = fx;
            if (seite == -1) fa /= 2;
            seite = -1;
        } else {
            a = x;
            fa = fx;
            if (seite == 1) fb /= 2;
            seite = 1;
        }
    }
    return x > 1e-9 * c && x < (1 - 1e-9) * c ? x : c;
}

void Stabelement::Weiter(double c)
{
    if (!TeilschrittEinheitszustaende(c)) BasisWeiter(c);
    s_.xx += c;
}

void Stabelement::BasisWeiter(double c)
{
    TStab& s = s_;
    s.My += s.DMy;
    s.Qz += s.DQz;
    s.Nx += s.dNx;
    if (std::abs(s.maxNx) < std::abs(s.Nx)) s.maxNx = s.Nx;
    if (std::abs(s.maxQz) < std::abs(s.Qz)) s.maxQz = s.Qz;
    if (std::abs(s.maxMy) < std::abs(s.My)) s.maxMy = s.My;
    s.nn += s.nS * c;
    s.ff += s.fS * c;
    // one cosine and sine for all turns by ±dphi
    double cd, sd;
    KleineDrehung(s.dphi, cd, sd);
    DreheVektor(s.Nx, s.Qz, cd, sd);
    DreheVektor(s.nn, s.ff, cd, -sd);
    DreheVektor(s.nS, s.fS, cd, -sd);
    s.Dwx += c;
    DreheVektor(s.Dwx, s.Dwz, w_.cosPhi, w_.sinPhi);
    s.GLx += s.Dwx;
    s.GLz += s.Dwz;
    DreheVektor(w_.cosPhi, w_.sinPhi, cd, sd);
    s.GLphi += s.dphi;
}

} // namespace rahmex
