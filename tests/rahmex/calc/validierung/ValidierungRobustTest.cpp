// Frames an engineer expects to converge in one load step as well as in ten: axially stiff
// cantilevers against the elastica, a stiff triangle against a corotational reference, a long
// free beam on an elastic bedding in one, two and ten bars against the closed form; an elastic
// support with a support width; a prescribed displacement of a load case with the factor 0.
// Loads count against the axes (a positive value pushes in −x or −y); displacements and
// reactions count with the axes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Referenzrahmen.h"
#include "RechenModell.h"

namespace rahmex::test {
namespace {

namespace R = Rahmen;
using R::Lager;

// Relative comparison; values below `boden` are compared to boden.
void Nahe(double ist, double soll, double rel, const std::string& was, double boden = 1.0)
{
    EXPECT_NEAR(ist, soll, rel * std::max(std::abs(soll), boden)) << was;
}

class Robust : public ::testing::Test {
protected:
    void TearDown() override { SetzeGlobalsZurueck(); }
};

// ---- A vertical cantilever (L = 5 m, EI = 1E4 kNm²) with loads at its tip ----
constexpr double Lk = 5.0, EIk = 1e4;

struct Kragarmfall {
    const char* name;
    double EA, H, V; // H pushes the tip in −x, V in −y
};

void Kragarm(int schritte, const Kragarmfall& f)
{
    R::NeuesModell(schritte);
    const int q = R::Linear(EIk, f.EA);
    const int a = R::Knoten(0, 0, Lager::Eingespannt), e = R::Knoten(0, Lk);
    R::Stab(a, e, q);
    R::Knotenlast(e, KnotenlastArt::KraftX, f.H);
    if (f.V != 0.0) R::Knotenlast(e, KnotenlastArt::KraftY, f.V);
}

void KragarmPruefen(const Ergebnisse& r, const Kragarmfall& f)
{
    const std::array<double, 3> soll = ElastikaKragarm(Lk, EIk, f.EA, -f.H, -f.V);
    Nahe(r.Knoten[1][0], soll[0], 1e-3, "x Spitze");
    Nahe(r.Knoten[1][1], soll[1], 1e-3, "y Spitze", 1e-3);
    Nahe(r.Knoten[1][2], soll[2], 1e-3, "Drehung Spitze");
    Nahe(r.Reaktion(0)[0], f.H, 1e-6, "Gleichgewicht x");
    Nahe(r.Reaktion(0)[1], f.V, 1e-6, "Gleichgewicht y");
}

// EA from 4.5E6 to 1E12; tip deflections L/200 and L/50, and a column at half its buckling
// load with a horizontal load.
const Kragarmfall Kragarmfaelle[] = {
    {"EA4_5E6_L200", 4.5e6, 6.0, 0.0}, {"EA4_5E6_L50", 4.5e6, 24.0, 0.0}, {"EA1E9_L200", 1e9, 6.0, 0.0},
    {"EA1E9_L50", 1e9, 24.0, 0.0},     {"EA1E10_L50", 1e10, 24.0, 0.0},   {"EA1E12_L200", 1e12, 6.0, 0.0},
    {"EA1E12_L50", 1e12, 24.0, 0.0},   {"EA4_5E6_Druck", 4.5e6, 10.0, 500.0},
    {"EA1E9_Druck", 1e9, 10.0, 500.0}, {"EA1E12_Druck", 1e12, 10.0, 500.0},
};

class SteiferKragarm : public ::testing::TestWithParam<std::tuple<Kragarmfall, int>> {
protected:
    void TearDown() override { SetzeGlobalsZurueck(); }
};

TEST_P(SteiferKragarm, WieDieElastika)
{
    const auto& [fall, schritte] = GetParam();
    Kragarm(schritte, fall);
    const Ergebnisse r = RechneImProzess();
    ASSERT_EQ(r.Status, "status: converged");
    KragarmPruefen(r, fall);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SteiferKragarm,
                         ::testing::Combine(::testing::ValuesIn(Kragarmfaelle), ::testing::Values(1, 10)),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).name) + "_" + std::to_string(std::get<1>(i.param));
                         });

