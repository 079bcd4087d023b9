// The printed page of a dense results drawing: the moments of a ten-storey frame of nine bays
// after "Zoom all" in a drawing area of 1600 × 1000, printed fitted to an A4 sheet at 600 dpi in
// portrait and landscape, in both languages. The page's own texts are read: every value label
// of the drawing is either written on the page or counted in the page's legend.
#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/output/GrafikDruck.h"
#include "rahmex/output/GrafikDrucklayout.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/Ergebniswahl.h"
#include "rahmex/shell/ShellZustand.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tests/rahmex/shell/Ergebnisbild.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace rahmex::test {
namespace {

constexpr int ansichtB = 1600, ansichtH = 1000;

// An A4 sheet printable whole at 600 dpi; "S" of Arial 8 is 48 pixels high there.
DruckerGeometrie A4(bool hoch)
{
    DruckerGeometrie g;
    g.breiteCm = hoch ? 21.0 : 29.7;
    g.hoeheCm = hoch ? 29.7 : 21.0;
    g.breitePixel = hoch ? 4961 : 7016;
    g.hoehePixel = hoch ? 7016 : 4961;
    g.grundmass = 48;
    return g;
}

// The printer's canvas: 600 pixels per inch.
class Druckerseite : public platform::RecordingCanvas {
public:
    int PixelProZoll() const override { return 600; }
};

struct Fall {
    const char* name;
    bool hoch;
    bool englisch;
};

class Druckseite10x9 : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        sektra2::SetzeSektra2Zurueck();
        FrischesProgramm();
        SpracheEnglisch = GetParam().englisch ? 1 : 0;
        BaueGeschossrahmen(10, 9);
        ASSERT_TRUE(RechneModell());
    }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        SetzeShellZustandZurueck();
    }
};

// Value labels written: a number with its decimals (node and bar numbers have none).
int Werte(const platform::RecordingCanvas& c)
{
    static const std::regex wert(" *-?[0-9]+[.,][0-9]+ *");
    int n = 0;
    for (const platform::Zeichenbefehl& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Text && std::regex_match(b.text, wert)) ++n;
    return n;
}

// The count of the legend's line of the labels left out (0 without that line).
int AusgelasseneLautLegende(const platform::RecordingCanvas& c)
{
    static const std::regex zeile("([0-9]+) (Werte? ohne Platz nicht beschriftet|values? not labelled for lack of room).*");
    for (const platform::Zeichenbefehl& b : c.Befehle()) {
        std::smatch m;
        if (b.art == platform::Zeichenbefehl::Art::Text && std::regex_match(b.text, m, zeile)) return std::stoi(m[1]);
    }
    return 0;
}

TEST_P(Druckseite10x9, JederWertGedrucktOderGezaehlt)
{
    // F9, moments, "Zoom all": the screen writes some labels and counts the rest.
    Zeichenflaeche f(ansichtB, ansichtH);
    AusschnittFest = 0;
    ZoomeGesamtsystem(0, 0, ansichtB, ansichtH);
    LastenAnzeigen = false;
    TErgebnisOptionen o;
    CheckAusgabe(o);
    const int alle = Werte(f.bild) + AusgelasseneLautLegende(f.bild);
    ASSERT_GT(AusgelasseneLautLegende(f.bild), 0) << "the screen has no room for every value";

    const DrucklayoutErgebnis r = PruefeDrucklayout(GrafikDruckEinstellungen{}, A4(GetParam().hoch));
    ASSERT_TRUE(r.layout) << r.meldung;
    Druckerseite seite;
    DruckeGrafikSeite(seite, *r.layout, A4(GetParam().hoch).breitePixel, A4(GetParam().hoch).hoehePixel, ansichtB,
                      ansichtH, {});
    const int gedruckt = Werte(seite), ausgelassen = AusgelasseneLautLegende(seite);
    EXPECT_EQ(gedruckt + ausgelassen, alle) << gedruckt << " printed, " << ausgelassen << " counted as left out";
    EXPECT_GT(gedruckt, 0);
    std::cout << "[ page     ] " << GetParam().name << ": " << gedruckt << " labels printed, " << ausgelassen
              << " left out, of " << alle << '\n';
}

INSTANTIATE_TEST_SUITE_P(A4, Druckseite10x9,
                         ::testing::Values(Fall{"Hochformat", true, false}, Fall{"Querformat", false, false},
                                           Fall{"Portrait", true, true}, Fall{"Landscape", false, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// The labels' size on a page: the label font of a size s is Arial in a cell of trunc(1.5 s)
// pixels at 96 per inch, cell · 72 / (96 · 1.117) points rounded (10: 10 pt, 8: 8 pt, 6: 6 pt, 7:
// 7 pt), printed at skala · 96 / ppz of that.
TEST(Markengroesse, NichtGroesserAlsDieKleinsteSchriftDerSeite)
{
    struct Zeile {
        int groesse;
        double skala;
        int ppz;
        int erwartet;
    };
    for (const Zeile& z : {
             Zeile{10, 2.95, 600, 10},   // A4 portrait, 1600 pixels wide: 10 pt · 0.472 = 4.7 pt
             Zeile{10, 4.24, 600, 8},    // landscape: 10 · 0.678 = 6.8 pt, 8 · 0.678 = 5.4 pt
             Zeile{10, 1.0, 96, 6},      // as large as on the screen: 6 pt, not 7
             Zeile{5, 1.0, 96, 5},       // a smaller setting stays
             Zeile{10, 100.0, 96, 1},    // never below 1
         })
        EXPECT_EQ(Markengroesse(z.groesse, z.skala, z.ppz), z.erwartet) << z.groesse << " " << z.skala << " " << z.ppz;
}

} // namespace
} // namespace rahmex::test
