#include "sektra2/analyses/Interaktionsflaeche.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Bezugspunkte.h"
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
    iterquer::Baue30x50(EditorQuerschnitt);
    LastListe.Add().BzgPkt = LastBezug::Ursprung;
    AktLast = &LastListe[0];
    for (auto _ : state) {
        if (BerechneInteraktionsflaeche() != InteraktionsStatus::Gefuellt) {
            state.SkipWithError("the section check failed");
            break;
        }
        benchmark::DoNotOptimize(InteraktionsTabelle[35][16][0]);
    }
}
BENCHMARK(InteraktionsflaecheOptimiert)->Unit(benchmark::kMillisecond);

} // namespace
