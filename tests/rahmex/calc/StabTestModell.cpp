/*
 * Builds a small frame in memory and drives the bar element on it directly, without a full
 * calculation run. The builder methods append nodes, sections, spring laws and bars to the model's
 * lists and hand back an index or a reference, which later calls use to tie the parts together.
 * Init, Matrix and Integriere each wrap one bar in a temporary Stabelement over those lists.
 * LoeseKnoten closes the loop: it calls Matrix, solves for displacement increments and writes them
 * into the nodes that the next Matrix call works from.
 */
#include "StabTestModell.h"

#include <cmath>
#include <vector>

#include "tavolo/Gleichungsloeser.h"

namespace rahmex::test {

StabTestModell::StabTestModell()
{
    RealEinstellungsFeld re{};
    SetzeRechenStandardEinstellungen(Einstellungen, re);
    UebernehmeBerechnungskriterien(Parameter, Einstellungen, re);
    Parameter.SteigungKehrwert = 1.0 / Parameter.Steigung;
    TLastfall& lf = Lastfaelle.Add();
    lf.Anzeige = lf.Berechnet = true;
    lf.RFaktor = 1.0;
    lf.AktLastfaktor = 1.0;
}

StabUmgebung StabTestModell::Umgebung()
{
    // Built anew on each call, so the bar count includes bars added since the last one.
    return StabUmgebung{Knoten, Querschnitte, Federn, Lastfaelle, Parameter, Einstellungen, Staebe.Count(), Lauf};
}

int StabTestModell::NeuerKnoten(double x, double y)
{
    TKnoten& k = Knoten.Add();
    k.xReal = x;
    k.yReal = y;
    return Knoten.Count() - 1;
}

int StabTestModell::LinearerQuerschnitt(double EI, double GA, double EA)
{
    TQuerschnitt& q = Querschnitte.Add();
    q.Typ = QSTyp::Linear;
    q.EI = EI;
    q.GA = GA;
    q.EA = EA;
    return Querschnitte.Count() - 1;
}

TStab& StabTestModell::NeuerStab(int a, int e, int q, Feld1<int, 3> anf, Feld1<int, 3> end)
{
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function that appends the bar.
    TStab& s = rahmex::NeuerStab(Staebe);
    s.KnA = a;
    s.KnE = e;
    s.QNrA = s.QNrE = q;
    s.TypAnf = anf;
    s.TypEnd = end;
    return s;
}

TStab& StabTestModell::StabZwischen(double xa, double ya, double xe, double ye, int q, Feld1<int, 3> anf,
                                    Feld1<int, 3> end)
{
    const int a = NeuerKnoten(xa, ya);
    const int e = NeuerKnoten(xe, ye);
    return NeuerStab(a, e, q, anf, end);
}

int StabTestModell::LinearesFedergesetz(double k)
{
    TFeder& f = Federn.Add();
    f.FederD = f.FederZ = k;
    return Federn.Count() - 1;
}

TBelastung& StabTestModell::Last(TStab& s, int typ, double w1, double w2, double xa, double xe, int lastfall)
{
    TBelastung& b = s.Last1F.Add();
    b.Typ = typ;
    b.Wert1 = w1;
    b.Wert2 = w2;
    b.xAnfg = xa;
    b.xEnde = xe;
    b.Lastfall = lastfall;
    return b;
}

bool StabTestModell::Init(int i)
{
    StabUmgebung u = Umgebung();
    return Stabelement(Staebe[i], i, u).Init();
}

void StabTestModell::Matrix(int i, TMatrix6x6& M, TVektor6& F)
{
    StabUmgebung u = Umgebung();
    Stabelement(Staebe[i], i, u).GetLokaleSteifigkeitsmatrix(M, F);
}

void StabTestModell::Integriere(int i, double N, double Q, double M)
{
    TStab& s = Staebe[i];
    StabUmgebung u = Umgebung();
    Stabelement e(s, i, u);
    s.AnzEinsZustaende = 3;
    // Odd entries are the start displacements, held at zero; the even ones take the forces. All
    // must be set before SetzeStartwerte runs.
    s.WertA[1] = s.WertA[3] = s.WertA[5] = 0.0;
    s.WertA[2] = N;
    s.WertA[4] = Q;
    s.WertA[6] = M;
    e.SetzeStartwerte();
    e.Uebertragung();
}

double LoeseKnoten(StabTestModell& m, int stab, const Feld1<bool, 6>& frei, const TVektor6& P, int schritte)
{
    const TStab& s = m.Staebe[stab];
    // Maps a degree of freedom 1..6 to its node displacement by reference, so the caller can add
    // to it. For k = 5 the end node is taken and r = (5 - 1) % 3 = 1 gives wY.
    auto weg = [&](int k) -> double& {
        TKnoten& n = m.Knoten[k <= 3 ? s.KnA : s.KnE];
        const int r = (k - 1) % 3;
        return r == 0 ? n.wX : r == 1 ? n.wY : n.phiR;
    };
    std::vector<int> dof;
    for (int k = 1; k <= 6; ++k)
        if (frei[k]) dof.push_back(k);
    const int n = static_cast<int>(dof.size());
    double rest = 0.0;
    for (int it = 0; it < schritte; ++it) {
        TMatrix6x6 M;
        TVektor6 F;
        m.Matrix(stab, M, F);
        // Only the free directions enter the system, packed row by row from index 0. With dof =
        // {5, 6}, A[1 * 2 + 0] holds M[6][5].
        std::vector<double> A(static_cast<std::size_t>(n * n)), R(static_cast<std::size_t>(n)),
            X(static_cast<std::size_t>(n));
        rest = 0.0;
        for (int i = 0; i < n; ++i) {
            R[static_cast<std::size_t>(i)] = F[dof[static_cast<std::size_t>(i)]] + P[dof[static_cast<std::size_t>(i)]];
            rest = std::max(rest, std::abs(R[static_cast<std::size_t>(i)]));
            for (int j = 0; j < n; ++j)
                A[static_cast<std::size_t>(i * n + j)] = M[dof[static_cast<std::size_t>(i)]][dof[static_cast<std::size_t>(j)]];
        }
        // Checked before solving, so a balanced state is left unchanged. With no free direction
        // rest stays 0 and the solver is never called.
        if (rest < 1e-9) break;
        // A nonzero result leaves the displacements as they are, and the caller sees the unbalance
        // of this pass.
        if (SolveMatrixGauss(A.data(), X.data(), R.data(), n) != 0) break;
        // X is an increment, because R is the unbalance at the current displacements; hence it is
        // added, not assigned.
        for (int i = 0; i < n; ++i) weg(dof[static_cast<std::size_t>(i)]) += X[static_cast<std::size_t>(i)];
    }
    return rest;
}

} // namespace rahmex::test
