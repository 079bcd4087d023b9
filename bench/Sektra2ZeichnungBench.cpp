#include "platform/core/Picture.h"
#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Querschnittsbild.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/engine/Sektra2Globals.h"

#include "sektra2/engine/Rechteck30x50.h"

#include "bench/BenchEditorFigur.h"

#include <benchmark/benchmark.h>

using namespace sektra2;

namespace {

// The editor's section of 100 concrete squares of 10 × 10 cm in a grid, each with a recess of
// its concrete behind every point of a 10 × 10 raster in it (range 0: recesses per square), and
// the material list shown.
void BaueQuadrate(int aussparungen)
{
    SetzeSektra2Zurueck();
    SetzeEditorZurueck();
    NeuerQuerschnitt();
    Einstellungen[EditorPos::MaterialListe] = 1;
    QuerschnittsListen& q = EditorQuerschnitt;
    const int beton = testquer::Material(q, iterquer::Beton17());
    q.BewGr[1].MatNr = beton;
    for (int k = 0; k < 100; ++k) {
        const double y0 = 0.12 * (k % 10), z0 = 0.12 * (k / 10);
        testquer::Rechteck(q, beton, y0, z0, y0 + 0.1, z0 + 0.1);
        for (int l = 0; l < aussparungen; ++l)
            testquer::Punkt(q, y0 + 0.005 + 0.01 * (l % 10), z0 + 0.005 + 0.01 * (l / 10), -0.1, 1);
    }
    ZoomAlles(800, 600);
}

// One redraw of the section onto a recording canvas.
void QuerschnittZeichnen(benchmark::State& state)
{
    BaueQuadrate(static_cast<int>(state.range(0)));
    platform::RecordingCanvas c;
    for (auto _ : state) {
        c.Leeren();
        ZeichneQuerschnitt(c);
        benchmark::DoNotOptimize(c.Befehle().size());
    }
    SetzeEditorZurueck();
    SetzeSektra2Zurueck();
}
BENCHMARK(QuerschnittZeichnen)->ArgName("Aussparungen")->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);


// One redraw of a figure onto a recording canvas: the polygons in the layers' order.
void FigurZeichnen(benchmark::State& state)
{
    bench::EditorFigur(state.range(0) != 0, static_cast<int>(state.range(1)));
    platform::RecordingCanvas c;
    for (auto _ : state) {
        c.Leeren();
        ZeichneQuerschnitt(c);
        benchmark::DoNotOptimize(c.Befehle().size());
    }
    state.counters["Befehle"] = static_cast<double>(c.Befehle().size());
    bench::EditorLeeren();
}
BENCHMARK(FigurZeichnen)->Apply(bench::FigurArgumente);

// The section picture of a figure, 2,000 × 8,000 pixels for the legend of 200 polygons (the copy
// to the clipboard and the printed report's picture).
void FigurBild(benchmark::State& state)
{
    bench::EditorFigur(state.range(0) != 0, static_cast<int>(state.range(1)));
    bool gezeichnet = false;
    for (auto _ : state) {
        platform::Picture mf;
        double flaeche = 0.0;
        gezeichnet = ZeichneQuerschnittMetafile(mf, 2000, 8000, 12, false, EditorQuerschnitt, flaeche);
        benchmark::DoNotOptimize(gezeichnet);
    }
    // 0 where the legend of the polygons leaves the picture no room.
    state.counters["Gezeichnet"] = gezeichnet ? 1.0 : 0.0;
    bench::EditorLeeren();
}
BENCHMARK(FigurBild)->Apply(bench::FigurArgumente);

} // namespace
