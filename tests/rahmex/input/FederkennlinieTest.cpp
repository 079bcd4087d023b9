// Normal form of spring tables, the editor's table tools, storing and discarding a law, and
// laws written with the model file's record writer and read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/ModellFixture.h"
#include "platform/core/Dialoge.h"
#include "platform/core/LeserLE.h"
#include "platform/core/SchreiberLE.h"
#include "rahmex/input/Federeditor.h"
#include "rahmex/input/Federkennlinie.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/ModellSaetze.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex::test {
namespace {

// The tests follow a spring law from typed table rows to its stored form and through the model
// file's records. Typed rows are text in a FederTabelle; the table tools change that text, and
// SpeichereFederEingabe turns it into the ordered number pairs of a TFeder. OrdneFederkennlinie
// defines that order and is tested directly on number arrays, one NormFall per rule. Language,
// spring list and change status are globals, and messages land in a scripted dialog sink that the
// fixture installs.
struct Paar {
    double w, f;
};

struct NormFall {
    const char* name;
    std::vector<Paar> ein;       // typed rows; the other rows are empty (0, 0)
    std::vector<Paar> aus;       // the ordered pairs
    bool spiegelbar;
};

class Normalform : public ::testing::TestWithParam<NormFall> {};

TEST_P(Normalform, OrdnetVorzeichenUndVerschmilzt)
{
    const NormFall& c = GetParam();
    // Both arrays start at zero, so rows a case does not fill look like empty table rows. All
    // FederZeilen rows are passed on, and the call must drop the empty ones.
    FederWerte w{}, f{};
    for (std::size_t i = 0; i < c.ein.size(); ++i) {
        w[i] = c.ein[i].w;
        f[i] = c.ein[i].f;
    }
    // The arrays are reordered in place, force first in the argument list; only the first n
    // entries are meaningful afterwards.
    const int n = OrdneFederkennlinie(f, w, FederZeilen);
    ASSERT_EQ(n, static_cast<int>(c.aus.size()));
    for (int i = 0; i < n; ++i) {
        EXPECT_DOUBLE_EQ(w[i], c.aus[i].w) << i;
        EXPECT_DOUBLE_EQ(f[i], c.aus[i].f) << i;
    }
    EXPECT_EQ(SpiegelnMoeglich(w, n), c.spiegelbar);
}

// Ascending pairs without the origin: k = 2 gives (0.001, 10) and (0.002, 20).
std::vector<Paar> Positiv(int k)
{
    std::vector<Paar> p;
    for (int i = 1; i <= k; ++i) p.push_back({0.001 * i, 10.0 * i});
    return p;
}

// The force decides the sign of the path: (0.002, -50) becomes (-0.002, -50). Paths 5e-12 apart
// merge, and the first force, 5, stays. A force at path 0 gives way to the origin, which is added
// when absent. Mirroring needs pairs on one side only, so the bare origin and a two-sided table
// both refuse it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Normalform,
    ::testing::Values(
        NormFall{"LeereTabelle", {}, {{0, 0}}, false},
        NormFall{"VorzeichenRegel", {{0.002, -50}, {-0.001, 20}}, {{-0.002, -50}, {0, 0}, {0.001, 20}}, false},
        NormFall{"Verschmelzen1e8", {{0.01, 5}, {0.010000000005, 7}}, {{0, 0}, {0.01, 5}}, true},
        NormFall{"KraftOhneWeg", {{0, 12}, {0.01, 3}}, {{0, 0}, {0.01, 3}}, true},
        NormFall{"Sortiert", {{0.03, 3}, {0.01, 1}, {0.02, 2}}, {{0, 0}, {0.01, 1}, {0.02, 2}, {0.03, 3}}, true},
        NormFall{"BeideSeitenKeinSpiegel", {{-0.01, -1}, {0.01, 1}}, {{-0.01, -1}, {0, 0}, {0.01, 1}}, false},
        NormFall{"MehrAls25", Positiv(25), [] {
                     // 25 typed pairs and the added origin make 26. Mirroring is refused here
                     // although all pairs lie on one side; it would give 51.
                     std::vector<Paar> p{{0, 0}};
                     for (const Paar& q : Positiv(25)) p.push_back(q);
                     return p;
                 }(), false}),
    [](const auto& i) { return std::string(i.param.name); });

