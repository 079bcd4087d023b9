// Spun-concrete sections in fire (type 5) in the section phase of the system check, with the
// stand-in library: the laws, bar diameters and imposed strains handed to the builder, the
// shift by half the strain of ring 1, the refusals, and the model's materials left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "BrandQuerschnitt.h"
#include "PruefBibliothek.h"
#include "platform/core/Dialoge.h"
#include "rahmex/calc/QuerschnitteBauen.h"
#include "rahmex/model/Brandgesetze.h"
#include "rahmex/model/Globals.h"

namespace rahmex::test {
namespace {

// Holds the input of the section phase and catches its output. Brand adds a section with its bar,
// Baue runs the phase, and the tests then read what reached the builder in bib.Schleuderbetone,
// the messages in dialoge and the results in the sections themselves. Stahlgesetz and Betongesetz
// compute the laws directly, as the values to compare with.
class Brandaufbau : public ::testing::Test {
protected:
    void SetUp() override
    {
        SpracheEnglisch = false;
        // One material belongs to the model, so that a test can see whether the build leaves this
        // list as it was.
        sektra2::TMaterial& m = baustoffe.Add();
        m.Name = "Beton des Modells";
        m.Beton = true;
    }
    // The language is a global variable and one test switches it to English; without the reset
    // later tests would meet English texts.
    void TearDown() override { SpracheEnglisch = false; }

    // A type-5 section on its own bar: layer 1 reinforcing steel (hot-rolled, 12 Ø 20, 0.3 mm/m
    // prestrain, 400 °C), layer 2 prestressing strands class B (8 of 1.0 cm², 4 mm/m, 250 °C),
    // rings at 700, 500, 300 °C, slots of rings 4 to 8 at 20 °C.
    TQuerschnitt& Brand(const std::string& name, int ringe = 3)
    {
        TQuerschnitt& q = qs.Add();
        q.Name = name;
        // Sets up the cold basic section first; the lines below then overwrite what differs, so
        // the order matters.
        SchleuderbetonImBrand(q, 0.55, 0.23, ringe);
        q.d2 = 0.08;
        SBAuswahl a = EntpackeSB(q);
        a.Lage[2] = {StabArt::Litze, 1, 8, 4};
        PackeSB(q, a);
        q.ExtraVar[8] = 4;
        // Slots 17 and 18 hold the prestrains of layers 1 and 2, slots 31 and 32 their
        // temperatures, and the slots from 33 on the ring temperatures. Slot 35 is filled even for
        // two rings, where it must have no effect.
        q.ExtraVar[17] = 0.3;
        q.ExtraVar[18] = 4.0;
        q.ExtraVar[31] = 400.0;
        q.ExtraVar[32] = 250.0;
        q.ExtraVar[33] = 700.0;
        q.ExtraVar[34] = 500.0;
        q.ExtraVar[35] = 300.0;
        q.ExtraVar[2] = -0.7; // left from the last calculation
        // Slot 3 reaches the builder as the creep value and slot 6 as the reduction of the tensile
        // strength.
        q.ExtraVar[3] = 2.0;
        q.ExtraVar[6] = 0.4;
        TStab& s = NeuerStab(staebe);
        s.QNrA = s.QNrE = qs.Count() - 1;
        return q;
    }
    Pruefstatus Baue()
    {
        // A new phase for every call, so a repeated build within one test takes over nothing from
        // the phase before. The member keeps it alive after Baue returns.
        phase = std::make_unique<QuerschnittsPhase>(
            QuerschnittsPhase{qs, staebe, baustoffe, par, verzeichnis, faktoren, bib});
        return BaueQuerschnitte(*phase);
    }
    static sektra2::TMaterial Stahlgesetz(double T, int art, int kaltWarm)
    {
        sektra2::TMaterial m;
        BerechneMaterialgesetzStahl(m, T, art, kaltWarm);
        return m;
    }
    // fcd goes in by reference and may come back changed, so a caller has to set it again before
    // the next ring. The 1 is the siliceous aggregate that SchleuderbetonImBrand stores in the
    // section.
    static sektra2::TMaterial Betongesetz(double T, double& fcd)
    {
        sektra2::TMaterial m;
        BerechneMaterialgesetzBeton(m, fcd, T, 1);
        return m;
    }

