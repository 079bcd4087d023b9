// A reinforced-concrete cantilever of the cross-section library under a growing tip load: below
// the cracking moment the bar has the section's linear bending stiffness, beyond it the
// library's cracked stiffness, and its tip follows the curvatures of an independent fibre model.
#include <gtest/gtest.h>

#include <cmath>

#include "../Faserquerschnitt.h"
#include "RechenModell.h"
#include "rahmex/calc/Sektra2Bibliothek.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {
namespace {

namespace R = Rahmen;

// Rectangle 0.3 × 0.5 m, bars of 10 cm² 0.05 m from both faces; concrete of 30000 N/mm²
// (linear up to 45 N/mm² in compression, tension up to 2 N/mm² softening to zero at 2 mm/m),
// linear steel of 200000 N/mm².
constexpr double b = 0.3, h = 0.5, d = 0.05, As = 10.0, Ec = 30000.0, Es = 200000.0, fct = 2000.0;
constexpr double L = 3.0;

Linienzug BetonLinie() { return {{-3.5, -1.5, 0.0, fct / Ec, 2.0, 100.0}, {-45000.0, -45000.0, 0.0, fct, 0.0, 0.0}}; }

class Stahlbetonkragarm : public ::testing::Test {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        sektra2::SetzeSektra2Zurueck();
    }

    // The cantilever with a tip load P downwards in 10 load steps; returns the status.
    std::string Rechne(double P)
    {
        R::NeuesModell(10);
        sektra2::TMaterial& beton = BaustoffListe.Add();
        beton.Name = "Beton mit Zugast";
        beton.Typ = sektra2::Materialgesetz::Tabelle;
        beton.Beton = true;
        const Linienzug l = BetonLinie();
        beton.pAnz = static_cast<int>(l.eps.size());
        for (std::size_t i = 0; i < l.eps.size(); ++i) {
            beton.px[i] = l.eps[i];
            beton.py[i] = l.sig[i];
        }
        beton.MWB[1] = beton.MWB[3] = 1e30; // the tension branch acts fully
        beton.MWB[2] = 1.0;
        sektra2::TMaterial& stahl = BaustoffListe.Add();
        stahl.Name = "linearer Stahl";
        stahl.Typ = sektra2::Materialgesetz::Linear;
        stahl.EModul = Es;

        TQuerschnitt& q = QSListe.Add();
        q.Name = "Stahlbeton";
        q.Typ = QSTyp::Stahlbeton;
        q.ExtraVar[15] = 1;
        q.ExtraVar[4] = 1e12;
        q.Breite = b;
        q.Hoehe = h;
        q.d1 = q.d2 = d;
        q.As1 = q.As2 = As;
        q.TypR = 2;
        q.MaterialBeton = 0;
        q.MaterialStahl = 1;
        q.eps[1] = -3.5;
        q.eps[2] = -2.0;
        q.eps[3] = 25.0;
        q.eps[4] = -5.0;
        q.eps[5] = 100.0;

        const int a = R::Knoten(0, 0, R::Lager::Eingespannt), e = R::Knoten(L, 0);
        R::Stab(a, e, 0);
        R::Knotenlast(e, KnotenlastArt::KraftY, P);
        std::vector<std::string> meldungen;
        const Ergebnisse r = RechneImProzess(&meldungen);
        EXPECT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
        return r.Status;
    }

    // Tangent bending stiffness of the library section for the moment M (no normal force).
    static double TangenteDerBibliothek(double M)
    {
        Sektra2Bibliothek bib;
        const int nr = QSListe[0].Sektra2Nr;
        bib.ArbeitsquerschnittSetzen(nr, 1, 1, 1);
        Sektra2Steifigkeit w;
        w.M = M;
        EXPECT_TRUE(bib.Steifigkeit(nr, nr, w, 0.0, 1, 1, 1, TVektor40{}));
        return w.EI;
    }

    // Tip deflection from the curvatures of the fibre model (Simpson over the bar).
    static double Spitze(double P)
    {
        Faserquerschnitt f;
        f.b = b;
        f.h = h;
        f.beton = BetonLinie();
        f.Es = Es;
        f.staebe = {{h / 2 - d, As / 1e4}, {d - h / 2, As / 1e4}};
        f.netto = sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] == 1;
        const int n = 120;
        double w = 0.0;
        for (int i = 0; i <= n; ++i) {
            const double xi = L * i / n, g = (i == 0 || i == n) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
            w += g * f.KruemmungBeiMoment(P * xi) / 1000.0 * xi;
        }
        return w * L / n / 3;
    }
};

TEST_F(Stahlbetonkragarm, UnterDemRissmomentLinear)
{
    const double P = 4.0; // 12 kNm at the root, about half the cracking moment
    ASSERT_EQ(Rechne(P), "status: converged");
    const double EI = QSListe[0].EI_p;
    const TErgVektor& e = ErgVektorListe[0];
    for (int f = 0; f < e.Anzahl; ++f) EXPECT_NEAR(e.EI[static_cast<std::size_t>(f)] / EI, 1.0, 2e-3) << f;
    EXPECT_NEAR(KnotenListe[1].wY / (-P * L * L * L / (3 * EI)), 1.0, 2e-3);
    EXPECT_NEAR(e.My[0], -P * L, 1e-3);
    EXPECT_NEAR(e.Astot[0], 2 * As, 1e-9);
}

TEST_F(Stahlbetonkragarm, UeberDemRissmomentGerissen)
{
    const double P = 30.0; // 90 kNm at the root, about three times the cracking moment
    ASSERT_EQ(Rechne(P), "status: converged");
    const double EIlin = QSListe[0].EI_p;
    const TErgVektor& e = ErgVektorListe[0];
    // The first result point carries the library's tangent for the forces at the bar start.
    const double EIbib = TangenteDerBibliothek(-P * L);
    EXPECT_LT(EIbib, 0.6 * EIlin);
    EXPECT_NEAR(e.EI[0] / EIbib, 1.0, 1e-3);
    EXPECT_NEAR(e.My[0], -P * L, 1e-2);
    // Near the tip the moment stays below cracking: the linear stiffness again.
    EXPECT_NEAR(e.EI[static_cast<std::size_t>(e.Anzahl - 1)] / EIlin, 1.0, 2e-2);
    const double w = Spitze(P);
    EXPECT_GT(w, 1.5 * P * L * L * L / (3 * EIlin));
    EXPECT_NEAR(-KnotenListe[1].wY / w, 1.0, 5e-3);
}

// The utilisation of the result points starts each safety iteration from the failure state
// (strain index and angle) of the point before; every point equals a safety factor found from a
// cold start.
TEST_F(Stahlbetonkragarm, AusnutzungWieKaltGestartet)
{
    ASSERT_EQ(Rechne(30.0), "status: converged");
    const TErgVektor& e = ErgVektorListe[0];
    Sektra2Bibliothek bib;
    const int nr = QSListe[0].Sektra2Nr;
    bib.ArbeitsquerschnittSetzen(nr, 1, 1, 1);
    ASSERT_GT(e.Anzahl, 3);
    for (int f = 0; f < e.Anzahl; ++f) {
        const auto i = static_cast<std::size_t>(f);
        double gamma = 0.0;
        Gammastart kalt;
        ASSERT_TRUE(bib.Sicherheit(nr, e.Nx[i], e.My[i], gamma, kalt)) << f;
        EXPECT_GT(kalt.DKZ, 0.0);
        EXPECT_NEAR(e.RG[i] * gamma, 1.0, 1e-4) << f;
    }
}

} // namespace
} // namespace rahmex::test
