// The bounds of the geometry a section is calculated with: a negative bar area only as a recess, a
// hole in the polygon that covers it (its group of concrete or of the polygon's material), the
// recesses of a polygon no larger than what its recess polygons leave of it, prestrain and
// precurvature up to what any material lasts.
#include "Rechteck30x50.h"

#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using sektra2::QuerschnittsListen;

struct Fall {
    const char* name;
    void (*aendere)(QuerschnittsListen& q);
    std::string zeile;  // the German line, empty when nothing is refused
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// Points 0 to 3 are the corners of polygon 1, points 4 to 7 the bars of group 1 (4 Ø20 = 3.14 cm²).
class Geometriemaengel : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override { sektra2::SpracheEnglisch = false; }
};

TEST_P(Geometriemaengel, Zeile)
{
    QuerschnittsListen q;
    iterquer::Baue30x50(q);
    GetParam().aendere(q);
    const std::string z = GetParam().zeile;
    EXPECT_EQ(sektra2::Geometriemaengel(q) + sektra2::Aussparungsmaengel(q), z.empty() ? z : "   " + z + ".\r\n");
}

// A recess: a point of group 2 (of material m, the polygon's by default) beside a bar, with the
// area given.
int Aussparung(QuerschnittsListen& q, int stab, double flaeche, double dy = 0.0, int m = 0)
{
    const int g = testquer::Gruppe(q, m);
    return testquer::Punkt(q, q.Pkt[stab].yReal + dy, q.Pkt[stab].zReal, flaeche, g);
}

