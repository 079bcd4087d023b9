/*
 * Builds and solves the linear system of one iteration. The arrays are sized once for a node order
 * with a narrow band; each assembly then zeroes them and adds bars, supports, nodal forces and,
 * last, prescribed displacements, after which Loese() destroys K and leaves the increments in du.
 * R sums bar forces as positive and loads and support forces as negative, so it vanishes in
 * equilibrium. Node displacements and penalty offsets carry the state from one iteration to the
 * next, while the support reactions derived from them also feed the support-width loads of the
 * bars.
 */
#include "rahmex/calc/Gesamtsystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/calc/Rechenmodell.h"
#include "rahmex/calc/Stabelement.h"
#include "rahmex/calc/Stabrechner.h"

namespace rahmex {
namespace {

double Versatz(const TKnoten& k, int freiheit)
{
    return freiheit == Knotenfreiheit::X ? k.wX2 : freiheit == Knotenfreiheit::Y ? k.wY2 : k.phiR2;
}

// Prescribed displacements: every degree of freedom held by one (exactly in the first
// iteration of the run), its increment from those of the active load cases.
void Vorgabewege(Gesamtsystem& g, bool exakt, Rechenmodell& m)
{
    // Runs last in the assembly: one branch moves the finished column to the right side, the other
    // replaces the finished diagonal entry, so stiffness added later would spoil both.
    g.ExaktVorgegeben = 0;
    std::map<int, double> gehalten; // degree of freedom → increment
    for (const auto& zeiger : m.Knotenlasten) {
        const TKnotenlast& l = *zeiger;
        const int r = GehalteneVorgabe(l, m.Lastfaelle);
        if (r < 0 || !m.Knoten.Gueltig(l.KnNr)) continue;
        // The map entry arises with increment 0 before the activity test, so a degree of freedom
        // stays held while its load case is inactive. Several loads on the same one add up.
        double& d = gehalten[3 * l.KnNr + r];
        if (AktiveVorgabe(l, m.Lastfaelle) < 0) continue;
        const TLastfall& lf = m.Lastfaelle[l.Lastfall];
        // Only the growth since the previous load factor counts: Wert1 = 10, factors 0.4 to 0.6
        // and RFaktor 1 give 10 / 1000 * 0.2 = 0.002.
        d += l.Wert1 / 1000.0 * (lf.AktLastfaktor - lf.AlterLastfaktor) * lf.RFaktor;
    }
    for (const auto& [s, d] : gehalten) {
        const std::size_t si = static_cast<std::size_t>(s);
        // Force of the penalty spring from the offset gathered so far; without it the reaction
        // would show up as unbalanced again in every iteration.
        g.R[si] -= Versatz(m.Knoten[s / 3], s % 3) * Strafsteifigkeit;
        g.Vorgabe[si] = 1;
        if (exakt) {
            ++g.ExaktVorgegeben;
            g.EingepraegteWege[si] = d;
            for (int j = 0; j < g.n; ++j) {
                // The const k() returns 0 outside the band where the writing one throws, so the
                // entry is read this way first and written only if it is not zero.
                const double kjs = std::as_const(g).k(j, s);
                if (kjs == 0.0) continue; // outside the band, or nothing to move
                g.R[static_cast<std::size_t>(j)] -= kjs * d;
                g.k(j, s) = 0.0;
            }
            // With the column cleared, row s yields du[s] as the remaining force divided by -1000,
            // not as a displacement. AddiereInkremente turns it into a penalty offset, and Loese()
            // discounts the negative pivot.
            g.k(s, s) = -1000.0;
        } else {
            // Assigned, not added: the penalty stiffness replaces what bars and supports put on
            // the diagonal.
            g.k(s, s) = Strafsteifigkeit;
            g.EingepraegteWege[si] = 1e-30;
        }
    }
}

// y or x reaction of a node as the support-width items take it (the force the node pushes
// into its support): the spring force, or, where a prescribed displacement holds the direction
// in place of the spring, the force of its penalty spring, whatever the support's own constant.
double Stuetzkraft(double federS, double w, double w2) { return w2 != 0.0 ? Strafsteifigkeit * w2 : federS * w; }

} // namespace

void ClearNodalResults(platform::Sammlung<TKnoten>& knoten)
{
    for (auto& k : knoten) k->wX = k->wY = k->phiR = k->wX2 = k->wY2 = k->phiR2 = 0.0;
}

namespace {

// Needs g.n set beforehand; `band` is the largest distance from the diagonal, in degrees of
// freedom, that K can hold.
void Dimensioniere(Gesamtsystem& g, int band)
{
    const std::size_t n = static_cast<std::size_t>(g.n);
    g.K.Dimensioniere(g.n, band);
    g.du.assign(n, 0.0);
    g.R.assign(n, 0.0);
    g.EingepraegteWege.assign(n, 0.0);
    g.Vorgabe.assign(n, 0);
    g.InstabileRichtungen = 0;
    g.ExaktVorgegeben = 0;
}

// Positions of the nodes sorted by (a, b) of their coordinates, ties by number.
std::vector<int> NachKoordinaten(const platform::Sammlung<TKnoten>& knoten, bool yZuerst)
{
    std::vector<int> folge(static_cast<std::size_t>(knoten.Count()));
    for (int i = 0; i < knoten.Count(); ++i) folge[static_cast<std::size_t>(i)] = i;
    std::stable_sort(folge.begin(), folge.end(), [&](int i, int j) {
        const TKnoten& a = knoten[i];
        const TKnoten& b = knoten[j];
        return yZuerst ? (a.yReal < b.yReal || (a.yReal == b.yReal && a.xReal < b.xReal))
                       : (a.xReal < b.xReal || (a.xReal == b.xReal && a.yReal < b.yReal));
    });
    std::vector<int> stelle(folge.size());
    // Inverts the sorted list: the order {2, 0, 1} gives the positions {1, 2, 0}, as node 2 comes
    // first.
    for (std::size_t k = 0; k < folge.size(); ++k) stelle[static_cast<std::size_t>(folge[k])] = static_cast<int>(k);
    return stelle;
}

} // namespace

void AllocGlobalArrays(Gesamtsystem& g, int anzKnoten)
{
    anzKnoten = std::max(anzKnoten, 0);
    g.n = 3 * anzKnoten;
    g.Stelle.resize(static_cast<std::size_t>(anzKnoten));
    for (int i = 0; i < anzKnoten; ++i) g.Stelle[static_cast<std::size_t>(i)] = i;
    // A band of n - 1 reaches from the first to the last degree of freedom, so every pair of nodes
    // may be coupled.
    Dimensioniere(g, g.n - 1);
}

void AllocGlobalArrays(Gesamtsystem& g, const platform::Sammlung<TKnoten>& knoten,
                       const platform::Sammlung<TStab>& staebe)
{
    const int anzKnoten = knoten.Count();
    g.n = 3 * anzKnoten;
    // Only bars with two valid node numbers count; they decide which nodes are coupled and thus
    // how wide the band must be.
    std::vector<std::pair<int, int>> paare;
    for (const auto& s : staebe)
        if (s->KnA >= 0 && s->KnE >= 0 && s->KnA < anzKnoten && s->KnE < anzKnoten) paare.emplace_back(s->KnA, s->KnE);
    // Largest distance between the positions of two nodes joined by a bar; 0 without bars.
    auto abstand = [&](const std::vector<int>& stelle) {
        int d = 0;
        for (const auto& [a, e] : paare)
            d = std::max(d, std::abs(stelle[static_cast<std::size_t>(a)] - stelle[static_cast<std::size_t>(e)]));
        return d;
    };
    std::vector<int> eigene(static_cast<std::size_t>(anzKnoten));
    for (int i = 0; i < anzKnoten; ++i) eigene[static_cast<std::size_t>(i)] = i;
    g.Stelle = eigene;
    int bester = abstand(eigene);
    for (std::vector<int> s : {KnotenStellen(anzKnoten, paare), NachKoordinaten(knoten, true), NachKoordinaten(knoten, false)}) {
        const int d = abstand(s);
        // The strict comparison keeps the earlier order on a tie, and so the user's own when no
        // other is narrower.
        if (d < bester) {
            bester = d;
            g.Stelle = std::move(s);
        }
    }
    // Nodes d positions apart reach 3d + 2 degrees of freedom: positions 4 and 6 own 12 to 14 and
    // 18 to 20, and 20 - 12 = 8 = 3 * 2 + 2. With d = 0 the 3x3 block of a single node still fits.
    Dimensioniere(g, 3 * bester + 2);
}

bool AssembleSystem(Gesamtsystem& g, int iteration, int lastschritt, Rechenmodell& m, StabUmgebung& u)
{
    // Everything below accumulates and Loese() has overwritten K, so each assembly starts from
    // zero. The marks in Vorgabe stay.
    std::fill(g.K.a.begin(), g.K.a.end(), 0.0);
    std::fill(g.du.begin(), g.du.end(), 0.0);
    std::fill(g.R.begin(), g.R.end(), 0.0);
    u.Lauf.AktSektra2Nr = -1;
    u.Lauf.OffeneSpalte = 0;
    u.Lauf.OffeneKetten = 0;

    Stabrechner* rechner = u.Lauf.Rechner;
    // With a Stabrechner all bars are solved before the loop, which then just collects the answers
    // by bar index; otherwise each bar is solved in turn, with a look at the cancel flag before
    // it. After false, K and R must not be solved.
    if (rechner != nullptr && !rechner->LoeseStaebe(m.Staebe, u)) return false;
    for (int i = 0; i < m.Staebe.Count(); ++i) {
        const TStab& s = m.Staebe[i];
        TMatrix6x6 M{};
        TVektor6 F{};
        if (rechner != nullptr) {
            const Stabantwort& antwort = rechner->Antworten()[static_cast<std::size_t>(i)];
            M = antwort.M;
            F = antwort.F;
        } else {
            if (u.Lauf.Abbrechen.load()) return false;
            Stabelement(m.Staebe[i], i, u).GetLokaleSteifigkeitsmatrix(M, F);
        }
        // M and F count from 1: rows and columns 1 to 3 belong to the start node, 4 to 6 to the
        // end node. The writing k() throws if the two nodes lie outside the band, so the arrays
        // must have been sized for these bars.
        const int a = 3 * s.KnA, e = 3 * s.KnE;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                g.k(a + r, a + c) += M[1 + r][1 + c];
                g.k(a + r, e + c) += M[1 + r][4 + c];
                g.k(e + r, a + c) += M[4 + r][1 + c];
                g.k(e + r, e + c) += M[4 + r][4 + c];
            }
            g.R[static_cast<std::size_t>(a + r)] += F[1 + r];
            g.R[static_cast<std::size_t>(e + r)] += F[4 + r];
        }
    }

    AddSupportStiffness(g, m.Knoten);

    for (const auto& zeiger : m.Knotenlasten) {
        const TKnotenlast& l = *zeiger;
        if (!IstKnotenkraft(l.Typ) || !m.Knoten.Gueltig(l.KnNr)) continue;
        const TLastfall* lf = m.Lastfaelle.Zeiger(l.Lastfall);
        if (lf == nullptr || !ImLaufAktiv(*lf)) continue;
        const int freiheit = 3 * l.KnNr + KnotenFreiheit(l.Typ);
        // Loads enter with a minus sign against the bar forces: Wert1 = 10 at a load factor of 0.5
        // and RFaktor 1 lowers R by 5.
        g.R[static_cast<std::size_t>(freiheit)] -= l.Wert1 * lf->AktLastfaktor * lf->RFaktor;
    }

    Vorgabewege(g, iteration == 1 && lastschritt == 1, m);
    return true;
}

