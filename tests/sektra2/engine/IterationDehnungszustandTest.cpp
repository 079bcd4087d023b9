/*
 * Runs the Newton search for the strain plane eps0 + ky*y + kz*z that balances given N, My and Mz,
 * and compares its result record and protocol text with expected values. Rechne fills the global
 * record, captures the protocol through a redirected text sink and returns whether the search
 * succeeded. The sections range from linear material, whose rows can be predicted, through
 * reinforced concrete below, near and above its capacity, to one without stiffness. When the
 * Newton trials give up, a safety iteration supplies either a scaled answer or new start values.
 * The last two tests check the scoped iteration limit and text redirection.
 */
#include "IterationsQuerschnitte.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/IterationDehnungszustand.h"
#include "sektra2/engine/IterationsGrenze.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/TextAusgabe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

using namespace sektra2;

namespace {

// Counts the lines that start with anfang. The search key carries the preceding line break, so a
// match in the middle of a line does not count, nor does the very first line of the text.
int Zeilen(const std::string& text, const std::string& anfang)
{
    int n = 0;
    for (std::size_t p = 0; (p = text.find("\r\n" + anfang, p)) != std::string::npos; ++p) ++n;
    return n;
}

bool Enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// The sink is declared before the redirection because members are destroyed in reverse order: the
// output is switched back while the sink still exists.
class Dehnungszustand : public iterquer::Fixture {
protected:
    bool Rechne(double N, double My, double Mz)
    {
        // Clearing the record keeps results of an earlier run from satisfying a later check.
        Rechenwerte = {};
        Rechenwerte.N = N;
        Rechenwerte.My = My;
        Rechenwerte.Mz = Mz;
        // An odd setting turns the protocol on; a converging run shows none otherwise, and the row
        // checks would have no text to read.
        Einstellungen[EditorPos::IterationsProtokolle] = 1;
        // Emptied for each run, so that index 0 as well as back() belongs to the current call.
        senke.Leeren();
        const bool ok = IteriereDehnungszustand(Rechenwerte);
        protokoll = senke.Dokumente().empty() ? std::string() : senke.Dokumente().back().Text;
        return ok;
    }

