// Opening a model file: the reader with its model check and the loads named off their bar, on
// the ten-storey, nine-bay frame (3 m storeys, 5 m bays, q on every beam), as saved, with every
// beam load reaching 1 m beyond its beam and with every beam load starting 1 m before it.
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

enum class Lastlage { AufDemStab, HinterDemStab, VorDemStab };

std::vector<std::uint8_t> Modelldatei(Lastlage lage)
{
    Rahmen(false, Geschossrahmen(10, 9, 20.0, 10.0));
    for (auto& s : StabListe)
        for (auto& l : s->Last1F) {
            if (lage == Lastlage::HinterDemStab) l->xEnde = 6.0;
            if (lage == Lastlage::VorDemStab) l->xAnfg = -1.0;
        }
    platform::SchreiberLE w;
    SchreibeModell(w, GlobalesModell(), "Geschossrahmen");
    return w.Daten();
}

void Oeffnen(benchmark::State& state, Lastlage lage)
{
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung(dialoge);
    const std::vector<std::uint8_t> datei = Modelldatei(lage);
    for (auto _ : state) {
        GelesenesModell g;
        if (!LiesModellDaten(datei, std::nullopt, "rahmen.rxm", g)) state.SkipWithError("not read");
        benchmark::DoNotOptimize(g.Modell.Staebe.Count());
    }
}

void BM_ModellOeffnen(benchmark::State& state) { Oeffnen(state, Lastlage::AufDemStab); }
void BM_ModellOeffnenLastenHinterStabenden(benchmark::State& state) { Oeffnen(state, Lastlage::HinterDemStab); }
void BM_ModellOeffnenLastenVorStabanfang(benchmark::State& state) { Oeffnen(state, Lastlage::VorDemStab); }

BENCHMARK(BM_ModellOeffnen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModellOeffnenLastenHinterStabenden)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModellOeffnenLastenVorStabanfang)->Unit(benchmark::kMicrosecond);

} // namespace