void AddSupportStiffness(Gesamtsystem& g, const platform::Sammlung<TKnoten>& knoten)
{
    for (int i = 0; i < knoten.Count(); ++i) {
        const TKnoten& k = knoten[i];
        if (!k.HatLagerflags()) continue;
        const int a = 3 * i;
        const std::size_t ai = static_cast<std::size_t>(a);
        if (k.alpha != 0.0) {
            // Turns the two support springs by alpha degrees into global axes. At 90 degrees kxx
            // becomes yS, kyy becomes xS and the coupling kxy vanishes; it also vanishes at any
            // angle when both springs are equal.
            const double c = std::cos(k.alpha * std::numbers::pi / 180.0), s = std::sin(k.alpha * std::numbers::pi / 180.0);
            const double kxx = c * c * k.xS + s * s * k.yS;
            const double kxy = -c * s * (k.yS - k.xS);
            const double kyy = s * s * k.xS + c * c * k.yS;
            g.k(a, a) += kxx;
            g.k(a, a + 1) += kxy;
            g.k(a + 1, a) += kxy;
            g.k(a + 1, a + 1) += kyy;
            // The spring forces of the current displacement go into R together with the stiffness,
            // so that a converged state balances the reactions.
            g.R[ai] -= kxx * k.wX + kxy * k.wY;
            g.R[ai + 1] -= kxy * k.wX + kyy * k.wY;
        } else {
            // In a support that is not turned, a direction whose xT2 or yT2 is not zero gets
            // neither stiffness nor force here.
            if (k.xT2 == 0) {
                g.k(a, a) += k.xS;
                g.R[ai] -= k.wX * k.xS;
            }
            if (k.yT2 == 0) {
                g.k(a + 1, a + 1) += k.yS;
                g.R[ai + 1] -= k.wY * k.yS;
            }
        }
        if (k.rT2 == 0) {
            g.k(a + 2, a + 2) += k.rS;
            g.R[ai + 2] -= k.phiR * k.rS;
        }
    }
}

