// The calculation run of a reinforced-concrete cantilever column: 4 m high, rectangle
// 0.30 × 0.50 m with 3 Ø20 at each face, a constant normal force of −1000 kN at the top and its
// head pushed sideways to 48 mm, on the path to failure, in 115 load steps or in one (the
// difference of both runs is the cost of 114 steps). One bar (the element of a load step) or
// four bars of 1 m.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "bench/BenchBaustoffe.h"
#include "bench/BenchRechenlauf.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/Lastarten.h"
#include "rahmex/model/NeuesModell.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace {

using namespace rahmex;

constexpr double Hoehe = 4.0, Normalkraft = -1000.0;
constexpr double Kopfverschiebung = 48.0; // mm at the last step; the column fails at about 66 kN

// Concrete, steel and the column's section b × h with 3 Ø20 at each face.
void Querschnitt(double breite, double hoehe)
{
    sektra2::TMaterial& b = BaustoffListe.Add();
    b = bench::BetonPR();
    b.Name = "Beton";
    sektra2::TMaterial& s = BaustoffListe.Add();
    s = bench::StahlBilinear();
    s.Name = "Stahl";
    TQuerschnitt& q = QSListe.Add();
    q.Name = "Stuetze";
    q.eps[1] = -3.5, q.eps[2] = -2.0, q.eps[3] = 25.0, q.eps[4] = -5.0, q.eps[5] = 100.0;
    q.ExtraVar[4] = 1e12;
    q.Typ = QSTyp::Stahlbeton;
    q.ExtraVar[QSForm::Slot] = QSForm::Rechteck;
    q.Breite = breite, q.Hoehe = hoehe, q.d1 = q.d2 = 0.05;
    q.As1 = q.As2 = 3 * M_PI * 2.0 * 2.0 / 4; // 3 Ø20, cm²
    q.TypR = Bewehrungsart::Beidseitig;
    q.MaterialBeton = 0, q.MaterialStahl = 1;
}

void Stuetze(int staebe, int schritte)
{
    SetzeGlobalsZurueck();
    SetzeRechenStandardEinstellungen(IntEinstellungen, RealEinstellungen);
    NeuesModell();
    Berechnungsparameter.AnzLastschritte = schritte;
    // Load case 1: the normal force, constant in every step; load case 2: the head's lateral
    // displacement, linear from 0 to 100 %.
    TLastverlauf& konstant = LastverlaufListe[0];
    StandardLastverlauf(konstant, schritte);
    konstant.LastschrittTyp = Verlaufsform::Benutzerdefiniert;
    for (int j = 0; j <= schritte; ++j) {
        konstant.Lastschritte[static_cast<std::size_t>(j)] = 100.0;
        konstant.LastschrittF[static_cast<std::size_t>(j)] = 1;
    }
    TLastverlauf& linear = LastverlaufListe.Add();
    StandardLastverlauf(linear, schritte);
    linear.LastschrittTyp = Verlaufsform::Linear;
    BerechneLastverlaeufe(LastverlaufListe, schritte);
    TLastfall& seitlich = LastfallListe.Add();
    seitlich.Anzeige = true;
    seitlich.Lastverlauf = 1;

    Querschnitt(0.30, 0.50);

    for (int i = 0; i <= staebe; ++i) {
        TKnoten& k = KnotenListe.Add();
        k.yReal = Hoehe * i / staebe;
        if (i == 0) {
            k.xT = k.yT = k.rT = Lagerwirkung::Starr;
            k.xS = k.yS = k.rS = 1e16;
        }
    }
    for (int i = 0; i < staebe; ++i) {
        TStab& st = NeuerStab(StabListe);
        st.KnA = i, st.KnE = i + 1, st.QNrA = st.QNrE = 0;
        st.TypAnf = st.TypEnd = {{1, 1, 1}};
    }
    TKnotenlast& n = KnotenlastListe.Add();
    n.KnNr = staebe, n.Typ = KnotenlastArt::KraftY, n.Wert1 = -Normalkraft, n.Lastfall = 1;
    TKnotenlast& h = KnotenlastListe.Add();
    h.KnNr = staebe, h.Typ = KnotenlastArt::VerschiebungX, h.Wert1 = Kopfverschiebung, h.Lastfall = 2;
    SetzeRechenfaktoren(LastfallListe, LFKombiListe);
}

