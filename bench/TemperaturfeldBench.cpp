#include <benchmark/benchmark.h>

#include "rahmex/model/Temperaturfeld.h"

namespace {

using namespace rahmex;

// The temperature field of one spun-concrete ring after 180 minutes of standard fire,
// 450 time steps.
void Temperaturfeld180Minuten(benchmark::State& state, double da, double di)
{
    Brandgeometrie g;
    g.Da = g.D2 = da;
    g.Di = di;
    Temperaturfeld feld;
    for (auto _ : state) {
        const Temperaturbericht b = BerechneTemperaturfeld(feld, g, 180.0);
        benchmark::DoNotOptimize(b.Gastemperatur);
        benchmark::DoNotOptimize(feld.TempFeldTemperatur.data());
    }
}
// D.a 0.55 m, D.i 0.23 m: 16 layers.
BENCHMARK_CAPTURE(Temperaturfeld180Minuten, SechzehnSchichten, 0.55, 0.23);
// The thickest wall the grid takes (30 layers).
BENCHMARK_CAPTURE(Temperaturfeld180Minuten, DreissigSchichten, 1.0, 0.4);

} // namespace