int Gesamtsystem::Loese()
{
    if (n <= 0) return 0;
    std::vector<double> r(static_cast<std::size_t>(n)), x(static_cast<std::size_t>(n), 0.0);
    // K is stored by node position and R by node number, so the right side is permuted into a
    // copy, which also keeps R unchanged.
    for (int i = 0; i < n; ++i) r[static_cast<std::size_t>(Zeile(i))] = R[static_cast<std::size_t>(i)];
    int fehlzeile = -1, nichtPositiv = 0;
    const int ergebnis = LoeseBandGauss(K, x.data(), r.data(), &fehlzeile, &nichtPositiv);
    // Each degree of freedom built in exactly brings its own pivot of -1000: 3 pivots that are not
    // positive with 2 such degrees of freedom leave 1 unstable direction.
    InstabileRichtungen = std::max(0, nichtPositiv - ExaktVorgegeben);
    Fehlfreiheitsgrad = -1;
    for (int i = 0; i < n; ++i) {
        du[static_cast<std::size_t>(i)] = x[static_cast<std::size_t>(Zeile(i))];
        // The solver reports a row of K; it is mapped back to the degree of freedom in node
        // numbering.
        if (ergebnis != 0 && Zeile(i) == fehlzeile) Fehlfreiheitsgrad = i;
    }
    return ergebnis;
}

