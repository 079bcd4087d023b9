// The node dialog's supports, single nodes and coordinate tables, without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Dialoge.h"
#include "rahmex/input/Knotendialog.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/ShellZustand.h"

namespace rahmex::test {
namespace {

// Tests the node dialog's input functions on plain text fields. Support choices fill a
// LagerEingabe, which is then turned into nodes in the global KnotenListe, either one at a time or
// from a table of coordinates. Single entry asks before replacing a node at the same place, while
// the table replaces it silently and is taken over whole or not at all. Answers to questions have
// to be queued before the call that asks them, and texts shown are collected for checking.
class KnotendialogTest : public ::testing::Test {
protected:
    void SetUp() override { Zuruecksetzen(); }
    void TearDown() override { Zuruecksetzen(); }
    // Model, shell state and visible section are separate globals; all three are reset before and
    // after each test so that no scale or node carries over.
    static void Zuruecksetzen()
    {
        SetzeGlobalsZurueck();
        SetzeShellZustandZurueck();
        Ausschnitt = {};
    }

    platform::ScriptedDialogs dialoge;
    // Declared after dialoge so that it is destroyed first, while the recorder it refers to still
    // exists.
    platform::DialogeUmleitung umleitung{dialoge};
};

TEST_F(KnotendialogTest, LagertypenSetzenKaestchenUndTexte)
{
    LagerEingabe l;
    SetzeLagertyp(l, Lagerart::Gelenkig);
    EXPECT_EQ(l, (LagerEingabe{Lagerart::Gelenkig, {true, true, false}, {"1E16", "1E16", "0"}, "0"}));
    SetzeLagertyp(l, Lagerart::Fest);
    EXPECT_EQ(l, (LagerEingabe{Lagerart::Fest, {true, true, true}, {"1E16", "1E16", "1E16"}, "0"}));
    l.Winkel = "30";
    // Unlike the fixed presets, the user-defined type keeps boxes, stiffnesses and angle as they
    // are, so the typed 30 survives. Choosing free afterwards resets everything.
    SetzeLagertyp(l, Lagerart::Benutzerdefiniert);
    EXPECT_EQ(l, (LagerEingabe{Lagerart::Benutzerdefiniert, {true, true, true}, {"1E16", "1E16", "1E16"}, "30"}));
    SetzeLagertyp(l, Lagerart::Frei);
    EXPECT_EQ(l, LagerEingabe{});

    // Both x and y rigid: the angle is 0 and locked; clearing one frees it.
    l.Winkel = "15";
    SetzeFest(l, 0, true);
    // One rigid direction still leaves the angle open; only x and y together lock it.
    EXPECT_TRUE(WinkelFrei(l));
    SetzeFest(l, 1, true);
    EXPECT_FALSE(WinkelFrei(l));
    EXPECT_EQ(l.Winkel, "0");
    SetzeFest(l, 1, false);
    EXPECT_TRUE(WinkelFrei(l));
    // Clearing a box also replaces the 1E16 with 0, so the direction becomes free, not elastic.
    EXPECT_EQ(l.Steifigkeit[1], "0");
}

TEST_F(KnotendialogTest, GelenkigerKnoten)
{
    // One centimetre per pixel; the node must store pixel positions that match this view.
    Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.01;
    LagerEingabe l;
    SetzeLagertyp(l, Lagerart::Gelenkig);
    EXPECT_TRUE(ErzeugeEinzelknoten("2", "3", l));
    ASSERT_EQ(KnotenListe.Count(), 1);
    const TKnoten& k = KnotenListe[0];
    EXPECT_EQ(k.xReal, 2.0);
    EXPECT_EQ(k.yReal, 3.0);
    // A ticked box gives condition 2 together with the stiffness 1e16; the untouched rotation
    // stays at 0.
    EXPECT_EQ(k.xT, 2);
    EXPECT_EQ(k.yT, 2);
    EXPECT_EQ(k.rT, 0);
    EXPECT_EQ(k.xS, 1e16);
    EXPECT_EQ(k.yS, 1e16);
    EXPECT_EQ(k.rS, 0.0);
    EXPECT_EQ(k.alpha, 0.0);
    EXPECT_EQ(k.Lagertyp, Lagerart::Gelenkig);
    EXPECT_EQ(k.xPix, Ausschnitt.PixX(2.0));
    EXPECT_EQ(k.yPix, Ausschnitt.PixY(3.0));
    EXPECT_EQ(IntEinstellungen[EinstPos::Knotenkreuz], 1);
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_TRUE(dialoge.Texte().empty());
}

TEST_F(KnotendialogTest, ZweimalAnwendenJaUndNein)
{
    LagerEingabe frei;
    ASSERT_TRUE(ErzeugeEinzelknoten("1", "1", frei));
    LagerEingabe fest;
    SetzeLagertyp(fest, Lagerart::Fest);
    dialoge.Antworte(platform::mrNo);
    // The distance of 1e-7 counts as the same place. Answering no leaves the existing node
    // unchanged.
    EXPECT_FALSE(ErzeugeEinzelknoten("1", "1,0000001", fest));
    EXPECT_EQ(KnotenListe.Count(), 1);
    EXPECT_EQ(KnotenListe[0].xT, 0);
    EXPECT_EQ(dialoge.Texte().back(), "Achtung, an diesem Punkt existiert bereits Knoten Nr. 0\r\n"
                                      "Sollen die Eigenschaften des vorhandenen Knotens durch\r\n"
                                      "die Eigenschaften des neuen Knotens ersetzt werden?");
    dialoge.Antworte(platform::mrYes);
    // Returns false although the properties were replaced, since no node was added.
    EXPECT_FALSE(ErzeugeEinzelknoten("1", "1", fest));
    EXPECT_EQ(KnotenListe.Count(), 1);
    EXPECT_EQ(KnotenListe[0].xT, 2);
    EXPECT_EQ(KnotenListe[0].rS, 1e16);
    EXPECT_EQ(UndoAnzahl, 3);
}

TEST_F(KnotendialogTest, NegativeSteifigkeitWarnt)
{
    LagerEingabe l;
    SetzeLagertyp(l, Lagerart::Benutzerdefiniert);
    // Without ticks the number decides: 5000 makes x elastic (1). The value −10 is stored with y
    // left free (0), and the node is created despite the warning.
    l.Steifigkeit = {"5000", "-10", "0"};
    EXPECT_TRUE(ErzeugeEinzelknoten("0", "0", l));
    const TKnoten& k = KnotenListe[0];
    EXPECT_EQ(k.xT, 1);
    EXPECT_EQ(k.xS, 5000.0);
    EXPECT_EQ(k.yT, 0);
    EXPECT_EQ(k.yS, -10.0);
    ASSERT_EQ(dialoge.Protokoll().size(), 1U);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Negative Steifigkeit in y-Richtung!\r\n");
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Warnung);
}

TEST_F(KnotendialogTest, TabellenZeilen)
{
    const std::vector<std::array<double, 2>> soll{{0, 0}, {5, 0}, {10.5, 2.5}, {1, 2}, {0, 7}, {1.5e3, -2}};
    // Blank lines are skipped, so seven lines give six pairs. Space, semicolon, tab and letters
    // all separate numbers, and comma or point marks decimals. A lone 7 becomes (0, 7) here,
    // although creating nodes from such a line is refused.
    EXPECT_EQ(LiesKnotenTabelle({"0 0", "5;0", "10,5 2,5", "", "x=1 y=2", "  7 ", "1.5E3\t-2"}), soll);
}

TEST_F(KnotendialogTest, TabelleUeberschreibtGleichenKnotenUndNimmtBetraege)
{
    TKnoten& alt = KnotenListe.Add();
    alt.xReal = 5.0;
    alt.wX = 0.3;
    LagerEingabe l;
    SetzeLagertyp(l, Lagerart::Benutzerdefiniert);
    // The table takes amounts, so −100 becomes 100, where single entry would keep the sign. The
    // tick on y wins over its stiffness text 0 and makes it rigid.
    l.Steifigkeit = {"-100", "0", "0"};
    l.Fest[1] = true;
    EXPECT_TRUE(ErzeugeKnotenAusTabelle({"0 0", "5,0000000001;0", "10 0"}, l));
    // The second line lies 1e-10 from the old node and overwrites it in place, so one old and two
    // new nodes make three. Its displacement 0.3 is cleared as well.
    ASSERT_EQ(KnotenListe.Count(), 3);
    EXPECT_NEAR(KnotenListe[0].xReal, 5.0, 1e-9);
    EXPECT_EQ(KnotenListe[0].wX, 0.0);
    for (const auto& k : KnotenListe) {
        EXPECT_EQ(k->xT, 1);
        EXPECT_EQ(k->xS, 100.0);
        EXPECT_EQ(k->yT, 2);
    }
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_TRUE(dialoge.Texte().empty());

    // Nothing but blank lines is an error: one message and no undo step.
    EXPECT_FALSE(ErzeugeKnotenAusTabelle({"", "  "}, l));
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Keine Knoten definiert"});
    EXPECT_EQ(UndoAnzahl, 1);

    // A line that is no pair of numbers creates nothing: one message names each such line.
    EXPECT_FALSE(ErzeugeKnotenAusTabelle({"20 0", "4oo 5", "7"}, l));
    ASSERT_EQ(dialoge.Texte().size(), 2U);
    EXPECT_EQ(dialoge.Texte()[1], "Die Eingaben wurden nicht übernommen:\r\n\r\n"
                                  "   Zeile 2: \"4oo 5\" sind nicht 2 Zahlen\r\n"
                                  "   Zeile 3: \"7\" sind nicht 2 Zahlen\r\n");
    EXPECT_EQ(KnotenListe.Count(), 3);
    EXPECT_EQ(UndoAnzahl, 1);
}

} // namespace
} // namespace rahmex::test
