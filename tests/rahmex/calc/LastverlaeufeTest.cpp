/*
 * Checks how a load history's shape number and step count N become percentages per step, and how
 * those percentages become load factors. The table-driven cases run a freshly initialised history
 * through BerechneLastverlauf and compare its values and marks with hand-computed ones. Two single
 * tests cover marked points in a user-defined history and a shape number the computation doesn't
 * know. The remaining tests build a small model, whose curves must be computed first, and read
 * factors from SetLoadFactors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rahmex/calc/Lastverlaeufe.h"

namespace rahmex::test {
namespace {

// L and F both need N + 1 entries, because the test walks them with one index.
struct Form {
    const char* name;
    int form;
    int n;
    std::vector<double> L; // percent per step 0..N
    std::vector<int> F;
};

// The table cases run as suite Formen/Verlauf, so the plain Verlauf tests further down can use
// another fixture class.
class Verlauf : public ::testing::TestWithParam<Form> {};

TEST_P(Verlauf, ProzenteUndMarken)
{
    const Form f = GetParam();
    TLastverlauf h;
    StandardLastverlauf(h, f.n);
    // Set after the initialisation, whose straight line is the starting point the user-defined
    // case expects to keep.
    h.LastschrittTyp = f.form;
    BerechneLastverlauf(h, f.n);
    // A wrong size has to end the test here, before the loop indexes by it.
    ASSERT_EQ(h.Lastschritte.size(), f.L.size());
    for (std::size_t s = 0; s < f.L.size(); ++s) {
        EXPECT_NEAR(h.Lastschritte[s], f.L[s], 1e-9) << "Schritt " << s;
        EXPECT_EQ(h.LastschrittF[s], f.F[s]) << "Schritt " << s;
    }
}

// Values by hand: s/N; (s/N)²; 1 − (1 − s/N)²; 1 − (1 − s/N)³; stepwise through 0, 70 % at
// Round(N/4), 95 % at Round(0.55·N) and 100 %, straight between (N = 10: 0, 2, 6, 10; N = 1:
// a = b... the later assignment wins: 70 % at step 0, 95 % at step 1, then 100 %); user
// defined after linear keeps the line; sine: (2s/N)²/2 below N div 2, else 1 − (2(N − s)/N)^2.5/2.
const std::vector<int> Eins11(11, 1);
const std::vector<int> Ende11 = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
// Upper half for N = 10 only: S7(6) = (1 − 0.8^2.5 / 2) · 100 ≈ 71.38.
double S7(int s) { return (1 - std::pow(2.0 * (10 - s) / 10, 2.5) / 2) * 100; }

// Schrittweise2 and Schrittweise10 pin the rounding of halves to the even number: 0.5 gives step
// 0, 2.5 step 2 and 5.5 step 6. Rounding 0.5 up would put 95 % over the 70 % at step 1. Sinus1
// pins the start at 0, where the upper branch would give 1 − 2^2.5 / 2 ≈ −1.83. The names become
// test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Formen, Verlauf,
    ::testing::Values(
        Form{"Linear10", 1, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, Ende11},
        Form{"Quadratisch10", 2, 10, {0, 1, 4, 9, 16, 25, 36, 49, 64, 81, 100}, Eins11},
        Form{"UmgedrehteParabel10", 3, 10, {0, 19, 36, 51, 64, 75, 84, 91, 96, 99, 100}, Eins11},
        Form{"UmgedrehteKubisch10", 4, 10, {0, 27.1, 48.8, 65.7, 78.4, 87.5, 93.6, 97.3, 99.2, 99.9, 100}, Eins11},
        Form{"Schrittweise10", 5, 10, {0, 35, 70, 76.25, 82.5, 88.75, 95, 96.25, 97.5, 98.75, 100},
             {1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}},
        Form{"Benutzer10", 6, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, Ende11},
        Form{"Sinus10", 7, 10, {0, 2, 8, 18, 32, 50, S7(6), S7(7), S7(8), S7(9), 100}, Eins11},
        Form{"Linear1", 1, 1, {0, 100}, {1, 1}}, Form{"Quadratisch1", 2, 1, {0, 100}, {1, 1}},
        Form{"UmgedrehteParabel1", 3, 1, {0, 100}, {1, 1}}, Form{"UmgedrehteKubisch1", 4, 1, {0, 100}, {1, 1}},
        Form{"Schrittweise1", 5, 1, {70, 100}, {1, 1}}, Form{"Benutzer1", 6, 1, {0, 100}, {1, 1}},
        Form{"Sinus1", 7, 1, {0, 100}, {1, 1}},
        Form{"Schrittweise2", 5, 2, {70, 95, 100}, {1, 1, 1}},
        Form{"Sinus4", 7, 4, {0, 12.5, 50, (1 - std::pow(0.5, 2.5) / 2) * 100, 100}, {1, 1, 1, 1, 1}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Verlauf, BenutzerdefiniertInterpoliertZwischenMarken)
{
    TLastverlauf h;
    StandardLastverlauf(h, 6);
    h.LastschrittTyp = Verlaufsform::Benutzerdefiniert;
    h.Lastschritte[2] = 80;
    // Without the mark, step 2 would be interpolated over. With it, the lines run 0 to 80 in two
    // steps of 40, then 80 to 100 in four steps of 5.
    h.LastschrittF[2] = 1;
    BerechneLastverlauf(h, 6);
    const double erwartet[] = {0, 40, 80, 85, 90, 95, 100};
    for (int s = 0; s <= 6; ++s) EXPECT_DOUBLE_EQ(h.Lastschritte[static_cast<std::size_t>(s)], erwartet[s]);
}

TEST(Verlauf, UnbekannteFormBleibt)
{
    TLastverlauf h;
    StandardLastverlauf(h, 4);
    h.LastschrittTyp = 9;
    // Differs from the linear 25, so a recomputation would show.
    h.Lastschritte[1] = 77;
    BerechneLastverlauf(h, 4);
    EXPECT_EQ(h.Lastschritte[1], 77);
}

struct Modell {
    platform::Sammlung<TLastfall> faelle;
    platform::Sammlung<TLastverlauf> verlaeufe;
    TBerechnungsparameter p;
    Modell(int n)
    {
        p.AnzLastschritte = n;
        for (int form : {1, 2}) {
            TLastverlauf& h = verlaeufe.Add();
            StandardLastverlauf(h, n);
            h.LastschrittTyp = form;
        }
        // Until this call history 1 still holds the initial straight line, not its quadratic
        // values.
        BerechneLastverlaeufe(verlaeufe, n);
        faelle.Add();
        faelle.Add().Lastverlauf = 1;
    }
};

TEST(SetLoadFactors, ZehnSchritte)
{
    Modell m(10);
    m.p.LVSchwinden = 1;
    m.p.LVVorspannung = 0;
    m.p.LVKriechen = 2; // history 1
    Schrittfaktoren f = SetLoadFactors(1, m.faelle, m.verlaeufe, m.p);
    EXPECT_DOUBLE_EQ(m.faelle[0].AktLastfaktor, 0.1);
    EXPECT_DOUBLE_EQ(m.faelle[1].AktLastfaktor, 0.01);
    EXPECT_EQ(m.faelle[0].AlterLastfaktor, 0.0);
    EXPECT_DOUBLE_EQ(f.Lastfaktor, 0.1);
    f = SetLoadFactors(5, m.faelle, m.verlaeufe, m.p);
    // The old factor is the one left by the previous call (step 1), not that of step 4, which
    // would be 0.4.
    EXPECT_DOUBLE_EQ(m.faelle[0].AlterLastfaktor, 0.1);
    EXPECT_DOUBLE_EQ(m.faelle[1].AktLastfaktor, 0.25);
    EXPECT_DOUBLE_EQ(f.FaktorSchwinden, 0.25);
    EXPECT_DOUBLE_EQ(f.FaktorVorspannung, 0.5);
    EXPECT_DOUBLE_EQ(f.FaktorKriechen, 0.25);
    // Creep index 0 names no history, so creep acts in full at each step.
    m.p.LVKriechen = 0;
    EXPECT_DOUBLE_EQ(SetLoadFactors(5, m.faelle, m.verlaeufe, m.p).FaktorKriechen, 1.0);
}

// With a single load step every load case has the factor 1, whatever its history; the three
// step factors still come from step 1 of their histories.
TEST(SetLoadFactors, EinSchritt)
{
    Modell m(1);
    // Overwritten after the model computed its curves; 40 instead of 100 separates the fixed
    // factor 1 of the load cases from the looked-up 0.4.
    m.verlaeufe[1].Lastschritte[1] = 40;
    m.p.LVSchwinden = 1;
    const Schrittfaktoren f = SetLoadFactors(1, m.faelle, m.verlaeufe, m.p);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m.faelle[i].AktLastfaktor, 1.0);
        EXPECT_EQ(m.faelle[i].AlterLastfaktor, 0.0);
    }
    EXPECT_DOUBLE_EQ(f.FaktorSchwinden, 0.4);
}

TEST(SetLoadFactors, UngueltigerVerlaufWirftAus)
{
    Modell m(10);
    // Only histories 0 and 1 exist.
    m.faelle[1].Lastverlauf = 5;
    EXPECT_THROW(SetLoadFactors(1, m.faelle, m.verlaeufe, m.p), std::out_of_range);
}

} // namespace
} // namespace rahmex::test
