// A view that follows the model shows the results drawing whole: after a calculation, every value
// label, node text and reaction of the shown quantity lies inside the drawing area, none over
// another text, and every value label within a label's height of its point, for frames of
// different shapes and sizes in a tall and a wide area. The deformed shape starts at the same
// magnification whatever was drawn before.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Ergebnisbild.h"
#include "ShellFixture.h"
#include "Wertetabelle.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/Ergebniswahl.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex::test {
namespace {

std::string Name(const std::tuple<Rahmen, Flaeche, Groesse>& p)
{
    const Flaeche& f = std::get<1>(p);
    return std::string(std::get<0>(p).name) + "_" + std::to_string(f.breite) + "x" + std::to_string(f.hoehe) + "_" +
           std::get<2>(p).name;
}

// The model and view state of a fresh program, calculated on demand.
class ErgebnisBild : public ::testing::Test {
protected:
    void SetUp() override { FrischesProgramm(); }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        SetzeShellZustandZurueck();
        ErgebnisOptionen = {};
    }
    static bool Rechne() { return RechneModell(); }
};

class WerteImBild : public ErgebnisBild, public ::testing::WithParamInterface<std::tuple<Rahmen, Flaeche, Groesse>> {};
class GrosseRahmen : public ErgebnisBild, public ::testing::WithParamInterface<Rahmen> {};

TEST_P(WerteImBild, JederWertGanzImAusschnitt)
{
    const auto& [rahmen, flaeche, groesse] = GetParam();
    rahmen.baue();
    ASSERT_TRUE(Rechne());
    Zeichenflaeche f(flaeche.breite, flaeche.hoehe);
    ZeigeErgebnis(f, groesse.groesse);
    PruefeTexte(f);
}

INSTANTIATE_TEST_SUITE_P(Rahmen, WerteImBild,
                         ::testing::Combine(::testing::ValuesIn(KleineRahmen()), ::testing::ValuesIn(KleineFlaechen()),
                                            ::testing::ValuesIn(Groessen())),
                         [](const auto& i) { return Name(i.param); });

// The storey frames of the drawing's benchmark, from sparse to dense in both areas, each
// calculated once: every quantity written whole, clear of the other texts and next to its point;
// what finds no room is counted for the legend.
TEST_P(GrosseRahmen, MarkenBeiIhremPunkt)
{
    GetParam().baue();
    ASSERT_TRUE(Rechne());
    for (const Flaeche& a : GrosseFlaechen())
        for (const int g : {Ergebnisgroesse::Biegemoment, Ergebnisgroesse::Querkraft, Ergebnisgroesse::Normalkraft,
                            Ergebnisgroesse::Auflagerkraefte, Ergebnisgroesse::Verformung}) {
            SCOPED_TRACE(std::to_string(a.breite) + "x" + std::to_string(a.hoehe) + " quantity " + std::to_string(g));
            Zeichenflaeche f(a.breite, a.hoehe);
            ZeigeErgebnis(f, g);
            PruefeTexte(f);
            if (g != Ergebnisgroesse::Auflagerkraefte) {
                EXPECT_FALSE(f.bilanz.geschrieben.empty());
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Geschossrahmen, GrosseRahmen, ::testing::ValuesIn(DichteRahmen()),
                         [](const auto& i) { return std::string(i.param.name); });

// The deformed shape starts where its largest displacement shows at the scale of the model as its
// window shows it: whatever quantity was drawn before (and the room its diagrams took), the same
// magnification; the view stays as it was.
TEST_F(ErgebnisBild, VerformungStartetUnabhaengigVomBildDavor)
{
    Stahlrahmen();
    ASSERT_TRUE(Rechne());
    Zeichenflaeche f(1600, 1000);
    std::vector<int> start;
    for (const int g : {Ergebnisgroesse::Biegemoment, Ergebnisgroesse::Normalkraft, Ergebnisgroesse::Auflagerkraefte}) {
        ZeigeErgebnis(f, g);
        const TAusschnitt vorher = Ausschnitt;
        start.push_back(VerformungsStart(0));
        EXPECT_EQ(Ausschnitt.MeterProPixelX, vorher.MeterProPixelX);
        EXPECT_EQ(Ausschnitt.UrsprungPixX, vorher.UrsprungPixX);
    }
    EXPECT_EQ(start[1], start[0]);
    EXPECT_EQ(start[2], start[0]);
}

class VerformungNachMomenten : public ErgebnisBild, public ::testing::WithParamInterface<std::tuple<Rahmen, Flaeche>> {};

// After the moment drawing that follows a run, the deformed shape starts at the first
// magnification that shows the largest displacement 20 pixels long at the scale of the model's
// extent alone, however far the moments and their values reach beyond the nodes (on a dense frame
// far more than on the example).
TEST_P(VerformungNachMomenten, StartBeimMassstabDesModells)
{
    const auto& [rahmen, flaeche] = GetParam();
    rahmen.baue();
    ASSERT_TRUE(Rechne());
    Zeichenflaeche f(flaeche.breite, flaeche.hoehe);
    ZeigeErgebnis(f, Ergebnisgroesse::Biegemoment);
    EXPECT_EQ(VerformungsFaktorAusRegler(VerformungsStart(0)), SichtbarerVerformungsFaktor(flaeche.breite, flaeche.hoehe));
}

INSTANTIATE_TEST_SUITE_P(
    Rahmen, VerformungNachMomenten,
    ::testing::Combine(::testing::Values(Rahmen{"Stahlrahmen", &Stahlrahmen}, Rahmen{"Geschossrahmen2x2", &Geschossrahmen2x2},
                                         Rahmen{"Geschossrahmen10x9", &Geschossrahmen10x9}),
                       ::testing::Values(Flaeche{800, 720}, Flaeche{1600, 1000})),
    [](const auto& i) {
        const Flaeche& f = std::get<1>(i.param);
        return std::string(std::get<0>(i.param).name) + "_" + std::to_string(f.breite) + "x" + std::to_string(f.hoehe);
    });

} // namespace
} // namespace rahmex::test
