// The bar element with reinforced-concrete sections of the real cross-section library, against
// hand values, an independent fibre model of the section and the classical beam matrix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "KlassischerBalken.h"
#include "StahlbetonStab.h"
#include "rahmex/calc/Ergebnispunkt.h"
#include "rahmex/calc/Gleichgewicht.h"
#include "rahmex/calc/Schrittstand.h"

namespace rahmex::test {
namespace {

constexpr double As = 10.0; // cm² at each face

// Largest deviation of M from K relative to the scale sqrt(K_ii·K_jj) of each entry.
double Abweichung(const TMatrix6x6& M, const TMatrix6x6& K)
{
    double d = 0;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) d = std::max(d, std::abs(M[i][j] - K[i][j]) / std::sqrt(std::abs(K[i][i] * K[j][j])));
    return d;
}

// Uncracked transformed section of the rectangle with As at ±(h/2 − d); the concrete behind
// the bars is left out when the library counts net concrete areas.
void Ungerissen(const Faserquerschnitt& f, double& EA, double& EI)
{
    const double ec = StahlbetonStab::Ec * 1000.0, es = StahlbetonStab::Es * 1000.0; // kN/m²
    double as = 0.0, is = 0.0;
    for (const auto& [z, a] : f.staebe) {
        as += a;
        is += a * z * z;
    }
    const double Ac = f.b * f.h - (f.netto ? as : 0.0), Ic = f.b * f.h * f.h * f.h / 12.0 - (f.netto ? is : 0.0);
    EA = ec * Ac + es * as;
    EI = ec * Ic + es * is;
}

TEST(StahlbetonQuerschnitt, LineareWerteDerBibliothekWieHandrechnung)
{
    StahlbetonStab t;
    const TQuerschnitt& q = t.m.Querschnitte[t.Querschnitt(As)];
    ASSERT_GE(q.Sektra2Nr, 0);
    double EA, EI;
    Ungerissen(t.Fasermodell(As), EA, EI);
    EXPECT_EQ(q.v, 0);
    EXPECT_NEAR(q.EA_p / EA, 1.0, 1e-6);
    EXPECT_NEAR(q.EA_n / EA, 1.0, 1e-6);
    EXPECT_NEAR(q.EI_p / EI, 1.0, 1e-6);
    EXPECT_NEAR(q.EI_n / EI, 1.0, 1e-6);
    // the linear range ends at 0.003 mm/m and 0.01 mm/m per m
    EXPECT_NEAR(q.Nx_p, EA * 3e-6, 1e-6 * EA * 3e-6);
    EXPECT_NEAR(q.My_p, EI * 1e-5, 1e-6 * EI * 1e-5);
    EXPECT_NEAR(q.Nx_n, -q.Nx_p, 1e-9);
    EXPECT_NEAR(q.My_n, -q.My_p, 1e-9);
}

// The stiffness service through the adapter beyond the linear range at N = 0: the plane and
// the tangent bending stiffness agree with the fibre model, in the units the bar expects
// (strain plane mm/m and 1/km, EI kNm², k0 1/m).
TEST(StahlbetonQuerschnitt, MomentKruemmungWieFasermodell)
{
    StahlbetonStab t;
    const TQuerschnitt& q = t.m.Querschnitte[t.Querschnitt(As)];
    const Faserquerschnitt f = t.Fasermodell(As);
    t.bib.Sektra2Bibliothek::ArbeitsquerschnittSetzen(q.Sektra2Nr, 1.0, 1.0, 1.0);
    const TVektor40 voute{};
    for (double M : {5.0, 25.0, 40.0, 70.0, 100.0, -60.0}) {
        SCOPED_TRACE(M);
        Sektra2Steifigkeit w;
        w.M = M;
        ASSERT_TRUE(t.bib.Steifigkeit(q.Sektra2Nr, q.Sektra2Nr, w, 0.0, 1.0, 1.0, 1.0, voute));
        const double kz = (M >= 0 ? 1.0 : -1.0) * f.KruemmungBeiMoment(std::abs(M));
        EXPECT_NEAR(w.Kz / kz, 1.0, 1e-4);
        EXPECT_NEAR(w.Eps0, f.Eps0OhneNormalkraft(kz), 1e-5);
        EXPECT_NEAR(w.M, M, 1e-6 * std::abs(M));
        EXPECT_NEAR(w.N, 0.0, 1e-4);
        // tangent with N held: dM/dkz along the planes of N = 0
        const double dk = 1e-3;
        const double EIt = (f.MomentBeiKruemmung(kz + dk) - f.MomentBeiKruemmung(kz - dk)) / (2 * dk) * 1000.0;
        EXPECT_NEAR(w.EI / EIt, 1.0, 0.02);
        EXPECT_NEAR(w.k0, w.Kz / 1000.0 - M / w.EI, 1e-9);
    }
}

struct LinearFall {
    const char* name;
    double winkel; // bar angle, radians
    int schubart;  // 0 rigid in shear, 1 with GA
};

class StahlbetonTangente : public ::testing::TestWithParam<LinearFall> {};

// Small end displacements keep every section inside the library's linear range: the tangent
// matrix of the bar is the classical beam matrix of the service's linear EI and EA.
TEST_P(StahlbetonTangente, KlassischeMatrixDerLinearenWerte)
{
    const LinearFall c = GetParam();
    const double L = 4.0, GA = 2.0e6;
    StahlbetonStab t;
    const int qn = t.Querschnitt(As, c.schubart, GA);
    const TQuerschnitt& q = t.m.Querschnitte[qn];
    const int a = t.m.NeuerKnoten(1.0, 2.0);
    const int e = t.m.NeuerKnoten(1.0 + L * std::cos(c.winkel), 2.0 + L * std::sin(c.winkel));
    t.m.NeuerStab(a, e, qn);
    ASSERT_TRUE(t.m.Init(0));
    t.m.Knoten[e].wX = 2e-6;
    t.m.Knoten[e].wY = -3e-6;
    t.m.Knoten[a].phiR = 1e-6;
    TMatrix6x6 M;
    TVektor6 F;
    for (int i = 0; i < 3; ++i) t.m.Matrix(0, M, F);
    const TStab& s = t.m.Staebe[0];
    EXPECT_TRUE(s.Nichtlinear);
    EXPECT_FALSE(s.StabNichtKonvergiert);
    EXPECT_FALSE(s.FalscheBiegesteifigkeit);
    EXPECT_GT(t.bib.Anfragen, 0);
    EXPECT_EQ(t.bib.Fehlschlaege, 0);
    EXPECT_LT(std::abs(s.maxMy), q.My_p);
    EXPECT_LT(std::abs(s.maxNx), q.Nx_p);
    const TMatrix6x6 K = KlassischeMatrix(q.EA_p, q.EI_p, c.schubart == 1 ? GA : 1e20, L, c.winkel);
    EXPECT_LT(Abweichung(M, K), 1e-4);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(M[i][j], M[j][i]) << i << "," << j;
}

INSTANTIATE_TEST_SUITE_P(Stahlbeton, StahlbetonTangente,
                         ::testing::Values(LinearFall{"waagerecht", 0.0, 0}, LinearFall{"schraeg", 0.5, 0},
                                           LinearFall{"senkrecht", std::numbers::pi / 2, 0},
                                           LinearFall{"schraeg_mit_Schub", 0.5, 1}),
                         [](const auto& i) { return std::string(i.param.name); });

// Tip values of a cantilever of length L under a tip load P from the fibre model: with ξ the
// distance from the tip, M = P·ξ, w = ∫κ·ξ dξ and φ = ∫κ dξ (Simpson, 400 intervals).
void KragarmSpitze(const Faserquerschnitt& f, double P, double L, double& w, double& phi)
{
    const int n = 400;
    w = phi = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double xi = L * i / n, g = (i == 0 || i == n) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        const double kappa = f.KruemmungBeiMoment(P * xi) / 1000.0;
        w += g * kappa * xi;
        phi += g * kappa;
    }
    w *= L / n / 3;
    phi *= L / n / 3;
}

