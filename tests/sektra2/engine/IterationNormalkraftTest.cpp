#include "IterationsQuerschnitte.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/IterationNormalkraft.h"
#include "sektra2/engine/IterationsGrenze.h"
#include "sektra2/engine/ResultantenAusDehnung.h"

#include <gtest/gtest.h>

#include <cmath>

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
    double dkz = 0.0;
    EbeneMitKraeften e;
    e.N = 5.0;
    IteriereDKZ(dkz, e, Beton, Nd * 2.0, Nd, Nz, 0.0, Stahl, AnzBeton, AnzStahl);
    EXPECT_EQ(dkz, 0.0);
    EXPECT_EQ(e.N, 0.0);
    EXPECT_EQ(e.eps0, 0.0);
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    // Twelve values, "x / " each, a line break after the tenth.
    const std::string text = dialoge.Texte()[0];
    const auto umbruch = text.find("\r\n");
    ASSERT_NE(umbruch, std::string::npos);
    EXPECT_EQ(text.substr(umbruch + 2).find("\r\n"), std::string::npos);
    int schraegstriche = 0;
    for (std::size_t p = 0; (p = text.find(" / ", p)) != std::string::npos; ++p) ++schraegstriche;
    EXPECT_EQ(schraegstriche, 12);
    EXPECT_NE(text.find(" 0.0000 / "), std::string::npos);  // the lower end was moved to DKZ 0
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