// The reference itself: the corotational frame agrees with the elastica.
TEST(Referenz, KorotationsrahmenWieElastika)
{
    Korotationsrahmen k;
    const int a = k.Knoten(0, 0), e = k.Knoten(0, Lk);
    k.Glied(a, e, EIk, 1e9, 40);
    k.Einspannung(a);
    k.Last(e, -24.0, 0.0);
    ASSERT_TRUE(k.Loese());
    const std::array<double, 3> soll = ElastikaKragarm(Lk, EIk, 1e9, -24.0, 0.0);
    for (std::size_t i = 0; i < 3; ++i) Nahe(k.Verschiebung(e)[i], soll[i], 2e-4, "Komponente " + std::to_string(i));
}

// ---- A stiff triangle (0,0)–(0,4)–(6,4), clamped at (0,0) only, 10 kN at (0,4) in −x ----
class Dreieck : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { SetzeGlobalsZurueck(); }
};

TEST_P(Dreieck, WieDerKorotationsrahmen)
{
    constexpr double EI = 1e4, EA = 1e9, H = 10.0;
    R::NeuesModell(GetParam());
    const int q = R::Linear(EI, EA);
    const int a = R::Knoten(0, 0, Lager::Eingespannt), b = R::Knoten(0, 4), c = R::Knoten(6, 4);
    R::Stab(a, b, q);
    R::Stab(b, c, q);
    R::Stab(c, a, q);
    R::Knotenlast(b, KnotenlastArt::KraftX, H);
    const Ergebnisse r = RechneImProzess();
    ASSERT_EQ(r.Status, "status: converged");

    Korotationsrahmen k;
    const int ka = k.Knoten(0, 0), kb = k.Knoten(0, 4), kc = k.Knoten(6, 4);
    k.Glied(ka, kb, EI, EA, 20);
    k.Glied(kb, kc, EI, EA, 20);
    k.Glied(kc, ka, EI, EA, 20);
    k.Einspannung(ka);
    k.Last(kb, -H, 0.0);
    ASSERT_TRUE(k.Loese());
    for (int n : {1, 2}) {
        const std::array<double, 3> soll = k.Verschiebung(n == 1 ? kb : kc);
        for (std::size_t i = 0; i < 3; ++i)
            Nahe(r.Knoten[static_cast<std::size_t>(n)][i], soll[i], 1e-3,
                 "Knoten " + std::to_string(n) + " Komponente " + std::to_string(i));
    }
    Nahe(r.Reaktion(0)[0], H, 1e-6, "Gleichgewicht x");
}

INSTANTIATE_TEST_SUITE_P(Lastschritte, Dreieck, ::testing::Values(1, 10));

// ---- A free beam of 20 m on an elastic bedding with a point load at its middle, in one, two
// and ten bars (βL = 14 for the whole beam): the midpoint deflection of Hetényi's closed form
// ----
constexpr double Lb = 20.0, EIb = 1e4, kb = 1e4, Pb = 100.0;

// Deflection of the loaded point (m, downwards).
double Hetenyi()
{
    const double beta = std::pow(kb / (4 * EIb), 0.25), bl = beta * Lb;
    return Pb * beta / (2 * kb) * (std::cosh(bl) + std::cos(bl) + 2) / (std::sinh(bl) + std::sin(bl));
}

// The beam in n bars, held in x at its left end only; the load on the middle node, or on the
// middle bar when n is odd.
void GebetteterBalken(int schritte, int n)
{
    R::NeuesModell(schritte);
    const int q = R::Linear(EIb, 1e7);
    const int f = R::Feder(kb);
    std::vector<int> k;
    for (int i = 0; i <= n; ++i) k.push_back(R::Knoten(Lb * i / n, 0));
    KnotenListe[k[0]].xT = 1;
    KnotenListe[k[0]].xS = 1e16;
    for (int i = 0; i < n; ++i) {
        R::Stab(k[static_cast<std::size_t>(i)], k[static_cast<std::size_t>(i) + 1], q);
        R::Stablast(i, Lastart::Bettung, 1.0, 0.0, f, f, 0);
    }
    if (n % 2 == 0) R::Knotenlast(k[static_cast<std::size_t>(n / 2)], KnotenlastArt::KraftY, Pb);
    else R::Stablast(n / 2, Lastart::EinzelkraftGlobalY, 0.0, Pb, Lb / n / 2, Lb / n / 2);
}

