#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "StabTestModell.h"
#include "rahmex/calc/Fortschritt.h"

namespace rahmex::test {
namespace {

constexpr double EA = 2.0e5, L = 2.0;

// Truss member from (0, 0) to (L, 0), the end node moved by u along the bar.
struct Fachwerk {
    StabTestModell m;
    TStab* s;
    explicit Fachwerk(int stabTyp)
    {
        s = &m.StabZwischen(0, 0, L, 0, m.LinearerQuerschnitt(1e4, 1e12, EA),
                         {{1, 1, 0}}, {{1, 1, 0}});
        s->StabTyp = stabTyp;
    }
    void Matrix(double u, TMatrix6x6& M, TVektor6& F)
    {
        EXPECT_TRUE(m.Init(0));
        m.Knoten[1].wX = u;
        m.Matrix(0, M, F);
    }
};

double Betrag(const TMatrix6x6& M)
{
    double b = 0;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) b += std::abs(M[i][j]);
    return b;
}

// A tension-only bar carries nothing under shortening; a compression-only bar nothing under
// extension; otherwise N = EA·ε, end forces along the chord and the truss matrix.
TEST(ZugDruck, InaktivUndAktiv)
{
    TMatrix6x6 M;
    TVektor6 F;
    {
        Fachwerk z(StabArt::NurZug);
        z.Matrix(-1e-3, M, F);
        EXPECT_EQ(Betrag(M), 0.0);
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(F[i], 0.0);
        z.Matrix(1e-3, M, F);
        const double N = EA * 1e-3 / L;
        EXPECT_NEAR(F[1], N, 1e-9);  // the bar pulls its start node towards the end
        EXPECT_NEAR(F[4], -N, 1e-9);
        EXPECT_NEAR(M[1][1], EA / L, 1e-6);
        EXPECT_NEAR(M[2][2], N / (L + 1e-3), 1e-9); // geometric stiffness across
        EXPECT_NEAR(M[1][4], -EA / L, 1e-6);
    }
    {
        Fachwerk d(StabArt::NurDruck);
        d.Matrix(1e-3, M, F);
        EXPECT_EQ(Betrag(M), 0.0);
        d.Matrix(-1e-3, M, F);
        EXPECT_NEAR(F[1], -EA * 1e-3 / L, 1e-9);
        EXPECT_NEAR(M[1][1], EA / L, 1e-6);
    }
    {
        // a strain within ±1e-8 counts as active
        Fachwerk z(StabArt::NurZug);
        z.Matrix(-1e-9, M, F);
        EXPECT_NEAR(M[1][1], EA / L, 1e-6);
    }
}

// A prestrain of the bar (kind 31, mm/m) shifts the strain at which it becomes inactive.
TEST(ZugDruck, Vordehnung)
{
    Fachwerk z(StabArt::NurZug);
    z.m.Last(*z.s, Lastart::Vordehnung, -1.0, 0.0, 0.0, -1.0);
    TMatrix6x6 M;
    TVektor6 F;
    z.Matrix(-1e-3, M, F); // shortened by 0.5 mm/m, prestrain −1 mm/m: still in tension
    EXPECT_NEAR(F[1], EA * 0.5e-3, 1e-6);
}

TEST(ZugDruck, GevouteterStabMeldetSich)
{
    Fachwerk z(StabArt::NurZug);
    z.s->QNrE = z.m.LinearerQuerschnitt(1e4, 1e12, EA);
    TMatrix6x6 M;
    TVektor6 F;
    z.Matrix(1e-3, M, F);
    ASSERT_EQ(z.m.Dialoge.Texte().size(), 1u);
    EXPECT_EQ(z.m.Dialoge.Texte()[0], "Gevoutete Stäbe als Zug/Druckstäbe zurzeit noch nicht implementiert!");
    EXPECT_EQ(Betrag(M), 0.0);
    EXPECT_EQ(F[1], 0.0);
}

TEST(ZugDruck, NichtlinearerQuerschnittMeldetSich)
{
    Fachwerk z(StabArt::NurDruck);
    z.s->QNrA = z.s->QNrE = static_cast<int>(z.m.Querschnitte.Count());
    TQuerschnitt& q = z.m.Querschnitte.Add();
    q.Typ = QSTyp::Stahlbeton;
    TMatrix6x6 M;
    TVektor6 F;
    z.Matrix(-1e-3, M, F);
    ASSERT_EQ(z.m.Dialoge.Texte().size(), 1u);
    EXPECT_EQ(z.m.Dialoge.Texte()[0],
              "Stäbe als Zug/Druckstäbe mit nichtlinearem Querschnitt zurzeit noch nicht implementiert!");
    EXPECT_EQ(Betrag(M), 0.0);
}

// The first pass misses the moved end node by 0.1 m, more than L/50: its correction is damped
// by L/w/50 = 0.4 (logged), unless setting 105 switches the damping off.
TEST(Solve, Daempfung)
{
    for (int aus : {0, 1}) {
        StabTestModell m;
        m.Einstellungen[EinstPos::Protokoll] = 1;
        m.Einstellungen[EinstPos::ProtokollUebertragung] = 1;
        m.Einstellungen[EinstPos::StabDaempfungAus] = aus;
        m.StabZwischen(0, 0, L, 0, m.LinearerQuerschnitt(1e4, 1e12, EA));
        ASSERT_TRUE(m.Init(0));
        m.Knoten[1].wY = 0.1;
        TMatrix6x6 M;
        TVektor6 F;
        m.Matrix(0, M, F);
        const bool gedaempft = m.Warnungen.find("  / Dämpfung =     0,40000000\r\n") != std::string::npos;
        EXPECT_EQ(gedaempft, aus == 0);
        EXPECT_GT(Betrag(M), 0.0);
    }
}

struct Aufzeichnung : Fortschritt {
    std::vector<std::string> texte;
    void Stabiteration(const std::string& g, const std::string& s, const std::string& z) override
    {
        texte.push_back(g + "|" + s + "|" + z);
    }
};

// Progress texts at most every 500 ms of the injected clock; the bar is named by its index.
TEST(Solve, FortschrittstexteHoechstensAlle500ms)
{
    StabTestModell m;
    m.StabZwischen(0, 0, L, 0, m.LinearerQuerschnitt(1e4, 1e12, EA));
    ASSERT_TRUE(m.Init(0));
    Aufzeichnung a;
    std::uint32_t uhr = 10000;
    m.Lauf.Anzeige = &a;
    m.Lauf.Uhr = [&uhr] { return uhr; };
    m.Lauf.RechenStartZeit = 7000;
    m.Lauf.LetzteAnzeigeZeit = 9600;
    TMatrix6x6 M;
    TVektor6 F;
    m.Matrix(0, M, F); // 400 ms since the last texts: nothing
    EXPECT_TRUE(a.texte.empty());
    uhr = 10200;       // 600 ms
    m.Knoten[1].wY = 1e-4;
    m.Matrix(0, M, F);
    ASSERT_EQ(a.texte.size(), 1u);
    EXPECT_EQ(a.texte[0], "Gesamtanzahl = 2|Stab = 0 / 0|Zeit = 3 sec");
    EXPECT_EQ(m.Lauf.LetzteAnzeigeZeit, 10200u);
}

// A cancel request leaves the bar at once: not converged, the matrix of the previous solution.
TEST(Solve, AbbruchOhneNeueMatrix)
{
    StabTestModell m;
    TStab& s = m.StabZwischen(0, 0, L, 0, m.LinearerQuerschnitt(1e4, 1e12, EA));
    ASSERT_TRUE(m.Init(0));
    TMatrix6x6 M;
    TVektor6 F;
    m.Abbrechen = true;
    m.Knoten[1].wY = 1e-4;
    m.Matrix(0, M, F);
    EXPECT_TRUE(s.StabNichtKonvergiert);
    EXPECT_EQ(Betrag(M), 0.0);
    EXPECT_EQ(m.Lauf.AnzStabIterationen, 1);
}

// An end displacement that is not a number makes every pass's error none either: the solution
// has not converged (a comparison with the tolerance alone would pass it).
TEST(Solve, FehlerOhneZahlIstKeineLoesung)
{
    StabTestModell m;
    TStab& s = m.StabZwischen(0, 0, L, 0, m.LinearerQuerschnitt(1e4, 1e12, EA));
    ASSERT_TRUE(m.Init(0));
    m.Knoten[1].wY = std::numeric_limits<double>::quiet_NaN();
    TMatrix6x6 M;
    TVektor6 F;
    m.Matrix(0, M, F);
    EXPECT_TRUE(s.LoesungNichtKonvergiert);
    m.Knoten[1].wY = 1e-4;
    m.Matrix(0, M, F);
    EXPECT_FALSE(s.LoesungNichtKonvergiert);
}

// With AnzItUeb = 0 one iteration pass and the last pass are made. The first pass starts from
// zero forces and so misses the end: the log (settings 60 and 103) shows the pass and the abort
// text follows. Without an earlier matrix the bar takes the tangent of its last pass (a linear
// bar: its elastic stiffness), so that its nodes keep its stiffness.
TEST(Solve, ProtokollUndAbbruchtext)
{
    StabTestModell m;
    m.Einstellungen[EinstPos::Protokoll] = 1;
    m.Einstellungen[EinstPos::ProtokollUebertragung] = 1;
    m.Parameter.AnzItUeb = 0;
    TStab& s = m.StabZwischen(0, 0, L, 0, m.LinearerQuerschnitt(1e4, 1e12, EA));
    ASSERT_TRUE(m.Init(0));
    m.Knoten[1].wY = 1e-4;
    TMatrix6x6 M;
    TVektor6 F;
    m.Matrix(0, M, F);
    EXPECT_EQ(m.Lauf.AnzStabIterationen, 1);
    EXPECT_NEAR(M[1][1], EA / L, 1e-6 * EA / L);
    EXPECT_NEAR(M[2][2], 12e4 / (L * L * L), 1e-4 * 12e4 / (L * L * L));
    EXPECT_NEAR(M[3][3], 4e4 / L, 1e-4 * 4e4 / L);
    EXPECT_NEAR(M[3][6], 2e4 / L, 1e-4 * 2e4 / L);
    EXPECT_FALSE(s.StabNichtKonvergiert); // cleared by the matrix step
    const std::string& w = m.Warnungen;
    EXPECT_EQ(w.rfind("    Stab 0 - Iterationsverlauf Übertragungsverfahren\r\n", 0), 0u);
    EXPECT_NE(w.find("     1    Startwerte (N.x/Q.z/M.y)   : "), std::string::npos);
    EXPECT_NE(w.find("\r\n\r\n    Abbruch der Berechnung (Übertragungsverfahren) bei Stab 0 nach 1 Iterationen.\r\n"
                     "      Lokale Steifigkeitsmatrix wird nicht neu berechnet!\r\n"),
              std::string::npos);
    // the next solution starts from the corrected values and converges
    m.Parameter.AnzItUeb = 20;
    m.Warnungen.clear();
    m.Matrix(0, M, F);
    EXPECT_GT(Betrag(M), 0.0);
    EXPECT_EQ(m.Warnungen.find("Abbruch"), std::string::npos);
}

TEST(Solve, MatrixProtokoll)
{
    StabTestModell m;
    m.Einstellungen[EinstPos::Protokoll] = 1;
    m.Einstellungen[EinstPos::ProtokollLokalK] = 1;
    m.StabZwischen(0, 0, L, 0, m.LinearerQuerschnitt(1e4, 1e12, EA));
    ASSERT_TRUE(m.Init(0));
    TMatrix6x6 M;
    TVektor6 F;
    m.Matrix(0, M, F);
    EXPECT_EQ(m.Warnungen.rfind("    Lokale Steifigkeitsmatrix + Kräftevektor für Stab 0 in globalen Koordinaten\r\n", 0),
              0u);
    EXPECT_EQ(std::count(m.Warnungen.begin(), m.Warnungen.end(), '|'), 6);
    m.Einstellungen[EinstPos::ProtokollLokalK] = 0;
    m.Warnungen.clear();
    m.Matrix(0, M, F);
    EXPECT_TRUE(m.Warnungen.empty());
}

// Force perturbations follow the largest forces of the last integration (a ten-thousandth,
// at least 1e-5, with the opposite sign); a zero maximum gives +1e-5.
TEST(Solve, StoergroessenDerKraefte)
{
    StabTestModell m;
    TStab& s = m.StabZwischen(0, 0, L, 0, m.LinearerQuerschnitt(1e4, 1e12, EA));
    ASSERT_TRUE(m.Init(0));
    TMatrix6x6 M;
    TVektor6 F;
    m.Matrix(0, M, F);
    EXPECT_DOUBLE_EQ(s.DeltaA[2], 1e-5);
    m.Knoten[1].wX = 1e-3; // N = 100 kN tension
    m.Matrix(0, M, F);
    m.Matrix(0, M, F);
    EXPECT_NEAR(s.DeltaA[2], -0.01, 1e-6);
}

// A stiff bar needs larger force perturbations, so that their end responses stand clear of the
// rounding of the integrated positions: a response of 1e-11 of the length for the normal force,
// at most a thousandth of the bar's hinged buckling load.
TEST(Solve, StoergroessenSteiferStaebe)
{
    // EA = 1E14 lies beyond the resolution of the positions: its stiffness is known to 1 %.
    for (const auto& [ea, genau] : {std::pair{1e10, 1e-4}, std::pair{1e14, 1e-2}}) {
        StabTestModell m;
        constexpr double EI = 1e4;
        TStab& s = m.StabZwischen(0, 0, L, 0, m.LinearerQuerschnitt(EI, 1e12, ea));
        ASSERT_TRUE(m.Init(0));
        TMatrix6x6 M;
        TVektor6 F;
        m.Matrix(0, M, F);
        const double knick = std::numbers::pi * std::numbers::pi * EI / (L * L);
        EXPECT_DOUBLE_EQ(s.DeltaA[2], std::min(1e-11 * ea, 1e-3 * knick)) << ea;
        EXPECT_DOUBLE_EQ(s.DeltaA[4], 1e-5);
        // the axial stiffness of the matrix is the bar's own
        EXPECT_NEAR(M[1][1] / (ea / L), 1.0, genau) << ea;
    }
}

// An axially rigid bar whose end node has moved across it as a linear step moves it: reaching
// the node would take a normal force far beyond its buckling load. The shooting limits the
// normal force, leaves the axial gap open for the equilibrium iteration and says so in the log.
TEST(Solve, OffenerAxialerSpalt)
{
    StabTestModell m;
    m.Einstellungen[EinstPos::Protokoll] = 1;
    constexpr double Ls = 5.0, EI = 1e4, EAs = 1e9;
    TStab& s = m.StabZwischen(0, 0, Ls, 0, m.LinearerQuerschnitt(EI, 1e14, EAs));
    ASSERT_TRUE(m.Init(0));
    TMatrix6x6 M;
    TVektor6 F;
    m.Matrix(0, M, F);
    // the tip of a cantilever under a load of 6 kN, linear: 25 mm and 7.5 mrad
    m.Knoten[1].wY = 0.025;
    m.Knoten[1].phiR = 0.0075;
    m.Lauf.OffeneSpalte = 0;
    m.Matrix(0, M, F);
    EXPECT_FALSE(s.LoesungNichtKonvergiert);
    EXPECT_EQ(m.Lauf.OffeneSpalte, 1);
    EXPECT_GT(Betrag(M), 0.0);
    // The chord is longer than the bent bar: the bar pulls the end node back towards its start.
    EXPECT_LT(F[4], -1000.0);
    EXPECT_NE(m.Warnungen.find("    Stab 0: axialer Spalt von "), std::string::npos) << m.Warnungen;
    // with the gap closed along the bar the bar is in its own equilibrium again
    const double spalt = F[4] / (EAs / Ls);
    m.Knoten[1].wX += spalt;
    m.Lauf.OffeneSpalte = 0;
    m.Matrix(0, M, F);
    EXPECT_FALSE(s.LoesungNichtKonvergiert);
    EXPECT_EQ(m.Lauf.OffeneSpalte, 0);
}

// Result points: a bar without load items writes one point per sub-step and one at the end.
struct Punkte : ErgebnisSchreiber {
    std::vector<double> x;
    void ErgebnisPunkt(Stabelement& e, int n) override
    {
        EXPECT_EQ(n, static_cast<int>(x.size()));
        x.push_back(e.Stab().xx);
    }
};

TEST(Uebertragung, Ergebnispunkte)
{
    StabTestModell m;
    TStab& s = m.StabZwischen(0, 0, L, 0, m.LinearerQuerschnitt(1e4, 1e12, EA));
    ASSERT_TRUE(m.Init(0));
    StabUmgebung u = m.Umgebung();
    Stabelement e(s, 0, u);
    s.AnzEinsZustaende = 3;
    s.GetErgebnis = true;
    e.SetzeStartwerte();
    Punkte p;
    e.Uebertragung(&p);
    ASSERT_EQ(static_cast<int>(p.x.size()), s.TeilAnz[0] + 1);
    EXPECT_EQ(s.AnzTeilung, s.TeilAnz[0] + 2);
    EXPECT_DOUBLE_EQ(p.x.front(), 0.0);
    EXPECT_NEAR(p.x.back(), L, 1e-12);
}

// A shear force changing sign within a sub-step (or within 1.1 times its increment) divides
// it into eight parts. Uniform load 10 kN/m on 2 m in two sub-steps of 1 m, start shear 10 kN:
// the shear reaches 0 after the first sub-step and −10 at the end, so both sub-steps are
// divided. Result points: one before each of the four load items, one per part, one at the end.
TEST(Uebertragung, VorzeichenwechselTeilt)
{
    StabTestModell m;
    TStab& s = m.StabZwischen(0, 0, L, 0, m.LinearerQuerschnitt(1e4, 1e12, EA));
    m.Parameter.MinTeil = 1;
    m.Parameter.LTeil = 10;
    m.Last(s, Lastart::LinienlastLokalY, 10.0, 0.0, 0.0, -1.0);
    ASSERT_TRUE(m.Init(0));
    ASSERT_EQ(s.TeilAnz[2], 2);
    StabUmgebung u = m.Umgebung();
    Stabelement e(s, 0, u);
    s.AnzEinsZustaende = 3;
    s.GetErgebnis = true;
    s.WertA[4] = 10.0;
    e.SetzeStartwerte();
    Punkte p;
    e.Uebertragung(&p);
    EXPECT_EQ(p.x.size(), 4u + 16u + 1u);
    EXPECT_NEAR(p.x[3], 0.125, 1e-12);
    EXPECT_NEAR(s.My, 0.0, 1e-5); // end moment of the balanced load 10·2 − 10·2²/2 (chord shortening aside)
}

} // namespace
} // namespace rahmex::test
