/*
 * Runs the reinforcement design on a 30 × 50 section and compares the resulting bar factor with a
 * closed hand calculation, the permitted steel ratios and the messages shown. A test sets the
 * ratios or adds bars in the shared library state, calls the fixture's design wrapper and then
 * reads the factor, the safety factor γ, the failure state and the dialog log. The factor
 * multiplies the bar areas as they stand, so a test that scales the bars must measure their area
 * first. Covered are designs between the bounds, either bound governing, and two cases in which
 * the design returns false.
 */
#include "BemessungHand.h"
#include "IterationsQuerschnitte.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/Bemessung.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/IterationSicherheit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace sektra2;

namespace {

// A ratio ρ in percent becomes a steel area in cm² as kAc · ρ · 100, for example 0.15 · 0.1 · 100
// = 1.5 cm².
constexpr double kAc = 0.15;  // concrete area of the 30 × 50 section, m²

class Bemessung : public iterquer::Fixture {
protected:
    void SetUp() override
    {
        iterquer::Fixture::SetUp();
        iterquer::Baue30x50(EditorQuerschnitt);
    }

    bool Bemesse(double N, double My, double Mz, std::vector<int> gruppen = {1})
    {
        Rechenwerte = {};
        Rechenwerte.N = N;
        Rechenwerte.My = My;
        Rechenwerte.Mz = Mz;
        // Both outputs start at −1, a value no test expects, so a result that the design failed to
        // write cannot pass for a computed one.
        Faktor = -1.0;
        Sicherheitsfaktor = -1.0;
        return sektra2::Bemesse(Rechenwerte, Faktor, Sicherheitsfaktor, static_cast<int>(gruppen.size()), gruppen);
    }

    // Bar area of a group of the editor's section, cm².
    static double Flaeche(int gruppe)
    {
        double a = 0.0;
        for (const auto& p : PktListe)
            if (p->BewGr == gruppe) a += p->Flaeche;
        return a;
    }

    // The dialogs' part: the bars of the group times the factor.
    static void Skaliere(int gruppe, double f)
    {
        // Changes the editor's points, so Vorbereiten() has to follow before the next safety
        // check, as in WieHandrechnung.
        for (auto& p : PktListe)
            if (p->BewGr == gruppe) p->Flaeche *= f;
    }

    // Gives the last message or an empty text; tests that expect exactly one message check the
    // size of the log as well.
    std::string Meldung() const { return dialoge.Protokoll().empty() ? "" : dialoge.Protokoll().back().text; }

