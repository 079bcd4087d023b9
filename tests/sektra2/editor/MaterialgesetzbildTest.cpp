#include "EditorFixture.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Materialgesetzbild.h"
#include "sektra2/engine/Materialdiagramm.h"

#include <cmath>

namespace sektra2::test {
namespace {

using Art = platform::Zeichenbefehl::Art;
constexpr platform::Farbe Silber = platform::RGB(192, 192, 192);

class MaterialgesetzbildTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        BaustoffListe.Clear();
        // 660 × 615 pixels of plot with fs = 10.
        Einstellungen[EditorPos::BildBreite] = 700;
        Einstellungen[EditorPos::BildHoehe] = 655;
        Einstellungen[EditorPos::Schriftgroesse] = 10;
        for (int k = 0; k < 6; ++k) {
            Einstellungen[EditorPos::Materialfarbe1 + k] = static_cast<int>(platform::RGB(10 + k, 20, 30));
            Einstellungen[EditorPos::Linienbreite1 + k] = k + 1;
        }
    }
    static int Linear(double e)
    {
        TMaterial& m = BaustoffListe.Add();
        m.Name = "S" + std::to_string(BaustoffListe.Count());
        m.Typ = Materialgesetz::Linear;
        m.EModul = e;
        return BaustoffListe.Count() - 1;
    }
    static int Parabel(double ende)
    {
        TMaterial& m = BaustoffListe.Add();
        m.Name = "C";
        m.Beton = true;
        m.Typ = Materialgesetz::ParabelRechteck;
        m.PRL[1] = -20000, m.PRL[2] = -2.0, m.PRL[3] = 2.0, m.PRL[4] = -20000, m.PRL[5] = ende;
        return BaustoffListe.Count() - 1;
    }
    static std::vector<platform::Zeichenbefehl> Befehle(const std::vector<int>& flags)
    {
        const platform::Picture p = ZeichneMaterialgesetz(flags);
        return p.Befehle();
    }
    static bool HatLinie(const std::vector<platform::Zeichenbefehl>& b, std::vector<int> z)
    {
        for (const auto& x : b)
            if (x.art == Art::Linie && x.z == z) return true;
        return false;
    }
};

// Every text of the picture is written in a font the picture sets itself (the axis numbers in
// the diagram's Courier New of fs points): played on a printed page it never takes the page's.
TEST_F(MaterialgesetzbildTest, JederTextInDerSchriftDesBildes)
{
    Linear(200000.0);
    const auto b = Befehle({1});
    bool schrift = false, zahl = false;
    platform::Schrift akt;
    for (const auto& x : b) {
        if (x.art == Art::Schrift) {
            schrift = true;
            akt = x.schrift;
        }
        if (x.art != Art::Text) continue;
        EXPECT_TRUE(schrift) << "\"" << x.text << "\" before any font";
        if (!zahl && x.text.find_first_of("0123456789") != std::string::npos) {
            zahl = true;
            EXPECT_EQ(akt.name, "Courier New") << x.text;
            EXPECT_EQ(akt.groesse, 10) << x.text;
        }
    }
    EXPECT_TRUE(zahl);
}

// The axis numbers carry the decimal separator of the language: "0,5" in German, "0.5" in English.
TEST_F(MaterialgesetzbildTest, AchsenzahlenMitDemKommaDerSprache)
{
    Linear(200000.0);
    auto hat = [](const std::vector<platform::Zeichenbefehl>& b, const std::string& t) {
        for (const auto& x : b)
            if (x.art == Art::Text && x.text == t) return true;
        return false;
    };
    const auto deutsch = Befehle({1});
    EXPECT_TRUE(hat(deutsch, "0,5"));
    EXPECT_FALSE(hat(deutsch, "0.5"));
    SpracheEnglisch = true;
    const auto englisch = Befehle({1});
    SpracheEnglisch = false;
    EXPECT_TRUE(hat(englisch, "0.5"));
}

TEST_F(MaterialgesetzbildTest, LinearerStahlBereiche)
{
    const double e = 200000e3;
    Linear(e);
    Einstellungen[EditorPos::BildBreite] = 704;
    const auto b = Befehle({1});
    // Strains −3.3 .. 3.3 over 664 pixels: strain 0 at x = 20 + trunc(332 + 0.5). Stresses
    // −1.575 E .. 1.5 E over 615 pixels: stress 0 at y = 20 + 315 (−314.5 truncated).
    EXPECT_TRUE(HatLinie(b, {0, 334, 704, 334}));
    EXPECT_TRUE(HatLinie(b, {352, 0, 352, 655}));
    // The law through 1.5 E at strain 1.5 (150.9 pixels) on the top edge, −1.5 E at the bottom.
    EXPECT_TRUE(HatLinie(b, {502, 20, 202, 635}));
}

