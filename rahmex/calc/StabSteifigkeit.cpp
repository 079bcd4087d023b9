/*
 * Updates a bar's deformed position from its end nodes, has the bar solved for it, and returns its
 * tangent stiffness matrix and end forces in global axes. The shooting leaves a base state and
 * nine slightly disturbed unit states at the bar's end. Their differences form three equations for
 * the start values, and the solutions give the change of the forces at both ends per unit of node
 * movement. The matrix is kept in the bar, so a solution that fails can fall back on the previous
 * one.
 */
#include <cmath>
#include <string>

#include "rahmex/calc/DreheVektor.h"
#include "rahmex/calc/Knotenabstand.h"
#include "rahmex/calc/Stabelement.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex {

// The comparison is exact, so one nonzero entry is enough for a matrix to count as present.
bool HatMatrix(const TMatrix6x6& K)
{
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            if (K[i][j] != 0.0) return true;
    return false;
}

void Stabelement::GetLokaleSteifigkeitsmatrix(TMatrix6x6& M, TVektor6& F)
{
    TStab& s = s_;
    const TKnoten& A = u_.Knoten[s.KnA];
    const TKnoten& E = u_.Knoten[s.KnE];
    // The position of the previous call, taken before the next lines overwrite it; the difference
    // decides ruhend_.
    const double lage[4] = {s.WertA[7], s.WertA[8], s.phiA[2], s.phiE[2]};
    const Knotenabstand sehne = VerformterAbstand(A, E);
    s.WertA[7] = sehne.x;
    // The chord and the end rotations must be set before the solve: SetzeStartwerte starts the
    // integration from WertA[7] and WertA[8], and the matrix is turned with phiA[2] and phiE[2].
    s.WertA[8] = sehne.y;
    s.GLphi2 = s.phiA[1];
    s.phiA[2] = s.phiA[1] + A.phiR;
    s.phiE[2] = s.phiE[1] + E.phiR;
    // Ends that moved less than the shooting's tolerance leave the last solution converged.
    const double versatz = std::abs(s.WertA[7] - lage[0]) + std::abs(s.WertA[8] - lage[1]) +
                           s.LGes * (std::abs(s.phiA[2] - lage[2]) + std::abs(s.phiE[2] - lage[3]));
    // With ruhend_ set, SetzeZustaende lets a linear bar integrate all nine unit states in its
    // first pass already, so that this pass can supply the matrix if it converges.
    ruhend_ = versatz < u_.Parameter.KonvergenzUe && !s.LoesungNichtKonvergiert;

    Stabteilung* teilung = s.StabTyp == StabArt::Normal ? Teilung() : nullptr;
    if (teilung != nullptr) SolveGeteilt(*teilung);
    else if (s.StabTyp == StabArt::Normal) Solve();
    else SolveZugDruck();
    // Start values of the last equilibrium serve only the first solution of a part.
    s.SekantenStart = false;

    F[1] = s.WertA[2] + korrA_[0];
    F[2] = s.WertA[4] + korrA_[1];
    // Turns both force components together from bar axes to global ones; the moment needs no
    // turning.
    DreheVektor(F[1], F[2], s.phiA[2]);
    F[3] = s.WertA[6] + korrA_[2];
    F[4] = s.WertE[2] + korrE_[0];
    F[5] = s.WertE[4] + korrE_[1];
    DreheVektor(F[4], F[5], s.phiE[2]);
    F[6] = s.WertE[6] + korrE_[2];
    if (geteilt_) F = teilF_;
    M = s.LokMatrix;

    if (u_.Einstellungen[EinstPos::Protokoll] == 1 && u_.Einstellungen[EinstPos::ProtokollLokalK] == 1) {
        std::string t = SprachText("    Lokale Steifigkeitsmatrix + Kräftevektor für Stab ",
                                   "    Local stiffness matrix + vector of forces for beam ") +
                        std::to_string(nr_) + SprachText(" in globalen Koordinaten", " in global coordinates") + CRLF;
        for (int i = 1; i <= 6; ++i) {
            t += "    ";
            for (int j = 1; j <= 6; ++j) t += "   " + ZahlZuText14(M[i][j]);
            t += "  |  " + ZahlZuText14(F[i]) + CRLF;
        }
        u_.Lauf.Warnungen += t + CRLF;
    }
}