// A cantilever whose root moment is three times the cracking moment: tip deflection and
// rotation follow the curvatures of the section along the bar.
TEST(StahlbetonStab, KragarmImGerissenenZustand)
{
    const double L = 3.0, P = 30.0;
    StahlbetonStab t;
    const int qn = t.Querschnitt(As);
    t.m.StabZwischen(0.0, 0.0, L, 0.0, qn);
    ASSERT_TRUE(t.m.Init(0));
    Feld1<bool, 6> frei{};
    frei[4] = frei[5] = frei[6] = true;
    for (int schritt = 1; schritt <= 3; ++schritt) {
        TVektor6 last{};
        last[5] = -P * schritt / 3;
        EXPECT_LT(LoeseKnoten(t.m, 0, frei, last), 1e-6);
    }
    const TStab& s = t.m.Staebe[0];
    EXPECT_TRUE(s.Nichtlinear);
    EXPECT_FALSE(s.StabNichtKonvergiert);
    EXPECT_FALSE(s.FalscheBiegesteifigkeit);
    const Faserquerschnitt f = t.Fasermodell(As);
    double w, phi;
    KragarmSpitze(f, P, L, w, phi);
    // well beyond the linear stiffness: the cracked bar is much softer
    const double EI = t.m.Querschnitte[qn].EI_p;
    EXPECT_GT(w, 1.5 * P * L * L * L / (3 * EI));
    EXPECT_NEAR(-t.m.Knoten[1].wY / w, 1.0, 3e-3);
    EXPECT_NEAR(-t.m.Knoten[1].phiR / phi, 1.0, 3e-3);
}