// The words of a negative area that is no recess: outside every polygon, inside a recess polygon,
// or of a group of neither concrete nor the polygon's material.
std::string KeineAussparung(int punkt, const char* flaeche, const char* wo = "liegt in keinem Polygon (keine Aussparung)")
{
    return "Stab (Punkt Nr. " + std::to_string(punkt) + "): Fläche = " + flaeche + " cm² ist nicht größer als 0 und " + wo;
}
const char* const InAussparung = "liegt in einer Aussparung (kein Baustoff dort)";
const char* const FremderBaustoff =
    "keine Aussparung im Querschnitt (in einem Polygon, aus Beton oder dem Baustoff des Polygons)";

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Geometriemaengel,
    ::testing::Values(
        Fall{"Unveraendert", [](QuerschnittsListen&) {}, ""},
        Fall{"AussparungHinterStab", [](QuerschnittsListen& q) { Aussparung(q, 5, -iterquer::FlaecheD20()); }, ""},
        Fall{"AussparungInnerhalbDerToleranz",
             [](QuerschnittsListen& q) { Aussparung(q, 5, -iterquer::FlaecheD20() + 0.9e-5, 0.9e-5); }, ""},
        // A negative area of the bars' steel in the concrete is no hole: a bar typed negative.
        Fall{"StabflaecheNegativ", [](QuerschnittsListen& q) { q.Pkt[6].Flaeche = -3.0; },
             KeineAussparung(6, "-3", FremderBaustoff)},
        Fall{"StabflaecheNegativDraussen",
             [](QuerschnittsListen& q) {
                 q.Pkt[6].Flaeche = -3.0;
                 q.Pkt[6].yReal = 0.2;
             },
             KeineAussparung(6, "-3")},
        // Holes in the concrete whose bar has changed, moved or gone.
        Fall{"AussparungGroesserAlsDerStab", [](QuerschnittsListen& q) { Aussparung(q, 5, -4.0); }, ""},
        Fall{"AussparungNebenDemStab", [](QuerschnittsListen& q) { Aussparung(q, 5, -iterquer::FlaecheD20(), 0.002); },
             ""},
        Fall{"AussparungOhneStab",
             [](QuerschnittsListen& q) {
                 Aussparung(q, 5, -iterquer::FlaecheD20());
                 q.Pkt[5].BewGr = 0;
                 q.Pkt[5].Flaeche = 0.0;
             },
             ""},
        // A hole of another concrete than the polygon's (its material changed after the net area).
        Fall{"AussparungAusAnderemBeton",
             [](QuerschnittsListen& q) {
                 const int c50 = testquer::Material(q, iterquer::Beton17());
                 Aussparung(q, 5, -iterquer::FlaecheD20(), 0.0, c50);
             },
             ""},
        // Outside the polygon, inside a recess polygon, of the bars' steel: nothing to take off.
        Fall{"AussparungAusserhalbDesPolygons",
             [](QuerschnittsListen& q) { Aussparung(q, 5, -iterquer::FlaecheD20(), 0.3); },
             KeineAussparung(8, "-3,1415926536")},
        Fall{"AussparungInEinerAussparung",
             [](QuerschnittsListen& q) {
                 testquer::Rechteck(q, 0, -0.12, 0.15, -0.08, 0.25, false);
                 Aussparung(q, 4, -iterquer::FlaecheD20());
             },
             KeineAussparung(12, "-3,1415926536", InAussparung)},
        Fall{"AussparungAusStahl", [](QuerschnittsListen& q) { Aussparung(q, 5, -iterquer::FlaecheD20(), 0.0, 1); },
             KeineAussparung(8, "-3,1415926536", FremderBaustoff)},
        Fall{"AussparungAusStahlDraussen",
             [](QuerschnittsListen& q) { Aussparung(q, 5, -iterquer::FlaecheD20(), 0.3, 1); },
             KeineAussparung(8, "-3,1415926536")},
        Fall{"StabflaecheWinzigNegativ", [](QuerschnittsListen& q) { q.Pkt[7].Flaeche = -1e-12; },
             KeineAussparung(7, "-1e-12", FremderBaustoff)},
        // A hole of the steel in a steel part filling a recess polygon of the concrete: the steel
        // covers it, the concrete's recess polygon does not take the steel off.
        Fall{"AussparungImStahlInDerBetonaussparung",
             [](QuerschnittsListen& q) {
                 testquer::Rechteck(q, 0, -0.12, 0.15, 0.12, 0.25, false);
                 testquer::Rechteck(q, 1, -0.12, 0.15, 0.12, 0.25);
                 Aussparung(q, 4, -iterquer::FlaecheD20(), 0.0, 1);
             },
             ""},
        // Another concrete's hole there is a hole in the steel as well.
        Fall{"BetonaussparungImStahlInDerBetonaussparung",
             [](QuerschnittsListen& q) {
                 testquer::Rechteck(q, 0, -0.12, 0.15, 0.12, 0.25, false);
                 testquer::Rechteck(q, 1, -0.12, 0.15, 0.12, 0.25);
                 Aussparung(q, 4, -iterquer::FlaecheD20());
             },
             ""},
        Fall{"StabflaecheWinzigNegativDraussen",
             [](QuerschnittsListen& q) {
                 q.Pkt[7].Flaeche = -1e-12;
                 q.Pkt[7].zReal = -0.3;
             },
             KeineAussparung(7, "-1e-12")},
        // The recesses of the polygon of 1500 cm² may take it off whole, not more.
        Fall{"AussparungenSoGrossWieDasPolygon",
             [](QuerschnittsListen& q) {
                 Aussparung(q, 5, -1000.0);
                 Aussparung(q, 6, -500.0);
             },
             ""},
        Fall{"Aussparung9000",
             [](QuerschnittsListen& q) { Aussparung(q, 5, -9000.0); },
             "Polygon Nr. 1: Aussparungen = 9000 cm² sind größer als seine Fläche = 1500 cm²"},
        // A duct of 20 × 40 cm in the column leaves 700 cm² to take off.
        Fall{"AussparungenGroesserAlsDieNettoflaeche",
             [](QuerschnittsListen& q) {
                 testquer::Rechteck(q, 0, -0.1, -0.2, 0.1, 0.2, false);
                 Aussparung(q, 4, -701.0, -0.04);
             },
             "Polygon Nr. 1: Aussparungen = 701 cm² sind größer als seine Fläche ohne Aussparungspolygone = 700 cm²"},
        Fall{"AussparungenSoGrossWieDieNettoflaeche",
             [](QuerschnittsListen& q) {
                 testquer::Rechteck(q, 0, -0.1, -0.2, 0.1, 0.2, false);
                 Aussparung(q, 4, -700.0, -0.04);
             },
             ""},
        // A group that holds no point carries nothing, whatever its prestrain.
        Fall{"LeereGruppeVordehnung101",
             [](QuerschnittsListen& q) {
                 q.BewGr[testquer::Gruppe(q, 1)].Eps0 = 101.0;
                 testquer::Gruppe(q, 1);
                 q.Pkt[7].BewGr = 3;
             },
             ""},
        Fall{"StabOhneZahlNebenAussparung",
             [](QuerschnittsListen& q) {
                 Aussparung(q, 6, -iterquer::FlaecheD20());
                 q.Pkt[5].yReal = std::nan("");
             },
             "Stab (Punkt Nr. 5): y = NaN m ist keine endliche Zahl"},
        Fall{"Vordehnung100", [](QuerschnittsListen& q) { q.Gruppe[0].Eps0 = -100.0; }, ""},
        Fall{"Vordehnung1e8", [](QuerschnittsListen& q) { q.Gruppe[0].Eps0 = 1e8; },
             "Polygon Nr. 1: Vordehnung eps.0 = 100000000 mm/m liegt nicht zwischen -100 und 100 mm/m"},
        Fall{"Gruppenvordehnung101", [](QuerschnittsListen& q) { q.BewGr[1].Eps0 = 101.0; },
             "Bewehrungsgruppe 1: Vordehnung eps.0 = 101 mm/m liegt nicht zwischen -100 und 100 mm/m"},
        Fall{"Vorkruemmung1000", [](QuerschnittsListen& q) { q.BewGr[1].kz = 1000.0; }, ""},
        Fall{"Vorkruemmung1001", [](QuerschnittsListen& q) { q.Gruppe[0].ky = -1001.0; },
             "Polygon Nr. 1: Vorkrümmung k.y = -1001 mm/m/m liegt nicht zwischen -1000 und 1000 mm/m/m"}),
    [](const auto& i) { return std::string(i.param.name); });

