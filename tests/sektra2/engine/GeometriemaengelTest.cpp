// The bounds of the geometry a section is calculated with: a negative bar area only as the recess
// behind a bar, prestrain and precurvature up to what any material lasts.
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
    const char* zeile;  // the German line, empty when nothing is refused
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

// A recess: a point of group 2 (the polygon's material) at a bar, with its area negated.
int Aussparung(QuerschnittsListen& q, int stab, double flaeche, double dy = 0.0)
{
    const int g = testquer::Gruppe(q, 0);
    return testquer::Punkt(q, q.Pkt[stab].yReal + dy, q.Pkt[stab].zReal, flaeche, g);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Geometriemaengel,
    ::testing::Values(
        Fall{"Unveraendert", [](QuerschnittsListen&) {}, ""},
        Fall{"AussparungHinterStab", [](QuerschnittsListen& q) { Aussparung(q, 5, -iterquer::FlaecheD20()); }, ""},
        Fall{"AussparungInnerhalbDerToleranz",
             [](QuerschnittsListen& q) { Aussparung(q, 5, -iterquer::FlaecheD20() + 0.9e-5, 0.9e-5); }, ""},
        Fall{"StabflaecheNegativ", [](QuerschnittsListen& q) { q.Pkt[6].Flaeche = -3.0; },
             "Stab (Punkt Nr. 6): Fläche = -3 cm² ist nicht größer als 0 und keine Aussparung hinter einem Stab"},
        Fall{"AussparungGroesserAlsDerStab", [](QuerschnittsListen& q) { Aussparung(q, 5, -4.0); },
             "Stab (Punkt Nr. 8): Fläche = -4 cm² ist nicht größer als 0 und keine Aussparung hinter einem Stab"},
        Fall{"AussparungNebenDemStab", [](QuerschnittsListen& q) { Aussparung(q, 5, -iterquer::FlaecheD20(), 0.002); },
             "Stab (Punkt Nr. 8): Fläche = -3,1415926536 cm² ist nicht größer als 0 und keine Aussparung hinter "
             "einem Stab"},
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

// The English line of a negative bar area.
TEST(GeometriemaengelEnglisch, StabflaecheNegativ)
{
    QuerschnittsListen q;
    iterquer::Baue30x50(q);
    q.Pkt[4].Flaeche = -3.0;
    sektra2::SpracheEnglisch = true;
    EXPECT_EQ(sektra2::Aussparungsmaengel(q),
              "   Bar (point No. 4): area = -3 cm² is not greater than 0 and no recess behind a bar.\r\n");
    sektra2::SpracheEnglisch = false;
}

} // namespace
