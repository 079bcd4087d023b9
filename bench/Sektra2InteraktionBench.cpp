#include "sektra2/analyses/Interaktionsflaeche.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/NumErgTexte.h"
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

// The listing of the interaction surface for Numerical Results after the command: once in the
// language set (range 0), and in both languages as the command hands it to the window (1).
void InteraktionsflaecheListe(benchmark::State& state)
{
    SetzeSektra2Zurueck();
    SetzeEditorZurueck();
    iterquer::Baue30x50(EditorQuerschnitt);
    LastListe.Add().BzgPkt = LastBezug::Ursprung;
    AktLast = &LastListe[0];
    if (BerechneInteraktionsflaeche() != InteraktionsStatus::Gefuellt) {
        state.SkipWithError("the section check failed");
        return;
    }
    for (auto _ : state) {
        if (state.range(0) == 0) benchmark::DoNotOptimize(Ergebnis16Text());
        else benchmark::DoNotOptimize(InBeidenSprachen(Ergebnis16Text));
    }
}
BENCHMARK(InteraktionsflaecheListe)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
