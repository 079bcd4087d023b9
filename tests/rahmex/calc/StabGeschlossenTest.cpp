#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "StabTestModell.h"
#include "rahmex/calc/Stabteilung.h"

// Closed forms of single bars. Sign of the loads: a positive line load across the bar, a
// positive global point force and a positive moment act downwards / clockwise; the results
// below are global displacements (y up) and rotations (counter-clockwise).
namespace rahmex::test {
namespace {

constexpr double L = 4.0, EI = 2.0e4, EA = 1.0e6;

// Cantilever from (0, 0) to (L, 0), clamped at the start, the end node free; returns the
// model after the node equilibrium has been found.
struct Kragarm {
    StabTestModell m;
    int a, e;
    explicit Kragarm(double GA)
    {
        a = m.NeuerKnoten(0, 0);
        e = m.NeuerKnoten(L, 0);
        m.NeuerStab(a, e, m.LinearerQuerschnitt(EI, GA, EA));
    }
    void Loese(const TVektor6& P)
    {
        ASSERT_TRUE(m.Init(0));
        Feld1<bool, 6> frei{};
        frei[4] = frei[5] = frei[6] = true;
        EXPECT_LT(LoeseKnoten(m, 0, frei, P), 1e-7);
    }
    double w() const { return m.Knoten[e].wY; }
    double phi() const { return m.Knoten[e].phiR; }
};

struct Fall {
    const char* name;
    double GA;
    void (*belaste)(Kragarm&, TVektor6&);
    double w, phi; // closed form of the tip
};

constexpr double P = 10.0, q = 5.0, GAweich = 2.0e4;

// Tip load P downwards: w = −(P·L³/(3EI) + P·L/GA), φ = −P·L²/(2EI) (the shear strain does not
// turn the section).
void Spitzenlast(Kragarm&, TVektor6& F) { F[5] = -P; }
// Uniform load q downwards (line load across the bar): w = −(q·L⁴/(8EI) + q·L²/(2GA)),
// φ = −q·L³/(6EI).
void Gleichlast(Kragarm& k, TVektor6&) { k.m.Last(k.m.Staebe[0], Lastart::LinienlastLokalY, q, 0, 0, -1); }
// Point force P (global y) at a = 1.5: w = −P·a²·(3L − a)/(6EI), φ = −P·a²/(2EI).
void Punktlast(Kragarm& k, TVektor6&) { k.m.Last(k.m.Staebe[0], Lastart::EinzelkraftGlobalY, 0, P, 1.5, 0); }
// A point force across the bar (kind 12) with the same value pushes upwards.
void PunktlastQuer(Kragarm& k, TVektor6&) { k.m.Last(k.m.Staebe[0], Lastart::EinzelkraftLokalY, 0, P, 1.5, 0); }
// Moment 8 kNm (clockwise) at a = 1: w = −M·a·(L − a/2)/EI, φ = −M·a/EI.
void Moment(Kragarm& k, TVektor6&) { k.m.Last(k.m.Staebe[0], Lastart::Moment, 8.0, 0, 1.0, 0); }
// Line load from 1 m to 3 m rising from 2 to 6 kN/m (global y, Wert2 the gradient): moment at
// the root and tip values by integration of q(x)·(x − ξ) — closed form below.
void Trapezlast(Kragarm& k, TVektor6&) { k.m.Last(k.m.Staebe[0], Lastart::LinienlastGlobalY, 2.0, 2.0, 1.0, 3.0); }
// Tip load with a vertical spring k = 1000 kN/m at the tip: w = −P/(3EI/L³ + k).
void Feder(Kragarm& k, TVektor6& F)
{
    F[5] = -P;
    k.m.Last(k.m.Staebe[0], Lastart::Wegfeder, k.m.LinearesFedergesetz(1000.0), 0.0, L, 0);
}
// Tip moment 8 kNm (clockwise) with a rotational spring 2000 kNm/rad: φ = −M/(EI/L + kr),
// w = φ·L/2.
void Drehfeder(Kragarm& k, TVektor6& F)
{
    F[6] = -8.0;
    k.m.Last(k.m.Staebe[0], Lastart::Drehfeder, k.m.LinearesFedergesetz(2000.0), 0.0, L, 0);
}
// Load case 1 with combination factor 1.5 and step factor 0.4: the tip load of 10 kN acts
// with 6 kN.
void Lastfall(Kragarm& k, TVektor6&)
{
    TLastfall& lf = k.m.Lastfaelle.Add();
    lf.Berechnet = true;
    lf.RFaktor = 1.5;
    lf.AktLastfaktor = 0.4;
    k.m.Last(k.m.Staebe[0], Lastart::EinzelkraftGlobalY, 0, P, L, 0, 1);
}

// Tip values of the trapezoid load: q(x) = 2 + 2·(x − 1) on [1, 3]. With the unit-load
// method, w = −∫ q(x)·x²·(3L − x)/(6EI) dx and φ = −∫ q(x)·x²/(2EI) dx over [1, 3].
double TrapezW()
{
    // ∫ (2x)·x²(12 − x)/6 dx = ∫ (24x³ − 2x⁴)/6 dx = [x⁴ − x⁵/15] from 1 to 3
    const double integral = (81.0 - 243.0 / 15) - (1.0 - 1.0 / 15);
    return -integral / EI;
}
double TrapezPhi()
{
    // ∫ (2x)·x²/2 dx = [x⁴/4] from 1 to 3 = 20
    return -20.0 / EI;
}

class Geschlossen : public ::testing::TestWithParam<Fall> {};

TEST_P(Geschlossen, Spitze)
{
    const Fall f = GetParam();
    Kragarm k(f.GA);
    TVektor6 F{};
    f.belaste(k, F);
    k.Loese(F);
    EXPECT_NEAR(k.w(), f.w, 2e-4 * std::abs(f.w));
    EXPECT_NEAR(k.phi(), f.phi, 2e-4 * std::abs(f.phi));
}

const double kFeder = 3 * EI / (L * L * L) + 1000.0;
const double phiDreh = -8.0 / (EI / L + 2000.0);

INSTANTIATE_TEST_SUITE_P(
    Kragarm, Geschlossen,
    ::testing::Values(
        Fall{"Spitzenlast", 1e12, Spitzenlast, -P * L * L * L / (3 * EI), -P * L * L / (2 * EI)},
        Fall{"SpitzenlastSchub", GAweich, Spitzenlast, -(P * L * L * L / (3 * EI) + P * L / GAweich), -P * L * L / (2 * EI)},
        Fall{"Gleichlast", 1e12, Gleichlast, -q * L * L * L * L / (8 * EI), -q * L * L * L / (6 * EI)},
        Fall{"GleichlastSchub", GAweich, Gleichlast, -(q * L * L * L * L / (8 * EI) + q * L * L / (2 * GAweich)),
             -q * L * L * L / (6 * EI)},
        Fall{"Punktlast", 1e12, Punktlast, -P * 1.5 * 1.5 * (3 * L - 1.5) / (6 * EI), -P * 1.5 * 1.5 / (2 * EI)},
        Fall{"PunktlastQuer", 1e12, PunktlastQuer, P * 1.5 * 1.5 * (3 * L - 1.5) / (6 * EI), P * 1.5 * 1.5 / (2 * EI)},
        Fall{"Moment", 1e12, Moment, -8.0 * 1.0 * (L - 0.5) / EI, -8.0 / EI},
        Fall{"Trapezlast", 1e12, Trapezlast, TrapezW(), TrapezPhi()},
        Fall{"Feder", 1e12, Feder, -P / kFeder, -P / kFeder * 3 / (2 * L)},
        Fall{"Drehfeder", 1e12, Drehfeder, phiDreh * L / 2, phiDreh},
        Fall{"Lastfall", 1e12, Lastfall, -6.0 * L * L * L / (3 * EI), -6.0 * L * L / (2 * EI)}),
    [](const auto& i) { return std::string(i.param.name); });

// The same tip load given directly as the end force of a bar whose end is free in all three
// directions: the bar solution alone finds the tip displacement (WertE[3] across, in the
// frame of the end tangent, which differs from the global y by a factor cos φ ≈ 1 − 4e-6).
TEST(FreiesEnde, SpitzenlastAlsEndkraft)
{
    StabTestModell m;
    const int a = m.NeuerKnoten(0, 0), e = m.NeuerKnoten(L, 0);
    TStab& s = m.NeuerStab(a, e, m.LinearerQuerschnitt(EI, 1e12, EA), {{1, 1, 1}}, {{0, 0, 0}});
    ASSERT_TRUE(m.Init(0));
    s.WertE[4] = P; // force of the bar on the end node: the node pushes down with P
    TMatrix6x6 M;
    TVektor6 F;
    m.Matrix(0, M, F);
    EXPECT_FALSE(s.StabNichtKonvergiert);
    EXPECT_NEAR(s.WertE[3], -P * L * L * L / (3 * EI), 1e-5 * P * L * L * L / (3 * EI));
    EXPECT_NEAR(s.WertE[5], -P * L * L / (2 * EI), 1e-5 * P * L * L / (2 * EI));
    EXPECT_DOUBLE_EQ(s.WertE[4], P);
    // the clamped start carries the load: force P upwards and moment P·L on the bar
    EXPECT_NEAR(F[2], -P, 1e-6);
    EXPECT_NEAR(F[3], -P * L, 1e-3); // P times the shortened lever
    // a free end contributes no stiffness of its own
    for (int j = 1; j <= 6; ++j) EXPECT_NEAR(M[5][j], 0.0, 1e-6) << j;
}

// Second order: compression Pn = Pcr/2 and a small transverse tip load H on the cantilever.
// With k² = Pn/EI the tip deflection is w = H·(tan kL − kL)/(k·Pn), the linear value times
// 3·(tan kL − kL)/(kL)³ (about 1.97 here).
TEST(TheorieZweiterOrdnung, Verstaerkung)
{
    const double pi = 3.14159265358979323846;
    const double Pkr = pi * pi * EI / (4 * L * L), Pn = 0.5 * Pkr, H = 1.0;
    Kragarm k(1e12);
    TVektor6 F{};
    F[4] = -Pn;
    F[5] = -H;
    k.Loese(F);
    const double kk = std::sqrt(Pn / EI);
    const double erwartet = -H * (std::tan(kk * L) - kk * L) / (kk * Pn);
    EXPECT_NEAR(k.w() / erwartet, 1.0, 0.005);
    EXPECT_GT(k.w() / (-H * L * L * L / (3 * EI)), 1.9);
}

// Beam on an elastic foundation k (kN/m²), free at the start under a point load P downwards
// and clamped at the end. With β = (k/(4EI))^(1/4) the deflection (y up) is
// w = e^(βx)(C1 cos βx + C2 sin βx) + e^(−βx)(C3 cos βx + C4 sin βx); the constants follow
// from w''(0) = 0 (no moment), EI·w'''(0) = −P (the load), w(L) = w'(L) = 0. For a long beam
// w(0) tends to −2Pβ/k and w'(0) to 2Pβ²/k (semi-infinite beam).
struct Bettungsfall {
    const char* name;
    double laenge;
};

// The four basis functions e^(±βx)·(cos βx, sin βx) or their derivative of order `ableitung`:
// each is e^(±βx)·(p·cos βx + q·sin βx), and d/dx maps (p, q) to β·(±p + q, ±q − p).
void Basis(double beta, double x, int ableitung, double f[4])
{
    double pq[4][2] = {{1, 0}, {0, 1}, {1, 0}, {0, 1}};
    const double vz[4] = {1, 1, -1, -1};
    for (int n = 0; n < ableitung; ++n)
        for (int i = 0; i < 4; ++i) {
            const double p = pq[i][0], q = pq[i][1];
            pq[i][0] = beta * (vz[i] * p + q);
            pq[i][1] = beta * (vz[i] * q - p);
        }
    const double c = std::cos(beta * x), s = std::sin(beta * x);
    for (int i = 0; i < 4; ++i) f[i] = std::exp(vz[i] * beta * x) * (pq[i][0] * c + pq[i][1] * s);
}

// w(0) and w'(0) of the finite beam.
void BettungGeschlossen(double k, double P, double L, double& w0, double& phi0)
{
    const double beta = std::pow(k / (4 * EI), 0.25);
    double A[4][5];
    Basis(beta, 0, 2, A[0]);
    A[0][4] = 0;
    Basis(beta, 0, 3, A[1]);
    for (int i = 0; i < 4; ++i) A[1][i] *= EI;
    A[1][4] = -P;
    Basis(beta, L, 0, A[2]);
    A[2][4] = 0;
    Basis(beta, L, 1, A[3]);
    A[3][4] = 0;
    for (int c = 0; c < 4; ++c) { // Gauss-Jordan with partial pivoting
        int p = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::abs(A[r][c]) > std::abs(A[p][c])) p = r;
        for (int j = 0; j < 5; ++j) std::swap(A[c][j], A[p][j]);
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            const double f = A[r][c] / A[c][c];
            for (int j = c; j < 5; ++j) A[r][j] -= f * A[c][j];
        }
    }
    double C[4], f[4];
    for (int i = 0; i < 4; ++i) C[i] = A[i][4] / A[i][i];
    Basis(beta, 0, 0, f);
    w0 = C[0] * f[0] + C[1] * f[1] + C[2] * f[2] + C[3] * f[3];
    Basis(beta, 0, 1, f);
    phi0 = C[0] * f[0] + C[1] * f[1] + C[2] * f[2] + C[3] * f[3];
}

