#include "bench/BenchBaustoffe.h"
#include <benchmark/benchmark.h>

#include "rahmex/calc/StabTestModell.h"
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "rahmex/calc/Stabelement.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TMaterial.h"

namespace {

using namespace rahmex;

enum class Art { Linear, Gebettet, Stahlbeton };

// Parabola-rectangle concrete without tension (17 N/mm² at 2 mm/m).
sektra2::TMaterial Beton()
{
    sektra2::TMaterial m = bench::BetonPR();
    m.Name = "Beton";
    return m;
}

// Bilinear steel yielding at 434.78 N/mm².
sektra2::TMaterial Stahl()
{
    sektra2::TMaterial m = bench::StahlBilinear();
    m.Name = "Stahl";
    return m;
}

// The reinforced-concrete rectangle 30 × 50 cm with 10 cm² at each face, built by the library
// (calculation mode) and given its linear values, as section q.
void StahlbetonQuerschnitt(Sektra2Bibliothek& bib, TQuerschnitt& q)
{
    sektra2::SetzeSektra2Zurueck();
    const sektra2::TMaterial beton = Beton(), stahl = Stahl();
    RechteckAufbau a;
    a.b = 0.3;
    a.h = 0.5;
    a.d1 = a.d2 = 0.05;
    a.As1 = a.As2 = 10.0;
    a.Beton = &beton;
    a.Stahl = &stahl;
    a.eps[1] = -3.5;
    a.eps[2] = -2.0;
    a.eps[3] = 25.0;
    a.eps[4] = -5.0;
    a.eps[5] = 100.0;
    double zo = 0.0, zu = 0.0;
    q.Typ = QSTyp::Stahlbeton;
    q.Sektra2Nr = bib.BaueRechteck(a, zo, zu);
    bib.ArbeitsquerschnittSetzen(q.Sektra2Nr, 1.0, 1.0, 1.0);
    bib.LineareSteifigkeit(q.Sektra2Nr, q);
}

// One bar of 5 m between two nodes, clamped at both ends, under a line load, its end node
// moved and turned; the reinforced-concrete bar well into the cracked range.
struct Modell {
    test::StabTestModell m;
    Sektra2Bibliothek bibliothek;
    StabUmgebung umgebung;

    explicit Modell(Art art, int einzellasten = 0) : umgebung(Baue(art, einzellasten)) {}
    ~Modell() { sektra2::SetzeSektra2Zurueck(); }

    StabUmgebung Baue(Art art, int einzellasten)
    {
        int q = 0;
        if (art == Art::Stahlbeton) {
            StahlbetonQuerschnitt(bibliothek, m.Querschnitte.Add());
            m.Lauf.Bibliothek = &bibliothek;
        } else {
            q = m.LinearerQuerschnitt(2e4, 5e5, 1e6);
        }
        TStab& s = m.StabZwischen(0.0, 0.0, 5.0, 0.0, q);
        if (einzellasten == 0) {
            m.Last(s, Lastart::LinienlastLokalY, 10.0, 0.0, 0.0, -1.0, 0);
        } else {
            // the line load's 50 kN as equal point loads at the middles of equal parts
            for (int i = 0; i < einzellasten; ++i)
                m.Last(s, Lastart::EinzelkraftLokalY, 0.0, 50.0 / einzellasten, 5.0 * (i + 0.5) / einzellasten, -1.0, 0);
        }
        if (art == Art::Gebettet) m.Last(s, Lastart::Bettung, 1.0, 0.0, m.LinearesFedergesetz(2e4), 0.0, 0);
        m.Init(0);
        if (art == Art::Stahlbeton) {
            m.Knoten[1].wY = -10e-3;
            m.Knoten[1].phiR = 2e-3;
        } else {
            m.Knoten[1].wX = 1e-4;
            m.Knoten[1].wY = -2e-3;
            m.Knoten[1].phiR = 1e-3;
        }
        return m.Umgebung();
    }
};

// Solves the bar for the given end displacements and forms its tangent matrix, starting from
// the converged start values of the previous solution as the equilibrium iteration does.
void Stab(benchmark::State& state, Art art, int einzellasten = 0)
{
    Modell m(art, einzellasten);
    TMatrix6x6 M;
    TVektor6 F;
    Stabelement e(m.m.Staebe[0], 0, m.umgebung);
    // the first solution uses the linear values; the library's stiffness from the second on
    for (int i = 0; i < 3; ++i) e.GetLokaleSteifigkeitsmatrix(M, F);
    if (m.m.Staebe[0].StabNichtKonvergiert) state.SkipWithError("bar did not converge");
    for (auto _ : state) {
        e.GetLokaleSteifigkeitsmatrix(M, F);
        benchmark::DoNotOptimize(F[1]);
    }
}

// The bar under n point loads instead of the line load (n = range(0)).
void StabEinzellasten(benchmark::State& state, Art art)
{
    Stab(state, art, static_cast<int>(state.range(0)));
}

} // namespace

BENCHMARK_CAPTURE(Stab, linear, Art::Linear);
BENCHMARK_CAPTURE(Stab, gebettet, Art::Gebettet);
BENCHMARK_CAPTURE(Stab, stahlbeton, Art::Stahlbeton);
BENCHMARK_CAPTURE(StabEinzellasten, linear, Art::Linear)->Arg(100)->Arg(400)->Arg(2000);
BENCHMARK_CAPTURE(StabEinzellasten, stahlbeton, Art::Stahlbeton)->Arg(100)->Arg(200)->Arg(400)->Arg(2000);
