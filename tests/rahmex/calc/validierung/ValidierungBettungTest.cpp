// Long bedded bars whose bedding or section changes along them (two spring laws, a haunch of
// linear or of reinforced-concrete sections) are solved in parts as a prismatic bar on one law
// is: they converge and agree with the same beam of four times as many bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "RechenModell.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {
namespace {

namespace R = Rahmen;

struct Bettungsfall {
    const char* name;
    double kA, kE;   // bedding at the start and the end of the beam, kN/m²
    double EIA, EIE; // bending stiffness at the start and the end of every bar, kNm²
    int schritte = 1;
    double hA = 0.0, hE = 0.0; // instead: reinforced-concrete rectangles 0.30 × h (3 Ø20 at each face)
    double last = 1.0;         // factor on all loads
};

// A foundation beam of two 10 m bars held only horizontally at its start, on a bedding that
// changes linearly from kA to kE along the beam; every bar haunched from EIA to EIE. A line load
// of 20 kN/m, 100 kN at both ends and at the middle, 60 kN at 3 m and at 17 m, all times `last`.
// With `teile` every bar is made of that many bars, on the spring laws and sections of their ends.
void Gruendungsbalken(const Bettungsfall& f, int teile)
{
    R::NeuesModell(f.schritte);
    const bool stahlbeton = f.hA > 0.0;
    if (stahlbeton) R::Stahlbetonbaustoffe(false);
    auto querschnitt = [&](double t) {
        return stahlbeton ? R::Stahlbeton(0.30, f.hA + (f.hE - f.hA) * t, 3 * M_PI * 2.0 * 2.0 / 4)
                          : R::Linear(f.EIA + (f.EIE - f.EIA) * t, 1e8);
    };
    const bool voute = f.EIE != f.EIA || f.hE != f.hA;
    const int n = 2 * teile;
    const double L = 20.0, l = L / n;
    std::vector<int> knoten, gesetze, querschnitte;
    for (int i = 0; i <= n; ++i) {
        const double x = l * i;
        knoten.push_back(R::Knoten(x, 0.0, i == 0 ? R::Lager::RolleX : R::Lager::Frei));
        gesetze.push_back(R::Feder(f.kA + (f.kE - f.kA) * x / L));
        const double t = static_cast<double>(i % teile) / teile;
        querschnitte.push_back(querschnitt(t));
    }
    for (int i = 0; i < n; ++i) {
        const int qE = !voute                 ? querschnitte[static_cast<std::size_t>(i)]
                       : (i + 1) % teile == 0 ? querschnitt(1.0)
                                              : querschnitte[static_cast<std::size_t>(i) + 1];
        R::Stab(knoten[static_cast<std::size_t>(i)], knoten[static_cast<std::size_t>(i) + 1],
                querschnitte[static_cast<std::size_t>(i)]);
        StabListe[i].QNrE = qE;
        R::Stablast(i, Lastart::Bettung, 1.0, 0.0, gesetze[static_cast<std::size_t>(i)],
                    gesetze[static_cast<std::size_t>(i) + 1], 0);
        R::Stablast(i, Lastart::LinienlastGlobalY, 20.0 * f.last);
    }
    for (double x : {3.0, 17.0}) {
        const int i = static_cast<int>(x / l);
        R::Stablast(i, Lastart::EinzelkraftGlobalY, 0.0, 60.0 * f.last, x - l * i, x - l * i);
    }
    for (int k : {0, n / 2, n})
        R::Knotenlast(knoten[static_cast<std::size_t>(k)], KnotenlastArt::KraftY, 100.0 * f.last);
}

void PrintTo(const Bettungsfall& f, std::ostream* os) { *os << f.name; }

// Runs the beam of one bar per member with the calculation log, kept in `lauf`.
Ergebnisse MitProtokoll(const Bettungsfall& f, Laufergebnis& lauf)
{
    Gruendungsbalken(f, 1);
    IntEinstellungen[EinstPos::Protokoll] = 1;
    return RechneImProzess(nullptr, &lauf);
}

// The same, expected to converge without a message.
Ergebnisse Konvergiert(const Bettungsfall& f, Laufergebnis& lauf)
{
    std::vector<std::string> meldungen;
    Gruendungsbalken(f, 1);
    IntEinstellungen[EinstPos::Protokoll] = 1;
    const Ergebnisse r = RechneImProzess(&meldungen, &lauf);
    EXPECT_EQ(r.Status, "status: converged") << ::testing::PrintToString(meldungen);
    EXPECT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
    return r;
}

// The node displacements of r agree with the same beam in twenty steps to 0.1 % of the largest.
void ErwarteWieZwanzigSchritte(const Bettungsfall& f, const Ergebnisse& r)
{
    SetzeGlobalsZurueck();
    Bettungsfall zwanzig = f;
    zwanzig.schritte = 20;
    Gruendungsbalken(zwanzig, 1);
    const Ergebnisse z = RechneImProzess();
    ASSERT_EQ(z.Status, "status: converged");
    for (std::size_t j = 1; j < 3; ++j) {
        const double groesste = std::max({std::abs(z.Knoten[0][j]), std::abs(z.Knoten[1][j]), std::abs(z.Knoten[2][j])});
        for (std::size_t k : {0u, 1u, 2u}) EXPECT_NEAR(r.Knoten[k][j], z.Knoten[k][j], 1e-3 * groesste) << k << " " << j;
    }
}

// Runs of the global model over the section library's store, emptied before and after.
template <class Fall>
class Gruendungstest : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        sektra2::SetzeSektra2Zurueck();
    }
};

