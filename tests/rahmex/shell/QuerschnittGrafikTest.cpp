#include "rahmex/shell/QuerschnittGrafik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "ErgebnisFixture.h"
#include "rahmex/shell/QuerschnittLegende.h"

namespace rahmex::test {
namespace {

using Art = platform::Zeichenbefehl::Art;

struct RandFall {
    const char* name;
    std::function<void(TQuerschnitt&)> setze;
    TQuerschnittRaender erwartet;
};

TQuerschnitt Schnitt(int typ, int form)
{
    TQuerschnitt q;
    q.Typ = typ;
    q.ExtraVar[QSForm::Slot] = form;
    return q;
}

class Raender : public ::testing::TestWithParam<RandFall> {};

TEST_P(Raender, VonHand)
{
    TQuerschnitt q;
    GetParam().setze(q);
    const TQuerschnittRaender r = QuerschnittRaender(q), e = GetParam().erwartet;
    EXPECT_NEAR(r.Oben, e.Oben, 1e-12);
    EXPECT_NEAR(r.Unten, e.Unten, 1e-12);
    EXPECT_NEAR(r.InnenOben, e.InnenOben, 1e-12);
    EXPECT_NEAR(r.InnenUnten, e.InnenUnten, 1e-12);
    EXPECT_NEAR(r.BewehrungOben, e.BewehrungOben, 1e-12);
    EXPECT_NEAR(r.BewehrungUnten, e.BewehrungUnten, 1e-12);
}

// Dimensions by the section record's slots (ExtraVar counted from 1).
INSTANTIATE_TEST_SUITE_P(
    JederTyp, Raender,
    ::testing::Values(
        RandFall{"Linear0Steifigkeiten", [](TQuerschnitt& q) { q = Schnitt(1, 0); q.EI = 3; q.EA = 100; },
                 {0.3, 0.3, 0, 0, 0, 0}},
        RandFall{"Linear1Kasten", [](TQuerschnitt& q) { q = Schnitt(1, 1); q.ExtraVar[17] = 0.5; q.ExtraVar[18] = 0.1; },
                 {0.25, 0.25, 0.15, 0.15, 0, 0}},
        RandFall{"Linear2Rohr", [](TQuerschnitt& q) { q = Schnitt(1, 2); q.ExtraVar[16] = 0.2; q.ExtraVar[18] = 0.05; },
                 {0.2, 0.2, 0.15, 0.15, 0, 0}},
        RandFall{"Linear3DreiRechtecke",
                 [](TQuerschnitt& q) {
                     q = Schnitt(1, 3);
                     q.ExtraVar[16] = 1.0; q.ExtraVar[17] = 0.2;   // B1, H1
                     q.ExtraVar[18] = 0.3; q.ExtraVar[19] = 0.5;   // B2, H2
                     q.ExtraVar[21] = 0.5; q.ExtraVar[22] = 0.1;   // B3, H3
                 },
                 {0.3125, 0.4875, 0.1125, 0.3875, 0, 0}},
        RandFall{"Linear4Profil", [](TQuerschnitt& q) { q = Schnitt(1, 4); q.ExtraVar[17] = 0.3; q.ExtraVar[18] = 12; q.ExtraVar[19] = 0.02; },
                 {0.15, 0.15, 0.13, 0.13, 0, 0}},
        RandFall{"Linear4ProfilSchwacheAchse", [](TQuerschnitt& q) { q = Schnitt(1, 4); q.ExtraVar[17] = 0.3; q.ExtraVar[18] = 12.1; q.ExtraVar[19] = 0.02; },
                 {0.15, 0.15, 0, 0, 0, 0}},
        RandFall{"Linear5Werte", [](TQuerschnitt& q) { q = Schnitt(1, 5); q.ExtraVar[18] = 0.001; q.ExtraVar[21] = 0.005; q.ExtraVar[22] = 0.004; },
                 {0.2, 0.25, 0, 0, 0, 0}},
        RandFall{"Stahlbeton1Rechteck", [](TQuerschnitt& q) { q = Schnitt(2, 1); q.Hoehe = 0.6; q.ExtraVar[19] = 0.2; q.d1 = 0.05; q.d2 = 0.04; },
                 {0.3, 0.3, 0.1, 0.1, 0.26, 0.25}},
        // No shape code (every file before version 105): the rectangle it is built as, before
        // the picture pass stores its code; a design section without one has no shape.
        RandFall{"Stahlbeton0OhneForm", [](TQuerschnitt& q) { q = Schnitt(2, 0); q.Hoehe = 0.6; q.d1 = 0.05; q.d2 = 0.04; },
                 {0.3, 0.3, 0, 0, 0.26, 0.25}},
        RandFall{"Stahlbeton0GerundetRechteck", [](TQuerschnitt& q) { q = Schnitt(2, 0); q.ExtraVar[QSForm::Slot] = 0.4; q.Hoehe = 0.6; q.d1 = 0.05; q.d2 = 0.04; },
                 {0.3, 0.3, 0, 0, 0.26, 0.25}},
        RandFall{"Bemessung0OhneForm", [](TQuerschnitt& q) { q = Schnitt(4, 0); q.ExtraVar[17] = 0.6; q.d1 = 0.05; q.d2 = 0.04; },
                 {0, 0, 0, 0, 0, 0}},
        RandFall{"Stahlbeton2Kreis", [](TQuerschnitt& q) { q = Schnitt(2, 2); q.Breite = 0.4; q.ExtraVar[18] = 0.1; q.d1 = 0.05; },
                 {0.4, 0.4, 0.1, 0.1, 0.35, 0.35}},
        RandFall{"Stahlbeton3Plattenbalken",
                 [](TQuerschnitt& q) { q = Schnitt(2, 3); q.Breite = 1.0; q.Hoehe = 0.2; q.ExtraVar[18] = 0.3; q.ExtraVar[19] = 0.5; q.d1 = 0.05; q.d2 = 0.03; },
                 {0.25, 0.45, 0.05, 0.45, 0.22, 0.4}},
        RandFall{"Sektra2Datei", [](TQuerschnitt& q) { q = Schnitt(3, 0); q.ExtraVar[17] = 0.3; q.ExtraVar[19] = 0.2; q.d1 = 0.05; q.d2 = 0.04; },
                 {0.3, 0.2, 0, 0, 0.26, 0.15}},
        RandFall{"Bemessung1Rechteck", [](TQuerschnitt& q) { q = Schnitt(4, 1); q.ExtraVar[17] = 0.6; q.ExtraVar[19] = 0.2; q.d1 = 0.05; q.d2 = 0.04; },
                 {0.3, 0.3, 0.1, 0.1, 0.26, 0.25}},
        RandFall{"Bemessung2Kreis", [](TQuerschnitt& q) { q = Schnitt(4, 2); q.ExtraVar[16] = 0.4; q.ExtraVar[18] = 0.1; q.d1 = 0.05; },
                 {0.4, 0.4, 0.1, 0.1, 0.35, 0.35}},
        RandFall{"Bemessung3Plattenbalken",
                 [](TQuerschnitt& q) { q = Schnitt(4, 3); q.ExtraVar[16] = 1.0; q.ExtraVar[17] = 0.2; q.ExtraVar[18] = 0.3; q.ExtraVar[19] = 0.5; q.d1 = 0.05; q.d2 = 0.03; },
                 {0.25, 0.45, 0.05, 0.45, 0.22, 0.4}},
        RandFall{"SchleuderbetonTemp", [](TQuerschnitt& q) { q = Schnitt(5, 0); q.Hoehe = 0.5; q.ExtraVar[16] = 0.2; },
                 {0.25, 0.25, 0.1, 0.1, 0, 0}},
        RandFall{"Schleuderbeton", [](TQuerschnitt& q) { q = Schnitt(6, 0); q.Breite = 0.6; q.Hoehe = 0.4; },
                 {0.3, 0.3, 0.2, 0.2, 0, 0}},
        RandFall{"MkLinieOhne", [](TQuerschnitt& q) { q = Schnitt(7, 1); q.Hoehe = 0.5; }, {0, 0, 0, 0, 0, 0}}),
    [](const auto& i) { return std::string(i.param.name); });

class Querschnittsgrafik : public ErgebnisTest {
protected:
    void SetUp() override
    {
        ErgebnisTest::SetUp();
        Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.01;   // 1 cm per pixel
        IntEinstellungen[EinstPos::QuerschnittsbildGroesse] = 100;
        QSListe[0] = Schnitt(1, 1);
        QSListe[0].ExtraVar[16] = 0.3;
        QSListe[0].ExtraVar[17] = 0.5;
        TQuerschnitt& ende = QSListe.Add();
        ende = Schnitt(1, 1);
        ende.ExtraVar[16] = 0.3;
        ende.ExtraVar[17] = 0.3;
        K(0, 0, 100, 200);
        K(4, 0, 500, 200);
    }
};

// A haunched bar tapers from 50 cm to 30 cm depth; the band lies symmetric about the axis.
TEST_F(Querschnittsgrafik, GevouteterStabVerjuengt)
{
    TStab& s = Stab(0, 1);
    s.QNrE = 1;
    platform::RecordingCanvas c;
    ZeichneQuerschnittBand(c, 0);
    const auto p = Befehle(c, Art::Polygon);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].z, (std::vector<int>{100, 175, 100, 225, 500, 215, 500, 185}));
    EXPECT_EQ(p[0].buerste.farbe, platform::RGB(153, 170, 255));
    EXPECT_EQ(p[0].stift.farbe, platform::clBlack);
    // Twice the size at 200 per cent.
    IntEinstellungen[EinstPos::QuerschnittsbildGroesse] = 200;
    c.Leeren();
    ZeichneQuerschnittBand(c, 0);
    EXPECT_EQ(Befehle(c, Art::Polygon)[0].z, (std::vector<int>{100, 150, 100, 250, 500, 230, 500, 170}));