    double Faktor = 0.0;
    platform::ScriptedDialogs dialoge;
    // Declared after dialoge because it is initialised with it: members are built in this order
    // and destroyed in reverse, so the dialogs outlive their redirection.
    platform::DialogeUmleitung umleitung{dialoge};
};

struct Fall {
    const char* name;
    double My;
    double rhoMin, rhoMax;  // percent
};

class BemessungHand : public Bemessung, public ::testing::WithParamInterface<Fall> {};

// The designed area agrees with the hand calculation, and a safety check of the editor's section
// with the designed bars gives γ = 1.
TEST_P(BemessungHand, WieHandrechnung)
{
    const Fall f = GetParam();
    BewehrungMin = f.rhoMin;
    BewehrungMax = f.rhoMax;
    // Taken before Skaliere changes the bars; Faktor · A is then the designed area in cm².
    const double A = Flaeche(1);
    ASSERT_TRUE(Bemesse(0.0, f.My, 0.0));
    EXPECT_TRUE(dialoge.Protokoll().empty()) << Meldung();
    EXPECT_NEAR(Sicherheitsfaktor, 1.0, 1e-6);
    const double hand = bemhand::As(f.My);
    EXPECT_NEAR(Faktor * A, hand, 0.01 * hand);
    EXPECT_GE(Faktor * A, kAc * f.rhoMin * 100.0 - 1e-9);
    EXPECT_LE(Faktor * A, kAc * f.rhoMax * 100.0 + 1e-9);

    // Failure state: the load itself, concrete edge at −3.5, steel strain of the hand calculation.
    EXPECT_NEAR(Rechenwerte.MyGefunden, f.My, 1e-3 * f.My);
    // A relative tolerance around zero would be zero, so the moment sets the scale: 0.15 kN for
    // 150 kNm.
    EXPECT_NEAR(Rechenwerte.NGefunden, 0.0, 1e-3 * f.My);
    EXPECT_NEAR(Rechenwerte.BetonMin, -3.5, 1e-6);
    // By hand x = 0.088 m and εs ≈ 14.4 for 150 kNm, x = 0.198 m and εs ≈ 4.5 for 300 kNm.
    EXPECT_NEAR(Rechenwerte.StahlMax, bemhand::StahlDehnung(f.My), 0.02 * bemhand::StahlDehnung(f.My));
    EXPECT_NEAR(Rechenwerte.Nulllinienwinkel, 90.0, 1e-6);
    // On the z axis (y = 0) the strain eps0 + kz · z vanishes at z = −eps0 / kz.
    EXPECT_NEAR(Rechenwerte.zAchsenabschnitt, -Rechenwerte.eps0 / Rechenwerte.kz, 1e-12);

    // Closes the loop through the separate safety iteration: scale the bars, prepare the section
    // again, and clear Rechenwerte so that no state of the design is carried over.
    Skaliere(1, Faktor);
    Vorbereiten();
    Rechenwerte = {};
    Rechenwerte.My = f.My;
    ASSERT_TRUE(IteriereSicherheit(Rechenwerte, Sicherheitsfaktor));
    EXPECT_NEAR(Sicherheitsfaktor, 1.0, 1e-6);
}

// The hand calculation needs about 8.3 cm² for 150 kNm, between the bounds 1.5 and 150 cm², and
// about 18.8 cm² for 300 kNm, between 15 and 30 cm².
INSTANTIATE_TEST_SUITE_P(Faelle, BemessungHand,
                         ::testing::Values(Fall{"M150", 150.0, 0.1, 10.0},
                                           // F_min > 1: the start factor (F_min + 1)/2 lies below the bounds.
                                           Fall{"M300MinimumUeberVorhanden", 300.0, 1.0, 2.0}),
                         [](const auto& i) { return std::string(i.param.name); });

// Any multiple of a zero load is still zero, so γ is undefined: the design succeeds with the
// minimum steel and reports GammaOhneLast in its place.
TEST_F(Bemessung, NullLastGibtMindestbewehrung)
{
    ASSERT_TRUE(Bemesse(0.0, 0.0, 0.0));
    EXPECT_NEAR(Faktor * Flaeche(1), kAc * BewehrungMin * 100.0, 1e-9);
    EXPECT_EQ(Sicherheitsfaktor, GammaOhneLast);
    for (double w : {Rechenwerte.NGefunden, Rechenwerte.eps0, Rechenwerte.kz, Rechenwerte.Nulllinienwinkel,
                     Rechenwerte.BetonMin, Rechenwerte.StahlMax})
        EXPECT_TRUE(std::isfinite(w));
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Information);
    EXPECT_NE(Meldung().find("Das gewählte Mindestbewehrungsverhältnis von 0,1% ist maßgebend!"), std::string::npos)
        << Meldung();
    EXPECT_NE(Meldung().find("Schnittgrößen sind Null, Sicherheitsfaktor kann nicht bestimmt werden!"),
              std::string::npos);
}

// The moment needs roughly 10 / (0.45 · 434780) m² = 0.5 cm², less than the minimum of 1.5 cm², so
// the minimum governs and γ ends above 1.
TEST_F(Bemessung, KleinesMomentMindestbewehrungMassgebend)
{
    ASSERT_TRUE(Bemesse(0.0, 10.0, 0.0));
    EXPECT_NEAR(Faktor * Flaeche(1), kAc * BewehrungMin * 100.0, 1e-9);
    EXPECT_GE(Sicherheitsfaktor, 1.0);
    // The state at the minimum: the resistance along the load.
    EXPECT_NEAR(Rechenwerte.MyGefunden, 10.0 * Sicherheitsfaktor, 1e-3 * Rechenwerte.MyGefunden);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(Meldung(), std::string("Lastfall N.x = ") + ZahlZuTextSprache(2, 0, 0.0) + " kN / M.y = " +
                             ZahlZuTextSprache(2, 0, 10.0) + " kNm / M.z = " + ZahlZuTextSprache(2, 0, 0.0) + " kNm\r\n\r\n" +
                             "Das gewählte Mindestbewehrungsverhältnis von 0,1% ist maßgebend!\r\n" +
                             "Der Sicherheitsfaktor beträgt dafür gamma = " + ZahlZuTextSprache(4, 1, Sicherheitsfaktor) +
                             ".");
}

