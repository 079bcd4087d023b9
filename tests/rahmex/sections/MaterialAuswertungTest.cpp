// One evaluation of a material law for the frame program and the section engine: the material
// dialog's value table is the engine's stress bit for bit, and a type 16 law whose denominator
// vanishes before the ultimate strain is refused where it is entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "rahmex/model/Globals.h"
#include "ProgrammMaterialdialog.h"
#include "rahmex/sections/MaterialDialog.h"
#include "rahmex/sections/Materialgesetz.h"

namespace rahmex::test {
namespace {

using sektra2::TMaterial;
namespace G = sektra2::Materialgesetz;

class MaterialAuswertung : public ::testing::Test {
protected:
    void SetUp() override { SetzeGlobalsZurueck(); }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        SpracheEnglisch = false;
    }
};

// One dialog per law type as a user fills it.
MaterialDialog AuswertungDialog(int seite, bool beton)
{
    MaterialDialog d = ProgrammMaterialDialog();
    d.Beschreibung = "Gesetz";
    d.Seite = seite;
    d.Beton = beton;
    d.Stahl = !beton;
    d.EModul = "30000";
    // Parabola n = 2 to −20 at −2 ‰, falling to −15 at −3 ‰; tension 2 at 0.1 ‰ falling to 0 at 1 ‰.
    const char* pr[16] = {"", "-20", "-2", "2", "-15", "-3", "", "", "", "", "", "2", "0,1", "1,3", "0", "1"};
    for (int f : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}) d.PR[static_cast<std::size_t>(f)] = pr[f];
    const char* eps[] = {"-4", "-2,5", "-1", "0,5", "2", "8"};
    const char* sig[] = {"-21", "-20", "-12", "150", "420", "460"};
    for (std::size_t r = 0; r < 6; ++r) {
        d.Eps[r + 1] = eps[r];
        d.Sig[r + 1] = sig[r];
    }
    d.EC2_E = "33000";
    d.EC2_Sigma = "38";
    d.EC2_Eps = "2,2";
    d.EC2_SigmaZ = "2,9";
    d.EC2_EpsZ = "0,1";
    d.EC2_ExpZ = "1,8";
    return d;
}

struct GesetzFall {
    const char* name;
    int seite;
    bool beton;
    bool spline = false;
    int typ = 0;  // set afterwards instead of the page's (8: a law without evaluation)
};

class WertetabelleDerEngine : public MaterialAuswertung, public ::testing::WithParamInterface<GesetzFall> {};

// Every row of the value table holds the engine's stress (TMaterial::Sigma without the tension
// factor) of the prepared law, bit for bit, over strains from −8 to 14 ‰ in steps of 0.01 ‰.
TEST_P(WertetabelleDerEngine, BitFuerBit)
{
    const GesetzFall& f = GetParam();
    MaterialDialog d = AuswertungDialog(f.seite, f.beton);
    d.Spline = f.spline;
    TMaterial m;
    ASSERT_EQ(MaterialProbe(d, m), "");
    if (f.typ != 0) m.Typ = f.typ;
    const std::vector<WertetabellenZeile> zeilen = WertetabelleWerte(m, -8.0, 14.0, 2200);
    ASSERT_EQ(zeilen.size(), 2201u);
    for (const WertetabellenZeile& z : zeilen) {
        const double engine = m.Sigma(z.Eps, 1.0);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(z.Sigma), std::bit_cast<std::uint64_t>(engine))
            << z.Eps << ": " << z.Sigma << " / " << engine;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(z.ETan),
                  std::bit_cast<std::uint64_t>((engine - m.Sigma(z.Eps - 1e-5, 1.0)) / 1e-5))
            << z.Eps;
        EXPECT_TRUE(std::isfinite(z.Sigma)) << z.Eps;
    }
}

