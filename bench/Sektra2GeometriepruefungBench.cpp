#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Geometriepruefung.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Globals.h"

#include "sektra2/engine/Rechteck30x50.h"

#include "bench/BenchEditorFigur.h"

#include <benchmark/benchmark.h>

using namespace sektra2;

namespace {

// The editor's section of 4 polygons per square: concrete squares of 20 × 20 cm side by side, each
// with a steel tube of 10 × 10 cm (a solid square and its steel recess of 6 × 6 cm) in its middle
// and a recess of the concrete: under the tube with ausgespart, else a duct of 2 × 2 cm beside it.
void BaueRohre(bool ausgespart, int quadrate)
{
    SetzeSektra2Zurueck();
    SetzeEditorZurueck();
    NeuerQuerschnitt();
    QuerschnittsListen& q = EditorQuerschnitt;
    const int beton = testquer::Material(q, iterquer::Beton17());
    const int stahl = testquer::Material(q, iterquer::Stahl435());
    for (int k = 0; k < quadrate; ++k) {
        const double y = 0.2 * (k % 25), z = 0.2 * (k / 25);
        testquer::Rechteck(q, beton, y, z, y + 0.2, z + 0.2);
        if (ausgespart) testquer::Rechteck(q, beton, y + 0.05, z + 0.05, y + 0.15, z + 0.15, 0);
        else testquer::Rechteck(q, beton, y + 0.01, z + 0.01, y + 0.03, z + 0.03, 0);
        testquer::Rechteck(q, stahl, y + 0.05, z + 0.05, y + 0.15, z + 0.15);
        testquer::Rechteck(q, stahl, y + 0.07, z + 0.07, y + 0.13, z + 0.13, 0);
    }
    // Their moduli, as an analysis prepares them.
    BereiteMaterialienVor();
}

// The editor's geometry warnings of the section (range 0: whether the tubes lie in recesses of
// the concrete, without them each tube is named; range 1: squares, 250 of them 1,000 polygons).
void GeometrieWarnungenRohre(benchmark::State& state)
{
    BaueRohre(state.range(0) != 0, static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(GeometrieWarnungen().size());
    SetzeEditorZurueck();
    SetzeSektra2Zurueck();
}
BENCHMARK(GeometrieWarnungenRohre)
    ->ArgNames({"ausgespart", "quadrate"})
    ->Args({1, 250})
    ->Args({0, 250})
    ->Args({1, 1000})
    ->Unit(benchmark::kMillisecond);

// The warnings of the layers' figures (range 0: 1 the ring, 0 the stars; range 1: its corners or
// stars).
void GeometrieWarnungenFiguren(benchmark::State& state)
{
    bench::EditorFigur(state.range(0) != 0, static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(GeometrieWarnungen().size());
    bench::EditorLeeren();
}
BENCHMARK(GeometrieWarnungenFiguren)->Apply(bench::FigurArgumente);

} // namespace
