#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rahmex/model/Globals.h"
#include "rahmex/output/Lasttitel.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex {
namespace {

struct Lf { bool berechnet; double faktor; const char* name; };

struct Fall {
    const char* name;
    bool englisch;
    std::vector<Lf> lastfaelle; // user load cases 1..n
    int kombiNr;           // position (from 1) of the computed combination, 0 none
    const char* kombiName; // its name; the combinations before it are not computed
    const char* titel;
    const char* kombi;
    const char* kurz;
};

class Lasttitel : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override { SetzeGlobalsZurueck(); }
};

TEST_P(Lasttitel, Captions)
{
    const Fall& f = GetParam();
    SpracheEnglisch = f.englisch;
    LastfallListe.Add(); // load case 0 never counts
    LastfallListe[0].Berechnet = true;
    LastfallListe[0].RFaktor = 1.0;
    for (const Lf& l : f.lastfaelle) {
        TLastfall& lf = LastfallListe.Add();
        lf.Berechnet = l.berechnet;
        lf.RFaktor = l.faktor;
        lf.Name = l.name;
    }
    for (int k = 1; k <= f.kombiNr; ++k) {
        TLFKombi& kombi = LFKombiListe.Add();
        kombi.Name = k == f.kombiNr ? f.kombiName : "Alt";
        kombi.Berechnet = k == f.kombiNr;
    }
    LastTitelRechnung();
    LastTitelKurz();
    EXPECT_EQ(BelastungsTitel, f.titel);
    EXPECT_EQ(LFKombiTitel, f.kombi);
    EXPECT_EQ(BelastungKurz, f.kurz);
}

const char* const De = "Belastung aus den Lastfällen: ";