class BettungTest : public Gruendungstest<Bettungsfall> {};

// Converges without a bar warning and agrees with four times as many bars (the laws and sections
// of their ends on the lines of the beam) to 0.1 % in the displacements of the beam's ends and
// middle and in its moments.
TEST_P(BettungTest, KonvergiertWieDerFeinerGeteilteBalken)
{
    const Bettungsfall f = GetParam();
    Gruendungsbalken(f, 1);
    std::vector<std::string> meldungen;
    const Ergebnisse r = RechneImProzess(&meldungen);
    ASSERT_EQ(r.Status, "status: converged") << ::testing::PrintToString(meldungen);
    EXPECT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
    EXPECT_EQ(r.NichtEndliche(), 0);
    SetzeGlobalsZurueck();
    Gruendungsbalken(f, 4);
    const Ergebnisse fein = RechneImProzess(&meldungen);
    ASSERT_EQ(fein.Status, "status: converged") << ::testing::PrintToString(meldungen);
    EXPECT_EQ(fein.NichtEndliche(), 0);
    // Displacements and moments to 0.1 % of the largest of their kind.
    for (std::size_t j = 1; j < 3; ++j) {
        const double groesste =
            std::max({std::abs(fein.Knoten[0][j]), std::abs(fein.Knoten[4][j]), std::abs(fein.Knoten[8][j])});
        for (std::size_t k : {0u, 1u, 2u})
            EXPECT_NEAR(r.Knoten[k][j], fein.Knoten[4 * k][j], 1e-3 * groesste) << "node " << k << " dir " << j;
    }
    // The moments where both have a result point: under the point loads and at the middle node.
    std::vector<double> m, mf;
    for (const double x : {3.0, 10.0, 17.0}) {
        const int s = x <= 10.0 ? 0 : 1;
        const int sf = std::min(static_cast<int>(x / 2.5), 7) - (x == 10.0 ? 1 : 0);
        m.push_back(r.Kraefte(s, x - 10.0 * s)[2]);
        mf.push_back(fein.Kraefte(sf, x - 2.5 * sf)[2]);
    }
    const double groesstes = std::max({std::abs(mf[0]), std::abs(mf[1]), std::abs(mf[2])});
    for (std::size_t i = 0; i < m.size(); ++i) EXPECT_NEAR(m[i], mf[i], 1e-3 * groesstes) << "moment " << i;
}

