// Texts that grow with the model: placeholders replaced in a long message, the list of equal
// loads and shortened recent-file paths.
#include "platform/core/TextUmwandlung.h"
#include "rahmex/calc/SystemPruefungTexte.h"
#include "rahmex/model/LetzteDateien.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A text of n lines with CR LF, each turned into LF.
void BM_ErsetzeAlle(benchmark::State& state)
{
    std::string vorlage;
    for (std::int64_t i = 0; i < state.range(0); ++i) vorlage += "Knoten 1    Lastfall 1   F.x = 2,5 kN\r\n";
    for (auto _ : state) {
        std::string t = vorlage;
        platform::ErsetzeAlle(t, "\r\n", "\n");
        benchmark::DoNotOptimize(t);
    }
    state.SetComplexityN(state.range(0));
}

// n equal nodal loads: n(n-1)/2 pairs, of which the message lists the first.
void BM_DoppelteKnotenlasten(benchmark::State& state)
{
    platform::Sammlung<rahmex::TKnotenlast> lasten;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        rahmex::TKnotenlast& k = lasten.Add();
        k.Typ = rahmex::KnotenlastArt::KraftX;
        k.KnNr = 1;
        k.Lastfall = 1;
        k.Wert1 = 2.5;
    }
    for (auto _ : state) benchmark::DoNotOptimize(rahmex::DoppelteKnotenlasten(lasten));
    state.SetComplexityN(state.range(0));
}

// A recent-file path of n characters, shortened for the file menu.
void BM_KuerzePfad(benchmark::State& state)
{
    const std::string pfad = "/" + std::string(static_cast<std::size_t>(state.range(0)), 'x') + "/a.rxm";
    for (auto _ : state) benchmark::DoNotOptimize(rahmex::KuerzePfad(pfad));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_ErsetzeAlle)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoppelteKnotenlasten)->RangeMultiplier(4)->Range(1 << 8, 1 << 12)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KuerzePfad)->RangeMultiplier(8)->Range(1 << 10, 1 << 20)->Complexity()->Unit(benchmark::kMillisecond);
