// A view that follows the model shows the results drawing whole: after a calculation, every value
// label, node text and reaction of the shown quantity lies inside the drawing area, none over
// another text, and every value label within a label's height of its point, for frames of
// different shapes and sizes in a tall and a wide area. The deformed shape starts at the same
// magnification whatever was drawn before.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Ergebnisbild.h"
#include "ShellFixture.h"
#include "Stahlrahmen.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/NeuesModell.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/Beschriftungsplatz.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/ShellZustand.h"
#include "rahmex/shell/Zeichenparameter.h"
#include "rahmex/shell/Zeichentext.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace rahmex::test {
namespace {

struct Rahmen {
    const char* name;
    void (*baue)();
};

void Geschossrahmen2x2() { BaueGeschossrahmen(2, 2); }
void Geschossrahmen3x1() { BaueGeschossrahmen(3, 1); }
void Geschossrahmen1x4() { BaueGeschossrahmen(1, 4); }
void Geschossrahmen10x1() { BaueGeschossrahmen(10, 1); }
void Geschossrahmen10x9() { BaueGeschossrahmen(10, 9); }
void Geschossrahmen20x10() { BaueGeschossrahmen(20, 10); }
void Geschossrahmen40x20() { BaueGeschossrahmen(40, 20); }
void Stahlrahmen() { beispiele::BaueStahlrahmen(); }

struct Flaeche {
    int breite, hoehe;
};

struct Groesse {
    const char* name;
    int groesse;
};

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

// The results window opened after the run: loads hidden, the quantity chosen (the deformed shape
// with its node texts at a visible scale), drawn in the view that follows the model.
void ZeigeErgebnis(Zeichenflaeche& f, int groesse)
{
    AusschnittFest = 0;
    ZoomeGesamtsystem(0, 0, f.PaintBreite(), f.PaintHoehe());
    LastenAnzeigen = false;
    TErgebnisOptionen o;
    o.Groesse = groesse;
    if (o.Groesse == Ergebnisgroesse::Verformung) {
        o.KnotenX = o.KnotenY = o.KnotenPhi = true;
        o.Verformung = VerformungsStart(o.Verformung);
    }
    CheckAusgabe(o);
}

// Every text of the drawing whole inside the area and none over another (the origin's axis
// letters stand where they stand, the reactions are written after the value labels beside their
// supports, the bars' own labels stand on their bars); every value label within its height of its
// point.
void PruefeTexte(const Zeichenflaeche& f, int groesse)
{
    struct Text {
        std::string text;
        TTextRahmen r;
        bool stab;
    };
    std::vector<Text> texte;
    int alle = 0;
    const std::regex stabtext(" *[0-9]+ \\([0-9/]+\\) *");
    for (const platform::Zeichenbefehl& t : Befehle(f.bild, platform::Zeichenbefehl::Art::Text)) {
        if (t.text.find_first_not_of(' ') == std::string::npos) continue;
        ++alle;
        platform::Schrift s = t.schrift;
        s.winkel = 0;
        const TTextRahmen r = TextRahmen(t.z[0], t.z[1], f.TextGroesse(s, t.text), t.ausrichtung, t.schrift.winkel);
        EXPECT_TRUE(r.links >= 0 && r.oben >= 0 && r.rechts <= f.PaintBreite() && r.unten <= f.PaintHoehe())
            << '"' << t.text << "\" at " << r.links << ',' << r.oben << " - " << r.rechts << ',' << r.unten;
        if (t.text == "x" || t.text == "y" || groesse == Ergebnisgroesse::Auflagerkraefte) continue;
        texte.push_back({t.text, r, std::regex_match(t.text, stabtext)});
    }
    EXPECT_GT(alle, KnotenListe.Count());
    // Pairs that overlap, found from left to right.
    std::sort(texte.begin(), texte.end(), [](const Text& a, const Text& b) { return a.r.links < b.r.links; });
    for (std::size_t i = 0; i < texte.size(); ++i)
        for (std::size_t j = i + 1; j < texte.size() && texte[j].r.links < texte[i].r.rechts; ++j)
            if (!texte[i].stab || !texte[j].stab) {
                EXPECT_FALSE(RahmenUeberdecken(texte[i].r, texte[j].r))
                    << '"' << texte[i].text << "\" over \"" << texte[j].text << '"';
            }
    for (const TMarkenbilanz::Geschrieben& m : f.bilanz.geschrieben) {
        const TTextRahmen& r = m.rahmen;
        const int hoehe = std::min(r.rechts - r.links, r.unten - r.oben);
        const int abstand = std::max({r.links - m.p.x, m.p.x - r.rechts, r.oben - m.p.y, m.p.y - r.unten, 0});
        EXPECT_LE(abstand, hoehe) << '"' << m.text << "\" " << abstand << " px from its point " << m.p.x << ','
                                  << m.p.y;
    }
}

TEST_P(WerteImBild, JederWertGanzImAusschnitt)
{
    const auto& [rahmen, flaeche, groesse] = GetParam();
    rahmen.baue();
    ASSERT_TRUE(Rechne());
    Zeichenflaeche f(flaeche.breite, flaeche.hoehe);
    ZeigeErgebnis(f, groesse.groesse);
    PruefeTexte(f, groesse.groesse);
}

INSTANTIATE_TEST_SUITE_P(
    Rahmen, WerteImBild,
    ::testing::Combine(::testing::Values(Rahmen{"Geschossrahmen2x2", &Geschossrahmen2x2},
                                         Rahmen{"Geschossrahmen3x1", &Geschossrahmen3x1},
                                         Rahmen{"Geschossrahmen1x4", &Geschossrahmen1x4},
                                         Rahmen{"Stahlrahmen", &Stahlrahmen}),
                       ::testing::Values(Flaeche{800, 720}, Flaeche{796, 717}, Flaeche{1200, 500}),
                       ::testing::Values(Groesse{"My", Ergebnisgroesse::Biegemoment},
                                         Groesse{"Qz", Ergebnisgroesse::Querkraft},
                                         Groesse{"Nx", Ergebnisgroesse::Normalkraft},
                                         Groesse{"Reaktionen", Ergebnisgroesse::Auflagerkraefte},
                                         Groesse{"W", Ergebnisgroesse::Verformung})),
    [](const auto& i) { return Name(i.param); });

// The storey frames of the drawing's benchmark, from sparse to dense in both areas, each
// calculated once: every quantity written whole, clear of the other texts and next to its point;
// what finds no room is counted for the legend.
TEST_P(GrosseRahmen, MarkenBeiIhremPunkt)
{
    GetParam().baue();
    ASSERT_TRUE(Rechne());
    for (const Flaeche& a : {Flaeche{800, 720}, Flaeche{1600, 1000}})
        for (const int g : {Ergebnisgroesse::Biegemoment, Ergebnisgroesse::Querkraft, Ergebnisgroesse::Normalkraft,
                            Ergebnisgroesse::Auflagerkraefte, Ergebnisgroesse::Verformung}) {
            SCOPED_TRACE(std::to_string(a.breite) + "x" + std::to_string(a.hoehe) + " quantity " + std::to_string(g));
            Zeichenflaeche f(a.breite, a.hoehe);
            ZeigeErgebnis(f, g);
            PruefeTexte(f, g);
            if (g != Ergebnisgroesse::Auflagerkraefte) {
                EXPECT_FALSE(f.bilanz.geschrieben.empty());
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Geschossrahmen, GrosseRahmen,
                         ::testing::Values(Rahmen{"10x1", &Geschossrahmen10x1}, Rahmen{"10x9", &Geschossrahmen10x9},
                                           Rahmen{"20x10", &Geschossrahmen20x10}, Rahmen{"40x20", &Geschossrahmen40x20}),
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
