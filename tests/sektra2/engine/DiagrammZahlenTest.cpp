// The numbers of the charts the curve routines hand on (titles and curve captions) and of the
// value marks of the material diagram are written as the frame program writes them on the screen:
// a decimal comma in German, a point in English; the text reports keep their decimal point.
#include "IterationsQuerschnitte.h"

#include "platform/core/Dialoge.h"
#include "platform/core/RecordingCanvas.h"
#include "sektra2/engine/KurvenAusgabe.h"
#include "sektra2/engine/MNLinie.h"
#include "sektra2/engine/Materialdiagramm.h"
#include "sektra2/engine/MkNetze.h"
#include "sektra2/engine/MyMzLinie.h"
#include "sektra2/engine/NEpsLinie.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/Sektra2MkLinie.h"
#include "sektra2/engine/TextAusgabe.h"

#include <gtest/gtest.h>

#include <numbers>
#include <regex>
#include <string>
#include <vector>

using namespace sektra2;

namespace diagrammzahlen {
namespace {

constexpr double Grad12_5 = 12.5 * std::numbers::pi / 180.0;

// 30 × 30 concrete with a Ø20 in each corner region: symmetric about both axes.
void BaueSymmetrisch()
{
    const int beton = testquer::Material(EditorQuerschnitt, iterquer::Beton17());
    const int stahl = testquer::Material(EditorQuerschnitt, iterquer::Stahl435());
    testquer::Rechteck(EditorQuerschnitt, beton, -0.15, -0.15, 0.15, 0.15);
    testquer::Gruppe(EditorQuerschnitt, -1);
    testquer::Gruppe(EditorQuerschnitt, stahl);
    for (double y : {-0.1, 0.1})
        for (double z : {-0.1, 0.1}) testquer::Punkt(EditorQuerschnitt, y, z, iterquer::FlaecheD20(), 1);
}

// What a run shows: the charts' titles, then their captions, each chart's texts in order.
std::vector<std::string> Diagrammtexte(const AufzeichnendeKurvenSenke& s)
{
    std::vector<std::string> t;
    for (const DiagrammAuftrag& d : s.Diagramme) {
        t.push_back(d.Titel);
        for (const LegendenText& l : d.Legende) t.push_back(l.Text);
    }
    return t;
}

struct Fall {
    const char* name;
    void (*rechne)();
    std::vector<std::string> deutsch, englisch;   // the chart texts worked out by hand
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// A run of the curves with its texts and message boxes recorded.
class Kurvenlauf : public iterquer::Fixture {
protected:
    void TearDown() override
    {
        SpracheEnglisch = false;
        iterquer::Fixture::TearDown();
    }