class Bettung : public ::testing::TestWithParam<Bettungsfall> {};

TEST_P(Bettung, BalkenAufElastischerUnterlage)
{
    const double k = 5.0e4, Pb = 100.0, Lb = GetParam().laenge;
    StabTestModell m;
    const int a = m.NeuerKnoten(0, 0), e = m.NeuerKnoten(Lb, 0);
    TStab& s = m.NeuerStab(a, e, m.LinearerQuerschnitt(EI, 1e12, EA));
    const int gesetz = m.LinearesFedergesetz(k);
    m.Last(s, Lastart::Bettung, 1.0, 0.0, gesetz, gesetz);
    ASSERT_TRUE(m.Init(0));
    EXPECT_TRUE(s.Gebettet);
    Feld1<bool, 6> frei{};
    frei[1] = frei[2] = frei[3] = true;
    TVektor6 F{};
    F[2] = -Pb;
    EXPECT_LT(LoeseKnoten(m, 0, frei, F), 1e-7);
    double w0 = 0, phi0 = 0;
    BettungGeschlossen(k, Pb, Lb, w0, phi0);
    EXPECT_NEAR(m.Knoten[a].wY / w0, 1.0, 0.005);
    EXPECT_NEAR(m.Knoten[a].phiR / phi0, 1.0, 0.005);
    // Above βL = 4 the bar is solved in parts of at most βL = 3.
    const double betaL = Lb * std::pow(k / (4 * EI), 0.25);
    StabUmgebung u = m.Umgebung();
    EXPECT_EQ(Stabelement(s, 0, u).Teilanzahl(), betaL > 4 ? static_cast<int>(std::ceil(betaL / 3)) : 1);
}

