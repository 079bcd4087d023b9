#include "IterationsQuerschnitte.h"

#include "sektra2/engine/Bezugspunkt.h"
#include "sektra2/engine/DehnungsebeneAusDKZ.h"
#include "sektra2/engine/Grenzdehnungen.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/TextAusgabe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace sektra2;

namespace {

struct Ebene {
    double eps0 = 0.0, ky = 0.0, kz = 0.0;
    double Am(double y, double z) const { return eps0 + ky * y + kz * z; }
};

class Grenzebenen : public iterquer::Fixture {
protected:
    Ebene Dkz(double dkz, double alpha)
    {
        Ebene e;
        DehnungsebeneAusDKZ(Beton, Stahl, AnzBeton, dkz, alpha, AnzStahl, e.eps0, e.ky, e.kz);
        return e;
    }
};

// Planes of the 30 × 50 section, zero line along y (alpha = 0: the large-z edge is deepest).
struct DkzFall {
    const char* name;
    double dkz;
    double eps0, ky, kz;
};

class GrenzebenenFaelle : public Grenzebenen, public ::testing::WithParamInterface<DkzFall> {};

TEST_P(GrenzebenenFaelle, EbeneWieVonHand)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    const DkzFall& f = GetParam();
    const Ebene e = Dkz(f.dkz, 0.0);
    EXPECT_NEAR(e.eps0, f.eps0, 1e-9);
    EXPECT_NEAR(e.ky, f.ky, 1e-9);
    EXPECT_NEAR(e.kz, f.kz, 1e-9);
}

