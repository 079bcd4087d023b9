// The calculation run over a model of its own: the display, the log, the outcomes of cancel,
// stop, test stop, divergence, errors, stiffness aborts, a final state that has not converged,
// and the restore of a load step.
#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>
#include <string>

#include "LaufModell.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex::test {
namespace {

// The tests build a small frame in a LaufModell, run Rechne() on it and compare the returned
// Laufergebnis, the message texts, the display record and the node values with closed-form
// results. Cancel, stop, divergence and errors are provoked from inside the run: a hook on the
// display texts acts as soon as the label of a chosen load step appears. Hooks, settings and
// dialog answers therefore have to be in place before Rechne() is called. The language switch is a
// global shared by the tests, so it is set back around them. The last part runs columns below and
// beyond their buckling load.
constexpr double L = 4.0, EI = 2e4, P = 10.0;
// Tip deflection of a cantilever under an end load, P·L³/(3·EI): 10·64/60000 gives 0.010667 m,
// negative because the tip goes down. The bar is linear, so after step j of n the tests expect j/n
// of this value.
const double wVoll = -P * L * L * L / (3 * EI);

bool Enthaelt(const std::string& t, const std::string& teil) { return t.find(teil) != std::string::npos; }

// SpracheEnglisch outlives a test. It is reset before and after, so a test that sets it, or leaves
// early through a failed ASSERT, does not change the texts the next one expects.
class Rechnung : public ::testing::Test {
protected:
    void SetUp() override { SpracheEnglisch = false; }
    void TearDown() override { SpracheEnglisch = false; }
};

TEST_F(Rechnung, KonvergiertMitAnzeigeUndSchrittergebnissen)
{
    // The argument is the number of load steps, which the labels "1 / 4" to "4 / 4" below depend
    // on.
    LaufModell m(4);
    m.Kragarm(L, EI, P);
    const Laufergebnis e = m.Rechne();
    EXPECT_EQ(e.Ende, Laufende::Konvergiert);
    EXPECT_TRUE(e.Erfolgreich);
    EXPECT_TRUE(e.MitErgebnissen);
    EXPECT_EQ(e.Lastschritt, 4);
    EXPECT_LT(e.MaxUnbalanced, m.Parameter.KonvergenzFE1);
    // Ratio to the closed-form value, so the tolerance is relative: 1e-4 of about 10.7 mm.
    EXPECT_NEAR(m.Knoten[1].wY / wVoll, 1.0, 1e-4);
    EXPECT_TRUE(m.Texte().empty());
    // Step results in mm, linear in the load.
    for (int j = 0; j <= 4; ++j)
        EXPECT_NEAR(m.Zwischenpunkte[1].y[static_cast<std::size_t>(j)], wVoll * 1000 * j / 4, 1e-4 * -wVoll * 1000);
    // Index 4 is the last load step; the clamped end then carries the full moment -P·L = -40 kNm.
    EXPECT_NEAR(m.Zwischenstaebe[0].My[4], -P * L, 1e-3);
    // Display: start, labels of every step, a mark per finished step, the bar of the results.
    const Anzeigeprotokoll& a = m.Anzeige;
    EXPECT_EQ(a.Ereignisse.front(), "Start");
    // The display begins with a plain "1" before the total is shown, so four steps leave five
    // texts. The load factors below follow the same pattern, with "0" first.
    EXPECT_EQ(a.Texte(Anzeigefeld::Lastschritt), (std::vector<std::string>{"1", "1 / 4", "2 / 4", "3 / 4", "4 / 4"}));
    EXPECT_EQ(a.Texte(Anzeigefeld::Lastfaktor), (std::vector<std::string>{"0", "0,25", "0,5", "0,75", "1"}));
    EXPECT_EQ(a.Texte(Anzeigefeld::MaxFehler).front(), "unknown");
    EXPECT_EQ(a.Texte(Anzeigefeld::Status).back(), "Werte für Ergebnisdarstellung ermitteln . . .");
    EXPECT_EQ(a.Marken, 4);
    EXPECT_EQ(a.Residuen.size(), a.Texte(Anzeigefeld::Iteration).size() - 1);
    // The search proves that the entry occurs, not where it stands among the events.
    EXPECT_NE(std::find(a.Ereignisse.begin(), a.Ereignisse.end(), "Balken 4/4"), a.Ereignisse.end());
    EXPECT_NE(std::find(a.Ereignisse.begin(), a.Ereignisse.end(), "Stab Anz It = 0|Stab 0 / 0|Zeit = 0 sec"),
              a.Ereignisse.end());
    EXPECT_EQ(a.Ereignisse.back(), "Balken 0/0"); // the results of bar 0 of 1
}

TEST_F(Rechnung, ProtokollMitSchrittkoepfenUndStatistik)
{
    LaufModell m(2);
    m.Kragarm(L, EI, P);
    m.Einstellungen[EinstPos::Protokoll] = 1;
    const Laufergebnis e = m.Rechne();
    const std::string sterne(67, '*');
    // rfind with start position 0 can match at index 0 alone, so the result 0 means "begins with"
    // and npos means it does not. Step 1 of 2 carries the factor 0.5, hence 50 %.
    EXPECT_EQ(e.Protokoll.rfind(sterne + "\r\n  Lastschritt 1     Lastfaktor = 50 %\r\n" + sterne + "\r\n\r\n1. FE-Iteration\r\n", 0),
              0u);
    EXPECT_TRUE(Enthaelt(e.Protokoll, "    Anzahl der Stab-Iterationen bisher : "));
    EXPECT_TRUE(Enthaelt(e.Protokoll, "    Vektor der Knotenkräfte\r\n    Kn-Nr   F.x [kN]"));
    // Node 1 in step 1 of 2: no force in x, and 0.5 · -10 = -5 kN in y.
    EXPECT_TRUE(Enthaelt(e.Protokoll, "      1" + ZahlZuText14(0.0) + " " + ZahlZuText14(-5.0)));
    // In the first iteration the whole load of the step is still unbalanced. The value keeps its
    // sign, so it is logged as -5 and not as 5.
    EXPECT_TRUE(Enthaelt(e.Protokoll, "    MaxErr = " + ZahlZuText14(-5.0) + "\r\n\r\n"));
    EXPECT_TRUE(Enthaelt(e.Protokoll, "  Lastschritt 2     Lastfaktor = 100 %"));
    EXPECT_TRUE(Enthaelt(e.Protokoll, "Neuberechnung des Kräftevektors ergibt:\r\n   max. unbalanced load = 0 kN\r\n"));
    EXPECT_TRUE(Enthaelt(e.Protokoll, "\r\nAnzahl Stab-Iterationen = "));
    EXPECT_TRUE(Enthaelt(e.Protokoll, "\r\n\r\nbenötigte Zeit          = 0 msec\r\n"));
}

TEST_F(Rechnung, EnglischeStatistik)
{
    SpracheEnglisch = true;
    LaufModell m(1);
    m.Kragarm(L, EI, P);
    m.Einstellungen[EinstPos::Protokoll] = 1;
    // The block of nodal forces has a switch of its own. The German test above finds it in the log
    // without setting this, so here the rest of the log has to stay while this block disappears.
    m.Einstellungen[EinstPos::ProtokollKnotenkraefte] = 0;
    const Laufergebnis e = m.Rechne();
    EXPECT_TRUE(Enthaelt(e.Protokoll, "  Loadstep 1        Loadfactor = 100 %"));
    EXPECT_TRUE(Enthaelt(e.Protokoll, "Repeated calculation of vector of nodal forces:"));
    EXPECT_TRUE(Enthaelt(e.Protokoll, "\r\nNumber of beam Iterations = "));
    EXPECT_TRUE(Enthaelt(e.Protokoll, "needed time               = 0 msec\r\n"));
    EXPECT_FALSE(Enthaelt(e.Protokoll, "Vector of nodal forces"));
}

TEST_F(Rechnung, AbbruchImErstenSchrittOhneWiederherstellung)
{
    LaufModell m(3);
    m.Kragarm(L, EI, P);
    // The hook is called from within Rechne() when a display text is set. The label "1 / 3"
    // belongs to the start of step 1, so the request arrives before any step is complete.
    m.Anzeige.BeiText = [&](Anzeigefeld f, const std::string& t) {
        if (f == Anzeigefeld::Lastschritt && t == "1 / 3") m.Abbrechen.store(true);
    };
    const Laufergebnis e = m.Rechne();
    EXPECT_EQ(e.Ende, Laufende::Abgebrochen);
    // Steps count from 1, so 0 means that nothing was restored. No step had finished, which is
    // also why there are no results.
    EXPECT_EQ(e.Wiederhergestellt, 0);
    EXPECT_FALSE(e.Erfolgreich);
    EXPECT_FALSE(e.MitErgebnissen);
    // The run leaves the request set; a second run with the same flag would find it still there.
    EXPECT_TRUE(m.Abbrechen.load());
    // Seen in the assembly and again by the run: the line appears twice.
    const std::string z = "Abbruch durch den Benutzer !\r\n";
    EXPECT_EQ(e.Protokoll, z + z);
}

TEST_F(Rechnung, AbbruchOhneWiederherstellungWennAbgeschaltet)
{
    LaufModell m(3);
    m.Kragarm(L, EI, P);
    // Unlike in the test before, two steps are complete when the cancel arrives in step 3, so
    // there would be something to restore. This setting alone keeps the result at 0.
    m.Einstellungen[EinstPos::LetztesErgebnisNachAbbruch] = 0;
    m.Anzeige.BeiText = [&](Anzeigefeld f, const std::string& t) {
        if (f == Anzeigefeld::Lastschritt && t == "3 / 3") m.Abbrechen.store(true);
    };
    const Laufergebnis e = m.Rechne();
    EXPECT_EQ(e.Ende, Laufende::Abgebrochen);
    EXPECT_EQ(e.Wiederhergestellt, 0);
    EXPECT_FALSE(e.Erfolgreich);
}

TEST_F(Rechnung, StoppZeigtDenStandUndSagtDassDerSchrittFehlt)
{
    LaufModell m(3);
    m.Kragarm(L, EI, P);
    // A stop differs from a cancel: the state of the running iteration is kept and shown, and the
    // run counts as successful although step 2 is incomplete.
    m.Anzeige.BeiText = [&](Anzeigefeld f, const std::string& t) {
        if (f == Anzeigefeld::Lastschritt && t == "2 / 3") m.Stoppen.store(true);
    };
    const Laufergebnis e = m.Rechne();
    EXPECT_EQ(e.Ende, Laufende::Gestoppt);
    EXPECT_EQ(e.Lastschritt, 2);
    EXPECT_TRUE(e.Erfolgreich);
    EXPECT_TRUE(e.MitErgebnissen);
    EXPECT_EQ(m.ErgVektoren.Count(), 1);
    // Two of three steps are 66.666... %, written with two decimals and a decimal comma.
    EXPECT_TRUE(Enthaelt(e.Protokoll, "Abbruch durch den Benutzer, Darstellung des aktuellen Iterationsschrittes \r\n"
                                      "   aktueller Lastschritt = 2 / 3\r\n   aktuelle Belastung = 66,67 %\r\n"));
    const std::string nicht =
        "Lastschritt 2 von 3 wurde nicht abgeschlossen; dargestellt wird der Stand der aktuellen Iteration.";
    EXPECT_TRUE(Enthaelt(e.Protokoll, nicht));
    // The bar whose solution the stop cut short is named, then the step that was not completed.
    ASSERT_EQ(m.Texte().size(), 2u);
    EXPECT_EQ(m.Texte()[0].rfind("Die Berechnung eines oder mehrerer Stäbe hat nicht konvergiert\r\n", 0), 0u);
    // The last eight characters, "auf:   0", end the message with the list of bars, here bar 0
    // alone.
    EXPECT_EQ(m.Texte()[0].substr(m.Texte()[0].size() - 8), "auf:   0");
    EXPECT_EQ(m.Texte()[1], nicht);
    // Scaled step results: step 1 in mm.
    EXPECT_NEAR(m.Zwischenpunkte[1].y[1], wVoll * 1000 / 3, 1e-3);
}

TEST_F(Rechnung, TestabbruchOhneErgebnisse)
{
    LaufModell m(3);
    m.Kragarm(L, EI, P);
    // The preset iteration limit ends the run with neither results nor a restored step, and the
    // message has to repeat the number set here.
    m.Parameter.AbbruchIteration = 3;
    const Laufergebnis e = m.Rechne();
    EXPECT_EQ(e.Ende, Laufende::Testabbruch);
    EXPECT_FALSE(e.Erfolgreich);
    EXPECT_FALSE(e.MitErgebnissen);
    EXPECT_EQ(m.Texte(), (std::vector<std::string>{"Vordefinierter Abbruch der Berechnung vom Benutzer nach 3 Iteration !"}));
    EXPECT_FALSE(Enthaelt(e.Protokoll, "Anzahl Stab-Iterationen")); // the log is off

    // A second model with the log switched on: now the statistics have to follow the notice, which
    // the first run could not show.
    LaufModell p(3);
    p.Kragarm(L, EI, P);
    p.Parameter.AbbruchIteration = 2;
    p.Einstellungen[EinstPos::Protokoll] = 1;
    // Even with English set, the notice and the statistics line after a preset end are expected in
    // German, unlike the statistics of the completed English run above.
    SpracheEnglisch = true;
    const Laufergebnis f = p.Rechne();
    EXPECT_TRUE(Enthaelt(f.Protokoll, "\r\nVordefinierter Abbruch der Berechnung vom Benutzer nach 2 Iteration !\r\n\r\n"
                                      "Anzahl Stab-Iterationen = "));
}

TEST_F(Rechnung, DivergenzImZweitenSchrittStelltDenErstenHer)
{
    LaufModell m(2);
    m.Kragarm(L, EI, P);
    // The limit is lowered when step 2 begins. Setting it before the run would apply it to step 1
    // as well, and there might be no finished step left to restore.
    m.Anzeige.BeiText = [&](Anzeigefeld f, const std::string& t) {
        // even the smallest part of the step exceeds it
        if (f == Anzeigefeld::Lastschritt && t == "2 / 2") m.Parameter.Divergenz = 1e-3;
    };
    const Laufergebnis e = m.Rechne();
    EXPECT_EQ(e.Ende, Laufende::Divergent);
    EXPECT_EQ(e.Wiederhergestellt, 1);
    // Success here means that a converged state is on display. Ende still says Divergent, so a
    // caller who needs the reason has to look at both.
    EXPECT_TRUE(e.Erfolgreich);
    ASSERT_EQ(m.Texte().size(), 1u);
    // The step was tried in parts first: the message says how far they came.
    EXPECT_EQ(m.Texte()[0], "Max. Unbalanced Load zu groß, Divergenz-Kriterium überschritten !\r\n\r\n"
                            "Lastschritt 2 konnte auch in Teilschritten nur bis 0 % seiner Laststeigerung ins "
                            "Gleichgewicht gebracht werden.\r\n\r\n"
                            "Ergebnis vom letzten Lastschritt wird wieder hergestellt.");
    // Step 1 of 2 is back in the model: half the load, half the deflection.
    EXPECT_NEAR(m.Knoten[1].wY / (wVoll / 2), 1.0, 1e-4);
    EXPECT_TRUE(Enthaelt(e.Protokoll, "Max. Unbalanced Load zu groß, Divergenz-Kriterium überschritten !\r\n"
                                      "   aktueller Lastschritt = 2 / 2\r\n"));
    // The log setting is not touched in this test, yet the stages of the iteration, from the start
    // values to the bar results, are expected in the log.
    EXPECT_TRUE(Enthaelt(e.Protokoll, "    Startwerte übertragen      - OK\r\n    Globale Steifigkeitsmatrix - OK\r\n"
                                      "    Gleichungssystem lösen     - OK\r\n    Auflagerkräfte ermitteln   - OK\r\n"
                                      "    Stabergebnisse ermitteln   - OK\r\n    MaxErr = "));
}

// An error in step 4 after three finished steps: the error box names step 4 of 5; Yes to the
// question restores step 3.
TEST_F(Rechnung, FehlerImViertenSchrittStelltAufWunschDenDrittenHer)
{
    LaufModell m(5);
    m.Kragarm(L, EI, P);
    // The exception leaves the display callback in the middle of the run. Rechne() has to turn it
    // into the outcome Fehler instead of passing it on to its caller.
    m.Anzeige.BeiText = [](Anzeigefeld f, const std::string& t) {
        if (f == Anzeigefeld::Lastschritt && t == "4 / 5") throw std::runtime_error("Testfehler");
    };
    // The answers are used in the order they are queued: OK closes the error box, Yes answers the
    // question whether to restore.
    m.Dialoge.Antworte(platform::mrOk);
    m.Dialoge.Antworte(platform::mrYes);
    const Laufergebnis e = m.Rechne();
    EXPECT_EQ(e.Ende, Laufende::Fehler);
    EXPECT_EQ(e.Wiederhergestellt, 3);
    EXPECT_TRUE(e.Erfolgreich);
    ASSERT_EQ(m.Texte().size(), 2u);
    EXPECT_EQ(m.Texte()[0], "Während der Iteration trat folgender Fehler auf:\r\n   Testfehler\r\n\r\n"
                            "   aktueller Lastschritt = 4 / 5\r\n   aktuelle Belastung    = 80 %\r\n"
                            "   max. unbalanced load  = 0,02 kN\r\n");
    EXPECT_EQ(m.Dialoge.Protokoll()[1].knoepfe, platform::Knopf::JaNein);
    EXPECT_EQ(m.Texte()[1], "Soll das letzte konvergente Ergebnis dargestellt werden?");
    // Step 3 of 5 has the load factor 0.6, so the tip is expected at 0.6 · -10.667 = -6.4 mm.
    EXPECT_NEAR(m.Knoten[1].wY / (wVoll * 0.6), 1.0, 1e-4);
    EXPECT_TRUE(Enthaelt(e.Protokoll, "\r\n\r\n\r\n\r\nWährend der Iteration trat folgender Fehler auf:"));
    EXPECT_TRUE(Enthaelt(e.Protokoll, "Stelle Ergebnisse des 3. Lastschrittes wieder her:\r\n    Lastfaktor = " +
                                          ZahlZuText14(0.6)));
}

TEST_F(Rechnung, FehlerOhneWiederherstellungBeiNein)
{
    LaufModell m(5);
    m.Kragarm(L, EI, P);
    m.Anzeige.BeiText = [](Anzeigefeld f, const std::string& t) {
        if (f == Anzeigefeld::Lastschritt && t == "2 / 5") throw std::runtime_error("Testfehler");
    };
    m.Dialoge.Antworte(platform::mrOk);
    // Step 1 has converged and could be restored, but No declines it, so the run ends without
    // success.
    m.Dialoge.Antworte(platform::mrNo);
    const Laufergebnis e = m.Rechne();
    EXPECT_EQ(e.Ende, Laufende::Fehler);
    EXPECT_EQ(e.Wiederhergestellt, 0);
    EXPECT_FALSE(e.Erfolgreich);
}

TEST_F(Rechnung, SingulaereMatrixIstEinFehler)
{
    LaufModell m(1);
    const int q = m.Linear(EI);
    const int a = m.NeuerKnoten(0, 0);
    const int b = m.NeuerKnoten(L, 0);
    // Both nodes are created without the support flag, so the bar can move as a rigid body and the
    // stiffness matrix has no inverse.
    m.Stab(a, b, q); // nothing holds the bar
    m.Knotenlast(1, KnotenlastArt::KraftY, P);
    const Laufergebnis e = m.Rechne();
    EXPECT_EQ(e.Ende, Laufende::Fehler);
    ASSERT_FALSE(m.Texte().empty());
    EXPECT_TRUE(Enthaelt(m.Texte()[0], "   Steifigkeitsmatrix singulär\r\n"));
    EXPECT_TRUE(Enthaelt(e.Protokoll, "\r\nSteifigkeitsmatrix singulär !!!\r\n"));
}

// A mechanism the check cannot see: the bar ends in a hinge at a free node, so nothing holds
// the node's rotation. The message names that node and direction and the bar at it.
TEST_F(Rechnung, SingulaereMatrixNenntKnotenUndRichtung)
{
    for (const bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        LaufModell m(1);
        const int q = m.Linear(EI);
        const int a = m.NeuerKnoten(0, 0, true);
        const int b = m.NeuerKnoten(L, 0);
        // The two triples tell which of x, y and phi connect the bar to its start and end node.
        // The 0 releases the rotation at b, so no bar gives that node any stiffness in phi.
        m.Stab(a, b, q, {{1, 1, 1}}, {{1, 1, 0}});
        m.Knotenlast(b, KnotenlastArt::KraftY, P);
        const Laufergebnis e = m.Rechne();
        EXPECT_EQ(e.Ende, Laufende::Fehler);
        ASSERT_FALSE(m.Texte().empty());
        const std::string stelle = englisch ? "   at node 1 in direction phi (beams 0)\r\n"
                                            : "   bei Knoten 1 in Richtung phi (Stäbe 0)\r\n";
        EXPECT_TRUE(Enthaelt(m.Texte()[0], (englisch ? "   K-Matrix singular\r\n" : "   Steifigkeitsmatrix singulär\r\n") +
                                               stelle))
            << m.Texte()[0];
        EXPECT_TRUE(Enthaelt(e.Protokoll, stelle)) << e.Protokoll;
    }
    SpracheEnglisch = false;
}

TEST_F(Rechnung, KeineLastschritteSindEinFehler)
{
    LaufModell m(1);
    m.Kragarm(L, EI, P);
    // The number of steps is overwritten after the model is built, so the run itself has to reject
    // zero steps instead of reporting an empty success.
    m.Parameter.AnzLastschritte = 0;
    const Laufergebnis e = m.Rechne();
    EXPECT_EQ(e.Ende, Laufende::Fehler);
    EXPECT_FALSE(e.Erfolgreich);
}

// A final state above the convergence limit keeps its results but is no success.
TEST_F(Rechnung, NichtKonvergierterEndzustandIstKeinErfolg)
{
    LaufModell m(1);
    m.Kragarm(L, EI, P);
    // A residual counts as converged when it lies below the limit, and no magnitude lies below
    // zero. The run thus misses the criterion however good its solution is.
    m.Parameter.KonvergenzFE1 = 0.0;
    const Laufergebnis e = m.Rechne();
    EXPECT_EQ(e.Ende, Laufende::NichtKonvergiert);
    EXPECT_FALSE(e.Erfolgreich);
    // Results and success are separate: the values are there to be shown, but Erfolgreich tells
    // the caller not to rely on them.
    EXPECT_TRUE(e.MitErgebnissen);
    EXPECT_EQ(m.ErgVektoren.Count(), 1);
    ASSERT_EQ(m.Texte().size(), 1u);
    EXPECT_EQ(m.Texte()[0].rfind("Keine konvergente Lösung erreicht !\r\n\r\n"
                                 "Die Ergebnisse werden angezeigt, sind aber falsch oder ungenau !!!\r\n"
                                 "max. unbalanced load = ",
                                 0),
              0u);
    // The last 14 characters, line end included, hold the limit of 0 kN. The residual before it is
    // left out of the comparison because it is mere rounding and has no fixed value.
    EXPECT_EQ(m.Texte()[0].substr(m.Texte()[0].size() - 14), " kN  >  0 kN\r\n");
    EXPECT_TRUE(Enthaelt(e.Protokoll, "Keine konvergente Lösung erreicht\r\n"));
}

// The user ends the run at a failed section stiffness in step 2: step 1 is restored.
TEST_F(Rechnung, SteifigkeitsabbruchStelltDenVorigenSchrittHer)
{
    LaufModell m(3);
    m.Kragarm(L, EI, P);
    // The linear section of the cantilever becomes a reinforced-concrete one, so that the section
    // library is asked and can refuse. EI is the same for both signs and in the library, which
    // keeps the closed-form deflection valid for step 1.
    TQuerschnitt& q = m.Querschnitte[0];
    q.Typ = QSTyp::Stahlbeton;
    q.v = 1;
    q.Benutzt = true;
    q.EI_p = q.EI_n = EI;
    q.EA_p = q.EA_n = 1e6;
    q.ExtraVar[4] = 1e14;
    m.Bibliothek.EI = EI;
    // With three steps the factor is 1/3 in step 1, which passes, and 2/3 in step 2, which fails.
    // The run therefore ends in step 2 with one finished step behind it.
    m.Bibliothek.LinearGelingt = [](const Schrittfaktoren& f) { return f.FaktorSchwinden < 0.5; };
    m.Dialoge.Antworte(platform::mrNo);
    const Laufergebnis e = m.Rechne();
    EXPECT_EQ(e.Ende, Laufende::Steifigkeitsabbruch);
    EXPECT_EQ(e.Lastschritt, 2);
    EXPECT_EQ(e.Wiederhergestellt, 1);
    EXPECT_NEAR(m.Knoten[1].wY / (wVoll / 3), 1.0, 1e-3);
}

// A straight cantilever column under its axial load, in one step: stable below its buckling
// load and under tension, unstable on the straight branch beyond it (no success, the log says
// why), in one bar and in four.
struct SaeulenFall {
    const char* name;
    double lastFaktor; // of the buckling load π²EI/(4L²), compression positive
    int staebe;
    bool stabil;
};

class Saeule : public ::testing::TestWithParam<SaeulenFall> {};

TEST_P(Saeule, StabilitaetDesEndzustandes)
{
    const SaeulenFall& f = GetParam();
    // This fixture does not derive from Rechnung, so the language is set here; the log text
    // searched for below is German.
    SpracheEnglisch = false;
    LaufModell m(1);
    // Euler load of a column clamped at the foot and free at the top, with buckling length 2·Ls:
    // π²·10000/(4·25) = 987 kN.
    const double Ls = 5.0, EIs = 1e4, Pk = std::numbers::pi * std::numbers::pi * EIs / (4 * Ls * Ls);
    const int q = m.Linear(EIs, 1e7);
    int unten = m.NeuerKnoten(0, 0, true);
    // Bars are stacked from the clamped foot upwards, each starting at the node where the last one
    // ended. Four bars put nodes at 1.25, 2.5, 3.75 and 5 m.
    for (int i = 1; i <= f.staebe; ++i) {
        const int oben = m.NeuerKnoten(0, Ls * i / f.staebe);
        m.Stab(unten, oben, q);
        unten = oben;
    }
    // After the loop `unten` is the top node. A positive factor compresses: 0.8 gives about 790 kN
    // of compression, -1.5 about 1480 kN of tension.
    m.Knotenlast(unten, KnotenlastArt::KraftY, f.lastFaktor * Pk);
    const Laufergebnis e = m.Rechne();
    // An unstable end state is reported as NichtKonvergiert although its residual is within the
    // limit, so the residual alone does not decide the outcome.
    EXPECT_EQ(e.Ende, f.stabil ? Laufende::Konvergiert : Laufende::NichtKonvergiert);
    EXPECT_EQ(e.Erfolgreich, f.stabil);
    EXPECT_LT(e.MaxUnbalanced, m.Parameter.KonvergenzFE1); // in equilibrium either way
    EXPECT_EQ(Enthaelt(e.Protokoll, "Instabiles Gleichgewicht"), !f.stabil) << e.Protokoll;
    // Nothing pushes the column sideways, so it stays straight even beyond the buckling load. The
    // displacements give no hint of the instability; it has to come from a check of the
    // equilibrium itself.
    EXPECT_NEAR(m.Knoten[unten].wX, 0.0, 1e-12); // straight
}

// The second buckling load of this column is 9 times the first. At the factor 10 two modes are
// unstable and the determinant of the stiffness matrix is positive again, so a check of its sign
// alone would miss this case. The names become parts of the test names and must be unique, without
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Knicklast, Saeule,
                         ::testing::Values(SaeulenFall{"Zug", -1.5, 1, true}, SaeulenFall{"UnterKnicklast", 0.8, 1, true},
                                           SaeulenFall{"UeberKnicklast", 1.5, 1, false},
                                           SaeulenFall{"VierStaebeUnterKnicklast", 0.9, 4, true},
                                           SaeulenFall{"VierStaebeUeberKnicklast", 1.2, 4, false},
                                           SaeulenFall{"VierStaebeUeberZweiterKnicklast", 10.0, 4, false}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