    platform::Sammlung<TQuerschnitt> qs;
    platform::Sammlung<TStab> staebe;
    platform::Sammlung<sektra2::TMaterial> baustoffe;
    TBerechnungsparameter par{};
    std::string verzeichnis;
    Schrittfaktoren faktoren{1.0, 0.5, 0.25, 0.8};
    PruefBibliothek bib;
    std::unique_ptr<QuerschnittsPhase> phase;
    platform::ScriptedDialogs dialoge;
    // Must stay below dialoge: members are destroyed in reverse order, so the redirection ends
    // before the object it refers to is gone.
    platform::DialogeUmleitung umleitung{dialoge};
};

TEST_F(Brandaufbau, GesetzeUndDehnungenBeiDenGespeichertenTemperaturen)
{
    TQuerschnitt& q = Brand("SB");
    ASSERT_EQ(Baue(), Pruefstatus::Gut) << ::testing::PrintToString(dialoge.Texte());
    ASSERT_EQ(bib.Schleuderbetone.size(), 1u);
    const SchleuderbetonAufbau& a = bib.Schleuderbetone[0];
    // Half of the outer diameter, 0.55 / 2, and for c half of the core, 0.23 / 2. Halving is exact
    // in floating point, so plain equality holds.
    EXPECT_EQ(a.a, 0.275);
    EXPECT_EQ(a.b, 0.275);
    EXPECT_EQ(a.c, 0.115);
    EXPECT_EQ(a.Abstand[1], 0.05);
    EXPECT_EQ(a.Abstand[2], 0.08);
    EXPECT_NEAR(a.Durchmesser[1], 20.0, 1e-9);                                   // a round bar
    // The diameter of a circle with the strand's area: 1.0 cm² gives √(4 / π) = 1.128 cm, that is
    // 11.28 mm.
    EXPECT_NEAR(a.Durchmesser[2], std::sqrt(4.0 / std::numbers::pi) * 10.0, 1e-9); // the strand's area
    EXPECT_EQ(a.Staebe[1], 12);
    EXPECT_EQ(a.Staebe[2], 8);
    EXPECT_EQ(a.Ringe, 3);
    EXPECT_EQ(a.Teilung, 4);

    // Steel laws at the layer temperatures, with their own names.
    const sektra2::TMaterial s1 = Stahlgesetz(400.0, 0, 0), s2 = Stahlgesetz(250.0, 1, 1);
    EXPECT_EQ(a.Stahl[1].Name, "Betonstahl BSt 500 S (w), T = 400 °C");
    EXPECT_EQ(a.Stahl[1].px, s1.px);
    EXPECT_EQ(a.Stahl[1].py, s1.py);
    // Cut at 40 characters, which is why the unit after 250 is gone; the name of layer 1 has 36
    // and stays whole.
    EXPECT_EQ(a.Stahl[2].Name, "Spannstahl S 1660/1860 (kgz,B), T = 250 ");
    EXPECT_EQ(a.Stahl[2].py, s2.py);

    // Concrete laws of "C 90/105" at the ring temperatures; nothing above the ring count.
    const char* namen[] = {"Ring 1, T = 700°C, f.cd = -27,00 N/mm²", "Ring 2, T = 500°C, f.cd = -54,00 N/mm²",
                           "Ring 3, T = 300°C, f.cd = -76,50 N/mm²"};
    // The strengths in the names are 90 N/mm² reduced for the heat: 0.30 · 90 = 27 at 700 °C, 0.60
    // · 90 = 54 at 500 °C and 0.85 · 90 = 76.5 at 300 °C.
    const double T[] = {700.0, 500.0, 300.0};
    for (int i = 1; i <= 3; ++i) {
        double fcd = -90.0;
        const sektra2::TMaterial b = Betongesetz(T[i - 1], fcd);
        EXPECT_EQ(a.Beton[i].Name, namen[i - 1]);
        EXPECT_EQ(a.Beton[i].py, b.py);
        EXPECT_EQ(a.Beton[i].EModul, b.EModul);
        EXPECT_TRUE(a.Beton[i].Beton);
    }
    for (int i = 4; i <= 8; ++i) EXPECT_EQ(a.Beton[i].pAnz, 0) << i;

    // Imposed strains shifted by half the thermal strain of ring 1 (−14 / 2 = −7 mm/m).
    const double e0 = -7.0;
    // Ring 1 follows the same rule as the others: −14 − (−7) = −7.
    EXPECT_EQ(a.Eps0Ring[1], e0);
    EXPECT_NEAR(a.Eps0Ring[2], ThermischeDehnungBeton(1, 500.0) - e0, 1e-12);
    EXPECT_NEAR(a.Eps0Ring[3], ThermischeDehnungBeton(1, 300.0) - e0, 1e-12);
    // Unused rings are at 20 °C and have no thermal strain, so the shift alone remains: 0 − (−7) =
    // 7.
    for (int i = 4; i <= 8; ++i) EXPECT_EQ(a.Eps0Ring[i], -e0) << i;
    EXPECT_NEAR(a.Vordehnung[1], ThermischeDehnungStahl(0, 400.0) + 0.3 - e0, 1e-12);
    EXPECT_NEAR(a.Vordehnung[2], ThermischeDehnungStahl(1, 250.0) + 4.0 - e0, 1e-12);
    // The limit strains get e0 added where the imposed strains have it subtracted: a limit of 20
    // becomes 13.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(a.eps[k], q.eps[k] + e0) << k;
    // The build has no shrinkage strain; creep and tension reduction of the section.
    EXPECT_EQ(a.Zeit.EpsS, 0.0);
    EXPECT_EQ(a.Zeit.phi, 2.0);
    EXPECT_EQ(a.Zeit.AbminderungFct, 0.4);

    EXPECT_EQ(q.BrandDehnung, -e0);
    EXPECT_EQ(q.ExtraVar[2], -0.7); // the stored slot stays
    // The shift takes the place of a shrinkage strain: the function returns 7 from BrandDehnung
    // and not the −0.7 still stored in slot 2.
    EXPECT_EQ(Schwinddehnung(q), -e0);
    EXPECT_NEAR(q.zu, 0.275 / 0.977205024, 1e-12);
    EXPECT_EQ(q.zo, -q.zu);
    EXPECT_EQ(q.Sektra2Nr, 0);
    EXPECT_EQ(q.v, 1);
    EXPECT_TRUE(dialoge.Texte().empty());
}

TEST_F(Brandaufbau, JedeLageMitDerDehnungIhrerEigenenStahlsorte)
{
    // Layer 1 prestressing steel, layer 2 reinforcing steel: MaterialStahl = 1.
    TQuerschnitt& q = Brand("SB");
    SBAuswahl w = EntpackeSB(q);
    // Swaps the steels and bar counts, while temperatures and prestrains stay with their layer:
    // layer 1 is still at 400 °C with 0.3 mm/m.
    std::swap(w.Lage[1], w.Lage[2]);
    PackeSB(q, w);
    // The packed number holds the kind of layer 1 in its lower digits and that of layer 2 in the
    // thousands.
    ASSERT_EQ(q.MaterialStahl, 1);
    // And one the other way round: MaterialStahl = 1000.
    TQuerschnitt& r = Brand("SB2");
    ASSERT_EQ(r.MaterialStahl, 1000);
    ASSERT_EQ(Baue(), Pruefstatus::Gut);
    ASSERT_EQ(bib.Schleuderbetone.size(), 2u);
    const double e0 = -7.0;
    const SchleuderbetonAufbau& a = bib.Schleuderbetone[0];
    EXPECT_NEAR(a.Vordehnung[1], ThermischeDehnungStahl(StabArt::Litze, 400.0) + 0.3 - e0, 1e-12);
    EXPECT_NEAR(a.Vordehnung[2], ThermischeDehnungStahl(StabArt::Betonstahl, 250.0) + 4.0 - e0, 1e-12);
    const SchleuderbetonAufbau& b = bib.Schleuderbetone[1];
    EXPECT_NEAR(b.Vordehnung[1], ThermischeDehnungStahl(StabArt::Betonstahl, 400.0) + 0.3 - e0, 1e-12);
    EXPECT_NEAR(b.Vordehnung[2], ThermischeDehnungStahl(StabArt::Litze, 250.0) + 4.0 - e0, 1e-12);
    // Guards the checks above: if both steels had the same strain at 400 °C, a mix-up in layer 1
    // would go unnoticed.
    EXPECT_NE(ThermischeDehnungStahl(StabArt::Betonstahl, 400.0), ThermischeDehnungStahl(StabArt::Litze, 400.0));
}

TEST_F(Brandaufbau, ZweiQuerschnitteMitIhrenEigenenRingen)
{
    Brand("drei", 3);
    TQuerschnitt& zwei = Brand("zwei", 2);
    zwei.ExtraVar[33] = 600.0;
    ASSERT_EQ(Baue(), Pruefstatus::Gut);
    ASSERT_EQ(bib.Schleuderbetone.size(), 2u);
    EXPECT_EQ(bib.Schleuderbetone[0].Ringe, 3);
    EXPECT_EQ(bib.Schleuderbetone[1].Ringe, 2);
    EXPECT_EQ(bib.Schleuderbetone[0].Beton[3].pAnz, 42);
    // The second section has no ring 3, so the law built for the first one must not show up here.
    EXPECT_EQ(bib.Schleuderbetone[1].Beton[3].pAnz, 0);
    // rfind with start position 0 can match at the beginning alone, so this tests for a prefix.
    EXPECT_EQ(bib.Schleuderbetone[1].Beton[1].Name.rfind("Ring 1, T = 600°C,", 0), 0u);
    EXPECT_EQ(zwei.Sektra2Nr, 1);
}

TEST_F(Brandaufbau, Bei20GradOhneVerschiebung)
{
    TQuerschnitt& q = qs.Add();
    q.Name = "kalt";
    SchleuderbetonImBrand(q, 0.5, 0.3, 4);
    TStab& s = NeuerStab(staebe);
    s.QNrA = s.QNrE = 0;
    ASSERT_EQ(Baue(), Pruefstatus::Gut);
    const SchleuderbetonAufbau& a = bib.Schleuderbetone.at(0);
    // Without thermal strain the shift is zero too, so exact zeros are expected, also for rings 5
    // to 8 beyond the four in use.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(a.Eps0Ring[i], 0.0) << i;
    EXPECT_EQ(a.Vordehnung[1], 0.0);
    EXPECT_EQ(a.Vordehnung[2], 0.0);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(a.eps[k], q.eps[k]) << k;
    EXPECT_EQ(q.BrandDehnung, 0.0);
}

TEST_F(Brandaufbau, MaterialienDesModellsBleibenAuchNachEinemFehler)
{
    Brand("SB");
    Brand("SB2");
    // Counted from zero: the first section is built and the second one fails, as the message with
    // SB2 confirms.
    bib.ScheiternderAufbau = 1;
    EXPECT_EQ(Baue(), Pruefstatus::Abbruch);
    ASSERT_EQ(dialoge.Texte().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0], "Der Datensatz vom Querschnitt SB2 konnte nicht erzeugt werden !");
    ASSERT_EQ(baustoffe.Count(), 1);
    EXPECT_EQ(baustoffe[0].Name, "Beton des Modells");
    EXPECT_EQ(qs[1].BrandDehnung, 7.0); // set before the failure is reported
    EXPECT_EQ(qs[1].ExtraVar[2], -0.7);
}

TEST_F(Brandaufbau, RingzahlAusserhalbEinsBisAchtWirdAbgelehnt)
{
    // The ring count is the remainder of TypR by 1000: 9 is too many, 3000 gives 0, and −1 stays
    // −1 because the remainder in C++ keeps the sign of the dividend.
    for (int typR : {9, 3000, -1}) {
        SCOPED_TRACE(typR);
        qs.Clear();
        staebe.Clear();
        bib.Schleuderbetone.clear();
        // The library's counter goes back as well, or the section built in the next pass would not
        // get number 0 again.
        bib.Anzahl = 0;
        dialoge.Leeren();
        TQuerschnitt& q = Brand("SB");
        q.TypR = typR;
        TQuerschnitt& danach = Brand("danach");
        EXPECT_EQ(Baue(), Pruefstatus::Fehler);
        const int ringe = typR % 1000;
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        EXPECT_EQ(dialoge.Texte()[0], "Der Querschnitt SB hat " + std::to_string(ringe) +
                                          " Temperaturringe, möglich sind 1 bis 8!\r\n\r\n"
                                          "Die Berechnung kann nicht durchgeführt werden!");
        ASSERT_EQ(bib.Schleuderbetone.size(), 1u); // the next section is still built
        // The refused section uses up no number, so the one after it is the first in the library.
        EXPECT_EQ(danach.Sektra2Nr, 0);
    }
    SpracheEnglisch = true;
    dialoge.Leeren();
    // The two sections of the last pass are still in the list; the first one now gets zero rings
    // for the English text.
    qs[0].TypR = 0;
    Baue();
    EXPECT_EQ(dialoge.Texte().at(0), "The cross-section SB has 0 temperature rings, possible are 1 to 8!\r\n\r\n"
                                     "The calculation can not be performed!");
}

TEST_F(Brandaufbau, RingnameAufVierzigZeichenGekuerzt)
{
    TQuerschnitt& q = Brand("SB");
    q.MaterialBeton = 6;        // "C 175/180 UHPC"
    q.ExtraVar[34] = -10000.0;  // below 20 °C the full strength
    ASSERT_EQ(Baue(), Pruefstatus::Gut);
    // The name ends after 40 characters, counting the degree sign as one, so the ² of the unit is
    // lost. The long number also takes up the blank after the equals sign.
    EXPECT_EQ(bib.Schleuderbetone.at(0).Beton[2].Name, "Ring 2, T =-10000°C, f.cd = -175,00 N/mm");
}

} // namespace
} // namespace rahmex::test
