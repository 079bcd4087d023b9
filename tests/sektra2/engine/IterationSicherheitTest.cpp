/*
 * Scales given forces N, My, Mz by a common factor until the section reaches its ultimate state,
 * and checks factor, strain plane and protocol against hand calculations. The fixtures build a
 * section and prepare it for calculation; Rechne then fills the global record and receives the
 * factor in the global Sicherheitsfaktor. Further tests cover what stays untouched when the search
 * cannot run or meets a singular matrix, the variant that takes its forces as arguments, and the
 * angle helpers. Dialogs and protocol text are caught by scoped redirections.
 */
#include "IterationsQuerschnitte.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/IterationSicherheit.h"
#include "sektra2/engine/TextAusgabe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <numbers>

using namespace sektra2;

namespace {

// Ultimate moment of the 30 × 50 section under N = 0, by hand with the rectangular-parabolic
// stress block (εc2 = −2, εcu = −3.5, concrete at its limit, steel yielding):
//   block of a depth x: force αR·b·x·fcd with αR = 1 − εc2/(3·εcu) = 17/21,
//   its resultant at ka·x from the edge with ka = 99/238:
//     rectangle over 3x/7 at 3x/14, parabola over 4x/7 (force 8/21·f·x) at x − 5/8·4x/7 = 9x/14,
//     ka = (9/21·3/14 + 8/21·9/14)/(17/21) = 99/238.
//   T = As·fyd with As = 4·π·(2 cm)²/4, fyd = 434780 kN/m²;
//   x = T/(αR·b·fcd); εs = 3.5·(d − x)/x must lie between 2.1739 and 25;
//   Mu = T·(d − ka·x).
double HandMu()
{
    const double b = 0.30, d = 0.45, fcd = 17000.0, fyd = 434780.0;
    const double As = 4.0 * std::numbers::pi * 2.0 * 2.0 / 4.0 / 10000.0;
    // Four bars of 2 cm diameter give 12.57 cm², so T is about 546.4 kN and x = 546.4/4128.6 =
    // 0.132 m. The steel strain becomes about 8.4, and Mu = 546.4*(0.45 - 0.055) is about 215.8
    // kNm.
    const double T = As * fyd;
    const double x = T / (17.0 / 21.0 * b * fcd);
    const double epsS = 3.5 * (d - x) / x;
    // The formula for T assumes yielding steel that has not reached its strain limit. Outside this
    // range the returned moment would not apply, so the assumption is tested along with it.
    EXPECT_GT(epsS, 2.1739);
    EXPECT_LT(epsS, 25.0);
    return T * (d - 99.0 / 238.0 * x);
}

class Sicherheit : public iterquer::Fixture {
protected:
    // The base fixture comes first, then the section is built, then Vorbereiten derives the
    // calculation data from it; a test that changes the section has to prepare it again.
    void SetUp() override
    {
        iterquer::Fixture::SetUp();
        iterquer::Baue30x50(EditorQuerschnitt);
        Vorbereiten();
    }
    // The factor is not cleared beforehand, so after a failed run it still shows its earlier
    // value.
    bool Rechne(double N, double My, double Mz)
    {
        Rechenwerte = {};
        Rechenwerte.N = N;
        Rechenwerte.My = My;
        Rechenwerte.Mz = Mz;
        return IteriereSicherheit(Rechenwerte, Sicherheitsfaktor);
    }
};

TEST_F(Sicherheit, BruchmomentWieHandrechnung)
{
    const double Mu = HandMu();
    EXPECT_NEAR(Mu, 215.79, 0.01);
    ASSERT_TRUE(Rechne(0.0, 100.0, 0.0));
    // The load is 100 kNm, so the factor should be near 2.158; multiplied by the load it gives the
    // ultimate moment, here compared within 0.5 %.
    EXPECT_NEAR(Sicherheitsfaktor * 100.0, Mu, 0.005 * Mu);
    EXPECT_NEAR(Rechenwerte.MyGefunden, Mu, 0.005 * Mu);
    EXPECT_NEAR(Rechenwerte.NGefunden, 0.0, 0.05);
    EXPECT_NEAR(Rechenwerte.MzGefunden, 0.0, 0.05);
    // Ultimate state: concrete edge on −3.5, bars stretched, zero line along y.
    EXPECT_NEAR(Rechenwerte.BetonMin, -3.5, 1e-6);
    EXPECT_GT(Rechenwerte.StahlMax, 2.1739);
    EXPECT_NEAR(Rechenwerte.Nulllinienwinkel, 90.0, 1e-3);
    EXPECT_NEAR(Rechenwerte.zAchsenabschnitt, -Rechenwerte.eps0 / Rechenwerte.kz, 1e-12);
    EXPECT_GT(Rechenwerte.kz, 0.0);  // positive M.y stretches the large-z edge
}

TEST_F(Sicherheit, NegativesMomentDrehtDieNulllinie)
{
    // The factor stays unasserted, as the hand value holds for bars on the tension side; here the
    // signs and the pure bending state are what count.
    ASSERT_TRUE(Rechne(0.0, -50.0, 0.0));
    EXPECT_LT(Rechenwerte.kz, 0.0);
    EXPECT_LT(Rechenwerte.MyGefunden, 0.0);
    EXPECT_NEAR(Rechenwerte.MzGefunden, 0.0, 0.05);
    // The bars lie in compression now; the top edge is stretched.
    EXPECT_NEAR(Rechenwerte.NGefunden / Rechenwerte.MyGefunden, 0.0, 1e-3);
}

TEST_F(Sicherheit, ReineDruckkraftBeiSymmetrischerBewehrung)
{
    // Outer bars moved to the top: 2 top, 2 bottom, so the ultimate forces centre on the origin.
    Zuruecksetzen();
    // SetUp has already built and prepared the standard section, so it is discarded and built anew
    // before the bars move.
    iterquer::Baue30x50(EditorQuerschnitt);
    for (auto& p : PktListe)
        if (p->IstStab() && std::fabs(p->yReal) > 0.09) p->zReal = -0.2;
    Vorbereiten();

    ASSERT_TRUE(Rechne(-2000.0, 0.0, 0.0));
    // Centric −2 mm/m: concrete −17000 kN/m², steel −400000 less the concrete behind it.
    const double As = 4.0 * iterquer::FlaecheD20() / 10000.0;
    // With π cm² per bar as in HandMu this is -2550 - 481 = -3031 kN, a factor of about 1.516.
    // Steel at -2 mm/m carries 400000 kN/m², still below its yield stress of 434780.
    const double Nd = -17000.0 * 0.15 + (-400000.0 + 17000.0) * As;
    EXPECT_NEAR(Sicherheitsfaktor, Nd / -2000.0, 1e-4);
    // Under centric compression the whole section stops at -2, not at the -3.5 that holds for an
    // edge in bending.
    EXPECT_NEAR(Rechenwerte.BetonMin, -2.0, 0.01);
}

TEST_F(Sicherheit, KraftAufDerBruchflaecheGibtEins)
{
    ASSERT_TRUE(Rechne(-300.0, 80.0, 20.0));
    // Copied because the next Rechne writes its own factor into Sicherheitsfaktor, while its
    // arguments and the check rest on the first one.
    const double g = Sicherheitsfaktor;
    // Forces scaled by g already lie on the ultimate surface, so a second run has nothing left to
    // scale.
    ASSERT_TRUE(Rechne(-300.0 * g, 80.0 * g, 20.0 * g));
    EXPECT_NEAR(Sicherheitsfaktor, 1.0, 1e-6);
}

TEST_F(Sicherheit, QuerschnittLiegtDanachWieVorher)
{
    // Coordinates are stored as values; holding on to the points themselves would compare them
    // with their own later state.
    std::vector<std::pair<double, double>> vorher;
    for (const auto& p : RPktF) vorher.emplace_back(p->yReal, p->zReal);
    ASSERT_TRUE(Rechne(-300.0, 80.0, 20.0));
    for (int i = 0; i < RPktF.Count(); ++i) {
        EXPECT_NEAR(RPktF[i].yReal, vorher[static_cast<std::size_t>(i)].first, 1e-15);
        EXPECT_NEAR(RPktF[i].zReal, vorher[static_cast<std::size_t>(i)].second, 1e-15);
    }
    // The global iteration limit must also be as it was before the search.
    EXPECT_EQ(MaxIterationen, 50);
}

// With all forces zero there is no direction to scale along. The call reports an error and returns
// false before it changes its outputs.
TEST_F(Sicherheit, NullkraefteMeldenSich)
{
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung(dialoge);
    // Recognisable values show whether factor and record survive. Rechne is not used here, since
    // it would clear eps0.
    Sicherheitsfaktor = 3.0;
    Rechenwerte.eps0 = 4.0;
    EXPECT_FALSE(IteriereSicherheit(Rechenwerte, Sicherheitsfaktor));
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Schnittgrößen sind Null, Sicherheitsfaktor kann nicht bestimmt werden!");
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Fehler);
    EXPECT_EQ(Sicherheitsfaktor, 3.0);
    EXPECT_EQ(Rechenwerte.eps0, 4.0);
    SpracheEnglisch = true;
    EXPECT_FALSE(IteriereSicherheit(Rechenwerte, Sicherheitsfaktor));
    // The dialog log keeps growing, so the English message is the last entry and not the first.
    EXPECT_EQ(dialoge.Texte().back(), "Forces are zero, the safety factor cannot be calculated!");
}