    AufzeichnendeTextSenke senke;
    TextausgabeUmleitung umleitung{senke};
    std::string protokoll;
};

// With linear material the resultants are linear in eps0, ky and kz, so the first Newton step
// already lands on the solution. Row 2 may appear to confirm it, row 3 may not.
TEST_F(Dehnungszustand, LinearerQuerschnittKonvergiertSofort)
{
    iterquer::BaueLinearesRechteck(EditorQuerschnitt, -0.1, -0.2, 0.3, 0.3, 30000.0);
    testquer::Punkt(EditorQuerschnitt, 0.0, 0.25, 3.0, 1);
    testquer::Punkt(EditorQuerschnitt, 0.2, -0.1, 2.0, 1);
    BaustoffListe[0].Beton = true;  // a linear concrete
    Vorbereiten();
    ASSERT_TRUE(Rechne(-150.0, 12.0, -4.0));
    EXPECT_LE(Zeilen(protokoll, " 2 |"), 1);
    EXPECT_EQ(Zeilen(protokoll, " 3 |"), 0);
    EXPECT_NEAR(Rechenwerte.NGefunden, -150.0, 1e-8);
    EXPECT_NEAR(Rechenwerte.MyGefunden, 12.0, 1e-8);
    EXPECT_NEAR(Rechenwerte.MzGefunden, -4.0, 1e-8);
    EXPECT_EQ(Sicherheitsfaktor, 1.0);
    // The record's plane carries the forces.
    double N = 0, My = 0, Mz = 0;
    // Integrating the returned plane again ties eps0, ky and kz to the forces; NGefunden alone
    // would not show that the plane belongs to them.
    ResultantenAusDehnung(N, My, Mz, Rechenwerte.eps0, Rechenwerte.ky, Rechenwerte.kz, Stahl, AnzStahl);
    EXPECT_NEAR(N, -150.0, 1e-8);
    // The angle is 90° minus the direction of (kz, ky): ky = 0 with kz > 0 gives 90°, equal
    // positive curvatures give 45°.
    const double w = (std::numbers::pi / 2.0 - std::atan2(Rechenwerte.ky, Rechenwerte.kz)) * 180.0 / std::numbers::pi;
    EXPECT_DOUBLE_EQ(Rechenwerte.Nulllinienwinkel, w);
    // The intercept is where the strain vanishes on an axis: eps0 + ky*y = 0 at z = 0 gives y =
    // -eps0/ky.
    EXPECT_DOUBLE_EQ(Rechenwerte.yAchsenabschnitt, -Rechenwerte.eps0 / Rechenwerte.ky);
    EXPECT_DOUBLE_EQ(Rechenwerte.zAchsenabschnitt, -Rechenwerte.eps0 / Rechenwerte.kz);
    // Extreme strains: corners and bars by hand from the plane.
    const auto e = [&](double y, double z) { return Rechenwerte.eps0 + Rechenwerte.ky * y + Rechenwerte.kz * z; };
    // A plane takes its extremes over a rectangle at the corners, so four values are enough.
    EXPECT_DOUBLE_EQ(Rechenwerte.BetonMin, std::min({e(-0.1, -0.2), e(0.3, -0.2), e(0.3, 0.3), e(-0.1, 0.3)}));
    EXPECT_DOUBLE_EQ(Rechenwerte.StahlMax, std::max(e(0.0, 0.25), e(0.2, -0.1)));
}

TEST_F(Dehnungszustand, SprungWirdGedaempft)
{
    // A uniform prestrain of 1 mm/m everywhere: the elastic start is off by exactly that in
    // eps0, so every Newton step moves eps0 alone; k.y and k.z stay, and a large step is taken
    // to a third, leaving 2/3 of the error: Delta = (4/9)^k is damped down to k = 6
    // (0.0077 > 0.005), the step of 0.0034 is not, and the next row has converged.
    iterquer::BaueLinearesRechteck(EditorQuerschnitt, -0.1, -0.2, 0.3, 0.3, 30000.0);
    testquer::Punkt(EditorQuerschnitt, 0.0, 0.25, 3.0, 1);
    // Concrete group and bar group get the same prestrain. Different values would also demand a
    // change of curvature, and the step count below would no longer hold.
    GruppenListe[0].Eps0 = 1.0;
    BewGrListe[1].Eps0 = 1.0;
    Vorbereiten();
    ASSERT_TRUE(Rechne(-150.0, 12.0, -4.0));
    const std::string sprung = "Lösung springt evtl., Verbesserung des Dehnungszustands wurde gedämpft.\r\n";
    int n = 0;
    for (std::size_t p = 0; (p = protokoll.find(sprung, p)) != std::string::npos; ++p) ++n;
    // Delta is the square of the remaining error (2/3)^k. Steps k = 0 to 6 are damped, which makes
    // seven messages; row 8 takes the full step and row 9 finds the solution, so there is no row
    // 10.
    EXPECT_EQ(n, 7);
    EXPECT_EQ(Zeilen(protokoll, " 9 |"), 1);
    EXPECT_EQ(Zeilen(protokoll, "10 |"), 0);
    EXPECT_NEAR(Rechenwerte.NGefunden, -150.0, 1e-8);
    EXPECT_NEAR(Rechenwerte.MzGefunden, -4.0, 1e-8);
}

// Fixes the sign convention: strain is positive in tension, and a positive My stretches the edge
// at z = +0.25 while the one at z = -0.25 is compressed.
TEST_F(Dehnungszustand, PositivesMyDehntDenRandMitGrossemZ)
{
    iterquer::BaueLinearesRechteck(EditorQuerschnitt, -0.15, -0.25, 0.15, 0.25, 30000.0);
    Vorbereiten();
    ASSERT_TRUE(Rechne(0.0, 50.0, 0.0));
    EXPECT_GT(Rechenwerte.kz, 0.0);
    EXPECT_GT(Rechenwerte.eps0 + Rechenwerte.kz * 0.25, 0.0);
    EXPECT_LT(Rechenwerte.eps0 - Rechenwerte.kz * 0.25, 0.0);
    // No component of the record's plane is exactly 0.
    EXPECT_EQ(Rechenwerte.ky, 1e-12);
    EXPECT_NE(Rechenwerte.eps0, 0.0);
}

TEST_F(Dehnungszustand, StahlbetonImGebrauchszustand)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    ASSERT_TRUE(Rechne(-200.0, 100.0, 10.0));
    // Exactly 1.0 means that the given forces themselves are in equilibrium; a scaled answer would
    // carry another factor.
    EXPECT_EQ(Sicherheitsfaktor, 1.0);
    EXPECT_NEAR(Rechenwerte.NGefunden, -200.0, 1e-6);
    EXPECT_NEAR(Rechenwerte.MyGefunden, 100.0, 1e-6);
    EXPECT_NEAR(Rechenwerte.MzGefunden, 10.0, 1e-6);
    EXPECT_GE(Rechenwerte.BetonMin, -3.5);
    EXPECT_FALSE(Enthaelt(protokoll, "Sicherheitsnachweis"));
}

