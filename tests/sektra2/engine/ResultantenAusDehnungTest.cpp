/*
 * Integrates the stresses that a strain plane eps0 + ky·y + kz·z causes in a cross-section and
 * compares N, My and Mz with hand-worked values, or with a second run that must agree. The fixture
 * tests fill the editor lists, call Vorbereiten to derive the working section, and then integrate
 * through one small helper. Changes to geometry or prestrain therefore come before Vorbereiten,
 * while changes to the working section, its radius or the net-area setting come after it. The last
 * two tests check the zero-line distance and the Gauss rules on their own, without a section.
 */
#include "IterationsQuerschnitte.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/StabPolygone.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sektra2;

namespace {

struct Kraefte {
    double N = 0.0, My = 0.0, Mz = 0.0;
};

// Uses the overload without a context, so the result depends on the library's global working
// section and settings at the moment of the call. The call also leaves state behind, such as the
// groups' AbminderungBeton, which some tests read afterwards.
Kraefte Werte(double eps0, double ky, double kz, const std::vector<int>& stahl, int anzStahl)
{
    Kraefte k;
    ResultantenAusDehnung(k.N, k.My, k.Mz, eps0, ky, kz, stahl, anzStahl);
    return k;
}

// ---- Linear rectangle against the closed forms ----

struct Ebene {
    const char* name;
    double eps0, ky, kz;
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LinearesRechteck : public iterquer::Fixture, public ::testing::WithParamInterface<Ebene> {};

TEST_P(LinearesRechteck, ResultantenGleichGeschlossenenFormen)
{
    // Rectangle y ∈ [0.1, 0.4], z ∈ [−0.2, 0.3], E = 30000: moments of area by hand.
    const double E = 30000.0;
    iterquer::BaueLinearesRechteck(EditorQuerschnitt, 0.1, -0.2, 0.4, 0.3, E);
    Vorbereiten();
    const double A = 0.3 * 0.5;
    const double Sy = A * 0.25;                                            // ∫y dA
    const double Sz = A * 0.05;                                            // ∫z dA
    const double Syy = 0.5 * (0.4 * 0.4 * 0.4 - 0.1 * 0.1 * 0.1) / 3.0;    // ∫y² dA
    // The cubes are added because the lower bound is negative: 0.3³ − (−0.2)³ = 0.035, which gives
    // Szz = 0.0035.
    const double Szz = 0.3 * (0.3 * 0.3 * 0.3 + 0.2 * 0.2 * 0.2) / 3.0;    // ∫z² dA
    const double Syz = (0.4 * 0.4 - 0.1 * 0.1) / 2.0 * (0.3 * 0.3 - 0.2 * 0.2) / 2.0;  // ∫y·z dA

    const Ebene& e = GetParam();
    const Kraefte k = Werte(e.eps0, e.ky, e.kz, Stahl, AnzStahl);
    const double N = E * (e.eps0 * A + e.ky * Sy + e.kz * Sz);
    const double My = E * (e.eps0 * Sz + e.ky * Syz + e.kz * Szz);
    const double Mz = -E * (e.eps0 * Sy + e.ky * Syy + e.kz * Syz);
    // The tolerance grows with the size of the plane, since a result that cancels to nearly zero
    // cannot serve as its own scale. For eps0 = 1 alone the scale is 30000 · 0.15 = 4500.
    const double skala = E * A * (std::fabs(e.eps0) + std::fabs(e.ky) + std::fabs(e.kz));
    EXPECT_NEAR(k.N, N, 1e-9 * skala);
    EXPECT_NEAR(k.My, My, 1e-9 * skala);
    EXPECT_NEAR(k.Mz, Mz, 1e-9 * skala);
}

INSTANTIATE_TEST_SUITE_P(Einheitsebenen, LinearesRechteck,
                         ::testing::Values(Ebene{"Eps0", 1.0, 0.0, 0.0}, Ebene{"ky", 0.0, 1.0, 0.0},
                                           Ebene{"kz", 0.0, 0.0, 1.0}, Ebene{"Gemischt", -0.7, 2.5, -1.3},
                                           Ebene{"NulllinieFern", 100.0, 0.001, 0.002}),
                         [](const auto& i) { return std::string(i.param.name); });

class Resultanten : public iterquer::Fixture {};

TEST_F(Resultanten, VorzeichenPositivesMyZiehtGrosseZ)
{
    // A positive kz stretches the large-z edge; the moment about y is then positive and
    // M.z = −∫σ·y dA is positive for tension at negative y.
    iterquer::BaueLinearesRechteck(EditorQuerschnitt, -0.15, -0.25, 0.15, 0.25, 30000.0);
    Vorbereiten();
    const Kraefte k = Werte(0.0, 0.0, 1.0, Stahl, AnzStahl);
    EXPECT_NEAR(k.N, 0.0, 1e-9);
    EXPECT_NEAR(k.My, 30000.0 * 0.3 * 0.5 * 0.5 * 0.5 / 12.0, 1e-9);
    EXPECT_NEAR(k.Mz, 0.0, 1e-9);
    // With ky = −1 the strain is −y, so negative y is in tension and Mz comes out positive, at
    // 33.75.
    const Kraefte kz = Werte(0.0, -1.0, 0.0, Stahl, AnzStahl);
    EXPECT_NEAR(kz.Mz, 30000.0 * 0.5 * 0.3 * 0.3 * 0.3 / 12.0, 1e-9);
}

TEST_F(Resultanten, AussparungWirdAbgezogen)
{
    iterquer::BaueLinearesRechteck(EditorQuerschnitt, 0.0, 0.0, 0.4, 0.6, 10000.0);
    // The final 0 makes this rectangle a recess. It leaves A = 0.22, so N = −3300 with the
    // centroid at (0.2, 0.3136).
    testquer::Rechteck(EditorQuerschnitt, 0, 0.1, 0.1, 0.3, 0.2, 0);
    Vorbereiten();
    const Kraefte k = Werte(-1.5, 0.0, 0.0, Stahl, AnzStahl);
    const double A = 0.4 * 0.6 - 0.2 * 0.1;
    EXPECT_NEAR(k.N, -1.5 * 10000.0 * A, 1e-9);
    // Centroid of the holed rectangle: (0.4·0.6·(0.2, 0.3) − 0.02·(0.2, 0.15)) / A.
    const double zs = (0.24 * 0.3 - 0.02 * 0.15) / A;
    const double ys = (0.24 * 0.2 - 0.02 * 0.2) / A;
    EXPECT_NEAR(k.My, k.N * zs, 1e-9);
    EXPECT_NEAR(k.Mz, -k.N * ys, 1e-9);
}

TEST_F(Resultanten, NullebeneGibtNull)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    const Kraefte k = Werte(0.0, 0.0, 0.0, Stahl, AnzStahl);
    EXPECT_EQ(k.N, 0.0);
    EXPECT_EQ(k.My, 0.0);
    EXPECT_EQ(k.Mz, 0.0);
}

TEST_F(Resultanten, DrehungVonQuerschnittUndEbeneAendertNichts)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    const double eps0 = -0.5, ky = 3.0, kz = 8.0;
    const Kraefte k0 = Werte(eps0, ky, kz, Stahl, AnzStahl);

