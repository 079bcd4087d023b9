#include "AnalysenFixture.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/analyses/Spannung3D.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>

namespace sektra2::test {
namespace {

class Spannung3DTest : public AnalysenTest {
protected:
    static void Ebene(double e0, double ky, double kz)
    {
        ErgebnisWerte[5] = {0.0, e0, ky, kz};
    }
    static int Linien(const platform::RecordingCanvas& c)
    {
        int n = 0;
        for (const auto& b : c.Befehle()) n += b.art == platform::Zeichenbefehl::Art::Linie ? 1 : 0;
        return n;
    }
};

// A linear rectangle 0.3 × 0.5 in skew bending: strains from −1 − 0.3 − 0.75 to −1 + 0.3 + 0.75.
TEST_F(Spannung3DTest, RechteckInBiegungMitDehnungslinien)
{
    Rechteck(-0.15, -0.25, 0.15, 0.25, Baustoff(testmat::Linear(30000.0)));
    Ebene(-1.0, 2.0, 3.0);
    DehnungslinienAbstand = 0.25;
    const Sp3DModell m = BaueSpannung3D();
    // Strains −2.05 .. 0.05: lines at −2.0, −1.75, … 0 (9 lines, trunc towards zero).
    EXPECT_EQ(m.Linienzahl, 9);
    EXPECT_EQ(m.Abstand, 0.25);
    EXPECT_EQ(DehnungslinienAbstand, 0.25);
    EXPECT_EQ(m.Dehnungslinien.size(), 9U);   // one piece per line across the convex polygon
    ASSERT_EQ(m.Umrisse.size(), 1U);
    EXPECT_EQ(m.Umrisse[0].size(), 5U);
    // Each contour holds the four corners, the closing corner and two crossings per line.
    EXPECT_EQ(m.Konturen[0].size(), 5U + 2 * 9U);
    // Vertex stresses scaled to ±1/2 at the largest.
    double zMax = 0;
    for (const Vek3& p : m.Spannungen[0]) zMax = std::max(zMax, std::abs(p.z));
    EXPECT_NEAR(zMax, 0.5, 1e-12);
    platform::RecordingCanvas c;
    ZeichneSpannung3D(c, m, Sp3DSicht{}, 640, 480);
    EXPECT_GE(Linien(c), 9 + 5 + 22);
}

// A section no analysis can calculate (a prestrain that is no number, as a file opened with a
// warning may hold) gives an empty picture, however often the window is shown again.
TEST_F(Spannung3DTest, UnberechenbarerQuerschnittZeichnetNichts)
{
    Rechteck(-0.15, -0.25, 0.15, 0.25, Baustoff(testmat::Linear(30000.0)));
    Ebene(-1.0, 2.0, 3.0);
    DehnungslinienAbstand = 0.25;
    GruppenListe[0].Eps0 = std::nan("");
    for (int mal = 0; mal < 2; ++mal) {
        const Sp3DModell m = BaueSpannung3D();
        EXPECT_TRUE(m.Umrisse.empty() && m.Spannungen.empty() && m.Ebenen.empty() && m.Konturen.empty());
        EXPECT_TRUE(m.Dehnungslinien.empty() && m.Staebe.empty());
    }
    // A point that is no number is drawn at the middle, not cast.
    const platform::Punkt p = ProjiziereSp3D(Sp3DSicht{}, Vek3{std::nan(""), 0.0, std::nan("")}, 640, 480);
    EXPECT_EQ(p.x, 320);
}

TEST_F(Spannung3DTest, EinachsigeBiegungUndOhneKruemmung)
{
    Rechteck(-0.15, -0.25, 0.15, 0.25, Baustoff(testmat::Linear(30000.0)));
    DehnungslinienAbstand = 0.5;
    // Zero line parallel to an axis, through the origin, or no curvature: no strain lines, no division.
    const double ebenen[][3] = {{0.0, 0.0, 4.0}, {-1.0, 0.0, 4.0}, {-1.0, 2.0, 0.0}, {0.0, 2.0, 3.0}, {-1.0, 0.0, 0.0}};
    for (const auto& ebene : ebenen) {
        Ebene(ebene[0], ebene[1], ebene[2]);
        const Sp3DModell m = BaueSpannung3D();
        EXPECT_EQ(m.Linienzahl, 0) << ebene[0] << " " << ebene[1] << " " << ebene[2];
        EXPECT_TRUE(m.Dehnungslinien.empty());
        for (const Vek3& p : m.Konturen[0]) EXPECT_TRUE(std::isfinite(p.z));
    }
}

// 200 small squares: the lines would be far more than 1000 at the setting's spacing; the view
// spaces them wider for itself and leaves the setting alone.
TEST_F(Spannung3DTest, ZweihundertPolygone)
{
    const int mat = Baustoff(testmat::Linear(30000.0));
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 10; ++j) Rechteck(i * 0.05, j * 0.05, i * 0.05 + 0.04, j * 0.05 + 0.04, mat);
    ASSERT_EQ(GruppenListe.Count(), 200);
    Ebene(-2.0, 3.0, 1.0);
    DehnungslinienAbstand = 0.001;
    const Sp3DModell m = BaueSpannung3D();
    EXPECT_EQ(DehnungslinienAbstand, 0.001);
    EXPECT_GT(m.Abstand, 0.001);
    EXPECT_GT(m.Linienzahl, 100);
    EXPECT_LE(m.Linienzahl, 1000);
    EXPECT_FALSE(m.Dehnungslinien.empty());
    EXPECT_EQ(m.Umrisse.size(), 200U);
    platform::RecordingCanvas c;
    ZeichneSpannung3D(c, m, Sp3DSicht{}, 640, 480);
    EXPECT_GT(Linien(c), 1000);
}

TEST_F(Spannung3DTest, StabspannungenGestauchtMitLegende)
{
    const int beton = Baustoff(testmat::Linear(30000.0));
    BaustoffListe[beton].Beton = true;
    const int stahl = Baustoff(testmat::Linear(200000.0));
    Rechteck(-0.15, -0.25, 0.15, 0.25, beton);
    Punkt(0.1, 0.2, 3.14, Gruppe(stahl));
    Ebene(0.0, 0.0, 2.0);
    DehnungslinienAbstand = 0.5;
    const Sp3DModell m = BaueSpannung3D();
    EXPECT_NEAR(m.StahlFaktor, 200000.0 / 30000.0, 1e-12);
    ASSERT_EQ(m.Staebe.size(), 1U);
    platform::RecordingCanvas c;
    ZeichneSpannung3D(c, m, Sp3DSicht{}, 640, 480);
    bool legende = false;
    for (const auto& b : c.Befehle())
        legende = legende || (b.art == platform::Zeichenbefehl::Art::Text && b.text == "Stahlspannungen gestaucht mit Faktor = 6,6667");
    EXPECT_TRUE(legende);
}

// The factor of the steel stresses is written as the screen writes numbers in either language.
TEST_F(Spannung3DTest, StahlfaktorInBeidenSprachen)
{
    const int beton = Baustoff(testmat::Linear(30000.0));
    BaustoffListe[beton].Beton = true;
    const int stahl = Baustoff(testmat::Linear(200000.0));
    Rechteck(-0.15, -0.25, 0.15, 0.25, beton);
    Punkt(0.1, 0.2, 3.14, Gruppe(stahl));
    Ebene(0.0, 0.0, 2.0);
    const Sp3DModell m = BaueSpannung3D();
    for (const bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        platform::RecordingCanvas c;
        ZeichneSpannung3D(c, m, Sp3DSicht{}, 640, 480);
        std::string legende;
        for (const auto& b : c.Befehle())
            if (b.art == platform::Zeichenbefehl::Art::Text && b.text.rfind(englisch ? "Steel" : "Stahl", 0) == 0)
                legende = b.text;
        // 200000 / 30000 with four decimals.
        EXPECT_EQ(legende.substr(0, legende.find(" = E0")),
                  englisch ? "Steel stress for 3D-graphic reduced with factor = 6.6667"
                           : "Stahlspannungen gestaucht mit Faktor = 6,6667");
    }
    SpracheEnglisch = false;
}

struct StabFall {
    const char* name;
    double eStahl, zStab;
    double staebe, flaechen;   // expected highest height of the bars and of the vertex stresses
};

class Spannung3DStabhoehe : public Spannung3DTest, public ::testing::WithParamInterface<StabFall> {};

// Bars and surface share the height range ±1/2, so the default view keeps the bars inside a
// 640 × 480 picture. Pure bending kz = 2 over a rectangle of half height 0.25 (E = 30000).
TEST_P(Spannung3DStabhoehe, StaebeImBild)
{
    const auto& f = GetParam();
    const int beton = Baustoff(testmat::Linear(30000.0));
    BaustoffListe[beton].Beton = true;
    const int stahl = Baustoff(testmat::Linear(f.eStahl));
    Rechteck(-0.15, -0.25, 0.15, 0.25, beton);
    Punkt(0.1, f.zStab, 3.14, Gruppe(stahl));
    Ebene(0.0, 0.0, 2.0);
    DehnungslinienAbstand = 0.5;
    const Sp3DModell m = BaueSpannung3D();
    double hS = 0, hP = 0;
    for (const auto& b : m.Staebe) hS = std::max(hS, std::abs(b[1].z));
    for (const auto& u : m.Spannungen)
        for (const Vek3& p : u) hP = std::max(hP, std::abs(p.z));
    EXPECT_NEAR(hS, f.staebe, 1e-9);
    EXPECT_NEAR(hP, f.flaechen, 1e-9);
    // Drawn at the default view turned through a full circle, every line stays in the frame.
    for (int i = 0; i < 12; ++i) {
        Sp3DSicht sicht;
        sicht.Phi += i * 0.5236;
        sicht.MitEbene = true;
        platform::RecordingCanvas c;
        ZeichneSpannung3D(c, m, sicht, 640, 480);
        for (const auto& b : c.Befehle()) {
            if (b.art != platform::Zeichenbefehl::Art::Linie && b.art != platform::Zeichenbefehl::Art::Polylinie) continue;
            for (std::size_t k = 0; k + 1 < b.z.size(); k += 2) {
                EXPECT_GE(b.z[k], 0) << i;
                EXPECT_LT(b.z[k], 640) << i;
                EXPECT_GE(b.z[k + 1], 0) << i;
                EXPECT_LT(b.z[k + 1], 480) << i;
            }
        }
    }
}

// A picture that fits keeps the zoom; the fit scales the zoom bar's picture, not replaces it.
TEST_F(Spannung3DTest, EinpassungNurWennNoetig)
{
    Rechteck(-0.15, -0.25, 0.15, 0.25, Baustoff(testmat::Linear(30000.0)));
    Ebene(0.0, 0.0, 2.0);
    const Sp3DModell m = BaueSpannung3D();
    const Sp3DSicht sicht;
    const double f = Sp3DEinpassung(m, sicht, 640, 480);
    EXPECT_LT(f, 1.0);
    EXPECT_GT(f, 0.5);
    EXPECT_DOUBLE_EQ(Sp3DEinpassung(m, sicht, 4000, 3000), 1.0);
    Sp3DSicht naeher = sicht;
    naeher.Zoom = 3.4;   // the zoom bar does not change the fit
    EXPECT_DOUBLE_EQ(Sp3DEinpassung(m, naeher, 640, 480), f);
    // Scaling the zoom scales the offsets from the centre.
    Sp3DSicht halb = sicht;
    halb.Einpassung = 0.5;
    const Vek3 p{0.6, 1.0, 0.5};
    const auto q1 = ProjiziereSp3D(sicht, p, 640, 480), q2 = ProjiziereSp3D(halb, p, 640, 480);
    EXPECT_NEAR(q2.x - 320, (q1.x - 320) / 2.0, 1.0);
    EXPECT_NEAR(q2.y - 240, (q1.y - 240) / 2.0, 1.0);
}

// Stresses at the bar over the edge stress: 1.67 (not compressed, factor 1); 200000/30000 = 6.67
// (compressed by 6.67 to 1); a bar inside at half the edge's stress leaves the surface at 1/2.
INSTANTIATE_TEST_SUITE_P(Faelle, Spannung3DStabhoehe,
                         ::testing::Values(StabFall{"UngestauchtAmRand", 50000.0, 0.25, 0.5, 0.3},
                                           StabFall{"GestauchtAmRand", 200000.0, 0.25, 0.5, 0.5},
                                           StabFall{"KleinInnen", 30000.0, 0.125, 0.25, 0.5}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace sektra2::test
