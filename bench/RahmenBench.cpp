// The calculation run of a ten-storey, three-bay frame (3.5 m storeys, 6 m bays) under dead
// load on the beams and wind at the storeys, in ten load steps: with linear sections and with
// reinforced-concrete sections of the cross-section library, on one and on four threads. And a linear frame of 320 nodes
// (40 storeys, seven bays) with its nodes numbered storey by storey or column by column. And
// the ten-storey families of 1, 9 and 29 bays (3 m storeys, 5 m bays, columns 0.40 × 0.40,
// beams 0.30 × 0.50, 3 Ø20 at each face; q = 20 kN/m, H = 10 kN per floor), linear and
// reinforced concrete. And a linear and a reinforced-concrete cantilever under many point loads,
// horizontal and inclined, and a linear chain of 2,000 and 10,000 bars.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <string>

#include "bench/BenchRahmen.h"
#include "bench/BenchRechenlauf.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/NeuesModell.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tools/rxcalc/Rxcalc.h"

namespace {

using namespace rahmex;
using namespace bench;

constexpr double Spannweite = 6.0; // of the cantilever

// A cantilever beam 0.3 × 0.6 (6 m) under n equal vertical point loads of 60 kN in all, listed
// from the free end to the clamped one; horizontal or rising by `neigung` (rad).
void Kragarm(bool stahlbeton, int n, double neigung = 0.0)
{
    NeuesRechenmodell(stahlbeton);
    const int q = Querschnitt(stahlbeton, {0.3, 0.6, 10.0});
    for (int i = 0; i < 2; ++i) KnotenListe.Add();
    KnotenListe[1].xReal = Spannweite * std::cos(neigung);
    KnotenListe[1].yReal = Spannweite * std::sin(neigung);
    TKnoten& a = KnotenListe[0];
    a.xT = a.yT = a.rT = Lagerwirkung::Starr;
    a.xS = a.yS = a.rS = 1e16;
    TStab& s = NeuerStab(StabListe);
    s.KnA = 0, s.KnE = 1, s.QNrA = s.QNrE = q;
    s.TypAnf = s.TypEnd = {{1, 1, 1}};
    for (int i = 0; i < n; ++i) {
        TBelastung& l = s.Last1F.Add();
        l.Typ = Lastart::EinzelkraftGlobalY, l.Wert2 = 60.0 / n, l.xAnfg = Spannweite * (n - i - 0.5) / n, l.Lastfall = 1;
    }
    SetzeRechenfaktoren(LastfallListe, LFKombiListe);
}

// A straight chain of n linear bars of 1 m (the beam 0.3 × 0.6), a continuous beam held
// vertically at every node and clamped at its start, under 10 kN/m on every bar.
void Kette(int n)
{
    NeuesRechenmodell(false);
    const int q = Querschnitt(false, {0.3, 0.6, 0.0});
    for (int i = 0; i <= n; ++i) {
        TKnoten& k = KnotenListe.Add();
        k.xReal = i;
        k.yT = Lagerwirkung::Starr;
        k.yS = 1e16;
        if (i == 0) {
            k.xT = k.rT = Lagerwirkung::Starr;
            k.xS = k.rS = 1e16;
        }
    }
    for (int i = 0; i < n; ++i) {
        TStab& s = NeuerStab(StabListe);
        s.KnA = i, s.KnE = i + 1, s.QNrA = s.QNrE = q;
        s.TypAnf = s.TypEnd = {{1, 1, 1}};
        TBelastung& l = s.Last1F.Add();
        l.Typ = Lastart::LinienlastGlobalY, l.Wert1 = 10.0, l.xEnde = -1.0, l.Lastfall = 1;
    }
    SetzeRechenfaktoren(LastfallListe, LFKombiListe);
}

void Rechnen(benchmark::State& state, bool stahlbeton, const Rahmenart& r = {}, int threads = 1)
{
    MesseRechenlaeufe(state, "frame", [=] { Rahmen(stahlbeton, r); }, threads);
    state.counters["Knoten"] = KnotenListe.Count();
    state.counters["Kopfverschiebung_mm"] = 1000.0 * KnotenListe[KnotenListe.Count() - 1].wX;
    SetzeGlobalsZurueck();
    sektra2::SetzeSektra2Zurueck();
}

void BM_RahmenLinear(benchmark::State& state) { Rechnen(state, false); }
// The argument is the number of threads that solve the bars.
void BM_RahmenStahlbeton(benchmark::State& state) { Rechnen(state, true, {}, static_cast<int>(state.range(0))); }

void BM_Rahmen320Geschossweise(benchmark::State& state) { Rechnen(state, false, {39, 7}); }
void BM_Rahmen320Spaltenweise(benchmark::State& state)
{
    Rahmenart r{39, 7};
    r.spaltenweise = true;
    Rechnen(state, false, r);
}

// The ten-storey family with range(0) bays.
void BM_Rahmen10GeschosseLinear(benchmark::State& state) { Rechnen(state, false, Geschossrahmen(10, static_cast<int>(state.range(0)), 20.0, 10.0)); }
void BM_Rahmen10GeschosseStahlbeton(benchmark::State& state)
{
    Rechnen(state, true, Geschossrahmen(10, static_cast<int>(state.range(0)), 20.0, 10.0));
}

// Reinforced-concrete storey frames of range(0) storeys and range(1) bays, as large as users build
// them, in one load step: what the system check's bound of the work has to admit.
void BM_GrosserStahlbetonrahmen(benchmark::State& state)
{
    Rahmenart r = Geschossrahmen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 20.0, 10.0);
    r.Lastschritte = 1;
    Rechnen(state, true, r);
}