// βL = 1.8, 5.3, 7.1 (close to the semi-infinite beam), 14.2 (far beyond what one shooting
// from the bar start can carry) and 119 (40 parts, the most a bar is divided into)
INSTANTIATE_TEST_SUITE_P(Laengen, Bettung,
                         ::testing::Values(Bettungsfall{"kurz", 2.0}, Bettungsfall{"mittel", 6.0},
                                           Bettungsfall{"lang", 8.0}, Bettungsfall{"sehrlang", 16.0},
                                           Bettungsfall{"vierzigTeile", 134.0}),
                         [](const auto& i) { return std::string(i.param.name); });

// An integration of a bedded bar that left the finite range (start forces far beyond anything
// the bar carries, as in a first iteration of a large load step) leaves nothing behind. The
// bedding's iteration of a sub-step starts from the increments the last integration ended with,
// so after a non-finite end every later integration of the bar was non-finite too, and a bar
// solved in parts stayed without a solution for good.
TEST(BettungIntegration, BeginntNachEinerNichtEndlichenVonVorn)
{
    const double k = 5.0e4;
    auto balken = [&](StabTestModell& m) -> TStab& {
        const int a = m.NeuerKnoten(0, 0), e = m.NeuerKnoten(2.0, 0);
        TStab& s = m.NeuerStab(a, e, m.LinearerQuerschnitt(EI, 1e12, EA));
        m.Last(s, Lastart::Bettung, 1.0, 0.0, m.LinearesFedergesetz(k), m.LinearesFedergesetz(k));
        EXPECT_TRUE(m.Init(0));
        return s;
    };
    auto integriere = [](StabTestModell& m, TStab& s, double N, double Q, double M) {
        m.Integriere(0, N, Q, M);
        return std::array<double, 6>{s.Nx, s.Qz, s.My, s.wx, s.wy, s.phi};
    };
    StabTestModell frisch, danach;
    TStab& f = balken(frisch);
    TStab& d = balken(danach);
    const auto erwartet = integriere(frisch, f, 0.0, 50.0, 0.0);
    for (double w : erwartet) ASSERT_TRUE(std::isfinite(w));
    const auto entgleist = integriere(danach, d, 1e300, 1e300, 1e300);
    EXPECT_FALSE(std::isfinite(entgleist[2]));
    const auto wieder = integriere(danach, d, 0.0, 50.0, 0.0);
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        EXPECT_NEAR(wieder[i], erwartet[i], 1e-12 * (1.0 + std::abs(erwartet[i]))) << i;
}