// No plane balances 300 kNm when the section carries about 215.79. The call still returns true,
// but the record then holds the ultimate state with a factor of about 215.79/300 = 0.719.
TEST_F(Dehnungszustand, UeberDerTragfaehigkeitFolgtDerSicherheitsnachweis)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    ASSERT_TRUE(Rechne(0.0, 300.0, 0.0));
    // γ = Mu/M with Mu ≈ 215.8 kNm (hand calculation in the safety tests).
    EXPECT_LT(Sicherheitsfaktor, 1.0);
    EXPECT_NEAR(Sicherheitsfaktor, 215.79 / 300.0, 0.005);
    // The moment found is the reduced one and not the 300 kNm asked for, so a caller has to look
    // at the factor as well as at the return value.
    EXPECT_NEAR(Rechenwerte.MyGefunden, 215.79, 1.1);
    EXPECT_TRUE(Enthaelt(protokoll, "Sicherheitsnachweis war erfolgreich mit gamma = " +
                                        ZahlZuText(8, 1, Sicherheitsfaktor) + "\r\n"));
    EXPECT_EQ(MaxIterationen, 50);
}

TEST_F(Dehnungszustand, ZweiterDurchgangVomSicherheitsnachweis)
{
    // Near the capacity with few iterations the Newton trials give up; the safety iteration
    // finds γ slightly above 1 and its ultimate plane is the start of a second pass.
    iterquer::Baue30x50(EditorQuerschnitt);
    for (auto& p : PktListe)
        if (p->IstStab() && std::fabs(p->yReal) > 0.09) p->zReal = -0.2;
    Vorbereiten();
    const std::string kopf = "NR |     eps.0 |       k.y |       k.z |       N.x |       M.y |       M.z |     Det J | Delta*1E-6";
    {
        // The block ends the lowered limit before MaxIterationen is compared with 50 further down.
        IterationsGrenze grenze(6);
        ASSERT_TRUE(Rechne(-2800.0, 50.0, 0.0));
    }
    // The factor is back at 1.0 although the safety iteration found a γ above it, because the
    // second pass reached the forces asked for.
    EXPECT_EQ(Sicherheitsfaktor, 1.0);
    EXPECT_NEAR(Rechenwerte.NGefunden, -2800.0, 1e-6);
    EXPECT_NEAR(Rechenwerte.MyGefunden, 50.0, 1e-6);
    // Starting at position 1 skips the header at the top of the text. Repeated trials print no
    // header of their own, so the next one marks the second pass.
    const std::size_t zweiter = protokoll.find(kopf, 1);
    ASSERT_NE(zweiter, std::string::npos);
    const std::size_t gamma = protokoll.find("Sicherheitsnachweis war erfolgreich mit gamma = 1.00");
    ASSERT_NE(gamma, std::string::npos);
    EXPECT_LT(gamma, zweiter);
    EXPECT_EQ(MaxIterationen, 50);

    {
        IterationsGrenze grenze(4);
        // Four steps are too few for the second pass too, and then the call returns false instead
        // of settling for the scaled state.
        EXPECT_FALSE(Rechne(-2800.0, 50.0, 0.0));
    }
    const std::string schluss = "Neue Startwerte aus Sicherheitsnachweis führten zu keiner konvergenten Lösung!\r\n"
                                "Abbruch der Iteration nach 4 Schritten.\r\n";
    EXPECT_EQ(protokoll.substr(protokoll.size() - schluss.size()), schluss);
}

