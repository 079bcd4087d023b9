// The model drawing with its loads, headless on a recording canvas as the tests draw it: the
// 10 × 9 storey frame and the example steel frame fitted into 1600 × 1000 pixels, and the 6 m beam
// of a one-storey frame with a line load stored from x to its end (1e2, 1e3, 1e4 m: a start far
// beyond the bar, as a node moved or an older file leaves it). Counters: `aufrufe`, the drawing
// calls of one drawing; `pruefsumme`, a checksum of their protocol, the same between two builds
// that draw the same. Under callgrind, `--toggle-collect='*Zeichne_*'` counts the drawings alone.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "Stahlrahmen.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/ShellZustand.h"
#include "tests/rahmex/shell/Ergebnisbild.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace {

using namespace rahmex;

[[gnu::noinline]] void Zeichne_(test::Zeichenflaeche& f) { f.ZeichneNeu(); }

void Messe(benchmark::State& state, test::Zeichenflaeche& f)
{
    AusschnittFest = 0;
    ZoomeGesamtsystem(0, 0, f.PaintBreite(), f.PaintHoehe());
    LastenAnzeigen = true;
    for (auto& lf : LastfallListe) lf->Anzeige = true;
    BerechneBildschirmKoordinaten();
    for (auto _ : state) {
        Zeichne_(f);
        benchmark::DoNotOptimize(f.bild.Befehle().data());
    }
    state.counters["aufrufe"] = static_cast<double>(f.bild.Befehle().size());
    state.counters["pruefsumme"] = static_cast<double>(std::hash<std::string>{}(f.bild.Protokoll()) % 1000000007u);
    SetzeGlobalsZurueck();
    SetzeShellZustandZurueck();
}

void Rahmen(benchmark::State& state)
{
    test::FrischesProgramm();
    test::BaueGeschossrahmen(10, 9);
    test::Zeichenflaeche f(1600, 1000);
    Messe(state, f);
}
BENCHMARK(Rahmen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void Stahlrahmen(benchmark::State& state)
{
    test::FrischesProgramm();
    beispiele::BaueStahlrahmen();
    test::Zeichenflaeche f(1600, 1000);
    Messe(state, f);
}
BENCHMARK(Stahlrahmen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Argument: the load's start, m.
void FerneLinienlast(benchmark::State& state)
{
    test::FrischesProgramm();
    test::BaueGeschossrahmen(1, 1);
    TBelastung& b = StabListe[StabListe.Count() - 1].Last1F.Add();
    b.Typ = Lastart::LinienlastGlobalY;
    b.Lastfall = 1;
    b.Wert1 = -10.0;
    b.xAnfg = static_cast<double>(state.range(0));
    b.xEnde = -1.0;
    test::Zeichenflaeche f(1600, 1000);
    Messe(state, f);
}
BENCHMARK(FerneLinienlast)
    ->ArgName("x")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

} // namespace