// The headless driver's results of the linear ten-storey family with range(0) bays, written to a
// stream that keeps nothing; the run itself is BM_Rahmen10GeschosseLinear.
void BM_Rahmen10GeschosseLinearAusgabe(benchmark::State& state)
{
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung(dialoge);
    Sektra2Bibliothek bib;
    KeineMarkierung markierung;
    Rahmen(false, Geschossrahmen(10, static_cast<int>(state.range(0)), 20.0, 10.0));
    if (!CheckSystem(bib, markierung) || RechneGlobalesModell(bib).Ende != Laufende::Konvergiert) {
        state.SkipWithError("the frame did not converge");
        return;
    }
    std::ostream nichts(nullptr);
    for (auto _ : state) rxcalc::SchreibeErgebnisse(nichts);
    SetzeGlobalsZurueck();
}

// The chain of range(0) bars.
void BM_KetteLinear(benchmark::State& state)
{
    MesseRechenlaeufe(state, "chain", [n = static_cast<int>(state.range(0))] { Kette(n); });
    SetzeGlobalsZurueck();
}

// The cantilever under range(0) point loads: its tip deflection and the plane integrations of
// the stiffness, utilisation and stress services per run (one thread: the library's own working
// section).
void Kragarmlauf(benchmark::State& state, bool stahlbeton, double neigung = 0.0)
{
    const std::uint64_t vorher = sektra2::GlobalerRechenkontext().Stand.Integrationen;
    MesseRechenlaeufe(state, "cantilever",
                      [=, n = static_cast<int>(state.range(0))] { Kragarm(stahlbeton, n, neigung); });
    state.counters["Integrationen"] = benchmark::Counter(
        static_cast<double>(sektra2::GlobalerRechenkontext().Stand.Integrationen - vorher),
        benchmark::Counter::kAvgIterations);
    state.counters["Durchbiegung_mm"] = 1000.0 * KnotenListe[1].wY;
    SetzeGlobalsZurueck();
    sektra2::SetzeSektra2Zurueck();
}
void BM_KragarmLinear(benchmark::State& state) { Kragarmlauf(state, false); }
void BM_KragarmStahlbeton(benchmark::State& state) { Kragarmlauf(state, true); }
// Rising by 30°: every load changes N along the bar.
void BM_KragarmSchraegLinear(benchmark::State& state) { Kragarmlauf(state, false, std::numbers::pi / 6); }
void BM_KragarmSchraegStahlbeton(benchmark::State& state) { Kragarmlauf(state, true, std::numbers::pi / 6); }

BENCHMARK(BM_KetteLinear)->ArgName("Staebe")->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KragarmLinear)->Arg(100)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KragarmStahlbeton)->Arg(100)->Arg(200)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KragarmSchraegLinear)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_KragarmSchraegStahlbeton)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RahmenLinear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rahmen320Geschossweise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rahmen320Spaltenweise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RahmenStahlbeton)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Rahmen10GeschosseLinear)->ArgName("Felder")->Arg(1)->Arg(9)->Arg(29)->Arg(909)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rahmen10GeschosseLinearAusgabe)->ArgName("Felder")->Arg(9)->Arg(909)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rahmen10GeschosseStahlbeton)->ArgName("Felder")->Arg(1)->Arg(9)->Arg(29)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GrosserStahlbetonrahmen)->ArgNames({"Geschosse", "Felder"})->Args({10, 206})->Args({20, 100})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
