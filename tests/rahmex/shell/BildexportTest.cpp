// Crop of the picture export and the screenshot rectangle; the exported picture's value labels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Ergebnisbild.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/Bildexport.h"
#include "rahmex/shell/ErgebnisOptionen.h"
#include "rahmex/shell/Ergebniswahl.h"
#include "rahmex/shell/ShellZustand.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace rahmex::test {
namespace {

TEST(Bildexport, ZuschnittAufDenInhalt)
{
    struct Fall {
        int zeile, spalte;
        TBildRechteck soll;
    };
    // A filled area from row 20 and column 30 on: met at row 21 (rows step by 3) and column 30.
    const Fall faelle[] = {
        {20, 30, {27, 16, 200, 100}},
        {21, 31, {29, 16, 200, 100}},
        {2, 1, {0, 0, 200, 100}},      // margins below 0 become 0
        {1000, 1000, {0, 0, 200, 100}} // white: the whole drawing
    };
    for (const Fall& f : faelle) {
        const auto weiss = [&](int x, int y) { return !(y >= f.zeile && x >= f.spalte); };
        EXPECT_EQ(ZuschnittAufInhalt(200, 100, weiss), f.soll) << f.zeile << " " << f.spalte;
    }
}

TEST(Bildexport, EckenInBeliebigerReihenfolge)
{
    const TBildRechteck soll{10, 20, 110, 70};
    EXPECT_EQ(RechteckAusEcken(10, 20, 110, 70), soll);
    EXPECT_EQ(RechteckAusEcken(110, 70, 10, 20), soll);
    EXPECT_EQ(RechteckAusEcken(10, 70, 110, 20), soll);
}

// Texts as a font of narrower glyphs writes them than the canvas's estimate: four fifths as wide.
platform::Groesse Schmal(const platform::Schrift& s, std::string_view text)
{
    platform::Groesse g = platform::GeschaetzteTextGroesse(s, 96, text);
    g.cx = g.cx * 4 / 5;
    return g;
}

class SchmalerCanvas : public platform::RecordingCanvas {
public:
    platform::Groesse TextGroesse(std::string_view text) const override { return Schmal(AktSchrift(), text); }
};

// The drawing area whose canvas and measure write texts narrow.
class SchmaleFlaeche : public Zeichenflaeche {
public:
    SchmaleFlaeche(int breite, int hoehe) : Zeichenflaeche(breite, hoehe, std::make_unique<SchmalerCanvas>()) {}
    platform::Groesse TextGroesse(const platform::Schrift& s, std::string_view text) const override { return Schmal(s, text); }
};

std::vector<std::string> Marken(const TMarkenbilanz& b)
{
    std::vector<std::string> r;
    for (const TMarkenbilanz::Geschrieben& m : b.geschrieben)
        r.push_back(m.text + " " + std::to_string(m.rahmen.links) + "," + std::to_string(m.rahmen.oben));
    return r;
}

// The moments of a 5 × 4 frame after F9: the exported picture of the view writes the labels the
// drawing area writes, at the same places, its texts measured as the drawing area measures them.
TEST(Bildexport, BildSchreibtDieMarkenDerZeichenflaeche)
{
    sektra2::SetzeSektra2Zurueck();
    FrischesProgramm();
    BaueGeschossrahmen(5, 4);
    ASSERT_TRUE(RechneModell());
    SchmaleFlaeche f(1200, 800);
    AusschnittFest = 0;
    ZoomeGesamtsystem(0, 0, f.PaintBreite(), f.PaintHoehe());
    LastenAnzeigen = false;
    TErgebnisOptionen o;
    CheckAusgabe(o);
    f.bild.Leeren();
    const TMarkenbilanz schirm = ZeichneSystem(f.bild, 0, 0, f.PaintBreite(), f.PaintHoehe());
    TFlaechenbild bild(f.PaintBreite(), f.PaintHoehe(), [&](const platform::Schrift& s, std::string_view t) { return f.TextGroesse(s, t); });
    const TMarkenbilanz export_ = ZeichneSystem(bild, 0, 0, f.PaintBreite(), f.PaintHoehe());
    ASSERT_GT(schirm.geschrieben.size(), 0U);
    EXPECT_EQ(Marken(export_), Marken(schirm));
    EXPECT_EQ(export_.ausgelassen, schirm.ausgelassen);
    SetzeGlobalsZurueck();
    SetzeShellZustandZurueck();
}

} // namespace
} // namespace rahmex::test
