// Labels of the section drawing keep clear of each other: a label whose box meets one already
// drawn moves on along its direction.
#include "EditorFixture.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Analysen.h"
#include "sektra2/editor/Bearbeitungshilfen.h"
#include "sektra2/editor/Beschriftungsplan.h"
#include "sektra2/editor/Ueberlagerungen.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"

#include <string>
#include <vector>

namespace sektra2::test {
namespace {

struct PlanFall {
    const char* name;
    std::vector<Beschriftungsbox> vorher;
    Beschriftungsbox neu;
    int richtung;
    int versatz;
};

class BeschriftungsplanFall : public ::testing::TestWithParam<PlanFall> {};

TEST_P(BeschriftungsplanFall, SchiebtBisZurFreienStelle)
{
    Beschriftungsplan plan;
    for (const auto& b : GetParam().vorher) plan.Platziere(b, 1);
    EXPECT_EQ(plan.Platziere(GetParam().neu, GetParam().richtung), GetParam().versatz);
    const auto& boxen = plan.Boxen();
    for (std::size_t i = 0; i < boxen.size(); ++i)
        for (std::size_t j = i + 1; j < boxen.size(); ++j) EXPECT_FALSE(boxen[i].Ueberlappt(boxen[j])) << i << ", " << j;
}

INSTANTIATE_TEST_SUITE_P(
    Boxen, BeschriftungsplanFall,
    ::testing::Values(PlanFall{"Frei", {{0, 0, 50, 15}}, {60, 0, 100, 15}, 1, 0},
                      PlanFall{"BeruehrtNur", {{0, 0, 50, 15}}, {0, 15, 50, 30}, 1, 0},
                      PlanFall{"Abwaerts", {{0, 0, 50, 15}}, {10, 5, 40, 20}, 1, 10},
                      PlanFall{"Aufwaerts", {{0, 100, 50, 115}}, {10, 105, 40, 120}, -1, -20},
                      // two boxes stacked: the new one passes both
                      PlanFall{"Kette", {{0, 0, 50, 15}, {0, 15, 50, 30}}, {20, 2, 60, 17}, 1, 28},
                      // a box further down that the moved one then meets
                      PlanFall{"Folgetreffer", {{0, 0, 50, 15}, {30, 20, 80, 35}}, {0, 0, 50, 15}, 1, 35}),
    [](const auto& i) { return std::string(i.param.name); });

struct Box {
    Beschriftungsbox b;
    std::string text;
};

std::vector<Box> TextBoxen(const platform::RecordingCanvas& c)
{
    std::vector<Box> t;
    for (const auto& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Text) {
            const auto g = c.TextGroesse(b.text);
            t.push_back({{b.z[0], b.z[1], b.z[0] + g.cx, b.z[1] + g.cy}, b.text});
        }
    return t;
}

class BeschriftungT : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Massstab();
        Einstellungen[EditorPos::SpannungenImBild] = 1;
    }
};

// A concrete rectangle with a steel bar at its bottom-right corner and a recess of the concrete
// behind it: polygon corner, bar and recess put their labels at one point.
TEST_F(BeschriftungT, SpannungsmarkenAnEinerEckeUeberdeckenSichNicht)
{
    const int beton = Material(30000.0, true);
    const int stahl = Material(200000.0, false);
    Polygon({Punkt(-0.15, -0.25), Punkt(0.15, -0.25), Punkt(0.15, 0.25), Punkt(-0.15, 0.25)}, beton);
    BewGrListe[1].MatNr = stahl;
    TBewGr& aussparung = BewGrListe.Add();
    aussparung = TBewGr{};
    aussparung.MatNr = beton;
    Punkt(0.15, 0.25, 0.001, 1);
    Punkt(0.15, 0.25, -0.001, 2);
    PixelRechnen();
    AktLast->BzgPkt = 3;
    AktLast->My = 100.0;
    RechneDehnungszustand();
    ASSERT_TRUE(ErgebnisVorhanden);

    platform::RecordingCanvas c;
    ZeichneSpannungslegende(c);
    std::vector<Beschriftungsbox> rahmen;
    for (const auto& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Rechteck) rahmen.push_back({b.z[0], b.z[1], b.z[2], b.z[3]});
    const auto texte = TextBoxen(c);
    ASSERT_EQ(rahmen.size(), 4u);   // concrete max and min, steel bar, recess
    ASSERT_EQ(texte.size(), rahmen.size());
    int ecke = 0;
    for (std::size_t i = 0; i < rahmen.size(); ++i) {
        // each text inside its own frame
        EXPECT_GE(texte[i].b.oben, rahmen[i].oben);
        EXPECT_LE(texte[i].b.oben, rahmen[i].unten);
        if (rahmen[i].links == PktListe[2].yPix + 12) ++ecke;
        for (std::size_t j = i + 1; j < rahmen.size(); ++j)
            EXPECT_FALSE(rahmen[i].Ueberlappt(rahmen[j])) << texte[i].text << " / " << texte[j].text;
    }
    EXPECT_EQ(ecke, 3);   // three labels start at the corner, stacked
}

// A strain line ending at the left edge just where the safety line stands: the safety line
// moves up above the strain label.
TEST_F(BeschriftungT, SicherheitszeileWeichtDerDehnungsmarkeAus)
{
    Ansicht.BereichYMin = -2.0;
    Ansicht.BereichYMax = 1.7;   // left edge at pixel 30
    Ansicht.BereichZMin = -1.5;
    Ansicht.BereichZMax = 1.5;
    NulllinieY0 = 1.0;   // horizontal strain lines
    NulllinieZ0 = 0.0;
    Sicherheitsfaktor = 1.5;
    platform::RecordingCanvas c;
    ZeichneDehnungslinie(c, -3.5, 0.0, 1.35);   // label at (31, 271)
    ZeichneSicherheitszeile(c, 0);              // stands at (40, 271) when free
    const auto t = TextBoxen(c);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].b.links, 31);
    EXPECT_EQ(t[0].b.oben, 271);
    EXPECT_FALSE(t[0].b.Ueberlappt(t[1].b)) << t[0].text << " / " << t[1].text;
    EXPECT_LT(t[1].b.oben, 271);
    EXPECT_EQ(t[2].text, "γ");
    EXPECT_EQ(t[2].b.oben, t[1].b.oben);
}

} // namespace
} // namespace sektra2::test
