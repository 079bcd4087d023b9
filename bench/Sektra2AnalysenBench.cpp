#include "sektra2/analyses/Querschnittswerte.h"
#include "sektra2/analyses/Spannung3D.h"
#include "sektra2/editor/Aussparungswerte.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/engine/Sektra2Globals.h"

#include "bench/BenchEditorFigur.h"
#include <benchmark/benchmark.h>

using namespace sektra2;

namespace {

// The section values of a figure, ideal and net: the bars' polygons asked of the layers.
void Querschnittswerte(benchmark::State& state)
{
    bench::EditorFigur(state.range(0) != 0, static_cast<int>(state.range(1)));
    sektra2::Querschnittswerte w;
    const QuerschnittswerteWahl wahl{QSWerteArt::IdeellNetto, 2, 0};
    for (auto _ : state) benchmark::DoNotOptimize(BerechneQuerschnittswerte(wahl, w));
    bench::EditorLeeren();
}
BENCHMARK(Querschnittswerte)->Apply(bench::FigurArgumente);

// The stresses in 3D of a figure under an oblique plane: the lines of equal strain 0.1 mm/m apart,
// each piece of them in the polygon at its middle.
void Spannung3D(benchmark::State& state)
{
    bench::EditorFigur(state.range(0) != 0, static_cast<int>(state.range(1)));
    ErgebnisWerte[5][1] = -1.0;
    ErgebnisWerte[5][2] = 10.0;
    ErgebnisWerte[5][3] = 5.0;
    DehnungslinienAbstand = 0.1;
    std::size_t stuecke = 0;
    for (auto _ : state) {
        const Sp3DModell m = BaueSpannung3D();
        stuecke = m.Dehnungslinien.size();
        benchmark::DoNotOptimize(stuecke);
    }
    state.counters["Stuecke"] = static_cast<double>(stuecke);
    bench::EditorLeeren();
}
BENCHMARK(Spannung3D)->Apply(bench::FigurArgumente);

// The values offered to a new recess of 2 × 2 cm drawn in a figure's wall (or the stars' rays).
void Aussparungswerte(benchmark::State& state)
{
    bench::EditorFigur(state.range(0) != 0, static_cast<int>(state.range(1)));
    const std::vector<YZ> ecken{{0.23, -0.01}, {0.25, -0.01}, {0.25, 0.01}, {0.23, 0.01}};
    for (auto _ : state)
        benchmark::DoNotOptimize(AussparungsWerte(EditorQuerschnitt, ecken, {}, Formwahl{false, false}).MatNr);
    bench::EditorLeeren();
}
BENCHMARK(Aussparungswerte)->Apply(bench::FigurArgumente);

} // namespace
