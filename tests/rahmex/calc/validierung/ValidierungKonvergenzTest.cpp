// Ordinary reinforced-concrete frames far below their capacity and a partly bedded beam
// converge in one load step as in many: the reactions balance the loads, and the results agree
// with those of finer load steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "RechenModell.h"
#include "Stahlbetonrahmen.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "rahmex/model/ModellDatei.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {
namespace {

namespace R = Rahmen;

// Node 0 on a vertical spring k (held horizontally), an 8 m bar on a bedding (kN/m²) with
// 80 kN at its middle, then a 4 m cantilever with 50 kN at its tip, both times `faktor`;
// EI = 10,000 kNm² unless given.
void TeilgebetteterBalken(double kFeder, int schritte, double kBettung = 1e4, double EI = 1e4, double faktor = 1.0)
{
    R::NeuesModell(schritte);
    const int q = R::Linear(EI, 1e9);
    const int bettung = R::Feder(kBettung);
    const int a = R::Knoten(0, 0), m = R::Knoten(8, 0), e = R::Knoten(12, 0);
    TKnoten& A = KnotenListe[a];
    A.xT = 1, A.xS = 1e16;
    A.yT = 1, A.yS = kFeder;
    R::Stab(a, m, q);
    R::Stablast(0, Lastart::Bettung, 1.0, 0.0, bettung, bettung, 0);
    R::Stablast(0, Lastart::EinzelkraftGlobalY, 0.0, 80.0 * faktor, 4.0, 4.0);
    R::Stab(m, e, q);
    R::Knotenlast(e, KnotenlastArt::KraftY, 50.0 * faktor);
}

struct Rahmenfall {
    const char* name;
    int S, B;
    double q, H;
    int schritte;
    bool feiner = true; // compared with the same frame in 20 steps
    bool gelenkig = false;
};

class StahlbetonRahmenTest : public Konvergenz, public ::testing::WithParamInterface<Rahmenfall> {};

// Converges in its steps, the reactions balance the loads, and the run agrees with the same
// frame in 20 steps: displacements of the top floor and the reactions of the bases.
TEST_P(StahlbetonRahmenTest, KonvergiertUndStimmtMitFeinerenSchrittenUeberein)
{
    const Rahmenfall f = GetParam();
    StahlbetonRahmen(f.S, f.B, f.q, f.H, f.schritte, f.gelenkig);
    std::vector<std::string> meldungen;
    const Ergebnisse r = RechneImProzess(&meldungen);
    ASSERT_EQ(r.Status, "status: converged") << ::testing::PrintToString(meldungen);
    // No bar ended without its own solution (the warning of the final bar results).
    EXPECT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
    EXPECT_EQ(r.NichtEndliche(), 0);
    const auto summe = r.ReaktionsSumme();
    EXPECT_NEAR(summe[0], -f.S * f.H, 0.01); // H pushes to +x, the bases hold against it
    EXPECT_NEAR(summe[1], f.S * f.B * 5.0 * f.q, 0.01);
    if (!f.feiner) return;
    SetzeGlobalsZurueck();
    sektra2::SetzeSektra2Zurueck();

    StahlbetonRahmen(f.S, f.B, f.q, f.H, 20, f.gelenkig);
    const Ergebnisse fein = RechneImProzess();
    ASSERT_EQ(fein.Status, "status: converged");
    const int oben = f.S * (f.B + 1);
    for (int k = oben; k <= oben + f.B; ++k)
        for (std::size_t j = 0; j < 2; ++j) {
            const double w = fein.Knoten[static_cast<std::size_t>(k)][j];
            EXPECT_NEAR(r.Knoten[static_cast<std::size_t>(k)][j], w, 5e-3 * std::abs(w)) << "node " << k << " dir " << j;
        }
    for (const auto& [k, reaktion] : fein.Reaktionen)
        for (std::size_t j = 0; j < 3; ++j) {
            const double a = r.Reaktion(k)[j];
            EXPECT_NEAR(a, reaktion[j], 5e-3 * std::max(std::abs(reaktion[j]), 1.0)) << "support " << k << " dir " << j;
        }
}

INSTANTIATE_TEST_SUITE_P(Faelle, StahlbetonRahmenTest,
                         ::testing::Values(Rahmenfall{"Zehn_mal_eins_ein_Schritt", 10, 1, 20.0, 10.0, 1},
                                           Rahmenfall{"Zehn_mal_neun_zehn_Schritte", 10, 9, 20.0, 2.0, 10},
                                           Rahmenfall{"Zehn_mal_neun_H_nach_links", 10, 9, 20.0, -2.0, 10},
                                           Rahmenfall{"Zehn_mal_neun_ein_Schritt", 10, 9, 20.0, 10.0, 1},
                                           Rahmenfall{"Zehn_mal_vier_ein_Schritt", 10, 4, 20.0, 10.0, 1, false},
                                           Rahmenfall{"Zehn_mal_vierzehn_ein_Schritt", 10, 14, 20.0, 10.0, 1, false},
                                           // Wide frames whose iteration stalls near the limit
                                           // while bars' divisions come and go.
                                           Rahmenfall{"Zehn_mal_neunundzwanzig_ein_Schritt", 10, 29, 20.0, 10.0, 1, false},
                                           Rahmenfall{"Zehn_mal_neunundzwanzig_zehn_Schritte", 10, 29, 20.0, 10.0, 10, false},
                                           Rahmenfall{"Sechs_mal_neunundzwanzig_ein_Schritt", 6, 29, 20.0, 10.0, 1, false},
                                           Rahmenfall{"Zehn_mal_vierunddreissig_ein_Schritt", 10, 34, 20.0, 10.0, 1, false},
                                           // Beams whose passes circle on a jump of the section's
                                           // values near a moment zero.
                                           Rahmenfall{"Fuenfzehn_mal_neun_ein_Schritt", 15, 9, 20.0, 10.0, 1, false},
                                           Rahmenfall{"Zehn_mal_neunundzwanzig_H_zwei", 10, 29, 20.0, 2.0, 10, false},
                                           // Lightly loaded beams (N near the bars' tension
                                           // alone, the moment passing zero) in any step count.
                                           Rahmenfall{"Fuenfzehn_mal_vier_ein_Schritt", 15, 4, 10.0, 1.0, 1},
                                           Rahmenfall{"Fuenfzehn_mal_vier_fuenf_Schritte", 15, 4, 10.0, 1.0, 5, false},
                                           Rahmenfall{"Fuenfzehn_mal_vier_zehn_Schritte", 15, 4, 10.0, 1.0, 10, false},
                                           Rahmenfall{"Fuenfzehn_mal_vier_zwanzig_Schritte", 15, 4, 10.0, 1.0, 20, false},
                                           Rahmenfall{"Fuenfzehn_mal_drei_ein_Schritt", 15, 3, 10.0, 1.0, 1, false},
                                           // Beams whose passes stall: the answer does not
                                           // depend on whether they did.
                                           Rahmenfall{"Sieben_mal_achtzehn_ein_Schritt", 7, 18, 14.0, 1.5, 1, false},
                                           Rahmenfall{"Zehn_mal_elf_zwei_Schritte", 10, 11, 11.0, 3.5, 2, false},
                                           Rahmenfall{"Zehn_mal_elf_fuenf_Schritte", 10, 11, 11.0, 3.5, 5, false},
                                           Rahmenfall{"Vierzehn_mal_vier_ein_Schritt", 14, 4, 10.0, 1.0, 1, false},
                                           // A step whose residual came below the limit while a
                                           // bar had no solution of its own.
                                           Rahmenfall{"Vier_mal_einundzwanzig_gelenkig_zwei_Schritte", 4, 21, 33.5, 9.0, 2, false, true},
                                           Rahmenfall{"Vier_mal_einundzwanzig_gelenkig_fuenf_Schritte", 4, 21, 33.5, 9.0, 5, false, true},
                                           // Its first steps near the unloaded state converge,
                                           // though bars fail their passes there.
                                           Rahmenfall{"Acht_mal_sechzehn_gelenkig_zwanzig_Schritte", 8, 16, 10.0, 5.5, 20, false, true},
                                           // Its top columns cross their decompression moment
                                           // in the first step, where the tangent alone near the
                                           // unloaded state would let their passes creep and
                                           // the step diverge.
                                           Rahmenfall{"Sieben_mal_sieben_gelenkig_zwanzig_Schritte", 7, 7, 9.0, 14.0, 20, false, true},
                                           // The last increment moves a beam to where its free
                                           // divisions differ: an assembly with them would
                                           // leave 0.0102 kN.
                                           Rahmenfall{"Neun_mal_siebenunddreissig_zwei_Schritte", 9, 37, 18.5, 12.5, 2, false}),
                         [](const auto& i) { return std::string(i.param.name); });

class TeilgebetteterBalkenTest : public Konvergenz, public ::testing::WithParamInterface<double> {};

// The partly bedded beam converges in one load step and agrees with ten steps to 0.1 %, whatever
// the spring under its free end (and to 1e-4 mm: the final limit of 0.01 kN leaves as much at the
// spring of 100,000 kN/m).
TEST_P(TeilgebetteterBalkenTest, EinSchrittWieZehn)
{
    const double k = GetParam();
    TeilgebetteterBalken(k, 1);
    std::vector<std::string> meldungen;
    const Ergebnisse eins = RechneImProzess(&meldungen);
    ASSERT_EQ(eins.Status, "status: converged") << ::testing::PrintToString(meldungen);
    EXPECT_EQ(eins.NichtEndliche(), 0);
    SetzeGlobalsZurueck();
    TeilgebetteterBalken(k, 10);
    const Ergebnisse zehn = RechneImProzess();
    ASSERT_EQ(zehn.Status, "status: converged");
    for (std::size_t n = 0; n < 3; ++n)
        for (std::size_t j = 0; j < 3; ++j) {
            const double w = zehn.Knoten[n][j];
            EXPECT_NEAR(eins.Knoten[n][j], w, 1e-3 * std::max(std::abs(w), 0.1)) << "node " << n << " dir " << j;
        }
    // The end of the bedded bar, where the cantilever starts: −26.39 mm for 2,000 kN/m (an
    // independent beam on an elastic foundation gives −26.43 mm without the shortening of the
    // lever arm of the cantilever's load under its large rotation).
    if (k == 2000.0) {
        EXPECT_NEAR(eins.Knoten[1][1], -26.39, 0.005);
    }
}

INSTANTIATE_TEST_SUITE_P(Federn, TeilgebetteterBalkenTest, ::testing::Values(100.0, 1000.0, 2000.0, 10000.0, 100000.0),
                         [](const auto& i) { return "k" + std::to_string(static_cast<int>(i.param)); });

// The node displacements of two runs agree to 0.1 %, and to 0.005 mm (mrad) where they are
// smaller than 5 mm: the convergence limit of 0.01 kN leaves as much at a spring of 2,000 kN/m.
void GleicheKnoten(const Ergebnisse& a, const Ergebnisse& b)
{
    ASSERT_EQ(a.Knoten.size(), b.Knoten.size());
    for (std::size_t n = 0; n < a.Knoten.size(); ++n)
        for (std::size_t j = 0; j < 3; ++j) {
            const double w = b.Knoten[n][j];
            EXPECT_NEAR(a.Knoten[n][j], w, 1e-3 * std::max(std::abs(w), 5.0)) << "node " << n << " dir " << j;
        }
}

class BettungUndFederTest : public Konvergenz, public ::testing::WithParamInterface<std::tuple<double, double>> {};

// Bedding × spring: the beam converges in its one load step without parts of it and agrees with
// ten steps. Its first iteration is linear and misses the shortening of the bent bar under the
// large rotations: the next one finds the ends of the axially stiff bar millimetres from its
// length. A bar in one piece and a bar in parts alike pass that axial gap on to the equilibrium
// iteration, whose next step closes it.
TEST_P(BettungUndFederTest, EinSchrittOhneTeileWieZehn)
{
    const auto [bettung, feder] = GetParam();
    TeilgebetteterBalken(feder, 1, bettung);
    std::vector<std::string> meldungen;
    Laufergebnis lauf;
    const Ergebnisse eins = RechneImProzess(&meldungen, &lauf);
    ASSERT_EQ(eins.Status, "status: converged") << ::testing::PrintToString(meldungen);
    EXPECT_EQ(lauf.Protokoll.find("Teilschritt"), std::string::npos) << lauf.Protokoll;
    // The spring at node 0 carries k·w.
    EXPECT_NEAR(std::abs(eins.Reaktion(0)[1]), feder * std::abs(eins.Knoten[0][1]) / 1000.0, 1e-6 * feder);
    SetzeGlobalsZurueck();
    TeilgebetteterBalken(feder, 10, bettung);
    const Ergebnisse zehn = RechneImProzess();
    ASSERT_EQ(zehn.Status, "status: converged");
    GleicheKnoten(eins, zehn);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, BettungUndFederTest,
                         ::testing::Combine(::testing::Values(1000.0, 2000.0, 4000.0, 5000.0, 6000.0, 10000.0),
                                            ::testing::Values(500.0, 2000.0)),
                         [](const auto& i) {
                             return "b" + std::to_string(static_cast<int>(std::get<0>(i.param))) + "_k" +
                                    std::to_string(static_cast<int>(std::get<1>(i.param)));
                         });

// A step whose iteration passes the divergence limit is cut into parts before the run gives up:
// the beam in one piece on a bedding of 2,000 kN/m² meets an unbalanced load of some 10^5 kN in
// its second iteration (see above); with the limit below it the step is done in parts and agrees
// with ten steps.
TEST_F(Konvergenz, DivergenterSchrittWirdGeteilt)
{
    TeilgebetteterBalken(2000.0, 1, 2000.0);
    Berechnungsparameter.Divergenz = 1e4;
    std::vector<std::string> meldungen;
    Laufergebnis lauf;
    const Ergebnisse eins = RechneImProzess(&meldungen, &lauf);
    ASSERT_EQ(eins.Status, "status: converged") << ::testing::PrintToString(meldungen);
    EXPECT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
    EXPECT_NE(lauf.Protokoll.find("  Teilschritt bis 50 % des Lastschrittes 1"), std::string::npos) << lauf.Protokoll;
    EXPECT_NE(lauf.Protokoll.find(" Teilschritten"), std::string::npos) << lauf.Protokoll;
    SetzeGlobalsZurueck();
    TeilgebetteterBalken(2000.0, 10, 2000.0);
    const Ergebnisse zehn = RechneImProzess();
    ASSERT_EQ(zehn.Status, "status: converged");
    GleicheKnoten(eins, zehn);
}

// A soft partly bedded beam under four times the loads: its bar in parts finds no equilibrium
// of its internal nodes in the whole step, and the damped iteration creeps (2,281, 2,270, 2,267,
// 2,266 kN ...). It is given up as one without progress and cut; every thousandth it fell by
// counted as progress, and the step and its first half went on to the iteration limit (four
// times the cost of five steps).
TEST_F(Konvergenz, KriechendeIterationWirdGeteilt)
{
    TeilgebetteterBalken(2000.0, 1, 1000.0, 1000.0, 4.0);
    IntEinstellungen[EinstPos::Protokoll] = 1;
    IntEinstellungen[EinstPos::ProtokollMaxErr] = 1;
    std::vector<std::string> meldungen;
    Laufergebnis lauf;
    const Ergebnisse eins = RechneImProzess(&meldungen, &lauf);
    ASSERT_EQ(eins.Status, "status: converged") << ::testing::PrintToString(meldungen);
    const std::size_t teil = lauf.Protokoll.find("Teilschritt bis 50 %");
    ASSERT_NE(teil, std::string::npos) << lauf.Protokoll;
    int iterationen = 0;
    for (std::size_t p = lauf.Protokoll.find("MaxErr"); p < teil; p = lauf.Protokoll.find("MaxErr", p + 1)) ++iterationen;
    EXPECT_LE(iterationen, 4) << lauf.Protokoll.substr(0, teil);
    SetzeGlobalsZurueck();
    TeilgebetteterBalken(2000.0, 10, 1000.0, 1000.0, 4.0);
    const Ergebnisse zehn = RechneImProzess();
    ASSERT_EQ(zehn.Status, "status: converged");
    GleicheKnoten(eins, zehn);
}

// The first solution of a long beam with its nodes at rest (the run's first iteration) circles
// about its solution: its axial stiffness changes tenfold at the bound of the linear range, with
// the normal force of the solution beside it. Its passes come far closer than they began, and it
// gives the forces of the best one, the fixed-end moment qL²/12 of the beam, with that pass's
// tangent. The forces of its start values after a retry with a limited normal force (qL²/2, six
// times as much) would let the frame iterate beyond the beams' capacity (up to four times the
// cost of two steps).
TEST_F(Konvergenz, KreisenderRiegelGibtSeinenBestenDurchgang)
{
    constexpr double q = 21.2, L = 7.5;
    StahlbetonRahmen(5, std::vector<double>{L}, q, 1.9, 1, false);
    IntEinstellungen[EinstPos::Protokoll] = 1;
    IntEinstellungen[EinstPos::ProtokollMaxErr] = 1;
    std::vector<std::string> meldungen;
    Laufergebnis lauf;
    const Ergebnisse eins = RechneImProzess(&meldungen, &lauf);
    ASSERT_EQ(eins.Status, "status: converged") << ::testing::PrintToString(meldungen);
    EXPECT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
    EXPECT_EQ(lauf.Protokoll.find("Teilschritt"), std::string::npos) << lauf.Protokoll;
    const std::string& t = lauf.Protokoll;
    const std::size_t zweite = t.find("2. FE-Iteration");
    ASSERT_NE(zweite, std::string::npos);
    const std::size_t kreisend = t.find("Abbruch der Berechnung (Übertragungsverfahren) bei Stab 2 ");
    ASSERT_LT(kreisend, zweite) << t.substr(0, zweite);
    const std::size_t p = t.find("MaxErr =");
    ASSERT_LT(p, zweite);
    std::string zahl = t.substr(p + 8, 20);
    std::replace(zahl.begin(), zahl.end(), ',', '.');
    const double einspannmoment = q * L * L / 12.0;
    EXPECT_NEAR(std::abs(std::stod(zahl)), einspannmoment, 0.02 * einspannmoment) << t.substr(0, zweite);
    SetzeGlobalsZurueck();
    StahlbetonRahmen(5, std::vector<double>{L}, q, 1.9, 2, false);
    const Ergebnisse zwei = RechneImProzess();
    ASSERT_EQ(zwei.Status, "status: converged");
    GleicheKnoten(eins, zwei);
}

// Ordinary frames whose beams carry about half their resistance converge in their one step
// without parts, as in two (their first iteration takes the stiffness of beams whose first
// solution did not converge as well).
class HalbeTragfaehigkeitTest : public Konvergenz, public ::testing::WithParamInterface<Rahmenfall> {};

TEST_P(HalbeTragfaehigkeitTest, EinSchrittOhneTeileWieZwei)
{
    const Rahmenfall f = GetParam();
    StahlbetonRahmen(f.S, f.B, f.q, f.H, 1);
    std::vector<std::string> meldungen;
    Laufergebnis lauf;
    const Ergebnisse eins = RechneImProzess(&meldungen, &lauf);
    ASSERT_EQ(eins.Status, "status: converged") << ::testing::PrintToString(meldungen);
    EXPECT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
    EXPECT_EQ(lauf.Protokoll.find("Teilschritt"), std::string::npos) << lauf.Protokoll;
    const auto summe = eins.ReaktionsSumme();
    EXPECT_NEAR(summe[0], -f.S * f.H, 0.01);
    EXPECT_NEAR(summe[1], f.S * f.B * 5.0 * f.q, 0.01);
    SetzeGlobalsZurueck();
    sektra2::SetzeSektra2Zurueck();
    StahlbetonRahmen(f.S, f.B, f.q, f.H, 2);
    const Ergebnisse zwei = RechneImProzess();
    ASSERT_EQ(zwei.Status, "status: converged");
    GleicheKnoten(eins, zwei);
}

INSTANTIATE_TEST_SUITE_P(Faelle, HalbeTragfaehigkeitTest,
                         ::testing::Values(Rahmenfall{"Vier_mal_zwei", 4, 2, 35.0, 10.0, 1},
                                           Rahmenfall{"Sechs_mal_zwei", 6, 2, 30.0, 10.0, 1},
                                           Rahmenfall{"Drei_mal_drei", 3, 3, 30.0, 5.0, 1}),
                         [](const auto& i) { return std::string(i.param.name); });

// Pinned frames with unequal bays (3–8 m) converge in one step without parts, as in two steps.
// The long beams' first solutions circle about their solutions and give the forces of their best
// pass, not of their start values (see KreisenderRiegelGibtSeinenBestenDurchgang), which would cut
// the step; and from the start values of the first half's equilibrium the long beams' first passes
// would fail under the added load of the second half, which would be cut again and again (up to
// four times the cost of two steps).
struct Feldrahmen {
    const char* name;
    int S;
    std::vector<double> felder;
    double q, H;
};

void PrintTo(const Feldrahmen& f, std::ostream* os) { *os << f.name; }

class UngleicheFelderTest : public Konvergenz, public ::testing::WithParamInterface<Feldrahmen> {};

TEST_P(UngleicheFelderTest, EinSchrittOhneTeileWieZwei)
{
    const Feldrahmen& f = GetParam();
    StahlbetonRahmen(f.S, f.felder, f.q, f.H, 1, true);
    std::vector<std::string> meldungen;
    Laufergebnis lauf;
    const Ergebnisse eins = RechneImProzess(&meldungen, &lauf);
    ASSERT_EQ(eins.Status, "status: converged") << ::testing::PrintToString(meldungen);
    EXPECT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
    EXPECT_EQ(lauf.Protokoll.find("Teilschritt"), std::string::npos) << lauf.Protokoll;
    double laenge = 0.0;
    for (double l : f.felder) laenge += l;
    const auto summe = eins.ReaktionsSumme();
    EXPECT_NEAR(summe[0], -f.S * f.H, 0.01);
    EXPECT_NEAR(summe[1], f.S * laenge * f.q, 0.01);
    SetzeGlobalsZurueck();
    sektra2::SetzeSektra2Zurueck();
    StahlbetonRahmen(f.S, f.felder, f.q, f.H, 2, true);
    const Ergebnisse zwei = RechneImProzess();
    ASSERT_EQ(zwei.Status, "status: converged");
    GleicheKnoten(eins, zwei);
}

INSTANTIATE_TEST_SUITE_P(Faelle, UngleicheFelderTest,
                         ::testing::Values(Feldrahmen{"Drei_mal_acht", 3, {7.0, 3.0, 4.0, 8.0, 4.5, 5.5, 7.5, 6.0}, 17.0, 5.0},
                                           Feldrahmen{"Vier_mal_acht", 4, {3.5, 7.5, 5.5, 4.5, 4.0, 5.0, 7.0, 4.5}, 29.6, 6.0}),
                         [](const auto& i) { return std::string(i.param.name); });

// A simply supported reinforced-concrete beam of two 4 m bars haunched from 0.30 × 0.50 at the
// supports to 0.30 × 0.80 at the middle (3 Ø20 at each face), under q over its 8 m: statically
// determinate, so its reactions are 4q and its moment at the middle q·8²/8 whatever its cracking
// (to 0.1 %: the cracked beam lengthens by some millimetres, which second order sees).
// The sub-steps at the pinned ends are divided, and the first part of a haunch is linearised about
// the forces at its start: about those at the end of the whole sub-step the ends of the bars would
// jump as the start moment crosses zero, and the run would end with bars without a solution of
// their own.
void StahlbetonVoutentraeger(double q, int schritte)
{
    R::NeuesModell(schritte);
    R::Stahlbetonbaustoffe(false);
    const double as = 3 * M_PI * 2.0 * 2.0 / 4;
    const int rand = R::Stahlbeton(0.30, 0.50, as), mitte = R::Stahlbeton(0.30, 0.80, as);
    const int a = R::Knoten(0.0, 0.0, R::Lager::Gelenk), m = R::Knoten(4.0, 0.0),
              e = R::Knoten(8.0, 0.0, R::Lager::RolleY);
    R::Stab(a, m, rand);
    StabListe[0].QNrE = mitte;
    R::Stab(m, e, mitte);
    StabListe[1].QNrE = rand;
    for (int s : {0, 1}) R::Stablast(s, Lastart::LinienlastGlobalY, q);
}

struct Voutenfall {
    const char* name;
    double q;
    int schritte;
};

void PrintTo(const Voutenfall& f, std::ostream* os) { *os << f.name; }

class StahlbetonVouteTest : public Konvergenz, public ::testing::WithParamInterface<Voutenfall> {};

TEST_P(StahlbetonVouteTest, KonvergiertMitDemMomentDerStatik)
{
    const Voutenfall f = GetParam();
    StahlbetonVoutentraeger(f.q, f.schritte);
    std::vector<std::string> meldungen;
    const Ergebnisse r = RechneImProzess(&meldungen);
    ASSERT_EQ(r.Status, "status: converged") << ::testing::PrintToString(meldungen);
    EXPECT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
    EXPECT_EQ(r.NichtEndliche(), 0);
    EXPECT_NEAR(std::abs(r.Reaktion(0)[1]), 4.0 * f.q, 0.01);
    EXPECT_NEAR(std::abs(r.Reaktion(2)[1]), 4.0 * f.q, 0.01);
    EXPECT_NEAR(std::abs(r.Kraefte(0, 4.0)[2]), 8.0 * f.q, 8e-3 * f.q);
    EXPECT_NEAR(std::abs(r.Kraefte(1, 0.0)[2]), 8.0 * f.q, 8e-3 * f.q);
}

INSTANTIATE_TEST_SUITE_P(Faelle, StahlbetonVouteTest,
                         ::testing::Values(Voutenfall{"EinSchritt", 20.0, 1}, Voutenfall{"ZweiSchritte", 20.0, 2},
                                           Voutenfall{"Halbe_Last", 10.0, 1}),
                         [](const auto& i) { return std::string(i.param.name); });

// A reinforced-concrete cantilever (beam section of the frames, 4 m) under three times the
// tip load it carries: its solutions find no state within the section's capacity, and each of
// them gives up after a few passes beyond it instead of using up its iterations, each of which
// costs the library's search of the failure state. The run ends without equilibrium and names
// the bar.
void StahlbetonKragarm(int schritte)
{
    R::NeuesModell(schritte);
    R::Stahlbetonbaustoffe(false);
    const int riegel = R::Stahlbeton(0.30, 0.50, 3 * M_PI * 2.0 * 2.0 / 4);
    const int a = R::Knoten(0.0, 0.0, R::Lager::Eingespannt), e = R::Knoten(4.0, 0.0);
    R::Stab(a, e, riegel);
    R::Knotenlast(e, KnotenlastArt::KraftY, 120.0);
}

TEST_F(Konvergenz, KragarmUeberDerTragfaehigkeitGibtBaldAuf)
{
    StahlbetonKragarm(1);
    IntEinstellungen[EinstPos::Protokoll] = 1;
    std::vector<std::string> meldungen;
    Laufergebnis lauf;
    const Ergebnisse r = RechneImProzess(&meldungen, &lauf);
    EXPECT_EQ(r.Status, "status: not converged");
    ASSERT_FALSE(meldungen.empty());
    EXPECT_NE(meldungen.front().find("Stäbe ohne Lösung: 0"), std::string::npos) << meldungen.front();
    const int stab = ZahlImProtokoll(lauf.Protokoll, "Anzahl Stab-Iterationen = ");
    const int fem = ZahlImProtokoll(lauf.Protokoll, "Anzahl FEM-Iterationen  = ");
    ASSERT_GT(fem, 0) << lauf.Protokoll;
    // A few passes per solution (all 21 and the 21 of the limited normal force before), and the
    // parts of the step end soon without progress (seven parts of 15 iterations each before).
    EXPECT_LE(stab, 4 * fem);
    EXPECT_LT(fem, 90);
}

// Bars whose passes circle within thirty times the limit, close to their solutions, are solved:
// their answers are not smooth to the limit. Left without solutions, they kept their old
// matrices and the frame iterated on: 42 iterations in its twenty steps.
TEST_F(Konvergenz, KreisendeDurchgaengeSindGeloest)
{
    StahlbetonRahmen(7, 7, 9.0, 14.0, 20, true);
    IntEinstellungen[EinstPos::Protokoll] = 1;
    std::vector<std::string> meldungen;
    Laufergebnis lauf;
    const Ergebnisse r = RechneImProzess(&meldungen, &lauf);
    ASSERT_EQ(r.Status, "status: converged");
    EXPECT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
    const int fem = ZahlImProtokoll(lauf.Protokoll, "Anzahl FEM-Iterationen  = ");
    ASSERT_GT(fem, 0) << lauf.Protokoll;
    EXPECT_LE(fem, 33);
}

// In five steps of 24 kN the second cannot be completed even in parts: the run ends there,
// with its message, instead of starting the later steps from a state without equilibrium.
TEST_F(Konvergenz, SchrittOhneGleichgewichtBeendetDenLauf)
{
    StahlbetonKragarm(5);
    std::vector<std::string> meldungen;
    Laufergebnis lauf;
    const Ergebnisse r = RechneImProzess(&meldungen, &lauf);
    EXPECT_EQ(r.Status, "status: not converged");
    EXPECT_EQ(lauf.Lastschritt, 2);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.front().rfind("Keine konvergente Lösung erreicht !", 0), 0u) << meldungen.front();
    EXPECT_NE(meldungen.front().find("Lastschritt 2 konnte auch in Teilschritten nur bis "), std::string::npos)
        << meldungen.front();
    EXPECT_EQ(lauf.Protokoll.find("Lastschritt 3"), std::string::npos);
}