// A bedding or a length that no subdivision can carry: the bar is refused by its Init with a
// message naming it, instead of losing its subdivision (βL beyond the int range).
struct ExtremeBettung {
    const char* name;
    double k, laenge;
};

class BettungExtrem : public ::testing::TestWithParam<ExtremeBettung> {};

TEST_P(BettungExtrem, StabWirdMitMeldungAbgewiesen)
{
    StabTestModell m;
    const int a = m.NeuerKnoten(0, 0), e = m.NeuerKnoten(GetParam().laenge, 0);
    TStab& s = m.NeuerStab(a, e, m.LinearerQuerschnitt(EI, 1e12, EA));
    const int gesetz = m.LinearesFedergesetz(GetParam().k);
    m.Last(s, Lastart::Bettung, 1.0, 0.0, gesetz, gesetz);
    EXPECT_FALSE(m.Init(0));
    StabUmgebung u = m.Umgebung();
    EXPECT_EQ(Stabelement(s, 0, u).Teilanzahl(), 40);
    const auto texte = m.Dialoge.Texte();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_NE(texte[0].find("Stab 0: die elastische Bettung"), std::string::npos) << texte[0];
    EXPECT_NE(texte[0].find("beta·L = "), std::string::npos) << texte[0];
}

INSTANTIATE_TEST_SUITE_P(Grenzen, BettungExtrem,
                         ::testing::Values(ExtremeBettung{"knappUeberDerGrenze", 5.0e4, 136.0},
                                           ExtremeBettung{"Bettung1e300", 1e300, 4.0},
                                           ExtremeBettung{"BettungUnendlich", HUGE_VAL, 4.0},
                                           ExtremeBettung{"Laenge1e12", 5.0e4, 1e12}),
                         [](const auto& i) { return std::string(i.param.name); });

