// Opening a model file: the reader with its model check and the loads named beyond their bar's
// end, on the ten-storey, nine-bay frame (3 m storeys, 5 m bays, q on every beam), as saved and
// with every beam load reaching 1 m beyond its beam.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "bench/BenchRahmen.h"
#include "platform/core/Dialoge.h"
#include "platform/core/SchreiberLE.h"
#include "rahmex/model/ModellDatei.h"
#include "rahmex/model/ModellSchreiber.h"

namespace {

using namespace rahmex;
using namespace bench;

std::vector<std::uint8_t> Modelldatei(bool hinterStabenden)
{
    Rahmen(false, Geschossrahmen(10, 9, 20.0, 10.0));
    if (hinterStabenden)
        for (auto& s : StabListe)
            for (auto& l : s->Last1F) l->xEnde = 6.0;
    platform::SchreiberLE w;
    SchreibeModell(w, GlobalesModell(), "Geschossrahmen");
    return w.Daten();
}

void Oeffnen(benchmark::State& state, bool hinterStabenden)
{
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung(dialoge);
    const std::vector<std::uint8_t> datei = Modelldatei(hinterStabenden);
    for (auto _ : state) {
        GelesenesModell g;
        if (!LiesModellDaten(datei, std::nullopt, "rahmen.rxm", g)) state.SkipWithError("not read");
        benchmark::DoNotOptimize(g.Modell.Staebe.Count());
    }
}

void BM_ModellOeffnen(benchmark::State& state) { Oeffnen(state, false); }
void BM_ModellOeffnenLastenHinterStabenden(benchmark::State& state) { Oeffnen(state, true); }

BENCHMARK(BM_ModellOeffnen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModellOeffnenLastenHinterStabenden)->Unit(benchmark::kMicrosecond);

} // namespace