class FederTabelleTest : public ModellTest {
protected:
    void SetUp() override
    {
        ModellTest::SetUp();
        // The previous sink is kept and put back in TearDown, since the global setting must not
        // point to dialoge once this fixture object is gone.
        vorher_ = platform::SetzeDialoge(&dialoge);
    }
    void TearDown() override
    {
        platform::SetzeDialoge(vorher_);
        ModellTest::TearDown();
    }
    platform::ScriptedDialogs dialoge;

private:
    platform::DialogSink* vorher_ = nullptr;
};

TEST_F(FederTabelleTest, ZehnPunkteGespiegeltErgebenEinundzwanzig)
{
    SpracheEnglisch = true;
    FederTabelle t;
    for (int i = 0; i < 10; ++i) {
        t.Weg[i] = std::to_string(0.001 * (i + 1));
        t.Kraft[i] = std::to_string(5.0 * (i + 1));
    }
    // Ten pairs, their ten negatives and the origin make 21 rows in ascending path order: row 0 is
    // the negated last pair, row 10 the origin.
    ASSERT_EQ(SpiegleFederTabelle(t), 21);
    EXPECT_EQ(t.Weg[0], "-0.01");
    EXPECT_EQ(t.Kraft[0], "-50");
    EXPECT_EQ(t.Weg[10], "0");
    EXPECT_EQ(t.Weg[20], "0.01");
    EXPECT_EQ(t.Kraft[20], "50");
    EXPECT_TRUE(t.Weg[21].empty());
}

TEST_F(FederTabelleTest, LoeschenStreckenKopierenEinfuegen)
{
    SpracheEnglisch = false;
    FederTabelle t;
    t.Weg[0] = "0,005";
    t.Kraft[0] = "10";
    // The factor 2 goes to the path column alone. Empty rows are computed as well and then read
    // "0" instead of staying blank.
    StreckeFederTabelle(t, 2, true);
    EXPECT_EQ(t.Weg[0], "0,01");
    EXPECT_EQ(t.Weg[1], "0");
    EXPECT_EQ(t.Kraft[0], "10");

    FederTabelle k;
    k.Weg[0] = "0.004";
    k.Kraft[0] = "12";
    k.Kraft[3] = "7";
    // Rows 1 and 2 are empty and left out. Row 3 has just a force, so its path is written as 0,
    // and the typed point becomes a comma in German.
    EXPECT_EQ(FederTabelleAlsText(k), "0,004\t12\r\n0\t7\r\n");
    EXPECT_EQ(FederTabelleAlsText(FederTabelle{}), "");

    FederTabelle e;
    e.Weg[5] = "9";
    EXPECT_FALSE(FederTabelleAusText(e, ""));
    EXPECT_EQ(e.Weg[5], "9");
    // Semicolon and tab both separate columns, and the unit after a number is dropped. A line with
    // one number fills the force column. Numbers keep their typed form, and older rows such as row
    // 5 are cleared, whereas the empty text above changed nothing.
    ASSERT_TRUE(FederTabelleAusText(e, "0.004; 12,5 kN\r\n1e-3\t4\r\n17\n"));
    EXPECT_EQ(e.Weg[0], "0.004");
    EXPECT_EQ(e.Kraft[0], "12,5");
    EXPECT_EQ(e.Weg[1], "1e-3");
    EXPECT_EQ(e.Kraft[1], "4");
    EXPECT_EQ(e.Weg[2], "");
    EXPECT_EQ(e.Kraft[2], "17");
    EXPECT_EQ(e.Weg[5], "");

    FederTabelle z;
    z.Weg = {"-0,02", "-0,01", "0,01", "0,02"};
    z.Kraft = {"-2", "-1", "1", "2"};
    // With true the positive branch goes: two negative rows remain and the origin closes the
    // table.
    LoescheFederAst(z, true);
    EXPECT_EQ(z.Weg[0], "-0,02");
    EXPECT_EQ(z.Weg[2], "0");
    EXPECT_EQ(z.Weg[3], "");
}

