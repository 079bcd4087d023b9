// Material values of steel and concrete at elevated temperature: thermal strains, reduction
// factors of the steel and concrete tables, the concrete curve and the strength classes.
#include <gtest/gtest.h>

#include <string>

#include "rahmex/model/Brandkennwerte.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/StahlBrandtabelle.h"

namespace rahmex::test {
namespace {

// Checks the material values behind the fire laws against hand-calculated numbers: thermal
// strains, steel strength and stiffness, and the strength, limit strains and stress curve of
// concrete. Parameterised cases cover single formulas and table entries, while a loop over the
// whole steel table checks the interpolation between its rows. Strains are in mm/m, with thermal
// expansion and compression both negative. Many cases sit on or just beside a limit, where a
// formula gives way to a cap, a plateau or a clamped temperature.
TEST(ThermischeDehnung, Bei20GradGenauNull)
{
    EXPECT_EQ(ThermischeDehnungStahl(StabArt::Betonstahl, 20.0), 0.0);
    EXPECT_EQ(ThermischeDehnungStahl(StabArt::Litze, 20.0), 0.0);
    // For classes 1 to 3 the cubic formula alone would leave -0.18 + 0.18 + 2.3e-8 · 20³ =
    // 0.000184 mm/m, so the exact zero does not follow from it.
    for (int klasse = 0; klasse <= 3; ++klasse) EXPECT_EQ(ThermischeDehnungBeton(klasse, 20.0), 0.0) << klasse;
}

struct Dehnungsfall {
    const char* name;
    // A plain function pointer lets one case table drive both the steel and the concrete formula.
    double (*f)(int, double);
    // Meaning depends on f: the kind of bar for Stahl, the concrete class for Beton.
    int art;
    double T, erwartet;
};

double Stahl(int art, double T) { return ThermischeDehnungStahl(art, T); }
double Beton(int art, double T) { return ThermischeDehnungBeton(art, T); }

class Dehnungen : public ::testing::TestWithParam<Dehnungsfall> {};

TEST_P(Dehnungen, WieDieFormel)
{
    const Dehnungsfall& d = GetParam();
    // The tolerance absorbs rounding, since the expected values are sums written in a different
    // order from the calculation.
    EXPECT_NEAR(d.f(d.art, d.T), d.erwartet, 1e-9);
}

// Hand values of the formulas (mm/m, expansion negative).
INSTANTIATE_TEST_SUITE_P(
    Brand, Dehnungen,
    ::testing::Values(
        Dehnungsfall{"BetonstahlBis750", Stahl, 0, 750.0, -(-0.2416 + 9.0 + 2.25)},
        Dehnungsfall{"BetonstahlPlateauAnfang", Stahl, 0, 750.001, -11.0},
        Dehnungsfall{"BetonstahlPlateauEnde", Stahl, 0, 859.999, -11.0},
        Dehnungsfall{"BetonstahlAb860", Stahl, 0, 860.0, -11.0},
        Dehnungsfall{"Betonstahl1000", Stahl, 0, 1000.0, -13.8},
        Dehnungsfall{"Betonstahl400", Stahl, 0, 400.0, -(-0.2416 + 4.8 + 0.64)},
        Dehnungsfall{"Spannstahl500", Stahl, 1, 500.0, -(-0.2016 + 5.0 + 1.0)},
        Dehnungsfall{"SpannstahlJedeArtUngleichNull", Stahl, 7, 500.0, -(-0.2016 + 5.0 + 1.0)},
        Dehnungsfall{"Quarz699", Beton, 1, 699.0, -(-0.18 + 6.291 + 2.3e-8 * 699.0 * 699.0 * 699.0)},
        Dehnungsfall{"QuarzKappe700", Beton, 1, 700.0, -14.0},
        Dehnungsfall{"QuarzKlasse3", Beton, 3, 300.0, -(-0.18 + 2.7 + 2.3e-8 * 2.7e7)},
        Dehnungsfall{"Klasse0Bei689", Beton, 0, 689.0,
                     -(-0.124375 + 0.0059982 * 689 + 1.1031e-5 * 689 * 689 - 1.692e-10 * 689 * 689 * 689)},
        Dehnungsfall{"Klasse0Kappe690", Beton, 0, 690.0, -9.2}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(ThermischeDehnung, KappenZwischenDenGanzenGraden)
{
    // Strains are negative, so GT means a smaller expansion: the formula gives about -9.19 at 689
    // °C, just short of the cap of -9.2 that holds from 690 °C.
    EXPECT_GT(ThermischeDehnungBeton(0, 689.0), -9.2);
    EXPECT_EQ(ThermischeDehnungBeton(0, 690.0), -9.2);
    EXPECT_GT(ThermischeDehnungBeton(1, 699.0), -14.0);
    EXPECT_EQ(ThermischeDehnungBeton(1, 1100.0), -14.0);
}

// ---- Steel values at temperature ----

struct Stahlfall {
    const char* name;
    // kaltWarm selects hot-rolled (0) or cold-worked (1) for reinforcing steel, but class A (0) or
    // B (1) for prestressing steel.
    int art, kaltWarm;
    // T is the temperature requested; the expected text holds the one used, so a case with T = 5
    // names 20 °C.
    double T, fy, fp, Es;
    const char* text;
};

class Stahlwerte : public ::testing::TestWithParam<Stahlfall> {
protected:
    // The language flag is global and would otherwise carry over into later tests.
    void TearDown() override { SpracheEnglisch = false; }
};

TEST_P(Stahlwerte, AusDerTabelle)
{
    const Stahlfall& f = GetParam();
    SpracheEnglisch = false;
    const Stahlkennwerte s = StahlkennwerteT(f.art, f.kaltWarm, f.T);
    EXPECT_NEAR(s.fy, f.fy, 1e-9);
    EXPECT_NEAR(s.fp, f.fp, 1e-9);
    EXPECT_NEAR(s.Es, f.Es, 1e-9);
    // This name is complete, with more than 40 characters for prestressing steel, unlike the
    // shortened one in the material.
    EXPECT_EQ(s.Name, f.text);
}

// Table points and midpoints of EN 1992-1-2 Tables 3.2a and 3.3 (B500: 500 N/mm², 200 kN/mm²;
// S 1660/1860: 0.9 · 1860 = 1674 N/mm², 195 kN/mm²).
INSTANTIATE_TEST_SUITE_P(
    Brand, Stahlwerte,
    ::testing::Values(
        Stahlfall{"Warm20", 0, 0, 20, 500, 500, 200, "Betonstahl BSt 500 S (w), T = 20 °C"},
        Stahlfall{"Warm550", 0, 0, 550, 500 * (0.78 + 0.47) / 2, 500 * (0.36 + 0.18) / 2, 200 * (0.60 + 0.31) / 2,
                  "Betonstahl BSt 500 S (w), T = 550 °C"},
        Stahlfall{"Warm400", 0, 0, 400, 500, 500 * 0.42, 200 * 0.70, "Betonstahl BSt 500 S (w), T = 400 °C"},
        Stahlfall{"Kalt500", 0, 1, 500, 500 * 0.67, 500 * 0.44, 200 * 0.40, "Betonstahl BSt 500 S (k), T = 500 °C"},
        Stahlfall{"Kalt150", 0, 1, 150, 500, 500 * 0.94, 200 * (1.0 + 0.87) / 2, "Betonstahl BSt 500 S (k), T = 150 °C"},
        Stahlfall{"Warm1200", 0, 0, 1200, 0, 0, 0, "Betonstahl BSt 500 S (w), T = 1200 °C"},
        Stahlfall{"UnterDer20GradGrenze", 0, 0, 5, 500, 500, 200, "Betonstahl BSt 500 S (w), T = 20 °C"},
        Stahlfall{"UeberDen1200Grad", 0, 1, 1300, 0, 0, 0, "Betonstahl BSt 500 S (k), T = 1200 °C"},
        Stahlfall{"KlasseA300", 1, 0, 300, 1674 * 0.70, 1674 * 0.32, 195 * 0.88, "Spannstahl S 1660/1860 (kgz,A), T = 300 °C"},
        Stahlfall{"KlasseB300", 1, 1, 300, 1674 * 0.72, 1674 * 0.32, 195 * 0.88, "Spannstahl S 1660/1860 (kgz,B), T = 300 °C"},
        Stahlfall{"KlasseB100", 1, 1, 100, 1674 * 0.99, 1674 * 0.68, 195 * 0.98, "Spannstahl S 1660/1860 (kgz,B), T = 100 °C"},
        Stahlfall{"KlasseA650", 1, 0, 650, 1674 * 0.10, 1674 * 0.04, 195 * 0.255,
                  "Spannstahl S 1660/1860 (kgz,A), T = 650 °C"},
        Stahlfall{"Spannstahl1000", 1, 0, 1000, 0, 0, 0, "Spannstahl S 1660/1860 (kgz,A), T = 1000 °C"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(StahlBrandtabelle, LinearZwischenAllenTabellenpunkten)
{
    // The cast below turns the numbers 0 to 9 into table columns, so this bound has to match the
    // columns of StahlSpalte.
    for (int s = 0; s < 10; ++s) {
        const auto spalte = static_cast<StahlSpalte>(s);
        for (int i = 0; i + 1 < AnzahlStahlTemperaturen; ++i) {
            const double T0 = StahlTabellenTemperatur(i), T1 = StahlTabellenTemperatur(i + 1);
            const double w0 = StahlTabellenWert(spalte, i), w1 = StahlTabellenWert(spalte, i + 1);
            EXPECT_DOUBLE_EQ(StahlReduktion(spalte, T0), w0) << s << " " << T0;
            // A point three quarters of the way up reveals swapped weights, which a midpoint would
            // hide. Between 0.78 at 500 °C and 0.47 at 600 °C, for example, 575 °C must give
            // 0.5475.
            EXPECT_NEAR(StahlReduktion(spalte, 0.25 * T0 + 0.75 * T1), 0.25 * w0 + 0.75 * w1, 1e-12) << s << " " << T0;
            EXPECT_LE(w1, w0) << s << " " << T0; // no factor grows with the temperature
        }
        EXPECT_EQ(StahlTabellenWert(spalte, 0), 1.0);
        EXPECT_EQ(StahlTabellenWert(spalte, AnzahlStahlTemperaturen - 1), 0.0);
    }
}

// ---- Concrete values at temperature ----

TEST(BetonBeiTemperatur, Festigkeitsfaktoren)
{
    for (int k = 0; k <= 3; ++k) {
        // Outside 20 to 1200 °C the end values hold: full strength below, none above.
        EXPECT_EQ(FestigkeitsfaktorBetonT(k, 19.0), 1.0) << k;
        EXPECT_EQ(FestigkeitsfaktorBetonT(k, 20.0), 1.0) << k;
        EXPECT_EQ(FestigkeitsfaktorBetonT(k, 1200.0), 0.0) << k;
        EXPECT_EQ(FestigkeitsfaktorBetonT(k, 1201.0), 0.0) << k;
    }
    // Halfway between two table rows the factor is their mean, here (0.95 + 0.6) / 2 = 0.775.
    EXPECT_DOUBLE_EQ(FestigkeitsfaktorBetonT(0, 125.0), (0.95 + 0.6) / 2);
    EXPECT_DOUBLE_EQ(FestigkeitsfaktorBetonT(0, 750.0), 0.225);
    EXPECT_DOUBLE_EQ(FestigkeitsfaktorBetonT(1, 600.0), (0.75 + 0.15) / 2);
    EXPECT_DOUBLE_EQ(FestigkeitsfaktorBetonT(1, 250.0), 0.9);
    // The class matters as much as the temperature: at 250 °C class 2 keeps 0.75 where class 1
    // keeps 0.9.
    EXPECT_DOUBLE_EQ(FestigkeitsfaktorBetonT(2, 250.0), 0.75);
    EXPECT_DOUBLE_EQ(FestigkeitsfaktorBetonT(2, 1000.0), 0.075);
    EXPECT_DOUBLE_EQ(FestigkeitsfaktorBetonT(3, 350.0), 0.55);
    EXPECT_DOUBLE_EQ(FestigkeitsfaktorBetonT(3, 700.0), 0.2);
}

TEST(BetonBeiTemperatur, DehnungenBeiHoechstspannungUndBruch)
{
    // Above the last step the strain at peak stress stays constant, at a level that differs
    // between class 0 and class 1.
    EXPECT_EQ(EpsC1BetonT(1, 1150.0), -25.0);
    EXPECT_EQ(EpsC1BetonT(0, 1150.0), -15.0);
    EXPECT_EQ(EpsC1BetonT(1, 19.0), -2.5);
    EXPECT_EQ(EpsC1BetonT(0, 19.0), -3.25);
    // Class 1 has -15 mm/m at 500 °C and -25 at the upper end, so 550 °C lies halfway along that
    // rise.
    EXPECT_DOUBLE_EQ(EpsC1BetonT(1, 550.0), -20.0);
    EXPECT_DOUBLE_EQ(EpsC1BetonT(3, 150.0), -4.75);
    EXPECT_DOUBLE_EQ(EpsC1BetonT(0, 675.0), -13.5);
    EXPECT_DOUBLE_EQ(EpsC1BetonT(0, 125.0), -4.625);
    EXPECT_EQ(GrenzdehnungBetonT(20.0), -20.0);
    EXPECT_EQ(GrenzdehnungBetonT(-5.0), -20.0);
    // Above 20 °C the limit is -(20 + 0.025 · T), here 20 + 0.5025. It therefore jumps by about
    // 0.5 mm/m just past 20 °C, where the fixed value -20 ends.
    EXPECT_DOUBLE_EQ(GrenzdehnungBetonT(20.1), -20.5025);
    EXPECT_DOUBLE_EQ(GrenzdehnungBetonT(500.0), -32.5);
}

TEST(BetonBeiTemperatur, SpannungskurveUndFestigkeitsklassen)
{
    const double fc = -70.0, e1 = -2.5, eu = -20.0;
    EXPECT_DOUBLE_EQ(SpannungBetonT(e1, fc, e1, eu), fc); // peak at εc1
    // With n = ε/εc1 the stress is 3·n·fc / (2 + n³): n = 1 gives fc itself, n = 2 gives 6/10 of
    // it, here -42 N/mm².
    EXPECT_DOUBLE_EQ(SpannungBetonT(2 * e1, fc, e1, eu), 3 * 2 * fc / 10);
    EXPECT_DOUBLE_EQ(SpannungBetonT(eu, fc, e1, eu), 3 * 8 * fc / (2 + 512));
    // The ultimate strain itself still carries stress; anything beyond it carries none.
    EXPECT_EQ(SpannungBetonT(eu - 1e-9, fc, e1, eu), 0.0);
    EXPECT_EQ(SpannungBetonT(0.0, fc, e1, eu), 0.0);
    // Positive strain is tension, which the concrete curve does not carry.
    EXPECT_EQ(SpannungBetonT(1.0, fc, e1, eu), 0.0);

    const double klassen[] = {-70, -80, -90, -100, -130, -150, -175};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(BetonfestigkeitSB(i), klassen[i]) << i;
    // An index outside 0 to 6 yields strength 0 instead of reading past the list of classes.
    EXPECT_EQ(BetonfestigkeitSB(-1), 0.0);
    EXPECT_EQ(BetonfestigkeitSB(7), 0.0);
}

} // namespace
} // namespace rahmex::test
