// The bars of an equilibrium iteration and their result points solved on several threads give
// the same run as one thread, bit for bit: a cracked reinforced-concrete frame with a haunched
// beam, a column past failure, a frame of design sections with haunched columns, and a steel
// frame with a tension-only brace, a hinge, a spring and a long bedded beam solved in parts. Without
// a thread count a run takes as many threads as the process may use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RechenModell.h"
#include "platform/core/Affinitaet.h"
#include "platform/core/Dialoge.h"
#include "platform/core/Prozessoren.h"
#include "rahmex/calc/MarkierungsZiel.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "rahmex/calc/Stabrechner.h"
#include "rahmex/calc/SystemPruefung.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {
namespace {

namespace R = Rahmen;

// Two bays of 6 m, three storeys of 3.5 m: columns 0.4 × 0.4, beams 0.3 × 0.6 (the first
// beam of the first storey haunched to 0.8 m), dead load and wind, with the log of the bar
// iterations and matrices on.
void StahlbetonRahmen()
{
    R::NeuesModell(6);
    R::Stahlbetonbaustoffe(true);
    const int stuetze = R::Stahlbeton(0.4, 0.4, 12.0), riegel = R::Stahlbeton(0.3, 0.6, 10.0),
              voute = R::Stahlbeton(0.3, 0.8, 10.0);
    std::vector<std::vector<int>> k(4);
    for (int g = 0; g <= 3; ++g)
        for (int f = 0; f <= 2; ++f) k[g].push_back(R::Knoten(6.0 * f, 3.5 * g, g == 0 ? R::Lager::Eingespannt : R::Lager::Frei));
    for (int g = 1; g <= 3; ++g) {
        for (int f = 0; f <= 2; ++f) R::Stab(k[g - 1][f], k[g][f], stuetze);
        for (int f = 0; f < 2; ++f) {
            TStab& s = R::Stab(k[g][f], k[g][f + 1], riegel);
            if (g == 1 && f == 0) s.QNrE = voute;
            R::Stablast(StabListe.Count() - 1, Lastart::LinienlastGlobalY, 40.0);
        }
        R::Knotenlast(k[g][0], KnotenlastArt::KraftX, -30.0);
    }
    IntEinstellungen[EinstPos::Protokoll] = 1;
    IntEinstellungen[EinstPos::ProtokollUebertragung] = 1;
    IntEinstellungen[EinstPos::ProtokollLokalK] = 1;
}

// A cantilever column 4 m high in four bars, 0.3 × 0.5 with 9.4 and 6.3 cm² at its faces, under
// −1000 kN and a lateral load of 80 kN at its head in two steps: it fails at about 66 kN, so
// the library's stiffness falls back to the failure state, and the run ends unconverged.
void StahlbetonBruch()
{
    R::NeuesModell(2);
    Berechnungsparameter.AnzItLS = 3;
    R::Stahlbetonbaustoffe(true);
    const int q = R::Stahlbeton(0.3, 0.5, 9.42, 6.28);
    int unten = R::Knoten(0.0, 0.0, R::Lager::Eingespannt);
    for (int i = 1; i <= 4; ++i) {
        const int oben = R::Knoten(0.0, 1.0 * i);
        R::Stab(unten, oben, q);
        unten = oben;
    }
    R::Knotenlast(unten, KnotenlastArt::KraftY, 1000.0);
    R::Knotenlast(unten, KnotenlastArt::KraftX, -80.0);
}

// A two-bay steel frame (HEB 300-like columns, IPE 400-like beams, E = 210000 N/mm²) on a
// bedded ground beam of 12 m (βL ≈ 8.5, solved in parts), a tension-only brace, a hinge at a
// beam end, a rotational spring at a column foot.
void StahlRahmen()
{
    R::NeuesModell(5);
    const int stuetze = R::Linear(210e6 * 25170e-8, 210e6 * 149e-4), riegel = R::Linear(210e6 * 23130e-8, 210e6 * 84.5e-4),
              diagonale = R::Linear(1.0, 210e6 * 10e-4), grund = R::Linear(1e4, 1e7);
    const int feder = R::Feder(1e4);
    std::vector<int> unten, oben;
    for (int f = 0; f <= 2; ++f) unten.push_back(R::Knoten(6.0 * f, 0.0));
    for (int f = 0; f <= 2; ++f) oben.push_back(R::Knoten(6.0 * f, 4.0));
    KnotenListe[unten[0]].xT = 1, KnotenListe[unten[0]].xS = 1e16;
    KnotenListe[unten[2]].rT = 1, KnotenListe[unten[2]].rS = 5e4;
    for (int f = 0; f < 2; ++f) {
        R::Stab(unten[f], unten[f + 1], grund);
        R::Stablast(StabListe.Count() - 1, Lastart::Bettung, 1.0, 0.0, feder, feder, 0);
    }
    for (int f = 0; f <= 2; ++f) R::Stab(unten[f], oben[f], stuetze);
    for (int f = 0; f < 2; ++f) {
        TStab& s = R::Stab(oben[f], oben[f + 1], riegel, {{1, 1, 1}}, {{1, 1, f == 1 ? 0 : 1}});
        (void)s;
        R::Stablast(StabListe.Count() - 1, Lastart::LinienlastGlobalY, 30.0);
    }
    TStab& brace = R::Stab(unten[0], oben[1], diagonale, {{1, 1, 0}}, {{1, 1, 0}});
    brace.StabTyp = StabArt::NurZug;
    R::Knotenlast(oben[0], KnotenlastArt::KraftX, -60.0);
    IntEinstellungen[EinstPos::Protokoll] = 1;
    IntEinstellungen[EinstPos::ProtokollUebertragung] = 1;
}

// A design section b × h (linear stiffness with E = 30000 N/mm², reinforcement designed at the
// result points between 0.1 % and 4 %): tensile face only (mirrored for negative moments) or
// both faces.
int Bemessung(double b, double h, int typR)
{
    const int nr = R::Linear(3e7 * b * h * h * h / 12, 3e7 * b * h);
    TQuerschnitt& q = QSListe[nr];
    q.Name = "Bemessung";
    q.Typ = QSTyp::Bemessung;
    q.eps[1] = -3.5, q.eps[2] = -2.0, q.eps[3] = 25.0, q.eps[4] = -5.0, q.eps[5] = 100.0;
    q.ExtraVar[4] = 1e12;
    q.ExtraVar[13] = 0.1, q.ExtraVar[14] = 4.0;
    q.ExtraVar[15] = 1;
    q.ExtraVar[16] = b, q.ExtraVar[17] = h;
    q.ExtraVar[20] = 30000.0;
    q.Breite = b, q.Hoehe = h, q.d1 = q.d2 = 0.05;
    q.TypR = typR;
    q.MaterialBeton = 0, q.MaterialStahl = 1;
    return nr;
}

// A two-bay, two-storey frame of design sections: columns reinforced at both faces (the middle
// ones haunched from 0.4 to 0.5 m), beams at their tensile face, dead load and wind.
void BemessungsRahmen()
{
    R::NeuesModell(2);
    R::Stahlbetonbaustoffe(true);
    const int stuetze = Bemessung(0.4, 0.4, 2), stuetzeFuss = Bemessung(0.4, 0.5, 2), riegel = Bemessung(0.3, 0.6, 1);
    std::vector<std::vector<int>> k(3);
    for (int g = 0; g <= 2; ++g)
        for (int f = 0; f <= 2; ++f) k[g].push_back(R::Knoten(6.0 * f, 3.5 * g, g == 0 ? R::Lager::Eingespannt : R::Lager::Frei));
    for (int g = 1; g <= 2; ++g) {
        for (int f = 0; f <= 2; ++f) {
            TStab& s = R::Stab(k[g - 1][f], k[g][f], f == 1 ? stuetzeFuss : stuetze);
            if (f == 1) s.QNrE = stuetze;
        }
        for (int f = 0; f < 2; ++f) {
            R::Stab(k[g][f], k[g][f + 1], riegel);
            R::Stablast(StabListe.Count() - 1, Lastart::LinienlastGlobalY, 40.0);
        }
        R::Knotenlast(k[g][0], KnotenlastArt::KraftX, -30.0);
    }
    IntEinstellungen[EinstPos::Protokoll] = 1;
    IntEinstellungen[EinstPos::ProtokollUebertragung] = 1;
}

// The log without its last line, the time the run took.
std::string OhneZeit(const std::string& log)
{
    const std::size_t p = log.rfind("Zeit");
    return p == std::string::npos ? log : log.substr(0, p);
}

// Where two texts part (npos when they are equal), for a short failure message.
std::string Unterschied(const std::string& a, const std::string& b)
{
    if (a == b) return "";
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::size_t von = i > 200 ? i - 200 : 0;
    return "at " + std::to_string(i) + ":\n" + a.substr(von, 400) + "\n----\n" + b.substr(von, 400);
}

// What a run leaves: its outcome and log, the warnings, node values and all bar results.
struct Lauf {
    Laufergebnis Ergebnis;
    std::string Warnungen;
    std::vector<TKnoten> Knoten;
    std::vector<TErgVektor> Staebe;
    std::vector<TZwischenpunkt> Punkte;
    std::vector<TZwischenStab> Zwischen;
    int Threads = 0;
};

Lauf Rechne(void (*aufbau)(), int threads)
{
    sektra2::SetzeSektra2Zurueck();
    aufbau();
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung(dialoge);
    SetzeRechenfaktoren(LastfallListe, LFKombiListe);
    Sektra2Bibliothek bib;
    KeineMarkierung markierung;
    Lauf l;
    EXPECT_TRUE(CheckSystem(bib, markierung)) << ::testing::PrintToString(dialoge.Texte());
    const auto rechner = ErzeugeStabrechner(threads, StabListe, QSListe, bib);
    l.Threads = rechner == nullptr ? 1 : rechner->Threads();
    l.Ergebnis = RechneGlobalesModell(bib, nullptr, threads);
    l.Warnungen = RechenWarnungen;
    for (const auto& k : KnotenListe) l.Knoten.push_back(*k);
    for (const auto& e : ErgVektorListe) l.Staebe.push_back(*e);
    for (const auto& p : ZwischenpunktListe) l.Punkte.push_back(*p);
    for (const auto& s : ZwischenStabListe) l.Zwischen.push_back(*s);
    return l;
}

struct Fall {
    const char* name;
    void (*aufbau)();
    bool konvergiert;
};

class Parallel : public ::testing::TestWithParam<Fall> {
protected:
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        sektra2::SetzeSektra2Zurueck();
    }
};

