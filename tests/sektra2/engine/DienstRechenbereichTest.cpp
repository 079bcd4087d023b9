// Working sections of their own: a call leaves its working section as it found it, and the
// stiffness, safety factor, stresses and design of an area equal those of the library's working
// section bit for bit, also with two areas in use at the same time.
#include "DienstTestHilfen.h"

#include <array>
#include <thread>
#include <vector>

using namespace diensttest;

namespace {

// 30 × 50 cm with 3 Ø20 at the top and 2 Ø20 at the bottom: its ideal centroid lies off the
// polygons' centroid, so the safety iteration moves the section.
int Unsymmetrisch()
{
    // CreateRQuerschnitt writes to zo and zu; nothing here reads them. The area 1.5 · Zwei20()
    // stands for three bars, as Zwei20() is that of two.
    double zo = 0.0, zu = 0.0;
    return sektra2::CreateRQuerschnitt(0.3, 0.5, 0.0, 0.0, 0.05, 0.05, 1.5 * Zwei20(), Zwei20(), 0.0, Beton(), Stahl(),
                                       "", -3.5, -2.0, 25.0, -5.0, 100.0, 0, 0, 0.0, 0.0, 0.0, 0.0, &zo, &zu);
}

// Flattens the coordinates of the points and then the Eps0 of both group lists into one vector.
// Comparing two such snapshots with == allows no tolerance, so even a rounding remainder from
// moving the section and moving it back would show.
std::vector<double> Lage(const sektra2::QuerschnittsListen& q)
{
    std::vector<double> w;
    for (const auto& p : q.Pkt) {
        w.push_back(p->yReal);
        w.push_back(p->zReal);
    }
    for (const auto& g : q.Gruppe) w.push_back(g->Eps0);
    for (const auto& b : q.BewGr) w.push_back(b->Eps0);
    return w;
}

// Tangent values of one call, with the matrix carried in and out.
struct Antwort {
    // N and M have no default, so an Antwort starts as {N, M} with the rest at zero. The services
    // get the address of both and may write to them, which is why they belong to the comparison.
    double N, M, Eps0 = 0.0, Kz = 0.0;
    double EI = 0, k0 = 0, deps_dM = 0, EA = 0, eps0 = 0, dkz_dN = 0;
    std::array<double, 4> J{};
    int ok = -1;
    // Compares each field exactly, the matrix and the return value included; a NaN in any of them
    // makes two answers unequal.
    bool operator==(const Antwort&) const = default;
};

// Every call starts from a new Antwort with a zero plane and a zero matrix, so no start value
// passes from one pair of forces to the next.
Antwort Global(int i, double N, double M)
{
    Antwort a{N, M};
    a.ok = GetStiffnessStartSektra2(i, i, &a.N, &a.M, &a.Eps0, &a.Kz, &a.EI, &a.k0, &a.deps_dM, &a.EA, &a.eps0,
                                    &a.dkz_dN, 0.0, 1.0, 1.0, 1.0, nullptr, a.J.data());
    return a;
}

// The counterpart of Global on area b. Apart from b the arguments have to stay the same as there,
// or the exact comparison of the two loses its meaning.
Antwort ImBereich(Sektra2Rechenbereich* b, int i, double N, double M)
{
    Antwort a{N, M};
    a.ok = GetStiffnessBereichSektra2(b, i, i, &a.N, &a.M, &a.Eps0, &a.Kz, &a.EI, &a.k0, &a.deps_dM, &a.EA, &a.eps0,
                                      &a.dkz_dN, 0.0, 1.0, 1.0, 1.0, nullptr, a.J.data());
    return a;
}

// Forces from the linear range to beyond failure (kN, kNm).
const std::array<std::array<double, 2>, 5> Kraefte{{{-100.0, 20.0}, {-800.0, 150.0}, {200.0, 90.0}, {-1500.0, -210.0},
                                                    {-500.0, 400.0}}};

class Rechenbereich : public DienstFixture {};

TEST_F(Rechenbereich, SicherheitLaesstDenArbeitsquerschnittUnveraendert)
{
    const int i = Unsymmetrisch();
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1.0, 1.0, 1.0), 1);
    // The snapshot must follow the copy, which fills the working section, and precede the safety
    // call.
    const std::vector<double> vorher = Lage(sektra2::ArbeitsQuerschnitt);
    double gamma = 0, eps0 = 0, ky = 0, kz = 0, dkz = 0;
    ASSERT_EQ(GetGammaSektra2(i, -600.0, 180.0, 0.0, &gamma, &eps0, &ky, &kz, &dkz), 1);
    EXPECT_GT(gamma, 0.0);
    EXPECT_EQ(Lage(sektra2::ArbeitsQuerschnitt), vorher);
}

