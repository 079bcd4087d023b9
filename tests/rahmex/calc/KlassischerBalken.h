#pragma once

#include <cmath>

#include "rahmex/model/Feld1.h"

namespace rahmex::test {

// Classical stiffness matrix of a straight beam (Timoshenko shear with phi = 12·EI/(GA·L²))
// in global axes, nodes (x, y, rotation) at the start and the end; the bar runs at angle a.
// Local matrix: EA/L on the axial terms; with k = EI/(L³·(1 + phi)) the bending block
// [12k, 6Lk, −12k, 6Lk; 6Lk, (4 + phi)L²k, −6Lk, (2 − phi)L²k; …]; K_global = Tᵀ·K_local·T.
inline TMatrix6x6 KlassischeMatrix(double EA, double EI, double GA, double L, double a)
{
    const double phi = 12 * EI / (GA * L * L);
    const double k = EI / (L * L * L * (1 + phi));
    double Kl[6][6] = {};
    Kl[0][0] = Kl[3][3] = EA / L;
    Kl[0][3] = Kl[3][0] = -EA / L;
    Kl[1][1] = Kl[4][4] = 12 * k;
    Kl[1][4] = Kl[4][1] = -12 * k;
    Kl[1][2] = Kl[2][1] = Kl[1][5] = Kl[5][1] = 6 * L * k;
    Kl[4][2] = Kl[2][4] = Kl[4][5] = Kl[5][4] = -6 * L * k;
    Kl[2][2] = Kl[5][5] = (4 + phi) * L * L * k;
    Kl[2][5] = Kl[5][2] = (2 - phi) * L * L * k;
    double T[6][6] = {};
    const double c = std::cos(a), s = std::sin(a);
    for (int n = 0; n < 2; ++n) {
        T[3 * n][3 * n] = c;
        T[3 * n][3 * n + 1] = s;
        T[3 * n + 1][3 * n] = -s;
        T[3 * n + 1][3 * n + 1] = c;
        T[3 * n + 2][3 * n + 2] = 1;
    }
    TMatrix6x6 K{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double sum = 0;
            for (int p = 0; p < 6; ++p)
                for (int q = 0; q < 6; ++q) sum += T[p][i] * Kl[p][q] * T[q][j];
            K[i + 1][j + 1] = sum;
        }
    return K;
}

// Static condensation of the local degree of freedom `frei` (1..6, local axes) out of the
// classical matrix: the released end carries no force in that direction.
inline TMatrix6x6 Kondensiert(TMatrix6x6 K, double a, int frei)
{
    // back to local axes, condense, forward again
    const double c = std::cos(a), s = std::sin(a);
    double T[6][6] = {};
    for (int n = 0; n < 2; ++n) {
        T[3 * n][3 * n] = c;
        T[3 * n][3 * n + 1] = s;
        T[3 * n + 1][3 * n] = -s;
        T[3 * n + 1][3 * n + 1] = c;
        T[3 * n + 2][3 * n + 2] = 1;
    }
    double Kl[6][6];
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double sum = 0;
            for (int p = 0; p < 6; ++p)
                for (int q = 0; q < 6; ++q) sum += T[i][p] * K[p + 1][q + 1] * T[j][q];
            Kl[i][j] = sum;
        }
    const int f = frei - 1;
    double Kc[6][6];
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) Kc[i][j] = Kl[i][j] - Kl[i][f] * Kl[f][j] / Kl[f][f];
    TMatrix6x6 R{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double sum = 0;
            for (int p = 0; p < 6; ++p)
                for (int q = 0; q < 6; ++q) sum += T[p][i] * Kc[p][q] * T[q][j];
            R[i + 1][j + 1] = sum;
        }
    return R;
}

} // namespace rahmex::test
