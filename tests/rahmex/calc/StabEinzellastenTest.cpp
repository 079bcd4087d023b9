// Reinforced-concrete bars with many items along them: the stiffness found at the end of one
// sub-step carries over an item that leaves the forces of the section unchanged, and is asked
// for again behind an item that changes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>

#include "StahlbetonStab.h"
#include "rahmex/calc/Ergebnispunkt.h"
#include "rahmex/model/Lastarten.h"

namespace rahmex::test {
namespace {

struct EinzellastStab {
    TVektor6 F{};
    int Anfragen = 0;     // library requests of the last solution
    int Segmente = 0;     // parts between the items
    int Teilschritte = 0; // sub-steps of the undivided segments
    bool konvergiert = false;
};

// A clamped bar of 5 m with 10 cm² at each face, its end node moved down 10 mm and turned by
// 2 mrad (well into the cracked range, N about 430 kN of tension), with the items that `lasten`
// places on it; the end forces after four solutions from the converged start values, as the
// equilibrium iteration asks for them. An inclined bar (neigung, rad) rises to its end, which
// moves 10 mm across it.
EinzellastStab LoeseEinzellastStab(const std::function<void(StabTestModell&, TStab&)>& lasten, bool voute = false,
                                   double neigung = 0.0)
{
    StahlbetonStab t;
    const int qn = t.Querschnitt(10.0);
    TStab& s = t.m.StabZwischen(0.0, 0.0, 5.0 * std::cos(neigung), 5.0 * std::sin(neigung), qn);
    if (voute) {
        // haunched from 10 to 20 cm² at each face
        const int qE = t.Querschnitt(20.0);
        s.QNrE = qE;
        s.Gevoutet = true;
        t.bib.VouteSteifigkeit(t.m.Querschnitte[qn].Sektra2Nr, t.m.Querschnitte[qE].Sektra2Nr, s.v, t.m.Lauf.Faktoren,
                               s.PolynomVoute);
        t.m.AktSektra2Nr = -1;
    }
    lasten(t.m, s);
    EinzellastStab e;
    if (!t.m.Init(0)) return e;
    t.m.Knoten[1].wX = 10e-3 * std::sin(neigung);
    t.m.Knoten[1].wY = -10e-3 * std::cos(neigung);
    t.m.Knoten[1].phiR = 2e-3;
    TMatrix6x6 K;
    for (int i = 0; i < 4; ++i) {
        t.bib.Anfragen = 0;
        t.m.Matrix(0, K, e.F);
    }
    e.Anfragen = t.bib.Anfragen;
    e.Segmente = static_cast<int>(s.TeilDX.size());
    for (int a : s.TeilAnz) e.Teilschritte += a;
    e.konvergiert = !s.StabNichtKonvergiert && !s.FalscheBiegesteifigkeit;
    return e;
}

// The line load's 50 kN as n equal point loads across the bar at the middles of equal parts.
void Punktlasten(StabTestModell& m, TStab& s, int n)
{
    for (int i = 0; i < n; ++i)
        m.Last(s, Lastart::EinzelkraftLokalY, 0.0, 50.0 / n, 5.0 * (i + 0.5) / n, -1.0, 0);
}

double Groesste(const TVektor6& F)
{
    double g = 0.0;
    for (int i = 1; i <= 6; ++i) g = std::max(g, std::abs(F[i]));
    return g;
}

// End forces of the integration that asked the library again at every segment start.
struct PunktlastFall {
    const char* name;
    int n;
    double F[6];
};

void PrintTo(const PunktlastFall& f, std::ostream* os) { *os << f.name; }

class StahlbetonPunktlasten : public ::testing::TestWithParam<PunktlastFall> {};

// Point loads across the bar leave N and M as they are: each sub-step takes the stiffness that
// the one before found for its end, so the library is asked about once per sub-step instead of
// twice per segment. The end forces are those of asking again, within the library's tolerance,
// and those of the line load the point loads stand for, within the coarser line-load division.
TEST_P(StahlbetonPunktlasten, FragenEinmalJeTeilschritt)
{
    const PunktlastFall& f = GetParam();
    const EinzellastStab e = LoeseEinzellastStab([&](StabTestModell& m, TStab& s) { Punktlasten(m, s, f.n); });
    const EinzellastStab q = LoeseEinzellastStab(
        [](StabTestModell& m, TStab& s) { m.Last(s, Lastart::LinienlastLokalY, -10.0, 0.0, 0.0, -1.0, 0); });
    ASSERT_TRUE(e.konvergiert);
    ASSERT_TRUE(q.konvergiert);
    ASSERT_EQ(e.Segmente, f.n + 1);
    EXPECT_LT(e.Anfragen, e.Teilschritte + e.Segmente / 2);
    const double g = Groesste(e.F);
    EXPECT_NEAR(e.F[2] + e.F[5], 50.0, 1e-9 * g);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_NEAR(e.F[i], f.F[i - 1], 8e-5 * g) << i;
        EXPECT_NEAR(e.F[i], q.F[i], 1.5e-3 * g) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stahlbeton, StahlbetonPunktlasten,
    ::testing::Values(PunktlastFall{"n100", 100, {-433.518073856, -58.5589145443, -177.43641408, 433.518073856,
                                                  108.558914544, -244.696758276}},
                      PunktlastFall{"n400", 400, {-433.62193368, -58.5560100599, -177.430576389, 433.62193368,
                                                  108.55601006, -244.689916587}}),
    [](const auto& i) { return std::string(i.param.name); });

// The result pass of the bar under n point loads across it: at each load the points before and
// after it share N, M and the strain plane, so the library's utilisation and edge stresses are
// asked once per load instead of twice, and the stiffness at the end of a segment is the one its
// last sub-step asked for, about one request per sub-step instead of two. Every point's values
// are those the library gives for its forces when asked anew, within its tolerance: it holds M
// to 0.01 kNm, 0.02 N/mm² in the steel of the cracked section.
TEST(StahlbetonErgebnisse, FragtEinmalJeLaststelle)
{
    for (const int n : {200, 400}) {
        SCOPED_TRACE(n);
        StahlbetonStab t;
        const int qn = t.Querschnitt(10.0);
        TStab& s = t.m.StabZwischen(0.0, 0.0, 5.0, 0.0, qn);
        Punktlasten(t.m, s, n);
        ASSERT_TRUE(t.m.Init(0));
        t.m.Knoten[1].wY = -10e-3;
        t.m.Knoten[1].phiR = 2e-3;
        TMatrix6x6 K;
        TVektor6 F;
        for (int i = 0; i < 4; ++i) t.m.Matrix(0, K, F);
        ASSERT_FALSE(s.StabNichtKonvergiert);

        StabUmgebung u = t.m.Umgebung();
        Stabelement el(s, 0, u);
        s.GetErgebnis = true;
        TErgVektor E;
        Stabergebnispunkte punkte(E, 0);
        t.bib.Anfragen = t.bib.Sicherheiten = t.bib.Spannungsfragen = 0;
        el.Ergebnisuebertragung(punkte, E);
        s.GetErgebnis = false;
        int teilschritte = 0;
        for (int a : s.TeilAnz) teilschritte += a;
        ASSERT_EQ(static_cast<int>(s.TeilDX.size()), n + 1);
        EXPECT_LE(t.bib.Sicherheiten, punkte.Punkte - n);
        EXPECT_LE(t.bib.Spannungsfragen, punkte.Punkte - n);
        EXPECT_LT(t.bib.Anfragen, teilschritte + n / 2);

        const int nr = t.m.Querschnitte[qn].Sektra2Nr;
        for (std::size_t p = 0; p < static_cast<std::size_t>(punkte.Punkte); ++p) {
            SCOPED_TRACE(p);
            double gamma = 0.0;
            Gammastart start;
            ASSERT_TRUE(t.bib.Sektra2Bibliothek::Sicherheit(nr, E.Nx[p], E.My[p], gamma, start));
            EXPECT_NEAR(E.RG[p], 1.0 / gamma, 5e-5);
            double r[4];
            ASSERT_TRUE(t.bib.Sektra2Bibliothek::Spannungen(nr, E.Nx[p], E.My[p], E.E0[p], E.kz[p], 0, r));
            EXPECT_NEAR(E.BO[p], r[0], 0.02);
            EXPECT_NEAR(E.BU[p], r[1], 0.02);
            EXPECT_NEAR(E.SO[p], r[2], 0.02);
            EXPECT_NEAR(E.SU[p], r[3], 0.02);
            Sektra2Steifigkeit w;
            w.N = E.Nx[p];
            w.M = E.My[p];
            w.Eps0 = E.E0[p];
            w.Kz = E.kz[p];
            ASSERT_TRUE(t.bib.Sektra2Bibliothek::Steifigkeit(nr, nr, w, E.x[p] / 5.0, 1.0, 1.0, 1.0, s.PolynomVoute));
            EXPECT_NEAR(E.EI[p] / w.EI, 1.0, 5e-5);
        }
    }
}

// Vertical point loads on a bar inclined by 30° change N at every load, by 0.06 to 0.25 kN here,
// more than the library's tolerance but far less than M changes along a sub-step: the stiffness
// carries over each load along its own linearisation, so the library is asked about once per
// sub-step instead of twice per segment. The end forces are those of asking again behind every
// load, within 8e-5 of the largest end force (they differ by about 1e-6).
TEST(StahlbetonSchraeg, PunktlastenMitNormalkraftanteil)
{
    struct Fall {
        int n;
        double F[6]; // asking the library again behind every load
    };
    const Fall faelle[] = {
        {100, {-335.155083398, -314.9381764, -207.943437928, 335.155083398, 264.9381764, -214.007829412}},
        {400, {-335.246266465, -314.987715139, -207.932883811, 335.246266465, 264.987715139, -214.005806751}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        const EinzellastStab e = LoeseEinzellastStab(
            [&](StabTestModell& m, TStab& s) {
                for (int i = 0; i < f.n; ++i)
                    m.Last(s, Lastart::EinzelkraftGlobalY, 0.0, 50.0 / f.n, 5.0 * (i + 0.5) / f.n, -1.0, 0);
            },
            false, std::numbers::pi / 6);
        ASSERT_TRUE(e.konvergiert);
        ASSERT_EQ(e.Segmente, f.n + 1);
        EXPECT_LT(e.Anfragen, e.Teilschritte + e.Segmente / 2);
        const double g = Groesste(e.F);
        EXPECT_NEAR(e.F[1] + e.F[4], 0.0, 1e-9 * g);
        EXPECT_NEAR(e.F[2] + e.F[5], -50.0, 1e-9 * g);
        for (int i = 1; i <= 6; ++i) EXPECT_NEAR(e.F[i], f.F[i - 1], 8e-5 * g) << i;
    }
}

// An item that changes N or M among the point loads.
struct SprungFall {
    const char* name;
    int art;
    double wert; // kNm for the moment, kN along the bar for the force
    double x;
    double F[6]; // asking the library again behind every item
};

void PrintTo(const SprungFall& f, std::ostream* os) { *os << f.name; }

class StahlbetonKraftsprung : public ::testing::TestWithParam<SprungFall> {};

// Behind a point moment or an axial point load the stiffness found for the forces before it
// does not hold: the library is asked again, and the end forces are those of asking again at
// every item, within 8e-5 of the largest end force (they differ by about 1e-5). Carrying the
// stiffness over the item would move N by 0.08 to 0.13 kN here, 2e-4 of it.
TEST_P(StahlbetonKraftsprung, FragtHinterDemSprungNeu)
{
    const SprungFall& f = GetParam();
    const EinzellastStab e = LoeseEinzellastStab([&](StabTestModell& m, TStab& s) {
        Punktlasten(m, s, 200);
        m.Last(s, f.art, f.wert, 0.0, f.x, -1.0, 0);
    });
    ASSERT_TRUE(e.konvergiert);
    const double g = Groesste(e.F);
    EXPECT_NEAR(e.F[2] + e.F[5], 50.0, 1e-9 * g);
    if (f.art == Lastart::EinzelkraftLokalX) {
        EXPECT_NEAR(e.F[1] + e.F[4], -f.wert, 1e-9 * g);
    }
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(e.F[i], f.F[i - 1], 8e-5 * g) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Stahlbeton, StahlbetonKraftsprung,
    ::testing::Values(SprungFall{"Moment_links", Lastart::Moment, 20.0, 0.6001,
                                 {-434.993554732, -55.527358276, -185.32031966, 434.993554732, 105.527358276,
                                  -241.669880234}},
                      SprungFall{"Moment_rechts", Lastart::Moment, 20.0, 4.0001,
                                 {-437.040392422, -54.3352869684, -173.348798596, 437.040392422, 104.335286968,
                                  -247.702526569}},
                      SprungFall{"Normalkraft_links", Lastart::EinzelkraftLokalX, -300.0, 0.6001,
                                 {-190.565443568, -55.5174807366, -160.623575074, 490.565443568, 105.517480737,
                                  -246.684795494}},
                      SprungFall{"Normalkraft_rechts", Lastart::EinzelkraftLokalX, -300.0, 4.0001,
                                 {-351.991800875, -61.7854683823, -175.129145621, 651.991800875, 111.785468382,
                                  -262.351604202}}),
    [](const auto& i) { return std::string(i.param.name); });

// On a haunch the section changes along the bar: the stiffness found at the end of a sub-step
// holds for the next one only when the next one's middle is where it was asked for. Point loads
// at equal spacing keep the sub-steps equal, so it carries over; at spacings that grow along the
// bar it is asked for again behind every load, as before.
TEST(StahlbetonVoute, UebernimmtNurAnDerGefragtenStelle)
{
    struct Fall {
        bool gleich;
        double F[6]; // asking the library again behind every item
    };
    const Fall faelle[] = {
        {true, {-415.767187992, -72.5339476315, -192.761546345, 415.767187992, 122.533947631, -299.067893645}},
        {false, {-416.034359969, -68.7963343307, -192.556193904, 416.034359969, 118.796334331, -296.891567718}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gleich ? "gleiche Abstaende" : "wachsende Abstaende");
        const EinzellastStab e = LoeseEinzellastStab(
            [&](StabTestModell& m, TStab& s) {
                const int n = 200;
                for (int i = 0; i < n; ++i) {
                    const double x = f.gleich ? 5.0 * (i + 0.5) / n : 5.0 * std::pow((i + 0.5) / n, 1.3);
                    m.Last(s, Lastart::EinzelkraftLokalY, 0.0, 50.0 / n, x, -1.0, 0);
                }
            },
            true);
        ASSERT_TRUE(e.konvergiert);
        if (f.gleich)
            EXPECT_LT(e.Anfragen, e.Teilschritte + e.Segmente / 2);
        else
            EXPECT_GE(e.Anfragen, e.Teilschritte + e.Segmente - 1);
        const double g = Groesste(e.F);
        for (int i = 1; i <= 6; ++i) EXPECT_NEAR(e.F[i], f.F[i - 1], 8e-5 * g) << i;
    }
}

} // namespace
} // namespace rahmex::test