std::string Dateiinhalt(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::stringstream t;
    t << in.rdbuf();
    return t.str();
}

// Beyond its capacity the frame ends without equilibrium: the message names the step, the
// share of its load that found an equilibrium and the bars with the highest utilisation, and
// the model file written after the run equals the one written before.
TEST_F(Konvergenz, UeberDerTragfaehigkeitMeldetDieVersagendenStaebe)
{
    StahlbetonRahmen(10, 1, 200.0, 10.0, 1);
    const std::string ordner = Testordner("ueber_tragfaehigkeit");
    SetzeRechenfaktoren(LastfallListe, LFKombiListe); // as the run sets them
    ASSERT_TRUE(SchreibeSystemDatei(ordner + "vorher.rxm"));
    std::vector<std::string> meldungen;
    Laufergebnis lauf;
    const Ergebnisse r = RechneImProzess(&meldungen, &lauf);
    EXPECT_EQ(r.Status, "status: not converged");
    EXPECT_FALSE(lauf.Erfolgreich);
    ASSERT_FALSE(meldungen.empty());
    const std::string& m = meldungen.front();
    // The last part ends without equilibrium or diverges, as the path through the parts goes.
    EXPECT_TRUE(m.find("Keine konvergente Lösung erreicht !") == 0 ||
                m.find("Max. Unbalanced Load zu groß, Divergenz-Kriterium überschritten !") == 0)
        << m;
    EXPECT_NE(m.find("Lastschritt 1 konnte auch in Teilschritten nur bis "), std::string::npos) << m;
    // The beams (every third bar from bar 2) fail first.
    const std::string a = "Höchste Ausnutzung (Stab: 1/γ) im letzten Gleichgewicht: ";
    const std::size_t p = m.find(a);
    ASSERT_NE(p, std::string::npos) << m;
    std::istringstream liste(m.substr(p + a.size()));
    int stab = -1;
    char doppelpunkt = 0;
    std::string ausnutzung;
    ASSERT_TRUE(static_cast<bool>(liste >> stab >> doppelpunkt >> ausnutzung));
    EXPECT_EQ(stab % 3, 2) << m;
    EXPECT_EQ(doppelpunkt, ':');
    ASSERT_TRUE(SchreibeSystemDatei(ordner + "nachher.rxm"));
    EXPECT_TRUE(Dateiinhalt(ordner + "vorher.rxm") == Dateiinhalt(ordner + "nachher.rxm"));
    std::filesystem::remove_all(ordner);
}

