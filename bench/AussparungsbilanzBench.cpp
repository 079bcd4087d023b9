#include "sektra2/engine/Aussparungsbilanz.h"
#include "sektra2/engine/Dateimaengel.h"

#include "bench/BenchBaustoffe.h"
#include "bench/BenchFiguren.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using sektra2::QuerschnittsListen;

namespace {

using namespace bench;

void MitBeton(QuerschnittsListen& q)
{
    q.Material.Add() = bench::BetonPR();
    q.BewGr.Add().MatNr = -1;
}

void Bilanz(benchmark::State& state, const QuerschnittsListen& q)
{
    sektra2::Aussparungsbilanz b;
    for (auto _ : state) {
        const sektra2::Polygonschichten s(q);
        b = sektra2::BilanzDerAussparungen(q, s);
        benchmark::DoNotOptimize(b);
    }
    state.counters["Polygone"] = q.Gruppe.Count();
    state.counters["Kreuzungen"] = static_cast<double>(b.Kreuzungen);
    state.counters["Unentschieden"] = static_cast<double>(b.Unentschieden.size());
}

// A ring: a circle of r = 0.3 with a round recess of r = 0.18, each of n corners (in sectors of
// at most 100 corners beyond 99).
void BM_Ring(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    QuerschnittsListen q;
    MitBeton(q);
    Ring(q, 0, n);
    Bilanz(state, q);
}
BENCHMARK(BM_Ring)->ArgName("Ecken")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// n self-crossing stars {11/5} of r = 0.3 of one concrete about nearly one centre, turned against
// each other, and one round recess of r (mm) about the centre: 30 in their common core, 250 over
// most of their crossings.
void BM_Sterne(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    QuerschnittsListen q;
    MitBeton(q);
    Sterne(q, 0, n, static_cast<int>(state.range(1)));
    Bilanz(state, q);
}
BENCHMARK(BM_Sterne)
    ->ArgNames({"Sterne", "r"})
    ->Args({8, 30})
    ->Args({16, 30})
    ->Args({8, 250})
    ->Args({16, 250})
    ->Unit(benchmark::kMillisecond);

// n self-crossing stars {97/48} of r = 0.3 of one concrete about nearly one centre, turned against
// each other, under one round recess of r = 0.25: millions of crossings under the recess, beyond
// the bound (300 of them a file of about 1 MB). The balance, and the whole check of the section,
// stop there.
void VieleSterne(QuerschnittsListen& q, int n)
{
    MitBeton(q);
    for (int i = 0; i < n; ++i) Polygon(q, 0, Stern(0.002 * std::cos(i), 0.002 * std::sin(i), 0.3, 97, 48, 0.01 * i), true);
    Polygon(q, 0, Rueckwaerts(Kreis(0.0, 0.0, 0.25, 64)), false);
}

void BM_VieleSterne(benchmark::State& state)
{
    QuerschnittsListen q;
    VieleSterne(q, static_cast<int>(state.range(0)));
    Bilanz(state, q);
}
BENCHMARK(BM_VieleSterne)->ArgName("Sterne")->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_VieleSternePruefung(benchmark::State& state)
{
    QuerschnittsListen q;
    VieleSterne(q, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(sektra2::Aussparungsmaengel(q));
}
BENCHMARK(BM_VieleSternePruefung)->ArgName("Sterne")->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// Figures of one concrete on a grid, each with a round recess about its centre: anzahl of them in
// rows of spalten, abstand apart; each a star {ecken/schritt} of r (a circle where schritt is 1),
// the i-th turned by i·drehung; the recess of rAus and eckenAus corners.
struct Raster {
    int anzahl, spalten;
    double abstand;
    int ecken, schritt;
    double r, rAus;
    int eckenAus;
    double drehung;
};

void BM_Raster(benchmark::State& state, Raster f)
{
    QuerschnittsListen q;
    MitBeton(q);
    for (int i = 0; i < f.anzahl; ++i) {
        const double y = f.abstand * (i % f.spalten), z = f.abstand * (i / f.spalten);
        Polygon(q, 0, Stern(y, z, f.r, f.ecken, f.schritt, f.drehung * i), true);
        Polygon(q, 0, Rueckwaerts(Kreis(y, z, f.rAus, f.eckenAus)), false);
    }
    Bilanz(state, q);
}
// 64 circles of 32 corners and r = 0.3 on a grid of 0.2 (8 × 8), overlapping their neighbours,
// each with a recess of r = 0.1.
BENCHMARK_CAPTURE(BM_Raster, UeberlappendMitAussparungen, Raster{64, 8, 0.2, 32, 1, 0.3, 0.1, 32, 0.0})
    ->Unit(benchmark::kMillisecond);
// 200 stars {7/3} of r = 0.3 on a grid of 0.4 (20 × 10), overlapping their neighbours, each with a
// recess of r = 0.05 (16 corners) in its core.
BENCHMARK_CAPTURE(BM_Raster, ZweihundertSterne, Raster{200, 20, 0.4, 7, 3, 0.3, 0.05, 16, 0.05})
    ->Unit(benchmark::kMillisecond);
// 1,000 hollow rings of one concrete (100-gons of r = 0.1 and 0.06) on a grid of 0.25 (40 × 25).
BENCHMARK_CAPTURE(BM_Raster, TausendRinge, Raster{1000, 40, 0.25, 100, 1, 0.1, 0.06, 100, 0.0})
    ->Unit(benchmark::kMillisecond);

// A hollow-core slab 0.4 m deep and 50 m wide with 500 round voids of r = 0.04 (24 corners), one
// every 0.1 m.
void BM_Hohlplatte(benchmark::State& state)
{
    QuerschnittsListen q;
    MitBeton(q);
    Polygon(q, 0, {{0.0, 0.0}, {50.0, 0.0}, {50.0, 0.4}, {0.0, 0.4}}, true);
    for (int i = 0; i < 500; ++i) Polygon(q, 0, Rueckwaerts(Kreis(0.05 + 0.1 * i, 0.2, 0.04, 24)), false);
    Bilanz(state, q);
}
BENCHMARK(BM_Hohlplatte)->Unit(benchmark::kMillisecond);

} // namespace
