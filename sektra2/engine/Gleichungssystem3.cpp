/*
 * Linear algebra for three unknowns, plus the numerical derivative of the section resultants with
 * respect to the strain plane. The solver eliminates on a copy of the matrix but overwrites the
 * right side with the solution; ResultantenAusDehnung supplies the forces behind the Jacobian.
 */
#include "sektra2/engine/Gleichungssystem3.h"

#include "sektra2/engine/ResultantenAusDehnung.h"

namespace sektra2 {

double Determinante3(const Matrix3& A)
{
    return A[0][0] * A[1][1] * A[2][2] + A[0][1] * A[1][2] * A[2][0] + A[0][2] * A[1][0] * A[2][1] -
           A[0][2] * A[1][1] * A[2][0] - A[0][0] * A[1][2] * A[2][1] - A[0][1] * A[1][0] * A[2][2];
}

void LoeseGleichungssystem3(const Matrix3& A, Vektor3& b)
{
    Matrix3 a = A;
    auto addiereZeile = [&](int ziel, int quelle) {
        for (int c = 0; c < 3; ++c) a[ziel][c] += a[quelle][c];
        b[ziel] += b[quelle];
    };
    auto eliminiere = [&](int pivot) {
        for (int r = pivot + 1; r < 3; ++r) {
            const double f = a[r][pivot] / a[pivot][pivot];
            for (int c = pivot; c < 3; ++c) a[r][c] -= f * a[pivot][c];
            b[r] -= f * b[pivot];
        }
    };
    // The test is for exact zero. Adding a row with a non-zero entry in this column makes the
    // pivot usable, and b gets the same addition, so the solution stays the same.
    if (a[0][0] == 0.0) addiereZeile(0, a[1][0] != 0.0 ? 1 : 2);
    eliminiere(0);
    if (a[1][1] == 0.0) addiereZeile(1, 2);
    eliminiere(1);
    b[2] = b[2] / a[2][2];
    b[1] = (b[1] - a[1][2] * b[2]) / a[1][1];
    b[0] = (b[0] - a[0][1] * b[1] - a[0][2] * b[2]) / a[0][0];
}

void BerechneJacobimatrix(Rechenkontext& k, const Vektor3& Ebene, const std::vector<int>& Stahl, int AnzStahl,
                          Vektor3& F, Matrix3& J)
{
    constexpr double h = 1e-6;
    // F is the common base of the three differences, so one call integrates the section four
    // times.
    ResultantenAusDehnung(k, F[0], F[1], F[2], Ebene[0], Ebene[1], Ebene[2], Stahl, AnzStahl);
    for (int c = 0; c < 3; ++c) {
        Vektor3 e = Ebene;
        e[c] -= h;
        Vektor3 G{};
        ResultantenAusDehnung(k, G[0], G[1], G[2], e[0], e[1], e[2], Stahl, AnzStahl);
        for (int r = 0; r < 3; ++r) J[r][c] = (F[r] - G[r]) / h;
    }
}

} // namespace sektra2
