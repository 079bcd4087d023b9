// Results of all bars after a run: result points, summary fields, result maxima, edge strains
// and stresses, utilisation, design, bedding, neighbours, reactions and the warnings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "LaufModell.h"
#include "rahmex/model/Auflagerkraefte.h"
#include "rahmex/calc/Stabergebnisse.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {
namespace {

constexpr double L = 4.0, P = 10.0;

class Ergebnisse : public ::testing::Test {
protected:
    void SetUp() override { SpracheEnglisch = false; }
};

// Cantilever with a rectangle of linear material (shape code 1): b × h, E.
struct Rechteckkragarm {
    static constexpr double b = 0.2, h = 0.4, E = 30000.0;
    static constexpr double I = b * h * h * h / 12, EI = E * 1000 * I;
    LaufModell m{1};
    Rechteckkragarm(double zulaessig = 0.0)
    {
        m.Kragarm(L, EI, P);
        TQuerschnitt& q = m.Querschnitte[0];
        q.ExtraVar[15] = 1;
        q.ExtraVar[16] = b;
        q.ExtraVar[17] = h;
        q.ExtraVar[20] = E;
        q.ExtraVar[26] = zulaessig;
        q.zo = -h / 2;
        q.zu = h / 2;
    }
};

TEST_F(Ergebnisse, ZusammenfassungRanddehnungenUndSpannungen)
{
    Rechteckkragarm k;
    ASSERT_EQ(k.m.Rechne().Ende, Laufende::Konvergiert);
    ASSERT_EQ(k.m.ErgVektoren.Count(), 1);
    const TErgVektor& e = k.m.ErgVektoren[0];
    const TStab& s = k.m.Staebe[0];
    ASSERT_GT(e.Anzahl, 10);
    EXPECT_EQ(e.x[0], 0.0);
    EXPECT_NEAR(e.x[static_cast<std::size_t>(e.Anzahl - 1)], L, 1e-9);
    // Moment: [1] start, [2] end, [3] minimum at x = 0, [4] maximum near the tip.
    EXPECT_NEAR(s.My_Erg[1], -P * L, 1e-3);
    EXPECT_NEAR(s.My_Erg[2], 0.0, 1e-3);
    EXPECT_EQ(s.My_Erg[3], e.My[0]);
    EXPECT_EQ(s.My_Erg[5], 0.0);
    EXPECT_NEAR(s.My_Erg[6], L, 1e-9);
    EXPECT_NEAR(s.Qz_Erg[1], P, 1e-3);
    EXPECT_NEAR(s.EI_Erg[3], k.EI, 1e-6 * k.EI);
    // Edge strains at the root: curvature My/EI (1/km), top fibre −h/2.
    const double kz = -P * L / k.EI * 1000;
    EXPECT_NEAR(e.kz[0], kz, 1e-5 * std::abs(kz));
    EXPECT_NEAR(e.RO[0], -k.h / 2 * e.kz[0], 1e-12);
    EXPECT_NEAR(e.RU[0], k.h / 2 * e.kz[0], 1e-12);
    EXPECT_EQ(s.RO_Erg[1], e.RO[0]);
    EXPECT_EQ(s.RO_Erg[3], 0.0); // the minimum includes 0
    // Stresses (N/mm²): M·(h/2)/I, tension at the top of the hogging root.
    const double sigma = P * L * (k.h / 2) / k.I / 1000;
    EXPECT_NEAR(e.SO[0], sigma, 1e-5 * sigma);
    EXPECT_NEAR(e.SU[0], -sigma, 1e-5 * sigma);
    EXPECT_EQ(e.BO[0], 0.0);
    // Drawing maxima.
    EXPECT_NEAR(k.m.Maxima[5], P * L, 1e-3);
    EXPECT_EQ(k.m.Maxima[12], std::max(std::abs(e.SO[0]), std::abs(e.SU[0])));
    EXPECT_NEAR(k.m.Maxima[6], k.EI, 1e-6 * k.EI);
    EXPECT_EQ(k.m.Maxima[8], 1.0); // no utilisation
    EXPECT_NEAR(k.m.Maxima[MaxAuflagerkraftIndex], P, 1e-6);
    EXPECT_TRUE(k.m.Warnungen.empty());
    EXPECT_TRUE(k.m.Texte().empty());
}

TEST_F(Ergebnisse, AusnutzungUeberEinsWirdGemeldet)
{
    const double sigma = P * L * (Rechteckkragarm::h / 2) / Rechteckkragarm::I / 1000;
    Rechteckkragarm k(sigma / 1.25);
    ASSERT_EQ(k.m.Rechne().Ende, Laufende::Konvergiert);
    EXPECT_NEAR(k.m.Staebe[0].RG_Erg[4], 1.25, 1e-5);
    EXPECT_NEAR(k.m.Maxima[8], 1.25, 1e-5);
    const std::string text = "Bei der Rechnung wurde die Tragfähigkeit eines oder mehrerer\r\n"
                             "Querschnitte überschritten. Beachten Sie die ermittelten Sicherheits-\r\n"
                             "beiwerte Gamma folgender Stäbe:\r\n\r\n   0";
    EXPECT_EQ(k.m.Warnungen, text);
    EXPECT_EQ(k.m.Texte(), (std::vector<std::string>{text})); // shown at the end of the run
}

TEST_F(Ergebnisse, AusnutzungGenauEinsNicht)
{
    const double sigma = P * L * (Rechteckkragarm::h / 2) / Rechteckkragarm::I / 1000;
    Rechteckkragarm k(sigma * 1.0001);
    ASSERT_EQ(k.m.Rechne().Ende, Laufende::Konvergiert);
    EXPECT_LT(k.m.Staebe[0].RG_Erg[4], 1.0);
    EXPECT_TRUE(k.m.Warnungen.empty());
}

TEST_F(Ergebnisse, OhneLastenSindDieMaximaEins)
{
    LaufModell m(1);
    m.Kragarm(L, 2e4, 0.0);
    ASSERT_EQ(m.Rechne().Ende, Laufende::Konvergiert);
    for (int k : {0, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13}) EXPECT_EQ(m.Maxima[static_cast<std::size_t>(k)], 1.0) << k;
    EXPECT_NEAR(m.Maxima[6], 2e4, 1e-6);  // EI
    EXPECT_NEAR(m.Maxima[3], 1e6, 1e-3);  // EA
    EXPECT_EQ(m.Maxima[1], 1.0);          // GA beyond 1E12 counts as rigid: 0, then 1
    EXPECT_EQ(m.Maxima[MaxAuflagerkraftIndex], 1.0);
}

// Two compression-only bars carry a node load: two result points each with a constant force.
TEST_F(Ergebnisse, FachwerkstaebeMitZweiPunkten)
{
    LaufModell m(1);
    const int q = m.Linear(1e3, 1e5);
    m.Querschnitte[q].ExtraVar[20] = 200000.0;
    const int a = m.NeuerKnoten(0, 0, true);
    const int b = m.NeuerKnoten(4, 0, true);
    const int c = m.NeuerKnoten(2, 2);
    m.Knoten[c].rT = 1;
    m.Knoten[c].rS = 1e16;
    m.Stab(a, c, q).StabTyp = StabArt::NurDruck;
    m.Stab(b, c, q).StabTyp = StabArt::NurDruck;
    m.Knotenlast(c, KnotenlastArt::KraftY, P);
    ASSERT_EQ(m.Rechne().Ende, Laufende::Konvergiert);
    const double N = -P / std::sqrt(2.0), Ls = std::sqrt(8.0);
    for (int i = 0; i < 2; ++i) {
        const TErgVektor& e = m.ErgVektoren[i];
        ASSERT_EQ(e.Anzahl, 2);
        EXPECT_EQ(e.x[0], 0.0);
        EXPECT_NEAR(e.x[1], Ls, 1e-12);
        for (std::size_t f = 0; f < 2; ++f) {
            EXPECT_NEAR(e.Nx[f], N, 1e-3 * std::abs(N)); // the deformed geometry differs slightly
            EXPECT_NEAR(e.E0[f], e.Nx[f] / 1e5 * 1000, 1e-12);
            EXPECT_NEAR(e.SO[f], e.Nx[f] / 1e5 * 200000.0, 1e-9);
            EXPECT_EQ(e.SU[f], e.SO[f]);
            EXPECT_EQ(e.My[f], 0.0);
        }
    }
}

// Reinforced-concrete section of the library stand-in: utilisation 1/Gamma, the four stresses
// of the stress service, the bars' area, shrinkage in the axis strain.
TEST_F(Ergebnisse, BibliotheksquerschnittMitAusnutzungSpannungenBewehrung)
{
    LaufModell m(1);
    m.Kragarm(L, 2e4, P);
    TQuerschnitt& q = m.Querschnitte[0];
    q.Typ = QSTyp::Stahlbeton;
    q.EI_p = q.EI_n = 2e4;
    q.EA_p = q.EA_n = 1e6;
    q.As1 = 3.0, q.As2 = 2.0, q.AsSeite = 1.0, q.TypR = 2;
    q.ExtraVar[2] = 0.5; // shrinkage, mm/m
    m.Bibliothek.EI = 2e4;
    ASSERT_EQ(m.Rechne().Ende, Laufende::Konvergiert);
    const TErgVektor& e = m.ErgVektoren[0];
    EXPECT_NEAR(e.RG[0], 0.5, 1e-12);
    EXPECT_EQ(e.BO[0], -1.0);
    EXPECT_EQ(e.BU[0], 2.0);
    EXPECT_EQ(e.SO[0], -3.0);
    EXPECT_EQ(e.SU[0], 4.0);
    EXPECT_EQ(e.Astot[0], 5.0);
    EXPECT_NEAR(e.E0[0], 0.5, 1e-9); // no normal force: the shrinkage strain only
    // the shrinkage shortens the bar a little
    EXPECT_NEAR(m.Knoten[1].wY / (-P * L * L * L / (3 * 2e4)), 1.0, 2e-3);
}

// Design section with one-sided reinforcement under a negative moment: the mirrored section
// (number + 1) is designed for |M| and the area is stored negative.
TEST_F(Ergebnisse, BemessungNegativesMomentGespiegelterQuerschnitt)
{
    LaufModell m(1);
    m.Kragarm(L, 2e4, P);
    TQuerschnitt& q = m.Querschnitte[0];
    q.Typ = QSTyp::Bemessung;
    q.TypR = 1;
    q.Sektra2Nr = 5;
    q.ExtraVar[15] = 1;
    q.ExtraVar[13] = 0.001;
    q.ExtraVar[14] = 0.04;
    q.ExtraVar[20] = 30000.0;
    q.EA = 3e6;
    ASSERT_EQ(m.Rechne().Ende, Laufende::Konvergiert);
    const TErgVektor& e = m.ErgVektoren[0];
    EXPECT_NEAR(e.Astot[0], -0.1 * P * L, 1e-3);
    EXPECT_NEAR(e.RG[0], 0.8, 1e-12);
    ASSERT_FALSE(m.Bibliothek.Bemessungen.empty());
    EXPECT_EQ(m.Bibliothek.Bemessungen[0], "6 6 40");
    EXPECT_TRUE(m.Warnungen.empty());

    LaufModell f(1);
    f.Kragarm(L, 2e4, P);
    f.Querschnitte[0] = q;
    f.Bibliothek.BemessungGelingt = false;
    f.Rechne();
    EXPECT_EQ(f.ErgVektoren[0].Astot[0], 0.0);
    EXPECT_EQ(f.Warnungen, "Bei der Bemessung folgender Stäbe konnte teilweise kein\r\n"
                           "Ergebnis ermittelt werden. Die Bewehrung wird an diesen\r\n"
                           "Stellen mit A.s = 0 cm² ausgegeben.\r\n\r\n   0");
}

// A bedded bar with a load item at its start: the first point carries the bedding force of
// the last point at x = 0.
TEST_F(Ergebnisse, BettungAmStabanfang)
{
    LaufModell m(1);
    const int q = m.Linear(1e4);
    const int a = m.NeuerKnoten(0, 0, true);
    const int e = m.NeuerKnoten(6, 0, true);
    m.Stab(a, e, q);
    TFeder& f = m.Federn.Add();
    f.FederD = f.FederZ = 1000.0;
    m.Stablast(0, Lastart::Bettung, 1.0, 0.0, 0, 0, 0);
    m.Stablast(0, Lastart::LinienlastGlobalY, 10.0, 0.0, 0.0, 3.0);
    ASSERT_EQ(m.Rechne().Ende, Laufende::Konvergiert);
    const TErgVektor& v = m.ErgVektoren[0];
    int letzter = 0;
    while (letzter + 1 < v.Anzahl && v.x[static_cast<std::size_t>(letzter + 1)] == 0.0) ++letzter;
    ASSERT_GT(letzter, 0);
    EXPECT_EQ(v.EB[0], v.EB[static_cast<std::size_t>(letzter)]);
    double maxEB = 0;
    for (int i = 0; i < v.Anzahl; ++i) maxEB = std::max(maxEB, std::abs(v.EB[static_cast<std::size_t>(i)]));
    EXPECT_GT(maxEB, 0.0);
}

TEST_F(Ergebnisse, NichtKonvergierterStabWirdGemeldet)
{
    SpracheEnglisch = true;
    LaufModell m(1);
    m.Kragarm(L, 2e4, P);
    // The solutions of the final evaluation never reach the limit.
    m.Anzeige.BeiText = [&](Anzeigefeld f, const std::string& t) {
        if (f == Anzeigefeld::Status && t == "Calculate values for displaying results . . .") {
            m.Parameter.AnzItUeb = 0;
            m.Parameter.KonvergenzUe = -1.0;
        }
    };
    m.Rechne();
    EXPECT_EQ(m.Warnungen, "The calculation of one or more beams did not show convergence\r\n"
                           "resp. the defined convergence-criteria was not reached.\r\n\r\n"
                           "Therefore the displayed results could be wrong !!!\r\n\r\n"
                           "Following beams are affected:   0");
    SpracheEnglisch = false;
}

// Results that are no finite numbers (here the start moment of the result integration) name the
// bar, and the run that had converged ends not converged.
TEST_F(Ergebnisse, NichtEndlicheErgebnisseBeendenOhneKonvergenz)
{
    LaufModell m(1);
    m.Kragarm(L, 2e4, P);
    m.Anzeige.BeiText = [&](Anzeigefeld f, const std::string& t) {
        if (f != Anzeigefeld::Status || t != "Werte für Ergebnisdarstellung ermitteln . . .") return;
        m.Anzeige.BeiBalken = [&](int position) {
            if (position == 0) m.Staebe[0].WertA[6] = std::numeric_limits<double>::quiet_NaN();
        };
    };
    const Laufergebnis r = m.Rechne();
    EXPECT_EQ(r.Ende, Laufende::NichtKonvergiert);
    EXPECT_FALSE(r.Erfolgreich);
    EXPECT_TRUE(r.MitErgebnissen);
    EXPECT_NE(m.Warnungen.find("Die Ergebnisse folgender Stäbe enthalten Werte, die keine endlichen Zahlen sind.\r\n"
                               "Das dargestellte Ergebnis ist somit falsch !!!\r\n\r\n   0"),
              std::string::npos)
        << m.Warnungen;
}

TEST(Nachbarstaebe, KollinearAnschliessend)
{
    platform::Sammlung<TKnoten> k;
    for (double x : {0.0, 2.0, 4.0}) k.Add().xReal = x;
    TKnoten& o = k.Add();
    o.xReal = 2.0, o.yReal = 3.0;
    platform::Sammlung<TStab> s;
    auto stab = [&](int a, int e) {
        TStab& t = NeuerStab(s);
        t.KnA = a, t.KnE = e;
    };
    stab(0, 1);
    stab(1, 2);
    stab(1, 3); // perpendicular
    SucheNachbarstaebe(s, k);
    EXPECT_EQ(s[0].NachbA, -1);
    EXPECT_EQ(s[0].NachbE, 1);
    EXPECT_EQ(s[1].NachbA, 0);
    EXPECT_EQ(s[1].NachbE, -1);
    EXPECT_EQ(s[2].NachbA, -1);
}

// Chains, branches, a bar back along itself and bars with unknown nodes: the last collinear
// bar in bar order wins, as in a search of every pair.
TEST(Nachbarstaebe, WieDieSucheUeberAllePaare)
{
    platform::Sammlung<TKnoten> k;
    for (double x : {0.0, 2.0, 4.0, 6.0}) k.Add().xReal = x;
    TKnoten& o = k.Add();
    o.xReal = 2.0, o.yReal = 3.0;
    platform::Sammlung<TStab> s;
    auto stab = [&](int a, int e) {
        TStab& t = NeuerStab(s);
        t.KnA = a, t.KnE = e;
    };
    stab(0, 1);  // 0
    stab(1, 2);  // 1
    stab(2, 3);  // 2
    stab(1, 2);  // 3: a second bar along 1, doubles bar 1
    stab(2, 1);  // 4: back along itself (collinear as well)
    stab(1, 4);  // 5: branch
    stab(7, 2);  // 6: unknown start node
    stab(3, -1); // 7: unknown end node
    auto allePaare = [&](int i, bool ende) {
        int r = -1;
        for (int a = 0; a < s.Count(); ++a)
            for (int b = 0; b < s.Count(); ++b) {
                if (a == b || !k.Gueltig(s[a].KnA) || !k.Gueltig(s[a].KnE) || !k.Gueltig(s[b].KnE) || s[a].KnE != s[b].KnA)
                    continue;
                const double ax = k[s[a].KnE].xReal - k[s[a].KnA].xReal, ay = k[s[a].KnE].yReal - k[s[a].KnA].yReal;
                const double bx = k[s[b].KnE].xReal - k[s[b].KnA].xReal, by = k[s[b].KnE].yReal - k[s[b].KnA].yReal;
                if (std::abs(ax * by - ay * bx) >= 0.001) continue;
                if (ende && a == i) r = b;
                if (!ende && b == i) r = a;
            }
        return r;
    };
    SucheNachbarstaebe(s, k);
    for (int i = 0; i < s.Count(); ++i) {
        EXPECT_EQ(s[i].NachbA, allePaare(i, false)) << i;
        EXPECT_EQ(s[i].NachbE, allePaare(i, true)) << i;
    }
    EXPECT_EQ(s[0].NachbE, 3);
    EXPECT_EQ(s[2].NachbA, 3);
}

TEST(Auflagerkraft, GedrehtUndStabfeder)
{
    platform::Sammlung<TKnoten> k;
    TKnoten& n = k.Add();
    n.xT = n.yT = 1;
    n.xS = 100.0, n.yS = 300.0;
    n.alpha = 90.0;
    n.wX = 0.1, n.wY = 0.0;
    const Auflagerreaktion r = Auflagerkraft(n);
    EXPECT_NEAR(r.Fx, -30.0, 1e-9); // rotated by 90°: the x direction has yS
    EXPECT_NEAR(r.Fy, 0.0, 1e-9);
    platform::Sammlung<TStab> s;
    TBelastungR& f = NeuerStab(s).Last2F.Add();
    f.Typ = LastelementArt::Wegfeder;
    f.Wert2 = 0.0;
    f.Erg = -45.0;
    EXPECT_NEAR(MaxAuflagerkraft(k, s), 45.0, 1e-9);
    k[0].wX = 0.0;
    s[0].Last2F[0].Erg = 0.0;
    EXPECT_EQ(MaxAuflagerkraft(k, s), 1.0);
}

TEST(Auflagerkraft, VorgabewegMitStrafversatz)
{
    TKnoten n;
    n.yT = 1;
    n.yS = 1e16;
    n.yT2 = 1;
    n.wY = 0.01;
    n.wY2 = 3e-16;
    EXPECT_TRUE(IstGelagert(n));
    EXPECT_NEAR(Auflagerkraft(n).Fy, -3.0, 1e-12);
    TKnoten frei;
    EXPECT_FALSE(IstGelagert(frei));
}

} // namespace
} // namespace rahmex::test
