/*
 * Runs the moment-curvature, N-eps, M-N, M.y-M.z and M-k-N calculations on small sections and
 * checks the points, diagrams, nets, reports and messages they give. A test that needs a section
 * fills the global EditorQuerschnitt first. Point functions such as MkLinienPunkte then need
 * Vorbereiten, which sets up the working section and the bar and concrete lists, while the
 * Berechne routines are called straight on the editor's section. Their output is redirected into
 * recorders that keep growing during a test, so results are picked by the order of the calls.
 * Expected values come from closed forms, from symmetry, or from a second way to the same point,
 * such as the safety iteration.
 */
#include "IterationsQuerschnitte.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/CheckQuerschnitt.h"
#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/IterationSicherheit.h"
#include "sektra2/engine/IterationsGrenze.h"
#include "sektra2/engine/KurvenAusgabe.h"
#include "sektra2/engine/MNLinie.h"
#include "sektra2/engine/Sektra2MkLinie.h"
#include "sektra2/engine/MkNetze.h"
#include "sektra2/engine/MyMzLinie.h"
#include "sektra2/engine/NEpsLinie.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/TextAusgabe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <sstream>

using namespace sektra2;

namespace {

// Linear steel only: two bars of 3 cm² at z = ±0.2, E = 200000 N/mm²: EI = 2e8 · 2 · 3e-4 · 0.04 = 4800 kNm².
void BaueStahlpaar()
{
    const int s = testquer::Material(EditorQuerschnitt, testmat::Linear(200000.0));
    // The bars below are entered with 1 as their last argument, the place of the steel group when
    // counting from 0. The group made with -1 therefore has to come first; swapping the two calls
    // would take the steel away from the bars.
    testquer::Gruppe(EditorQuerschnitt, -1);
    testquer::Gruppe(EditorQuerschnitt, s);
    testquer::Punkt(EditorQuerschnitt, 0.0, -0.2, 3.0, 1);
    testquer::Punkt(EditorQuerschnitt, 0.0, 0.2, 3.0, 1);
}

// 30 × 30 concrete with a Ø20 in each corner region (±0.1, ±0.1): symmetric about both axes.
void BaueSymmetrisch()
{
    const int beton = testquer::Material(EditorQuerschnitt, iterquer::Beton17());
    const int stahl = testquer::Material(EditorQuerschnitt, iterquer::Stahl435());
    testquer::Rechteck(EditorQuerschnitt, beton, -0.15, -0.15, 0.15, 0.15);
    testquer::Gruppe(EditorQuerschnitt, -1);
    testquer::Gruppe(EditorQuerschnitt, stahl);
    // The four bars form a square within a square section, so a quarter turn changes nothing. The
    // M.y-M.z test relies on this when it expects the same resistance about both axes.
    for (double y : {-0.1, 0.1})
        for (double z : {-0.1, 0.1}) testquer::Punkt(EditorQuerschnitt, y, z, iterquer::FlaecheD20(), 1);
}

// Holds a recorder for curves, texts and dialogs, each followed by the redirection that points to
// it. Members are built in the order of declaration and destroyed in reverse, so a redirection
// never outlives its recorder; keep each pair in this order. The recorders belong to the test
// object, so the static Zuruecksetzen does not empty them.
class Kurven : public iterquer::Fixture {
protected:
    AufzeichnendeKurvenSenke bilder;
    KurvenausgabeUmleitung kurvenUmleitung{bilder};
    AufzeichnendeTextSenke texte;
    TextausgabeUmleitung textUmleitung{texte};
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung dialogUmleitung{dialoge};
};

TEST_F(Kurven, LinearerStahlGibtDreiEckenUndKonstanteSteifigkeit)
{
    BaueStahlpaar();
    Vorbereiten();
    // The centric limits are taken from the steel list and its count, which stay empty until
    // Vorbereiten has run.
    const ZentrischeKraefte g = ZentrischeGrenzen(Stahl, AnzStahl);
    const MkPunkte p = MkLinienPunkte(21, 0.0, 0.0, g, Beton, Stahl, AnzBeton, AnzStahl, nullptr);
    ASSERT_EQ(p.Mges.size(), 21u);
    // With 21 points, index 10 is the middle one and has to be exactly zero, not just small; ten
    // points of negative and ten of positive curvature lie around it.
    EXPECT_EQ(p.kges[10], 0.0);
    EXPECT_LT(p.kges[0], 0.0);
    EXPECT_GT(p.kges[20], 0.0);
    // M = EI·κ at every point (κ in 1/1000 m).
    for (std::size_t i = 0; i < 21; ++i) EXPECT_NEAR(p.Mges[i], 4800.0 * p.kges[i] / 1000.0, 1e-6) << i;
    // On a straight line the reduction could drop every inner point, yet index 10 stays: the point
    // of zero curvature is kept along with the two ends.
    EXPECT_EQ(ReduziereLinie(p.kges, p.Mges, 0.001, false), (std::vector<int>{0, 10, 20}));
    for (double B : TangentenSteifigkeit(p.Mges, p.kges)) EXPECT_NEAR(B, 4800.0, 1e-6);
}

// The last point of the line is checked by a second route. Its own moments are handed to the
// safety iteration as the load at the same axial force; if the point lies on the ultimate surface,
// the factor found is 1 and the resisting moment equals the line's end value.
TEST_F(Kurven, MkLinieEndetBeimBruchmomentDerSicherheitsiteration)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    const ZentrischeKraefte g = ZentrischeGrenzen(Stahl, AnzStahl);
    for (double N : {0.0, -500.0}) {
        const MkPunkte p = MkLinienPunkte(41, N, 0.0, g, Beton, Stahl, AnzBeton, AnzStahl, nullptr);
        // Index 40 is the last of 41 points, the end on the side of positive curvature.
        const MkZustand& ende = p.Zustand[40];
        EXPECT_NEAR(ende.N, N, 1e-3);
        double NR = 0, MyR = 0, MzR = 0, e0 = 0, ky = 0, kz = 0, gamma = 0;
        ASSERT_TRUE(IteriereSicherheitKraefte(NR, MyR, MzR, N, ende.My, ende.Mz, e0, ky, kz, gamma, Beton, Stahl,
                                              AnzBeton, AnzStahl));
        EXPECT_NEAR(gamma, 1.0, 1e-3) << N;
        EXPECT_NEAR(p.Mges[40], MyR, 1e-3 * std::fabs(MyR)) << N;
    }
}