INSTANTIATE_TEST_SUITE_P(Gesetze, WertetabelleDerEngine,
                         ::testing::Values(GesetzFall{"Linear", G::Linear, false},
                                           GesetzFall{"ParabelRechteckBeton", G::ParabelRechteck, true},
                                           GesetzFall{"ParabelRechteckStahl", G::ParabelRechteck, false},
                                           GesetzFall{"PolygonGerade", G::Tabelle, false},
                                           GesetzFall{"PolygonSpline", G::Tabelle, false, true},
                                           GesetzFall{"PolygonBeton", G::Tabelle, true},
                                           GesetzFall{"OhneGesetz", G::Linear, false, false, G::Polynom},
                                           GesetzFall{"EC2", G::BetonEC2, true},
                                           GesetzFall{"EC2Stahl", G::BetonEC2, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// A parabola-rectangle concrete with a tension branch as the frame program's dialog takes it:
// 2.9 N/mm² at the cracking strain 0.1 ‰ (parabola n = 2), falling to 0.8 N/mm² at 1 ‰. Its
// line reaches 0 at 0.1 + 2.9·0.9/2.1 = 1.343 ‰ and would be −20.2 N/mm² at the ultimate
// tensile strain of 10 ‰; the value table holds 0 from there on, beyond 10 ‰ as well.
TEST_F(MaterialAuswertung, ZugastEndetBeiNull)
{
    MaterialDialog d = AuswertungDialog(G::ParabelRechteck, true);
    d.PR[11] = "2,9";
    d.PR[12] = "0,1";
    d.PR[13] = "2";
    d.PR[14] = "0,8";
    d.PR[15] = "1";
    TMaterial m;
    ASSERT_EQ(MaterialProbe(d, m), "");
    const auto hand = [](double eps) {
        if (eps < 0.1) {
            const double r = 1.0 - eps / 0.1;
            return 2900.0 * (1.0 - r * r);
        }
        return std::max(0.0, 2900.0 - 2100.0 / 0.9 * (eps - 0.1));
    };
    const std::vector<WertetabellenZeile> zeilen = WertetabelleWerte(m, 0.0, 14.0, 1400);
    ASSERT_EQ(zeilen.size(), 1401u);
    for (const WertetabellenZeile& z : zeilen) {
        EXPECT_GE(z.Sigma, 0.0) << z.Eps;
        EXPECT_NEAR(z.Sigma, hand(z.Eps), 1e-9) << z.Eps;
    }
    EXPECT_EQ(m.Sigma(10.0, 1.0), 0.0);
    EXPECT_EQ(m.Sigma(25.0, 1.0), 0.0);
}

// The dialog refuses an EC2 law whose denominator vanishes before the ultimate compressive
// strain of its kind (−3.5 ‰ concrete, −5 ‰ steel), naming the material and the strain of the
// pole, and saves nothing; a pole beyond that strain is no fault.
TEST_F(MaterialAuswertung, EC2MitPolWirdImDialogAbgelehnt)
{
    struct Fall {
        const char* e;
        bool beton;
        const char* deutsch;  // "" for no fault
        const char* englisch;
    };
    const Fall faelle[] = {
        // k = 1.1·20000·2.2/38 = 1.274: pole at −2.2 / (2 − k) = −3.029 ‰.
        {"20000", true,
         "Baustoff C30 weich: der Nenner des Gesetzes nach EC2 wird bei eps = -3,029 mm/m Null, vor der "
         "Bruchdehnung von -3,5 mm/m!\r\n",
         "Material C30 weich: the denominator of the EC2 law is zero at eps = -3.029 mm/m, before the ultimate "
         "strain of -3.5 mm/m!\r\n"},
        // k = 1.401: pole at −3.673 ‰, beyond the concrete limit, before the steel limit.
        {"22000", true, "", ""},
        {"22000", false,
         "Baustoff C30 weich: der Nenner des Gesetzes nach EC2 wird bei eps = -3,673 mm/m Null, vor der "
         "Bruchdehnung von -5 mm/m!\r\n",
         "Material C30 weich: the denominator of the EC2 law is zero at eps = -3.673 mm/m, before the ultimate "
         "strain of -5 mm/m!\r\n"},
        {"33000", true, "", ""},
    };
    for (const Fall& f : faelle)
        for (const bool englisch : {false, true}) {
            SCOPED_TRACE(std::string(f.e) + (f.beton ? " Beton" : " Stahl") + (englisch ? " englisch" : ""));
            SpracheEnglisch = englisch;
            MaterialDialog d = AuswertungDialog(G::BetonEC2, f.beton);
            d.Beschreibung = "C30 weich";
            d.EC2_E = f.e;
            TMaterial m;
            const std::vector<std::string> fehler = MaterialEinlesen(d, m);
            const std::string soll = englisch ? f.englisch : f.deutsch;
            if (soll.empty()) {
                EXPECT_TRUE(fehler.empty());
                continue;
            }
            EXPECT_EQ(fehler, std::vector<std::string>{soll});
            const int vorher = BaustoffListe.Count();
            EXPECT_NE(MaterialSpeichern(d, -1), "");
            EXPECT_EQ(BaustoffListe.Count(), vorher);
        }
}

} // namespace
} // namespace rahmex::test
