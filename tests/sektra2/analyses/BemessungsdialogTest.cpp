/*
 * Drives the reinforcement design as the dialog calls it: an input record of load case numbers and
 * group choice goes into FuehreBemessungAus, and the returned outcome, the messages shown, the
 * report and the global section state are checked. The fixture supplies two load cases and, where
 * wanted, a rectangle with bars in group 1. The model, the active load case, the results and the
 * undo counter are shared globals, so the tests plant values before a call and compare them
 * afterwards. Refused input must leave that state alone, while a completed design scales the bars
 * and switches the active load case.
 */
#include "AnalysenFixture.h"
#include "Rechteck30x50.h"

#include "sektra2/analyses/Bemessungsdialog.h"
#include "sektra2/editor/Analysen.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2::test {
namespace {

// Load cases count from 1 in the dialog's input and in the helper Last, but from 0 in LastListe.
class BemessungsdialogTest : public AnalysenTest {
protected:
    void SetUp() override
    {
        AnalysenTest::SetUp();
        while (LastListe.Count() < 2) LastListe.Add();
        AktLast = &LastListe[0];
        for (int k = 0; k < 2; ++k) LastListe[k].BzgPkt = 3;
    }
    // The 30 × 50 rectangle with 4 Ø20 in group 1 (bars of steel, or of concrete).
    void BaueRechteck(bool betonstaebe = false)
    {
        const int beton = Baustoff(iterquer::Beton17());
        const int stahl = Baustoff(iterquer::Stahl435());
        BaustoffListe[beton].Name = "C";
        BaustoffListe[stahl].Name = "S";
        // With betonstaebe the two materials change places, so the section is steel and the bars
        // are concrete.
        Rechteck(-0.15, -0.25, 0.15, 0.25, betonstaebe ? stahl : beton);
        while (BewGrListe.Count() < 2) BewGrListe.Add().MatNr = -1;
        // Group 0 keeps material -1 because it belongs to the plain corner points; bars start at
        // group 1.
        BewGrListe[1].MatNr = betonstaebe ? beton : stahl;
        for (double y : {-0.1, -0.1 / 3.0, 0.1 / 3.0, 0.1}) Punkt(y, 0.20, iterquer::FlaecheD20(), 1);
        BewehrungMin = 0.5;
        BewehrungMax = 9.0;
    }
    // Hides the inherited three-argument Last, which writes to the active load case. This one
    // addresses the case by its number and leaves AktLast alone.
    static void Last(int k, double N, double My)
    {
        LastListe[k - 1].N = N;
        LastListe[k - 1].My = My;
        LastListe[k - 1].Mz = 0.0;
    }
    // Sums group 1 only, so the ratio of two calls shows the factor by which a design has scaled
    // the bars.
    static double Flaeche1()
    {
        double a = 0.0;
        for (const auto& p : PktListe) a += p->BewGr == 1 ? p->Flaeche : 0.0;
        return a;
    }
};

// A missing lower end starts at group 1, not 0, numbers beyond the limit drop out without an
// error, and the result is ascending whatever the order typed.
TEST_F(BemessungsdialogTest, Gruppenlisten)
{
    EXPECT_EQ(GruppenAusListe("1-3, 5", 6), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(GruppenAusListe("-2", 6), (std::vector<int>{1, 2}));
    EXPECT_EQ(GruppenAusListe("7-9", 5), (std::vector<int>{}));
    EXPECT_EQ(GruppenAusListe("  4 ; 2", 6), (std::vector<int>{2, 4}));
    // The reader consumes its argument: the number and the blanks around it go, and the rest stays
    // for the next call. Text without a number gives 0 and is emptied, so a loop over it ends.
    std::string t = " 12 - 3";
    EXPECT_EQ(LeseGruppennummer(t), 12);
    EXPECT_EQ(t, "- 3");
    t = "x";
    EXPECT_EQ(LeseGruppennummer(t), 0);
    EXPECT_EQ(t, "");
}

TEST_F(BemessungsdialogTest, GruppenwahlFehlerLassenDenDialogOffen)
{
    BaueRechteck();
    for (int g = 2; g <= 4; ++g) BewGrListe.Add().MatNr = 1;   // groups 0..4; 2..4 empty
    Last(1, 0.0, 100.0);
    BemessungsEingabe e;
    e.Lastfaelle = {1};
    e.Wahl = BemessungsEingabe::Gruppenwahl::Liste;
    e.Gruppen = "7-9";
    EXPECT_EQ(FuehreBemessungAus(e), BemessungsAusgang::EingabeFalsch);
    e.Wahl = BemessungsEingabe::Gruppenwahl::VonBis;
    e.Von = "1.5";   // no whole number: refused with the same message as a wrong range
    EXPECT_EQ(FuehreBemessungAus(e), BemessungsAusgang::EingabeFalsch);
    // Both ends are whole numbers here, but 3 to 2 runs backwards and gets the range message. The
    // range 3 to 3 below is well formed and fails only because group 3 has no points yet.
    e.Von = "3";
    e.Bis = "2";
    EXPECT_EQ(FuehreBemessungAus(e), BemessungsAusgang::EingabeFalsch);
    e.Bis = "3";
    EXPECT_EQ(FuehreBemessungAus(e), BemessungsAusgang::EingabeFalsch);
    e.Lastfaelle = {2};   // empty load case
    // The range 1 to 3 now includes the bars of group 1, so the group check passes and the empty
    // load case decides. This closes the dialog instead of keeping it open.
    e.Von = "1";
    EXPECT_EQ(FuehreBemessungAus(e), BemessungsAusgang::Geschlossen);
    const auto t = dialoge.Texte();
    ASSERT_EQ(t.size(), 5U);
    EXPECT_EQ(t[0], "Ausgewählte Bewehrungsgruppen enthalten keine Punkte !");
    EXPECT_EQ(t[1], "Nummern der Bewehrungsgruppen stimmen nicht!");
    EXPECT_EQ(t[2], "Nummern der Bewehrungsgruppen stimmen nicht!");
    EXPECT_EQ(t[3], "Ausgewählte Bewehrungsgruppe enthält keine Punkte!");
    EXPECT_EQ(t[4], "Es wurde ein leerer Lastfall ausgewählt !");
    // From 2 to 99 with the groups 0..4 (bars added to 2 and 3) designs 2, 3 and 4's empty rest.
    Punkt(0.0, -0.2, 2.0, 2);
    Punkt(0.0, -0.1, 2.0, 3);
    BemessungVorbereiten();
    EXPECT_EQ(BewGrListe.Count(), 4);   // trailing empty group 4 removed
    e.Von = "2";
    // An upper end beyond the last group is cut to it: after the removal the groups are 0 to 3, so
    // 2 to 99 gives 2 and 3.
    e.Bis = "99";
    e.Lastfaelle = {1};
    e.NumErg = true;
    BemessungsBericht b;
    dialoge.Leeren();
    ASSERT_EQ(FuehreBemessungAus(e, &b), BemessungsAusgang::Bemessen);
    EXPECT_EQ(b.Text.rfind("Bemessung des Querschnitts für die Bewehrungsgruppen: 2, 3\r\n", 0), 0U);
}

TEST_F(BemessungsdialogTest, ZweiLastfaelleDerGroessereIstMassgebendUndHatSicherheitEins)
{
    BaueRechteck();
    Last(1, 0.0, 100.0);
    Last(2, -200.0, 180.0);
    const double vorher = Flaeche1();
    BemessungsEingabe e;
    e.Lastfaelle = {1, 2};
    BemessungsBericht b;
    ASSERT_EQ(FuehreBemessungAus(e, &b), BemessungsAusgang::Bemessen);
    EXPECT_EQ(b.Massgebend, 2);
    // The design leaves the governing case active, which the safety calculation further down
    // relies on.
    EXPECT_EQ(AktLast, &LastListe[1]);
    EXPECT_NEAR(Flaeche1(), vorher * b.Faktor, 1e-9);
    EXPECT_EQ(ErgebnisArt, ErgebnisArten::Bemessung);
    EXPECT_TRUE(ErgebnisAktuell);
    // Two load cases are calculated, but the takeover counts as a single undo step.
    EXPECT_EQ(UndoZaehler, 1);
    EXPECT_NE(b.Text.find("Maßgebender Lastfall mit der größten Bewehrungsmenge:\r\n   Lastfall 2:   A.s.ges = "),
              std::string::npos);
    EXPECT_NE(b.Text.find("* Lastfall 2 * maßgebender Lastfall *\r\n"), std::string::npos);
    EXPECT_NE(b.Text.find("* Lastfall 1 *\r\n"), std::string::npos);
    ASSERT_EQ(texte.Dokumente().size(), 1U);
    EXPECT_EQ(texte.Dokumente()[0].Titel, "Bemessung");
    // With the designed bars the safety iteration of the governing case gives 1.
    Sicherheitsfaktor = 0.0;
    dialoge.Leeren();
    RechneSicherheit();
    EXPECT_NEAR(Sicherheitsfaktor, 1.0, 2e-3);
    ASSERT_EQ(dialoge.Texte().size(), 1U);
    EXPECT_EQ(dialoge.Texte()[0], "Der Sicherheitsfaktor beträgt gamma = 1");
    EXPECT_GT(b.Faktor, 0.0);
}

TEST_F(BemessungsdialogTest, MindestbewehrungMassgebend)
{
    BaueRechteck();
    Last(1, 0.0, 5.0);
    BemessungsEingabe e;
    e.Lastfaelle = {1};
    // The factor is still reported, but the bars in the editor are not scaled by it.
    e.FlaecheAendern = false;
    const double vorher = Flaeche1();
    BemessungsBericht b;
    ASSERT_EQ(FuehreBemessungAus(e, &b), BemessungsAusgang::Bemessen);
    // 0.5 % of 1500 cm²; the editor's bars stay as they were.
    EXPECT_NEAR(b.Faktor * vorher, 7.5, 1e-6);
    // Four bars of 20 mm have about 12.6 cm², so the minimum of 7.5 cm² means a factor near 0.6;
    // an applied factor would show here as a smaller area.
    EXPECT_EQ(Flaeche1(), vorher);
    EXPECT_NE(b.Text.find("   Die gewählte Mindestbewehrung ist maßgebend !\r\n   Die Sicherheit beträgt dafür  gamma = "),
              std::string::npos);
    EXPECT_NE(b.Text.find("      Gruppe 1:  A.s =  7.5 cm²   (S)\r\n"), std::string::npos);
    // With a single load case there is nothing to compare, so the report names no governing one.
    EXPECT_EQ(b.Text.find("Maßgebender"), std::string::npos);
    EXPECT_EQ(b.Text.find("maßgebender Lastfall"), std::string::npos);
    EXPECT_EQ(UndoZaehler, 1);
}

TEST_F(BemessungsdialogTest, OhneMassgebendenLastfallBleibtAllesUnveraendert)
{
    BaueRechteck(true);   // the designed bars are concrete: every total is 0
    Last(1, 0.0, 50.0);
    // Planted result values: a design that stored its results before finding a governing case
    // would overwrite them.
    ErgebnisWerte[2][1] = 123.0;
    ErgebnisArt = ErgebnisArten::Dehnungszustand;
    const double vorher = Flaeche1();
    BemessungsEingabe e;
    e.Lastfaelle = {1};
    ASSERT_EQ(FuehreBemessungAus(e), BemessungsAusgang::OhneMassgebenden);
    EXPECT_EQ(Flaeche1(), vorher);
    EXPECT_EQ(UndoZaehler, 0);
    EXPECT_EQ(ErgebnisWerte[2][1], 123.0);
    EXPECT_EQ(ErgebnisArt, ErgebnisArten::Dehnungszustand);
    EXPECT_EQ(AktLast, &LastListe[0]);
    ASSERT_FALSE(dialoge.Texte().empty());
    EXPECT_EQ(dialoge.Texte().back().rfind("Kein Lastfall ist maßgebend", 0), 0U);
}

// The areas the design takes over are tried on a copy first: the recess behind a bar of a designed
// group grown beyond its polygon, or a bar beyond the bound of an area, is refused in the check's
// words; the dialog stays open and the section, its results and the load case are as they were.
// A factor within both is taken.
TEST_F(BemessungsdialogTest, UebernommeneFlaechenOhneNeueMaengel)
{
    const int beton = Baustoff(iterquer::Beton17());
    const int stahl = Baustoff(iterquer::Stahl435());
    // 80 × 80 cm gives the 6400 cm² named in the first message. Its corners are points 0 to 3, so
    // the bar added in the loop is point 4.
    Rechteck(-0.4, -0.4, 0.4, 0.4, beton);
    while (BewGrListe.Count() < 3) BewGrListe.Add().MatNr = -1;
    BewGrListe[1].MatNr = stahl;
    BewGrListe[2].MatNr = beton;
    struct Fall {
        double N;             // pure tension: the factor about N / (43.5 kN/cm² · 2000 cm²), up to 200 %
        double stab, loch;    // cm²
        const char* meldung;  // empty: taken
    };
    // The factors are about 4.6, 5.2 and 2.3. The first brings bar and recess to some 9200 cm²,
    // within 10000 but over the polygon's 6400; the second brings the bar to about 10300, over
    // 10000; the third gives about 4600, within both bounds.
    for (const Fall& f : {Fall{400000.0, 2000.0, -2000.0, "cm² sind größer als seine Fläche = 6400 cm²!"},
                          Fall{450000.0, 2000.0, 0.0, "cm² liegt nicht zwischen -10000 und 10000 cm²!"},
                          Fall{200000.0, 2000.0, -2000.0, ""}}) {
        SCOPED_TRACE(f.N);
        while (PktListe.Count() > 4) PktListe.Delete(PktListe.Count() - 1);
        Punkt(0, 0, f.stab, 1);
        if (f.loch != 0.0) Punkt(0, 0, f.loch, 2);
        BewehrungMax = 200.0;
        Last(1, f.N, 0.0);
        // Case 2 is made active while case 1 is designed, so a refusal that had already switched
        // the load case would be noticed.
        AktLast = &LastListe[1];
        ErgebnisWerte[2][1] = 123.0;
        // The counter runs on from one pass to the next, so it is compared with its value before
        // the call.
        const int undo = UndoZaehler;
        BemessungsEingabe e;
        e.Lastfaelle = {1};
        dialoge.Leeren();
        const BemessungsAusgang a = FuehreBemessungAus(e);
        if (*f.meldung == '\0') {
            EXPECT_EQ(a, BemessungsAusgang::Bemessen);
            EXPECT_EQ(UndoZaehler, undo + 1);
            EXPECT_GT(PktListe[4].Flaeche, f.stab);
            continue;
        }
        EXPECT_EQ(a, BemessungsAusgang::EingabeFalsch);
        ASSERT_FALSE(dialoge.Texte().empty());
        EXPECT_NE(dialoge.Texte().back().find(f.meldung), std::string::npos) << dialoge.Texte().back();
        EXPECT_EQ(UndoZaehler, undo);
        EXPECT_EQ(PktListe[4].Flaeche, f.stab);
        EXPECT_EQ(AktLast, &LastListe[1]);
        EXPECT_EQ(ErgebnisWerte[2][1], 123.0);
    }
}

TEST_F(BemessungsdialogTest, LastfallZeilen)
{
    Last(1, -12.5, 3.0);
    // The star marks the active load case, and the start row is its index from 0, hence 1 for case
    // 2. A case without forces reads "leer" in place of its three values.
    AktLast = &LastListe[1];
    const auto z = BemessungLastfallZeilen();
    ASSERT_EQ(z.size(), 2U);
    EXPECT_EQ(z[0], "   1  -12.5/ 3.0/ 0.0");
    EXPECT_EQ(z[1], "*  2  leer");
    EXPECT_EQ(BemessungStartzeile(), 1);
}

} // namespace
} // namespace sektra2::test
