/*
 * Compares the text describing a bar load with written-out German and English strings, one table
 * row per load type. The test builds one bar with one load, varies only the type and switches the
 * global language between the two calls. Line loads share a long ending, which is kept in two
 * constants and appended to the table text only for them.
 */
#include <gtest/gtest.h>

#include <string>

#include "rahmex/model/Globals.h"
#include "rahmex/shell/Objekttexte.h"
#include "ShellFixture.h"

namespace rahmex::test {
namespace {

// The status panel's text of every bar-load kind in both languages: values 10 and 45, from
// x = 2.5 on a bar of 5 m to its end; written out from the panel's layout.
struct InfoFall {
    int typ;
    const char* de;
    const char* en;
};

// Wert1 appears as f and Wert2 as f.S. German writes a decimal comma, English a point; the spacing
// is part of the comparison.
constexpr const char* LinieDe = ", f = 10,00 kN/m  f.S = 45,00 kN/m/m  von x = 2,500 bis 5,000 m";
constexpr const char* LinieEn = ", f = 10.00 kN/m  f.S = 45.00 kN/m/m  from x = 2.500 to 5.000 m";

// Forces along x print Wert1 (10) and forces along y print Wert2 (45), while the inclined ones
// print both, the second as the angle. The differing values reveal a mix-up of the two fields.
const InfoFall InfoFaelle[] = {
    {Lastart::LinienlastLokalX, "Linienlast lokal x", "Line-load local x"},
    {Lastart::LinienlastLokalY, "Linienlast lokal y", "Line-load local y"},
    {Lastart::LinienlastGlobalX, "Linienlast global x", "Line-load global x"},
    {Lastart::LinienlastGlobalY, "Linienlast global y", "Line-load global y"},
    {Lastart::LinienlastProjektionX, "Linienlast global x, projiziert", "Line-load global x, projected"},
    {Lastart::LinienlastProjektionY, "Linienlast global y, projiziert", "Line-load global y, projected"},
    {Lastart::EinzelkraftLokalX, "Kraft lokal x, F.x = 10,00 kN  bei x = 2,500 m",
     "Force local x, F.x = 10.00 kN   to x = 2.500 m"},
    {Lastart::EinzelkraftLokalY, "Kraft lokal y, F.y = 45,00 kN  bei x = 2,500 m",
     "Force local y, F.y = 45.00 kN   to x = 2.500 m"},
    {Lastart::EinzelkraftGlobalX, "Kraft global x, F.x = 10,00 kN  bei x = 2,500 m",
     "Force global x, F.x = 10.00 kN   to x = 2.500 m"},
    {Lastart::EinzelkraftGlobalY, "Kraft global y, F.y = 45,00 kN  bei x = 2,500 m",
     "Force global y, F.y = 45.00 kN   to x = 2.500 m"},
    {Lastart::EinzelkraftLokalSchraeg, "Kraft lokal F = 10,00 kN  alpha = 45,00°  bei x = 2,500 m",
     "Force local F = 10.00 kN  alpha = 45.00°   to x = 2.500 m"},
    {Lastart::EinzelkraftGlobalSchraeg, "Kraft global F = 10,00 kN  alpha = 45,00°  bei x = 2,500 m",
     "Force global F = 10.00 kN  alpha = 45.00°   to x = 2.500 m"},
    {Lastart::Moment, "Biegemoment M.y = 10,00 kNm  bei x = 2,500 m", "Bend. Moment M.y = 10.00 kNm   to x = 2.500 m"},
    {Lastart::Verdrehung, "Verdrehung phi = 10,00mrad  bei x = 2,500 m", "Rotation phi = 10.00mrad   to x = 2.500 m"},
    {Lastart::Vordehnung, "Vordehnung/Vorkrümmung, eps.0 = 10,00 mm/m   k.z = 45,00 1/km",
     "Prestress/Precurvature, eps.0 = 10.00 mm/m   k.z = 45.00 1/km"},
};

class StablastInfoTextTest : public ShellTest, public ::testing::WithParamInterface<InfoFall> {};

TEST_P(StablastInfoTextTest, BeschreibtDieLastInBeidenSprachen)
{
    const InfoFall& f = GetParam();
    Knoten(0.0, 0.0);
    Knoten(5.0, 0.0);
    TStab& s = NeuerStab(StabListe);
    s.KnE = 1;
    // Set by hand to agree with the 5 m between the two nodes.
    s.LGes = 5.0;
    TBelastung& b = s.Last1F.Add();
    b.Typ = f.typ;
    b.Wert1 = 10.0;
    b.Wert2 = 45.0;
    b.xAnfg = 2.5;
    // A negative end means the end of the bar: -1 appears as 5,000 in the expected text.
    b.xEnde = -1.0;
    const bool linie = IstLinienlast(f.typ);
    SpracheEnglisch = false;
    EXPECT_EQ(StablastInfoText(0, 0), std::string(f.de) + (linie ? LinieDe : ""));
    SpracheEnglisch = true;
    EXPECT_EQ(StablastInfoText(0, 0), std::string(f.en) + (linie ? LinieEn : ""));
}

// The type number forms the test name, and GoogleTest requires unique names, so a type may appear
// only once in the table.
INSTANTIATE_TEST_SUITE_P(Lastarten, StablastInfoTextTest, ::testing::ValuesIn(InfoFaelle),
                         [](const auto& i) { return "Typ" + std::to_string(i.param.typ); });

} // namespace
} // namespace rahmex::test
