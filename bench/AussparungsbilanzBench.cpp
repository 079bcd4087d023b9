#include "sektra2/engine/Aussparungsbilanz.h"
#include "sektra2/engine/Dateimaengel.h"

#include "bench/BenchBaustoffe.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using sektra2::QuerschnittsListen;

namespace {

constexpr double Pi = std::numbers::pi;

void MitBeton(QuerschnittsListen& q)
{
    q.Material.Add() = bench::BetonPR();
    q.BewGr.Add().MatNr = -1;
}

// A polygon of the concrete through new corners, solid or a recess.
void Polygon(QuerschnittsListen& q, const std::vector<std::pair<double, double>>& ecken, bool voll)
{
    sektra2::TGruppe& g = q.Gruppe.Add();
    g.MatNr = 0;
    g.Polygonart = voll ? sektra2::Polygonarten::Voll : sektra2::Polygonarten::Aussparung;
    g.NrPkt[0] = static_cast<int>(ecken.size());
    for (std::size_t k = 0; k < ecken.size(); ++k) {
        sektra2::TPkt& p = q.Pkt.Add();
        p.yReal = ecken[k].first;
        p.zReal = ecken[k].second;
        g.NrPkt[k + 1] = q.Pkt.Count() - 1;
    }
    g.Schliessen();
}

// The corners k = 0, schritt, 2·schritt, … (mod n) of a regular n-gon of radius r about (y, z),
// turned by w0: a star polygon where schritt > 1.
std::vector<std::pair<double, double>> Stern(double y, double z, double r, int n, int schritt, double w0 = 0.0)
{
    std::vector<std::pair<double, double>> e;
    for (int k = 0; k < n; ++k) {
        const double w = w0 + 2.0 * Pi * (k * schritt % n) / n;
        e.emplace_back(y + r * std::cos(w), z + r * std::sin(w));
    }
    return e;
}

std::vector<std::pair<double, double>> Kreis(double y, double z, double r, int n) { return Stern(y, z, r, n, 1); }

// A circle of r about (y, z) of n corners: one polygon up to 100 corners, else sectors of the
// centre and at most 99 corners of the arc each; clockwise for a recess.
void Kreisscheibe(QuerschnittsListen& q, double y, double z, double r, int n, bool voll)
{
    const int sektoren = n <= 100 ? 1 : (n + 97) / 98;
    for (int s = 0; s < sektoren; ++s) {
        std::vector<std::pair<double, double>> e;
        if (sektoren > 1) e.emplace_back(y, z);
        const int von = s * n / sektoren, bis = sektoren > 1 ? (s + 1) * n / sektoren : n - 1;
        for (int k = von; k <= bis; ++k)
            e.emplace_back(y + r * std::cos(2.0 * Pi * k / n), z + r * std::sin(2.0 * Pi * k / n));
        if (!voll) std::reverse(e.begin(), e.end());
        Polygon(q, e, voll);
    }
}

std::vector<std::pair<double, double>> Rueckwaerts(std::vector<std::pair<double, double>> e)
{
    std::reverse(e.begin(), e.end());
    return e;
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
    Kreisscheibe(q, 0.0, 0.0, 0.3, n, true);
    Kreisscheibe(q, 0.0, 0.0, 0.18, n, false);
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
    for (int i = 0; i < n; ++i) Polygon(q, Stern(0.002 * std::cos(i), 0.002 * std::sin(i), 0.3, 11, 5, 0.1 * i), true);
    Polygon(q, Rueckwaerts(Kreis(0.0, 0.0, 0.001 * static_cast<double>(state.range(1)), 24)), false);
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
    for (int i = 0; i < n; ++i) Polygon(q, Stern(0.002 * std::cos(i), 0.002 * std::sin(i), 0.3, 97, 48, 0.01 * i), true);
    Polygon(q, Rueckwaerts(Kreis(0.0, 0.0, 0.25, 64)), false);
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
        Polygon(q, Stern(y, z, f.r, f.ecken, f.schritt, f.drehung * i), true);
        Polygon(q, Rueckwaerts(Kreis(y, z, f.rAus, f.eckenAus)), false);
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
    Polygon(q, {{0.0, 0.0}, {50.0, 0.0}, {50.0, 0.4}, {0.0, 0.4}}, true);
    for (int i = 0; i < 500; ++i) Polygon(q, Rueckwaerts(Kreis(0.05 + 0.1 * i, 0.2, 0.04, 24)), false);
    Bilanz(state, q);
}
BENCHMARK(BM_Hohlplatte)->Unit(benchmark::kMillisecond);

} // namespace
