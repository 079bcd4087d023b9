#include <benchmark/benchmark.h>

#include "rahmex/model/Temperaturfeld.h"

namespace {

using namespace rahmex;

// The temperature field of one spun-concrete ring (D.a 0.55 m, D.i 0.23 m: 16 layers) after
// 180 minutes of standard fire, 450 time steps.
void Temperaturfeld180Minuten(benchmark::State& state)
{
    Brandgeometrie g;
    g.Da = g.D2 = 0.55;
    g.Di = 0.23;
    Temperaturfeld feld;
    for (auto _ : state) {
        const Temperaturbericht b = BerechneTemperaturfeld(feld, g, 180.0);
        benchmark::DoNotOptimize(b.Gastemperatur);
        benchmark::DoNotOptimize(feld.TempFeldTemperatur.data());
    }
}
BENCHMARK(Temperaturfeld180Minuten);

// The same with the thickest wall the grid takes (30 layers).
void Temperaturfeld180MinutenDreissigSchichten(benchmark::State& state)
{
    Brandgeometrie g;
    g.Da = g.D2 = 1.0;
    g.Di = 0.4;
    Temperaturfeld feld;
    for (auto _ : state) {
        const Temperaturbericht b = BerechneTemperaturfeld(feld, g, 180.0);
        benchmark::DoNotOptimize(b.Gastemperatur);
        benchmark::DoNotOptimize(feld.TempFeldTemperatur.data());
    }
}
BENCHMARK(Temperaturfeld180MinutenDreissigSchichten);

} // namespace
