#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rahmex/model/Globals.h"
#include "rahmex/output/Lasttitel.h"

namespace rahmex {
namespace {

struct Lf { bool berechnet; double faktor; const char* name; };

struct Fall {
    const char* name;
    bool englisch;
    std::vector<Lf> lastfaelle; // user load cases 1..n
    const char* labelLFK;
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
    LastTitelRechnung(f.labelLFK);
    LastTitelKurz();
    EXPECT_EQ(BelastungsTitel, f.titel);
    EXPECT_EQ(LFKombiTitel, f.kombi);
    EXPECT_EQ(BelastungKurz, f.kurz);
}

const char* const De = "Belastung aus den Lastfällen: ";

INSTANTIATE_TEST_SUITE_P(
    Faelle, Lasttitel,
    ::testing::Values(
        Fall{"Faktoren_de", false, {{true, 1.5, ""}, {true, 1.0, ""}}, "Lastfallkombinationen",
             "Belastung aus den Lastfällen: 1,5*LF1 + LF2", "", "1,5*LF1 + LF2"},
        Fall{"Faktoren_en", true, {{true, 1.5, ""}, {true, 1.0, ""}}, "Loadcase-Combination",
             "Loadcases: 1.5*LC1 + LC2", "", "1.5*LC1 + LC2"},
        Fall{"Benannt", false, {{false, 0, "Eigen"}, {false, 0, ""}, {true, 1.0, "  Wind "}}, "",
             "Belastung aus den Lastfällen: LF3 (Wind)", "", "LF3 (Wind)"},
        Fall{"NameAusBlanks", false, {{false, 0, ""}, {false, 0, ""}, {true, 1.0, "   "}}, "",
             "Belastung aus den Lastfällen: LF3", "", "LF3"},
        Fall{"ErsterNegativ", false, {{true, -1.0, ""}, {true, 1.35, ""}, {false, 0, ""}, {true, -0.9, ""}}, "",
             "Belastung aus den Lastfällen:  - LF1 + 1,35*LF2 - 0,9*LF4", "", " - LF1 + 1,35*LF2 - 0,9*LF4"},
        Fall{"Keiner", false, {{false, 1.0, "a"}}, "LFK 2: Bau", "Belastung aus den Lastfällen: ", "LFK 2: Bau",
             " (LFK 2: Bau)"},
        Fall{"Kombination", false, {{true, 1.35, "G"}, {true, 1.5, "Q"}}, "LFK 1: Bemessung",
             "Belastung aus den Lastfällen: 1,35*LF1 + 1,5*LF2", "LFK 1: Bemessung",
             "1,35*LF1 + 1,5*LF2 (LFK 1: Bemessung)"},
        Fall{"Kombination_en", true, {{true, 1.35, "G"}, {true, 1.5, "Q"}}, "LCC 1: Design",
             "Loadcases: 1.35*LC1 + 1.5*LC2", "LCC 1: Design", "1.35*LC1 + 1.5*LC2 (LCC 1: Design)"},
        Fall{"DeutschesLabelImEnglischen", true, {{true, 1.0, ""}}, "LFK 1: Bemessung", "Loadcases: LC1", "",
             "LC1"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Lasttitel, FehlgeschlagenerLaufBehaeltKurztitel)
{
    LastfallListe.Add();
    TLastfall& lf = LastfallListe.Add();
    lf.Berechnet = true;
    lf.RFaktor = 1.0;
    LastTitelRechnung("");
    LastTitelKurz();
    ASSERT_EQ(BelastungKurz, "LF1");
    lf.RFaktor = 2.0;
    LastTitelRechnung(""); // a failed run: no LastTitelKurz
    EXPECT_EQ(BelastungsTitel, std::string(De) + "2*LF1");
    EXPECT_EQ(BelastungKurz, "LF1");
}

TEST_F(Lasttitel, SpracheWechselnLaesstTitel)
{
    LastfallListe.Add();
    TLastfall& lf = LastfallListe.Add();
    lf.Berechnet = true;
    lf.RFaktor = 1.25;
    LastTitelRechnung("");
    LastTitelKurz();
    SpracheEnglisch = true;
    EXPECT_EQ(BelastungsTitel, std::string(De) + "1,25*LF1");
    EXPECT_EQ(BelastungKurz, "1,25*LF1");
}

} // namespace
} // namespace rahmex
