#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/QuerschnittsBauer.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"

#include "bench/BenchBaustoffe.h"
#include "bench/BenchFiguren.h"
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

sektra2::TMaterial Beton() { return bench::BetonPR(); }

sektra2::TMaterial Stahl() { return bench::StahlBilinear(); }

// The RC rectangle 30 × 50 cm with 2 Ø20 top and bottom as the working section.
int Rechteck()
{
    sektra2::SetzeSektra2Zurueck();
    const double As = 2.0 * std::numbers::pi;
    double zo = 0.0, zu = 0.0;
    const int i = sektra2::CreateRQuerschnitt(0.3, 0.5, 0.0, 0.0, 0.05, 0.05, As, As, 0.0, Beton(), Stahl(), "", -3.5,
                                              -2.0, 25.0, -5.0, 100.0, 0, 0, 0.0, 0.0, 0.0, 0.0, &zo, &zu);
    Copy_KSektra2_to_RTemp(i, 1.0, 1.0, 1.0);
    std::int32_t v;
    double w[10];
    GetLinStiffnessSektra2(i, &v, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6], &w[7], &w[8], &w[9]);
    return i;
}

// Cracked state under N, M; the plane of the last call starts the next one, as in the bar element.
void BM_GetStiffnessGerissen(benchmark::State& state)
{
    const int i = Rechteck();
    double Eps0 = 0.0, Kz = 0.0, EI, k0, dm, EA, e0, dn;
    for (auto _ : state) {
        double N = -200.0, M = 80.0;
        benchmark::DoNotOptimize(GetStiffnessSektra2(i, i, &N, &M, &Eps0, &Kz, &EI, &k0, &dm, &EA, &e0, &dn, 0.0, 1.0,
                                                     1.0, 1.0, nullptr));
        benchmark::DoNotOptimize(EI);
    }
    sektra2::SetzeSektra2Zurueck();
}
BENCHMARK(BM_GetStiffnessGerissen);

void BM_GetGamma(benchmark::State& state)
{
    const int i = Rechteck();
    for (auto _ : state) {
        double Gamma, Eps0, Ky, Kz, DKZ = 0.0;
        benchmark::DoNotOptimize(GetGammaSektra2(i, -300.0, 80.0, 20.0, &Gamma, &Eps0, &Ky, &Kz, &DKZ));
        benchmark::DoNotOptimize(Gamma);
    }
    sektra2::SetzeSektra2Zurueck();
}
BENCHMARK(BM_GetGamma);

// The check of a section file before it is calculated or opened: a round column of 100 corners
// with 48 bars and the recess behind each.
void BM_Rechenmaengel(benchmark::State& state)
{
    sektra2::QuerschnittsListen q;
    q.Material.Add() = Beton();
    q.Material.Add() = Stahl();
    sektra2::TGruppe& g = q.Gruppe.Add();
    g.MatNr = 0;
    g.Polygonart = sektra2::Polygonarten::Voll;
    g.NrPkt[0] = 100;
    for (int k = 0; k < 100; ++k) {
        sektra2::TPkt& p = q.Pkt.Add();
        p.yReal = 0.4 * std::cos(2.0 * std::numbers::pi * k / 100);
        p.zReal = 0.4 * std::sin(2.0 * std::numbers::pi * k / 100);
        g.NrPkt[static_cast<std::size_t>(k + 1)] = k;
    }
    g.Schliessen();
    q.BewGr.Add().MatNr = -1;
    q.BewGr.Add().MatNr = 1;
    q.BewGr.Add().MatNr = 0;
    for (int k = 0; k < 96; ++k) {
        sektra2::TPkt& p = q.Pkt.Add();
        p.yReal = 0.34 * std::cos(2.0 * std::numbers::pi * (k / 2) / 48);
        p.zReal = 0.34 * std::sin(2.0 * std::numbers::pi * (k / 2) / 48);
        p.Flaeche = k % 2 == 0 ? 3.14 : -3.14;
        p.BewGr = k % 2 == 0 ? 1 : 2;
    }
    for (auto _ : state) {
        std::string zeilen = Baustoffmaengel(q) + Geometriemaengel(q) + Aussparungsmaengel(q);
        benchmark::DoNotOptimize(zeilen);
    }
}
BENCHMARK(BM_Rechenmaengel);

