/*
 * Times the two resultant functions of a material, ResultanteDNL and ResultanteYAchse, for five
 * stress-strain laws. The benchmark argument picks the law; Gesetz builds it and prepares it once,
 * outside the timed loop. Each iteration then takes the next strain of a shared list, so a
 * reported time is a mean over the branches of the law, not the cost of one branch.
 */
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TMaterial.h"

#include "bench/BenchBaustoffe.h"
#include <benchmark/benchmark.h>

#include <array>

using sektra2::TMaterial;

namespace {

TMaterial Linear()
{
    TMaterial m;
    m.Typ = sektra2::Materialgesetz::Linear;
    m.EModul = 200000.0;
    return m;
}

TMaterial ParabelRechteck() { return bench::BetonPRMitZug(); }

TMaterial Punkttabelle(bool spline)
{
    TMaterial m;
    m.Typ = sektra2::Materialgesetz::Tabelle;
    m.Spline = spline ? 1 : 0;
    const std::array<double, 7> x{-5.0, -2.0, -1.0, 0.0, 1.0, 2.5, 10.0};
    const std::array<double, 7> y{-500000.0, -450000.0, -300000.0, 0.0, 300000.0, 460000.0, 500000.0};
    for (std::size_t i = 0; i < x.size(); ++i) {
        m.px[i] = x[i];
        m.py[i] = y[i];
    }
    // Must match the number of points filled in above, px and py being filled from index 0.
    m.pAnz = 7;
    return m;
}

TMaterial BetonEC2()
{
    TMaterial m;
    m.Typ = sektra2::Materialgesetz::BetonEC2;
    m.Beton = true;
    m.PEC2[1] = -38000.0;
    m.PEC2[2] = -2.3;
    m.PEC2[3] = 33000.0;
    // Positive, as both strain and stress are negative: 1.1 · 33000 · (−2.3) / (−38000) ≈ 2.197.
    m.PEC2[4] = 1.1 * m.PEC2[3] * m.PEC2[2] / m.PEC2[1];
    m.PEC2[11] = 2900.0;
    m.PEC2[12] = 0.1;
    m.PEC2[13] = 1.8;
    return m;
}

TMaterial Gesetz(int nr)
{
    TMaterial m;
    switch (nr) {
    case 0: m = Linear(); break;
    case 1: m = ParabelRechteck(); break;
    case 2: m = Punkttabelle(false); break;
    case 3: m = Punkttabelle(true); break;
    default: m = BetonEC2(); break;
    }
    // Preparation comes last because it works on the parameters set by the chosen builder.
    sektra2::BereiteMaterialVor(m, sektra2::AktuelleDehnungsgrenzen());
    return m;
}

// Strains through every branch of the laws, compression and tension.
constexpr std::array<double, 12> Dehnungen{-0.2, -0.9, -1.7, -2.3, -3.0, -3.5, -6.0, 0.05, 0.4, 1.5, 3.0, 12.0};

void ResultanteDNL(benchmark::State& state)
{
    // Set ahead of Gesetz, so the law is prepared and evaluated under the same value.
    sektra2::ZugAbminderung = 0.8;
    const TMaterial m = Gesetz(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        double R = 0.0;
        double s = 0.0;
        m.ResultanteDNL(Dehnungen[i], 0.1, 0.35, R, s);
        benchmark::DoNotOptimize(R);
        benchmark::DoNotOptimize(s);
        i = (i + 1) % Dehnungen.size();
    }
}

void ResultanteYAchse(benchmark::State& state)
{
    sektra2::ZugAbminderung = 0.8;
    const TMaterial m = Gesetz(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        double R = 0.0;
        double s = 0.0;
        // The offset of 5 in a list of 12 pairs each strain with a different one, some across
        // zero: i = 2 gives −1.7 with 0.05, i = 7 wraps round to 0.05 with −0.2.
        m.ResultanteYAchse(Dehnungen[i], Dehnungen[(i + 5) % Dehnungen.size()], 0.0, 0.35, R, s);
        benchmark::DoNotOptimize(R);
        benchmark::DoNotOptimize(s);
        i = (i + 1) % Dehnungen.size();
    }
}

// 0 linear, 1 parabola-rectangle, 2 point table, 3 spline table, 4 non-linear concrete law.
BENCHMARK(ResultanteDNL)->DenseRange(0, 4)->ArgName("Gesetz");
BENCHMARK(ResultanteYAchse)->DenseRange(0, 4)->ArgName("Gesetz");

} // namespace