// Needs the nine unit states of the last integration together with the DeltaA and DeltaWegGroesse
// they were made with; Solve makes sure of this before the call.
void Stabelement::SetLokalStiffnessMatrix()
{
    TStab& s = s_;
    if (s.StabNichtKonvergiert) {
        // The flag is used up here; LoesungNichtKonvergiert keeps the failure on record for the
        // next call's ruhend_.
        s.StabNichtKonvergiert = false;
        // A bar without an earlier matrix takes the tangent of its last pass: none would leave
        // its nodes without its stiffness.
        if (HatMatrix(s.LokMatrix)) return;
    }
    const double delta = s.DeltaWegGroesse;
    double D[4];
    // Disturbance of each start unknown: a displacement where the start is free, a force where it
    // is held.
    for (int i = 1; i <= 3; ++i) D[i] = s.TypAnf[i] == 0 ? s.DeltaA[2 * i - 1] : s.DeltaA[2 * i];

    // End quantity of row k: the displacement of a held direction, else its force.
    auto groesse = [&](int k, int zustand) {
        const bool gehalten = s.TypEnd[k] != 0;
        if (zustand == 0) {
            if (k == 1) return gehalten ? s.wx : s.Nx;
            if (k == 2) return gehalten ? s.wy : s.Qz;
            return gehalten ? s.phi : s.My;
        }
        if (k == 1) return gehalten ? s.wx1[zustand] : s.Nx1[zustand];
        if (k == 2) return gehalten ? s.wy1[zustand] : s.Qz1[zustand];
        return gehalten ? s.phi1[zustand] : s.My1[zustand];
    };

    // Columns 0 to 2 hold the Jacobian for the start unknowns, 3 to 5 the unit end displacements,
    // 6 to 11 the unit states 4 to 9. Solution m therefore comes from column m + 2.
    double a[3][12] = {};
    const double theta = s.phiE[2] + s.phiE[3];
    const double ct = std::cos(theta), st = std::sin(theta);
    for (int k = 1; k <= 3; ++k) {
        double* z = a[k - 1];
        for (int i = 1; i <= 3; ++i) z[i - 1] = (groesse(k, i) - groesse(k, 0)) / D[i];
        const bool gehalten = s.TypEnd[k] != 0;
        if (k == 1 && gehalten) {
            // A unit global end displacement split into the turned bar axes: at theta = 0 row 1
            // gets 1 and 0, row 2 gets 0 and 1.
            z[3] = ct;
            z[4] = st;
        } else if (k == 2 && gehalten) {
            z[3] = -st;
            z[4] = ct;
        } else if (k == 3 && gehalten) {
            z[5] = 1.0;
        }
        for (int j = 4; j <= 9; ++j) {
            // Even states are disturbed by +delta, odd ones by -delta. The base value is not
            // subtracted here; it cancels when the pairs are averaged below.
            const double vz = j % 2 == 0 ? 1.0 : -1.0;
            z[2 + j] = vz * groesse(k, j) / delta;
        }
        // With a free start rotation, phi is itself an unknown, so states 4 and 5 prescribe
        // nothing.
        if (s.TypAnf[3] == 0) z[6] = z[7] = 0.0;
    }
    if (!LoeseGleichung3Spalten(a, 12)) return; // keep the previous matrix

    double x[4][10], FN[10], FQ[10], FM[10];
    for (int m = 1; m <= 9; ++m) {
        for (int i = 1; i <= 3; ++i) x[i][m] = a[i - 1][m + 2];
        FN[m] = FQ[m] = FM[m] = 0.0;
        for (int i = 1; i <= 3; ++i) {
            // Change of the end forces through the start unknowns; from column 4 on the direct
            // effect of the disturbance is subtracted as well.
            FN[m] += (s.Nx1[i] - s.Nx) * x[i][m] / D[i];
            FQ[m] += (s.Qz1[i] - s.Qz) * x[i][m] / D[i];
            FM[m] += (s.My1[i] - s.My) * x[i][m] / D[i];
        }
        if (m >= 4) {
            const double sd = m % 2 == 0 ? delta : -delta;
            FN[m] -= (s.Nx1[m] - s.Nx) / sd;
            FQ[m] -= (s.Qz1[m] - s.Qz) / sd;
            FM[m] -= (s.My1[m] - s.My) / sd;
        }
    }
    // The mean of a pair is a central difference. It has to follow the force sums, which need each
    // state's own solution.
    for (int m : {4, 6, 8}) {
        for (int i = 1; i <= 3; ++i) x[i][m] = (x[i][m] + x[i][m + 1]) / 2;
        FN[m] = (FN[m] + FN[m + 1]) / 2;
        FQ[m] = (FQ[m] + FQ[m + 1]) / 2;
        FM[m] = (FM[m] + FM[m + 1]) / 2;
    }
    // Free directions: a free start carries its given force, a free end too.
    for (int m = 1; m <= 9; ++m) {
        // Here x is a displacement, not a force. It may be cleared only now, because the sums
        // above needed it.
        for (int i = 1; i <= 3; ++i)
            if (s.TypAnf[i] == 0) x[i][m] = 0.0;
        if (s.TypEnd[1] == 0) FN[m] = 0.0;
        if (s.TypEnd[2] == 0) FQ[m] = 0.0;
        if (s.TypEnd[3] == 0) FM[m] = 0.0;
    }

    double S[4][19];
    for (int m = 1; m <= 9; ++m) {
        S[1][m] = x[1][m];
        S[2][m] = -x[2][m];
        S[3][m] = x[3][m];
        S[1][m + 9] = FN[m];
        S[2][m + 9] = -FQ[m];
        S[3][m + 9] = FM[m];
    }
    const Drehung anfang(s.phiA[2]), ende(s.phiE[2]);
    // Columns 1 to 9 belong to the start forces, 10 to 18 to the end forces, so each half turns
    // with its own end.
    for (int k = 1; k <= 18; ++k) DreheVektor(S[1][k], S[2][k], k <= 9 ? anfang : ende);

    TMatrix6x6 K{};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            // Moving the start by one unit acts like moving the end by one unit the other way,
            // hence the opposite signs of the two column blocks.
            K[i][j] = S[i][j];
            K[i + 3][j] = -S[i][j + 9];
            K[i][j + 3] = -S[i][j];
            K[i + 3][j + 3] = S[i][j + 9];
        }
    for (int i = 1; i <= 3; ++i) {
        // A start rotation is no such relative movement; its column comes from the state pair 4/5.
        K[i][3] = S[i][4];
        K[i + 3][3] = -S[i][13];
    }
    if (s.Gefedert) {
        // Here the start translations take their own state pairs 6/7 and 8/9 instead of the
        // negated end columns.
        for (int i = 1; i <= 3; ++i) {
            K[i][1] = S[i][6];
            K[i][2] = S[i][8];
            K[i + 3][1] = -S[i][15];
            K[i + 3][2] = -S[i][17];
        }
    } else {
        // Gives the forces at both ends the same size while each keeps its sign: 100 and -102
        // become 101 and -101.
        auto angleichen = [](double& p, double& q) {
            const double a = (std::abs(p) + std::abs(q)) / 2;
            p = VorzeichenVon(p) * a;
            q = VorzeichenVon(q) * a;
        };
        for (int c = 1; c <= 2; ++c)
            for (int r = 1; r <= 2; ++r) {
                angleichen(K[r][c], K[r + 3][c]);
                angleichen(K[r][c + 3], K[r + 3][c + 3]);
            }
    }
    // The rotation columns are taken from the moment rows, so of the column set from pair 4/5 only
    // K[3][3] remains.
    for (int k = 1; k <= 6; ++k) K[k][3] = K[3][k];
    for (int k = 1; k <= 6; ++k) K[k][6] = K[6][k];
    for (int i = 2; i <= 6; ++i)
        for (int j = 1; j < i; ++j) {
            // Averages what is still unsymmetric: 4 and 6 both become 5, while entries of opposite
            // sign, such as 4 and -1, become 0.
            const double m = K[i][j] * K[j][i] >= 0 ? (K[i][j] + K[j][i]) / 2 : 0.0;
            K[i][j] = K[j][i] = m;
        }
    s.LokMatrix = K;
}

} // namespace rahmex