INSTANTIATE_TEST_SUITE_P(Faelle, BettungTest,
                         ::testing::Values(Bettungsfall{"ZweiGesetze", 1e4, 1.5e4, 1e4, 1e4},
                                           Bettungsfall{"Voute", 1e4, 1e4, 1e4, 2e4},
                                           Bettungsfall{"VouteAufZweiGesetzen", 1.5e4, 1e4, 2e4, 1e4},
                                           Bettungsfall{"ZweiGesetzeInZehnSchritten", 1e4, 1.5e4, 1e4, 1e4, 10},
                                           Bettungsfall{"SteiferBalkenAufZweiGesetzen", 5e3, 1e5, 5e5, 5e5},
                                           Bettungsfall{"SteiferBalkenInVierSchritten", 5e3, 1e5, 5e5, 5e5, 4},
                                           Bettungsfall{"SteiferBalkenHoheLast", 5e4, 1e3, 5e5, 5e5, 1, 0.0, 0.0, 3.0},
                                           Bettungsfall{"VouteWeichGebettetHoheLast", 500, 1e3, 3e4, 9e4, 1, 0.0, 0.0, 3.0},
                                           Bettungsfall{"StahlbetonVoute", 1e4, 1.5e4, 0, 0, 1, 0.5, 0.7},
                                           Bettungsfall{"StahlbetonAufZweiGesetzen", 2e4, 1e4, 0, 0, 1, 0.6, 0.6},
                                           Bettungsfall{"StahlbetonVouteFallend", 1.5e4, 1e4, 0, 0, 1, 0.7, 0.45},
                                           Bettungsfall{"StahlbetonVouteSteifGebettet", 5e4, 1.5e4, 0, 0, 1, 0.5, 0.8},
                                           Bettungsfall{"StahlbetonVouteInFuenfSchritten", 5e4, 1.5e4, 0, 0, 5, 0.5, 0.8},
                                           Bettungsfall{"StahlbetonVouteWeichGebettet", 2e3, 1.5e4, 0, 0, 1, 0.5, 0.8},
                                           Bettungsfall{"StahlbetonWeichGebettetInZweiSchritten", 2e3, 5e4, 0, 0, 2, 0.6, 0.6},
                                           Bettungsfall{"StahlbetonWeichesEndeHoheLast", 1e4, 2e3, 0, 0, 1, 0.6, 0.6, 1.4}),
                         [](const auto& i) { return std::string(i.param.name); });

// Reinforced-concrete foundation beams of one bar per member, solved in parts. Where a step of
// the internal nodes cracks a part beyond what it finds a solution for, the step is taken back
// by half and the parts start again from their solutions before it: from the start values of
// their failed solutions every further attempt would fail too, and the bar would go without a
// solution of its own in one equilibrium iteration after another (the load step cut into parts).
// A part whose passes come near its solution and are thrown off it ends at its best pass: from
// its last pass the lightly loaded falling haunch would be cut into eight parts of its step, at
// thirty times the cost, and the one on soft bedding into four, with ten solutions without
// balance.
struct Teilungsfall {
    Bettungsfall balken;
    int ohneLoesung; // bar solutions left without equilibrium of the internal nodes, at most
};

void PrintTo(const Teilungsfall& f, std::ostream* os) { *os << f.balken.name; }

class BettungTeileTest : public Gruendungstest<Teilungsfall> {};

