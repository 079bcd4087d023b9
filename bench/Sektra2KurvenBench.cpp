#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/MNLinie.h"
#include "sektra2/engine/Sektra2MkLinie.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include "sektra2/engine/Rechteck30x50.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace sektra2;

namespace {

// The reinforced 30 × 50 rectangle of the iteration tests as the working section.
struct Rechteck {
    std::vector<int> Beton, Stahl;
    int AnzStahl = 0, AnzBeton = 0;
    Rechteck()
    {
        SetzeSektra2Zurueck();
        iterquer::Baue30x50(EditorQuerschnitt);
        BereiteQuerschnittVor();
        TeileStahlBeton(Beton, Stahl, AnzStahl, AnzBeton);
    }
};

// One moment-curvature line of 100 (101) points at N = −500 kN.
void MkLinie100(benchmark::State& state)
{
    Rechteck r;
    const ZentrischeKraefte g = ZentrischeGrenzen(r.Stahl, r.AnzStahl);
    for (auto _ : state) {
        MkPunkte p = MkLinienPunkte(101, -500.0, 0.0, g, r.Beton, r.Stahl, r.AnzBeton, r.AnzStahl, nullptr);
        benchmark::DoNotOptimize(p.Mges.data());
    }
}
BENCHMARK(MkLinie100)->Unit(benchmark::kMillisecond);

// One M-N line for the moment direction 0 with 72 load rays (texts and chart dropped).
void MNLinie72Strahlen(benchmark::State& state)
{
    Rechteck r;
    for (auto _ : state) BerechneMNLinieMomentenwinkel(72, false, 0.0);
}
BENCHMARK(MNLinie72Strahlen)->Unit(benchmark::kMillisecond);

} // namespace