// The check of a section of 1,000 overlapping rectangles of one concrete, each shifted by 1 mm,
// with 500 recess points among them in a group of another concrete; with Aussparungspolygone:1
// every tenth rectangle is a recess polygon of the concrete inside the others.
void BM_RechenmaengelUeberlappend(benchmark::State& state)
{
    sektra2::QuerschnittsListen q;
    q.Material.Add() = Beton();
    q.Material.Add() = Beton();
    for (int i = 0; i < 1000; ++i) {
        const bool aussparung = state.range(0) == 1 && i % 10 == 5;
        const double y0 = 0.001 * i + (aussparung ? 0.05 : 0.0), y1 = 0.001 * i + (aussparung ? 0.25 : 0.3);
        const double z0 = aussparung ? 0.1 : 0.0, z1 = aussparung ? 0.4 : 0.5;
        sektra2::TGruppe& g = q.Gruppe.Add();
        g.MatNr = 0;
        g.Polygonart = aussparung ? sektra2::Polygonarten::Aussparung : sektra2::Polygonarten::Voll;
        const double ecken[4][2] = {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}};
        g.NrPkt[0] = 4;
        for (int k = 0; k < 4; ++k) {
            const int j = aussparung ? 3 - k : k;
            sektra2::TPkt& p = q.Pkt.Add();
            p.yReal = ecken[j][0];
            p.zReal = ecken[j][1];
            g.NrPkt[static_cast<std::size_t>(k + 1)] = q.Pkt.Count() - 1;
        }
        g.Schliessen();
    }
    q.BewGr.Add().MatNr = -1;
    q.BewGr.Add().MatNr = 1;
    for (int k = 0; k < 500; ++k) {
        sektra2::TPkt& p = q.Pkt.Add();
        p.yReal = 0.02 + 0.002 * k;
        p.zReal = k % 2 == 0 ? 0.05 : 0.45;
        p.Flaeche = -1.0;
        p.BewGr = 1;
    }
    for (auto _ : state) {
        std::string zeilen = Aussparungsmaengel(q);
        benchmark::DoNotOptimize(zeilen);
    }
}
BENCHMARK(BM_RechenmaengelUeberlappend)->ArgName("Aussparungspolygone")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The copy of a loaded section into the working section, as the bar element asks it for every
// other section: the RC rectangle alone, and with the recess the net area puts behind each bar
// (each taking its polygon's material and prestrain).
void BM_KopiereGeladenenQuerschnitt(benchmark::State& state)
{
    const int i = Rechteck();
    if (state.range(0) == 1) {
        sektra2::QuerschnittsListen& q = sektra2::KSektra2[i].Listen;
        const sektra2::TGruppe& polygon = q.Gruppe[0];
        sektra2::TBewGr& b = q.BewGr.Add();
        b.MatNr = polygon.MatNr;
        const int gruppe = q.BewGr.Count() - 1;
        for (int k = 0, n = q.Pkt.Count(); k < n; ++k) {
            if (!(q.Pkt[k].Flaeche > 0.0)) continue;
            const sektra2::TPkt stab = q.Pkt[k];
            sektra2::TPkt& p = q.Pkt.Add();
            p.yReal = stab.yReal;
            p.zReal = stab.zReal;
            p.Flaeche = -stab.Flaeche;
            p.BewGr = gruppe;
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(Copy_KSektra2_to_RTemp(i, 1.0, 1.0, 1.0));
    sektra2::SetzeSektra2Zurueck();
}
BENCHMARK(BM_KopiereGeladenenQuerschnitt)->ArgName("Aussparungen")->Arg(0)->Arg(1);

// A box girder 80 × 100 cm (void 50 × 70 cm) with 4 bars and 8 ducts of 20 cm² in its flanges
// (points of negative area in a concrete group), of height h.
int Kasten(double h)
{
    double zo = 0.0, zu = 0.0;
    const int i = sektra2::CreateRQuerschnitt(0.8, h, 0.5, h - 0.3, 0.05, 0.05, 6.28, 6.28, 0.0, Beton(), Stahl(), "",
                                              -3.5, -2.0, 25.0, -5.0, 100.0, 0, 0, 0.0, 0.0, 0.0, 0.0, &zo, &zu);
    sektra2::QuerschnittsListen& q = sektra2::KSektra2[i].Listen;
    sektra2::TBewGr& b = q.BewGr.Add();
    b.MatNr = q.Gruppe[0].MatNr;
    const int gruppe = q.BewGr.Count() - 1;
    for (int k = 0; k < 8; ++k) {
        sektra2::TPkt& p = q.Pkt.Add();
        p.yReal = -0.3 + 0.2 * (k % 4);
        p.zReal = (k < 4 ? 1.0 : -1.0) * (h / 2 - 0.075);
        p.Flaeche = -20.0;
        p.BewGr = gruppe;
    }
    return i;
}

// The blended working copy of a haunched box girder with its ducts, the net area on: what the bar
// element asks for at every station of a haunched bar.
void BM_KopiereVoutenKasten(benchmark::State& state)
{
    sektra2::SetzeSektra2Zurueck();
    sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] = 1;
    const int a = Kasten(1.0), b = Kasten(1.4);
    for (auto _ : state) benchmark::DoNotOptimize(Copy_KSektra2_to_RTemp_Voutung(a, b, 0.3, 1.0, 1.0, 1.0));
    sektra2::SetzeSektra2Zurueck();
}
BENCHMARK(BM_KopiereVoutenKasten);

// The figures of the layers (range 0: 1 the ring, 0 the stars; range 1: its corners or stars),
// concrete with 16 bars of steel and 16 holes of the concrete in it.
void Figur(sektra2::QuerschnittsListen& q, const benchmark::State& state)
{
    q.Material.Add() = Beton();
    q.Material.Add() = Stahl();
    q.BewGr.Add().MatNr = -1;
    q.BewGr.Add().MatNr = 1;
    q.BewGr.Add().MatNr = 0;
    for (auto& m : q.Material) m->EModul = 30000.0;
    bench::Figur(q, 0, 1, 2, state.range(0) != 0, static_cast<int>(state.range(1)));
}


// The hole search of the points of negative area, with the layers it is given made once.
void BM_Loecher(benchmark::State& state)
{
    sektra2::QuerschnittsListen q;
    Figur(q, state);
    for (auto _ : state) benchmark::DoNotOptimize(sektra2::Loecher(q, sektra2::Polygonschichten(q)));
}
BENCHMARK(BM_Loecher)->Apply(bench::FigurArgumente);

// The polygon of every bar (the net area's deduction), the layers made by the pass itself.
void BM_BestimmeStabPolygone(benchmark::State& state)
{
    sektra2::QuerschnittsListen q;
    Figur(q, state);
    std::vector<int> stabPolygon;
    for (auto _ : state) {
        sektra2::BestimmeStabPolygone(q, stabPolygon);
        benchmark::DoNotOptimize(stabPolygon.data());
    }
}
BENCHMARK(BM_BestimmeStabPolygone)->Apply(bench::FigurArgumente);

// The polygon at one point, asked alone (the layers made for it).
void BM_SuchePolygonAmPunkt(benchmark::State& state)
{
    sektra2::QuerschnittsListen q;
    Figur(q, state);
    for (auto _ : state) benchmark::DoNotOptimize(sektra2::SuchePolygonAmPunkt(q, 0.0, 0.24));
}
BENCHMARK(BM_SuchePolygonAmPunkt)->Apply(bench::FigurArgumente);

} // namespace