TEST_F(Sicherheit, ProtokollNurAufWunsch)
{
    AufzeichnendeTextSenke senke;
    TextausgabeUmleitung umleitung(senke);
    ASSERT_TRUE(Rechne(0.0, 100.0, 0.0));
    // Without the setting a successful run shows no document.
    EXPECT_TRUE(senke.Dokumente().empty());

    Einstellungen[EditorPos::IterationsProtokolle] = 1;
    ASSERT_TRUE(Rechne(0.0, 100.0, 0.0));
    ASSERT_EQ(senke.Dokumente().size(), 1u);
    const auto& d = senke.Dokumente()[0];
    EXPECT_EQ(d.Titel, "Iteration Sicherheitsnachweis");
    const std::string kopf =
        "NR |     eps.0 |       k.y |       k.z |       N.x |       M.y |       M.z |     Det J |       DKZ |   alpha.K \r\n"
        "---+-----------+-----------+-----------+-----------+-----------+-----------+-----------+-----------+-----------\r\n"
        "   |           |           |           |    0.0000 |  100.0000 |    0.0000 |\r\n";
    // The row under the table head holds the applied forces in the columns for N, My and Mz, so
    // the found values can be compared with them.
    EXPECT_EQ(d.Text.substr(0, kopf.size()), kopf);
    // First row: pure M.y starts at DKZ 16 and alpha 0.
    const std::string zeile1 = d.Text.substr(kopf.size(), d.Text.find("\r\n", kopf.size()) - kopf.size());
    EXPECT_EQ(zeile1.substr(0, 4), " 1 |");
    // 22 characters are the last two columns: ten for DKZ, two for " |", ten for alpha.
    EXPECT_EQ(zeile1.substr(zeile1.size() - 22), "   16.0000 |    0.0000");
    const std::string ende = "Sicherheitsfaktor = " + ZahlZuText10Exp(Sicherheitsfaktor) + "\r\n";
    EXPECT_EQ(d.Text.substr(d.Text.size() - ende.size()), ende);

    Einstellungen[EditorPos::IterationsProtokolle] = 2;
    ASSERT_TRUE(Rechne(0.0, 100.0, 0.0));
    // The sink is not emptied between the runs: setting 2 leaves the count at 1, and setting 3
    // brings the English document to index 1.
    EXPECT_EQ(senke.Dokumente().size(), 1u);
    Einstellungen[EditorPos::IterationsProtokolle] = 3;
    SpracheEnglisch = true;
    ASSERT_TRUE(Rechne(0.0, 100.0, 0.0));
    ASSERT_EQ(senke.Dokumente().size(), 2u);
    EXPECT_EQ(senke.Dokumente()[1].Titel, "Iteration for Ultimate Limit State");
    EXPECT_NE(senke.Dokumente()[1].Text.find("Safety factor = "), std::string::npos);
}

