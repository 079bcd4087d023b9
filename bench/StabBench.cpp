#include "bench/BenchBaustoffe.h"
#include <benchmark/benchmark.h>

#include <atomic>
#include <string>

#include "platform/core/Sammlung.h"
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
    platform::Sammlung<TKnoten> knoten;
    platform::Sammlung<TStab> staebe;
    platform::Sammlung<TQuerschnitt> querschnitte;
    platform::Sammlung<TFeder> federn;
    platform::Sammlung<TLastfall> lastfaelle;
    TBerechnungsparameter parameter;
    IntEinstellungsFeld einstellungen{};
    std::string warnungen;
    int aktNr = -1;
    std::atomic<bool> abbrechen{false}, stoppen{false};
    Rechenlauf lauf{warnungen, aktNr, abbrechen, stoppen};
    StabUmgebung umgebung{knoten, querschnitte, federn, lastfaelle, parameter, einstellungen, 1, lauf};
    Sektra2Bibliothek bibliothek;

    explicit Modell(Art art)
    {
        RealEinstellungsFeld re{};
        SetzeRechenStandardEinstellungen(einstellungen, re);
        UebernehmeBerechnungskriterien(parameter, einstellungen, re);
        parameter.SteigungKehrwert = 1.0 / parameter.Steigung;
        TLastfall& lf = lastfaelle.Add();
        lf.Berechnet = true;
        lf.RFaktor = lf.AktLastfaktor = 1.0;
        knoten.Add();
        knoten.Add().xReal = 5.0;
        TQuerschnitt& q = querschnitte.Add();
        if (art == Art::Stahlbeton) {
            StahlbetonQuerschnitt(bibliothek, q);
            lauf.Bibliothek = &bibliothek;
        } else {
            q.Typ = QSTyp::Linear;
            q.EI = 2e4;
            q.GA = 5e5;
            q.EA = 1e6;
        }
        TStab& s = NeuerStab(staebe);
        s.KnA = 0;
        s.KnE = 1;
        for (int k = 1; k <= 3; ++k) s.TypAnf[k] = s.TypEnd[k] = 1;
        s.Last1F.Add().Typ = Lastart::LinienlastLokalY;
        s.Last1F[0].Wert1 = 10.0;
        s.Last1F[0].xEnde = -1;
        if (art == Art::Gebettet) {
            TFeder& f = federn.Add();
            f.FederD = f.FederZ = 2e4;
            TBelastung& b = s.Last1F.Add();
            b.Typ = Lastart::Bettung;
            b.Wert1 = 1.0;
        }
        Stabelement(s, 0, umgebung).Init();
        if (art == Art::Stahlbeton) {
            knoten[1].wY = -10e-3;
            knoten[1].phiR = 2e-3;
        } else {
            knoten[1].wX = 1e-4;
            knoten[1].wY = -2e-3;
            knoten[1].phiR = 1e-3;
        }
    }
    ~Modell() { sektra2::SetzeSektra2Zurueck(); }
};

// Solves the bar for the given end displacements and forms its tangent matrix, starting from
// the converged start values of the previous solution as the equilibrium iteration does.
void Stab(benchmark::State& state, Art art)
{
    Modell m(art);
    TMatrix6x6 M;
    TVektor6 F;
    Stabelement e(m.staebe[0], 0, m.umgebung);
    // the first solution uses the linear values; the library's stiffness from the second on
    for (int i = 0; i < 3; ++i) e.GetLokaleSteifigkeitsmatrix(M, F);
    if (m.staebe[0].StabNichtKonvergiert) state.SkipWithError("bar did not converge");
    for (auto _ : state) {
        e.GetLokaleSteifigkeitsmatrix(M, F);
        benchmark::DoNotOptimize(F[1]);
    }
}

} // namespace

BENCHMARK_CAPTURE(Stab, linear, Art::Linear);
BENCHMARK_CAPTURE(Stab, gebettet, Art::Gebettet);
BENCHMARK_CAPTURE(Stab, stahlbeton, Art::Stahlbeton);