INSTANTIATE_TEST_SUITE_P(
    Faelle, Lasttitel,
    ::testing::Values(
        Fall{"Faktoren_de", false, {{true, 1.5, ""}, {true, 1.0, ""}}, 0, "",
             "Belastung aus den Lastfällen: 1,5*LF1 + LF2", "", "1,5*LF1 + LF2"},
        Fall{"Faktoren_en", true, {{true, 1.5, ""}, {true, 1.0, ""}}, 0, "",
             "Loadcases: 1.5*LC1 + LC2", "", "1.5*LC1 + LC2"},
        Fall{"Benannt", false, {{false, 0, "Eigen"}, {false, 0, ""}, {true, 1.0, "  Wind "}}, 0, "",
             "Belastung aus den Lastfällen: LF3 (Wind)", "", "LF3 (Wind)"},
        Fall{"NameAusBlanks", false, {{false, 0, ""}, {false, 0, ""}, {true, 1.0, "   "}}, 0, "",
             "Belastung aus den Lastfällen: LF3", "", "LF3"},
        Fall{"ErsterNegativ", false, {{true, -1.0, ""}, {true, 1.35, ""}, {false, 0, ""}, {true, -0.9, ""}}, 0, "",
             "Belastung aus den Lastfällen:  - LF1 + 1,35*LF2 - 0,9*LF4", "", " - LF1 + 1,35*LF2 - 0,9*LF4"},
        Fall{"Keiner", false, {{false, 1.0, "a"}}, 2, "Bau", "Belastung aus den Lastfällen: ", "LFK 2: Bau",
             " (LFK 2: Bau)"},
        Fall{"Kombination", false, {{true, 1.35, "G"}, {true, 1.5, "Q"}}, 1, "Bemessung",
             "Belastung aus den Lastfällen: 1,35*LF1 + 1,5*LF2", "LFK 1: Bemessung",
             "1,35*LF1 + 1,5*LF2 (LFK 1: Bemessung)"},
        Fall{"Kombination_en", true, {{true, 1.35, "G"}, {true, 1.5, "Q"}}, 1, "Design",
             "Loadcases: 1.35*LC1 + 1.5*LC2", "LCC 1: Design", "1.35*LC1 + 1.5*LC2 (LCC 1: Design)"},
        Fall{"KombinationUnbenannt", false, {{true, 1.35, ""}}, 1, "", "Belastung aus den Lastfällen: 1,35*LF1", "",
             "1,35*LF1"},
        Fall{"SpaetereKombination", true, {{true, 1.0, ""}}, 3, "Design", "Loadcases: LC1", "LCC 3: Design",
             "LC1 (LCC 3: Design)"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Lasttitel, FehlgeschlagenerLaufBehaeltKurztitel)
{
    LastfallListe.Add();
    TLastfall& lf = LastfallListe.Add();
    lf.Berechnet = true;
    lf.RFaktor = 1.0;
    LastTitelRechnung();
    LastTitelKurz();
    ASSERT_EQ(BelastungKurz, "LF1");
    lf.RFaktor = 2.0;
    LastTitelRechnung(); // a failed run: no LastTitelKurz
    EXPECT_EQ(BelastungsTitel, std::string(De) + "2*LF1");
    EXPECT_EQ(BelastungKurz, "LF1");
}

TEST_F(Lasttitel, SpracheWechselnLaesstTitel)
{
    LastfallListe.Add();
    TLastfall& lf = LastfallListe.Add();
    lf.Berechnet = true;
    lf.RFaktor = 1.25;
    LastTitelRechnung();
    LastTitelKurz();
    SpracheEnglisch = true;
    EXPECT_EQ(BelastungsTitel, std::string(De) + "1,25*LF1");
    EXPECT_EQ(BelastungKurz, "1,25*LF1");
}

// The language switch writes the run's captions anew in the new language, from the same load
// cases, factors and names; the other way round as well.
struct Wechsel {
    const char* name;
    bool englisch;   // the language of the run
    const char* titel;
    const char* kombi;
    const char* kurz;
};

class LasttitelWechsel : public ::testing::TestWithParam<Wechsel> {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override { SetzeGlobalsZurueck(); }
};

TEST_P(LasttitelWechsel, NachDemSprachwechselInDerNeuenSprache)
{
    const Wechsel& w = GetParam();
    SpracheEnglisch = w.englisch;
    LastfallListe.Add();
    for (const double f : {1.35, 1.5}) {
        TLastfall& lf = LastfallListe.Add();
        lf.Berechnet = true;
        lf.RFaktor = f;
    }
    TLFKombi& k = LFKombiListe.Add();
    k.Name = "GZT";
    k.Berechnet = true;
    LastTitelRechnung();
    LastTitelKurz();
    const std::string vorher = BelastungsTitel;
    SpracheEnglisch = !w.englisch;
    LastTitelInSprache();
    EXPECT_NE(BelastungsTitel, vorher);
    EXPECT_EQ(BelastungsTitel, w.titel);
    EXPECT_EQ(LFKombiTitel, w.kombi);
    EXPECT_EQ(BelastungKurz, w.kurz);
    // Back again: the first texts.
    SpracheEnglisch = w.englisch;
    LastTitelInSprache();
    EXPECT_EQ(BelastungsTitel, vorher);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LasttitelWechsel,
    ::testing::Values(Wechsel{"DeutschNachEnglisch", false, "Loadcases: 1.35*LC1 + 1.5*LC2", "LCC 1: GZT",
                              "1.35*LC1 + 1.5*LC2 (LCC 1: GZT)"},
                      Wechsel{"EnglischNachDeutsch", true, "Belastung aus den Lastfällen: 1,35*LF1 + 1,5*LF2",
                              "LFK 1: GZT", "1,35*LF1 + 1,5*LF2 (LFK 1: GZT)"}),
    [](const auto& i) { return std::string(i.param.name); });

// A caption put in place of the run's since stays as it is: a stored set's description, an
// emptied combination label; a failed run's caption goes to the new language while the short
// caption of the successful run before it stays that run's.
TEST_F(Lasttitel, SprachwechselLaesstFremdeTitel)
{
    LastfallListe.Add();
    TLastfall& lf = LastfallListe.Add();
    lf.Berechnet = true;
    lf.RFaktor = 1.0;
    LastTitelRechnung();
    LastTitelKurz();
    lf.RFaktor = 2.0;
    LastTitelRechnung(); // a failed run: no LastTitelKurz
    SpracheEnglisch = true;
    LastTitelInSprache();
    EXPECT_EQ(BelastungsTitel, "Loadcases: 2*LC1");
    EXPECT_EQ(BelastungKurz, "LC1");

    BelastungsTitel = "Wind von links";   // a stored set chosen
    SpracheEnglisch = false;
    LastTitelInSprache();
    EXPECT_EQ(BelastungsTitel, "Wind von links");
    EXPECT_EQ(BelastungKurz, "LF1");

    // A new model: nothing to write anew.
    SetzeGlobalsZurueck();
    LastTitelInSprache();
    EXPECT_EQ(BelastungsTitel, "");
    EXPECT_EQ(LFKombiTitel, "");
}

// A combination label left over from a model opened before names nothing: the run computed
// load cases 1 and 2 without a combination.
TEST_F(Lasttitel, AltesKombinationsLabelZaehltNicht)
{
    LabelLFKText = "LFK 1: GZT 1,35/1,5";
    LastfallListe.Add();
    for (int i = 0; i < 2; ++i) {
        TLastfall& lf = LastfallListe.Add();
        lf.Berechnet = true;
        lf.RFaktor = 1.0;
    }
    LFKombiListe.Add().Name = "GZT 1,35/1,5"; // shown before, not computed in this run
    LastTitelRechnung();
    LastTitelKurz();
    EXPECT_EQ(LFKombiTitel, "");
    EXPECT_EQ(BelastungsTitel, std::string(De) + "LF1 + LF2");
    EXPECT_EQ(BelastungKurz, "LF1 + LF2");
    LabelLFKText.clear();
}

} // namespace
} // namespace rahmex
