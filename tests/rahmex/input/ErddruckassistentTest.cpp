// The soil-structure assistant: earth-pressure coefficients per layer, the range colours of
// its fields, the soil profile picture and the layer table as clipboard text.
#include "AssistentFixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "../shell/ShellFixture.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/input/Erddruckassistent.h"
#include "rahmex/model/HilfsFunctions.h"

namespace rahmex::test {
namespace {

using Art = platform::Zeichenbefehl::Art;

TEST_F(AssistentTest, ErddruckbeiwerteNachHandrechnung)
{
    // φ = 30°, δ = 0.6667·φ, α = β = 0: K0 = 1 − sin 30° = 0.5; Coulomb's
    // Kagh = cos²30° / (1 + √(sin 50°·sin 30° / cos 20°))² = 0.75 / 1.6384² = 0.2794.
    EXPECT_NEAR(ErddruckKagh(30, 0.6667 * 30, 0, 0), 0.2794, 5e-5);
    // Without wall friction Rankine's tan²(45° − φ/2) = 1/3.
    EXPECT_NEAR(ErddruckKagh(30, 0, 0, 0), 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(ErddruckK0(30), 0.5, 1e-12);
    EXPECT_TRUE(std::isnan(ErddruckKagh(20, 10, 0, 30)));

    const ErddruckErgebnis e = BerechneErddruck({}, {"30", "", "20", "0"});
    ASSERT_EQ(e.Zeilen.size(), 4u);
    EXPECT_EQ(e.Zeilen[0], (ErddruckZeile{"0,5", "0,279"}));
    // An empty φ counts as 0: K0 = 1 and, with α = 0, Kagh = 1.
    EXPECT_EQ(e.Zeilen[1], (ErddruckZeile{"1", "1"}));
    EXPECT_EQ(e.Zeilen[3], (ErddruckZeile{"1", "1"}));
    EXPECT_EQ(e.Zeilen[2].K0, "0,658");
    // The default minimum angle 40 lies outside 0 … 1 and is coloured at once.
    EXPECT_EQ(e.Rot, (ErddruckBereiche{false, false, false, true, false, false}));
}

TEST_F(AssistentTest, ErddruckFelderImBereich)
{
    struct Fall {
        const char* name;
        ErddruckFelder f;
        ErddruckBereiche rot;
        const char* kagh; // for φ = 30
    };
    auto felder = [](const char* deltaA, const char* betaA, const char* alphaA, const char* kmin, const char* erh,
                     const char* betaP) { return ErddruckFelder{deltaA, betaA, alphaA, kmin, erh, betaP}; };
    const std::vector<Fall> faelle = {
        {"Vorgaben", felder("0,6667", "0", "0", "0,5", "0", "0"), {}, "0,279"},
        // r = 1.5 is coloured and computed with r = 1 (δ = 30°).
        {"Reibung", felder("1,5", "0", "0", "0,5", "0", "0"), {true, false, false, false, false, false}, "0,257"},
        {"Winkel", felder("0", "-50", "60", "0,5", "150", "-46"), {false, true, true, false, true, true},
         nullptr},
        {"Rand", felder("-1", "45", "-45", "1", "100", "45"), {}, nullptr},
        // A field that holds no number is marked as one outside its range and counts as 0.
        {"KeineZahl", felder("0,6667", "abc", "", "0,5x", "0", "4o"), {false, true, true, true, false, true}, "0,279"},
    };
    for (const Fall& f : faelle) {
        const ErddruckErgebnis e = BerechneErddruck(f.f, {"30"});
        EXPECT_EQ(e.Rot, f.rot) << f.name;
        if (f.kagh) {
            EXPECT_EQ(e.Zeilen[0].Kagh, f.kagh) << f.name;
        }
    }
    // The clamped angles: α = 45°, β = −45°, δ = 0.
    const ErddruckErgebnis w = BerechneErddruck(faelle[2].f, {"30"});
    const double soll = ErddruckKagh(30, 0, 45, -45);
    EXPECT_EQ(w.Zeilen[0].Kagh, ZahlZuText(3, 1, soll));
}

// φ below the slope angle: the root of a negative number; both cells stay empty.
TEST_F(AssistentTest, ErddruckPhiUnterBoeschung)
{
    ErddruckFelder f;
    f.BetaA = "30";
    const ErddruckErgebnis e = BerechneErddruck(f, {"20", "35"});
    EXPECT_EQ(e.Zeilen[0], ErddruckZeile{});
    EXPECT_FALSE(e.Zeilen[1].Kagh.empty());
    EXPECT_EQ(e.Zeilen[1].K0, "0,426");
}

TEST_F(AssistentTest, SchichtfarbenWieFormel)
{
    // Colour value 65536·(B + 1) − 256·trunc(0.7·φ) + 255, B = 256 − trunc(1.5·φ) below 25°,
    // else 218 − trunc(8·(φ − 25)).
    auto formel = [](double phi) {
        const long b = phi < 25 ? 256 - static_cast<long>(1.5 * phi) : 218 - static_cast<long>(8 * (phi - 25));
        return static_cast<platform::Farbe>(65536 * (b + 1) - 256 * static_cast<long>(0.7 * phi) + 255);
    };
    for (double phi : {2.0, 10.0, 24.9, 25.0, 32.5, 35.0, 50.0})
        EXPECT_EQ(SchichtFarbe(phi), formel(phi)) << phi;
    EXPECT_EQ(SchichtFarbe(32.5), platform::RGB(255, 234, 158));
    // Where the formula would carry into the next byte, each part is held to its byte.
    EXPECT_EQ(SchichtFarbe(0.5), platform::RGB(255, 255, 255));
    EXPECT_EQ(SchichtFarbe(60.0), platform::RGB(255, 214, 0));
}

BodenprofilEingabe Beispielprofil()
{
    BodenprofilEingabe e{"-10", "7", "-20", {}};
    for (const Schichtzeile& z : BeispielSchichten()) e.Schichten.push_back({z[1], z[2]});
    e.Schichten.push_back({"", "20"}); // no bottom: not drawn
    return e;
}

TEST_F(AssistentTest, Bodenprofil)
{
    platform::RecordingCanvas c;
    ZeichneBodenprofil(c, Beispielprofil(), 120, 400);
    const auto r = Befehle(c, Art::Rechteck);
    ASSERT_EQ(r.size(), 5u);
    // The white frame, then the layers from the ground level −10 down to −30: the range runs
    // from 7 (pile top) to −30, a level z at row round(394/37·(7 − z) + 3).
    EXPECT_EQ(r[0].z, (std::vector<int>{0, 0, 121, 401}));
    EXPECT_EQ(r[0].buerste, (platform::Buerste{platform::clWhite, platform::BuersteStil::Solid}));
    const std::vector<std::vector<int>> soll{{3, 184, 117, 205}, {3, 205, 117, 237}, {3, 237, 117, 291}, {3, 291, 117, 397}};
    const platform::Farbe sand = platform::RGB(255, 234, 158), dicht = platform::RGB(255, 232, 138);
    const std::vector<platform::Farbe> farben{sand, sand, sand, dicht};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r[i + 1].z, soll[i]) << i;
        EXPECT_EQ(r[i + 1].buerste.farbe, farben[i]) << i;
        EXPECT_EQ(r[i + 1].stift.farbe, platform::RGB(192, 192, 192)) << i;
    }