// A polygon kind other than solid or recess is named with its polygon and value; the two kinds
// themselves are not.
TEST(GeometriemaengelPolygonart, WederVollNochAussparung)
{
    for (const int art : {7, 2, -1, sektra2::Polygonarten::Voll, sektra2::Polygonarten::Aussparung}) {
        QuerschnittsListen q;
        iterquer::Baue30x50(q);
        testquer::Rechteck(q, 0, -0.05, -0.1, 0.05, 0.1, false);
        q.Gruppe[1].Polygonart = art;
        const std::string a = std::to_string(art);
        const bool fremd = art != sektra2::Polygonarten::Voll && art != sektra2::Polygonarten::Aussparung;
        sektra2::SpracheEnglisch = false;
        const std::string de = sektra2::Geometriemaengel(q);
        EXPECT_EQ(de, fremd ? "   Polygon Nr. 2: Polygonart = " + a + " ist weder 1 (Querschnitt) noch 0 (Aussparung).\r\n" : "");
        EXPECT_NE(sektra2::Rechenmaengel(q).find(de), std::string::npos);
        sektra2::SpracheEnglisch = true;
        EXPECT_EQ(sektra2::Geometriemaengel(q),
                  fremd ? "   Polygon No. 2: polygon kind = " + a + " is neither 1 (cross-section) nor 0 (recess).\r\n" : "");
        sektra2::SpracheEnglisch = false;
    }
}

// The English lines of a negative bar area.
TEST(GeometriemaengelEnglisch, StabflaecheNegativ)
{
    QuerschnittsListen q;
    iterquer::Baue30x50(q);
    const int beton = testquer::Gruppe(q, 0);
    q.Pkt[4].BewGr = beton;
    q.Pkt[5].BewGr = beton;
    q.Pkt[4].Flaeche = -3.0;
    sektra2::SpracheEnglisch = true;
    q.Pkt[4].zReal = 0.3;
    EXPECT_EQ(sektra2::Aussparungsmaengel(q),
              "   Bar (point No. 4): area = -3 cm² is not greater than 0 and lies in no polygon (no recess).\r\n");
    q.Pkt[4].zReal = 0.2;
    q.Pkt[5].Flaeche = -2000.0;
    EXPECT_EQ(sektra2::Aussparungsmaengel(q),
              "   Polygon No. 1: recesses = 2003 cm² are larger than its area = 1500 cm².\r\n");
    q.Pkt[5].Flaeche = -3.0;
    q.Pkt[6].Flaeche = -3.0;
    testquer::Rechteck(q, 0, -0.15, 0.1, 0.0, 0.25, false);
    EXPECT_EQ(sektra2::Aussparungsmaengel(q),
              "   Bar (point No. 4): area = -3 cm² is not greater than 0 and lies inside a recess (no material there).\r\n"
              "   Bar (point No. 5): area = -3 cm² is not greater than 0 and lies inside a recess (no material there).\r\n"
              "   Bar (point No. 6): area = -3 cm² is not greater than 0 and no recess in the section (within a polygon, "
              "of concrete or of the polygon's material).\r\n");
    q.Pkt[4].zReal = q.Pkt[5].zReal = q.Pkt[6].zReal = 0.0;
    q.Pkt[4].Flaeche = -1300.0;
    q.Pkt[6].Flaeche = 3.0;
    EXPECT_EQ(sektra2::Aussparungsmaengel(q),
              "   Polygon No. 1: recesses = 1303 cm² are larger than its area less its recess polygons = 1275 cm².\r\n");
    sektra2::SpracheEnglisch = false;
}

} // namespace