TEST_F(Dehnungszustand, ProtokollNurAufWunsch)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    for (int einstellung : {0, 2, 1, 3}) {
        Rechenwerte = {};
        // The record is filled by hand here because Rechne would overwrite the setting under test
        // with 1.
        Rechenwerte.My = 50.0;
        Einstellungen[EditorPos::IterationsProtokolle] = einstellung;
        senke.Leeren();
        ASSERT_TRUE(IteriereDehnungszustand(Rechenwerte));
        EXPECT_EQ(senke.Dokumente().size(), einstellung % 2 == 1 ? 1u : 0u) << einstellung;
    }
}

TEST_F(Dehnungszustand, ProtokollAufbau)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    ASSERT_TRUE(Rechne(-100.0, 60.0, 0.0));
    ASSERT_EQ(senke.Dokumente().size(), 1u);
    EXPECT_EQ(senke.Dokumente()[0].Titel, "Iteration Dehnungszustand");
    const std::string kopf =
        "NR |     eps.0 |       k.y |       k.z |       N.x |       M.y |       M.z |     Det J | Delta*1E-6\r\n"
        "---+-----------+-----------+-----------+-----------+-----------+-----------+-----------+-----------\r\n"
        " 1 |";
    EXPECT_EQ(protokoll.substr(0, kopf.size()), kopf);
    // Row: number, seven columns of 10 characters with " |", Delta·1e6.
    const std::string zeile1 = protokoll.substr(kopf.size() - 4, protokoll.find("\r\n", kopf.size()) - kopf.size() + 4);
    // 4 + 7*12 + 10 = 98 characters; the Delta column closes the row without a " |".
    EXPECT_EQ(zeile1.size(), 4u + 7u * 12u + 10u);
    const std::string legende =
        "\r\n\r\n"
        "eps0    = Dehnung im Koordinatenursprung\r\n"
        "ky/kz   = Krümmung um die y-Achse / um die z-Achse\r\n"
        "N/My/Mz = Schnittgrößen\r\n"
        "Det J   = Determinante der Jacobimatrix\r\n"
        "Delta   = Betrag des Verbesserungsvektors für die Lösung\r\n"
        "          (wird kleiner bei Konvergenz der Lösung)\r\n";
    EXPECT_EQ(protokoll.substr(protokoll.size() - legende.size()), legende);

    SpracheEnglisch = true;
    ASSERT_TRUE(Rechne(-100.0, 60.0, 0.0));
    EXPECT_EQ(senke.Dokumente()[0].Titel, "Iteration for Strain Distribution");
    EXPECT_TRUE(Enthaelt(protokoll, "\r\n          (is getting smaller for a convergent solution)\r\n"));
}