    for (double beta : {0.7, 2.0, -2.6}) {
        // Every angle starts from a freshly built section; otherwise the rotations would add up
        // and no longer match beta.
        SetUp();
        iterquer::Baue30x50(EditorQuerschnitt);
        const double c = std::cos(beta), s = std::sin(beta);
        for (auto& p : PktListe) {
            const double y = p->yReal, z = p->zReal;
            p->yReal = c * y - s * z;
            p->zReal = s * y + c * z;
        }
        Vorbereiten();
        // The gradient (ky, kz) turns by the same angle as the points, so each material point
        // keeps its strain and N must not change.
        const Kraefte k = Werte(eps0, c * ky - s * kz, s * ky + c * kz, Stahl, AnzStahl);
        // (∫σy, ∫σz) = (−M.z, M.y) turns with the section.
        const double skala = std::fabs(k0.N) + std::fabs(k0.My) + std::fabs(k0.Mz);
        EXPECT_NEAR(k.N, k0.N, 1e-9 * skala) << beta;
        EXPECT_NEAR(-k.Mz, c * -k0.Mz - s * k0.My, 1e-9 * skala) << beta;
        EXPECT_NEAR(k.My, s * -k0.Mz + c * k0.My, 1e-9 * skala) << beta;
    }
}

TEST_F(Resultanten, NettoflaecheZiehtBetonspannungMalStabflaecheAb)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    ASSERT_EQ(StabPolygon.size(), static_cast<std::size_t>(RPktF.Count()));
    const Kraefte netto = Werte(-1.0, 0.0, 0.0, Stahl, AnzStahl);
    // Switched without a new Vorbereiten, so the setting has to act during the integration itself.
    Einstellungen[EditorPos::NettoBetonflaeche] = 0;
    const Kraefte brutto = Werte(-1.0, 0.0, 0.0, Stahl, AnzStahl);
    // σc(−1) = −17000·(1 − (1 − 1/2)²) = −12750 kN/m² behind 4 bars of π cm² each.
    const double As = 4.0 * iterquer::FlaecheD20() / 10000.0;
    // Net minus gross is positive because the concrete taken out was in compression: 12750 ·
    // 0.0012566 ≈ 16.02 kN. The bars lie symmetrically about y = 0, so Mz does not change.
    EXPECT_NEAR(netto.N - brutto.N, 12750.0 * As, 1e-9);
    EXPECT_NEAR(netto.My - brutto.My, 12750.0 * As * 0.20, 1e-9);
    EXPECT_NEAR(netto.Mz - brutto.Mz, 0.0, 1e-9);
}