// Beyond the section's capacity: in the hand formula d² − 4·c·M = 0.2025 − 0.403 is negative, so
// no tension force balances 1000 kNm. The design still returns true, with the factor held at the
// maximum and γ below 1.
TEST_F(Bemessung, GrossesMomentMaximumReichtNicht)
{
    SpracheEnglisch = true;
    ASSERT_TRUE(Bemesse(0.0, 1000.0, 0.0));
    EXPECT_NEAR(Faktor * Flaeche(1), kAc * BewehrungMax * 100.0, 1e-9);
    EXPECT_GT(Sicherheitsfaktor, 0.0);
    EXPECT_LT(Sicherheitsfaktor, 1.0);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Information);
    // rfind with start position 0 matches at the very beginning or not at all, so this tests the
    // prefix.
    EXPECT_EQ(Meldung().rfind("Loadcase N.x = ", 0), 0u);
    EXPECT_NE(Meldung().find("\r\n\r\nEven for the maximum chosen amount of reinforcement of 10 % the bearing "
                             "capacity is not sufficient.\r\nThe resulting safety factor is gamma = " +
                             ZahlZuText(4, 1, Sicherheitsfaktor) + "."),
              std::string::npos)
        << Meldung();
    // The failure state at the maximum: the resistance along the load.
    EXPECT_NEAR(Rechenwerte.MyGefunden, 1000.0 * Sicherheitsfaktor, 1e-3 * Rechenwerte.MyGefunden);
}

// The bottom bars alone exceed the minimum: the top bars get the factor 0, never a negative one.
TEST_F(Bemessung, AndereGruppenUeberMinimumGebenFaktorNull)
{
    const int oben = testquer::Gruppe(EditorQuerschnitt, EditorQuerschnitt.BewGr[1].MatNr);
    for (double y : {-0.1, 0.1}) testquer::Punkt(EditorQuerschnitt, y, -0.20, iterquer::FlaecheD20(), oben);
    ASSERT_TRUE(Bemesse(0.0, 100.0, 0.0, {oben}));
    // The ratio counts the bars of all groups, so the area left for the top bars would be negative
    // here; the factor stops at 0.
    EXPECT_EQ(Faktor, 0.0);
    EXPECT_GE(Sicherheitsfaktor, 1.0);
    EXPECT_NE(Meldung().find("ist maßgebend!"), std::string::npos);
}

TEST_F(Bemessung, GruppeOhneStaebe)
{
    // No factor can give steel to a group whose area is zero, so this is an error with the result
    // false, not an information as at the bounds.
    const int leer = testquer::Gruppe(EditorQuerschnitt, EditorQuerschnitt.BewGr[1].MatNr);
    EXPECT_FALSE(Bemesse(0.0, 150.0, 0.0, {leer}));
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Fehler);
    EXPECT_EQ(Meldung(), "Die zu bemessende Bewehrung hat die Fläche Null!");
}

// γ = 1 already at the start factor 1: no iteration round moves it.
TEST_F(Bemessung, GammaEinsBeimStartfaktor)
{
    Vorbereiten();
    // The safety iteration yields g for 100 kNm with the bars unscaled, so 100 · g is exactly
    // their resistance and the design has nothing to change.
    double NR, MyR, MzR, e, ky, kz, g = 0.0;
    ASSERT_TRUE(IteriereSicherheitKraefte(NR, MyR, MzR, 0.0, 100.0, 0.0, e, ky, kz, g, Beton, Stahl, AnzBeton,
                                          AnzStahl));
    ASSERT_TRUE(Bemesse(0.0, 100.0 * g, 0.0));
    EXPECT_EQ(Faktor, 1.0);
    EXPECT_NEAR(Sicherheitsfaktor, 1.0, 1e-6);
    EXPECT_TRUE(dialoge.Protokoll().empty());
}

// No steel at either bound and concrete without tension: no safety factor, the design stops.
TEST_F(Bemessung, OhneSicherheitsfaktorBeimMaximumAbbruch)
{
    BewehrungMin = 0.0;
    BewehrungMax = 0.0;
    Rechenwerte.NGefunden = 7.0;
    EXPECT_FALSE(Bemesse(0.0, 100.0, 0.0));
    // Factor 1 leaves the bars as they are if it is applied after the stop, and γ = 0 replaces the
    // preset −1.
    EXPECT_EQ(Faktor, 1.0);
    EXPECT_EQ(Sicherheitsfaktor, 0.0);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_NE(Meldung().find("\r\n\r\nFür das maximale Bewehrungsverhältnis konnte kein Sicherheitsnachweis "
                             "durchgeführt\r\nwerden. Die Bemessung des Querschnitts wird deshalb abgebrochen."),
              std::string::npos)
        << Meldung();
}

} // namespace
