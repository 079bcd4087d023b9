#include "rahmex/shell/Verformungsfigur.h"

#include <gtest/gtest.h>

#include "ErgebnisFixture.h"
#include "rahmex/shell/ZeichneStab.h"

namespace rahmex::test {
namespace {

using Art = platform::Zeichenbefehl::Art;

// Simply supported beam of 4 m drawn 100 pixels per metre, deflection 3 mm at the middle,
// magnified 50 times: w·F/M = 0.003 · 50 / 0.01 = 15 pixels below the axis.
class Verformung : public ErgebnisTest {
protected:
    void SetUp() override
    {
        ErgebnisTest::SetUp();
        ErgebnisAnzeige = Ergebnisgroesse::Verformung;
        Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.01;
        Zeichenparameter.VerformungsFaktor = 50.0;
        Zeichenparameter.DiagrammStrichstaerke = 2;
        K(0, 0, 100, 200).phiR = -0.0024;
        K(4, 0, 500, 200).phiR = 0.0024;
        // Offsets of the deflected points from the (undisplaced) end node.
        Stab(0, 1, {0, 1, 2, 3, 4}, &TErgVektor::GLx, {-4, -3, -2, -1, 0});
        ErgVektorListe[0].GLy = {0, -0.002, -0.003, -0.002, 0};
    }
};

TEST_F(Verformung, MittelpunktUmHandwertVerschoben)
{
    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 0);
    std::vector<std::vector<int>> zug;
    for (const auto& l : Befehle(c, Art::Linie))
        if (l.stift.farbe == Zeichenparameter.DiagrammFarbe1) zug.push_back(l.z);
    ASSERT_EQ(zug.size(), 4u);
    EXPECT_EQ(zug[0], Linie(100, 200, 200, 210));
    EXPECT_EQ(zug[1], Linie(200, 210, 300, 215));
    EXPECT_EQ(zug[3], Linie(400, 210, 500, 200));
    // Labels at the start, at the largest displacement and at the point before the end.
    const auto t = Texte(c);
    EXPECT_TRUE(TextMit(t, Label("3 (0/-3)")));
    EXPECT_TRUE(TextMit(t, Label("0 (0/0)")));
    EXPECT_TRUE(TextMit(t, Label("2 (0/-2)")));
    EXPECT_EQ(ErgebnisMin, 0.0);   // no range for the deformed shape
}

// Node texts with only the rotation ticked: the rotation in mrad without separators, beside
// each displaced end with a square mark.
TEST_F(Verformung, KnotentexteNurPhi)
{
    ErgebnisOptionen.KnotenPhi = true;
    IntEinstellungen[EinstPos::ErgebnisBeschriftung] = 0;
    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 0);
    const auto t = Texte(c);
    const auto* ende = TextMit(t, "2,4");
    const auto* anfang = TextMit(t, "-2,4");
    ASSERT_TRUE(ende && anfang);
    EXPECT_EQ(ende->z, (std::vector<int>{501, 201}));
    EXPECT_EQ(anfang->z, (std::vector<int>{101, 201}));
    const auto r = Befehle(c, Art::Rechteck);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].z, (std::vector<int>{498, 198, 503, 203}));
    EXPECT_EQ(r[0].buerste.stil, platform::BuersteStil::Clear);

    // All three: joined by " / ".
    ErgebnisOptionen.KnotenX = ErgebnisOptionen.KnotenY = true;
    c.Leeren();
    ZeichneStabErgebnis(c, 0);
    EXPECT_TRUE(TextMit(Texte(c), "0 / 0 / 2,4"));
}

// The connecting lines from the axis to the labelled points are drawn with labels off too.
TEST_F(Verformung, VerbindungslinienOhneBeschriftung)
{
    ErgebnisOptionen.VerformungLinie = true;
    IntEinstellungen[EinstPos::ErgebnisBeschriftung] = 0;
    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 0);
    int duenn = 0;
    for (const auto& l : Befehle(c, Art::Linie))
        if (l.stift.breite == 1 && l.stift.farbe == Zeichenparameter.DiagrammFarbe1) {
            ++duenn;
            if (l.z[0] == 300) {
                EXPECT_EQ(l.z, Linie(300, 200, 300, 215));
            }
        }
    EXPECT_EQ(duenn, 3);
    EXPECT_EQ(Texte(c).size(), 1u);   // the bar number only
}

// An inactive truss bar (no axial force) shows no deformed shape.
TEST_F(Verformung, InaktiverFachwerkstab)
{
    StabListe[0].StabTyp = StabArt::NurZug;
    StabListe[0].Nx = 0.0;
    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 0);
    for (const auto& l : Befehle(c, Art::Linie)) EXPECT_NE(l.stift.farbe, Zeichenparameter.DiagrammFarbe1);
}

} // namespace
} // namespace rahmex::test
