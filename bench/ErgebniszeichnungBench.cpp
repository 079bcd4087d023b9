// The results drawing of linear storey frames (3.5 m storeys, 6 m bays; 5 × 4, 10 × 1, 10 × 9,
// 20 × 10, 40 × 20, 80 × 40, a hall of 2 storeys and 80 bays, a tower of 80 storeys and one bay)
// after a calculation, drawn headless on a recording canvas as the tests draw it, in
// drawing areas of 800 × 720 and 1600 × 1000: one step of the results window's scale slider with
// the bending moments shown (the view that follows the model is fitted anew, then the whole
// model drawn with its value labels), with the labels and without them. Counters: `marken`, the
// value labels of one drawing (written or left out for want of room); `s_pro_marke`, the time of
// a step per value label; `linien_pro_marke`, the lines of the drawing the questions of nearness
// looked at per value label in one step. Under callgrind, `--toggle-collect='*Reglerschritt_*'` counts the steps
// alone. Besides, the printed page of such a view (1600 × 1000): an A4 sheet at 600 dpi, portrait
// or landscape, fitted to the page, drawn on a recording canvas; counter `marken` as above. And the
// slider's step on the 10 × 9 frame beside the program's windows over the drawing area.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/GrafikDruck.h"
#include "rahmex/output/GrafikDrucklayout.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/Ergebniswahl.h"
#include "rahmex/shell/ShellZustand.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tests/rahmex/output/A4Seite.h"
#include "tests/rahmex/shell/Ergebnisbild.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace {

using namespace rahmex;

using test::Druckerseite;
using test::FlaecheMitFenstern;
using test::Zeichenflaeche;

// The frame of the arguments, calculated; false when the run fails.
bool BerechneterRahmen(int geschosse, int felder)
{
    sektra2::SetzeSektra2Zurueck();
    test::FrischesProgramm();
    test::BaueGeschossrahmen(geschosse, felder);
    return test::RechneModell();
}

// One step of the scale slider.
[[gnu::noinline]] void Reglerschritt_(TErgebnisOptionen& o)
{
    o.Skalierung = o.Skalierung == 30 ? 31 : 30;
    CheckAusgabe(o);
}

// Arguments: storeys, bays, width, height of the drawing area, value labels (1) or none (0).
void Reglerschritt(benchmark::State& state)
{
    const int geschosse = static_cast<int>(state.range(0)), felder = static_cast<int>(state.range(1));
    const bool beschriftet = state.range(4) == 1;
    if (!BerechneterRahmen(geschosse, felder)) {
        state.SkipWithError("the frame was not calculated");
        return;
    }
    Zeichenflaeche f(static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
    // The results window opened after the run: the view follows the model, loads hidden.
    AusschnittFest = 0;
    ZoomeGesamtsystem(0, 0, f.PaintBreite(), f.PaintHoehe());
    LastenAnzeigen = false;
    TErgebnisOptionen o;
    CheckAusgabe(o);
    const int marken = static_cast<int>(f.bilanz.geschrieben.size()) + f.bilanz.ausgelassen;
    IntEinstellungen[EinstPos::ErgebnisBeschriftung] = beschriftet ? 1 : 0;

    for (auto _ : state) {
        Reglerschritt_(o);
        benchmark::DoNotOptimize(f.bild.Befehle().data());
    }
    state.counters["marken"] = marken;
    state.counters["linien_pro_marke"] = marken > 0 ? static_cast<double>(f.bilanz.besuchteLinien) / marken : 0.0;
    state.counters["s_pro_marke"] =
        benchmark::Counter(marken, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    SetzeGlobalsZurueck();
    SetzeShellZustandZurueck();
}

void Rahmen(benchmark::internal::Benchmark* b)
{
    for (const auto& [g, f] : {std::pair{5, 4}, std::pair{10, 1}, std::pair{10, 9}, std::pair{20, 10}, std::pair{40, 20},
                               std::pair{80, 40}, std::pair{2, 80}, std::pair{80, 1}})
        for (const auto& [w, h] : {std::pair{800, 720}, std::pair{1600, 1000}})
            for (const int marken : {1, 0}) b->Args({g, f, w, h, marken});
}
BENCHMARK(Reglerschritt)
    ->ArgNames({"geschosse", "felder", "breite", "hoehe", "beschriftet"})
    ->Apply(Rahmen)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// Arguments: storeys, bays, portrait (1) or landscape (0).
void Druckseite(benchmark::State& state)
{
    if (!BerechneterRahmen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))) {
        state.SkipWithError("the frame was not calculated");
        return;
    }
    const bool hoch = state.range(2) == 1;
    constexpr int w = 1600, h = 1000;
    Zeichenflaeche f(w, h);
    AusschnittFest = 0;
    ZoomeGesamtsystem(0, 0, w, h);
    LastenAnzeigen = false;
    TErgebnisOptionen o;
    CheckAusgabe(o);
    const int marken = static_cast<int>(f.bilanz.geschrieben.size()) + f.bilanz.ausgelassen;
    const DruckerGeometrie a4 = test::A4(hoch);
    const Drucklayout l = *PruefeDrucklayout(GrafikDruckEinstellungen{}, a4).layout;

    for (auto _ : state) {
        Druckerseite seite;
        DruckeGrafikSeite(seite, l, a4.breitePixel, a4.hoehePixel, w, h, {});
        benchmark::DoNotOptimize(seite.Befehle().data());
    }
    state.counters["marken"] = marken;
    SetzeGlobalsZurueck();
    SetzeShellZustandZurueck();
}
BENCHMARK(Druckseite)
    ->ArgNames({"geschosse", "felder", "hoch"})
    ->Args({10, 9, 1})
    ->Args({10, 9, 0})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// One step of the scale slider on the 10 × 9 frame with the windows over the drawing area as the
// program shows them: results, load cases, stored results and Mini-CAD over the maximised main
// window (1600 × 880), or the first three over one of 900 × 640 (896 × 560). Argument: which.
void ReglerschrittNebenFenstern(benchmark::State& state)
{
    if (!BerechneterRahmen(10, 9)) {
        state.SkipWithError("the frame was not calculated");
        return;
    }
    const bool gross = state.range(0) == 1;
    FlaecheMitFenstern f = gross ? FlaecheMitFenstern(1600, 880, {{5, 5, 244, 278}, {1272, 0, 1600, 250}, {1193, 250, 1600, 600},
                                                                  {1355, 605, 1600, 880}})
                                 : FlaecheMitFenstern(896, 560, {{5, 5, 238, 269}, {489, 0, 896, 200}, {489, 200, 896, 560}});
    AusschnittFest = 0;
    ZoomeGesamtsystem(0, 0, f.PaintBreite(), f.PaintHoehe());
    LastenAnzeigen = false;
    TErgebnisOptionen o;
    CheckAusgabe(o);
    for (auto _ : state) {
        Reglerschritt_(o);
        benchmark::DoNotOptimize(f.bild.Befehle().data());
    }
    state.counters["marken"] = static_cast<int>(f.bilanz.geschrieben.size()) + f.bilanz.ausgelassen;
    SetzeGlobalsZurueck();
    SetzeShellZustandZurueck();
}
BENCHMARK(ReglerschrittNebenFenstern)->ArgName("maximiert")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
