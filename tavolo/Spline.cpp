#include "tavolo/Spline.h"

#include <vector>

extern "C" void GetSpline(const double* X, const double* Y, double* B, double* C, double* D, std::int32_t n)
{
    if (n < 1) return;
    const std::size_t m = static_cast<std::size_t>(n) - 1;   // intervals
    std::vector<double> h(static_cast<std::size_t>(n)), g(static_cast<std::size_t>(n));

    // Widths; the slopes s[j] are kept in D[j + 1].
    for (std::size_t j = 0; j < m; ++j) {
        h[j] = X[j + 1] - X[j];
        D[j + 1] = (Y[j + 1] - Y[j]) / h[j];
    }
    // Forward elimination of the tridiagonal system for the second derivatives (without the factor 6).
    C[0] = 0.0;
    double q = 0.0;
    for (std::size_t j = 1; j < m; ++j) {
        g[j] = 2.0 * (h[j - 1] + h[j]) - q * h[j - 1];
        C[j] = (D[j + 1] - D[j]) - q * C[j - 1];
        q = h[j] / g[j];
    }
    C[m] = 0.0;
    for (std::size_t j = m; j-- > 1;) C[j] = (6.0 * C[j] - h[j] * C[j + 1]) / g[j];
    // Coefficients per interval; C[j] holds M[j] until it is halved.
    for (std::size_t j = 0; j < m; ++j) {
        const double s = D[j + 1];
        B[j] = s - h[j] * (2.0 * C[j] + C[j + 1]) / 6.0;
        D[j] = (C[j + 1] - C[j]) / h[j] / 6.0;
        C[j] = C[j] / 2.0;
    }
}

extern "C" double GetSplineValue(const double* X, const double* A, const double* B, const double* C,
                                 const double* D, std::int32_t n, double x)
{
    if (n < 1) return 0.0;
    if (n == 1) return A[0];
    std::int32_t i = 1;
    // First knot not below x (a comparison with NaN stops too); beyond the last knot the last interval.
    while (i < n - 1 && X[i] < x) ++i;
    const std::int32_t k = i - 1;
    const double t = x - X[k];
    return ((D[k] * t + C[k]) * t + B[k]) * t + A[k];
}