// The variant takes forces and section data as arguments and returns its results through
// references. It has to find the same ultimate state as the record version.
TEST_F(Sicherheit, KraefteVarianteGleichtDemNachweis)
{
    ASSERT_TRUE(Rechne(-300.0, 80.0, 20.0));
    // NR, MyR and MzR start with values unlike the result, so that the comparison shows they were
    // written.
    double NR = 1.0, MyR = 2.0, MzR = 3.0, e0 = 0.0, ky = 0.0, kz = 0.0, g = 0.0;
    ASSERT_TRUE(IteriereSicherheitKraefte(NR, MyR, MzR, -300.0, 80.0, 20.0, e0, ky, kz, g, Beton, Stahl, AnzBeton,
                                          AnzStahl));
    EXPECT_NEAR(g, Sicherheitsfaktor, 1e-9);
    EXPECT_NEAR(NR, Rechenwerte.NGefunden, 1e-6);
    EXPECT_NEAR(MyR, Rechenwerte.MyGefunden, 1e-6);
    EXPECT_NEAR(MzR, Rechenwerte.MzGefunden, 1e-6);
    EXPECT_NEAR(e0, Rechenwerte.eps0, 1e-9);
    EXPECT_NEAR(ky, Rechenwerte.ky, 1e-9);
    EXPECT_NEAR(kz, Rechenwerte.kz, 1e-9);
    // Proportional: R = γ·S about the origin.
    EXPECT_NEAR(NR, -300.0 * g, 1e-2);
    EXPECT_NEAR(MyR, 80.0 * g, 1e-2);
    EXPECT_NEAR(MzR, 20.0 * g, 1e-2);

    // All-zero forces: no search, False, Gamma 0, forces untouched.
    g = 5.0;
    EXPECT_FALSE(IteriereSicherheitKraefte(NR, MyR, MzR, 0.0, 0.0, 0.0, e0, ky, kz, g, Beton, Stahl, AnzBeton,
                                           AnzStahl));
    // Zero forces set the factor to 0 but leave the resultants of the previous call in place.
    EXPECT_EQ(g, 0.0);
    EXPECT_NEAR(NR, Rechenwerte.NGefunden, 1e-6);
}

