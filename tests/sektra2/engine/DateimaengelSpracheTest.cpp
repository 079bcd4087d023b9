// The faults of a section file name their values as the frame program writes numbers on the
// screen: a decimal comma in German, a point in English.
#include "Rechteck30x50.h"

#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/EC2Polstelle.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace dateimaengelsprache {
namespace {

using sektra2::QuerschnittsListen;

struct Fall {
    const char* name;
    void (*aendere)(QuerschnittsListen& q);
    const char* deutsch;
    const char* englisch;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// Points 0 to 3 are the corners of polygon 1, points 4 to 7 the bars of group 1.
class DateimaengelSprache : public ::testing::TestWithParam<Fall> {
protected:
    void TearDown() override { sektra2::SpracheEnglisch = false; }
};

TEST_P(DateimaengelSprache, KommaImDeutschenPunktImEnglischen)
{
    QuerschnittsListen q;
    iterquer::Baue30x50(q);
    GetParam().aendere(q);
    for (const bool englisch : {false, true}) {
        sektra2::SpracheEnglisch = englisch;
        EXPECT_EQ(sektra2::Geometriemaengel(q) + sektra2::Aussparungsmaengel(q),
                  std::string("   ") + (englisch ? GetParam().englisch : GetParam().deutsch) + ".\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, DateimaengelSprache,
    ::testing::Values(
        // Bars outside the polygon.
        Fall{"Stabflaeche",
             [](QuerschnittsListen& q) {
                 q.Pkt[6].Flaeche = -2.5;
                 q.Pkt[6].zReal = 0.3;
             },
             "Stab (Punkt Nr. 6): Fläche = -2,5 cm² ist nicht größer als 0 und liegt in keinem Polygon (keine "
             "Aussparung)",
             "Bar (point No. 6): area = -2.5 cm² is not greater than 0 and lies in no polygon (no recess)"},
        // Far below what ten decimals write: the exponent form, not "0".
        Fall{"StabflaecheWinzig",
             [](QuerschnittsListen& q) {
                 q.Pkt[6].Flaeche = -1.5e-12;
                 q.Pkt[6].zReal = 0.3;
             },
             "Stab (Punkt Nr. 6): Fläche = -1,5e-12 cm² ist nicht größer als 0 und liegt in keinem Polygon (keine "
             "Aussparung)",
             "Bar (point No. 6): area = -1.5e-12 cm² is not greater than 0 and lies in no polygon (no recess)"},
        Fall{"Aussparungen",
             [](QuerschnittsListen& q) {
                 q.Pkt[6].BewGr = testquer::Gruppe(q, 0);
                 q.Pkt[6].Flaeche = -1600.5;
             },
             "Polygon Nr. 1: Aussparungen = 1600,5 cm² sind größer als seine Fläche = 1500 cm²",
             "Polygon No. 1: recesses = 1600.5 cm² are larger than its area = 1500 cm²"},
        Fall{"Eckkoordinate", [](QuerschnittsListen& q) { q.Pkt[1].yReal = 1000000.25; },
             "Punkt Nr. 1: y = 1000000,25 m liegt nicht zwischen -1000000 und 1000000 m",
             "Point No. 1: y = 1000000.25 m is not between -1000000 and 1000000 m"},
        Fall{"Vordehnung", [](QuerschnittsListen& q) { q.Gruppe[0].Eps0 = -100.125; },
             "Polygon Nr. 1: Vordehnung eps.0 = -100,125 mm/m liegt nicht zwischen -100 und 100 mm/m",
             "Polygon No. 1: prestrain eps.0 = -100.125 mm/m is not between -100 and 100 mm/m"},
        Fall{"Vorkruemmung", [](QuerschnittsListen& q) { q.BewGr[1].kz = 1000.5; },
             "Bewehrungsgruppe 1: Vorkrümmung k.z = 1000,5 mm/m/m liegt nicht zwischen -1000 und 1000 mm/m/m",
             "Reinforcement group 1: precurvature k.z = 1000.5 mm/m/m is not between -1000 and 1000 mm/m/m"}),
    [](const auto& i) { return std::string(i.param.name); });

// A type 16 law with f.c = 30 N/mm², eps.c1 and k.
sektra2::TMaterial EC2(double epsC1, double k)
{
    sektra2::TMaterial m;
    m.Typ = sektra2::Materialgesetz::BetonEC2;
    m.Beton = true;
    m.PEC2[1] = -30000.0;
    m.PEC2[2] = epsC1;
    m.PEC2[4] = k;
    return m;
}

// The faults of a type 16 law, which the check of a section file names, hold both languages.
TEST(EC2Befund, KommaImDeutschenPunktImEnglischen)
{
    // Pole at eps.c1 / (2 - k) = -2.2 / 0.5 = -4.4 mm/m, before the ultimate strain -5.25.
    const sektra2::TabellenBefund pol = sektra2::PruefeEC2Nenner(EC2(-2.2, 1.5), -5.25);
    EXPECT_EQ(pol.Deutsch, "der Nenner des Gesetzes nach EC2 wird bei eps = -4,4 mm/m Null, vor der Bruchdehnung von "
                           "-5,25 mm/m");
    EXPECT_EQ(pol.Englisch, "the denominator of the EC2 law is zero at eps = -4.4 mm/m, before the ultimate strain of "
                            "-5.25 mm/m");
    // No pole (k > 2); the numerator k·eta - eta² changes its sign at k · eps.c1 = -4.5 mm/m.
    const sektra2::TabellenBefund wechsel = sektra2::PruefeEC2Druckbereich(EC2(-2.0, 2.25), -5.5);
    EXPECT_EQ(wechsel.Deutsch, "die Spannung des Gesetzes nach EC2 wechselt bei eps = -4,5 mm/m das Vorzeichen "
                               "(positive Spannung im Druckbereich), vor der Bruchdehnung von -5,5 mm/m");
    EXPECT_EQ(wechsel.Englisch, "the stress of the EC2 law changes its sign at eps = -4.5 mm/m (positive stress in "
                                "compression), before the ultimate strain of -5.5 mm/m");
}

} // namespace
} // namespace dateimaengelsprache