// Deflection at the middle of the beam from the result points (m, with the axis).
double Mittendurchbiegung()
{
    for (int i = 0; i < ErgVektorListe.Count(); ++i) {
        const TStab& s = StabListe[i];
        const TErgVektor& v = ErgVektorListe[i];
        const TKnoten& A = KnotenListe[s.KnA];
        const TKnoten& E = KnotenListe[s.KnE];
        for (std::size_t p = 0; p < static_cast<std::size_t>(v.Anzahl); ++p)
            if (std::abs(A.xReal + v.x[p] - Lb / 2) < 1e-9) return v.GLy[p] + E.wY;
    }
    ADD_FAILURE() << "no result point at the middle";
    return 0.0;
}

class GebetteterBalkenTest : public ::testing::TestWithParam<std::tuple<int, int>> {
protected:
    void TearDown() override { SetzeGlobalsZurueck(); }
};

TEST_P(GebetteterBalkenTest, WieHetenyi)
{
    const auto [staebe, schritte] = GetParam();
    GebetteterBalken(schritte, staebe);
    const Ergebnisse r = RechneImProzess();
    ASSERT_EQ(r.Status, "status: converged");
    const double w = Mittendurchbiegung();
    Nahe(w, -Hetenyi(), 1e-3, "Mitte", 0.0);
    if (staebe % 2 == 0) Nahe(r.Knoten[static_cast<std::size_t>(staebe / 2)][1], -Hetenyi() * 1000, 1e-3, "Knoten Mitte");
}

INSTANTIATE_TEST_SUITE_P(Staebe, GebetteterBalkenTest,
                         ::testing::Combine(::testing::Values(1, 2, 10), ::testing::Values(1, 10)),
                         [](const auto& i) {
                             return std::to_string(std::get<0>(i.param)) + "Staebe_" +
                                    std::to_string(std::get<1>(i.param)) + "Schritte";
                         });

TEST_F(Robust, GebetteterBalkenEinZweiZehnStaebeGleich)
{
    std::vector<double> w;
    for (int n : {1, 2, 10}) {
        GebetteterBalken(1, n);
        ASSERT_EQ(RechneImProzess().Status, "status: converged") << n;
        w.push_back(Mittendurchbiegung());
        SetzeGlobalsZurueck();
    }
    Nahe(w[0], w[2], 1e-3, "ein Stab", 0.0);
    Nahe(w[1], w[2], 1e-3, "zwei Staebe", 0.0);
}

// ---- The three models of the report through the headless driver, in one load step ----
TEST_F(Robust, RxcalcInEinemLastschritt)
{
    int code = -1;
    const Kragarmfall steif{"EA1E9_L200", 1e9, 6.0, 0.0};
    Kragarm(1, steif);
    Ergebnisse r = RechneMitRxcalc("SteiferKragarm", &code);
    ASSERT_EQ(r.Status, "status: converged");
    EXPECT_EQ(code, 0);
    KragarmPruefen(r, steif);

    GebetteterBalken(1, 2);
    r = RechneMitRxcalc("GebetteterBalken", &code);
    ASSERT_EQ(r.Status, "status: converged");
    EXPECT_EQ(code, 0);
    Nahe(r.Knoten[1][1], -Hetenyi() * 1000, 1e-3, "Mitte");
}

// ---- Two spans of 6 m on an elastic middle support of 1000 kN/m that is 0.4 m wide ----
TEST_F(Robust, ElastischesAuflagerMitBreite)
{
    constexpr double L = 6.0, EI = 1e4, q = 10.0, k = 1000.0, b = 0.4;
    // By symmetry each span is held against rotation at the middle support, which settles by
    // R/k; R is spread over the width (R/b over b/2 next to the support on each side).
    const double c = b / 2, f = (c * c * c * c / 8 + c * c * c * (L - c) / 6) / b;
    const double RA = (q * std::pow(L, 4) / 8 - 2 * q * L * f + 2 * q * L * EI / k) / (L * L * L / 3 - 2 * f + 2 * EI / k);
    const double RB = 2 * q * L - 2 * RA;
    for (int schritte : {1, 10}) {
        R::NeuesModell(schritte);
        const int s = R::Linear(EI);
        const int a = R::Knoten(0, 0, Lager::Gelenk), m = R::Knoten(L, 0), e = R::Knoten(2 * L, 0, Lager::RolleY);
        TKnoten& B = KnotenListe[m];
        B.yT = 1;
        B.yS = k;
        B.ABreiteY = b;
        R::Stab(a, m, s);
        R::Stab(m, e, s);
        R::Stablast(0, Lastart::LinienlastGlobalY, q);
        R::Stablast(1, Lastart::LinienlastGlobalY, q);
        const Ergebnisse r = RechneImProzess();
        ASSERT_EQ(r.Status, "status: converged");
        // The reaction is the spring force, and the width spreads just that force.
        Nahe(r.Reaktion(1)[1], -k * r.Knoten[1][1] / 1000, 1e-9, "Federkraft");
        Nahe(r.Reaktion(1)[1], RB, 2e-3, "Reaktion");
        Nahe(r.Reaktion(0)[1], RA, 2e-3, "A");
        Nahe(r.Kraefte(0, L)[2], RA * L - q * L * L / 2 + RB * b / 8, 2e-3, "M Stuetze ausgerundet");
        Nahe(r.ReaktionsSumme()[1], 2 * q * L, 1e-6, "Gleichgewicht");
        SetzeGlobalsZurueck();
    }
}