    // A first layer without φ is black.
    BodenprofilEingabe ohnePhi{"0", "0", "-10", {{"-5", ""}}};
    platform::RecordingCanvas s;
    ZeichneBodenprofil(s, ohnePhi, 100, 206);
    const auto rs = Befehle(s, Art::Rechteck);
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_EQ(rs[1].z, (std::vector<int>{3, 3, 97, 103}));
    EXPECT_EQ(rs[1].buerste.farbe, platform::clBlack);
}

// Top equal to bottom: only the frame, no division by zero.
TEST_F(AssistentTest, BodenprofilOhneHoehe)
{
    for (const BodenprofilEingabe& e : {BodenprofilEingabe{"0", "0", "0", {}}, BodenprofilEingabe{"-3", "-3", "2", {{"-3", "30"}}}}) {
        platform::RecordingCanvas c;
        ZeichneBodenprofil(c, e, 120, 300);
        EXPECT_EQ(Befehle(c, Art::Rechteck).size(), 1u);
        EXPECT_EQ(Befehle(c, Art::Polylinie).size(), 2u);
    }
}

TEST_F(AssistentTest, SchichtenInDieZwischenablage)
{
    std::vector<Schichtzeile> zeilen;
    for (const Schichtzeile& z : BeispielSchichten()) zeilen.push_back(z);
    zeilen[3][6] = "0.05"; // typed with a point
    zeilen.push_back({});
    zeilen.push_back({"  ", "", "", "", "", "", "", " "});
    const std::string de = SchichtenAlsText(zeilen);
    EXPECT_EQ(de, "Sand, locker gelagert\t-12\t32,5\t \t18\t10\t0,1\t1\r\n"
                  "Beckenschluff 1\t-15\t \t75\t18\t8\t0,1\t1\r\n"
                  "Beckenschluff 1\t-20\t \t125\t19\t9\t0,05\t2\r\n"
                  "Sand, dicht gelagert\t-30\t35\t \t19\t11\t0,05\t4\r\n");
    SpracheEnglisch = true;
    const std::string en = SchichtenAlsText(zeilen);
    EXPECT_NE(en.find("\t0.05\t4\r\n"), std::string::npos);
    EXPECT_NE(en.find("\t32,5\t"), std::string::npos);
    EXPECT_EQ(SchichtenKopiertText(), "Data was copied into clipboard, you can paste it into Excel now.");
    SpracheEnglisch = false;
    EXPECT_EQ(SchichtenKopiertText(), "Die Daten wurden Excel-konform (mit Komma als\r\n"
                                      "Dezimaltrennzeichen) in die Zwischenablage kopiert.\r\n"
                                      "Sie können die Werte jetzt in Excel einfügen.");
}

} // namespace
} // namespace rahmex::test
