/*
 * Steers the iterations towards equilibrium by damping the residual forces and displacement
 * increments and then applying the increments. GroessteRestkraft must run before DaempfeKraefte,
 * which compares the new largest force S with the previous one, U, and then stores S as U for the
 * next round. The displacement damping keeps a reference size of its own in the same state. Once
 * the increments are on the nodes, the start forces of nonlinear bars can be moved along with
 * them, which needs a copy of the node displacements taken beforehand.
 */
#include "rahmex/calc/Gleichgewicht.h"

#include <algorithm>
#include <cmath>

#include "rahmex/calc/DreheVektor.h"
#include "rahmex/calc/Gesamtsystem.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/TStab.h"

namespace rahmex {
namespace {

std::string Faktor(double x) { return ZahlZuText(3, 1, x); }

void Multipliziere(std::vector<double>& v, double f)
{
    for (double& x : v) x *= f;
}

} // namespace

// Finds the largest force by size but keeps its sign, since DaempfeKraefte reads a change of sign
// as a possible jump.
void GroessteRestkraft(Iterationszustand& z, const std::vector<double>& R)
{
    int idx = 0;
    double S = 0.0;
    for (std::size_t i = 0; i < R.size(); ++i) {
        // A force that is not a number (a bar without an answer) leaves the node unbalanced.
        const double r = std::isnan(R[i]) ? HUGE_VAL : R[i];
        if (std::abs(r) > std::abs(S)) {
            S = r;
            idx = static_cast<int>(i);
        }
    }
    // If the previous place still carries nearly as much, S takes the sign of U and no jump is
    // reported: S = 100 with R[prevIdx] = -98 and U = -90 passes, as 100 < 102.9, and becomes
    // -100.
    if (z.it > 1 && static_cast<std::size_t>(z.prevIdx) < R.size() &&
        std::abs(S) < 1.05 * std::abs(R[static_cast<std::size_t>(z.prevIdx)]) && S * z.U < 0)
        S = -S;
    z.S = S;
    z.prevIdx = idx;
}

void DaempfeKraefte(Iterationszustand& z, std::vector<double>& R, std::string& log)
{
    const double S = z.S, U = z.U;
    if (z.Springt) {
        log += SprachText("    Lösung springt eventuell! ", "    Solution may jump ! ");
        // Secant step to the factor at which the force would cross zero: U = 12, S = 4 and X = 0.5
        // give 12 * 0.5 / 8 = 0.75. The clamp keeps the factor between 0.1 and 2, and above 0.9
        // this mode ends.
        double x = U * z.X / (U - S);
        if (!std::isfinite(x)) x = 1.0; // U = S: nothing to interpolate
        z.X = std::clamp(x, 0.1, 2.0);
        if (z.X > 0.9) z.Springt = false;
        Multipliziere(R, z.X);
        if (z.X >= 1)
            log += SprachText("Beschleunigung des Kräftevektors wurde durchgeführt mit " + Faktor(z.X) + CRLF,
                              "Acceleration of vector of nodal forces with " + Faktor(z.X) + CRLF);
        else
            log += SprachText("Dämpfung des Kräftevektors wurde durchgeführt mit " + Faktor(z.X) + CRLF,
                              "Damping of vector of nodal forces with " + Faktor(z.X) + CRLF);
    } else if (z.it > 1 && U != 0.0 && S != 0.0) {
        // A change of sign without a clear drop in size starts the jump mode: U = 10, S = -8 gives
        // X = 10 / 8 / 3, about 0.42. The condition keeps X below 1.
        if (S / U < 0 && std::abs(U) < 3 * std::abs(S)) {
            z.X = std::abs(U / S / 3);
            Multipliziere(R, z.X);
            log += SprachText("    Lösung springt eventuell! Dämpfung des Kräftevektors wurde durchgeführt mit " +
                                  Faktor(z.X) + CRLF,
                              "    Solution may jump ! Damping of vector of nodal forces with " + Faktor(z.X) + CRLF);
            z.Springt = true;
        } else if (std::abs(U) < 2 * std::abs(S)) {
            // Reached when the force has not at least halved: U = 10, S = 8 gives X = 0.625.
            z.X = std::abs(U / S / 2);
            Multipliziere(R, z.X);
            log += SprachText("    Dämpfung des Kräftevektors wurde durchgeführt mit " + Faktor(z.X) + CRLF,
                              "    Damping of vector of nodal forces with " + Faktor(z.X) + CRLF);
        }
    }
    // S was taken before damping, so the next round compares undamped forces.
    z.U = S;
}

void DaempfeVerschiebungen(Iterationszustand& z, std::vector<double>& du, std::string& log)
{
    double m = 0.0;
    for (double d : du) m = std::max(m, std::abs(d));
    if (z.it == 1 || z.Ref == 0.0) {
        z.Ref = m;
        return;
    }
    // An increment above the reference is cut back to it: m = 0.05 with Ref = 0.02 gives r = 2.5
    // and X = 0.4.
    const double r = m / z.Ref;
    if (r > 1) {
        z.X = 1 / r;
        Multipliziere(du, z.X);
        log += SprachText("    Dämpfung des Verschiebungsvektors wurde durchgeführt mit " + Faktor(z.X) + CRLF,
                          "    Damping of vector of displacements with " + Faktor(z.X) + CRLF);
    }
    // Uses the undamped m, so the reference can grow at once but shrinks by at most a fifth per
    // call: 0.02 falls no lower than 0.016.
    z.Ref = std::max(m, 0.8 * z.Ref);
}

void AddiereInkremente(const Gesamtsystem& g, platform::Sammlung<TKnoten>& knoten, bool ersteIteration)
{
    for (int i = 0; i < knoten.Count() && 3 * i + 2 < g.n; ++i) {
        TKnoten& k = knoten[i];
        double* w[3] = {&k.wX, &k.wY, &k.phiR};
        double* w2[3] = {&k.wX2, &k.wY2, &k.phiR2};
        for (int r = 0; r < 3; ++r) {
            const std::size_t s = static_cast<std::size_t>(3 * i + r);
            // At a held degree of freedom du is no displacement. After an exact assembly it is a
            // force scaled by the pivot -1000 and is converted to a penalty offset, while the
            // prescribed increment moves the node; otherwise it is the offset increment itself.
            // ersteIteration must therefore match the assembly that filled g.
            if (g.Vorgabe[s] != 0) {
                if (ersteIteration) {
                    *w[r] += g.EingepraegteWege[s];
                    *w2[r] -= g.du[s] * 1000.0 / Strafsteifigkeit;
                } else {
                    *w2[r] += g.du[s];
                }
            } else {
                *w[r] += g.du[s];
            }
        }
    }
}

// Three values per node in node order, the layout that FuehreStartkraefteNach expects as `vorher`;
// take it before AddiereInkremente.
std::vector<double> Knotenwege(const platform::Sammlung<TKnoten>& knoten)
{
    std::vector<double> w;
    w.reserve(static_cast<std::size_t>(3 * knoten.Count()));
    for (const auto& k : knoten) w.insert(w.end(), {k->wX, k->wY, k->phiR});
    return w;
}

void FuehreStartkraefteNach(platform::Sammlung<TStab>& staebe, const platform::Sammlung<TKnoten>& knoten,
                            const std::vector<double>& vorher,
                            const std::map<int, std::shared_ptr<Stabteilung>>& teilungen)
{
    // A copy that does not fit the node count is ignored and the start forces stay unchanged.
    if (vorher.size() != static_cast<std::size_t>(3 * knoten.Count())) return;
    for (int i = 0; i < staebe.Count(); ++i) {
        TStab& s = staebe[i];
        if (!s.Nichtlinear || s.StabTyp != StabArt::Normal || s.LoesungNichtKonvergiert || teilungen.count(i) != 0)
            continue;
        if (!knoten.Gueltig(s.KnA) || !knoten.Gueltig(s.KnE)) continue;
        // The two force components are updated together or not at all, because the turning mixes
        // them; the moment is independent of it.
        const bool kraft = s.TypAnf[1] == 1 && s.TypAnf[2] == 1, moment = s.TypAnf[3] == 1;
        if (!kraft && !moment) continue;
        const TKnoten& A = knoten[s.KnA];
        const TKnoten& E = knoten[s.KnE];
        const std::size_t a = static_cast<std::size_t>(3 * s.KnA), e = static_cast<std::size_t>(3 * s.KnE);
        const double du[6] = {A.wX - vorher[a], A.wY - vorher[a + 1], A.phiR - vorher[a + 2],
                              E.wX - vorher[e], E.wY - vorher[e + 1], E.phiR - vorher[e + 2]};
        // start forces in global axes (as the assembly turns them), moved along the tangent
        double F[3] = {s.WertA[2], s.WertA[4], s.WertA[6]};
        DreheVektor(F[0], F[1], s.phiA[2]);
        // Rows 1 to 3 of LokMatrix give the change of the start forces for the six increments of
        // start and end node.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 6; ++c) F[r] -= s.LokMatrix[1 + r][1 + c] * du[c];
        // back into the start frame as the bar will be turned with its start node
        DreheVektor(F[0], F[1], -(s.phiA[1] + A.phiR));
        if (kraft) s.WertA[2] = F[0], s.WertA[4] = F[1];
        if (moment) s.WertA[6] = F[2];
    }
}

} // namespace rahmex