// ---- The same beam with the middle support settling by 10 mm: the settlement replaces the
// spring, and the width spreads the force that holds the settlement ----
TEST_F(Robust, SetzungEinesElastischenAuflagersMitBreite)
{
    constexpr double L = 6.0, EI = 1e4, q = 10.0, k = 1000.0, b = 0.4, w = 0.010;
    const double c = b / 2, f = (c * c * c * c / 8 + c * c * c * (L - c) / 6) / b;
    const double RA = (q * std::pow(L, 4) / 8 - 2 * q * L * f + EI * w) / (L * L * L / 3 - 2 * f);
    const double RB = 2 * q * L - 2 * RA;
    R::NeuesModell(5);
    const int s = R::Linear(EI);
    const int a = R::Knoten(0, 0, Lager::Gelenk), m = R::Knoten(L, 0), e = R::Knoten(2 * L, 0, Lager::RolleY);
    TKnoten& B = KnotenListe[m];
    B.yT = 1;
    B.yS = k;
    B.ABreiteY = b;
    R::Stab(a, m, s);
    R::Stab(m, e, s);
    R::Stablast(0, Lastart::LinienlastGlobalY, q);
    R::Stablast(1, Lastart::LinienlastGlobalY, q);
    R::Knotenlast(m, KnotenlastArt::VerschiebungY, -w * 1000);
    const Ergebnisse r = RechneImProzess();
    ASSERT_EQ(r.Status, "status: converged");
    Nahe(r.Knoten[1][1], -w * 1000, 1e-9, "Setzung");
    Nahe(r.Reaktion(1)[1], RB, 2e-3, "Reaktion");
    Nahe(r.Kraefte(0, L)[2], RA * L - q * L * L / 2 + RB * b / 8, 2e-3, "M Stuetze ausgerundet");
    Nahe(r.ReaktionsSumme()[1], 2 * q * L, 1e-6, "Gleichgewicht");
}

// ---- A prescribed displacement of a shown load case that the combination takes with the
// factor 0 holds its direction at a zero increment: the cantilever is propped ----
TEST_F(Robust, VorgabewegMitFaktorNullHaeltDieRichtung)
{
    constexpr double L = 6.0, EI = 2e4, q = 10.0;
    R::NeuesModell(2);
    const int s = R::Linear(EI);
    const int a = R::Knoten(0, 0, Lager::Eingespannt), e = R::Knoten(L, 0);
    R::Stab(a, e, s);
    R::Stablast(0, Lastart::LinienlastGlobalY, q);
    TLastfall& zwei = LastfallListe.Add();
    zwei.Name = "Setzung";
    zwei.Anzeige = true;
    R::Knotenlast(e, KnotenlastArt::VerschiebungY, -10.0, 2);
    TLFKombi& kombi = LFKombiListe.Add();
    kombi.Anzeige = true;
    kombi.SetzeAnzLF(2);
    kombi.LF = {1, 2};
    kombi.LF_F = {1.0, 0.0};
    const Ergebnisse r = RechneImProzess();
    ASSERT_EQ(r.Status, "status: converged");
    EXPECT_NEAR(r.Knoten[1][1], 0.0, 1e-6);
    Nahe(r.Reaktion(1)[1], 3 * q * L / 8, 2e-3, "Stuetzkraft");
    Nahe(r.Reaktion(0)[1], 5 * q * L / 8, 2e-3, "Einspannung");
    Nahe(std::abs(r.Reaktion(0)[2]), q * L * L / 8, 2e-3, "Einspannmoment");
}

} // namespace
} // namespace rahmex::test