TEST_F(FederTabelleTest, OKSpeichertNormalformUndAbbrechenEntferntNeueFeder)
{
    FederListe.Add().Name = "alt";
    TFeder& neu = FederListe.Add();
    // The editor's current spring is index 1, the new one; discarding below removes that one and
    // keeps "alt".
    AktFeder = 1;
    FederEditorEingabe e = LadeFederEingabe(neu);
    e.Name = std::string(45, 'x');
    e.LinearSeite = false;
    e.D = "-300";
    e.Tabelle.Weg[0] = "0,002";
    e.Tabelle.Kraft[0] = "-50";
    e.Tabelle.Weg[1] = "-0,001";
    e.Tabelle.Kraft[1] = "20";
    EXPECT_TRUE(SpeichereFederEingabe(neu, e));
    EXPECT_EQ(neu.Typ, 1);
    EXPECT_EQ(neu.Name.size(), 40u);
    EXPECT_EQ(neu.FederD, 300);
    // Two typed pairs plus the origin. Stored values count from 1, so the origin sits at index 2
    // and index 0 is not part of the law.
    ASSERT_EQ(neu.AnzWerte, 3);
    EXPECT_DOUBLE_EQ(neu.WerteWeg[1], -0.002);
    EXPECT_DOUBLE_EQ(neu.WerteKraft[1], -50);
    EXPECT_DOUBLE_EQ(neu.WerteWeg[3], 0.001);
    EXPECT_EQ(AenderungsStatus & 1, 1);

    // An empty table stores one origin and says so.
    FederEditorEingabe leer;
    leer.LinearSeite = false;
    EXPECT_FALSE(SpeichereFederEingabe(neu, leer));
    EXPECT_EQ(neu.AnzWerte, 1);
    // The single entry also shows that the first save, with a filled table, raised no message.
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);

    VerwirfFederEingabe(false);
    EXPECT_EQ(FederListe.Count(), 2);
    VerwirfFederEingabe(true);
    ASSERT_EQ(FederListe.Count(), 1);
    EXPECT_EQ(FederListe[0].Name, "alt");
}

TEST_F(FederTabelleTest, GesetzeUeberDenModellschreiberUnveraendert)
{
    TFeder lin;
    lin.Name = "lin-el";
    lin.FederD = 1200;
    lin.FederZ = 800;
    lin.Spiegeln = 1;
    FederTabelle t;
    for (int i = 0; i < 10; ++i) {
        t.Weg[i] = std::to_string(0.001 * (i + 1));
        t.Kraft[i] = std::to_string(3.5 * (i + 1));
    }
    SpiegleFederTabelle(t);
    FederEditorEingabe e;
    e.Name = "Tabelle";
    e.LinearSeite = false;
    e.Tabelle = t;
    TFeder tab;
    SpeichereFederEingabe(tab, e);
    for (const TFeder* f : {&lin, &tab}) {
        platform::SchreiberLE s;
        Schreibe(s, *f);
        platform::LeserLE l(s.Daten());
        // Reading goes into a fresh spring, so equality can come only from what the record holds.
        // The two laws cover the linear form and a 21-pair table.
        TFeder g;
        ASSERT_TRUE(Lies(l, g));
        EXPECT_EQ(g, *f) << f->Name;
    }
}

} // namespace
} // namespace rahmex::test