// Modulus 0 makes each resultant and the whole Jacobian zero, so each trial stops in its first
// row. This walks through the full fallback chain: plain, damped, changed start values with
// damping, then the safety iteration.
TEST_F(Dehnungszustand, OhneSteifigkeitAlleVersucheUndAbbruch)
{
    const int m = testquer::Material(EditorQuerschnitt, testmat::Linear(0.0));
    testquer::Rechteck(EditorQuerschnitt, m, -0.1, -0.1, 0.1, 0.1);
    testquer::Gruppe(EditorQuerschnitt, -1);
    testquer::Gruppe(EditorQuerschnitt, m);
    testquer::Punkt(EditorQuerschnitt, 0.0, -0.05, 1.0, 1);
    testquer::Punkt(EditorQuerschnitt, 0.0, 0.05, 1.0, 1);
    Vorbereiten();
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung dialogUmleitung(dialoge);

    EXPECT_FALSE(Rechne(0.0, 10.0, 0.0));
    // The rows end after Det J, since a singular matrix yields no step whose Delta could be
    // printed. The third trial starts from eps0 = -0.8.
    const std::string erwartet =
        " 1 |    0.0000 |    0.0000 |    0.0000 |    0.0000 |    0.0000 |    0.0000 |    0.0000 |\r\n"
        "Jacobimatrix beim Dehnungszustand singulär !\r\n"
        "Abbruch der Berechnung des Dehnungszustandes !\r\n"
        "Neuer Versuch mit Dämpfung der ersten 20 Schritte, gleiche Startwerte:\r\n"
        " 1 |    0.0000 |    0.0000 |    0.0000 |    0.0000 |    0.0000 |    0.0000 |    0.0000 |\r\n"
        "Jacobimatrix beim Dehnungszustand singulär !\r\n"
        "Abbruch der Berechnung des Dehnungszustandes !\r\n"
        "Neuer Versuch mit geänderten Startwerten + Dämpfung:\r\n"
        " 1 |   -0.8000 |    0.0000 |    0.0000 |    0.0000 |    0.0000 |    0.0000 |    0.0000 |\r\n"
        "Jacobimatrix beim Dehnungszustand singulär !\r\n"
        "Abbruch der Berechnung des Dehnungszustandes, anschließender Sicherheitsnachweis.\r\n";
    EXPECT_TRUE(Enthaelt(protokoll, erwartet)) << protokoll;
    const std::string schluss = "Sicherheitsnachweis war ebenfalls nicht erfolgreich!\r\n"
                                "Abbruch der Iteration nach 1 Schritten.\r\n";
    EXPECT_EQ(protokoll.substr(protokoll.size() - schluss.size()), schluss);
    // The three failed trials report in the protocol alone; the single dialog comes from the
    // safety iteration.
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "Jacobimatrix beim Sicherheitsnachweis singulär");
    EXPECT_EQ(Rechenwerte.eps0, 1e-12);
    EXPECT_EQ(Rechenwerte.ky, 1e-12);
    EXPECT_EQ(Rechenwerte.kz, 1e-12);
}

TEST(IterationsGrenze, StelltDenWertAufJedemWegZurueck)
{
    // Set explicitly, because this test runs without the fixture and must not depend on what ran
    // before it.
    MaxIterationen = 50;
    {
        IterationsGrenze grenze(30);
        EXPECT_EQ(MaxIterationen, 30);
    }
    EXPECT_EQ(MaxIterationen, 50);
    try {
        IterationsGrenze grenze(10);
        // Unwinding destroys grenze before the handler is entered, which is what puts the limit
        // back on this path.
        throw std::runtime_error("Abbruch");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(MaxIterationen, 50);
}

TEST(TextAusgabe, StandardVerwirftUmleitungStelltZurueck)
{
    TextSenke& standard = Textausgabe();
    standard.ShowNewText("T", "x");  // discarded
    AufzeichnendeTextSenke senke;
    {
        TextausgabeUmleitung umleitung(senke);
        Textausgabe().ShowNewText("Titel", "Text");
    }
    // Comparing addresses proves that the same default sink is active again, not merely one that
    // also discards its text.
    EXPECT_EQ(&Textausgabe(), &standard);
    ASSERT_EQ(senke.Dokumente().size(), 1u);
    EXPECT_EQ(senke.Dokumente()[0].Titel, "Titel");
    EXPECT_EQ(senke.Dokumente()[0].Text, "Text");
    // The setter returns the sink that was active until now, which confirms the restored default a
    // second time.
    EXPECT_EQ(SetzeTextausgabe(nullptr), &standard);
}

} // namespace
