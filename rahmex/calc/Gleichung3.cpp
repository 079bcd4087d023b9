/*
 * Solves three linear equations by elimination for up to nine right-hand sides at once: columns 0
 * to 2 hold the matrix, the columns from 3 the right-hand sides, which the solutions replace. The
 * single-side form copies A and b into such an array, so its inputs stay unchanged.
 */
#include <cmath>

#include "rahmex/calc/Stabelement.h"

namespace rahmex {
namespace {

void Addiere(double a[3][12], int n, int ziel, int quelle)
{
    for (int k = 0; k < n; ++k) a[ziel][k] += a[quelle][k];
}

void Eliminiere(double a[3][12], int n, int zeile, int pivotZeile, int spalte)
{
    const double f = -a[zeile][spalte] / a[pivotZeile][spalte];
    a[zeile][spalte] = 0.0;
    for (int k = spalte + 1; k < n; ++k) a[zeile][k] += f * a[pivotZeile][k];
}

} // namespace

// A zero pivot gets a lower row added, which keeps the solution and needs no record of swaps. A
// pivot that stays zero makes the back substitution divide by zero; the infinite or NaN result
// then returns false.
bool LoeseGleichung3Spalten(double a[3][12], int n)
{
    if (a[0][0] == 0.0) Addiere(a, n, 0, a[1][0] != 0.0 ? 1 : 2);
    if (a[1][0] != 0.0) Eliminiere(a, n, 1, 0, 0);
    if (a[2][0] != 0.0) Eliminiere(a, n, 2, 0, 0);
    if (a[1][1] == 0.0) Addiere(a, n, 1, 2);
    if (a[2][1] != 0.0) Eliminiere(a, n, 2, 1, 1);

    bool ok = true;
    for (int k = 3; k < n; ++k) {
        const double x3 = a[2][k] / a[2][2];
        const double x2 = (a[1][k] - a[1][2] * x3) / a[1][1];
        const double x1 = (a[0][k] - a[0][1] * x2 - a[0][2] * x3) / a[0][0];
        a[0][k] = x1;
        a[1][k] = x2;
        a[2][k] = x3;
        ok = ok && std::isfinite(x1) && std::isfinite(x2) && std::isfinite(x3);
    }
    return ok;
}

bool LoeseGleichung3(const double A[3][3], const double b[3], double x[3])
{
    double a[3][12] = {};
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) a[i][k] = A[i][k];
        a[i][3] = b[i];
    }
    const bool ok = LoeseGleichung3Spalten(a, 4);
    for (int i = 0; i < 3; ++i) x[i] = a[i][3];
    return ok;
}

} // namespace rahmex