// DKZ 16: pivot E (bars, z = 0.2) at 25 mm/m and A (top, z = −0.25) at −3.5 mm/m give the
// flattest pair: kz = 28.5 / 0.45, eps0 = 25 − 0.2·kz.
INSTANTIATE_TEST_SUITE_P(
    Dkz, GrenzebenenFaelle,
    ::testing::Values(DkzFall{"Null_ZentrischeStauchung", 0.0, -2.0, 0.0, 0.0},
                      DkzFall{"Unter0_Begrenzt", -4.0, -2.0, 0.0, 0.0},
                      DkzFall{"Sechzehn_Ausgeglichen", 16.0, 25.0 - 0.2 * 28.5 / 0.45, 0.0, 28.5 / 0.45},
                      DkzFall{"DreiUndDreissig_ZentrischerZug", 33.0, 25.0, 0.0, 0.0},
                      DkzFall{"Ueber33_Begrenzt", 40.0, 25.0, 0.0, 0.0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Grenzebenen, ZwischenwerteLiegenAufDerKritischenGrenze)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    for (double dkz : {1.0, 4.5, 8.0, 12.0, 15.9}) {
        const Ebene e = Dkz(dkz, 0.0);
        // Compression candidates A (top), C (3/7 down), D (bars) at −3.5, −2, −5: the most
        // critical sits on its limit, none beyond.
        const double zC = -0.25 + 3.0 / 7.0 * 0.5;
        const double ueber = std::min({e.Am(0, -0.25) + 3.5, e.Am(0, zC) + 2.0, e.Am(0, 0.2) + 5.0});
        EXPECT_NEAR(ueber, 0.0, 1e-12) << dkz;
        EXPECT_LE(e.Am(0, 0.2), 25.0 + 1e-12) << dkz;
    }
    for (double dkz : {16.5, 20.0, 30.0}) {
        const Ebene e = Dkz(dkz, 0.0);
        EXPECT_NEAR(e.Am(0, 0.2), 25.0, 1e-12) << dkz;  // E on its limit
        EXPECT_GE(e.Am(0, -0.25), -3.5 - 1e-12) << dkz;
    }
    // Flatter with falling DKZ below 16, with rising DKZ above.
    EXPECT_LT(Dkz(8.0, 0.0).kz, Dkz(12.0, 0.0).kz);
    EXPECT_LT(Dkz(25.0, 0.0).kz, Dkz(20.0, 0.0).kz);
}

TEST_F(Grenzebenen, GedrehteNulllinie)
{
    iterquer::Baue30x50(EditorQuerschnitt);
    Vorbereiten();
    // alpha = π/2: depth −y, compression at y = 0.15, pivot the bar at y = −0.1.
    const Ebene e = Dkz(16.0, std::numbers::pi / 2.0);
    EXPECT_NEAR(e.ky, -28.5 / 0.25, 1e-9);
    EXPECT_NEAR(e.kz, 0.0, 1e-9);
    EXPECT_NEAR(e.Am(-0.1, 0.2), 25.0, 1e-9);
    EXPECT_NEAR(e.Am(0.15, 0.0), -3.5, 1e-9);
}

TEST_F(Grenzebenen, NurStahl)
{
    const int s = testquer::Material(EditorQuerschnitt, iterquer::Stahl435());
    testquer::Gruppe(EditorQuerschnitt, -1);
    testquer::Gruppe(EditorQuerschnitt, s);
    testquer::Punkt(EditorQuerschnitt, 0.0, -0.2, 3.0, 1);
    testquer::Punkt(EditorQuerschnitt, 0.0, 0.2, 3.0, 1);
    Vorbereiten();
    ASSERT_EQ(AnzBeton, 0);
    // A and C are steel points at −5: centric compression at −5.
    const Ebene e0 = Dkz(0.0, 0.0);
    EXPECT_NEAR(e0.eps0, -5.0, 1e-12);
    EXPECT_NEAR(e0.kz, 0.0, 1e-12);
    // DKZ 16: 25 at the lower bar, −5 at the upper one.
    const Ebene e16 = Dkz(16.0, 0.0);
    EXPECT_NEAR(e16.kz, 30.0 / 0.4, 1e-9);
    EXPECT_NEAR(e16.eps0, 10.0, 1e-9);
}

TEST_F(Grenzebenen, AlleBewehrungAufEinerTiefeBleibtEndlich)
{
    // Bars on one line parallel to the zero line: no candidate is shallower than a pivot.
    const int s = testquer::Material(EditorQuerschnitt, iterquer::Stahl435());
    testquer::Gruppe(EditorQuerschnitt, -1);
    testquer::Gruppe(EditorQuerschnitt, s);
    testquer::Punkt(EditorQuerschnitt, -0.1, 0.1, 3.0, 1);
    testquer::Punkt(EditorQuerschnitt, 0.1, 0.1, 3.0, 1);
    Vorbereiten();
    for (double dkz : {0.0, 8.0, 15.0, 16.0, 24.0, 33.0}) {
        const Ebene e = Dkz(dkz, 0.0);
        ASSERT_TRUE(std::isfinite(e.eps0) && std::isfinite(e.ky) && std::isfinite(e.kz)) << dkz;
        EXPECT_EQ(e.ky, 0.0);
        EXPECT_EQ(e.kz, 0.0);
        EXPECT_NEAR(e.eps0, dkz < 16.0 ? -5.0 : 25.0, 1e-12) << dkz;
    }
}

// ---- Strain checks ----

class Grenzpruefung : public iterquer::Fixture {
protected:
    void SetUp() override
    {
        iterquer::Fixture::SetUp();
        iterquer::Baue30x50(EditorQuerschnitt);
        Vorbereiten();
    }
    bool Pruefe(double eps0, double ky, double kz)
    {
        text.clear();
        return PruefeGrenzdehnungen(Beton, Stahl, AnzBeton, eps0, ky, kz, AnzStahl, text);
    }
    std::string text;
};

TEST_F(Grenzpruefung, GueltigeEbeneOhneMeldung)
{
    EXPECT_TRUE(Pruefe(-1.0, 0.0, 2.0));
    EXPECT_EQ(text, "");
}

TEST_F(Grenzpruefung, UeberschritteneGrenzenInReihenfolge)
{
    // Top −10, bars 26 (above and below at once), concrete bottom 30, C at 7.1.
    EXPECT_FALSE(Pruefe(10.0, 0.0, 80.0));
    EXPECT_EQ(text,
              "=> max. Druckdehnung beim Beton überschritten (Druckseite)\r\n"
              "=> max. Zugdehnung beim Stahl überschritten (Druckseite)\r\n"
              "=> max. Zugdehnung beim Stahl überschritten (Zugseite)\r\n");
    SpracheEnglisch = true;
    EXPECT_FALSE(Pruefe(10.0, 0.0, 80.0));
    EXPECT_EQ(text,
              "=> max. compression strain for concrete is exeeded\r\n"
              "=> max. tensile strain for steel is exeeded\r\n"
              "=> max. tensile strain for steel is exeeded\r\n");
}

TEST_F(Grenzpruefung, ZentrischeStauchungAmPunktC)
{
    EXPECT_FALSE(Pruefe(-2.5, 0.0, 0.0));
    EXPECT_EQ(text, "=> max. zentrische Druckdehnung beim Beton überschritten\r\n");
    EXPECT_TRUE(Pruefe(-1.9, 0.0, 0.0));
}

TEST_F(Grenzpruefung, Randdehnungen)
{
    TRechenwerte w;
    BerechneRanddehnungen(w, Beton, Stahl, -1.0, 0.0, 4.0, AnzBeton, AnzStahl);
    EXPECT_DOUBLE_EQ(w.BetonMin, -2.0);
    EXPECT_DOUBLE_EQ(w.BetonMax, 0.0);
    EXPECT_DOUBLE_EQ(w.StahlMax, -0.2);
    TRechenwerte leer;
    leer.BetonMin = 5.0;
    BerechneRanddehnungen(leer, {}, {}, -1.0, 0.0, 4.0, 0, 0);
    EXPECT_EQ(leer.BetonMin, 0.0);
    EXPECT_EQ(leer.StahlMax, 0.0);
}

// ---- Reference point ----

TEST_F(Grenzpruefung, VerschiebenBehaeltDieVordehnungAmMaterialpunkt)
{
    RBewGrF[1].Eps0 = 0.5;
    RBewGrF[1].ky = 2.0;
    RBewGrF[1].kz = -3.0;
    RGruppeF[0].Eps0 = -0.2;
    RGruppeF[0].kz = 1.5;
    double N0 = 0, My0 = 0, Mz0 = 0;
    ResultantenAusDehnung(N0, My0, Mz0, -1.0, 0.5, 3.0, Stahl, AnzStahl);

    const double ys = 0.05, zs = 0.12;
    VerschiebeQuerschnitt(ys, zs);
    double N = 0, My = 0, Mz = 0;
    // The same physical plane about the new origin.
    ResultantenAusDehnung(N, My, Mz, -1.0 + 0.5 * ys + 3.0 * zs, 0.5, 3.0, Stahl, AnzStahl);
    EXPECT_NEAR(N, N0, 1e-9);
    EXPECT_NEAR(My, My0 - N0 * zs, 1e-9);
    EXPECT_NEAR(Mz, Mz0 + N0 * ys, 1e-9);

    VerschiebeQuerschnitt(-ys, -zs);
    EXPECT_NEAR(RPktF[0].yReal, -0.15, 1e-15);
    EXPECT_NEAR(RPktF[0].zReal, -0.25, 1e-15);
    EXPECT_NEAR(RBewGrF[1].Eps0, 0.5, 1e-15);
    EXPECT_NEAR(RGruppeF[0].Eps0, -0.2, 1e-15);
}

TEST_F(Grenzpruefung, BezugspunktTextNachLastfall)
{
    TLast last;
    last.BzgPkt = 2;
    AktLast = &last;
    std::string t;
    BezugspunktText(t, 0.1, -0.25);
    EXPECT_EQ(t, "Schnittgrößen bezogen auf den ideellen Schwerpunkt ( 0.1 / -0.25 )");
    EXPECT_NEAR(RPktF[0].yReal, -0.25, 1e-15);
    last.BzgPkt = 4;
    SpracheEnglisch = true;
    BezugspunktText(t, 0.0, 0.0);
    EXPECT_EQ(t, "Forces related to point ( 0 / 0 )");
    last.BzgPkt = 9;
    BezugspunktText(t, 0.0, 0.0);
    EXPECT_EQ(t, " ( 0 / 0 )");
    AktLast = nullptr;
}

// The same line as the screen writes it (legend of the interaction surface, messages): the
// report's text keeps the point, the screen's follows the language; no move.
TEST_F(Grenzpruefung, BezugspunktBeschriftungInDerSprache)
{
    SpracheEnglisch = false;
    EXPECT_EQ(BezugspunktBeschriftung(LastBezug::Punkt, 0.125, -0.25), "Schnittgrößen bezogen auf Punkt ( 0,125 / -0,25 )");
    SpracheEnglisch = true;
    EXPECT_EQ(BezugspunktBeschriftung(LastBezug::Ideell, 0.125, -0.25),
              "Forces related to centre of gravity of polygons + reinforcement ( 0.125 / -0.25 )");
    EXPECT_NEAR(RPktF[0].yReal, -0.15, 1e-15);
}

TEST_F(Grenzpruefung, BetonflaecheUndBemessungsfaktor)
{
    EXPECT_NEAR(BetonFlaeche(), 0.15, 1e-15);
    SetzeBemessungsfaktor({1, 7}, 2, 1.5);
    EXPECT_EQ(RBewGrF[1].BemFaktor, 1.5);
    EXPECT_EQ(RBewGrF[0].BemFaktor, 1.0);
}

} // namespace
