/*
 * Fills the input structs of the curve dialogs with text as a user would type it and checks the
 * outcome: diagrams in a recording sink, messages in the recorded dialogs. The fixture builds one
 * reinforced section of 0.30 × 0.50 m and registers the sink globally for the length of a test.
 * The sink collects the diagrams of successive runs, so the tests work with offsets or clear it in
 * between.
 */
#include "AnalysenFixture.h"
#include "Rechteck30x50.h"

#include "sektra2/analyses/Kurvendialoge.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>

namespace sektra2::test {
namespace {

class KurvendialogeTest : public AnalysenTest {
protected:
    void SetUp() override
    {
        AnalysenTest::SetUp();
        const int beton = Baustoff(iterquer::Beton17());
        const int stahl = Baustoff(iterquer::Stahl435());
        Rechteck(-0.15, -0.25, 0.15, 0.25, beton);
        Punkt(0.1, 0.20, 3.14, Gruppe(stahl));
        Punkt(-0.1, 0.20, 3.14, 1);
        SetzeKurvenausgabe(&kurven);
    }
    void TearDown() override
    {
        // The sink is a member of the fixture and was registered by address; it has to be
        // unregistered before the fixture is destroyed, or the global pointer would dangle.
        SetzeKurvenausgabe(nullptr);
        AnalysenTest::TearDown();
    }
    AufzeichnendeKurvenSenke kurven;
};

TEST_F(KurvendialogeTest, AnzahlMussGanzeZahlSein)
{
    int n = 0;
    EXPECT_TRUE(LeseAnzahl(" 40 ", n));
    EXPECT_EQ(n, 40);
    MkLinieEingabe e;
    e.Anzahl = "4x";
    EXPECT_FALSE(StarteMkLinie(e));
    NEpsEingabe ne;
    ne.Anzahl = "1.5";
    EXPECT_FALSE(StarteNEpsLinie(ne));
    EXPECT_TRUE(kurven.Diagramme.empty());
    // Each refused count leaves one message quoting the typed text, in the order of the calls.
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"'4x' ist kein gültiger Integerwert", "'1.5' ist kein gültiger Integerwert"}));
}

TEST_F(KurvendialogeTest, VertauschteGrenzenUndNegativesMomentGebenDenselbenAufruf)
{
    MkNEingabe a;
    a.VonN = "0";
    a.BisN = "-1000";
    a.TeilN = 3;
    a.TeilMk = 10;
    StarteMkNDiagramm(a);
    MkNEingabe b = a;
    b.VonN = "-1000";
    b.BisN = "0";
    StarteMkNDiagramm(b);
    ASSERT_EQ(kurven.Diagramme.size(), 2U);
    EXPECT_EQ(kurven.Diagramme[0].Y, kurven.Diagramme[1].Y);
    NEpsEingabe m;
    m.M = "-60";
    m.Anzahl = "20";
    ASSERT_TRUE(StarteNEpsLinie(m));
    // The two diagrams compared above come first, the rest is what one run adds. The run for −60
    // thus starts at index 2 and the one for 60 at 2 + eine.
    const std::size_t eine = kurven.Diagramme.size() - 2;
    ASSERT_GT(eine, 0U);
    m.M = "60";
    ASSERT_TRUE(StarteNEpsLinie(m));
    ASSERT_EQ(kurven.Diagramme.size(), 2 + 2 * eine);
    EXPECT_EQ(kurven.Diagramme[2].Y, kurven.Diagramme[2 + eine].Y);
    EXPECT_TRUE(dialoge.Texte().empty());
    // One moment-curvature line with the angle in degrees.
    MkLinieEingabe l;
    l.Anzahl = "20";
    l.Alpha = "90";
    int schritte = 0;
    ASSERT_TRUE(StarteMkLinie(l, [&](int, int) { ++schritte; }));
    EXPECT_GT(schritte, 0);
    EXPECT_GT(kurven.Diagramme.size(), 2 + 2 * eine);
}

// Every memo line is one axial force, a blank one 0; a line break at the end starts no line.
TEST_F(KurvendialogeTest, LeereMemozeileIstNormalkraftNull)
{
    struct Fall {
        const char* memo;
        std::vector<double> kraefte;
    };
    const Fall faelle[] = {
        {"", {}},
        {"\n", {0.0}},
        {"-100\n", {-100.0}},
        {"\n \n", {0.0, 0.0}},
        {"-100\n\n  \n0\r\n-200,5", {-100.0, 0.0, 0.0, 0.0, -200.5}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(LeseNormalkraefte(f.memo), f.kraefte) << f.memo;

    int maximum = 0;
    MyMzEingabe e;
    e.Schar = true;
    e.Memo = "";
    EXPECT_FALSE(StarteMyMzLinie(e, maximum));
    EXPECT_TRUE(kurven.Diagramme.empty());
    // One blank line: one line at N = 0, as the single line at N = 0 gives it.
    e.Memo = "\n";
    e.Anzahl = "12";
    ASSERT_TRUE(StarteMyMzLinie(e, maximum));
    // The maximum is the number of axial forces times Anzahl: 1 · 12 here, 3 · 12 = 36 further
    // down, where the blank middle line counts as a force.
    EXPECT_EQ(maximum, 12);
    // A copy, because the sink is cleared before the comparison run.
    const auto schar = kurven.Diagramme;
    ASSERT_FALSE(schar.empty());
    kurven.Diagramme.clear();
    MyMzEingabe einzeln;
    einzeln.Anzahl = "12";
    ASSERT_TRUE(StarteMyMzLinie(einzeln, maximum));
    ASSERT_FALSE(kurven.Diagramme.empty());
    EXPECT_EQ(schar.back().X, kurven.Diagramme.back().X);
    EXPECT_EQ(schar.back().Y, kurven.Diagramme.back().Y);

    // The progress maximum is known before the first step of the run.
    e.Memo = "-100\n\n-200";
    // ersteMaximum keeps what the start callback had delivered when the first step arrived: −1
    // would mean that no step ran, 0 that the step came before the callback.
    int beimStart = 0, ersteMaximum = -1, schritte = 0;
    ASSERT_TRUE(StarteMyMzLinie(
        e, maximum, [&](int, int) { if (schritte++ == 0) ersteMaximum = beimStart; },
        [&](int m) { beimStart = m; }));
    EXPECT_EQ(maximum, 36);
    EXPECT_EQ(beimStart, 36);
    EXPECT_EQ(ersteMaximum, 36);
    e.Anzahl = "zwölf";
    EXPECT_FALSE(StarteMyMzLinie(e, maximum));
}

TEST_F(KurvendialogeTest, MNLinieSeitenUndFaktoren)
{
    MNEingabe e;
    e.Anzahl = "10";
    ASSERT_TRUE(StarteMNLinie(e));
    const std::size_t eine = kurven.Diagramme.size();
    EXPECT_GT(eine, 0U);
    e.Seite = 1;
    e.AnzahlM = "10";
    e.Anzahl = "kein";   // the second page ignores the first page's fields
    ASSERT_TRUE(StarteMNLinie(e));
    EXPECT_GT(kurven.Diagramme.size(), eine);
    // Back on the first page the text "kein" is read and refused. The single message also shows
    // that the run on the second page raised none.
    e.Seite = 0;
    EXPECT_FALSE(StarteMNLinie(e));
    EXPECT_EQ(dialoge.Texte().size(), 1U);
}

} // namespace
} // namespace sektra2::test