TEST_F(Resultanten, AchsstreifenStimmenMitNulllinienstreifenUeberein)
{
    // A linear rectangle is integrated exactly either way: far zero line vs. the same plane
    // with the radius raised so that the zero-line strips are used.
    iterquer::BaueLinearesRechteck(EditorQuerschnitt, -0.2, -0.3, 0.2, 0.3, 30000.0);
    // The strains stay between about −1.2017 and −1.1977, so this second concrete remains on its
    // parabola, clear of the kinks at 0 and −2.
    testquer::Rechteck(EditorQuerschnitt, testquer::Material(EditorQuerschnitt, iterquer::Beton17()), -0.2, 0.3,
                       0.2, 0.5);
    Vorbereiten();
    const double eps0 = -1.2, ky = 0.004, kz = 0.003;
    ASSERT_GE(AbstandNulllinie(eps0, ky, kz), 50.0 * QuerschnittsRadius);
    const Kraefte achse = Werte(eps0, ky, kz, Stahl, AnzStahl);
    // The zero line is 1.2 / 0.005 = 240 away. Raising the radius lifts the threshold of 50 radii
    // far above that, which changes the integration path but not the section.
    QuerschnittsRadius = 1e9;
    const Kraefte nulllinie = Werte(eps0, ky, kz, Stahl, AnzStahl);
    EXPECT_NEAR(achse.N, nulllinie.N, 1e-8 * std::fabs(nulllinie.N));
    EXPECT_NEAR(achse.My, nulllinie.My, 1e-8 * std::fabs(nulllinie.N));
    EXPECT_NEAR(achse.Mz, nulllinie.Mz, 1e-8 * std::fabs(nulllinie.N));
}

TEST_F(Resultanten, BetonJenseitsDerMitwirkungTraegtKeinenZug)
{
    TMaterial beton = testmat::BetonPR();  // tension 2000 kN/m² up to 1 mm/m
    beton.MWB[1] = 1.0;                      // no stiffening from 1 mm/m steel strain on
    beton.MWB[2] = 1.0;
    beton.MWB[3] = 0.05;
    const int b = testquer::Material(EditorQuerschnitt, beton);
    const int s = testquer::Material(EditorQuerschnitt, iterquer::Stahl435());
    testquer::Rechteck(EditorQuerschnitt, b, -0.1, -0.1, 0.1, 0.1);
    testquer::Gruppe(EditorQuerschnitt, -1);
    testquer::Gruppe(EditorQuerschnitt, s);
    testquer::Punkt(EditorQuerschnitt, 0.0, 0.05, 2.0, 1);
    Vorbereiten();
    const Kraefte k = Werte(0.5, 0.0, 0.0, Stahl, AnzStahl);  // stiffening: concrete still acts
    // The factor belongs to the latest Werte call, so it must be read before the next plane is
    // evaluated.
    EXPECT_GT(RGruppeF[0].AbminderungBeton, 0.0);
    const Kraefte voll = Werte(5.0, 0.0, 0.0, Stahl, AnzStahl);
    EXPECT_EQ(RGruppeF[0].AbminderungBeton, 0.0);
    // Only the bar: 434780 kN/m² × 2 cm² (the concrete behind it carries no tension either).
    EXPECT_NEAR(voll.N, 434780.0 * 2.0 / 10000.0, 1e-9);
    EXPECT_GT(k.N, 0.0);
}

