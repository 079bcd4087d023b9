// A spun-concrete column in fire (type 5) in whole calculation runs: with every ring and layer at
// 20 °C it calculates like the spun-concrete section without fire (type 6) built from the same
// 20 °C laws, through the headless driver; after 90 minutes of standard fire it carries less.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "../BrandQuerschnitt.h"
#include "RechenModell.h"
#include "rahmex/model/Brandgesetze.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {
namespace {

namespace R = Rahmen;
using R::Lager;

constexpr double L = 4.0, Da = 0.55, Di = 0.23;

class BrandStuetze : public ::testing::Test {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        sektra2::SetzeSektra2Zurueck();
    }

    // A cantilever column, clamped at the base, with N (kN, compression) and H (kN) at its top,
    // in 10 load steps; its section is set by `querschnitt`.
    template <class F>
    void Stuetze(double N, double H, F querschnitt)
    {
        R::NeuesModell(10);
        TQuerschnitt& q = QSListe.Add();
        q.Name = "Stütze";
        querschnitt(q);
        const int a = R::Knoten(0, 0, Lager::Eingespannt), e = R::Knoten(0, L);
        R::Stab(a, e, QSListe.Count() - 1);
        R::Knotenlast(e, KnotenlastArt::KraftY, N);
        R::Knotenlast(e, KnotenlastArt::KraftX, H);
    }

    static void ImBrand(TQuerschnitt& q, double tFire, int ringe)
    {
        SchleuderbetonImBrand(q, Da, Di, ringe);
        q.ExtraVar[8] = 4;
        if (tFire > 0.0) Brandtemperaturen(q, tFire);
    }

    // The same ring without fire (type 6): one ring of the 20 °C concrete law of "C 90/105",
    // one circle of 12 bars Ø 20 of the 20 °C law of hot-rolled B500.
    static void OhneBrand(TQuerschnitt& q)
    {
        sektra2::TMaterial& beton = BaustoffListe.Add();
        double fcd = -90.0;
        BerechneMaterialgesetzBeton(beton, fcd, 20.0, 1);
        beton.Name = "Beton bei 20 °C";
        sektra2::TMaterial& stahl = BaustoffListe.Add();
        BerechneMaterialgesetzStahl(stahl, 20.0, 0, 0);
        q.Typ = QSTyp::Schleuderbeton;
        q.Breite = Da;
        q.Hoehe = Di;
        q.MaterialBeton = BaustoffListe.Count() - 2;
        q.ExtraVar[4] = GAUnbegrenzt;
        q.ExtraVar[16] = BaustoffListe.Count() - 1;
        q.ExtraVar[17] = 20.0;
        q.ExtraVar[18] = 12;
        q.ExtraVar[19] = 0.05;
        q.ExtraVar[21] = 12 * 3.14159265358979323846 * 2.0 * 2.0 / 4.0;
        q.ExtraVar[26] = q.ExtraVar[36] = -1;
        q.eps[1] = -20.0;
        q.eps[2] = -2.5;
        q.eps[3] = 20.0;
        q.eps[4] = -20.0;
        q.eps[5] = 100.0;
    }
};

// One concrete ring: the fire section has the geometry of the type-6 ring (its 26-cornered
// polygon from the outer to the inner twelve-sided polygon).
TEST_F(BrandStuetze, Bei20GradWieOhneBrandMitRxcalc)
{
    const double N = 3000.0, H = 30.0;
    Stuetze(N, H, [](TQuerschnitt& q) { ImBrand(q, 0.0, 1); });
    int codeBrand = 0;
    const Ergebnisse brand = RechneMitRxcalc("Brand20", &codeBrand);
    Stuetze(N, H, OhneBrand);
    int codeOhne = 0;
    const Ergebnisse ohne = RechneMitRxcalc("OhneBrand", &codeOhne);

    ASSERT_EQ(brand.Status, "status: converged") << brand.Meldungen;
    ASSERT_EQ(ohne.Status, "status: converged") << ohne.Meldungen;
    EXPECT_EQ(codeBrand, 0);
    EXPECT_EQ(codeOhne, 0);
    ASSERT_EQ(brand.Knoten.size(), 2u);
    ASSERT_EQ(ohne.Knoten.size(), 2u);
    // The top moves (second-order bending under N and H): the same in both runs.
    EXPECT_GT(std::abs(ohne.Knoten[1][0]), 1.0);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(brand.Knoten[1][k], ohne.Knoten[1][k], 1e-6 * std::abs(ohne.Knoten[1][k])) << k;
    EXPECT_NEAR(brand.Reaktion(0)[2], ohne.Reaktion(0)[2], 1e-6 * std::abs(ohne.Reaktion(0)[2]));
    ASSERT_EQ(brand.Staebe.size(), ohne.Staebe.size());
    ASSERT_EQ(brand.Staebe[0].size(), ohne.Staebe[0].size());
    for (std::size_t p = 0; p < ohne.Staebe[0].size(); ++p)
        EXPECT_NEAR(brand.Staebe[0][p][3], ohne.Staebe[0][p][3], 1e-6 * std::abs(ohne.Staebe[0][p][3]) + 1e-9) << p;
}

// Five rings at the temperatures of the field after 90 minutes: under N = 2000 kN both columns
// stand, the hot one far softer; 2500 kN the cold column carries and the hot one no longer.
TEST_F(BrandStuetze, NachNeunzigMinutenSinktDieTragfaehigkeit)
{
    auto rechne = [&](double N, double tFire, std::vector<std::string>& meldungen) {
        Stuetze(N, N / 100.0, [tFire](TQuerschnitt& q) { ImBrand(q, tFire, 5); });
        return RechneImProzess(&meldungen);
    };
    std::vector<std::string> meldungen;
    const Ergebnisse kalt = rechne(2000.0, 0.0, meldungen);
    ASSERT_EQ(kalt.Status, "status: converged") << ::testing::PrintToString(meldungen);
    const double EIkalt = ErgVektorListe[0].EI[0];

    const Ergebnisse heiss = rechne(2000.0, 90.0, meldungen);
    ASSERT_EQ(heiss.Status, "status: converged") << ::testing::PrintToString(meldungen);
    const TQuerschnitt& q = QSListe[0];
    EXPECT_GT(q.ExtraVar[33], 700.0); // the outer ring
    EXPECT_LT(q.ExtraVar[37], 200.0); // the inner ring
    EXPECT_LT(ErgVektorListe[0].EI[0], EIkalt / 5.0);
    EXPECT_GT(std::abs(heiss.Knoten[1][0]), 10.0 * std::abs(kalt.Knoten[1][0]));

    EXPECT_EQ(rechne(2500.0, 0.0, meldungen).Status, "status: converged") << ::testing::PrintToString(meldungen);
    EXPECT_NE(rechne(2500.0, 90.0, meldungen).Status, "status: converged");
}

} // namespace
} // namespace rahmex::test