TEST_P(Parallel, VierThreadsWieEiner)
{
    const Lauf eins = Rechne(GetParam().aufbau, 1);
    const Lauf vier = Rechne(GetParam().aufbau, 4);
    ASSERT_EQ(eins.Threads, 1);
    ASSERT_EQ(vier.Threads, 4);
    ASSERT_EQ(eins.Ergebnis.Ende == Laufende::Konvergiert, GetParam().konvergiert)
        << eins.Ergebnis.Protokoll.substr(eins.Ergebnis.Protokoll.size() > 3000 ? eins.Ergebnis.Protokoll.size() - 3000 : 0);
    EXPECT_EQ(vier.Ergebnis.Ende, eins.Ergebnis.Ende);
    EXPECT_EQ(vier.Ergebnis.MaxUnbalanced, eins.Ergebnis.MaxUnbalanced);
    EXPECT_EQ(Unterschied(OhneZeit(eins.Ergebnis.Protokoll), OhneZeit(vier.Ergebnis.Protokoll)), "");
    EXPECT_EQ(Unterschied(eins.Warnungen, vier.Warnungen), "");
    // The log carries what the bars wrote, in bar order.
    if (GetParam().konvergiert) {
        EXPECT_NE(eins.Ergebnis.Protokoll.find("Iterationsverlauf"), std::string::npos);
    }
    ASSERT_EQ(vier.Knoten.size(), eins.Knoten.size());
    for (std::size_t i = 0; i < eins.Knoten.size(); ++i) {
        const TKnoten &a = eins.Knoten[i], &b = vier.Knoten[i];
        EXPECT_EQ(b.wX, a.wX) << i;
        EXPECT_EQ(b.wY, a.wY) << i;
        EXPECT_EQ(b.phiR, a.phiR) << i;
        EXPECT_EQ(b.wX2, a.wX2) << i;
        EXPECT_EQ(b.wY2, a.wY2) << i;
        EXPECT_EQ(b.phiR2, a.phiR2) << i;
    }
    ASSERT_EQ(vier.Staebe.size(), eins.Staebe.size());
    for (std::size_t i = 0; i < eins.Staebe.size(); ++i) EXPECT_TRUE(vier.Staebe[i] == eins.Staebe[i]) << "bar " << i;
    // The result points asked the library (safety factors, stresses, designs) on every thread.
    bool bibliothek = false;
    for (const TErgVektor& e : eins.Staebe)
        for (int p = 0; p < e.Anzahl; ++p) bibliothek = bibliothek || e.RG[static_cast<std::size_t>(p)] != 0.0;
    EXPECT_EQ(bibliothek, std::string(GetParam().name) != "Stahl");
    if (std::string(GetParam().name) == "Bemessung") {
        // Designed areas at both signs of the moment (a negative area: the mirrored section).
        bool positiv = false, negativ = false;
        for (const TErgVektor& e : eins.Staebe)
            for (int p = 0; p < e.Anzahl; ++p) {
                positiv = positiv || e.Astot[static_cast<std::size_t>(p)] > 0.0;
                negativ = negativ || e.Astot[static_cast<std::size_t>(p)] < 0.0;
            }
        EXPECT_TRUE(positiv && negativ);
    }
    EXPECT_TRUE(vier.Punkte == eins.Punkte);
    EXPECT_TRUE(vier.Zwischen == eins.Zwischen);
}