// A clamped beam under a line load, cracked at its ends and in its span, the moment crossing
// zero twice: for the same end displacements the bar finds the same end forces whether its
// passes ran freely or stalled and held their divisions (as in a stalling equilibrium
// iteration). A frame's equilibrium cannot get below the spread of its bars' answers.
struct GehalteneTeilungenFall {
    double q, wX; // kN/m, m at the end node
};

class StahlbetonTeilungen : public testing::TestWithParam<GehalteneTeilungenFall> {};

TEST_P(StahlbetonTeilungen, GleicheEndwegeGleicheKraefte)
{
    const GehalteneTeilungenFall f = GetParam();
    StahlbetonStab t;
    const int qn = t.Querschnitt(As);
    TStab& s = t.m.StabZwischen(0.0, 0.0, 5.0, 0.0, qn);
    t.m.Last(s, Lastart::LinienlastLokalY, -f.q, 0.0, 0.0, -1.0, 0);
    ASSERT_TRUE(t.m.Init(0));
    t.m.Knoten[1].wX = f.wX;
    TMatrix6x6 K;
    TVektor6 frei;
    for (int i = 0; i < 4; ++i) t.m.Matrix(0, K, frei);
    ASSERT_FALSE(s.StabNichtKonvergiert);
    EXPECT_GT(std::abs(s.maxMy), 2 * 25.0); // twice the cracking moment at the ends

    const Feld1<double, 8> geloest = s.WertA;
    TVektor6 gehalten;
    t.m.Lauf.TeilungenHalten = true;
    t.m.Matrix(0, K, gehalten);
    ASSERT_FALSE(s.StabNichtKonvergiert);
    s.WertA = geloest;
    t.m.Lauf.TeilungenHalten = false;
    t.m.Matrix(0, K, frei);
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(gehalten[i], frei[i], 2e-3) << i; // kN, kNm: a fifth of the frame's limit
}

INSTANTIATE_TEST_SUITE_P(Balken, StahlbetonTeilungen,
                         testing::Values(GehalteneTeilungenFall{30.0, 0.0}, GehalteneTeilungenFall{40.0, 0.0},
                                         GehalteneTeilungenFall{40.0, 2e-5}, GehalteneTeilungenFall{40.0, -8e-6}));

// The final assembly of a run takes every bar's divisions of its last solution exactly, none
// added or left out: a clamped cracked beam whose end rotation moves on to where a free solution
// divides it otherwise keeps the divisions it had, and converges with them.
TEST(StahlbetonTeilungen, SchlussAufstellungMitDenTeilungenDerLetztenLoesung)
{
    StahlbetonStab t;
    const int qn = t.Querschnitt(As);
    TStab& s = t.m.StabZwischen(0.0, 0.0, 5.0, 0.0, qn);
    t.m.Last(s, Lastart::LinienlastLokalY, -40.0, 0.0, 0.0, -1.0, 0);
    ASSERT_TRUE(t.m.Init(0));
    TMatrix6x6 K;
    TVektor6 F;
    const auto loese = [&](double phi) {
        t.m.Knoten[1].phiR = phi;
        for (int i = 0; i < 3; ++i) t.m.Matrix(0, K, F);
        EXPECT_FALSE(s.StabNichtKonvergiert);
        return s.GehalteneTeilungen;
    };
    const std::vector<int> vorher = loese(0.0);
    double phi = 0.0;
    for (int i = 1; i <= 40 && loese(phi) == vorher; ++i) phi = 1e-4 * i;
    ASSERT_NE(s.GehalteneTeilungen, vorher);
    const Feld1<double, 8> frei = s.WertA;

    loese(0.0);
    t.m.Lauf.TeilungenHalten = t.m.Lauf.TeilungenGenau = true;
    loese(phi);
    EXPECT_EQ(s.GehalteneTeilungen, vorher);
    // the same solution as the free one but for the divisions' share
    for (int i = 2; i <= 6; i += 2) EXPECT_NEAR(s.WertA[i], frei[i], 0.01 * std::abs(frei[i]) + 0.01) << i;
}

