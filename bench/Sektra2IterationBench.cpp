/*
 * Times three engine calls on one reinforced T-section: the internal forces of a given strain
 * plane, the iteration to the strain plane under given forces, and the iteration to the safety
 * factor. The section lives in the engine's global lists, so each benchmark resets and rebuilds it
 * before its timed loop, and the calls then read it from there. Corners and bars share one point
 * list, and polygons refer to their corners by index.
 */
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/IterationDehnungszustand.h"
#include "sektra2/engine/IterationSicherheit.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/Sektra2Globals.h"

#include "bench/BenchBaustoffe.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

using namespace sektra2;

namespace {

TMaterial Beton()
{
    TMaterial m = bench::BetonPRMitZug();
    m.MWB[1] = 2.0;
    m.MWB[2] = 1.0;
    m.MWB[3] = 0.1;
    return m;
}

TMaterial Stahl() { return bench::StahlBilinear(); }

int Punkt(double y, double z, double flaeche = 0.0, int gruppe = 0)
{
    auto& p = PktListe.Add();
    p.yReal = y;
    p.zReal = z;
    p.Flaeche = flaeche;
    p.BewGr = gruppe;
    return PktListe.Count() - 1;
}

// Solid polygon, turned counter-clockwise (y right, z up).
void Polygon(std::vector<std::pair<double, double>> ecken)
{
    // Twice the signed area by the shoelace sum, positive when counter-clockwise: the flange of
    // 1.2 × 0.2 gives 0.48.
    double a = 0.0;
    for (std::size_t k = 0; k < ecken.size(); ++k) {
        const auto& [y1, z1] = ecken[k];
        const auto& [y2, z2] = ecken[(k + 1) % ecken.size()];
        a += y1 * z2 - y2 * z1;
    }
    if (a < 0.0) std::reverse(ecken.begin(), ecken.end());
    auto& g = GruppenListe.Add();
    g.MatNr = 0;
    g.NrPkt[0] = static_cast<int>(ecken.size());
    // Slot 0 holds the corner count, so the point indices start at slot 1; the polygon is closed
    // once all are in.
    for (std::size_t k = 0; k < ecken.size(); ++k) g.NrPkt[k + 1] = Punkt(ecken[k].first, ecken[k].second);
    g.Schliessen();
}

// T-beam of 4 polygons (flange, web, two haunches) with 20 bars.
void BaueQuerschnitt()
{
    SetzeSektra2Zurueck();
    // The order fixes the material numbers: concrete becomes 0, which the polygons use, and steel
    // 1, which the bars' group uses.
    EditorBaustoffListe.Add(std::make_unique<TMaterial>(Beton()));
    EditorBaustoffListe.Add(std::make_unique<TMaterial>(Stahl()));
    Polygon({{-0.6, -0.4}, {0.6, -0.4}, {0.6, -0.2}, {-0.6, -0.2}});
    Polygon({{-0.15, -0.2}, {0.15, -0.2}, {0.15, 0.4}, {-0.15, 0.4}});
    Polygon({{-0.15, -0.2}, {-0.15, -0.1}, {-0.3, -0.2}});
    Polygon({{0.15, -0.2}, {0.3, -0.2}, {0.15, -0.1}});
    // Group 0 has no material and takes the corners, which keep Punkt's default group; the bars
    // name group 1.
    BewGrListe.Add().MatNr = -1;
    BewGrListe.Add().MatNr = 1;
    for (int i = 0; i < 5; ++i) {
        const double y = -0.1 + 0.05 * i;
        Punkt(y, 0.35, 3.14, 1);
        Punkt(y, 0.30, 3.14, 1);
    }
    for (int i = 0; i < 10; ++i) Punkt(-0.54 + 0.12 * i, -0.35, 1.13, 1);
    BereiteQuerschnittVor();
}

// Splits the prepared section into concrete and steel once, so construct it only after
// BaueQuerschnitt.
struct Listen {
    std::vector<int> Beton, Stahl;
    int AnzStahl = 0, AnzBeton = 0;
    Listen() { TeileStahlBeton(Beton, Stahl, AnzStahl, AnzBeton); }
};

void BM_ResultantenAusDehnung(benchmark::State& state)
{
    BaueQuerschnitt();
    const Listen l;
    double N = 0.0, My = 0.0, Mz = 0.0;
    for (auto _ : state) {
        ResultantenAusDehnung(N, My, Mz, -0.4, 0.3, 6.0, l.Stahl, l.AnzStahl);
        benchmark::DoNotOptimize(N);
    }
}
BENCHMARK(BM_ResultantenAusDehnung);

void BM_IteriereDehnungszustand(benchmark::State& state)
{
    BaueQuerschnitt();
    for (auto _ : state) {
        // Cleared in every pass, so that no result left here by the previous pass becomes the
        // start of the next.
        Rechenwerte = {};
        Rechenwerte.N = -500.0;
        Rechenwerte.My = 400.0;
        Rechenwerte.Mz = 30.0;
        benchmark::DoNotOptimize(IteriereDehnungszustand(Rechenwerte));
    }
}
BENCHMARK(BM_IteriereDehnungszustand);

void BM_IteriereSicherheit(benchmark::State& state)
{
    BaueQuerschnitt();
    for (auto _ : state) {
        Rechenwerte = {};
        Rechenwerte.N = -500.0;
        Rechenwerte.My = 400.0;
        Rechenwerte.Mz = 30.0;
        benchmark::DoNotOptimize(IteriereSicherheit(Rechenwerte, Sicherheitsfaktor));
    }
}
BENCHMARK(BM_IteriereSicherheit);

} // namespace