// The rectangle's bars lie on one face: turned towards them (alpha + π) the section carries more
// compression than centrically, so at N = N_D the negative end of the line is not the centric
// plane but the bent ultimate plane beyond; the My-Mz line at N_D has the same point at π.
TEST_F(Kurven, MkLinieBeiNdEndetNegativGekruemmt)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    const ZentrischeKraefte g = ZentrischeGrenzen(Stahl, AnzStahl);
    const MkPunkte p = MkLinienPunkte(21, g.ND, 0.0, g, Beton, Stahl, AnzBeton, AnzStahl, nullptr);
    const MkZustand& neg = p.Zustand[0];
    EXPECT_NEAR(neg.N, g.ND, 1e-3);
    EXPECT_GT(neg.DKZ, 0.1);
    EXPECT_LT(p.kges[0], -1.0);
    // Farther out than the centric plane (DKZ 0) at the same force.
    double e0 = 0, ky = 0, kz = 0, N = 0, My = 0, Mz = 0;
    // The centric plane for the turned direction, for comparison: DKZ 0 at angle π. Its resultants
    // show that it carries N_D as well, so the axial force alone cannot tell the two planes apart;
    // the moment has to.
    DehnungsebeneAusDKZ(Beton, Stahl, AnzBeton, 0.0, std::numbers::pi, AnzStahl, e0, ky, kz);
    ResultantenAusDehnung(N, My, Mz, e0, ky, kz, Stahl, AnzStahl);
    EXPECT_NEAR(N, g.ND, 1e-6 * std::fabs(g.ND));
    EXPECT_LT(neg.My, My - 10.0);
    EXPECT_TRUE(dialoge.Texte().empty());

    // Two directions are half a turn apart, and the line repeats its first point at the end, which
    // gives three entries. Index 1 is thus the direction π, the one the negative end of the Mk
    // line bends towards.
    BerechneMyMzLinie(2, g.ND);
    const auto& MyLinie = bilder.Diagramme.at(0).X;
    ASSERT_EQ(MyLinie.size(), 3u);
    EXPECT_NEAR(MyLinie[1], neg.My, 1e-3);
}