TEST_F(Resultanten, VordehnungDerGruppeWirkt)
{
    iterquer::BaueLinearesRechteck(EditorQuerschnitt, -0.1, -0.1, 0.1, 0.1, 30000.0);
    testquer::Punkt(EditorQuerschnitt, 0.0, 0.05, 1.0, 1);
    // Set before Vorbereiten so that the working section takes it over. The plane itself is zero,
    // so the concrete carries nothing and the bar alone gives 200000 · 2 / 10000 = 40 kN.
    BewGrListe[1].Eps0 = 2.0;
    Vorbereiten();
    Einstellungen[EditorPos::NettoBetonflaeche] = 0;
    const Kraefte k = Werte(0.0, 0.0, 0.0, Stahl, AnzStahl);
    EXPECT_NEAR(k.N, 200000.0 * 2.0 * 1.0 / 10000.0, 1e-9);
    EXPECT_NEAR(k.My, k.N * 0.05, 1e-12);
}

TEST_F(Resultanten, FehlerhafteEckeMeldetSichUndRechnetWeiter)
{
    iterquer::BaueLinearesRechteck(EditorQuerschnitt, 0.0, 0.0, 0.2, 0.2, 30000.0);
    Vorbereiten();
    // The corner is broken only after Vorbereiten, so the integration is the first to meet the
    // invalid point number.
    RGruppeF[0].NrPkt[2] = 99;
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung(dialoge);
    Werte(1.0, 1.0, 2.0, Stahl, AnzStahl);
    ASSERT_EQ(dialoge.Texte().size(), 2u);  // the two edges at the broken corner
    EXPECT_EQ(dialoge.Texte()[0], "Fehler in der Spannungsintegration (analytisch), Procedure: SpannungsResultanteDNL");
    SpracheEnglisch = true;
    // Cleared so that the first text below comes from the second call. That plane has no curvature
    // and hence no zero line, which leads to the other integration path and its own message.
    dialoge.Leeren();
    Werte(1.0, 0.0, 0.0, Stahl, AnzStahl);
    ASSERT_FALSE(dialoge.Texte().empty());
    EXPECT_EQ(dialoge.Texte()[0], "Error in procedure stress integration (numerical integration)");
}

struct Abstand {
    double eps0, ky, kz, erwartet;
};

TEST(AbstandNulllinie, Faelle)
{
    // The distance is |eps0| / √(ky² + kz²). Without curvature there is no zero line and 1e9
    // stands for infinitely far; a ky of 1e-11 has no visible effect, leaving 2 / 4 = 0.5.
    const Abstand faelle[] = {{2.0, 0.0, 0.0, 1e9},  {2.0, 1e-11, 4.0, 0.5}, {2.0, 4.0, 0.0, 0.5},
                              {-3.0, 1.0, 1.0, 9.0 / std::sqrt(18.0)}, {0.0, 1.0, 1.0, 0.0}};
    for (const auto& f : faelle) EXPECT_NEAR(AbstandNulllinie(f.eps0, f.ky, f.kz), f.erwartet, 1e-12);
}

TEST(Gausspunkte, RegelnIntegrierenPolynomeExakt)
{
    TMaterial m;
    // SetzeGaussPunkte takes the number of points from the current material, so a local one is
    // enough here. The pointer is reset at the end, before m goes out of scope.
    AktRMaterial = &m;
    for (int n = 2; n <= 6; ++n) {
        m.AnzahlLG = n;
        SetzeGaussPunkte();
        ASSERT_EQ(GaussAnzahl, n);
        // ∫₋₁¹ x^k dx for k ≤ 2n − 1.
        for (int k = 0; k <= 2 * n - 1; ++k) {
            double s = 0.0;
            // Points and weights are stored from index 1. Odd powers cancel by symmetry; for n = 2
            // and k = 2 the points ±1/√3 give 2/3.
            for (int j = 1; j <= n; ++j) s += GaussW[static_cast<std::size_t>(j)] * std::pow(GaussX[static_cast<std::size_t>(j)], k);
            EXPECT_NEAR(s, k % 2 == 0 ? 2.0 / (k + 1) : 0.0, 1e-15) << n << " " << k;
        }
    }
    // A request above the largest rule is capped at 6 points.
    m.AnzahlLG = 9;
    SetzeGaussPunkte();
    EXPECT_EQ(GaussAnzahl, 6);
    AktRMaterial = nullptr;
}

} // namespace
