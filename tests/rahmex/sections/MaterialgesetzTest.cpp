// The frame program's material law: stresses against hand values, the preparation with the
// program's ultimate strains, tick steps and the diagram's picture.
#include <gtest/gtest.h>

#include <cmath>

#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/sections/MaterialDiagramm.h"
#include "rahmex/sections/Materialgesetz.h"

namespace rahmex::test {
namespace {

using sektra2::TMaterial;
namespace G = sektra2::Materialgesetz;

class Materialgesetz : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        BruchdehnungBetonDruck = BruchdehnungBetonZug = BruchdehnungStahlDruck = BruchdehnungStahlZug = 0.0;
    }
    void TearDown() override { SetzeGlobalsZurueck(); }
};

TMaterial Linear(double e)
{
    TMaterial m;
    m.Typ = G::Linear;
    m.EModul = e;
    return m;
}

// Concrete: parabola to −2 ‰ at −20 N/mm², constant to −3.5 ‰; tension parabola (n = 1) to
// 2 N/mm² at 0.1 ‰, falling to 0 at 1 ‰.
TMaterial ParabelRechteck()
{
    TMaterial m;
    m.Typ = G::ParabelRechteck;
    m.Beton = true;
    m.PRL[1] = -20000; m.PRL[2] = -2; m.PRL[3] = 2; m.PRL[4] = -20000; m.PRL[5] = -3.5;
    m.PRL[11] = 2000; m.PRL[12] = 0.1; m.PRL[13] = 1; m.PRL[14] = 0; m.PRL[15] = 1;
    return m;
}

TMaterial Tabelle()
{
    TMaterial m;
    m.Typ = G::Tabelle;
    const double px[] = {-3.5, -2, 0, 2, 10}, py[] = {-20000, -20000, 0, 400000, 420000};
    m.pAnz = 5;
    for (std::size_t i = 0; i < 5; ++i) m.px[i] = px[i], m.py[i] = py[i];
    return m;
}

// C30/37 mean values: f.cm = 38 N/mm² at ε.c1 = −2.2 ‰, E.cm = 33 000 N/mm²; tension 2.9 N/mm² at 0.1 ‰.
TMaterial EC2()
{
    TMaterial m;
    m.Typ = G::BetonEC2;
    m.Beton = true;
    m.PEC2[1] = -38000; m.PEC2[2] = -2.2; m.PEC2[3] = 33000;
    m.PEC2[4] = 1.1 * 33000 * -2.2 / -38000;
    m.PEC2[11] = 2900; m.PEC2[12] = 0.1; m.PEC2[13] = 1;
    return m;
}

TEST_F(Materialgesetz, VorbereitungSetztDieVierBruchdehnungen)
{
    TMaterial m = Linear(1000);
    BereiteMaterialVor(m);
    EXPECT_EQ(BruchdehnungBetonDruck, -3.5);
    EXPECT_EQ(BruchdehnungBetonZug, 10.0);
    EXPECT_EQ(BruchdehnungStahlDruck, -5.0);
    EXPECT_EQ(BruchdehnungStahlZug, 10.0);
    // Values once set are kept.
    BruchdehnungStahlZug = 25.0;
    BereiteMaterialVor(m);
    EXPECT_EQ(BruchdehnungStahlZug, 25.0);
}

struct Fall {
    const char* name;
    TMaterial (*baue)();
    double eps, sigma;
};

class Spannung : public Materialgesetz, public ::testing::WithParamInterface<Fall> {};

TEST_P(Spannung, GegenHandwert)
{
    TMaterial m = GetParam().baue();
    BereiteMaterialVor(m);
    EXPECT_NEAR(m.Sigma(GetParam().eps, 1.0), GetParam().sigma, 1e-6 * std::max(1.0, std::fabs(GetParam().sigma)));
}

TMaterial Stahl200() { return Linear(200000); }