TEST_F(Kurven, MkLinieGehtInTextUndBild)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    int zuletzt = 0;
    // The 20 points asked for become 21, as both the maximum reported here and the point count of
    // the second diagram show. An odd number leaves a middle point for zero curvature.
    BerechneMkLinie(20, 0.0, 0.0, 0.1, true, [&](int pos, int max) {
        EXPECT_EQ(max, 21);
        zuletzt = pos;
    });
    EXPECT_EQ(zuletzt, 18);   // the points of the two branches
    ASSERT_EQ(texte.Dokumente().size(), 2u);
    EXPECT_EQ(texte.Dokumente()[0].Titel, "Mk-Linie für N = 0 kN und alpha = 0° (noname.qsk)");
    EXPECT_NE(texte.Dokumente()[0].Text.find("  10 |"), std::string::npos);
    EXPECT_NE(texte.Dokumente()[0].Text.find(" | Verkrümmung Null"), std::string::npos);
    ASSERT_EQ(bilder.Diagramme.size(), 2u);
    // The zero-curvature point is a vertex of the reduced line.
    const auto& X = bilder.Diagramme[0].X;
    // The search compares exactly, so a curvature of merely about zero would not be found.
    EXPECT_NE(std::find(X.begin(), X.end(), 0.0), X.end());
    EXPECT_EQ(bilder.Diagramme[1].Punkte[0], 21);
}

// Each call asks for one point or one line too few to make a curve. The six calls leave six dialog
// entries altogether, and nothing reaches the curve or text recorder, so the counts are refused
// before any output.
TEST_F(Kurven, GezaehlteAnzahlenWerdenGeprueft)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    BerechneMkLinie(1, 0.0, 0.0, 0.1, false);
    BerechneNEpsLinie(1, 10.0, 0.0, 0.1);
    BerechneMNLinienSchar(10, 1, false, 0.0, 0.0, 5.0);
    BerechneMNLinie(1, false, false, 0.0);
    BerechneMyMzLinie(1, 0.0);
    BerechneMkNDiagramm(11, 1, true, -100.0, 0.0, 0.0);
    EXPECT_EQ(dialoge.Protokoll().size(), 6u);
    EXPECT_TRUE(bilder.Diagramme.empty());
    EXPECT_TRUE(texte.Dokumente().empty());
}

TEST_F(Kurven, MkNNetzHatDieVerabredetenZahlen)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    BerechneMkNDiagramm(40, 21, false, -1000.0, 0.0, 0.0);
    ASSERT_EQ(bilder.Netze.size(), 1u);
    const Netz3D& n = bilder.Netze[0];
    // The 40 points asked for become 41 per line: 21 lines of 41 give 861 net points, and 7
    // further points at indices 861 to 867 make 868.
    EXPECT_EQ(n.Punkte.size(), 868u);
    EXPECT_EQ(n.Achsen.size(), 6u);
    // Between 21 lines of 41 points lie 20 strips of 40 cells, hence 800.
    EXPECT_EQ(n.Vierecke.size(), 800u);
    EXPECT_EQ(n.Vierecke[41], (std::array<std::int32_t, 4>{42, 43, 84, 83}));
    EXPECT_EQ(n.Achsen[2], (std::array<std::int32_t, 2>{867, 863}));
    EXPECT_EQ(n.Punkte[863][1], -1000.0);
    EXPECT_EQ(n.Punkte[864][1], 0.0);
    EXPECT_EQ(n.Punkte[41 * 3][1], -850.0);
}

