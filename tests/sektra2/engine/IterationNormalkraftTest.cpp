#include "IterationsQuerschnitte.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/IterationNormalkraft.h"
#include "sektra2/engine/IterationsGrenze.h"
#include "sektra2/engine/ResultantenAusDehnung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace sektra2;

namespace {

class Normalkraft : public iterquer::Fixture {
protected:
    double NBei(double dkz, double alpha)
    {
        double e0 = 0, ky = 0, kz = 0, N = 0, My = 0, Mz = 0;
        DehnungsebeneAusDKZ(Beton, Stahl, AnzBeton, dkz, alpha, AnzStahl, e0, ky, kz);
        ResultantenAusDehnung(N, My, Mz, e0, ky, kz, Stahl, AnzStahl);
        return N;
    }
};

TEST_F(Normalkraft, DkzFuerEineNormalkraftImBereich)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    const double Nd = NBei(0.0, 0.0), Nz = NBei(33.0, 0.0);
    double dkz = 0.0;
    EbeneMitKraeften e;
    const int n = IteriereDKZ(dkz, e, Beton, -800.0, Nd, Nz, 0.0, Stahl, AnzBeton, AnzStahl);
    EXPECT_GT(n, 2);
    EXPECT_NEAR(e.N, -800.0, std::max(std::fabs(Nd), Nz) / 1e7);
    EXPECT_GT(dkz, 0.0);
    EXPECT_LT(dkz, 16.0);
    // The plane is the ultimate plane of that DKZ.
    double e0 = 0, ky = 0, kz = 0;
    DehnungsebeneAusDKZ(Beton, Stahl, AnzBeton, dkz, 0.0, AnzStahl, e0, ky, kz);
    EXPECT_DOUBLE_EQ(e.eps0, e0);
    EXPECT_DOUBLE_EQ(e.kz, kz);
    EXPECT_GT(e.My, 0.0);
}

TEST_F(Normalkraft, ZugkraftGleichNzEndetBei33)
{
    // Elastic steel on all sides: N rises with DKZ up to 33.
    const int s = testquer::Material(EditorQuerschnitt, testmat::Linear(200000.0));
    testquer::Gruppe(EditorQuerschnitt, -1);
    testquer::Gruppe(EditorQuerschnitt, s);
    testquer::Punkt(EditorQuerschnitt, 0.0, -0.2, 3.0, 1);
    testquer::Punkt(EditorQuerschnitt, 0.0, 0.2, 3.0, 1);
    Vorbereiten();
    const double Nd = NBei(0.0, 0.0), Nz = NBei(33.0, 0.0);
    EXPECT_NEAR(Nz, 200000.0 * 25.0 * 6.0 / 10000.0, 1e-9);
    double dkz = 0.0;
    EbeneMitKraeften e;
    IteriereDKZ(dkz, e, Beton, Nz, Nd, Nz, 0.0, Stahl, AnzBeton, AnzStahl);
    EXPECT_NEAR(dkz, 33.0, 1e-3);
    EXPECT_NEAR(e.N, Nz, Nz / 1e7);
}

TEST_F(Normalkraft, ZielAusserhalbMeldetDieVersucheUndGibtNull)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    const double Nd = NBei(0.0, 0.0), Nz = NBei(33.0, 0.0);
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung(dialoge);
    IterationsGrenze grenze(12);
    double dkz = 5.0;
    EbeneMitKraeften e;
    e.N = 5.0;
    const int n = IteriereDKZ(dkz, e, Beton, Nd * 2.0, Nd, Nz, 0.0, Stahl, AnzBeton, AnzStahl);
    EXPECT_EQ(dkz, 0.0);
    EXPECT_EQ(e.N, 0.0);
    EXPECT_EQ(e.eps0, 0.0);
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    // Every DKZ the search tried, "x / " each, a line break after every tenth; the search is not
    // bound to the iteration limit.
    const std::string text = dialoge.Texte()[0];
    int werte = 0, umbrueche = 0;
    for (std::size_t p = 0; (p = text.find(" / ", p)) != std::string::npos; ++p) ++werte;
    for (std::size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; ++p) ++umbrueche;
    EXPECT_EQ(werte, n - 2);
    EXPECT_GT(werte, 34);
    EXPECT_EQ(umbrueche, werte / 10);
    EXPECT_NE(text.find(" 0.0000 / "), std::string::npos);
    EXPECT_NE(text.find("33.0000 / "), std::string::npos);
}

