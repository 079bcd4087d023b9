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
    EditorBaustoffListe[beton].Beton = true;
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
        legende = legende || (b.art == platform::Zeichenbefehl::Art::Text && b.text == "Stahlspannungen gestaucht mit Faktor = 6.6667");
    EXPECT_TRUE(legende);
}

} // namespace
} // namespace sektra2::test