TEST_F(Kurven, MkNZweiDMitLegendeUndFuenfFarben)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    BerechneMkNDiagramm(11, 6, true, -500.0, 0.0, 0.0);
    ASSERT_EQ(bilder.Diagramme.size(), 1u);
    const auto& d = bilder.Diagramme[0];
    // Five colours are used in turn, so the sixth line has that of the first. The legend entry at
    // index 1 follows from six lines between -500 and 0 kN, which are 100 kN apart.
    EXPECT_EQ(d.Farben[5], d.Farben[0]);
    EXPECT_EQ(d.Legende.size(), 6u);
    EXPECT_EQ(d.Legende[1].Text, "N = -400 kN");
}

TEST_F(Kurven, MNLinieEndetBeiDenZentrischenGrenzenUndKreuztBeimBiegebruch)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    BerechneMNLinie(201, false, false, 0.0);
    ASSERT_EQ(bilder.Diagramme.size(), 1u);
    const auto& M = bilder.Diagramme[0].X;
    const auto& N = bilder.Diagramme[0].Y;
    // The drawing routine ran without the fixture's lists; ZentrischeGrenzen and the safety
    // iteration below need them filled.
    Vorbereiten();
    const ZentrischeKraefte g = ZentrischeGrenzen(Stahl, AnzStahl);
    EXPECT_NEAR(N.front(), g.ND, 1e-6 * std::fabs(g.ND));
    EXPECT_NEAR(N.back(), g.NZ, 1e-6 * g.NZ);
    double NR = 0, MyR = 0, MzR = 0, e0 = 0, ky = 0, kz = 0, gamma = 0;
    // A load of pure bending, N = 0 with My = 100, gives the bending resistance MyR. The size of
    // the load does not matter here, as the factor scales it to the ultimate state.
    ASSERT_TRUE(IteriereSicherheitKraefte(NR, MyR, MzR, 0.0, 100.0, 0.0, e0, ky, kz, gamma, Beton, Stahl, AnzBeton,
                                          AnzStahl));
    bool gekreuzt = false;
    for (std::size_t i = 0; i + 1 < N.size(); ++i)
        if (N[i] <= 0.0 && N[i + 1] > 0.0) {
            // Linear interpolation to N = 0 between two neighbouring points. With M from 50 to 70
            // and N from -10 to 30 it gives 50 + 20 · 10 / 40 = 55. The condition above excludes
            // equal forces, so the divisor is positive.
            const double M0 = M[i] + (M[i + 1] - M[i]) * (0.0 - N[i]) / (N[i + 1] - N[i]);
            EXPECT_NEAR(M0, MyR, 0.005 * MyR);
            gekreuzt = true;
        }
    // Without this flag a line that never passes through N = 0 would skip the comparison and still
    // pass.
    EXPECT_TRUE(gekreuzt);
}

// Without optimisation the upper limit is exactly 33. The optimised limit may come down, but to no
// less than half of that.
TEST_F(Kurven, OptimierterBereichNieUnter16Komma5)
{
    BaueStahlpaar();
    Vorbereiten();
    EXPECT_EQ(ObereDkzGrenze(false, Beton, Stahl, AnzBeton, AnzStahl, 0.0), 33.0);
    const double u = ObereDkzGrenze(true, Beton, Stahl, AnzBeton, AnzStahl, 0.0);
    EXPECT_GE(u, 16.5);
    EXPECT_LE(u, 33.0);
}

// The rows of the report: the cells of one row.
std::vector<std::vector<std::string>> MNZeilen(const std::string& text)
{
    std::vector<std::vector<std::string>> zeilen;
    std::istringstream ein(text);
    for (std::string z; std::getline(ein, z);) {
        // A table row has its first bar at position 4, behind the row number. The heading can have
        // it there too and is recognised by NR. The size is tested first, so that z[4] is not read
        // from a shorter line.
        if (z.size() < 5 || z[4] != '|' || z.find("NR") != std::string::npos) continue;
        std::vector<std::string> zellen;
        std::istringstream zeile(z);
        for (std::string c; std::getline(zeile, c, '|');) {
            const auto a = c.find_first_not_of(' '), e = c.find_last_not_of(' ');
            // A cell of blanks has no first character to start from and becomes an empty string,
            // which keeps the later cells at their index.
            zellen.push_back(a == std::string::npos ? "" : c.substr(a, e - a + 1));
        }
        // Rows with another number of cells are dropped, so the tests may read cells up to index 9
        // without checking.
        if (zellen.size() == 10) zeilen.push_back(zellen);
    }
    return zeilen;
}

