/*
 * Times SolveMatrixGauss on a full and a banded system of 300 equations, both stored as full n × n
 * arrays row by row.
 */
#include "tavolo/Gleichungsloeser.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Diagonally dominant test matrix; bandbreite 0 = full.
std::vector<double> Matrix(int n, int bandbreite)
{
    std::vector<double> a(static_cast<std::size_t>(n) * n, 0.0);
    // Entries off the diagonal are at most 1/2, so those of a row sum to less than n/2 against 4n
    // on it.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (bandbreite == 0 || std::abs(r - c) <= bandbreite)
                a[static_cast<std::size_t>(r) * n + c] = r == c ? 4.0 * n : 1.0 / (1 + std::abs(r - c));
    return a;
}

void Loese(benchmark::State& state, int bandbreite)
{
    const int n = static_cast<int>(state.range(0));
    const auto vorlage = Matrix(n, bandbreite);
    std::vector<double> a, r, x(static_cast<std::size_t>(n));
    for (auto _ : state) {
        // Refilled in every pass, so each solve starts from the same system even if the solver
        // overwrites its input; the copying is timed too.
        a = vorlage;
        r.assign(static_cast<std::size_t>(n), 1.0);
        benchmark::DoNotOptimize(SolveMatrixGauss(a.data(), x.data(), r.data(), n));
    }
}

void BM_Voll(benchmark::State& s) { Loese(s, 0); }
// Six places either side of the diagonal: at most 13 nonzeros in a row.
void BM_Band(benchmark::State& s) { Loese(s, 6); }

} // namespace

BENCHMARK(BM_Voll)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Band)->Arg(300)->Unit(benchmark::kMillisecond);