TEST_P(BettungTeileTest, ZurueckgenommenerSchrittStartetVomStandDavor)
{
    const Teilungsfall f = GetParam();
    Laufergebnis lauf;
    const Ergebnisse r = MitProtokoll(f.balken, lauf);
    ASSERT_EQ(r.Status, "status: converged");
    int ohneLoesung = 0;
    const std::string warnung = "innere Knoten nach";
    for (std::size_t p = lauf.Protokoll.find(warnung); p != std::string::npos; p = lauf.Protokoll.find(warnung, p + 1))
        ++ohneLoesung;
    EXPECT_LE(ohneLoesung, f.ohneLoesung) << lauf.Protokoll;
    if (f.ohneLoesung == 0) {
        EXPECT_EQ(lauf.Protokoll.find("Teilschritten"), std::string::npos) << lauf.Protokoll;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, BettungTeileTest,
                         ::testing::Values(Teilungsfall{{"Rechteck50", 2e4, 1e4, 0, 0, 1, 0.5, 0.5}, 1},
                                           Teilungsfall{{"Rechteck60", 2e4, 1e4, 0, 0, 1, 0.6, 0.6}, 0},
                                           Teilungsfall{{"VouteFallendLeicht", 1e4, 1e4, 0, 0, 1, 0.8, 0.45, 0.6}, 0},
                                           Teilungsfall{{"VouteFallendWeich", 2e3, 1e4, 0, 0, 1, 0.8, 0.45}, 1}),
                         [](const auto& i) { return std::string(i.param.balken.name); });

// The second half of a cut step starts the bars from start values on the secant of the first
// half. A haunched beam on soft bedding carries the added load on the ground: from the secant its
// shooting finds no solution, which would cut the half into four parts at four times the cost, so
// it starts again from the values of the first half's equilibrium and converges there. The parts
// of a bar in parts start from the secant too: from the forces of the first half's equilibrium
// the parts of the haunch on the soft end would fail, its chain would go on for thirty steps, and
// the half would be cut again.
class BettungSekanteTest : public Gruendungstest<Bettungsfall> {};

TEST_P(BettungSekanteTest, ZweiteSchritthaelfteOhneWeitereTeile)
{
    Laufergebnis lauf;
    const Ergebnisse r = MitProtokoll(GetParam(), lauf);
    ASSERT_EQ(r.Status, "status: converged");
    EXPECT_NE(lauf.Protokoll.find("Lastschritt 1 in 2 Teilschritten"), std::string::npos) << lauf.Protokoll;
}

INSTANTIATE_TEST_SUITE_P(Faelle, BettungSekanteTest,
                         ::testing::Values(Bettungsfall{"StahlbetonVouteWeichGebettetLeicht", 2e3, 2e3, 0, 0, 1, 0.5, 0.8, 0.6},
                                           Bettungsfall{"StahlbetonVouteWeichesEndeHoheLast", 1e4, 2e3, 0, 0, 1, 0.45, 0.7, 1.4},
                                           // its sections near the moment zeros are uncracked under
                                           // the little compression of the beam: in the second
                                           // iteration the parts of its first bar find no solution
                                           Bettungsfall{"VouteSteifesEndeHoheLast", 1e4, 5e4, 0, 0, 1, 0.7, 0.45, 1.4}),
                         [](const auto& i) { return std::string(i.param.name); });

// The parts of a bar in parts start their solutions from forces that follow the moves of their
// nodes along their tangents, as a bar in one piece does. A later step moves the nodes as the
// earlier ones did (twice the first step's displacements in the second of three): started from the
// forces of their last solution, the parts would shoot beyond their capacity in the step's first
// iteration and every step would be cut. The beam agrees with the same beam in twenty steps.
class BettungTeileFolgenTest : public Gruendungstest<Bettungsfall> {};

TEST_P(BettungTeileFolgenTest, SpaetererSchrittOhneTeilschritte)
{
    const Bettungsfall f = GetParam();
    Laufergebnis lauf;
    const Ergebnisse r = Konvergiert(f, lauf);
    const std::string& t = lauf.Protokoll;
    const std::size_t zweiter = t.find("Lastschritt 2 "), iteration = t.find("2. FE-Iteration", zweiter);
    ASSERT_LT(iteration, t.size()) << t;
    EXPECT_EQ(t.substr(zweiter, iteration - zweiter).find("nicht im Gleichgewicht"), std::string::npos)
        << t.substr(zweiter, iteration - zweiter);
    for (const char* n : {"Lastschritt 1 in", "Lastschritt 2 in"}) EXPECT_EQ(t.find(n), std::string::npos) << t;
    ErwarteWieZwanzigSchritte(f, r);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BettungTeileFolgenTest,
                         ::testing::Values(Bettungsfall{"RechteckZweiGesetzeHoheLast", 2e3, 1e4, 0, 0, 3, 0.6, 0.6, 1.4}),
                         [](const auto& i) { return std::string(i.param.name); });

// While the frame iterates on, the internal nodes of a bar in parts take no step of their own
// once its parts are solved: the step owed to them is condensed with the chain and made in the
// bar's next solution. Bringing them into equilibrium to a hundredth of the frame's limit in every
// iteration (their residual falls only linearly where the moments of stiff bedding are small)
// cost the beams in three steps more than three times their passes in one. The run's final
// assembly balances them fully.
class BettungKettenschrittTest : public Gruendungstest<Bettungsfall> {};

TEST_P(BettungKettenschrittTest, InnereKnotenFolgenDemRahmen)
{
    const Bettungsfall f = GetParam();
    const auto durchgaenge = [](const Bettungsfall& b, Ergebnisse& r) {
        Laufergebnis lauf;
        r = Konvergiert(b, lauf);
        EXPECT_EQ(lauf.Protokoll.find("innere Knoten nach"), std::string::npos) << lauf.Protokoll;
        SetzeGlobalsZurueck();
        return ZahlImProtokoll(lauf.Protokoll, "Anzahl Stab-Iterationen = ");
    };
    Bettungsfall einer = f;
    einer.schritte = 1;
    Ergebnisse r;
    const int ein = durchgaenge(einer, r);
    const int drei = durchgaenge(f, r);
    ASSERT_GT(ein, 0);
    EXPECT_LE(drei, 2 * ein);
    ErwarteWieZwanzigSchritte(f, r);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BettungKettenschrittTest,
                         ::testing::Values(Bettungsfall{"VouteFallendSteifGebettet", 5e4, 5e4, 0, 0, 3, 0.8, 0.45, 0.6},
                                           Bettungsfall{"VouteFallendFlachSteifGebettet", 5e4, 5e4, 0, 0, 3, 0.7, 0.45, 0.6}),
                         [](const auto& i) { return std::string(i.param.name); });

// Near the unloaded state the section library answers with the tangent of its integration, as
// everywhere: a secant over its difference steps there would make the first solutions of the
// parts of these haunches circle about their normal force, their chains give up and the step be
// cut. They converge in one step and agree with twenty.
class BettungEinSchrittTest : public Gruendungstest<Bettungsfall> {};

TEST_P(BettungEinSchrittTest, OhneTeilschritte)
{
    const Bettungsfall f = GetParam();
    Laufergebnis lauf;
    const Ergebnisse r = Konvergiert(f, lauf);
    EXPECT_EQ(lauf.Protokoll.find("Teilschritt"), std::string::npos) << lauf.Protokoll;
    ErwarteWieZwanzigSchritte(f, r);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BettungEinSchrittTest,
                         ::testing::Values(Bettungsfall{"VouteFallendHoheLast", 1e4, 1e4, 0, 0, 1, 0.8, 0.45, 1.4},
                                           // its parts find their solutions where the stored values
                                           // of the haunch would not carry its normal force
                                           Bettungsfall{"VouteFallendWeichesEndeHoheLast", 1e4, 2e3, 0, 0, 1, 0.8, 0.45, 1.4}),
                         [](const auto& i) { return std::string(i.param.name); });

// A step whose unbalanced load jumps beyond ten times that of its first iteration (about the load
// the step adds) while a bar finds no solution gives up at once, and the step control cuts it into
// parts: haunches and a rectangle on bedding that changes along them went on for four iterations
// of their whole step, each spending the steps of their internal nodes on parts beyond their
// capacity. One whose unbalanced load stays below that jump gives up after three iterations
// without progress.
struct Aufgabefall {
    Bettungsfall balken;
    int iterationen; // of the whole step before it is cut
};

void PrintTo(const Aufgabefall& f, std::ostream* os) { *os << f.balken.name; }

class BettungAufgabeTest : public Gruendungstest<Aufgabefall> {};

TEST_P(BettungAufgabeTest, SchrittMitSprungDerRestkraftGibtSofortAuf)
{
    const Aufgabefall f = GetParam();
    Laufergebnis lauf;
    const Ergebnisse r = MitProtokoll(f.balken, lauf);
    ASSERT_EQ(r.Status, "status: converged");
    const std::size_t teil = lauf.Protokoll.find("Teilschritt bis");
    ASSERT_NE(teil, std::string::npos) << lauf.Protokoll;
    const std::string ganzerSchritt = lauf.Protokoll.substr(0, teil);
    const auto iteration = [](int i) { return std::to_string(i) + ". FE-Iteration"; };
    EXPECT_NE(ganzerSchritt.find(iteration(f.iterationen)), std::string::npos) << ganzerSchritt;
    EXPECT_EQ(ganzerSchritt.find(iteration(f.iterationen + 1)), std::string::npos) << ganzerSchritt;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BettungAufgabeTest,
    ::testing::Values(Aufgabefall{{"StahlbetonVouteWeich", 2.5e3, 2.5e3, 0, 0, 1, 0.7, 0.45, 1.4}, 2},
                      Aufgabefall{{"StahlbetonVouteSteigendSteifesEnde", 2e3, 5e4, 0, 0, 1, 0.45, 0.7, 1.4}, 2},
                      Aufgabefall{{"StahlbetonRechteckWeich", 2e3, 2e3, 0, 0, 1, 0.6, 0.6, 1.0}, 2}),
    [](const auto& i) { return std::string(i.param.balken.name); });

// A bar in parts whose parts find no solution in its first assembly nor after the first step of
// its internal nodes gives up: its end displacements lie beyond what the parts carry. It went on
// for thirty steps of failing parts in every iteration of a step that was then cut (up to five
// times the cost), and later for seven, each part's failing passes beyond its capacity.
class BettungKetteTest : public Gruendungstest<Bettungsfall> {};

TEST_P(BettungKetteTest, TeileOhneLoesungGebenNachEinemSchrittAuf)
{
    Laufergebnis lauf;
    const Ergebnisse r = MitProtokoll(GetParam(), lauf);
    ASSERT_EQ(r.Status, "status: converged");
    EXPECT_NE(lauf.Protokoll.find("innere Knoten nach 1 Schritten"), std::string::npos) << lauf.Protokoll;
    for (const char* n : {"innere Knoten nach 7 Schritten", "innere Knoten nach 30 Schritten"})
        EXPECT_EQ(lauf.Protokoll.find(n), std::string::npos) << lauf.Protokoll;
}

INSTANTIATE_TEST_SUITE_P(Faelle, BettungKetteTest,
                         ::testing::Values(Bettungsfall{"VouteSteigendHoheLast", 2e3, 1e4, 0, 0, 1, 0.5, 0.8, 1.4},
                                           Bettungsfall{"RechteckWeichesEndeHoheLast", 1e4, 2e3, 0, 0, 1, 0.6, 0.6, 1.4}),
                         [](const auto& i) { return std::string(i.param.name); });

// Internal nodes whose residual no longer falls below the frame's limit are balanced: the parts'
// answers are continuous only to about a thousandth of a kN. In twenty steps they went on halving
// their steps, at 40 % more passes, and one bar ended without a solution.
class BettungRauschenTest : public Gruendungstest<Bettungsfall> {};

TEST_P(BettungRauschenTest, RestImRauschenIstImGleichgewicht)
{
    Laufergebnis lauf;
    const Ergebnisse r = MitProtokoll(GetParam(), lauf);
    EXPECT_EQ(r.Status, "status: converged");
    EXPECT_EQ(lauf.Protokoll.find("innere Knoten nach"), std::string::npos) << lauf.Protokoll;
    const int stab = ZahlImProtokoll(lauf.Protokoll, "Anzahl Stab-Iterationen = ");
    ASSERT_GT(stab, 0) << lauf.Protokoll;
    EXPECT_LE(stab, 1500);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BettungRauschenTest,
                         ::testing::Values(Bettungsfall{"RechteckInZwanzigSchritten", 2e3, 1e4, 0, 0, 20, 0.6, 0.6}),
                         [](const auto& i) { return std::string(i.param.name); });

// A beam of two bars per member whose first bar, at the free end with its point load, finds its
// solution only to the noise of its answer (near zero moment its sections change their state):
// its passes circle close to it and the best of them is its solution. It ended the run with the
// warning of a bar that did not converge.
class BettungKreisTest : public Gruendungstest<Bettungsfall> {};

TEST_P(BettungKreisTest, KreisendeDurchgaengeSindGeloest)
{
    Gruendungsbalken(GetParam(), 2);
    std::vector<std::string> meldungen;
    const Ergebnisse r = RechneImProzess(&meldungen);
    EXPECT_EQ(r.Status, "status: converged");
    EXPECT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BettungKreisTest,
                         ::testing::Values(Bettungsfall{"RechteckHoheLastInDreiSchritten", 1e4, 1e4, 0, 0, 3, 0.6, 0.6, 1.4}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
