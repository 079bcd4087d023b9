/*
 * Samples a parabolic force-deflection law with a compression and a tension branch, once as text
 * rows for the editor table and once as numbers for a family law. Both routes strip the signs with
 * Betrag, take the intermediate forces from Anteil and put the minus on the compression side
 * themselves, so it does not matter with which sign a branch was entered. They differ in order:
 * the table runs each branch outwards from the origin, the point arrays run in ascending
 * deformation. Each branch ends with a point beyond the maximum that carries the same force.
 */
#include "rahmex/input/Parabelfeder.h"

#include <cmath>

#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

namespace {

// Share of the maximum force at k/23 of the maximum deformation, with the power written as
// exp(n·ln r). k must stay below 23, where r would be 0 and its logarithm infinite; the callers
// stop at 22 and write the full force themselves. For k = 1 and n = 2 the share is 1 − (22/23)² ≈
// 0.085.
double Anteil(int k, double n)
{
    const double r = 1.0 - static_cast<double>(k) / ParabelTeilung;
    return 1.0 - std::exp(n * std::log(r));
}

ParabelAst Betrag(ParabelAst a) { return {std::fabs(a.F), std::fabs(a.W), std::fabs(a.N)}; }

} // namespace

// One formula serves both directions, since w·C = n·F: with F = 100 and n = 2, w = 0.05 gives C =
// 4000, and 4000 gives 0.05 back.
std::string ParabelGekoppelt(double f, double n, double gegeben)
{
    if (gegeben == 0) return {};
    return ZahlZuText(8, 1, std::fabs(n) * std::fabs(f) / std::fabs(gegeben));
}

bool ErzeugeParabelTabelle(FederTabelle& t, ParabelAst druck, ParabelAst zug)
{
    LoescheFederTabelle(t);
    const ParabelAst c = Betrag(druck), z = Betrag(zug);
    // One usable branch is enough. The table has already been cleared at this point, so a refusal
    // also discards its former contents.
    if (c.F * c.W * c.N == 0 && z.F * z.W * z.N == 0) return false;
    auto text = [](double v) { return ZahlZuText(6, 1, v); };
    // Compression fills indices 0 to 21 and tension 24 to 45; the two rows after each block are
    // written below for the maximum and the plateau.
    for (int k = 1; k <= 22; ++k) {
        t.Weg[k - 1] = text(-(static_cast<double>(k) / ParabelTeilung) * c.W);
        t.Kraft[k - 1] = text(-Anteil(k, c.N) * c.F);
        t.Weg[23 + k] = text((static_cast<double>(k) / ParabelTeilung) * z.W);
        t.Kraft[23 + k] = text(Anteil(k, z.N) * z.F);
    }
    t.Weg[22] = text(-c.W);
    t.Kraft[22] = text(-c.F);
    // With a deformation of 0 the factor 1.1 would leave this row on top of the one before, so a
    // small fixed step is used instead.
    t.Weg[23] = c.W == 0 ? "-0.001" : text(-1.1 * c.W);
    t.Kraft[23] = text(-c.F);
    t.Weg[46] = text(z.W);
    t.Kraft[46] = text(z.F);
    t.Weg[47] = z.W == 0 ? "0.001" : text(1.1 * z.W);
    t.Kraft[47] = text(z.F);
    return true;
}

void ParabelPunkteBerechnen(ParabelAst druck, ParabelAst zug, std::array<double, ParabelPunkte>& w,
                            std::array<double, ParabelPunkte>& f)
{
    const ParabelAst c = Betrag(druck), z = Betrag(zug);
    w[0] = c.W == 0 ? -0.001 : -1.1 * c.W;
    f[0] = -c.F;
    w[1] = -c.W;
    f[1] = -c.F;
    // k runs backwards to keep the deformations ascending: k = 22 goes to index 2 and k = 1 to
    // index 23, next to the origin at 24. Together that makes 2 + 22 + 1 + 22 + 2 = 49 points.
    for (int k = 22; k >= 1; --k) {
        const int i = 24 - k;
        w[i] = -(static_cast<double>(k) / ParabelTeilung) * c.W;
        f[i] = -Anteil(k, c.N) * c.F;
    }
    w[24] = f[24] = 0;
    for (int k = 1; k <= 22; ++k) {
        w[24 + k] = (static_cast<double>(k) / ParabelTeilung) * z.W;
        f[24 + k] = Anteil(k, z.N) * z.F;
    }
    w[47] = z.W;
    f[47] = z.F;
    w[48] = z.W == 0 ? 0.001 : 1.1 * z.W;
    f[48] = z.F;
}

} // namespace rahmex