// A bar whose bedding changes between two laws or whose section changes along a haunch is
// divided by its stiffest bedding against its smallest bending stiffness; its parts keep the
// bar's laws and sections and blend them by their place on the bar.
struct VeraenderlicheBettung {
    const char* name;
    double kA, kE, EIA, EIE;
};

class BettungVeraenderlich : public ::testing::TestWithParam<VeraenderlicheBettung> {};

TEST_P(BettungVeraenderlich, TeiltNachDerSteifstenStelle)
{
    const VeraenderlicheBettung f = GetParam();
    const double Lb = 20.0;
    StabTestModell m;
    const int a = m.NeuerKnoten(0, 0), e = m.NeuerKnoten(Lb, 0);
    TStab& s = m.NeuerStab(a, e, m.LinearerQuerschnitt(f.EIA, 1e12, EA));
    s.QNrE = f.EIE == f.EIA ? s.QNrA : m.LinearerQuerschnitt(f.EIE, 1e12, EA);
    const int gA = m.LinearesFedergesetz(f.kA), gE = f.kE == f.kA ? gA : m.LinearesFedergesetz(f.kE);
    m.Last(s, Lastart::Bettung, 1.0, 0.0, gA, gE);
    ASSERT_TRUE(m.Init(0));
    const double betaL = Lb * std::pow(std::max(f.kA, f.kE) / (4 * std::min(f.EIA, f.EIE)), 0.25);
    StabUmgebung u = m.Umgebung();
    Stabelement el(s, 0, u);
    EXPECT_NEAR(el.BettungBetaL(), betaL, 1e-9 * betaL);
    const int anzahl = static_cast<int>(std::ceil(betaL / 3));
    ASSERT_EQ(el.Teilanzahl(), anzahl);
    const Stabteilung* t = el.Teilung();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Teile.Count(), anzahl);
    for (int p = 0; p < anzahl; ++p) {
        const TStab& teil = t->Teile[p];
        EXPECT_EQ(teil.QNrA, s.QNrA);
        EXPECT_EQ(teil.QNrE, s.QNrE);
        EXPECT_EQ(teil.BettgNrA, gA);
        EXPECT_EQ(teil.BettgNrE, gE);
        EXPECT_DOUBLE_EQ(teil.TeilVon, static_cast<double>(p) / anzahl);
        EXPECT_DOUBLE_EQ(teil.TeilBis, static_cast<double>(p + 1) / anzahl);
    }
}