    // Two pictures at the quarter points, each as deep as its section.
    c.Leeren();
    IntEinstellungen[EinstPos::QuerschnittsbildGroesse] = 100;
    ZeichneQuerschnittSymbole(c, 0);
    const auto r = Befehle(c, Art::Rechteck);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].z, (std::vector<int>{185, 175, 215, 225}));
    EXPECT_EQ(r[1].z, (std::vector<int>{385, 185, 415, 215}));
}

// A hollow box gets its inner band; reinforced concrete its layers in navy, the upper one of a
// design for the tension side only dashed.
TEST_F(Querschnittsgrafik, InnenbandUndBewehrung)
{
    QSListe[0].ExtraVar[18] = 0.05;
    Stab(0, 1);
    platform::RecordingCanvas c;
    ZeichneQuerschnittBand(c, 0);
    auto p = Befehle(c, Art::Polygon);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1].z, (std::vector<int>{100, 180, 100, 220, 500, 220, 500, 180}));
    EXPECT_EQ(p[1].buerste.farbe, platform::RGB(170, 204, 255));

    TQuerschnitt& rb = QSListe[0];
    rb = Schnitt(2, 1);
    rb.Hoehe = 0.6;
    rb.d1 = 0.05;
    rb.d2 = 0.04;
    rb.As1 = 10;
    rb.As2 = 5;
    c.Leeren();
    ZeichneQuerschnittBand(c, 0);
    auto l = Befehle(c, Art::Linie);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].z, Linie(100, 174, 500, 174));   // upper layer 26 cm above the axis
    EXPECT_EQ(l[1].z, Linie(100, 225, 500, 225));   // lower layer 25 cm below
    EXPECT_EQ(l[0].stift.farbe, platform::RGB(0, 0, 128));
    EXPECT_EQ(l[0].stift.breite, 2);
    rb.Typ = QSTyp::Bemessung;
    rb.ExtraVar[17] = 0.6;
    rb.TypR = 1;
    c.Leeren();
    ZeichneQuerschnittBand(c, 0);
    EXPECT_GT(Befehle(c, Art::Linie).size(), 2u);   // the dashed upper layer
}