// A section without stiffness: every resultant is 0, so the matrix is singular.
class OhneSteifigkeit : public iterquer::Fixture {
protected:
    void SetUp() override
    {
        iterquer::Fixture::SetUp();
        const int m = testquer::Material(EditorQuerschnitt, testmat::Linear(0.0));
        testquer::Rechteck(EditorQuerschnitt, m, -0.1, -0.1, 0.1, 0.1);
        testquer::Gruppe(EditorQuerschnitt, -1);
        testquer::Gruppe(EditorQuerschnitt, m);
        testquer::Punkt(EditorQuerschnitt, 0.0, -0.05, 1.0, 1);
        testquer::Punkt(EditorQuerschnitt, 0.0, 0.05, 1.0, 1);
        Vorbereiten();
    }
};

TEST_F(OhneSteifigkeit, SingulaereMatrixMeldetSichUndGibtFalse)
{
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung(dialoge);
    AufzeichnendeTextSenke senke;
    TextausgabeUmleitung textumleitung(senke);
    Einstellungen[EditorPos::IterationsProtokolle] = 1;
    Sicherheitsfaktor = 7.0;
    Rechenwerte.My = 10.0;
    // The early exit must leave the coordinates as exactly as a normal end does, hence the
    // comparison without a tolerance.
    const double y0 = RPktF[0].yReal;
    EXPECT_FALSE(IteriereSicherheit(Rechenwerte, Sicherheitsfaktor));
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "Jacobimatrix beim Sicherheitsnachweis singulär");
    // A singular matrix leaves the caller's factor as it was.
    EXPECT_EQ(Sicherheitsfaktor, 7.0);
    EXPECT_EQ(RPktF[0].yReal, y0);
    ASSERT_EQ(senke.Dokumente().size(), 1u);
    EXPECT_EQ(senke.Dokumente()[0].Titel, "Iteration Sicherheitsnachweis");

    double NR = 0, MyR = 0, MzR = 0, e0 = 0, ky = 0, kz = 0, g = 4.0;
    EXPECT_FALSE(IteriereSicherheitKraefte(NR, MyR, MzR, 0.0, 10.0, 0.0, e0, ky, kz, g, Beton, Stahl, AnzBeton,
                                           AnzStahl));
    // Here g keeps its 4.0, whereas all-zero forces set it to 0. A caller therefore cannot read
    // the kind of failure from a return value of false alone.
    EXPECT_EQ(g, 4.0);
    // The count is still 1: the variant reports a singular matrix by its return value and opens no
    // dialog.
    EXPECT_EQ(dialoge.Texte().size(), 1u);
}