    AufzeichnendeTextSenke texte;
    TextausgabeUmleitung textUmleitung{texte};
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung dialogUmleitung{dialoge};
};

class DiagrammZahlen : public Kurvenlauf, public ::testing::WithParamInterface<Fall> {};

TEST_P(DiagrammZahlen, KommaImDeutschenPunktImEnglischen)
{
    for (const bool englisch : {false, true}) {
        SetUp();
        SpracheEnglisch = englisch;
        BaueSymmetrisch();
        AufzeichnendeKurvenSenke bilder;
        KurvenausgabeUmleitung umleitung{bilder};
        GetParam().rechne();
        EXPECT_TRUE(dialoge.Texte().empty()) << dialoge.Texte().front();
        EXPECT_EQ(Diagrammtexte(bilder), englisch ? GetParam().englisch : GetParam().deutsch) << englisch;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kurven, DiagrammZahlen,
    ::testing::Values(
        Fall{"MkLinieMitSteifigkeit", [] { BerechneMkLinie(10, -250.5, Grad12_5, 0.1, true); },
             {"Mk-Linie für N = -250,5 kN und alpha = 12,5° (noname.qsk)",
              "Tangentiale Biegesteifigkeit für N.x = -250,5 kN und alpha = 12,5° (noname.qsk)"},
             {"Mk-graph for N = -250.5 kN and alpha = 12.5° (noname.qsk)",
              "Tangential bending stiffness for N.x = -250.5 kN and alpha = 12.5° (noname.qsk)"}},
        Fall{"MyMzLinie", [] { BerechneMyMzLinie(8, -300.25); }, {"M.y - M.z-Linie für N = -300,25"},
             {"M.y - M.z - Graph for N = -300.25"}},
        Fall{"MyMzLinienSchar", [] { BerechneMyMzLinienSchar({-300.5, -100.25}, 4); },
             {"M.y - M.z-Linie für N = -300,5 kN bis -100,25 kN", "N = -300,5 kN", "N = -100,25 kN"},
             {"M.y - M.z-Graph for N = -300.5 kN to -100.25 kN", "N = -300.5 kN", "N = -100.25 kN"}},
        // Six lines from -502.5 kN to 0: a step of 100.5 kN.
        Fall{"MkNLinien", [] { BerechneMkNDiagramm(11, 6, true, -502.5, 0.0, Grad12_5); },
             {"Mk-Linien für alpha.K = 12,5°", "N = -502,5 kN", "N = -402 kN", "N = -301,5 kN", "N = -201 kN",
              "N = -100,5 kN", "N = 0 kN"},
             {"Mk-Graphs for alpha.K = 12.5°", "N = -502.5 kN", "N = -402 kN", "N = -301.5 kN", "N = -201 kN",
              "N = -100.5 kN", "N = 0 kN"}},
        Fall{"MNLinie", [] { BerechneMNLinie(41, false, false, Grad12_5); }, {"MN-Linie für alpha.K = 12,5°"},
             {"MN-Graph with alpha.K = 12.5°"}},
        Fall{"MNLinieMomentenwinkel", [] { BerechneMNLinieMomentenwinkel(41, false, Grad12_5); },
             {"MN-Linie für alpha.M = 12,5°"}, {"MN-Graph with alpha.M = 12.5°"}},
        Fall{"NEpsLinie", [] { BerechneNEpsLinie(11, 12.25, 0.0, 0.1); },
             {"N-eps0-Linie für M = 12,25 kNm (noname.qsk)", "N-k.res-Linie für M = 12,25 kNm",
              "N-D.II-Linie für M = 12,25 kNm"},
             {"N-eps0-Graph for M = 12.25 kNm (noname.qsk)", "N-k.res-Graph for M = 12.25 kNm",
              "N-D.II-Graph for M = 12.25 kNm"}}),
    [](const auto& i) { return std::string(i.param.name); });

// The report of the bending stiffness keeps the decimal point in its heading, as the text reports do;
// the caption of its window follows the language.
TEST_F(Kurvenlauf, BerichtBehaeltDenPunkt)
{
    BaueSymmetrisch();
    AufzeichnendeKurvenSenke bilder;
    KurvenausgabeUmleitung umleitung{bilder};
    BerechneMkLinie(10, -250.5, Grad12_5, 0.1, true);
    ASSERT_EQ(texte.Dokumente().size(), 2u);
    EXPECT_EQ(texte.Dokumente()[1].Titel,
              "Tangentiale Biegesteifigkeit für N.x = -250,5 kN und alpha = 12,5° (noname.qsk)");
    EXPECT_NE(texte.Dokumente()[1].Text.find(
                  "\r\nTangentiale Biegesteifigkeit für N.x = -250.5 kN und alpha = 12.5° (noname.qsk)\r\n"),
              std::string::npos)
        << texte.Dokumente()[1].Text;
}

// The refusal of an N-eps line beyond the bearing moment writes both moments as the screen does.
TEST_F(Kurvenlauf, NEpsMeldungInDerSprache)
{
    for (const bool englisch : {false, true}) {
        SetUp();
        SpracheEnglisch = englisch;
        BaueSymmetrisch();
        AufzeichnendeKurvenSenke bilder;
        KurvenausgabeUmleitung umleitung{bilder};
        BerechneNEpsLinie(11, 1000000.5, 0.0, 0.1);
        ASSERT_EQ(dialoge.Texte().size(), englisch ? 2u : 1u);   // one box per language
        const std::string t = dialoge.Texte().back();
        const std::string anfang = englisch ? "The acting bending moment of M = 1000000.5 kNm is greater\r\n"
                                              "than the bearing capacity of M.R = "
                                            : "Das einwirkende Biegemoment von M = 1000000,5 kNm ist größer\r\n"
                                              "als das maximal aufnehmbare von M.R = ";
        ASSERT_EQ(t.rfind(anfang, 0), 0u) << t;
        // M.R with two decimals, trailing zeros dropped: its separator is the language's, if any.
        const std::string mr = t.substr(anfang.size(), t.find(" kNm !", anfang.size()) - anfang.size());
        EXPECT_EQ(mr.find(englisch ? ',' : '.'), std::string::npos) << mr;
        EXPECT_TRUE(bilder.Diagramme.empty());
    }
}

// A force beyond the section's range is refused in a message as the screen writes it: the
// heading, the reference point and the range.
struct Verweigerung {
    const char* name;
    void (*rechne)();
    const char* deutsch;    // the message's beginning
    const char* englisch;
    const char* bezug[2];   // the reference point's line, German and English
};

void PrintTo(const Verweigerung& v, std::ostream* os) { *os << v.name; }

class Verweigerungen : public Kurvenlauf, public ::testing::WithParamInterface<Verweigerung> {};

TEST_P(Verweigerungen, KommaImDeutschenPunktImEnglischen)
{
    const std::regex punkt("[0-9][.][0-9]"), komma("[0-9],[0-9]");
    for (const bool englisch : {false, true}) {
        SetUp();
        SpracheEnglisch = englisch;
        BaueSymmetrisch();
        BezugspunktY = 0.125;
        BezugspunktZ = -0.25;
        AufzeichnendeKurvenSenke bilder;
        KurvenausgabeUmleitung umleitung{bilder};
        const std::size_t vorher = dialoge.Texte().size();
        GetParam().rechne();
        ASSERT_EQ(dialoge.Texte().size(), vorher + 1);
        const std::string t = dialoge.Texte().back();
        EXPECT_EQ(t.rfind(englisch ? GetParam().englisch : GetParam().deutsch, 0), 0u) << t;
        EXPECT_NE(t.find(GetParam().bezug[englisch ? 1 : 0]), std::string::npos) << t;
        // The range N.D … N.Z too: no number with the other language's separator.
        EXPECT_FALSE(std::regex_search(t, englisch ? komma : punkt)) << t;
        EXPECT_TRUE(bilder.Diagramme.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kurven, Verweigerungen,
    ::testing::Values(
        Verweigerung{"MkLinie", [] { BerechneMkLinie(10, -10000000.5, Grad12_5, 0.1, false); },
                     "Ermittlung der Mk-Linie für N.x = -10000000,5 kN und alpha = 12,5°\r\n",
                     "Calculation of Mk-graph for N.x = -10000000.5 kN and alpha = 12.5°\r\n",
                     {"( 0,125 / -0,25 )\r\n\r\nNormalkraft von -10000000,5 kN liegt nicht",
                      "( 0.125 / -0.25 )\r\n\r\nAxial force of -10000000.5 kN is not"}},
        Verweigerung{"MkNLinien", [] { BerechneMkNDiagramm(11, 6, true, -10000000.5, 0.0, Grad12_5); },
                     "Ermittlung der Mk-Linie für N.x = -10000000,5 kN / 0 kN und alpha = 12,5°\r\n",
                     "Calculation of Mk-Graph for N.x = -10000000.5 kN / 0 kN and alpha = 12.5°\r\n",
                     {"( 0,125 / -0,25 )\r\n\r\nNormalkraft von -10000000,5 kN / 0 liegt nicht",
                      "( 0.125 / -0.25 )\r\n\r\nAxial force of -10000000.5 kN / 0 is out"}},
        Verweigerung{"MkNLinienFesterWinkel",
                     [] { BerechneMkNDiagrammFesterWinkel(11, 5, -10000000.5, 0.0, Grad12_5); },
                     "Ermittlung der Mk-Linie für N.x = -10000000,5 kN\r\n",
                     "Calculation of Mk-Graph for N.x = -10000000.5 kN\r\n",
                     {"( 0,125 / -0,25 )\r\n\r\nNormalkraft von -10000000,5 kN liegt nicht",
                      "( 0.125 / -0.25 )\r\n\r\nAxial force of -10000000.5 kN is ou"}}),
    [](const auto& i) { return std::string(i.param.name); });

// The value mark of the material diagram: strain / stress, in the language of its picture.
TEST(Wertmarke, InDerSpracheDesBildes)
{
    for (const bool englisch : {false, true}) {
        platform::RecordingCanvas c;
        ZeichneWertmarke(c, 10, 10, -20.5, -2.25, 1, englisch);
        std::vector<std::string> t;
        for (const auto& b : c.Befehle())
            if (b.art == platform::Zeichenbefehl::Art::Text) t.push_back(b.text);
        EXPECT_EQ(t, std::vector<std::string>{englisch ? "-2.25 / -20.5" : "-2,25 / -20,5"});
    }
}

} // namespace
} // namespace diagrammzahlen