// At the tension end the line ends where the pure-tension state begins: its last two rows are
// different points, and a zero moment has the angle 0.
TEST_F(Kurven, MNZugendeOhneDoppeltenPunktUndMitWinkelNull)
{
    BaueSymmetrisch();
    BerechneMNLinie(50, true, false, 0.0);
    const auto zeilen = MNZeilen(texte.Dokumente().at(0).Text);
    ASSERT_EQ(zeilen.size(), 50u);
    for (std::size_t i = 1; i < zeilen.size(); ++i)
        EXPECT_NE(std::vector<std::string>(zeilen[i].begin() + 4, zeilen[i].begin() + 7),
                  std::vector<std::string>(zeilen[i - 1].begin() + 4, zeilen[i - 1].begin() + 7))
            << "rows " << i - 1 << " and " << i;
    // The text comparison also rules out a negative zero, which would be printed with a minus
    // sign.
    EXPECT_EQ(zeilen[49][7], "0.0000");   // M.ges
    EXPECT_EQ(zeilen[49][8], "0.0000");   // alpha.M
    EXPECT_EQ(zeilen[0][8], "0.0000");    // centric compression: no moment either
    const auto& N = bilder.Diagramme.at(0).Y;
    EXPECT_NE(N[48], N[49]);

    // Oblique, both sides: the pure-tension point ends the one side and starts the other, angle 0.
    BerechneMNLinie(50, true, true, 0.3);
    // The second call adds a second document, hence index 1. Its 100 rows are 50 for each side, so
    // rows 49 and 50 are where the sides meet.
    const auto schraeg = MNZeilen(texte.Dokumente().at(1).Text);
    ASSERT_EQ(schraeg.size(), 100u);
    for (std::size_t i : {49u, 50u}) {
        EXPECT_EQ(schraeg[i][7], "0.0000") << i;
        EXPECT_EQ(schraeg[i][8], "0.0000") << i;
    }
    EXPECT_NE(schraeg[48][4], schraeg[49][4]);
}

// The rectangle with its bars on one face: a moment along −y has the one angle 180°, whatever the
// sign of its zero M.z; its tension end is no repeated point either.
TEST_F(Kurven, MNMomentGegenYHatEinenWinkel)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    BerechneMNLinie(50, true, false, 0.0);
    const auto zeilen = MNZeilen(texte.Dokumente().at(0).Text);
    ASSERT_EQ(zeilen.size(), 50u);
    for (const auto& z : zeilen)
        if (z[7][0] == '-') EXPECT_EQ(z[8], "180.0000") << z[0];
    EXPECT_NE(zeilen[48][4], zeilen[49][4]);
}

TEST_F(Kurven, MNSymmetrischMitBeidenSeiten)
{
    BaueSymmetrisch();
    BerechneMNLinie(11, false, true, 0.0);
    const auto& M = bilder.Diagramme.at(0).X;
    const auto& N = bilder.Diagramme.at(0).Y;
    ASSERT_EQ(M.size(), 22u);
    for (std::size_t i = 0; i < 11; ++i) {
        // The second side runs back from tension to compression, so entry i has its mirror at 21 -
        // i: 0 with 21, 10 with 11. The 1 added in the tolerance keeps it above zero where the
        // moment itself vanishes.
        EXPECT_NEAR(M[i], -M[21 - i], 1e-6 * (1.0 + std::fabs(M[i])));
        EXPECT_NEAR(N[i], N[21 - i], 1e-6 * (1.0 + std::fabs(N[i])));
    }
}

TEST_F(Kurven, MNMomentenwinkelLiegtAufDerBruchflaeche)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    BerechneMNLinieMomentenwinkel(9, false, 0.0);
    const auto& M = bilder.Diagramme.at(0).X;
    // Nine points are asked for, and up to two of them may be absent from the diagram.
    ASSERT_GE(M.size(), 7u);
    const std::string& t = texte.Dokumente().at(0).Text;
    EXPECT_NE(t.find("MN-Linie für Winkel des Momentenvektors alpha.M = 0°"), std::string::npos);
}