TEST_F(Rechenbereich, SteifigkeitWieImArbeitsquerschnitt)
{
    const int i = Unsymmetrisch();
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1.0, 1.0, 1.0), 1);
    std::int32_t v = 0;
    double w[10];
    ASSERT_EQ(GetLinStiffnessSektra2(i, &v, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6], &w[7], &w[8], &w[9]), 1);
    Sektra2Rechenbereich* b = NewSektra2Rechenbereich();
    // The same factors as in the copy to the library's working section above, so that both
    // calculations start from equal sections.
    ASSERT_EQ(Copy_KSektra2_to_Bereich(b, i, 1.0, 1.0, 1.0), 1);
    for (const auto& [N, M] : Kraefte) EXPECT_TRUE(ImBereich(b, i, N, M) == Global(i, N, M)) << N << " " << M;
    // Only one section is built in this test; index 7 names none, and the copy reports this with
    // 0.
    EXPECT_EQ(Copy_KSektra2_to_Bereich(b, 7, 1.0, 1.0, 1.0), 0);
    FreeSektra2Rechenbereich(b);
}

TEST_F(Rechenbereich, ZweiBereicheZugleich)
{
    const int i = Unsymmetrisch();
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1.0, 1.0, 1.0), 1);
    std::int32_t v = 0;
    double w[10];
    ASSERT_EQ(GetLinStiffnessSektra2(i, &v, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6], &w[7], &w[8], &w[9]), 1);
    // The expected answers are computed before any thread starts, on the library's working
    // section.
    std::vector<Antwort> erwartet;
    for (const auto& [N, M] : Kraefte) erwartet.push_back(Global(i, N, M));

    std::array<std::vector<Antwort>, 2> ergebnis;
    // Each thread creates, fills and frees its own area and appends only to the vector of its
    // number t, so the results need no lock.
    auto rechne = [&](int t) {
        Sektra2Rechenbereich* b = NewSektra2Rechenbereich();
        Copy_KSektra2_to_Bereich(b, i, 1.0, 1.0, 1.0);
        // The copy is made once, before the 20 rounds: a stiffness call that left the area changed
        // would show as a difference in a later round.
        for (int runde = 0; runde < 20; ++runde)
            for (const auto& [N, M] : Kraefte) ergebnis[static_cast<std::size_t>(t)].push_back(ImBereich(b, i, N, M));
        FreeSektra2Rechenbereich(b);
    };
    std::thread a(rechne, 0), c(rechne, 1);
    a.join();
    c.join();
    for (const auto& e : ergebnis) {
        ASSERT_EQ(e.size(), 20 * erwartet.size());
        // The answers repeat in the order of Kraefte, five to a round: k = 7 is compared with
        // erwartet[2], the pair 200 / 90.
        for (std::size_t k = 0; k < e.size(); ++k) EXPECT_TRUE(e[k] == erwartet[k % erwartet.size()]) << k;
    }
}


// Safety factor, edge stresses and design of one call, each with its start values carried in.
struct Ergebnisantwort {
    double Gamma = 0, Eps0 = 0, Ky = 0, Kz = 0, DKZ = 0, Alpha = 0;
    std::array<double, 4> S0{}, S1{}, S1Ebene{};
    double As = 0, Faktor = 1.0, GammaB = 0, D1 = 0, D2 = 0, D3 = 0;
    // One return value for each of the five calls in Ergebnisse, compared like the numbers.
    std::array<int, 5> ok{};
    bool operator==(const Ergebnisantwort&) const = default;
};

// The three services for N, M on section i: through the library's exports (b null) or on area b.
Ergebnisantwort Ergebnisse(Sektra2Rechenbereich* b, int i, double N, double M)
{
    Ergebnisantwort a;
    auto& s0 = a.S0;
    auto& s1 = a.S1;
    auto& se = a.S1Ebene;
    // Both branches make the same calls in the same order. The design comes last because it leaves
    // its factor in the section, where the calls for the next pair of forces find it.
    if (b == nullptr) {
        a.ok[0] = GetGammaStartSektra2(i, N, M, 0.0, &a.Gamma, &a.Eps0, &a.Ky, &a.Kz, &a.DKZ, &a.Alpha);
        a.ok[1] = GetSpannungSektra2(i, N, M, 0.0, 0.0, &s0[0], &s0[1], &s0[2], &s0[3], 0);
        a.ok[2] = GetSpannungSektra2(i, N, M, 0.0, 0.0, &s1[0], &s1[1], &s1[2], &s1[3], 1);
        a.ok[3] = GetSpannungSektra2(i, N, M, -0.4, 3.0, &se[0], &se[1], &se[2], &se[3], 1);
        // With the concrete area 0.15 m² the bounds of 0.1 % and 4 % are 1.5 cm² and 60 cm². Both
        // indices are i, so there is no haunch.
        a.ok[4] = GetBemessungSektra2(i, i, N, M, 0.0, 0.1, 4.0, 0.15, &a.As, &a.Faktor, &a.GammaB, &a.D1, &a.D2, &a.D3);
    } else {
        a.ok[0] = GetGammaBereichSektra2(b, i, N, M, 0.0, &a.Gamma, &a.Eps0, &a.Ky, &a.Kz, &a.DKZ, &a.Alpha);
        a.ok[1] = GetSpannungBereichSektra2(b, i, N, M, 0.0, 0.0, &s0[0], &s0[1], &s0[2], &s0[3], 0);
        a.ok[2] = GetSpannungBereichSektra2(b, i, N, M, 0.0, 0.0, &s1[0], &s1[1], &s1[2], &s1[3], 1);
        a.ok[3] = GetSpannungBereichSektra2(b, i, N, M, -0.4, 3.0, &se[0], &se[1], &se[2], &se[3], 1);
        a.ok[4] = GetBemessungBereichSektra2(b, i, i, N, M, 0.0, 0.1, 4.0, 0.15, &a.As, &a.Faktor, &a.GammaB, &a.D1,
                                             &a.D2, &a.D3);
    }
    return a;
}

