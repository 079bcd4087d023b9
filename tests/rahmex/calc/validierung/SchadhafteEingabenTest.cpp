// Values that a damaged or hand-made model file can hold and that are easily misread: each run
// ends with a sound result or a clear message (and, under the sanitizers, reads nothing out of
// bounds).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "RechenModell.h"
#include "rahmex/output/NumErgebnisse.h"

namespace rahmex::test {
namespace {

namespace R = Rahmen;
using R::Lager;

constexpr double L = 4.0, EI = 2e4, P = 10.0;
const double wSpitze = -P * L * L * L / (3 * EI) * 1000; // mm

// Cantilever with a tip load P downwards.
void Kragarm()
{
    R::NeuesModell(1);
    const int s = R::Linear(EI);
    const int a = R::Knoten(0, 0, Lager::Eingespannt), e = R::Knoten(L, 0);
    R::Stab(a, e, s);
    R::Knotenlast(e, KnotenlastArt::KraftY, P);
}

class SchadhafteEingabe : public ::testing::Test {
protected:
    void TearDown() override { SetzeGlobalsZurueck(); }
};

// Every end condition other than 0 means connected, whatever its size.
class Endbedingung : public SchadhafteEingabe, public ::testing::WithParamInterface<int> {};

TEST_P(Endbedingung, WirktWieEins)
{
    Kragarm();
    TStab& s = StabListe[0];
    for (int k = 1; k <= 3; ++k) s.TypAnf[k] = s.TypEnd[k] = GetParam();
    const Ergebnisse r = RechneImProzess();
    EXPECT_EQ(r.Status, "status: converged");
    ASSERT_EQ(r.Knoten.size(), 2u);
    EXPECT_NEAR(r.Knoten[1][1], wSpitze, 1e-3 * std::abs(wSpitze));
    EXPECT_NEAR(r.Reaktion(0)[1], P, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Werte, Endbedingung, ::testing::Values(1, 2, -1, 1000000000, INT_MAX, INT_MIN));

TEST_F(SchadhafteEingabe, GelenkBleibtGelenkNebenGrossenWerten)
{
    // A beam hinged at its clamped start and on a roller at its end, under a uniform load: the
    // sum of the five large flags would overflow an int and call the bar unsupported.
    R::NeuesModell(1);
    const int q = R::Linear(1e4);
    const int a = R::Knoten(0, 0, Lager::Eingespannt), e = R::Knoten(6, 0, Lager::RolleY);
    TStab& s = R::Stab(a, e, q);
    s.TypAnf = {{INT_MAX, INT_MAX, 0}};
    s.TypEnd = {{INT_MAX, INT_MAX, INT_MAX}};
    R::Stablast(0, Lastart::LinienlastGlobalY, 10.0);
    const Ergebnisse r = RechneImProzess();
    EXPECT_EQ(r.Status, "status: converged");
    EXPECT_NEAR(r.Reaktion(0)[1], 30.0, 1e-4);
    EXPECT_NEAR(r.Reaktion(0)[2], 0.0, 1e-4); // the hinge carries no moment
    EXPECT_NEAR(r.Reaktion(1)[1], 30.0, 1e-4);
    EXPECT_NEAR(r.Kraefte(0, 3.0)[2], 10.0 * 36 / 8, 1e-2);
}

TEST_F(SchadhafteEingabe, LagerflagsOhneUeberlauf)
{
    Kragarm();
    TKnoten& k = KnotenListe[0];
    k.xT = k.yT = k.rT = INT_MAX; // summed as int they would wrap to a negative number
    const Ergebnisse r = RechneImProzess();
    EXPECT_EQ(r.Status, "status: converged");
    EXPECT_NEAR(r.Knoten[1][1], wSpitze, 1e-3 * std::abs(wSpitze));
    EXPECT_NEAR(r.Reaktion(0)[1], P, 1e-6);
    EXPECT_NEAR(r.Reaktion(0)[2], P * L, 1e-4 * P * L);
}

// A shape code outside the int range: no stresses from a shape, the forces unchanged.
class Formcode : public SchadhafteEingabe, public ::testing::WithParamInterface<double> {};

TEST_P(Formcode, GibtKeineSpannungenAberKraefte)
{
    Kragarm();
    QSListe[0].ExtraVar[15] = GetParam();
    QSListe[0].ExtraVar[20] = 210000.0;
    const Ergebnisse r = RechneImProzess();
    EXPECT_EQ(r.Status, "status: converged");
    EXPECT_NEAR(r.Knoten[1][1], wSpitze, 1e-3 * std::abs(wSpitze));
    ASSERT_EQ(ErgVektorListe.Count(), 1);
    const TErgVektor& e = ErgVektorListe[0];
    for (int f = 0; f < e.Anzahl; ++f) {
        EXPECT_EQ(e.SO[static_cast<std::size_t>(f)], 0.0);
        EXPECT_EQ(e.SU[static_cast<std::size_t>(f)], 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Werte, Formcode, ::testing::Values(1e300, -1e300, 3e9, std::nan("")));

TEST_F(SchadhafteEingabe, WinzigeAuflagerbreiteImBericht)
{
    // A support width of 1E-12 m: the report of the spring reactions reads only spring items.
    R::NeuesModell(1);
    const int s = R::Linear(1e4);
    const int a = R::Knoten(0, 0, Lager::Gelenk), e = R::Knoten(6, 0, Lager::RolleY);
    KnotenListe[a].ABreiteY = 1e-12;
    R::Stab(a, e, s);
    R::Stablast(0, Lastart::LinienlastGlobalY, 10.0);
    const Ergebnisse r = RechneImProzess();
    EXPECT_EQ(r.Status, "status: converged");
    EXPECT_NEAR(r.Knoten[1][2], 10.0 * 216 / (24 * 1e4) * 1000, 1e-4 * 9); // qL³/24EI, mrad
    EXPECT_NEAR(r.ReaktionsSumme()[1], 60.0, 1e-4 * 60);
    const std::string bericht = NumErgReaktionen();
    EXPECT_NE(bericht.find("Auflagerreaktionen der gelagerten Knoten"), std::string::npos);
    EXPECT_EQ(bericht.find("Auflagerreaktionen aus Federn der St"), std::string::npos);
}

} // namespace
} // namespace rahmex::test
