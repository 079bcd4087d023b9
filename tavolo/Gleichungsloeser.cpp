#include "tavolo/Gleichungsloeser.h"

#include <cmath>

namespace {

constexpr double kKlein = 1e-20;

// Below the pivot limit; a value that is not a number counts as below.
inline bool Klein(double v) { return !(std::fabs(v) >= kKlein); }

} // namespace

extern "C" std::int32_t SolveMatrixGauss(double* A, double* X, double* R, std::int32_t n)
{
    // Floating-point faults are masked here: a fault shows as a value that is not finite,
    // and takes the path the raised exception would take (result 1).
    if (n <= 0 || !A || !X || !R) return 1;
    const std::size_t N = static_cast<std::size_t>(n);
    auto a = [A, N](std::size_t r, std::size_t c) -> double& { return A[r * N + c]; };

    for (std::size_t i = 0; i + 1 < N; ++i) {
        for (std::size_t p = i + 1; p < N; ++p) {
            if (a(p, i) == 0.0) continue;
            if (Klein(a(i, i))) {
                // Pivot repair: add row p to row i, only with at least two rows below i.
                if (i + 3 <= N && std::fabs(a(p, i)) > kKlein) {
                    for (std::size_t c = i; c < N; ++c) a(i, c) += a(p, c);
                    R[i] += R[p];
                    if (Klein(a(i, i))) return 2;
                } else {
                    return 2;
                }
            }
            const double f = -a(p, i) / a(i, i);
            if (!std::isfinite(f)) return 1;
            a(p, i) = 0.0;
            const double* zeile = &a(i, 0);
            double* ziel = &a(p, 0);
            for (std::size_t c = i + 1; c < N; ++c) ziel[c] += f * zeile[c];
            R[p] += f * R[i];
            if (!std::isfinite(R[p])) return 1;
        }
    }

    if (Klein(a(N - 1, N - 1))) return 2;

    X[N - 1] = R[N - 1] / a(N - 1, N - 1);
    if (!std::isfinite(X[N - 1])) return 1;
    for (std::size_t i = N - 1; i-- > 0;) {
        double s = R[i];
        const double* zeile = &a(i, 0);
        for (std::size_t c = i + 1; c < N; ++c) s -= zeile[c] * X[c];
        X[i] = s / zeile[i];
        if (!std::isfinite(X[i])) return 1;
    }
    return 0;
}
