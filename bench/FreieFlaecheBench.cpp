// The free rectangles of the main window's drawing area (1600 × 880) among 5 to 40 windows and
// legends scattered over it, and Zoom all's fit into the one that shows a 10 × 9 frame largest.
#include <benchmark/benchmark.h>

#include <vector>

#include "rahmex/shell/FreieFlaeche.h"

namespace {

using rahmex::TPixelFlaeche;

// n boxes of 90 … 240 × 60 … 180 pixels, spread over the area by fixed steps.
std::vector<TPixelFlaeche> Verstreut(int n)
{
    std::vector<TPixelFlaeche> v;
    for (int i = 0; i < n; ++i) {
        const int x = (i * 433) % 1400, y = (i * 257) % 760;
        v.push_back({x, y, x + 90 + (i * 37) % 150, y + 60 + (i * 53) % 120});
    }
    return v;
}

void FreieFlaechen(benchmark::State& state)
{
    const std::vector<TPixelFlaeche> boxen = Verstreut(static_cast<int>(state.range(0)));
    std::size_t anzahl = 0;
    for (auto _ : state) {
        const std::vector<TPixelFlaeche> frei = rahmex::FreieFlaechen(1600, 880, boxen);
        anzahl = frei.size();
        benchmark::DoNotOptimize(frei.data());
    }
    state.counters["frei"] = static_cast<double>(anzahl);
}
BENCHMARK(FreieFlaechen)->Arg(5)->Arg(8)->Arg(12)->Arg(20)->Arg(40);

void EinpassenFrei(benchmark::State& state)
{
    const std::vector<TPixelFlaeche> boxen = Verstreut(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        rahmex::TAusschnitt v;
        v.AusschnittXMax = 45.0;
        v.AusschnittYMax = 30.0;
        benchmark::DoNotOptimize(rahmex::PasseFensterEinFrei(v, 1600, 880, boxen, {20, 20, 20, 20}));
    }
}
BENCHMARK(EinpassenFrei)->Arg(5)->Arg(12)->Arg(20);

} // namespace