// A bar of 4 m inclined at 0.3 rad, clamped at both ends and pushed well into the cracked range
// by the displacements of its end node, solved four times (K, F of the last solution).
void GerissenerSchraegstab(StahlbetonStab& t, TMatrix6x6& K, TVektor6& F)
{
    const double L = 4.0, a = 0.3;
    const int qn = t.Querschnitt(As);
    t.m.StabZwischen(1.0, 1.0, 1.0 + L * std::cos(a), 1.0 + L * std::sin(a), qn);
    ASSERT_TRUE(t.m.Init(0));
    TKnoten& E = t.m.Knoten[1];
    E.wX = -4e-4;
    E.wY = -12e-3;
    E.phiR = 3e-3;
    for (int i = 0; i < 4; ++i) t.m.Matrix(0, K, F);
}

// A clamped bar pushed well into the cracked range by the displacements of its end node: the
// end forces are in equilibrium on the deformed bar, and the tangent matrix predicts the change
// of the end forces for a small further displacement.
TEST(StahlbetonStab, GleichgewichtUndTangenteImGerissenenZustand)
{
    StahlbetonStab t;
    TMatrix6x6 K;
    TVektor6 F;
    GerissenerSchraegstab(t, K, F);
    if (HasFatalFailure()) return;
    TKnoten& E = t.m.Knoten[1];
    const TStab& s = t.m.Staebe[0];
    ASSERT_FALSE(s.StabNichtKonvergiert);
    EXPECT_FALSE(s.FalscheBiegesteifigkeit);
    EXPECT_GT(std::abs(s.maxMy), 60.0); // twice the cracking moment at the ends

    const double L = 4.0;
    double skala = 0.0;
    for (int i = 1; i <= 6; ++i) skala = std::max(skala, std::abs(F[i]) * (i % 3 == 0 ? 1.0 : L));
    const TKnoten& A = t.m.Knoten[0];
    const double dx = (E.xReal + E.wX) - (A.xReal + A.wX), dy = (E.yReal + E.wY) - (A.yReal + A.wY);
    EXPECT_NEAR(F[1] + F[4], 0.0, 1e-7 * skala);
    EXPECT_NEAR(F[2] + F[5], 0.0, 1e-7 * skala);
    EXPECT_NEAR(F[3] + F[6] + dx * F[5] - dy * F[4], 0.0, 1e-7 * skala);

    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(K[i][j], K[j][i]) << i << "," << j;

    // dF = −K·du for a small move of the end node (the library's tangents are difference
    // quotients of its own, hence the few per cent)
    const double du[3] = {1e-6, -2e-6, 1e-6};
    E.wX += du[0];
    E.wY += du[1];
    E.phiR += du[2];
    TMatrix6x6 K2;
    TVektor6 F2;
    t.m.Matrix(0, K2, F2);
    for (int i = 1; i <= 6; ++i) {
        double kdu = 0.0, s2 = 0.0;
        for (int j = 0; j < 3; ++j) {
            kdu += K[i][4 + j] * du[j];
            s2 += std::abs(K[i][4 + j] * du[j]);
        }
        EXPECT_NEAR(F2[i] - F[i], -kdu, 0.03 * s2) << i;
    }
}

// After an increment of the frame the start forces of a cracked, inclined bar follow its end
// displacements along its tangent: they land close to the bar's own new solution, which is then
// found in fewer passes than from the start forces of the last solution.
TEST(StahlbetonStab, StartkraefteFolgenDenEndwegen)
{
    StahlbetonStab t;
    TMatrix6x6 K;
    TVektor6 F;
    GerissenerSchraegstab(t, K, F);
    if (HasFatalFailure()) return;
    TKnoten& E = t.m.Knoten[1];
    TStab& s = t.m.Staebe[0];
    ASSERT_FALSE(s.LoesungNichtKonvergiert);

    const std::vector<double> vorher = Knotenwege(t.m.Knoten);
    E.wX += 3e-5;
    E.wY -= 2e-4;
    E.phiR += 5e-5;
    Stabzustand zustand;
    zustand.Halte(s);
    const Feld1<double, 8> alt = s.WertA;
    FuehreStartkraefteNach(t.m.Staebe, t.m.Knoten, vorher, {});
    const Feld1<double, 8> vorhergesagt = s.WertA;
    const int p0 = t.m.Lauf.AnzStabIterationen;
    t.m.Matrix(0, K, F);
    const int mitVorhersage = t.m.Lauf.AnzStabIterationen - p0;
    const Feld1<double, 8> neu = s.WertA;

    for (int k : {2, 4, 6}) {
        const double aenderung = neu[k] - alt[k];
        EXPECT_GT(std::abs(aenderung), 0.1) << k; // kN, kNm: the move changes every start force
        EXPECT_NEAR(vorhergesagt[k], neu[k], 0.05 * std::abs(aenderung)) << k;
    }
    for (int k : {1, 3, 5}) EXPECT_EQ(vorhergesagt[k], alt[k]) << k; // given at a held start

    zustand.Zurueck(s); // the same solution from the start forces of the last one
    const int p1 = t.m.Lauf.AnzStabIterationen;
    t.m.Matrix(0, K, F);
    const int ohne = t.m.Lauf.AnzStabIterationen - p1;
    EXPECT_LT(mitVorhersage, ohne);
    for (int k : {2, 4, 6}) EXPECT_NEAR(s.WertA[k], neu[k], 1e-4 * (1.0 + std::abs(neu[k]))) << k;
}

