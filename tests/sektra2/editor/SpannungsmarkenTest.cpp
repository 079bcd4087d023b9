// The stress labels of the drawing show the stresses of the strain state found, worked out by
// hand for linear-elastic materials (σ = M / W, the bar n times the concrete at its depth).
#include "EditorFixture.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Analysen.h"
#include "sektra2/editor/Bearbeitungshilfen.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sektra2::test {
namespace {

class SpannungsmarkenT : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Massstab();
        Einstellungen[EditorPos::SpannungenImBild] = 1;
    }
    // Rectangle 0.30 × 0.50 m of E = 30000 N/mm², a bar of 0.001 cm² (E = 200000) at z = zStab.
    static void Querschnitt(double zStab)
    {
        const int beton = Material(30000.0, true);
        const int stahl = Material(200000.0, false);
        Polygon({Punkt(-0.15, -0.25), Punkt(0.15, -0.25), Punkt(0.15, 0.25), Punkt(-0.15, 0.25)}, beton);
        BewGrListe[1].MatNr = stahl;
        Punkt(0.0, zStab, 0.001, 1);
        PixelRechnen();
    }
    std::vector<std::string> Marken()
    {
        platform::RecordingCanvas c;
        ZeichneSpannungslegende(c);
        std::vector<std::string> t;
        for (const auto& b : c.Befehle())
            if (b.art == platform::Zeichenbefehl::Art::Text) t.push_back(b.text);
        return t;
    }
};

struct MomentFall {
    const char* name;
    double My, N;
    std::vector<std::string> erwartet;   // concrete max, concrete min, bar
};

class SpannungsmarkenFall : public SpannungsmarkenT, public ::testing::WithParamInterface<MomentFall> {};

TEST_P(SpannungsmarkenFall, StehenAusDemGefundenenDehnungszustand)
{
    Querschnitt(0.20);
    AktLast->BzgPkt = 3;   // the origin = centroid
    AktLast->My = GetParam().My;
    AktLast->N = GetParam().N;
    RechneDehnungszustand();
    ASSERT_TRUE(ErgebnisVorhanden);
    // Written as the screen writes numbers: a decimal comma in German, a point in English.
    std::vector<std::string> deutsch = GetParam().erwartet;
    for (std::string& t : deutsch) std::replace(t.begin(), t.end(), '.', ',');
    EXPECT_EQ(Marken(), deutsch);
    SpracheEnglisch = true;
    EXPECT_EQ(Marken(), GetParam().erwartet);
    SpracheEnglisch = false;
}

// W = 0.3 · 0.5² / 6 = 0.0125 m³, A = 0.15 m²; n = 200000 / 30000.
// My = 100 kNm: σ = ±8 N/mm²; at z = 0.2: 6.4 N/mm², the bar 6.667 · 6.4 = 42.67 N/mm².
// N = −300 kN alone: σ = −2 N/mm² everywhere, the bar −13.33 N/mm².
INSTANTIATE_TEST_SUITE_P(Hand, SpannungsmarkenFall,
                         ::testing::Values(MomentFall{"Biegung", 100.0, 0.0, {"8 N/mm²", "-8 N/mm²", "42.67 N/mm²"}},
                                           MomentFall{"Druck", 0.0, -300.0, {"-2 N/mm²", "-2 N/mm²", "-13.33 N/mm²"}},
                                           MomentFall{"BiegungMitDruck", 100.0, -300.0,
                                                      {"6 N/mm²", "-10 N/mm²", "29.33 N/mm²"}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(SpannungsmarkenT, MarkenStehenAmGroesstenUndKleinstenPunkt)
{
    Querschnitt(0.20);
    AktLast->BzgPkt = 3;
    AktLast->My = 100.0;
    RechneDehnungszustand();
    platform::RecordingCanvas c;
    ZeichneSpannungslegende(c);
    std::vector<std::vector<int>> orte;
    for (const auto& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Text) orte.push_back(b.z);
    ASSERT_EQ(orte.size(), 3u);
    // Tension at the bottom edge (z = 0.25), compression at the top (z = −0.25).
    EXPECT_EQ(orte[0][1], PktListe[2].zPix + 12);
    EXPECT_EQ(orte[1][1], PktListe[0].zPix - 24);
    EXPECT_EQ(orte[2][0], PktListe[4].yPix + 14);
}

} // namespace
} // namespace sektra2::test
