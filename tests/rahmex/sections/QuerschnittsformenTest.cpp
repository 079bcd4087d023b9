// The stiffness input aid against hand-calculated section values and the rolled-profile table.
#include <gtest/gtest.h>

#include <numbers>

#include "rahmex/model/Globals.h"
#include "rahmex/sections/EditorSeiten.h"
#include "rahmex/sections/Profiltabelle.h"
#include "rahmex/sections/Querschnittsformen.h"
#include "rahmex/sections/Querschnittsskizzen.h"

namespace rahmex::test {
namespace {

constexpr double pi = std::numbers::pi;

struct FormFall {
    const char* name;
    LinearSeite ein;
    double A;    // m², closed form
    double I;    // m^4, closed form
    double tol;  // relative
};

// The same fixture serves the value table (TEST_P) and the single tests (TEST_F). A TEST_F body
// has no parameter, so it must not call GetParam. Language and profile table are global, so both
// are set before a test and reset after it; a test may switch them freely.
class Querschnittsformen : public ::testing::TestWithParam<FormFall> {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        // Row 0 is the IPE, row 1 the HEB. The numbers after the name are height, width, web and
        // flange thickness in tenths of a millimetre, and fillet radius. For row 0 that gives 2 ·
        // 100 · 8.5 + 183 · 5.6 + (4 − π) · 12² = 2848 mm², the 28.48 cm² expected below.
        Walzprofiltabelle() = {"IPE  200  200 100  56  85 12", "HEB  200  200 200  90 150 18"};
    }
    void TearDown() override
    {
        Walzprofiltabelle().clear();
        SetzeGlobalsZurueck();
    }
};

// The dimensions stay text with a decimal comma, as the page holds them. The wall and the hollow
// flag are separate, so that a wall entered without the flag can be tested too. The sheet is left
// at its default.
LinearSeite Rechteck(const char* b, const char* h, const char* t = "", bool hohl = false)
{
    LinearSeite e;
    e.RechteckB = b, e.RechteckH = h, e.RechteckT = t, e.Hohlkasten = hohl;
    return e;
}

// The input is the radius, while the descriptions print the diameter: "0,5" appears as d = 1,000
// m.
LinearSeite Kreis(const char* r, const char* t = "", bool rohr = false)
{
    LinearSeite e;
    e.Blatt = LinBlatt::Kreis;
    e.KreisR = r, e.KreisT = t, e.Rohr = rohr ? RohrTyp::Rohr : RohrTyp::Voll;
    return e;
}

// The row counts from 0 into the global profile table, so its meaning depends on the order set up
// by the fixture.
LinearSeite Profil(int zeile, bool stark)
{
    LinearSeite e;
    e.Blatt = LinBlatt::Walzprofil;
    e.Profil = zeile, e.StarkeAchse = stark;
    return e;
}

// Walls that leave no recess fall back to the solid shape. With b = 0.3 and t = 0.2 the inner
// width would be −0.1, so the full 0.15 m² is expected; a tube with t = r has an inner radius of 0
// and equals the full circle.
TEST_P(Querschnittsformen, FlaecheUndTraegheitsmoment)
{
    const FormFall& f = GetParam();
    const QuerschnittsformWerte w = BerechneQuerschnittsform(f.ein);
    EXPECT_NEAR(w.A, f.A, f.tol * f.A);
    EXPECT_NEAR(w.I, f.I, f.tol * f.I);
    EXPECT_FALSE(w.KeinProfil);
}

// Rectangles b·h, b·h³/12; hollow box less the recess (b − 2t)·(h − 2t); circle πr², πr⁴/4;
// tube less the inner circle r − t; IPE 200 after the steel tables (A 28.48 cm², I.y 1943 cm4,
// I.z 142.4 cm4).
INSTANTIATE_TEST_SUITE_P(
    Handwerte, Querschnittsformen,
    ::testing::Values(
        FormFall{"Rechteck", Rechteck("0,3", "0,5"), 0.15, 0.003125, 1e-12},
        FormFall{"RechteckNegativ", Rechteck("-0,3", "0,5"), 0.15, 0.003125, 1e-12},
        FormFall{"RechteckWandOhneHohlkasten", Rechteck("0,3", "0,5", "0,05"), 0.15, 0.003125, 1e-12},
        FormFall{"Hohlkasten", Rechteck("0,4", "0,6", "0,05", true), 0.24 - 0.15, 0.0072 - 0.003125, 1e-12},
        FormFall{"HohlkastenZuDick", Rechteck("0,3", "0,5", "0,2", true), 0.15, 0.003125, 1e-12},
        FormFall{"Kreis", Kreis("0,5"), pi * 0.25, pi / 4 * 0.0625, 1e-12},
        FormFall{"KreisWandOhneRohr", Kreis("0,5", "0,1"), pi * 0.25, pi / 4 * 0.0625, 1e-12},
        FormFall{"Rohr", Kreis("0,5", "0,1", true), pi * (0.25 - 0.16), pi / 4 * (0.0625 - 0.0256), 1e-12},
        FormFall{"RohrWandGleichRadius", Kreis("0,5", "0,5", true), pi * 0.25, pi / 4 * 0.0625, 1e-12},
        FormFall{"IPE200StarkeAchse", Profil(0, true), 28.48e-4, 1943e-8, 2e-3},
        FormFall{"IPE200SchwacheAchse", Profil(0, false), 28.48e-4, 142.4e-8, 2e-3},
        FormFall{"HEB200StarkeAchse", Profil(1, true), 78.1e-4, 5696e-8, 2e-3},
        FormFall{"HEB200SchwacheAchse", Profil(1, false), 78.1e-4, 2003e-8, 2e-3}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Querschnittsformen, TexteInBeidenSprachen)
{
    QuerschnittsformWerte w = BerechneQuerschnittsform(Rechteck("0,3", "0,5"));
    EXPECT_EQ(w.EditA, "0,15");
    EXPECT_EQ(w.EditI, "0,003125");
    EXPECT_EQ(w.Beschreibung, "Rechteck b / h = 0,300 / 0,500 m");
    EXPECT_EQ(BerechneQuerschnittsform(Rechteck("0,4", "0,6", "0,05", true)).Beschreibung,
              "Hohlkasten b/h/t = 0,400 / 0,600 / 0,050 m");
    EXPECT_EQ(BerechneQuerschnittsform(Kreis("0,5")).Beschreibung, "Kreis d = 1,000 m");
    EXPECT_EQ(BerechneQuerschnittsform(Kreis("0,5", "0,1", true)).Beschreibung, "Rohr d = 1,000 m,  t = 0,100 m");
    // Only the weak axis is marked in the text, and the double space inside the table's name is
    // kept.
    EXPECT_EQ(BerechneQuerschnittsform(Profil(0, false)).Beschreibung, "Walzprofil IPE  200 (quer)");
    // The switch changes the texts and the decimal sign of the output; the inputs below still
    // carry a comma and must still be read.
    SpracheEnglisch = true;
    w = BerechneQuerschnittsform(Rechteck("0,3", "0,5"));
    EXPECT_EQ(w.EditA, "0.15");
    EXPECT_EQ(w.Beschreibung, "Rectangle b / h = 0.300 / 0.500 m");
    EXPECT_EQ(BerechneQuerschnittsform(Kreis("0,5", "0,1", true)).Beschreibung, "Tube d = 1.000 m,  t = 0.100 m");
    EXPECT_EQ(BerechneQuerschnittsform(Profil(1, true)).Beschreibung, "Rolled profile HEB  200");
}

TEST_F(Querschnittsformen, FarbenDerWanddicke)
{
    // Not applying: grey; too thick: light red; fitting: white.
    EXPECT_EQ(BerechneQuerschnittsform(Rechteck("0,3", "0,5", "0,1")).FarbeRechteckT, FeldGrau);
    EXPECT_EQ(BerechneQuerschnittsform(Rechteck("0,3", "0,5", "0,2", true)).FarbeRechteckT, FeldRot);
    // 2 · 0.15 equals the width exactly. The limit itself still counts as fitting, so no red
    // appears here.
    EXPECT_EQ(BerechneQuerschnittsform(Rechteck("0,3", "0,5", "0,15", true)).FarbeRechteckT, platform::clWhite);
    EXPECT_EQ(BerechneQuerschnittsform(Kreis("0,5", "0,1")).FarbeKreisT, FeldGrau);
    EXPECT_EQ(BerechneQuerschnittsform(Kreis("0,5", "0,6", true)).FarbeKreisT, FeldRot);
    // A wall equal to the radius is the corresponding limit for the tube; only the 0.6 above
    // exceeds it.
    EXPECT_EQ(BerechneQuerschnittsform(Kreis("0,5", "0,5", true)).FarbeKreisT, platform::clWhite);
}

// Only the aid's shapes count: a steel tube of the page is a tube, the page's other sheets count
// as the rectangle, and the page's other fields are passed over.
TEST_F(Querschnittsformen, NurDieFormenDerSeiteZaehlen)
{
    LinearSeite stahlrohr = Kreis("0,5", "0,1", true);
    stahlrohr.Rohr = RohrTyp::Stahlrohr;
    EXPECT_NEAR(BerechneQuerschnittsform(stahlrohr).A, pi * (0.25 - 0.16), 1e-12);
    for (int blatt : {LinBlatt::Plattenbalken, LinBlatt::Werte}) {
        LinearSeite s = Rechteck("0,3", "0,5");
        s.Blatt = blatt;
        s.PB_B1 = s.PB_H1 = "1";
        s.LinEl_A0 = "7";
        s.E = "30000";
        const QuerschnittsformWerte w = BerechneQuerschnittsform(s);
        EXPECT_NEAR(w.A, 0.15, 1e-12) << blatt;
        EXPECT_NEAR(w.I, 0.003125, 1e-12) << blatt;
    }
}

TEST_F(Querschnittsformen, LeereEingabenUndKeinProfil)
{
    // Empty text and text that is no number both count as 0, so the result is zero and not an
    // error.
    const QuerschnittsformWerte leer = BerechneQuerschnittsform(Rechteck("", "abc"));
    EXPECT_EQ(leer.A, 0.0);
    EXPECT_EQ(leer.I, 0.0);
    EXPECT_EQ(leer.EditA, "0");
    // One row below the table and one just behind its last row, 1.
    for (int zeile : {-1, 2}) {
        const QuerschnittsformWerte w = BerechneQuerschnittsform(Profil(zeile, true));
        EXPECT_TRUE(w.KeinProfil);
        EXPECT_EQ(w.A, 0.0);
        EXPECT_EQ(w.Beschreibung, "Kein Walzprofil gewählt");
    }
    // Row 0 was valid until now; with the table emptied it must be refused as well, so the check
    // has to use the table's present size.
    Walzprofiltabelle().clear();
    EXPECT_TRUE(BerechneQuerschnittsform(Profil(0, true)).KeinProfil);
}

} // namespace
} // namespace rahmex::test