// Overwrites the item values instead of adding to them, so it can be repeated as the reactions
// change. Bars that are neither horizontal nor vertical are left as they are.
void ApplySupportWidthLoads(platform::Sammlung<TStab>& staebe, const platform::Sammlung<TKnoten>& knoten)
{
    for (auto& zeiger : staebe) {
        TStab& s = *zeiger;
        if (!knoten.Gueltig(s.KnA) || !knoten.Gueltig(s.KnE)) continue;
        const TKnoten& A = knoten[s.KnA];
        const TKnoten& E = knoten[s.KnE];
        const double phi = s.phiA[1];
        // The sine is near zero at 0 and at 180 degrees, so a horizontal bar qualifies in either
        // direction.
        if (std::abs(std::sin(phi)) < 1e-4 && (A.ABreiteY > 0 || E.ABreiteY > 0)) {
            const double ra = Stuetzkraft(A.yS, A.wY, A.wY2), re = Stuetzkraft(E.yS, E.wY, E.wY2);
            for (auto& l : s.Last2F) {
                switch (l->Typ) {
                // H1 and H2 get the same size with opposite signs: a reaction of 100, a width of
                // 0.4 and AnzStY = 2 give 100 / 0.4 * 2 / 2 = 250 and -250, and the force item
                // gets -50.
                case LastelementArt::BreiteAnfangH1: l->Wert1 = ra / A.ABreiteY * 2.0 / A.AnzStY; break;
                case LastelementArt::BreiteAnfangH2: l->Wert1 = -ra / A.ABreiteY * 2.0 / A.AnzStY; break;
                case LastelementArt::BreiteAnfangKraft: l->Wert2 = -ra / A.AnzStY; break;
                case LastelementArt::BreiteEndeH1: l->Wert1 = re / E.ABreiteY * 2.0 / E.AnzStY; break;
                case LastelementArt::BreiteEndeH2: l->Wert1 = -re / E.ABreiteY * 2.0 / E.AnzStY; break;
                case LastelementArt::BreiteEndeKraft: l->Wert2 = -re / E.AnzStY; break;
                default: break;
                }
            }
        } else if (std::abs(std::sin(phi - std::numbers::pi / 2.0)) < 1e-4 && (A.ABreiteX > 0 || E.ABreiteX > 0)) {
            // Same scheme with the x reaction and x width, but here the force item is written to
            // Wert1, not Wert2.
            const double ra = Stuetzkraft(A.xS, A.wX, A.wX2), re = Stuetzkraft(E.xS, E.wX, E.wX2);
            for (auto& l : s.Last2F) {
                switch (l->Typ) {
                case LastelementArt::BreiteAnfangV1: l->Wert1 = ra / A.ABreiteX * 2.0 / A.AnzStX; break;
                case LastelementArt::BreiteAnfangV2: l->Wert1 = -ra / A.ABreiteX * 2.0 / A.AnzStX; break;
                case LastelementArt::BreiteAnfangKraft: l->Wert1 = -ra / A.AnzStX; break;
                case LastelementArt::BreiteEndeV1: l->Wert1 = re / E.ABreiteX * 2.0 / E.AnzStX; break;
                case LastelementArt::BreiteEndeV2: l->Wert1 = -re / E.ABreiteX * 2.0 / E.AnzStX; break;
                case LastelementArt::BreiteEndeKraft: l->Wert1 = -re / E.AnzStX; break;
                default: break;
                }
            }
        }
    }
}

} // namespace rahmex