TEST_F(MaterialgesetzbildTest, SilberneFortsetzungBisZurGrenze)
{
    EpsBetonDruck = -3.5;
    EpsBetonZug = 0.0;   // the tension branch reaches its limit: no continuation there
    Parabel(-2.0);       // ends before the limit
    Parabel(-3.5);       // reaches it
    const auto b = Befehle({1, 1});
    std::vector<std::vector<int>> silber, farbig;
    platform::Farbe farbe = 0;
    for (const auto& x : b) {
        if (x.art == Art::Stift) farbe = x.stift.farbe;
        if (x.art == Art::Linie && farbe == Silber) silber.push_back(x.z);
        if (x.art == Art::Linie && (farbe == platform::RGB(10, 20, 30) || farbe == platform::RGB(11, 20, 30)))
            farbig.push_back(x.z);
    }
    ASSERT_EQ(silber.size(), 1u);
    ASSERT_GE(farbig.size(), 4u);
    // From the end of the first law's straight branch (−2) to the start of the second's (−3.5).
    EXPECT_EQ(silber[0][0], farbig[0][0]);
    EXPECT_EQ(silber[0][2], farbig[2][0]);
    EXPECT_LT(silber[0][0], silber[0][2]);   // compression to the right
}

TEST_F(MaterialgesetzbildTest, SiebtesMaterialNimmtErsteFarbe)
{
    for (int i = 0; i < 7; ++i) Linear(100000.0 * (i + 1));
    const auto b = Befehle(std::vector<int>(7, 1));
    std::vector<std::pair<platform::Farbe, int>> stifte;
    for (const auto& x : b)
        if (x.art == Art::Stift && (x.stift.farbe & 0xFFFF00) == platform::RGB(0, 20, 30))
            stifte.emplace_back(x.stift.farbe, x.stift.breite);
    ASSERT_EQ(stifte.size(), 7u);
    EXPECT_EQ(stifte[6], stifte[0]);
    EXPECT_EQ(stifte[0], std::make_pair(platform::RGB(10, 20, 30), 1));
    EXPECT_EQ(stifte[5].second, 6);
}

TEST_F(MaterialgesetzbildTest, GesetzOhneAusdehnungUndWinzigesBild)
{
    TMaterial& m = BaustoffListe.Add();
    m.Typ = Materialgesetz::Polynom;
    auto b = Befehle({1});
    // ±1 in both directions: the axes cross in the middle of the plot.
    EXPECT_TRUE(HatLinie(b, {0, 20 + 307, 700, 20 + 307}));
    EXPECT_TRUE(HatLinie(b, {20 + 330, 0, 20 + 330, 655}));
    Einstellungen[EditorPos::BildBreite] = 12;
    Einstellungen[EditorPos::BildHoehe] = 12;
    Linear(0.0);
    b = Befehle({1, 1});
    for (const auto& x : b)
        for (int v : x.z) EXPECT_LT(std::abs(v), 1000000000);
}

TEST(Materialdiagramm, Teilungsschritt)
{
    const double faelle[][2] = {{1, 1}, {3, 5}, {0.3, 0.25}, {11, 20}, {0.15, 0.2}, {0.09, 0.1}, {0, 1}, {-5, 1}};
    for (const auto& f : faelle) EXPECT_DOUBLE_EQ(Teilungsschritt(f[0]), f[1]) << f[0];
    EXPECT_TRUE(std::isfinite(Teilungsschritt(1e300)));
    EXPECT_DOUBLE_EQ(Teilungsschritt(std::nan("")), 1.0);
}

TEST(Materialdiagramm, WertmarkeUndStrichlinie)
{
    platform::RecordingCanvas c;
    ZeichneWertmarke(c, 10, 10, 0.0, 2.0, 1, false);
    EXPECT_TRUE(c.Befehle().empty());
    ZeichneWertmarke(c, 10, 10, -20.0, -2.0, 1, false);
    bool text = false;
    for (const auto& x : c.Befehle()) text = text || (x.art == Art::Text && x.text == "-2 / -20");
    EXPECT_TRUE(text);
    platform::RecordingCanvas s;
    ZeichneStrichlinie(s, 0, 0, 0, 50, 10);   // dashes 0-10, 20-30, 40-50
    ASSERT_EQ(s.Befehle().size(), 3u);
    EXPECT_EQ(s.Befehle()[2].z, (std::vector<int>{0, 40, 0, 50}));
}

} // namespace
} // namespace sektra2::test