INSTANTIATE_TEST_SUITE_P(Rahmen, Parallel,
                         ::testing::Values(Fall{"Stahlbeton", &StahlbetonRahmen, true},
                                           Fall{"StahlbetonBruch", &StahlbetonBruch, false},
                                           Fall{"Stahl", &StahlRahmen, true},
                                           Fall{"Bemessung", &BemessungsRahmen, true}),
                         [](const auto& i) { return std::string(i.param.name); });

class ParallelOhneAnzahl : public ::testing::Test {
protected:
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        sektra2::SetzeSektra2Zurueck();
    }
};

// Without a thread count the bars of the reinforced-concrete frame (15 bars) take as many threads
// as the process may use: one under an affinity of one CPU, two under two.
TEST_F(ParallelOhneAnzahl, SoVieleWieDieAffinitaet)
{
    StahlbetonRahmen();
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung(dialoge);
    SetzeRechenfaktoren(LastfallListe, LFKombiListe);
    Sektra2Bibliothek bib;
    KeineMarkierung markierung;
    ASSERT_TRUE(CheckSystem(bib, markierung));
    for (const int cpus : {1, 2}) {
        const Affinitaet a(cpus);
        if (cpus == 1) {
            ASSERT_TRUE(a.Gesetzt());
        } else if (!a.Gesetzt() || platform::NutzbareProzessoren() < cpus) {
            continue; // fewer CPUs, or a quota below two
        }
        const auto rechner = ErzeugeStabrechner(0, StabListe, QSListe, bib);
        EXPECT_EQ(rechner == nullptr ? 1 : rechner->Threads(), cpus);
    }
}

} // namespace
} // namespace rahmex::test