TEST_F(Rechenbereich, SicherheitSpannungenBemessungWieImArbeitsquerschnitt)
{
    const int i = Unsymmetrisch();
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1.0, 1.0, 1.0), 1);
    Sektra2Rechenbereich* b = NewSektra2Rechenbereich();
    ASSERT_EQ(Copy_KSektra2_to_Bereich(b, i, 1.0, 1.0, 1.0), 1);
    // The design factor of one pair carries over to the next on both sides. The answers can agree
    // only because both sections start from fresh copies and see the pairs in the same order.
    for (const auto& [N, M] : Kraefte) {
        const Ergebnisantwort g = Ergebnisse(nullptr, i, N, M);
        EXPECT_TRUE(Ergebnisse(b, i, N, M) == g) << N << " " << M;
        // Only the safety factor has to succeed for each pair; the other return values merely have
        // to agree, as some forces lie beyond failure.
        EXPECT_EQ(g.ok[0], 1) << N << " " << M;
    }
    // A bad index answers 0 in both.
    double gamma = 1.0, dkz = 0.0;
    EXPECT_EQ(GetGammaBereichSektra2(b, 7, -100.0, 20.0, 0.0, &gamma, nullptr, nullptr, nullptr, &dkz, nullptr), 0);
    // A null area is refused in the same way, even with a valid index.
    EXPECT_EQ(GetGammaBereichSektra2(nullptr, i, -100.0, 20.0, 0.0, &gamma, nullptr, nullptr, nullptr, &dkz, nullptr), 0);
    FreeSektra2Rechenbereich(b);
}

TEST_F(Rechenbereich, SpannungenSetzenNurDieGrenzeDesBereichs)
{
    const int i = Unsymmetrisch();
    // A value other than the 30 that the library's stress service leaves behind, so that a write
    // to the global limit can be seen.
    sektra2::MaxIterationen = 120;
    Sektra2Rechenbereich* b = NewSektra2Rechenbereich();
    ASSERT_EQ(Copy_KSektra2_to_Bereich(b, i, 1.0, 1.0, 1.0), 1);
    double s[4];
    ASSERT_EQ(GetSpannungBereichSektra2(b, i, -500.0, 100.0, 0.0, 0.0, &s[0], &s[1], &s[2], &s[3], 0), 1);
    EXPECT_EQ(sektra2::MaxIterationen, 120);
    // The library's service comes second because it overwrites the 120 that the check above relies
    // on.
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1.0, 1.0, 1.0), 1);
    ASSERT_EQ(GetSpannungSektra2(i, -500.0, 100.0, 0.0, 0.0, &s[0], &s[1], &s[2], &s[3], 0), 1);
    EXPECT_EQ(sektra2::MaxIterationen, 30);
    FreeSektra2Rechenbereich(b);
}

TEST_F(Rechenbereich, ErgebnisseInZweiBereichenZugleich)
{
    const int i = Unsymmetrisch();
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1.0, 1.0, 1.0), 1);
    std::vector<Ergebnisantwort> erwartet;
    for (const auto& [N, M] : Kraefte) erwartet.push_back(Ergebnisse(nullptr, i, N, M));

    std::array<std::vector<Ergebnisantwort>, 2> ergebnis;
    auto rechne = [&](int t) {
        Sektra2Rechenbereich* b = NewSektra2Rechenbereich();
        for (int runde = 0; runde < 5; ++runde) {
            // The design leaves its factor in the working section: every round starts afresh.
            Copy_KSektra2_to_Bereich(b, i, 1.0, 1.0, 1.0);
            for (const auto& [N, M] : Kraefte) ergebnis[static_cast<std::size_t>(t)].push_back(Ergebnisse(b, i, N, M));
        }
        FreeSektra2Rechenbereich(b);
    };
    std::thread a(rechne, 0), c(rechne, 1);
    a.join();
    c.join();
    for (const auto& e : ergebnis) {
        ASSERT_EQ(e.size(), 5 * erwartet.size());
        // Every round has to reproduce the whole sequence of expected answers, design factors
        // included: k = 12 is the third pair of the third round, compared with erwartet[2].
        for (std::size_t k = 0; k < e.size(); ++k) EXPECT_TRUE(e[k] == erwartet[k % erwartet.size()]) << k;
    }
}

} // namespace