// The protocol of a singular matrix is shown with and without the protocol setting.
TEST_F(OhneSteifigkeit, SingulaereMatrixZeigtDasProtokollBeiJederEinstellung)
{
    // Dialogs and sink are created anew in each pass, so both counts start at zero for each
    // setting. Each redirection follows its target and ends before it.
    for (int einstellung : {0, 1, 2, 3}) {
        SCOPED_TRACE("Einstellung " + std::to_string(einstellung));
        platform::ScriptedDialogs dialoge;
        platform::DialogeUmleitung umleitung(dialoge);
        AufzeichnendeTextSenke senke;
        TextausgabeUmleitung textumleitung(senke);
        Einstellungen[EditorPos::IterationsProtokolle] = einstellung;
        Rechenwerte.My = 10.0;
        EXPECT_FALSE(IteriereSicherheit(Rechenwerte, Sicherheitsfaktor));
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        ASSERT_EQ(senke.Dokumente().size(), 1u);
        EXPECT_EQ(senke.Dokumente()[0].Titel, "Iteration Sicherheitsnachweis");
        EXPECT_NE(senke.Dokumente()[0].Text.find("NR |     eps.0 |"), std::string::npos);
    }
}

// Theta is the angle of the force vector out of the My-Mz plane: pure compression gives -π/2, pure
// tension π/2, and no normal force 0.
TEST(Kraftwinkel, RichtungenUndNormierung)
{
    EXPECT_DOUBLE_EQ(KraftwinkelTheta(-5.0, 0.0, 0.0), -std::numbers::pi / 2.0);
    EXPECT_DOUBLE_EQ(KraftwinkelTheta(5.0, 0.0, 0.0), std::numbers::pi / 2.0);
    EXPECT_DOUBLE_EQ(KraftwinkelTheta(0.0, 3.0, 4.0), 0.0);
    // Components this small count as zero; a plain arctangent of two equal values would give π/4.
    EXPECT_DOUBLE_EQ(KraftwinkelPsi(1e-7, 1e-7), 0.0);
    EXPECT_DOUBLE_EQ(KraftwinkelPsi(0.0, 2.0), std::numbers::pi / 2.0);
    // Whole turns are removed: 3π - 0.1 less 2π, and -π - 0.1 plus 2π, both give π - 0.1. An angle
    // already in range stays as it is.
    EXPECT_NEAR(WinkelNormiert(3.0 * std::numbers::pi - 0.1), std::numbers::pi - 0.1, 1e-8);
    EXPECT_NEAR(WinkelNormiert(-std::numbers::pi - 0.1), std::numbers::pi - 0.1, 1e-8);
    EXPECT_NEAR(WinkelNormiert(0.3), 0.3, 1e-15);
}

} // namespace
