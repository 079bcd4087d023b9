// The global system as a band: reverse Cuthill–McKee positions of the nodes, the band solve
// against SolveMatrixGauss on the full matrix (to the bit), and frames numbered both ways.
#include <gtest/gtest.h>

#include <cstring>

#include "LaufModell.h"
#include "rahmex/calc/Bandmatrix.h"
#include "rahmex/calc/Gesamtsystem.h"
#include "rahmex/calc/Gleichgewicht.h"
#include "rahmex/calc/Rechenlastfaelle.h"
#include "tavolo/Gleichungsloeser.h"

namespace rahmex::test {
namespace {

bool Bitgleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Frame of `felder` bays and `geschosse` storeys (clamped feet, wind at every storey, load on
// the beams); nodes numbered storey by storey or column by column.
struct Rahmen {
    LaufModell m;
    int geschosse, felder;
    Rahmen(int g, int f, bool spaltenweise) : geschosse(g), felder(f)
    {
        const int stuetze = m.Linear(8e4, 4.8e6), riegel = m.Linear(1.6e5, 5.4e6);
        std::vector<int> nr(static_cast<std::size_t>((g + 1) * (f + 1)));
        auto stelle = [&](int s, int k) { return static_cast<std::size_t>(s * (f + 1) + k); };
        if (spaltenweise) {
            for (int k = 0; k <= f; ++k)
                for (int s = 0; s <= g; ++s) nr[stelle(s, k)] = m.NeuerKnoten(6.0 * k, 3.5 * s, s == 0);
        } else {
            for (int s = 0; s <= g; ++s)
                for (int k = 0; k <= f; ++k) nr[stelle(s, k)] = m.NeuerKnoten(6.0 * k, 3.5 * s, s == 0);
        }
        for (int s = 1; s <= g; ++s) {
            for (int k = 0; k <= f; ++k) m.Stab(nr[stelle(s - 1, k)], nr[stelle(s, k)], stuetze);
            for (int k = 0; k < f; ++k) {
                const int b = m.Staebe.Count();
                m.Stab(nr[stelle(s, k)], nr[stelle(s, k + 1)], riegel);
                m.Stablast(b, Lastart::LinienlastGlobalY, 25.0);
            }
            m.Knotenlast(nr[stelle(s, 0)], KnotenlastArt::KraftX, -15.0);
        }
    }
};

// Assembles the first iteration of the first step of the frame with the band of its bars.
void Baue(Rahmen& r, Gesamtsystem& g)
{
    ASSERT_TRUE(r.m.Vorbereiten());
    AllocGlobalArrays(g, r.m.Knoten, r.m.Staebe);
    Rechenlauf lauf{r.m.Warnungen, r.m.AktSektra2Nr, r.m.Abbrechen, r.m.Stoppen};
    lauf.Bibliothek = &r.m.Bibliothek;
    Rechenmodell rm = r.m.Modell();
    StabUmgebung u = StabUmgebungVon(rm, lauf);
    ASSERT_TRUE(AssembleSystem(g, 1, 1, rm, u));
}

// The band solve equals SolveMatrixGauss on the same matrix in full, to the bit.
void VergleicheMitVoll(Gesamtsystem& g)
{
    std::vector<double> voll = g.K.Dicht();
    std::vector<double> r(static_cast<std::size_t>(g.n)), x(static_cast<std::size_t>(g.n));
    for (int i = 0; i < g.n; ++i) r[static_cast<std::size_t>(g.Zeile(i))] = g.R[static_cast<std::size_t>(i)];
    ASSERT_EQ(SolveMatrixGauss(voll.data(), x.data(), r.data(), g.n), 0);
    ASSERT_EQ(g.Loese(), 0);
    for (int i = 0; i < g.n; ++i)
        EXPECT_TRUE(Bitgleich(g.du[static_cast<std::size_t>(i)], x[static_cast<std::size_t>(g.Zeile(i))]))
            << i << ": " << g.du[static_cast<std::size_t>(i)] << " / " << x[static_cast<std::size_t>(g.Zeile(i))];
}

class BandUndVoll : public ::testing::TestWithParam<bool> {};

TEST_P(BandUndVoll, BandloesungBitgleichMitVollerLoesung)
{
    Rahmen r(10, 3, GetParam());
    Gesamtsystem g;
    Baue(r, g);
    VergleicheMitVoll(g);
}

// Both numberings give the same band (the frame's own: one storey of nodes apart) and the same
// displacements within rounding; the user's order of the degrees of freedom is kept. The
// numbering by storeys is the user's own: K stands as assembled.
TEST(BandUndVoll, BeideNummerierungenGleichesBandUndGleicheWege)
{
    Rahmen a(10, 3, false), b(10, 3, true);
    Gesamtsystem ga, gb;
    Baue(a, ga);
    Baue(b, gb);
    EXPECT_EQ(ga.K.b, gb.K.b);
    EXPECT_EQ(ga.K.b, 3 * 4 + 2);
    for (int i = 0; i < a.m.Knoten.Count(); ++i) EXPECT_EQ(ga.Stelle[static_cast<std::size_t>(i)], i);
    ASSERT_EQ(ga.Loese(), 0);
    ASSERT_EQ(gb.Loese(), 0);
    for (int s = 0; s <= 10; ++s)
        for (int k = 0; k <= 3; ++k) {
            const std::size_t ia = static_cast<std::size_t>(3 * (s * 4 + k)), ib = static_cast<std::size_t>(3 * (k * 11 + s));
            for (std::size_t d = 0; d < 3; ++d)
                EXPECT_NEAR(ga.du[ia + d], gb.du[ib + d], 1e-9 * (1.0 + std::abs(ga.du[ia + d]))) << s << " " << k;
        }
}

INSTANTIATE_TEST_SUITE_P(Nummerierung, BandUndVoll, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? std::string("Spaltenweise") : std::string("Geschossweise"); });

// A 320-node frame (8 columns, 40 storeys) numbered column by column gets the band of the
// numbering storey by storey; the storage grows with b·n, not n².
TEST(KnotenStellen, GrosserRahmenBandUnabhaengigVonDerNummerierung)
{
    const int G = 39, F = 7; // 40 × 8 = 320 nodes
    auto paare = [&](bool spaltenweise) {
        auto nr = [&](int s, int k) { return spaltenweise ? k * (G + 1) + s : s * (F + 1) + k; };
        std::vector<std::pair<int, int>> p;
        for (int s = 1; s <= G; ++s) {
            for (int k = 0; k <= F; ++k) p.emplace_back(nr(s - 1, k), nr(s, k));
            for (int k = 0; k < F; ++k) p.emplace_back(nr(s, k), nr(s, k + 1));
        }
        return p;
    };
    const int n = (G + 1) * (F + 1);
    for (bool spaltenweise : {false, true}) {
        const auto p = paare(spaltenweise);
        const std::vector<int> stelle = KnotenStellen(n, p);
        std::vector<int> belegt(static_cast<std::size_t>(n), 0);
        for (int s : stelle) ++belegt[static_cast<std::size_t>(s)];
        for (int b : belegt) EXPECT_EQ(b, 1); // a permutation
        int abstand = 0;
        for (const auto& [a, e] : p)
            abstand = std::max(abstand, std::abs(stelle[static_cast<std::size_t>(a)] - stelle[static_cast<std::size_t>(e)]));
        EXPECT_LE(abstand, F + 3) << spaltenweise; // the frame's own: F + 1
        EXPECT_LT(abstand, G) << spaltenweise;     // numbered by columns: G + 1
    }
}

// Nodes without bars and separate parts are numbered too.
TEST(KnotenStellen, GetrennteTeileUndEinzelneKnoten)
{
    const std::vector<int> s = KnotenStellen(5, {{0, 3}, {3, 4}, {9, 1}, {2, 2}});
    std::vector<int> sortiert = s;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(sortiert, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(std::abs(s[0] - s[3]), 1);
    EXPECT_EQ(std::abs(s[3] - s[4]), 1);
}

// A zero pivot that SolveMatrixGauss repairs by adding a row: the band gives its answer.
TEST(LoeseBandGauss, PivotreparaturWieVolleLoesung)
{
    const double w[4][4] = {{0, 2, 0, 0}, {1, 1, 3, 0}, {0, 1, 4, 1}, {0, 0, 1, 5}};
    Bandmatrix A;
    A.Dimensioniere(4, 1);
    std::vector<double> voll(16);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            voll[static_cast<std::size_t>(4 * r + c)] = w[r][c];
            if (A.ImBand(r, c)) A(r, c) = w[r][c];
        }
    double R1[4] = {1, 2, 3, 4}, R2[4] = {1, 2, 3, 4}, X1[4], X2[4];
    ASSERT_EQ(SolveMatrixGauss(voll.data(), X1, R1, 4), 0);
    ASSERT_EQ(LoeseBandGauss(A, X2, R2), 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Bitgleich(X1[i], X2[i])) << i;
}

TEST(LoeseBandGauss, SingulaerWieVolleLoesung)
{
    Bandmatrix A;
    A.Dimensioniere(3, 1);
    A(0, 0) = 1, A(0, 1) = 1, A(1, 0) = 1, A(1, 1) = 1, A(2, 2) = 0;
    double R[3] = {1, 1, 1}, X[3];
    EXPECT_EQ(LoeseBandGauss(A, X, R), 2);
}

// The row whose pivot vanished: after the elimination (rows 0, 1 dependent), in the middle of
// the band with nothing below it, and none for a solvable system.
TEST(LoeseBandGauss, NenntDieZeileDesVerschwundenenPivots)
{
    struct Fall {
        double d[3];
        double neben;   // the entries (0, 1) and (1, 0)
        int zeile;
    };
    for (const Fall& f : {Fall{{1, 1, 5}, 1.0, 1}, Fall{{2, 0, 3}, 0.0, 1}, Fall{{2, 3, 0}, 0.0, 2},
                          Fall{{2, 3, 4}, 1.0, -1}}) {
        Bandmatrix A;
        A.Dimensioniere(3, 1);
        A(0, 0) = f.d[0], A(1, 1) = f.d[1], A(2, 2) = f.d[2], A(0, 1) = A(1, 0) = f.neben;
        double R[3] = {1, 1, 1}, X[3];
        int zeile = 7;
        const std::int32_t e = LoeseBandGauss(A, X, R, &zeile);
        EXPECT_EQ(e != 0, f.zeile >= 0) << f.zeile;
        EXPECT_EQ(zeile, f.zeile);
    }
}

} // namespace
} // namespace rahmex::test