// A reinforced-concrete section without a shape is drawn as a rectangle and keeps shape 1.
TEST_F(Querschnittsgrafik, StahlbetonOhneFormWirdRechteck)
{
    TQuerschnitt& rb = QSListe[0];
    rb = Schnitt(2, 0);
    rb.Breite = 0.3;
    rb.Hoehe = 0.5;
    rb.d1 = rb.d2 = 0.05;
    rb.As1 = 10;
    Stab(0, 1);
    platform::RecordingCanvas c;
    ZeichneQuerschnittSymbole(c, 0);
    EXPECT_EQ(rb.ExtraVar[QSForm::Slot], 1.0);
    const auto r = Befehle(c, Art::Rechteck);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].z, (std::vector<int>{285, 175, 315, 225}));
    EXPECT_EQ(r[1].z, (std::vector<int>{290, 219, 310, 221}));   // lower bar, 2 pixels deep
    EXPECT_EQ(r[1].buerste.farbe, platform::clBlack);
}

// The rings of bars: pen width 2 for a reinforced-concrete circle and the spun-concrete section
// under fire, 1 for a design circle and the spun-concrete groups; all with a clear brush.
TEST_F(Querschnittsgrafik, RingeDerBewehrung)
{
    struct Fall {
        const char* name;
        std::function<void(TQuerschnitt&)> setze;
        std::vector<int> breiten;   // pen widths of the clear-brush ellipses in drawing order
    };
    const Fall faelle[] = {
        {"Stahlbeton2Kreis", [](TQuerschnitt& q) { q = Schnitt(2, 2); q.Breite = 0.4; q.d1 = 0.05; }, {2}},
        {"Bemessung2Kreis", [](TQuerschnitt& q) { q = Schnitt(4, 2); q.ExtraVar[16] = 0.4; q.d1 = 0.05; }, {1}},
        {"SchleuderbetonTemp",
         [](TQuerschnitt& q) { q = Schnitt(5, 0); q.Breite = 0.5; q.Hoehe = 0.4; q.d1 = 0.05; q.As1 = 2000; q.d2 = 0.08; q.As2 = 1000; },
         {2, 2}},
        {"Schleuderbeton",
         [](TQuerschnitt& q) {
             q = Schnitt(6, 0);
             q.Breite = 0.6;
             q.ExtraVar[19] = 0.05; q.ExtraVar[21] = 10;   // black group
             q.ExtraVar[29] = 0.08; q.ExtraVar[31] = 5;    // blue group
         },
         {1, 1}},
    };
    for (const Fall& f : faelle) {
        f.setze(QSListe[0]);
        platform::RecordingCanvas c;
        ZeichneQuerschnittSymbol(c, 300, 200, 0, 0.0);
        std::vector<int> breiten;
        for (const auto& e : Befehle(c, Art::Ellipse))
            if (e.buerste.stil == platform::BuersteStil::Clear) breiten.push_back(e.stift.breite);
        EXPECT_EQ(breiten, f.breiten) << f.name;
    }
}

