#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rahmex/calc/Laststufen.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/model/DateiFixture.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/NeuesModell.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex::test {
namespace {

// A new model with N = 10 steps, load cases 1..4 and histories 0..3 (shapes linear,
// quadratic, user-defined, stepwise); the window shown.
class LaststufenTest : public DateiTest {
protected:
    void SetUp() override
    {
        DateiTest::SetUp();
        NeuesModell();
        for (int k = 2; k <= 4; ++k) LastfallListe.Add();
        for (int form : {Verlaufsform::Quadratisch, Verlaufsform::Benutzerdefiniert, Verlaufsform::Schrittweise}) {
            TLastverlauf& h = LastverlaufListe.Add();
            StandardLastverlauf(h, 10);
            h.LastschrittTyp = form;
        }
        fenster.Zeigen();
    }
    static const TLastverlauf& H(int i) { return LastverlaufListe[i]; }
    static std::vector<int> Verlaeufe()
    {
        std::vector<int> v;
        for (int k = 1; k < LastfallListe.Count(); ++k) v.push_back(LastfallListe[k].Lastverlauf);
        return v;
    }

    Laststufen fenster;
};

TEST(Laststufennamen, NachNummerUndSprache)
{
    SpracheEnglisch = false;
    EXPECT_EQ(VerlaufName(1), "LV 01");
    EXPECT_EQ(VerlaufName(9), "LV 09");
    EXPECT_EQ(VerlaufName(10), "LV 10");
    EXPECT_EQ(LastfallName(3), "LF 03");
    SpracheEnglisch = true;
    EXPECT_EQ(VerlaufName(12), "LP 12");
    EXPECT_EQ(LastfallName(10), "LC 10");
    SpracheEnglisch = false;
}

// Showing the window selects history 0 and step 1, recomputes the histories from their shapes
// and repairs indexes that name no history.
TEST_F(LaststufenTest, ZeigenWaehltErstenVerlaufUndRepariertIndizes)
{
    LastfallListe[2].Lastverlauf = 1;
    Berechnungsparameter.LVSchwinden = 4;
    Berechnungsparameter.LVVorspannung = 3;
    Berechnungsparameter.LVKriechen = 5;
    fenster.WaehleVerlauf(2);
    fenster.Zeigen();
    EXPECT_EQ(fenster.Verlauf(), 0);
    EXPECT_EQ(AktLastverlauf, &LastverlaufListe[0]);
    EXPECT_EQ(fenster.Schritt(), 1);
    EXPECT_EQ(fenster.VorigerSchritt(), 20);
    EXPECT_EQ(fenster.VerlaufNamen(), (std::vector<std::string>{"LV 01", "LV 02", "LV 03", "LV 04"}));
    EXPECT_EQ(fenster.KriechenNamen(), (std::vector<std::string>{"zu 100%", "LV 01", "LV 02", "LV 03", "LV 04"}));
    EXPECT_EQ(fenster.ZugehoerigeLastfaelle(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(fenster.AndereLastfaelle(), (std::vector<int>{2}));
    EXPECT_FALSE(fenster.WegAktiv());
    EXPECT_TRUE(fenster.VerlaufLoeschbar());
    EXPECT_EQ(Berechnungsparameter.LVSchwinden, 0);
    EXPECT_EQ(Berechnungsparameter.LVVorspannung, 3);
    EXPECT_EQ(Berechnungsparameter.LVKriechen, 0);
    EXPECT_DOUBLE_EQ(H(1).Lastschritte[5], 25.0);
    EXPECT_EQ(H(3).LastschrittF, (IArray{1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(UndoAnzahl, 0);
}

// The shape buttons: the selected history takes the shape (one undo step when it changes).
TEST_F(LaststufenTest, FormKnopfRechnetDenVerlaufNeu)
{
    fenster.WaehleVerlauf(1);
    EXPECT_EQ(fenster.Form(), Verlaufsform::Quadratisch);
    EXPECT_TRUE(fenster.WegAktiv());
    fenster.SetzeForm(Verlaufsform::Sinus);
    EXPECT_EQ(H(1).LastschrittTyp, Verlaufsform::Sinus);
    EXPECT_DOUBLE_EQ(H(1).Lastschritte[2], 8.0);
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(UndoRing[0].Beschreibung, "Ändern der Form eines Lastverlaufs");
    fenster.SetzeForm(Verlaufsform::Sinus);
    EXPECT_EQ(UndoAnzahl, 1);
    // A shape outside 1..7 shows as linear and is left as it is.
    LastverlaufListe[1].LastschrittTyp = 9;
    EXPECT_EQ(fenster.Form(), Verlaufsform::Linear);
    EXPECT_FALSE(fenster.WertEingabe());
}

// The shape buttons one after the other on history 1 (N = 10), by hand at step 5: linear 50;
// quadratic 25; 1 − 0.5² = 75; 1 − 0.5³ = 87.5; stepwise 95 at step 6 after 70 at step 2:
// 70 + 3 · 25/4 = 88.75; user-defined keeps the stepwise marks (88.75); sine 1 − 1^2.5/2 = 50.
TEST_F(LaststufenTest, JederFormknopf)
{
    const double schritt5[] = {50, 25, 75, 87.5, 88.75, 88.75, 50};
    for (int form = 1; form <= 7; ++form) {
        fenster.Zeigen();
        fenster.WaehleVerlauf(1);
        fenster.SetzeForm(form);
        EXPECT_EQ(fenster.Form(), form);
        EXPECT_NEAR(H(1).Lastschritte[5], schritt5[form - 1], 1e-12) << form;
        EXPECT_EQ(H(1).LastschrittF.front(), 1) << form;
        EXPECT_EQ(H(1).LastschrittF.back(), 1) << form;
    }
    EXPECT_EQ(UndoAnzahl, 7);
}

// Steps: limited to 1..N, the marker moves only when the step changes; the mouse column maps
// to the nearest step.
TEST_F(LaststufenTest, SchrittwahlUndMaus)
{
    EXPECT_FALSE(fenster.WaehleSchritt(1));
    EXPECT_TRUE(fenster.WaehleSchritt(4));
    EXPECT_EQ(fenster.VorigerSchritt(), 1);
    EXPECT_EQ(fenster.Schritt(), 4);
    EXPECT_TRUE(fenster.WaehleSchritt(99));
    EXPECT_EQ(fenster.Schritt(), 10);
    EXPECT_EQ(fenster.VorigerSchritt(), 4);
    EXPECT_TRUE(fenster.WaehleSchritt(-3));
    EXPECT_EQ(fenster.Schritt(), 1);
    // Plot 400 pixels wide from x = 11: 40 pixels per step.
    EXPECT_EQ(fenster.SchrittBeiX(11 + 4 * 40, 424), 4);
    EXPECT_EQ(fenster.SchrittBeiX(11 + 4 * 40 + 19, 424), 4);
    EXPECT_EQ(fenster.SchrittBeiX(11 + 4 * 40 + 21, 424), 5);
    EXPECT_EQ(fenster.SchrittBeiX(0, 424), 1);
    EXPECT_EQ(fenster.SchrittBeiX(2000, 424), 10);
    fenster.BildGezeichnet();
    EXPECT_EQ(fenster.VorigerSchritt(), 20);
}

// "Set" and "Del" on a user-defined history: marked points and the lines between them; each is
// one undo step that undo and redo walk.
TEST_F(LaststufenTest, WertSetzenUndMarkeLoeschenSindRueckgaengigZuMachen)
{
    fenster.WaehleVerlauf(2);
    ASSERT_TRUE(fenster.WertEingabe());
    fenster.WaehleSchritt(4);
    EXPECT_EQ(fenster.FaktorText(), "40");
    EXPECT_TRUE(fenster.MarkeLoeschbar());
    ASSERT_TRUE(fenster.SetzeWert("80,5"));
    EXPECT_EQ(H(2).Lastschritte, (DArray{0, 20.125, 40.25, 60.375, 80.5, 83.75, 87, 90.25, 93.5, 96.75, 100}));
    EXPECT_EQ(H(2).LastschrittF[4], 1);
    EXPECT_EQ(fenster.FaktorText(), "80,5");
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(UndoRing[0].Beschreibung, "Ändern eines Lastverlaufs");
    EXPECT_EQ(AenderungsStatus, 3);
    const DArray gesetzt = H(2).Lastschritte;

    // A text that is no number changes nothing.
    EXPECT_FALSE(fenster.SetzeWert("achtzig"));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0], "Last in % vom max. Wert: \"achtzig\" ist keine Zahl");
    EXPECT_EQ(H(2).Lastschritte, gesetzt);
    EXPECT_EQ(UndoAnzahl, 1);

    fenster.LoescheMarke();
    EXPECT_EQ(H(2).LastschrittF[4], 0);
    EXPECT_DOUBLE_EQ(H(2).Lastschritte[4], 40.0);
    EXPECT_EQ(UndoAnzahl, 2);

    ASSERT_TRUE(Rueckgaengig());
    EXPECT_EQ(LastverlaufListe[2].Lastschritte, gesetzt);
    ASSERT_TRUE(Rueckgaengig());
    EXPECT_DOUBLE_EQ(LastverlaufListe[2].Lastschritte[4], 40.0);
    EXPECT_EQ(LastverlaufListe[2].LastschrittF[4], 0);
    ASSERT_TRUE(Wiederherstellen());
    EXPECT_EQ(LastverlaufListe[2].Lastschritte, gesetzt);
    EXPECT_EQ(LastverlaufListe[2].LastschrittF[4], 1);

    // The last step stays marked.
    fenster.Zeigen();
    fenster.WaehleVerlauf(2);
    fenster.WaehleSchritt(10);
    EXPECT_FALSE(fenster.MarkeLoeschbar());
}

// Deleting history 2: its load cases go to history 0, those behind it move down one, and so do
// the indexes behind it (creep counts from 1, so creep on the deleted history names the one
// before it; shrinkage on the deleted history names the one that followed).
TEST_F(LaststufenTest, LoeschenIndiziertLastfaelleUm)
{
    LastfallListe[1].Lastverlauf = 0;
    LastfallListe[2].Lastverlauf = 2;
    LastfallListe[3].Lastverlauf = 3;
    LastfallListe[4].Lastverlauf = 1;
    Berechnungsparameter.LVSchwinden = 2;
    Berechnungsparameter.LVVorspannung = 3;
    Berechnungsparameter.LVKriechen = 3;
    const TLastverlauf folgender = H(3);
    fenster.WaehleVerlauf(2);
    ASSERT_TRUE(fenster.LoescheVerlauf());
    EXPECT_EQ(LastverlaufListe.Count(), 3);
    EXPECT_EQ(H(2), folgender);
    EXPECT_EQ(Verlaeufe(), (std::vector<int>{0, 0, 2, 1}));
    EXPECT_EQ(Berechnungsparameter.LVSchwinden, 2);
    EXPECT_EQ(Berechnungsparameter.LVVorspannung, 2);
    EXPECT_EQ(Berechnungsparameter.LVKriechen, 2);
    EXPECT_EQ(fenster.Verlauf(), 0);
    EXPECT_EQ(UndoRing[0].Beschreibung, "Löschen eines Lastverlaufs");

    ASSERT_TRUE(Rueckgaengig());
    EXPECT_EQ(LastverlaufListe.Count(), 4);
    EXPECT_EQ(Verlaeufe(), (std::vector<int>{0, 2, 3, 1}));
    EXPECT_EQ(Berechnungsparameter.LVKriechen, 3);

    // The last history is never deleted.
    fenster.Zeigen();
    for (int i = 0; i < 3; ++i) {
        fenster.WaehleVerlauf(LastverlaufListe.Count() - 1);
        EXPECT_TRUE(fenster.LoescheVerlauf());
    }
    EXPECT_FALSE(fenster.VerlaufLoeschbar());
    EXPECT_FALSE(fenster.LoescheVerlauf());
    EXPECT_EQ(LastverlaufListe.Count(), 1);
    EXPECT_EQ(Verlaeufe(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(LaststufenTest, NeuerVerlaufUndZuordnung)
{
    fenster.NeuerVerlauf();
    EXPECT_EQ(LastverlaufListe.Count(), 5);
    EXPECT_EQ(fenster.Verlauf(), 4);
    EXPECT_EQ(H(4).LastschrittTyp, Verlaufsform::Linear);
    EXPECT_EQ(H(4).Lastschritte.size(), 11u);
    EXPECT_EQ(fenster.VerlaufNamen().back(), "LV 05");
    EXPECT_EQ(fenster.ZugehoerigeLastfaelle(), std::vector<int>{});

    fenster.Dazu(3);
    fenster.Dazu(1);
    EXPECT_EQ(fenster.ZugehoerigeLastfaelle(), (std::vector<int>{1, 3}));
    EXPECT_EQ(fenster.AndereLastfaelle(), (std::vector<int>{2, 4}));
    fenster.Weg(3);
    EXPECT_EQ(Verlaeufe(), (std::vector<int>{4, 0, 0, 0}));
    EXPECT_EQ(UndoAnzahl, 4);

    fenster.SetzeIndizes(1, 2, 5);
    EXPECT_EQ(Berechnungsparameter.LVSchwinden, 1);
    EXPECT_EQ(Berechnungsparameter.LVVorspannung, 2);
    EXPECT_EQ(Berechnungsparameter.LVKriechen, 5);
    EXPECT_EQ(UndoAnzahl, 5);
    fenster.SetzeIndizes(1, 2, 5);
    EXPECT_EQ(UndoAnzahl, 5);
}

// The number of load steps: refused texts change nothing; a new number is one undo step that
// re-dimensions every history (user-defined ones become linear).
TEST_F(LaststufenTest, AnzahlSetzen)
{
    for (const char* text : {"abc", "0", "-4", "32001", "2,5"}) {
        dlg_.Leeren();
        EXPECT_FALSE(SetzeAnzahlLastschritte(text)) << text;
        EXPECT_EQ(Meldungen().size(), 1u) << text;
    }
    EXPECT_EQ(Meldungen()[0], "Anzahl Laststufen: \"2,5\" ist keine ganze Zahl");
    EXPECT_EQ(Berechnungsparameter.AnzLastschritte, 10);
    EXPECT_TRUE(SetzeAnzahlLastschritte("10"));
    EXPECT_EQ(UndoAnzahl, 0);

    EXPECT_TRUE(SetzeAnzahlLastschritte(" 4 "));
    EXPECT_EQ(Berechnungsparameter.AnzLastschritte, 4);
    EXPECT_EQ(UndoRing[0].Beschreibung, "Ändern der Anzahl der Lastschritte");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(H(i).Lastschritte.size(), 5u) << i;
    EXPECT_EQ(H(2).LastschrittTyp, Verlaufsform::Linear);
    EXPECT_EQ(H(1).Lastschritte, (DArray{0, 6.25, 25, 56.25, 100}));
    EXPECT_EQ(H(3).Lastschritte, (DArray{0, 70, 95, 97.5, 100}));

    ASSERT_TRUE(Rueckgaengig());
    EXPECT_EQ(Berechnungsparameter.AnzLastschritte, 10);
    EXPECT_EQ(LastverlaufListe[2].LastschrittTyp, Verlaufsform::Benutzerdefiniert);
    EXPECT_EQ(LastverlaufListe[2].Lastschritte.size(), 11u);
    ASSERT_TRUE(Wiederherstellen());
    EXPECT_EQ(Berechnungsparameter.AnzLastschritte, 4);
}

// Re-dimensioned arrays hold a linear history until they are recomputed, also for a shape that
// the recomputation leaves alone.
TEST(DimensioniereLastverlaeufe, InitialisiertLinear)
{
    platform::Sammlung<TLastverlauf> v;
    TLastverlauf& fremd = v.Add();
    StandardLastverlauf(fremd, 2);
    fremd.LastschrittTyp = 9;
    fremd.Lastschritte = {5, 5, 5};
    DimensioniereLastverlaeufe(v, 4);
    EXPECT_EQ(fremd.LastschrittTyp, 9);
    EXPECT_EQ(fremd.Lastschritte, (DArray{0, 25, 50, 75, 100}));
    EXPECT_EQ(fremd.LastschrittF, (IArray{1, 0, 0, 0, 1}));
    BerechneLastverlaeufe(v, 4);
    EXPECT_EQ(fremd.Lastschritte, (DArray{0, 25, 50, 75, 100}));
    DimensioniereLastverlaeufe(v, 0);
    EXPECT_EQ(fremd.Lastschritte.size(), 5u);
}

} // namespace
} // namespace rahmex::test