// Bars whose start forces are given or whose last solution failed keep their start values: a
// linear bar, a bar hinged at its start (its moment), a bar without a converged solution.
TEST(StahlbetonStab, StartkraefteNurWoSieUnbekannteSind)
{
    StahlbetonStab t;
    const int qn = t.Querschnitt(As);
    const int ql = t.m.LinearerQuerschnitt(5e4, 1e14, 4e6);
    t.m.StabZwischen(0.0, 0.0, 4.0, 0.0, ql);
    t.m.StabZwischen(0.0, 1.0, 4.0, 1.0, qn, {{1, 1, 0}});
    t.m.StabZwischen(0.0, 2.0, 4.0, 2.0, qn);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(t.m.Init(i));
        TStab& s = t.m.Staebe[i];
        s.Nichtlinear = i > 0;
        s.LoesungNichtKonvergiert = i == 2;
        for (int k = 1; k <= 6; ++k) s.WertA[k] = 10.0 * k;
        s.LokMatrix[1][4] = s.LokMatrix[2][5] = s.LokMatrix[3][6] = -1e5; // a move of the end moves them
    }
    const std::vector<double> vorher = Knotenwege(t.m.Knoten);
    for (int i = 0; i < t.m.Knoten.Count(); ++i) t.m.Knoten[i].wX = t.m.Knoten[i].wY = t.m.Knoten[i].phiR = 1e-3;
    FuehreStartkraefteNach(t.m.Staebe, t.m.Knoten, vorher, {});
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(t.m.Staebe[0].WertA[k], 10.0 * k) << k;
        EXPECT_EQ(t.m.Staebe[2].WertA[k], 10.0 * k) << k;
    }
    const TStab& gelenk = t.m.Staebe[1];
    EXPECT_EQ(gelenk.WertA[6], 60.0);
    EXPECT_NE(gelenk.WertA[2], 20.0); // the forces across the hinge move on
}

// A bedded beam solved in parts whose first solution finds no balance of its internal nodes
// (its end pushed far beyond what the sections carry) still gives the frame a stiffness: the
// condensed matrix of its last assembly, as a bar in one piece takes the tangent of its last
// pass. Without one, a node that only this bar holds made the frame's matrix singular.
TEST(StahlbetonGeteilt, ErsteLoesungOhneGleichgewichtGibtEineMatrix)
{
    StahlbetonStab t;
    const int qn = t.Querschnitt(As);
    TStab& s = t.m.StabZwischen(0.0, 0.0, 10.0, 0.0, qn);
    t.m.Last(s, Lastart::Bettung, 1.0, 0.0, t.m.LinearesFedergesetz(5e4), t.m.LinearesFedergesetz(5e4));
    ASSERT_TRUE(t.m.Init(0));
    StabUmgebung u = t.m.Umgebung();
    ASSERT_GT(Stabelement(s, 0, u).Teilanzahl(), 1);
    t.m.Knoten[1].wY = -0.5;
    t.m.Knoten[1].phiR = 0.2;
    TMatrix6x6 M;
    TVektor6 F;
    t.m.Matrix(0, M, F);
    EXPECT_TRUE(s.LoesungNichtKonvergiert);
    bool gesetzt = false;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) {
            EXPECT_TRUE(std::isfinite(M[i][j])) << i << " " << j;
            gesetzt = gesetzt || M[i][j] != 0.0;
        }
    EXPECT_TRUE(gesetzt);
    EXPECT_GT(M[6][6], 0.0);
}

} // namespace
} // namespace rahmex::test
