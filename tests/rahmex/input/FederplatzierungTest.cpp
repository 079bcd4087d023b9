// Springs and bedding placed by mouse (modes 14 and 15) and the arming of the placement dialog.
#include <gtest/gtest.h>

#include <string>

#include "../shell/MausFixture.h"
#include "rahmex/input/Federliste.h"
#include "rahmex/input/Federplatzierung.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Bildschirmkoordinaten.h"

namespace rahmex::test {
namespace {

// Bar 0 from (0, 0) to (6, 0), 1 m = 50 px, origin at pixel (0, 400); three spring laws.
class FederPlatzierTest : public MausTest {
protected:
    void SetUp() override
    {
        MausTest::SetUp();
        SetzeFederModi(maus);
        // FederFelder outlives a single test and also takes arming's corrections, so it is reset
        // here and again in TearDown.
        FederFelder = {};
        Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.02;
        Ausschnitt.UrsprungPixX = 0;
        Ausschnitt.UrsprungPixY = 400;
        Knoten(0, 0);
        Knoten(6, 0);
        Knoten(6, 3);
        Stab(0, 1);
        Stab(1, 2);
        for (int i = 0; i < 3; ++i) NeueFeder();
        // Has to follow the scale and the nodes, because KlickStab reads xPix and yPix; x = 6 m
        // lies 6 / 0.02 = 300 px from the origin.
        BerechneBildschirmKoordinaten(Ausschnitt);
    }
    void TearDown() override
    {
        FederFelder = {};
        MausTest::TearDown();
    }
    // Clicks the middle of the bar, since bars 0 and 1 share node 1 and a click there could mean
    // either.
    void KlickStab(int s)
    {
        const TStab& st = StabListe[s];
        const TKnoten &a = KnotenListe[st.KnA], &e = KnotenListe[st.KnE];
        Klick((a.xPix + e.xPix) / 2, (a.yPix + e.yPix) / 2);
    }
    static auto& Lasten(int s) { return StabListe[s].Last1F; }
};

TEST_F(FederPlatzierTest, FederHinterDemStabendeUndZweiteFederFragt)
{
    SpracheEnglisch = false;
    FederFelder.X = "7,5";
    FederFelder.Winkel = "30";
    FederFelder.Feder = 2;
    // Arming takes one undo step for the whole placement; the clicks that follow add none, so the
    // count is still 1 after two springs.
    ASSERT_TRUE(ArmiereFeder(FederFelder));
    EXPECT_EQ(Bearbeitungsmodus, 14);
    EXPECT_EQ(UndoAnzahl, 1);
    KlickStab(0);
    ASSERT_EQ(Lasten(0).Count(), 1);
    const TBelastung& b = Lasten(0)[0];
    EXPECT_EQ(b.Typ, 41);
    EXPECT_EQ(b.Lastfall, 0);
    EXPECT_EQ(b.Wert1, 2);
    EXPECT_EQ(b.Wert2, 30);
    // The typed 7.5 m lies beyond the 6 m bar: the start is limited to 6 while the end keeps the
    // typed value.
    EXPECT_EQ(b.xAnfg, 6);
    EXPECT_EQ(b.xEnde, 7.5);
    EXPECT_TRUE(dialoge.Protokoll().empty());

    // The same position again: the clamped positions agree, so the user is asked.
    dialoge.Antworte(platform::mrNo);
    KlickStab(0);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "An dieser Stelle ist für Stab 0 bereits\r\neine Feder gleichen Typs definiert!"
                                           "\r\n\r\nSoll die neue Feder an gleicher Stelle\r\ntrotzdem erzeugt werden?");
    EXPECT_EQ(Lasten(0).Count(), 1);
    // The answer has to be queued before the click that asks; Yes adds the second spring, where No
    // left the count at 1.
    dialoge.Antworte(platform::mrYes);
    KlickStab(0);
    EXPECT_EQ(Lasten(0).Count(), 2);
    EXPECT_EQ(UndoAnzahl, 1);

    // A rotational spring gets the angle 0; a click beside every bar places nothing.
    FederFelder.FederTyp = 1;
    FederFelder.X = "-2";
    ASSERT_TRUE(ArmiereFeder(FederFelder));
    // Arming writes its corrections back into the fields: position -2 becomes 0, and so does the
    // angle 30 left over from the first spring.
    EXPECT_EQ(FederFelder.X, "0");
    EXPECT_EQ(FederFelder.Winkel, "0");
    KlickStab(1);
    EXPECT_EQ(Lasten(1)[0].Typ, 42);
    EXPECT_EQ(Lasten(1)[0].Wert2, 0);
    Klick(600, 10);
    EXPECT_EQ(Lasten(0).Count() + Lasten(1).Count(), 3);
    // The right click opens the dialog again.
    Runter(10, 10, 0, platform::MausKnopf::Rechts);
    EXPECT_EQ(fenster.dialoge.back(), "TNeuFeder");
}

// With NaechsteFeder set, each click moves on to the next law: the four clicks use 0, 1, 2 and
// again 2, the last of three. A bedding keeps law numbers in xAnfg and xEnde, where a spring keeps
// positions.
TEST_F(FederPlatzierTest, BettungErsetztUndNaechsteFederBeiJedemKlick)
{
    SpracheEnglisch = true;
    FederFelder.Gamma = "-1,5";
    FederFelder.Winkel2 = "90";
    FederFelder.NaechsteFeder = true;
    ASSERT_TRUE(ArmiereBettung(FederFelder));
    EXPECT_EQ(Bearbeitungsmodus, 15);
    KlickStab(0);
    ASSERT_EQ(Lasten(0).Count(), 1);
    EXPECT_EQ(Lasten(0)[0].Typ, 43);
    // The decimal comma is read in English too, and the minus sign of the typed value is dropped.
    EXPECT_EQ(Lasten(0)[0].Wert1, 1.5);
    EXPECT_EQ(Lasten(0)[0].Wert2, 90);
    EXPECT_EQ(Lasten(0)[0].xAnfg, 0);
    EXPECT_EQ(FederFelder.FederA, 1);
    KlickStab(1);
    EXPECT_EQ(Lasten(1)[0].xAnfg, 1);
    KlickStab(0);
    // A second bedding replaces the first with a notice, not a question, so the count stays 1.
    ASSERT_EQ(Lasten(0).Count(), 1);
    EXPECT_EQ(Lasten(0)[0].xEnde, 2);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "The still existing elastic bedding for beam No. 0\r\n"
                                           "will be replaced by the new elastic bedding.");
    // At the last law the boxes stay.
    KlickStab(1);
    EXPECT_EQ(Lasten(1)[0].xAnfg, 2);
    EXPECT_EQ(FederFelder.FederA, 2);
    VorherigeBettungsfeder(FederFelder);
    EXPECT_EQ(FederFelder.FederE, 1);
}

TEST_F(FederPlatzierTest, OhneGewaehltesGesetzKeinModus)
{
    FederFelder.Feder = -1;
    EXPECT_FALSE(ArmiereFeder(FederFelder));
    // Valid law numbers here are 0 to 2. A refused arming must change neither the mode nor the
    // undo count.
    FederFelder.FederA = 5;
    EXPECT_FALSE(ArmiereBettung(FederFelder));
    EXPECT_EQ(Bearbeitungsmodus, 0);
    EXPECT_EQ(UndoAnzahl, 0);
}

} // namespace
} // namespace rahmex::test