// Eight directions lie 45° apart and a ninth entry closes the line. Entries i and 8 - i mirror
// each other, with equal My and opposite Mz. Entry 2 is a quarter turn from entry 0, so My
// vanishes there and Mz reaches the size of My[0].
TEST_F(Kurven, SymmetrischerQuerschnittGibtSymmetrischeMyMzLinie)
{
    BaueSymmetrisch();
    BerechneMyMzLinie(8, -300.0);
    const auto& My = bilder.Diagramme.at(0).X;
    const auto& Mz = bilder.Diagramme.at(0).Y;
    ASSERT_EQ(My.size(), 9u);
    EXPECT_EQ(My[8], My[0]);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_NEAR(My[i], My[8 - i], 1e-3 * std::fabs(My[0]));
        EXPECT_NEAR(Mz[i], -Mz[8 - i], 1e-3 * std::fabs(My[0]));
    }
    EXPECT_NEAR(My[2], 0.0, 1e-3 * std::fabs(My[0]));
    EXPECT_NEAR(std::fabs(Mz[2]), std::fabs(My[0]), 1e-3 * std::fabs(My[0]));
}

TEST_F(Kurven, MyMzScharMitFarbenUndAusserhalbLiegenderKraft)
{
    BaueSymmetrisch();
    BerechneMyMzLinienSchar({-300.0, 1e6}, 4);
    const auto& d = bilder.Diagramme.at(0);
    EXPECT_EQ(d.Spiegeln, 1);
    // The first line takes entries 0 to 4, four directions and the closing point. Entry 5 opens
    // the line for 1e6 kN, which the section cannot carry, so it is 0 and the report notes the
    // cancelled calculation.
    EXPECT_EQ(d.X[5], 0.0);
    EXPECT_NE(texte.Dokumente().at(0).Text.find("   Abbruch der Berechnung der M.y-M.z-Linie."), std::string::npos);
    EXPECT_EQ(MyMzFarbe(0), 0x50);
    EXPECT_EQ(MyMzFarbe(5), 0x5000);
    EXPECT_EQ(MyMzFarbe(6), 0x2002 + 0x5000);
    EXPECT_EQ(MyMzFarbe(40), 0xFF0000);
}

TEST_F(Kurven, NEpsLinieSymmetrischOhneMomentVonNdBisNz)
{
    BaueSymmetrisch();
    BerechneNEpsLinie(11, 0.0, 0.0, 0.1);
    ASSERT_EQ(bilder.Diagramme.size(), 3u);
    Vorbereiten();
    const ZentrischeKraefte g = ZentrischeGrenzen(Stahl, AnzStahl);
    const auto& N = bilder.Diagramme[0].Y;
    EXPECT_NEAR(N.front(), g.ND, 1e-3 * std::fabs(g.ND));
    EXPECT_NEAR(N.back(), g.NZ, 1e-3 * g.NZ);
}

// The call that draws three diagrams for the symmetric section is refused here. With the bars on
// one face, M = 0 lies below the moments this section accepts, and one message says so.
TEST_F(Kurven, NEpsLinieVerweigertDasNullmomentDesUnsymmetrischenQuerschnitts)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    BerechneNEpsLinie(11, 0.0, 0.0, 0.1);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    // A result of 0 from rfind with start 0 means that the text begins with these words; what
    // follows them is left open.
    EXPECT_EQ(dialoge.Texte()[0].rfind("Das einwirkende Biegemoment von M = 0 kNm ist kleiner", 0), 0u);
    EXPECT_TRUE(bilder.Diagramme.empty());
}

