#include "sektra2/analyses/Interaktionsflaeche.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Sektra2Globals.h"

#include "sektra2/engine/Rechteck30x50.h"

#include <benchmark/benchmark.h>

using namespace sektra2;

namespace {

// The interaction surface of the reinforced 30 × 50 rectangle with the optimised spacing.
void InteraktionsflaecheOptimiert(benchmark::State& state)
{
    SetzeSektra2Zurueck();
    SetzeEditorZurueck();
    NeuerQuerschnitt();
    iterquer::Baue30x50(EditorQuerschnitt);
    for (auto _ : state) {
        const InteraktionsStatus s = BerechneInteraktionsflaeche();
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(InteraktionsTabelle[35][16][0]);
    }
}
BENCHMARK(InteraktionsflaecheOptimiert)->Unit(benchmark::kMillisecond);

} // namespace
