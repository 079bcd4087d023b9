// The values a new recess polygon is offered: those of the solid polygon whose material lies inside
// it, the innermost, unless the user chose them.
#include "EditorFixture.h"

#include "sektra2/editor/Aussparungswerte.h"
#include "sektra2/editor/Formdialoge.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <optional>
#include <string>
#include <vector>

namespace sektra2::test {
namespace {

std::vector<YZ> Quadrat(double y, double z, double h) { return RechteckEcken(y - h, z - h, y + h, z + h); }

// A point inside by hand: the line halfway between the corner heights nearest the middle, the
// middle of its widest run.
struct PunktFall {
    const char* name;
    std::vector<YZ> ecken;
    std::optional<YZ> innen;
};

class InnererPunktT : public ::testing::TestWithParam<PunktFall> {};

TEST_P(InnererPunktT, Handwerte)
{
    const PunktFall& f = GetParam();
    const std::optional<YZ> p = InnererPunkt(f.ecken);
    ASSERT_EQ(p.has_value(), f.innen.has_value());
    if (!p) return;
    EXPECT_DOUBLE_EQ(p->y, f.innen->y);
    EXPECT_DOUBLE_EQ(p->z, f.innen->z);
}

INSTANTIATE_TEST_SUITE_P(
    Ecken, InnererPunktT,
    ::testing::Values(PunktFall{"Quadrat", Quadrat(1.0, 2.0, 0.5), YZ{1.0, 2.0}},
                      PunktFall{"Dreieck", {{0, 0}, {4, 0}, {0, 2}}, YZ{1.0, 1.0}},
                      // Its centroid (1.5, 1.36) lies in the notch: the point in the left arm.
                      PunktFall{"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, YZ{0.5, 2.0}},
                      PunktFall{"Waagerecht", {{0, 0}, {1, 0}, {2, 0}}, std::nullopt},
                      PunktFall{"Senkrecht", {{0, 0}, {0, 1}, {0, 2}}, std::nullopt},
                      PunktFall{"ZweiEcken", {{0, 0}, {1, 1}}, std::nullopt}),
    [](const auto& i) { return std::string(i.param.name); });

// A square ring of C45 prestrained (1, 0.5, 0): solid ±0.3 m, recess ±0.18 m, and in its hole a
// refill ±0.1 m of C25 without prestrain.
class AussparungswerteT : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        c45 = Material(36e6, true);
        c25 = Material(31e6, true);
        Flaeche(0.3, c45, Polygonarten::Voll, 1.0, 0.5);
        Flaeche(0.18, c45, Polygonarten::Aussparung, 1.0, 0.5);
        Flaeche(0.1, c25, Polygonarten::Voll, 0.0, 0.0);
    }
    void Flaeche(double h, int mat, int art, double eps0, double ky)
    {
        std::vector<int> p;
        for (const YZ& e : Quadrat(0.0, 0.0, h)) p.push_back(Punkt(e.y, e.z));
        const int g = Polygon({p[0], p[1], p[2], p[3]}, mat, art);
        GruppenListe[g].Eps0 = eps0;
        GruppenListe[g].ky = ky;
    }
    int c45 = 0, c25 = 0;
};

TEST_F(AussparungswerteT, VomInnerstenVollpolygonDasNichtGewaehlteGenommen)
{
    struct Fall {
        const char* name;
        YZ mitte;
        double h;
        Formwahl wahl;
        Formwerte gegeben;
        Formwerte erwartet;
    };
    const Formwerte eigen{c25, 7.0, 0.0, 3.0};
    const Fall faelle[] = {
        {"in der Wand", {0.24, 0.0}, 0.03, {false, false}, eigen, {c45, 1.0, 0.5, 0.0}},
        {"in der Fuellung", {0.0, 0.0}, 0.05, {false, false}, {c45, 1.0, 0.5, 0.0}, {c25, 0.0, 0.0, 0.0}},
        {"im Loch: nichts", {0.14, 0.0}, 0.02, {false, false}, eigen, eigen},
        {"ausserhalb: nichts", {0.5, 0.0}, 0.05, {false, false}, eigen, eigen},
        {"Vordehnung gewaehlt", {0.24, 0.0}, 0.03, {false, true}, eigen, {c45, 7.0, 0.0, 3.0}},
        {"C45 gewaehlt, in der Wand", {0.0, 0.24}, 0.03, {true, false}, {c45, 7.0, 0.0, 3.0}, {c45, 1.0, 0.5, 0.0}},
        // The C45 there is taken off by the ring's recess: nothing of the chosen material.
        {"C45 gewaehlt, in der Fuellung", {0.0, 0.0}, 0.05, {true, false}, {c45, 7.0, 0.0, 3.0}, {c45, 7.0, 0.0, 3.0}},
        {"alles gewaehlt", {0.24, 0.0}, 0.03, {true, true}, eigen, eigen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<YZ> ecken = Quadrat(f.mitte.y, f.mitte.z, f.h);
        const Formwerte w = AussparungsWerte(EditorQuerschnitt, ecken, f.gegeben, f.wahl);
        EXPECT_EQ(w.MatNr, f.erwartet.MatNr);
        EXPECT_EQ(w.Eps0, f.erwartet.Eps0);
        EXPECT_EQ(w.ky, f.erwartet.ky);
        EXPECT_EQ(w.kz, f.erwartet.kz);
    }
}

// The solid polygon whose material lies inside: the wall's, the refill's (the innermost covering),
// none in the hole; of a chosen material only.
TEST_F(AussparungswerteT, VollpolygonUnterDerAussparung)
{
    EXPECT_EQ(VollpolygonUnter(EditorQuerschnitt, Quadrat(0.24, 0.0, 0.03)), 0);
    EXPECT_EQ(VollpolygonUnter(EditorQuerschnitt, Quadrat(0.0, 0.0, 0.05)), 2);
    EXPECT_EQ(VollpolygonUnter(EditorQuerschnitt, Quadrat(0.14, 0.0, 0.02)), -1);
    EXPECT_EQ(VollpolygonUnter(EditorQuerschnitt, Quadrat(0.0, 0.0, 0.05), c45), -1);
    EXPECT_EQ(VollpolygonUnter(EditorQuerschnitt, Quadrat(0.0, 0.24, 0.03), c45), 0);
}

// The rectangle dialog's offer: a recess of typed corners in the ring's wall gets the C45 and its
// prestrain plane into the material and the prestrain values; a solid rectangle, corners that are no
// numbers and a chosen material keep theirs.
TEST_F(AussparungswerteT, RechteckdialogBietetDenRingAn)
{
    RechteckDialogEingabe e{"0,21", "-0,03", "0,27", "0,03", Formmodus::Aussparung, "0", 0, c25};
    e.Gewaehlt = {false, false};
    RechteckAnbieten(e);
    EXPECT_EQ(e.MatNr, c45);
    EXPECT_EQ(VordehnungEps0, 1.0);
    EXPECT_EQ(VordehnungKy, 0.5);
    for (const auto& aendere : {+[](RechteckDialogEingabe& r) { r.Modus = Formmodus::Querschnitt; },
                                +[](RechteckDialogEingabe& r) { r.Y2 = "a"; },
                                +[](RechteckDialogEingabe& r) { r.Gewaehlt = {true, true}; }}) {
        RechteckDialogEingabe r = e;
        r.MatNr = c25;
        VordehnungEps0 = VordehnungKy = 0.0;
        aendere(r);
        RechteckAnbieten(r);
        EXPECT_EQ(r.MatNr, c25);
        EXPECT_EQ(VordehnungEps0, 0.0);
    }
}

TEST_F(AussparungswerteT, AngebotenesMaterialIstEinGueltiges)
{
    MaterialWahl = -1;
    EXPECT_EQ(AngebotenesMaterial(), c45);   // the first solid polygon's
    MaterialWahl = c25;
    EXPECT_EQ(AngebotenesMaterial(), c25);
    MaterialWahl = 7;
    GruppenListe.Clear();
    EXPECT_EQ(AngebotenesMaterial(), 0);
    BaustoffListe.Clear();
    EXPECT_EQ(AngebotenesMaterial(), -1);
}

} // namespace
} // namespace sektra2::test
