// How the bar element hands its sections to the cross-section library: the working section is
// copied only when another section is needed, with the step factors in their places, and the
// stiffness values of a request go in and out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "StahlbetonStab.h"
#include "rahmex/calc/Schrittstand.h"

namespace rahmex::test {
namespace {

// Largest difference of two force vectors relative to the largest force.
double Unterschied(const TVektor6& a, const TVektor6& b)
{
    double d = 0.0, s = 0.0;
    for (int i = 1; i <= 6; ++i) {
        d = std::max(d, std::abs(a[i] - b[i]));
        s = std::max(s, std::abs(a[i]));
    }
    return d / s;
}

// Four clamped bars of 4 m, each between its own two nodes and bent into the cracked range the
// same way: 0 and 1 with section A (As 10 cm²), 2 with section B (As 20 cm²), 3 haunched from A to B.
struct VierStaebe : StahlbetonStab {
    int qA = 0, qB = 0;
    VierStaebe()
    {
        qA = Querschnitt(10.0);
        qB = Querschnitt(20.0);
        m.Lauf.Faktoren = {1.0, 0.2, 0.3, 0.4};
        for (int i = 0; i < 4; ++i) {
            const double y = 2.0 * i;
            m.StabZwischen(0.0, y, 4.0, y, i == 2 ? qB : qA);
        }
        TStab& h = m.Staebe[3];
        h.QNrE = qB;
        h.Gevoutet = true;
        bib.VouteSteifigkeit(m.Querschnitte[qA].Sektra2Nr, m.Querschnitte[qB].Sektra2Nr, h.v, m.Lauf.Faktoren,
                             h.PolynomVoute);
        m.AktSektra2Nr = -1;
        for (int i = 0; i < 4; ++i) {
            Init(i);
            TKnoten& e = m.Knoten[m.Staebe[i].KnE];
            e.wY = -12e-3;
            e.phiR = 3e-3;
        }
        // first solutions: linear values, then the library's
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k) Loese(i);
        bib.Kopien.clear();
        bib.Faktoren.clear();
    }
    void Init(int i) { ASSERT_TRUE(m.Init(i)); }
    TVektor6 Loese(int i)
    {
        TMatrix6x6 M;
        TVektor6 F;
        m.Matrix(i, M, F);
        EXPECT_FALSE(m.Staebe[i].StabNichtKonvergiert) << i;
        return F;
    }
    int Nr(int q) const { return m.Querschnitte[q].Sektra2Nr; }
};

TEST(Arbeitsquerschnitt, NurBeiAnderemQuerschnittKopiert)
{
    VierStaebe t;
    ASSERT_TRUE(t.m.Staebe[0].Nichtlinear);
    t.m.AktSektra2Nr = -1; // as the assembly does before it asks the bars
    const TVektor6 F0 = t.Loese(0);
    const TVektor6 F1 = t.Loese(1); // same section: no copy
    EXPECT_EQ(t.bib.Kopien, (std::vector<int>{t.Nr(t.qA)}));
    EXPECT_EQ(t.m.AktSektra2Nr, t.Nr(t.qA));
    const TVektor6 F2 = t.Loese(2);
    EXPECT_EQ(t.m.AktSektra2Nr, t.Nr(t.qB));
    t.Loese(3); // the haunch replaces the working section itself
    EXPECT_EQ(t.m.AktSektra2Nr, -1);
    const TVektor6 F0b = t.Loese(0);
    EXPECT_EQ(t.bib.Kopien, (std::vector<int>{t.Nr(t.qA), t.Nr(t.qB), t.Nr(t.qA), t.Nr(t.qA)}));
    for (const Schrittfaktoren& f : t.bib.Faktoren) {
        EXPECT_EQ(f.FaktorSchwinden, 0.2);
        EXPECT_EQ(f.FaktorVorspannung, 0.3);
        EXPECT_EQ(f.FaktorKriechen, 0.4);
    }
    // the same bar gives the same forces each time, and the sections really differ
    EXPECT_LT(Unterschied(F1, F0), 1e-6);
    EXPECT_LT(Unterschied(F0b, F0), 1e-6);
    EXPECT_GT(Unterschied(F2, F0), 0.05);
}

// Were the number kept after a haunch, the next bar would work on the haunch's last section.
TEST(Arbeitsquerschnitt, NachVouteFalscherQuerschnittOhneKopie)
{
    VierStaebe t;
    t.m.AktSektra2Nr = -1;
    const TVektor6 F0 = t.Loese(0);
    t.Loese(3);
    t.m.AktSektra2Nr = t.Nr(t.qA);
    const TVektor6 F0b = t.Loese(0);
    EXPECT_GT(Unterschied(F0b, F0), 0.01);
}

struct FaktorFall {
    double fS, fV, fK;
};

class Schrittfaktoren3 : public ::testing::TestWithParam<FaktorFall> {};

// The three step factors reach the library in their places: a section with shrinkage EpsS,
// prestrained bars (Vordehnung) and creep phi, made the working section with (fS, fV, fK), has
// the concrete modulus Ec/(1 + fK·phi) and, from the steel strain p = fS·EpsS + fV·Vordehnung
// against the concrete, the strain under zero forces −Es·As·p/EA.
TEST_P(Schrittfaktoren3, WirkenAufDenArbeitsquerschnitt)
{
    const FaktorFall c = GetParam();
    const double As = 10.0, EpsS = -0.4, Vd = 1.0, phi = 1.5;
    StahlbetonStab t;
    Zeitwerte z;
    z.EpsS = EpsS;
    z.phi = phi;
    const int nr = t.m.Querschnitte[t.Querschnitt(As, 0, 0.0, z, Vd)].Sektra2Nr;
    ASSERT_GE(nr, 0);
    ASSERT_TRUE(t.bib.ArbeitsquerschnittSetzen(nr, c.fS, c.fV, c.fK));
    TQuerschnitt q;
    ASSERT_TRUE(t.bib.LineareSteifigkeit(nr, q));

    const Faserquerschnitt f = t.Fasermodell(As);
    const double as = 2 * As / 1e4, Ac = f.b * f.h - (f.netto ? as : 0.0);
    const double EA = StahlbetonStab::Ec * 1000.0 / (1 + c.fK * phi) * Ac + StahlbetonStab::Es * 1000.0 * as;
    const double p = c.fS * EpsS + c.fV * Vd; // mm/m
    EXPECT_NEAR(q.EA_n / EA, 1.0, 1e-5);
    EXPECT_NEAR(q.EA_p / EA, 1.0, 1e-5);
    EXPECT_EQ(q.v, p != 0.0 ? 1 : 0);
    EXPECT_NEAR(q.vEps0, -StahlbetonStab::Es * 1000.0 * as * p / EA, 1e-6);
    EXPECT_NEAR(q.vk0, 0.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Faktoren, Schrittfaktoren3,
                         ::testing::Values(FaktorFall{0, 0, 0}, FaktorFall{1, 0, 0}, FaktorFall{0, 1, 0},
                                           FaktorFall{0, 0, 1}, FaktorFall{0.5, 0.25, 0.6}, FaktorFall{1, 1, 1}));

// Stand-in that answers with values numbered by the call and logs what came in.
struct MerkendeBibliothek : QuerschnittsBibliothek {
    std::vector<Sektra2Steifigkeit> ein, aus;
    bool ArbeitsquerschnittSetzen(int, double, double, double) override { return true; }
    bool Steifigkeit(int, int, Sektra2Steifigkeit& w, double, double, double, double, const TVektor40&) override
    {
        ein.push_back(w);
        const double n = static_cast<double>(ein.size());
        w.EI = 2e4 * (1 + 1e-4 * n);
        w.EA = 1e6 * (1 + 1e-4 * n);
        w.k0 = 1e-7 * n;
        w.eps0 = 1e-8 * n;
        w.deps_dM = 1e-9 * n;
        w.dkz_dN = 2e-9 * n;
        aus.push_back(w);
        return true;
    }
};

// The stiffness values of a request go in as well as out (the library keeps them when the
// forces lie far outside its range): the first requests of an integration start from zero,
// each request for the next sub-step from the answer for the previous one.
TEST(Arbeitsquerschnitt, SteifigkeitswerteGehenHinUndZurueck)
{
    StabTestModell m;
    MerkendeBibliothek bib;
    m.Lauf.Bibliothek = &bib;
    TQuerschnitt& q = m.Querschnitte.Add();
    q.Typ = QSTyp::Stahlbeton;
    q.EI_p = q.EI_n = 2e4;
    q.EA_p = q.EA_n = 1e6;
    TStab& s = m.StabZwischen(0.0, 0.0, 4.0, 0.0, 0);
    ASSERT_TRUE(m.Init(0));
    s.Nichtlinear = true;
    s.AnzEinsZustaende = 3;
    s.WertA[6] = 10.0; // a constant moment: no sub-step is divided
    StabUmgebung u = m.Umgebung();
    Stabelement e(s, 0, u);
    e.SetzeStartwerte();
    e.Uebertragung(nullptr);
    ASSERT_GE(bib.ein.size(), 4u);
    EXPECT_EQ(static_cast<int>(bib.ein.size()), s.TeilAnz[0] + 1);
    for (int k = 0; k < 2; ++k) {
        const Sektra2Steifigkeit& w = bib.ein[static_cast<std::size_t>(k)];
        EXPECT_EQ(w.EI, 0.0);
        EXPECT_EQ(w.EA, 0.0);
        EXPECT_EQ(w.k0, 0.0);
        EXPECT_EQ(w.eps0, 0.0);
    }
    for (std::size_t k = 2; k < bib.ein.size(); ++k) {
        const Sektra2Steifigkeit &w = bib.ein[k], &v = bib.aus[k - 1];
        EXPECT_EQ(w.EI, v.EI) << k;
        EXPECT_EQ(w.EA, v.EA) << k;
        EXPECT_EQ(w.k0, v.k0) << k;
        EXPECT_EQ(w.eps0, v.eps0) << k;
        EXPECT_EQ(w.deps_dM, v.deps_dM) << k;
        EXPECT_EQ(w.dkz_dN, v.dkz_dN) << k;
    }
}

} // namespace
} // namespace rahmex::test