// The upper bar of a design rectangle for the tension side only: grey outline, black fill; with
// bars top and bottom (TypR 2) a black outline.
TEST_F(Querschnittsgrafik, ObereBewehrungDerBemessungGrauUmrandet)
{
    for (auto [typR, rand] : {std::pair{1, platform::RGB(170, 170, 170)}, std::pair{2, platform::clBlack}}) {
        TQuerschnitt& q = QSListe[0];
        q = Schnitt(4, 1);
        q.ExtraVar[16] = 0.3;
        q.ExtraVar[17] = 0.5;
        q.d1 = q.d2 = 0.05;
        q.TypR = typR;
        platform::RecordingCanvas c;
        ZeichneQuerschnittSymbol(c, 300, 200, 0, 0.0);
        const auto r = Befehle(c, Art::Rechteck);
        ASSERT_EQ(r.size(), 3u) << typR;
        EXPECT_EQ(r[2].z, (std::vector<int>{290, 179, 310, 181})) << typR;   // 5 cm below the top edge
        EXPECT_EQ(r[2].stift.farbe, rand) << typR;
        EXPECT_EQ(r[2].buerste.farbe, platform::clBlack) << typR;
        EXPECT_EQ(r[1].stift.farbe, platform::clBlack) << typR;
    }
}

TEST(GedrehtesRechteck, AchsparallelUndGedreht)
{
    platform::RecordingCanvas c;
    ZeichneGedrehtesRechteck(c, 100, 100, 0.0, 20.0, 10.0, 5.0, 0.0);
    ZeichneGedrehtesRechteck(c, 100, 100, 0.0, 0.5, 0.0, 0.0, 0.0);   // at least 2 pixels
    ZeichneGedrehtesRechteck(c, 100, 100, std::numbers::pi / 2, 20.0, 10.0, 0.0, 0.0);
    const auto r = Befehle(c, Art::Rechteck);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].z, (std::vector<int>{95, 95, 105, 115}));
    EXPECT_EQ(r[1].z, (std::vector<int>{99, 99, 101, 101}));
    // Turned by 90°: the depth lies along x.
    const auto p = Befehle(c, Art::Polygon);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].z, (std::vector<int>{90, 105, 90, 95, 110, 95, 110, 105}));
}

// The legend lists the used sections from the bottom up, the one of a selected bar in red;
// an invalid section index marks nothing.
TEST_F(Querschnittsgrafik, LegendeMarkiertAusgewaehlteRot)
{
    QSListe[0].Name = "Stütze";
    QSListe[1].Name = "Riegel";
    QSListe.Add().Name = "frei";
    Stab(0, 1).QNrA = 0;
    TStab& r = Stab(0, 1);
    r.QNrA = r.QNrE = 1;
    r.Selected = true;
    Stab(0, 1).QNrA = 9;
    StabListe[2].QNrE = -1;
    platform::RecordingCanvas c;
    ZeichneQuerschnittLegende(c, 0, 0, 800, 600);
    const auto t = Texte(c);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "2 - Riegel");
    EXPECT_EQ(t[0].schrift.farbe, platform::clRed);
    EXPECT_EQ(t[1].text, "1 - Stütze");
    EXPECT_EQ(t[1].schrift.farbe, platform::clBlue);
    EXPECT_GT(t[0].z[1], t[1].z[1]);   // the highest number at the bottom
    EXPECT_TRUE(QSListe[0].Benutzt && QSListe[1].Benutzt);
    EXPECT_FALSE(QSListe[2].Benutzt);
    IntEinstellungen[EinstPos::Querschnittsnamen] = 0;
    c.Leeren();
    ZeichneQuerschnittLegende(c, 0, 0, 800, 600);
    EXPECT_TRUE(c.Befehle().empty());
}

} // namespace
} // namespace rahmex::test
