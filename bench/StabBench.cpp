#include <benchmark/benchmark.h>

#include <atomic>
#include <string>

#include "platform/core/Sammlung.h"
#include "rahmex/calc/Stabelement.h"

namespace {

using namespace rahmex;

// One bar of 5 m between two nodes, clamped at both ends, its end node moved and turned.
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

    explicit Modell(bool gebettet)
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
        q.Typ = QSTyp::Linear;
        q.EI = 2e4;
        q.GA = 5e5;
        q.EA = 1e6;
        TStab& s = NeuerStab(staebe);
        s.KnA = 0;
        s.KnE = 1;
        for (int k = 1; k <= 3; ++k) s.TypAnf[k] = s.TypEnd[k] = 1;
        s.Last1F.Add().Typ = Lastart::LinienlastLokalY;
        s.Last1F[0].Wert1 = 10.0;
        s.Last1F[0].xEnde = -1;
        if (gebettet) {
            TFeder& f = federn.Add();
            f.FederD = f.FederZ = 2e4;
            TBelastung& b = s.Last1F.Add();
            b.Typ = Lastart::Bettung;
            b.Wert1 = 1.0;
        }
        Stabelement(s, 0, umgebung).Init();
        knoten[1].wX = 1e-4;
        knoten[1].wY = -2e-3;
        knoten[1].phiR = 1e-3;
    }
};

void LinearerStab(benchmark::State& state, bool gebettet)
{
    Modell m(gebettet);
    TMatrix6x6 M;
    TVektor6 F;
    Stabelement e(m.staebe[0], 0, m.umgebung);
    e.GetLokaleSteifigkeitsmatrix(M, F);
    for (auto _ : state) {
        e.GetLokaleSteifigkeitsmatrix(M, F);
        benchmark::DoNotOptimize(F[1]);
    }
}

} // namespace

BENCHMARK_CAPTURE(LinearerStab, linear, false);
BENCHMARK_CAPTURE(LinearerStab, gebettet, true);