// βL 17.8 (the stiffer end law), 17.8 (the smaller end section), 21.1 (both), 15.0 (one law, one
// section).
INSTANTIATE_TEST_SUITE_P(Faelle, BettungVeraenderlich,
                         ::testing::Values(VeraenderlicheBettung{"zweiGesetze", 1e4, 5e4, EI, EI},
                                           VeraenderlicheBettung{"Voute", 5e4, 5e4, 2 * EI, EI},
                                           VeraenderlicheBettung{"VouteUndZweiGesetze", 1e5, 5e4, EI, 3 * EI},
                                           VeraenderlicheBettung{"prismatisch", 5e4, 5e4, 2 * EI, 2 * EI}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(BettungGeschlossen, StrebtGegenHalbunendlichenBalken)
{
    double w0 = 0, phi0 = 0;
    BettungGeschlossen(5.0e4, 100.0, 30.0, w0, phi0);
    const double beta = std::pow(5.0e4 / (4 * EI), 0.25);
    EXPECT_NEAR(w0, -2 * 100.0 * beta / 5.0e4, 1e-9);
    EXPECT_NEAR(phi0, 2 * 100.0 * beta * beta / 5.0e4, 1e-9);
}

// Prestrain ε0 = 0.5 mm/m and precurvature κ = 1/km on the whole free cantilever: the bar
// bends into a circular arc of angle κL and length (1 + ε0)·L without any force:
// tip x = (1 + ε0)·sin(κL)/κ, y = (1 + ε0)·(1 − cos κL)/κ, rotation κL.
TEST(Vordehnung, FreierKragarmOhneKraefte)
{
    Kragarm k(1e12);
    k.m.Last(k.m.Staebe[0], Lastart::Vordehnung, 0.5, 1.0, 0.0, -1.0);
    k.Loese(TVektor6{});
    const double e0 = 0.5e-3, kappa = 1e-3;
    EXPECT_NEAR(L + k.m.Knoten[k.e].wX, (1 + e0) * std::sin(kappa * L) / kappa, 1e-6);
    EXPECT_NEAR(k.w(), (1 + e0) * (1 - std::cos(kappa * L)) / kappa, 1e-6);
    EXPECT_NEAR(k.phi(), kappa * L, 1e-8);
    TMatrix6x6 M;
    TVektor6 F;
    k.m.Matrix(0, M, F);
    // a held bar would carry EA·ε0 = 500 kN
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(F[i], 0.0, 1e-4) << i;
}

// An imposed rotation (kink) of 2 mrad at 1 m turns the free part rigidly:
// tip rotation −2 mrad (the value counts clockwise), deflection −0.002·(L − 1), no forces.
TEST(Verdrehung, KnickImFreienKragarm)
{
    Kragarm k(1e12);
    k.m.Last(k.m.Staebe[0], Lastart::Verdrehung, 2.0, 0.0, 1.0, 0);
    k.Loese(TVektor6{});
    EXPECT_NEAR(k.phi(), -0.002, 1e-9);
    EXPECT_NEAR(k.w(), -0.002 * (L - 1.0), 1e-7);
}

} // namespace
} // namespace rahmex::test