INSTANTIATE_TEST_SUITE_P(
    Handwerte, Spannung,
    ::testing::Values(
        // Linear: σ = E·ε, no limit.
        Fall{"Linear_Zug", &Stahl200, 2.0, 400000}, Fall{"Linear_Druck", &Stahl200, -30.0, -6000000},
        // Parabola: f·(1 − (1 − ε/ε1)²); ε = 0 gives 0.
        Fall{"PR_Null", &ParabelRechteck, 0.0, 0.0}, Fall{"PR_Parabel", &ParabelRechteck, -1.0, -15000},
        Fall{"PR_Plateau", &ParabelRechteck, -3.0, -20000}, Fall{"PR_JenseitsBruch", &ParabelRechteck, -4.0, -20000},
        Fall{"PR_ZugParabel", &ParabelRechteck, 0.05, 1000},
        // Second tension branch: the straight line through (0.1, 2000) and (1, 0).
        Fall{"PR_ZugGerade", &ParabelRechteck, 0.55, 1000},
        // The falling line ends at 0 at 1 ‰; the tension branch never turns into compression,
        // up to 10 ‰ and beyond.
        Fall{"PR_ZugHinterNull", &ParabelRechteck, 5.0, 0}, Fall{"PR_ZugJenseits", &ParabelRechteck, 12.0, 0},
        // Point table, straight segments; outside the first and last point's stress.
        Fall{"Tab_Druck", &Tabelle, -1.0, -10000}, Fall{"Tab_Zug", &Tabelle, 1.0, 200000},
        Fall{"Tab_Punkt", &Tabelle, 2.0, 400000}, Fall{"Tab_Segment", &Tabelle, 6.0, 410000},
        Fall{"Tab_Unten", &Tabelle, -5.0, -20000}, Fall{"Tab_Oben", &Tabelle, 20.0, 420000},
        // EC2 expression 3.14: f.c (kη − η²)/(1 + (k − 2)η), η = ε/ε.c1, k = 1.1·E.c·ε.c1/f.c.
        Fall{"EC2_Scheitel", &EC2, -2.2, -38000}, Fall{"EC2_Handwert", &EC2, -1.0, -27193.189613953393},
        Fall{"EC2_Zug", &EC2, 0.05, 1450}, Fall{"EC2_ZugGrenze", &EC2, 0.2, 2900}, Fall{"EC2_ZugFern", &EC2, 15.0, 2900}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Materialgesetz, AbgeleiteteWerte)
{
    TMaterial pr = ParabelRechteck(), tab = Tabelle(), ec2 = EC2();
    BereiteMaterialVor(pr);
    BereiteMaterialVor(tab);
    BereiteMaterialVor(ec2);
    EXPECT_DOUBLE_EQ(pr.EModul, -20000.0 * 2 / -2);   // slope of the parabola at the origin
    EXPECT_DOUBLE_EQ(tab.EModul, 10000.0);            // secant to the last compression point
    EXPECT_DOUBLE_EQ(ec2.EModul, 1.1 * 33000);
    EXPECT_EQ(ec2.EpsU[1], -3.5);
    EXPECT_EQ(ec2.EpsU[4], 10.0);
    // The stress held beyond the ultimate compressive strain is the formula's value there.
    EXPECT_DOUBLE_EQ(ec2.PEC2[6], ec2.Sigma(-3.5, 1.0));
    TMaterial jenseits = ec2;
    EXPECT_DOUBLE_EQ(jenseits.Sigma(-6.0, 1.0), ec2.PEC2[6]);
}

TEST_F(Materialgesetz, SegmentOhneFlaecheHatEndlichenSchwerpunkt)
{
    TMaterial m;
    m.Typ = G::Tabelle;
    const double px[] = {-3, -2, -1, 0, 1}, py[] = {-10000, 0, 0, 0, 100};
    m.pAnz = 5;
    for (std::size_t i = 0; i < 5; ++i) m.px[i] = px[i], m.py[i] = py[i];
    BereiteMaterialVor(m);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(std::isfinite(m.AreaS[i])) << i;
        EXPECT_TRUE(std::isfinite(m.Area[i])) << i;
    }
    // The block from −3 to 0 is the triangle of segment 0 alone: area −5000, centroid at −3 + 1/3.
    EXPECT_DOUBLE_EQ(m.Area[0], -5000.0);
    EXPECT_NEAR(m.AreaS[0], -3.0 + 1.0 / 3.0, 1e-12);
}

TEST_F(Materialgesetz, Teilungsschritte)
{
    EXPECT_EQ(Teilungsschritt(1.0), 1.0);
    EXPECT_EQ(Teilungsschritt(3.0), 5.0);
    EXPECT_EQ(Teilungsschritt(0.3), 0.25);
    EXPECT_EQ(Teilungsschritt(1.5), 2.0);
    EXPECT_EQ(Teilungsschritt(2.2), 2.5);
    EXPECT_EQ(Teilungsschritt(11.0), 20.0);
    EXPECT_EQ(Teilungsschritt(0.6), 0.5);
    EXPECT_EQ(Teilungsschritt(0.15), 0.2);
    EXPECT_EQ(Teilungsschritt(0.09), 0.1);
}

TEST_F(Materialgesetz, DiagrammEinesLinearenMaterials)
{
    IntEinstellungen[EinstPos::BildBreite] = 800;
    IntEinstellungen[EinstPos::BildHoehe] = 600;
    IntEinstellungen[EinstPos::BildSchriftgroesse] = 10;
    IntEinstellungen[EinstPos::Stiftfarbe1] = static_cast<int>(platform::clBlue);
    IntEinstellungen[EinstPos::Stiftbreite1] = 2;
    BaustoffListe.Add() = Linear(1000);
    BaustoffListe[0].Name = "Linear";
    const platform::Picture bild = ZeichneMaterialgesetz({1});
    EXPECT_EQ(bild.Breite(), 800);
    EXPECT_EQ(bild.Hoehe(), 600);
    // The law runs from the upper to the lower plot edge (M = 20, Hp = 560).
    bool gefunden = false;
    platform::Stift stift;
    for (const auto& b : bild.Befehle()) {
        if (b.art == platform::Zeichenbefehl::Art::Stift) stift = b.stift;
        if (b.art != platform::Zeichenbefehl::Art::Linie || stift.farbe != platform::clBlue || stift.breite != 2) continue;
        {
            EXPECT_EQ(b.z[1], 20);
            EXPECT_EQ(b.z[3], 580);
            // Strains from −3.3 to 3.3 over Wp = 760 pixels: x0 = 400; σ.max = 3·1000/2·… the line
            // reaches the strain σ.max/E at the top.
            EXPECT_EQ(b.z[0] + b.z[2], 2 * 400);
            gefunden = true;
        }
    }
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(AktMaterial, &BaustoffListe[0]);
    bool legende = false;
    for (const auto& b : bild.Befehle()) legende = legende || (b.art == platform::Zeichenbefehl::Art::Text && b.text == "Linear");
    EXPECT_TRUE(legende);
}

} // namespace
} // namespace rahmex::test