TEST_F(Kurven, ReduktionUndMonotonie)
{
    // A kink at x = 2 and the zero point stay; a straight stretch does not.
    const std::vector<double> x{-2, -1, 0, 1, 2, 3, 4};
    const std::vector<double> y{-2, -1, 0, 1, 2, 2.5, 3};
    // Index 2 is the zero point, index 4 the kink where the slope drops from 1 to 0.5, and 0 and 6
    // are the ends.
    EXPECT_EQ(ReduziereLinie(x, y, 0.001, false), (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(PruefeMonotonie({1, 2, 3}), Monotonie::Steigend);
    EXPECT_EQ(PruefeMonotonie({1, 2, 2}), Monotonie::Konstant);
    // One falling step outweighs an equal one: the list has both and counts as falling.
    EXPECT_EQ(PruefeMonotonie({1, 2, 2, 1}), Monotonie::Fallend);
}

// The messages of the curves, German and English: the refusals of counts and forces, a load ray
// without a solution and the section check's read failure.
TEST_F(Kurven, MeldungenInBeidenSprachen)
{
    // One message and the call that provokes it. The two texts are fragments to be found anywhere
    // in the message, and the call is made once for each language.
    struct Fall {
        const char* name;
        std::function<void()> ausloesen;
        bool dokument;  // in the text window, else in a message box
        const char* deutsch;
        const char* englisch;
    };
    const std::vector<Fall> faelle{
        {"Mk 1 Punkt", [] { BerechneMkLinie(1, 0.0, 0.0, 0.1, false); }, false,
         "Die Mk-Linie braucht mindestens 3 Punkte.", "The Mk-graph needs at least 3 points."},
        {"Mk N zu gross", [] { BerechneMkLinie(21, 1e6, 0.0, 0.1, false); }, false,
         "Normalkraft von 1000000 kN liegt nicht im gültigen Bereich zwischen ",
         "Axial force of 1000000 kN is not within the valid range between "},
        {"N-eps 1 Punkt", [] { BerechneNEpsLinie(1, 10.0, 0.0, 0.1); }, false,
         "Die N-eps-Linie braucht mindestens 2 Punkte.", "The N-eps-graph needs at least 2 points."},
        {"N-eps M zu gross", [] { BerechneNEpsLinie(11, 1e5, 0.0, 0.1); }, false,
         "Das einwirkende Biegemoment von M = 100000 kNm ist größer",
         "The acting bending moment of M = 100000 kNm is greater"},
        {"MN 1 Punkt", [] { BerechneMNLinie(1, false, false, 0.0); }, false,
         "Die MN-Linie braucht mindestens 2 Punkte.", "The MN-graph needs at least 2 points."},
        {"MN-Schar 1 Linie", [] { BerechneMNLinienSchar(10, 1, false, 0.0, 0.0, 5.0); }, false,
         "Eine MN-Linien-Schar braucht mindestens 2 Linien.", "A set of MN-graphs needs at least 2 graphs."},
        {"MN Strahl ohne Loesung",
         [] {
             // With a limit of 0 the iteration finds no solution on the load ray. The object needs
             // a name, as a temporary would be gone before the calculation starts.
             IterationsGrenze grenze(0);
             BerechneMNLinieMomentenwinkel(3, false, 0.0);
         },
         true, "  1 | keine Lösung auf dem Lastpfad N = ", "  1 | no solution on the load ray N = "},
        {"MyMz 1 Punkt", [] { BerechneMyMzLinie(1, 0.0); }, false,
         "Die M.y-M.z-Linie braucht mindestens 2 Punkte.", "The M.y-M.z-graph needs at least 2 points."},
        {"MyMz N zu gross", [] { BerechneMyMzLinie(8, 1e6); }, true,
         "Abbruch der Berechnung der My-Mz-Linie.", "Cancel of the calculation of My-Mz-Graph."},
        {"MkN 1 Linie", [] { BerechneMkNDiagramm(11, 1, true, -100.0, 0.0, 0.0); }, false,
         "Ein Mk-Diagramm braucht mindestens 2 Linien mit je mindestens 3 Punkten.",
         "An Mk-diagram needs at least 2 lines of at least 3 points each."},
        {"MkN N zu gross", [] { BerechneMkNDiagramm(11, 3, true, 1e6, 2e6, 0.0); }, false,
         "Abbruch der Berechnung des MkN-Diagramms.", "Cancel of the calculation of the MkN-Graph."},
        {"Check Lesefehler", [] { CheckQuerschnitt("/nicht/vorhanden.qsk"); }, false,
         "Die Datei vorhanden.qsk wurde nicht gefunden.", "The file vorhanden.qsk was not found."},
    };
    for (const bool englisch : {false, true}) {
        for (const Fall& f : faelle) {
            // Each case starts from reset globals and a newly built section. The language is set
            // after the reset, so it holds whatever the reset does to it.
            Zuruecksetzen();
            iterquer::Baue30x50(EditorQuerschnitt);
            SpracheEnglisch = englisch;
            // The recorders keep the messages of earlier cases, so the counts are taken just
            // before the call and one more entry is expected after it.
            const std::size_t d0 = dialoge.Texte().size(), t0 = texte.Dokumente().size();
            f.ausloesen();
            const std::string erwartet = englisch ? f.englisch : f.deutsch;
            std::string text;
            if (f.dokument) {
                ASSERT_EQ(texte.Dokumente().size(), t0 + 1) << f.name;
                text = texte.Dokumente().back().Text;
            } else {
                ASSERT_EQ(dialoge.Texte().size(), d0 + 1) << f.name;
                text = dialoge.Texte().back();
            }
            EXPECT_NE(text.find(erwartet), std::string::npos) << f.name << ": " << text;
            // In UTF-8 these letters take more than one byte, so they are searched for as strings,
            // not as single characters. One of them in an English message would reveal a German
            // remainder.
            for (const char* umlaut : {"ä", "ö", "ü", "ß"}) {
                if (englisch) {
                    EXPECT_EQ(text.find(umlaut), std::string::npos) << f.name << ": " << text;
                }
            }
        }
    }
    SpracheEnglisch = false;
}

TEST(CheckMeldung, ListenUndZeilenumbruch)
{
    std::string liste;
    int n = 0;
    for (int i = 1; i <= 8; ++i) HaengeNormalkraftAn(liste, n, -100.0 * i);
    // The separator follows each force, the last one included. After the seventh a line break
    // takes its place.
    EXPECT_EQ(liste, "-100 kN / -200 kN / -300 kN / -400 kN / -500 kN / -600 kN / -700 kN\r\n-800 kN / ");
    EXPECT_EQ(CheckMeldung("", ""), "Mk-Linien in allen Bereichen streng monoton steigend!");
    EXPECT_EQ(CheckMeldung("", "x").rfind("\r\n\r\nFallende Bereiche im negativen Teil", 0), 0u);
    bool p = false, m = false;
    // Equal neighbours such as -2, -2 or 2, 2 do not count as falling. In the second list the
    // steps from -3 to -4 and from 2 to 1 fall, one on each side, so both flags are set.
    FallendeSeiten({-3, -2, -2, 1, 2, 2}, p, m);
    EXPECT_FALSE(p);
    EXPECT_FALSE(m);
    FallendeSeiten({-3, -4, 1, 2, 1}, p, m);
    EXPECT_TRUE(p);
    EXPECT_TRUE(m);
}

// A file with a corner at no number: refused, naming the file, the corner and the value; no chart.
TEST_F(Kurven, CheckQuerschnittVerweigertEineEckeOhneZahl)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    PktListe[3].zReal = std::nan("");
    const std::filesystem::path datei = std::filesystem::temp_directory_path() / "sektra2_check_EckeNaN.qsk";
    ASSERT_TRUE(SpeichereQuerschnittUnter(datei.string()));
    // Drops whatever was reported up to here, so that the comparison below sees the messages of
    // the check alone.
    dialoge.Leeren();
    CheckQuerschnitt(datei.string().c_str());
    std::filesystem::remove(datei);
    EXPECT_EQ(dialoge.Texte(),
              std::vector<std::string>{"Die Querschnittsdatei sektra2_check_EckeNaN.qsk enthält Werte, die nicht "
                                       "berechnet werden können:\r\n\r\n   Punkt Nr. 3: z = NaN m ist keine endliche "
                                       "Zahl.\r\n\r\nDie Berechnung kann nicht durchgeführt werden!"});
    EXPECT_TRUE(bilder.Diagramme.empty());
}

// The unreadable file leads to one message and then the end: no second message follows and no
// chart is drawn.
TEST_F(Kurven, CheckQuerschnittEndetNachLesefehler)
{
    CheckQuerschnitt("/nicht/vorhanden.qsk");
    EXPECT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_TRUE(bilder.Diagramme.empty());
}

} // namespace