// A node held only by a tension-only hanger (its x and rotation held), its load reversed in the
// second step: the hanger goes slack once the load pushes, and the matrix turns singular.
// Beyond the equilibrium reached the frame has lost its stiffness: the run ends without
// equilibrium at the share of the step that still hangs, no error. (A matrix singular from the
// start stays an error: Lauf.RxcalcMeldetEineSingulaereMatrix.)
TEST_F(Konvergenz, SchlafferHaengerBeimLastwechselOhneGleichgewicht)
{
    R::NeuesModell(2);
    TLastverlauf& h = LastverlaufListe[0];
    h.LastschrittTyp = Verlaufsform::Benutzerdefiniert;
    h.LastschrittF[1] = 1;
    h.Lastschritte[1] = -100.0;
    h.Lastschritte[2] = 100.0;
    const int fest = R::Knoten(0.0, 2.0, R::Lager::Eingespannt);
    const int haengt = R::Knoten(0.0, 0.0);
    TKnoten& k = KnotenListe[haengt];
    k.xT = k.rT = 1;
    k.xS = k.rS = 1e16;
    R::Stab(fest, haengt, R::Linear(1e4, 1e5));
    StabListe[0].StabTyp = StabArt::NurZug;
    R::Knotenlast(haengt, KnotenlastArt::KraftY, -10.0); // pulls in step 1, pushes in step 2
    std::vector<std::string> meldungen;
    const Ergebnisse r = RechneImProzess(&meldungen);
    EXPECT_EQ(r.Status, "status: not converged");
    std::string alle;
    for (const std::string& m : meldungen) alle += m + "\n";
    EXPECT_NE(alle.find("Keine konvergente Lösung erreicht !"), std::string::npos) << alle;
    EXPECT_NE(alle.find("Lastschritt 2 konnte auch in Teilschritten nur bis "), std::string::npos) << alle;
    EXPECT_EQ(alle.find("Während der Iteration trat folgender Fehler auf"), std::string::npos) << alle;
}

} // namespace
} // namespace rahmex::test