// The reinforced rectangle turned towards its bars (alpha = π puts the compression on the bars'
// face): N first falls below its value at DKZ 0 and then rises, so a target near the centric
// capacity has two ultimate planes. The search takes the one of larger curvature, the end of the
// moment-curvature line at that force; a fine scan of DKZ finds the same independently.
TEST_F(Normalkraft, UnsymmetrischerQuerschnittNichtMonotonInDkz)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    const double alpha = std::numbers::pi;
    const double Nd = NBei(0.0, 0.0), Nz = NBei(33.0, 0.0);
    struct Scan {
        double x, N, k;
    };
    std::vector<Scan> scan;
    for (int i = 0; i <= 33000; ++i) {
        const double x = i / 1000.0;
        double e0 = 0, ky = 0, kz = 0, N = 0, My = 0, Mz = 0;
        DehnungsebeneAusDKZ(Beton, Stahl, AnzBeton, x, alpha, AnzStahl, e0, ky, kz);
        ResultantenAusDehnung(N, My, Mz, e0, ky, kz, Stahl, AnzStahl);
        scan.push_back({x, N, std::hypot(ky, kz)});
    }
    double Nmin = Nd;
    for (const Scan& s : scan) Nmin = std::min(Nmin, s.N);
    ASSERT_LT(Nmin, Nd - 25.0);  // not monotone

    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung(dialoge);
    const double tol = std::max(std::fabs(Nd), Nz) / 1e7;
    for (double ziel : {Nmin + 0.1 * (Nd - Nmin), Nmin + 0.7 * (Nd - Nmin), Nd, Nd + 1.0, Nd + 20.0, -1500.0, 0.0,
                        300.0}) {
        // Expected: of the scan steps across the target, the one of the largest curvature.
        double erwartet = -1.0, kMax = -1.0;
        int kreuzungen = 0;
        for (std::size_t i = 0; i + 1 < scan.size(); ++i) {
            const double r0 = scan[i].N - ziel, r1 = scan[i + 1].N - ziel;
            if ((r0 < 0.0) == (r1 < 0.0) && r0 != 0.0) continue;
            ++kreuzungen;
            const double x = scan[i].x + (r0 == r1 ? 0.0 : r0 / (r0 - r1) * 0.001);
            if (std::max(scan[i].k, scan[i + 1].k) > kMax) {
                kMax = std::max(scan[i].k, scan[i + 1].k);
                erwartet = x;
            }
        }
        ASSERT_GE(kreuzungen, 1) << ziel;
        double dkz = 0.0;
        EbeneMitKraeften e;
        IteriereDKZ(dkz, e, Beton, ziel, Nd, Nz, alpha, Stahl, AnzBeton, AnzStahl);
        EXPECT_NEAR(dkz, erwartet, 2e-3) << ziel;
        EXPECT_NEAR(e.N, ziel, tol) << ziel;
        // The result is the ultimate plane of its DKZ and in equilibrium with its resultants.
        double e0 = 0, ky = 0, kz = 0, N = 0, My = 0, Mz = 0;
        DehnungsebeneAusDKZ(Beton, Stahl, AnzBeton, dkz, alpha, AnzStahl, e0, ky, kz);
        EXPECT_DOUBLE_EQ(e.eps0, e0);
        EXPECT_DOUBLE_EQ(e.kz, kz);
        ResultantenAusDehnung(N, My, Mz, e.eps0, e.ky, e.kz, Stahl, AnzStahl);
        EXPECT_DOUBLE_EQ(N, e.N);
        EXPECT_DOUBLE_EQ(My, e.My);
        EXPECT_DOUBLE_EQ(Mz, e.Mz);
        if (ziel <= Nd) {
            EXPECT_EQ(kreuzungen, 2) << ziel;  // the two planes of the dip
            EXPECT_GT(dkz, 0.08) << ziel;      // beyond its lowest point
        }
    }
    EXPECT_TRUE(dialoge.Texte().empty());
}

TEST_F(Normalkraft, Eps0FuerFesteKruemmung)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    EbeneMitKraeften e;
    e.kz = 5.0;
    double N0 = 0, My0 = 0, Mz0 = 0;
    ResultantenAusDehnung(N0, My0, Mz0, 0.0, 0.0, 5.0, Stahl, AnzStahl);
    ASSERT_LT(N0, -300.0);  // the compressed top outweighs the bars
    const int n = IteriereEps0(e, Beton, Stahl, -300.0, AnzBeton, AnzStahl);
    EXPECT_GT(n, 0);  // so the search runs towards tension
    EXPECT_NEAR(e.N, -300.0, 1e-4);
    EXPECT_EQ(e.kz, 5.0);
    double N = 0, My = 0, Mz = 0;
    ResultantenAusDehnung(N, My, Mz, e.eps0, 0.0, 5.0, Stahl, AnzStahl);
    EXPECT_DOUBLE_EQ(N, e.N);
    EXPECT_DOUBLE_EQ(My, e.My);
}

TEST_F(Normalkraft, Eps0MitZielAmStart)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    EbeneMitKraeften start;
    start.eps0 = -0.7;
    start.kz = 2.0;
    double N = 0, My = 0, Mz = 0;
    ResultantenAusDehnung(N, My, Mz, start.eps0, 0.0, start.kz, Stahl, AnzStahl);
    EbeneMitKraeften e = start;
    const int n = IteriereEps0(e, Beton, Stahl, N, AnzBeton, AnzStahl);
    // Start, one step across, the middle, one refinement back onto the start.
    EXPECT_EQ(n, -4);
    EXPECT_NEAR(e.eps0, -0.7, 1e-9);
    EXPECT_NEAR(e.N, N, 1e-4);
}

TEST_F(Normalkraft, Eps0OhneLoesung)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    EbeneMitKraeften e;
    e.eps0 = -1.0;
    e.kz = 1.0;
    EXPECT_EQ(IteriereEps0(e, Beton, Stahl, -1e6, AnzBeton, AnzStahl), 0);
    EXPECT_EQ(e.eps0, 0.0);
    EXPECT_EQ(e.kz, 0.0);
    EXPECT_EQ(e.N, 0.0);
}

} // namespace