void Rechnen(benchmark::State& state)
{
    const int staebe = static_cast<int>(state.range(0));
    const int schritte = static_cast<int>(state.range(1));
    const std::uint64_t vorher = sektra2::GlobalerRechenkontext().Stand.Integrationen;
    MesseRechenlaeufe(state, "column", [staebe, schritte] { Stuetze(staebe, schritte); });
    // plane integrations of the stiffness service (one thread: the library's own working section)
    state.counters["Integrationen_je_Schritt"] =
        static_cast<double>(sektra2::GlobalerRechenkontext().Stand.Integrationen - vorher) / schritte;
    state.counters["Lastschritte"] = schritte;
    state.counters["Kopfverschiebung_mm"] = 1000.0 * KnotenListe[staebe].wX;
    // the shear and moment at the base (the force that holds the head where it is pushed)
    state.counters["Querkraft_kN"] = -StabListe[0].WertA[4];
    state.counters["Fussmoment_kNm"] = -StabListe[0].WertA[6];
    SetzeGlobalsZurueck();
    sektra2::SetzeSektra2Zurueck();
}

BENCHMARK(Rechnen)
    ->Name("BM_StahlbetonStuetze")
    ->ArgNames({"Staebe", "Schritte"})
    ->ArgsProduct({{1, 4}, {115, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A cantilever column of 3 m, 0.40 × 0.40 m with 3 Ø20 at each face, under 2,000 lateral point
// loads along its height in one load step, about 3.6 times what it carries (its base moment
// about 1.5 × 300 kNm): the run finds no equilibrium and ends with its message.
constexpr int Punktlasten = 2000;

void UeberlasteteStuetze()
{
    SetzeGlobalsZurueck();
    SetzeRechenStandardEinstellungen(IntEinstellungen, RealEinstellungen);
    NeuesModell();
    Berechnungsparameter.AnzLastschritte = 1;
    StandardLastverlauf(LastverlaufListe[0], 1);
    BerechneLastverlaeufe(LastverlaufListe, 1);
    Querschnitt(0.40, 0.40);
    for (int i = 0; i <= 1; ++i) {
        TKnoten& k = KnotenListe.Add();
        k.yReal = 3.0 * i;
        if (i == 0) {
            k.xT = k.yT = k.rT = Lagerwirkung::Starr;
            k.xS = k.yS = k.rS = 1e16;
        }
    }
    TStab& st = NeuerStab(StabListe);
    st.KnA = 0, st.KnE = 1, st.QNrA = st.QNrE = 0;
    st.TypAnf = st.TypEnd = {{1, 1, 1}};
    for (int i = 1; i <= Punktlasten; ++i) {
        TBelastung& l = st.Last1F.Add();
        l.Typ = Lastart::EinzelkraftGlobalX;
        l.Wert1 = 300.0 / Punktlasten;
        l.xAnfg = l.xEnde = 3.0 * i / Punktlasten;
        l.Lastfall = 1;
    }
    SetzeRechenfaktoren(LastfallListe, LFKombiListe);
}

void Ueberlastet(benchmark::State& state)
{
    const sektra2::Rechenstand& stand = sektra2::GlobalerRechenkontext().Stand;
    const std::uint64_t vorher = stand.Integrationen, suchenVorher = stand.Bruchsuchen,
                        ebenenVorher = stand.Bruchebenen, abbruecheVorher = stand.Abbrueche;
    MesseRechenlaeufe(state, "overloaded column", UeberlasteteStuetze, 1, false);
    state.counters["Integrationen"] = static_cast<double>(stand.Integrationen - vorher);
    state.counters["Bruchsuchen"] = static_cast<double>(stand.Bruchsuchen - suchenVorher);
    state.counters["Bruchebenen"] = static_cast<double>(stand.Bruchebenen - ebenenVorher);
    state.counters["Abbrueche"] = static_cast<double>(stand.Abbrueche - abbruecheVorher);
    SetzeGlobalsZurueck();
    sektra2::SetzeSektra2Zurueck();
}

BENCHMARK(Ueberlastet)->Name("BM_UeberlasteteStuetze")->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
