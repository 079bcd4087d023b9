/*
 * Exercises the editor's undo and redo, which step through saved states of the global lists and
 * the selection. A change first calls QuerschnittGeaendert(), which saves the state as it stands,
 * and only then edits the lists; Rueckgaengig() and Wiederherstellen() move back and forth between
 * the saved states. The tests read the outcome from the globals and from Schalter, whose flags and
 * hint texts tell how many steps are left each way. Because a step can remove the items that the
 * current pointers refer to, those pointers are checked against their lists as well.
 */
#include "EditorFixture.h"
#include "sektra2/editor/Polygondialoge.h"

namespace sektra2::test {
namespace {

class Undo : public EditorTest {
protected:
    // Change number k: a point with y = k.
    static void Aendere(int k)
    {
        // Must come before the edit: the saved state is the one an undo returns to. Saved after
        // it, the first undo would bring back the new point instead of the empty list.
        QuerschnittGeaendert();
        Punkt(k, 0.0);
    }
    // 0 stands for an empty list, which is unambiguous because the tests number their changes from
    // 1.
    static int Zuletzt() { return PktListe.Leer() ? 0 : static_cast<int>(PktListe[PktListe.Count() - 1].yReal); }
};

TEST_F(Undo, NachNeuemQuerschnitt)
{
    EXPECT_EQ(Werkzeug, 0);
    EXPECT_TRUE(SelPunkte.empty());
    EXPECT_EQ(LastListe.Count(), 1);
    EXPECT_EQ(AktLast, &LastListe[0]);
    EXPECT_EQ(AktLast->BzgPkt, 1);
    ASSERT_EQ(BewGrListe.Count(), 2);
    EXPECT_EQ(BewGrListe[0].MatNr, -1);
    EXPECT_EQ(BewGrListe[1].MatNr, -1);
    EXPECT_EQ(PktListe.Count() + GruppenListe.Count(), 0);
    EXPECT_EQ(MaterialWahl, -1);
    EXPECT_EQ(AnzahlKopien, 1);
    EXPECT_EQ(Ansicht.AusschnittFixiert, 0);
    EXPECT_FALSE(ErgebnisVorhanden || ErgebnisAktuell || DehnungInteraktiv);
    EXPECT_TRUE(Systemtitel.empty());
    EXPECT_EQ(QuerschnittDateiName, "noname.qsk");
    EXPECT_EQ(AenderungsStatus, 2);
    EXPECT_FALSE(Schalter.Rueckgaengig);
    EXPECT_FALSE(Schalter.Wiederherstellen);
    // Undo is not possible.
    Rueckgaengig();
    // With nothing saved the undo has to be a no-op, and the position must not run below 0.
    EXPECT_EQ(UndoZurueck, 0);
}

TEST_F(Undo, AusfuehrenRueckgaengigWiederherstellen)
{
    Aendere(1);
    // A change takes the status from 2 to 3 here, but from 0 to 1 in GespeichertUndGeaendert.
    EXPECT_EQ(AenderungsStatus, 3);
    EXPECT_TRUE(Schalter.Speichern && Schalter.Rueckgaengig);
    EXPECT_EQ(Schalter.HinweisRueckgaengig, "1 x Rückgängig");
    Aendere(2);
    // Set after change 2 without a saved state of its own. The undo drops it, yet the second redo
    // below brings {0, 1} back, so the undo has to keep the live state it leaves, selection
    // included.
    SelPunkte = {0, 1};
    Rueckgaengig();
    EXPECT_EQ(Zuletzt(), 1);
    EXPECT_TRUE(SelPunkte.empty());   // the selection of that snapshot
    EXPECT_EQ(Schalter.HinweisRueckgaengig, "1 x Rückgängig");
    EXPECT_EQ(Schalter.HinweisWiederherstellen, "1 x Wiederherstellen");
    EXPECT_TRUE(Schalter.Wiederherstellen);
    Rueckgaengig();
    EXPECT_EQ(PktListe.Count(), 0);
    EXPECT_FALSE(Schalter.Rueckgaengig);
    EXPECT_EQ(Schalter.HinweisRueckgaengig, "0 x Rückgängig");
    Wiederherstellen();
    Wiederherstellen();
    EXPECT_EQ(Zuletzt(), 2);
    EXPECT_EQ(SelPunkte, (PunktAuswahl{0, 1}));
    EXPECT_FALSE(Schalter.Wiederherstellen);
    EXPECT_EQ(Schalter.HinweisWiederherstellen, "0 x Wiederherstellen");
    EXPECT_EQ(Schalter.HinweisRueckgaengig, "2 x Rückgängig");
    // The hints take the new language with the next step: of two undo steps one is used up, giving
    // "1 x Undo" and "1 x Redo".
    SpracheEnglisch = true;
    Rueckgaengig();
    EXPECT_EQ(Schalter.HinweisRueckgaengig, "1 x Undo");
    EXPECT_EQ(Schalter.HinweisWiederherstellen, "1 x Redo");
}

TEST_F(Undo, SiebzigAenderungenGebenVierundsechzigSchritte)
{
    // Only 64 states are kept, so the 6 oldest of 70 drop out. The oldest one left was saved
    // before change 7 and holds 70 - 64 = 6 points.
    for (int k = 1; k <= 70; ++k) Aendere(k);
    EXPECT_EQ(Schalter.HinweisRueckgaengig, "64 x Rückgängig");
    for (int i = 1; i <= 64; ++i) {
        ASSERT_TRUE(Schalter.Rueckgaengig) << i;
        Rueckgaengig();
    }
    EXPECT_FALSE(Schalter.Rueckgaengig);
    // The state before change 7: points 1 .. 6.
    EXPECT_EQ(PktListe.Count(), 6);
    EXPECT_EQ(Zuletzt(), 6);
    EXPECT_EQ(Schalter.HinweisRueckgaengig, "0 x Rückgängig");
    EXPECT_EQ(Schalter.HinweisWiederherstellen, "64 x Wiederherstellen");
    Rueckgaengig();   // no 65th step
    EXPECT_EQ(Zuletzt(), 6);
    // 64 redos lead from 6 points back to 70, so the last live state, which no change had saved,
    // is reached too.
    for (int i = 1; i <= 64; ++i) Wiederherstellen();
    EXPECT_EQ(PktListe.Count(), 70);
}

TEST_F(Undo, NeueAenderungGibtRueckgaengigGemachtesAuf)
{
    Aendere(1);
    Aendere(2);
    Aendere(3);
    Rueckgaengig();
    Rueckgaengig();
    EXPECT_EQ(Zuletzt(), 1);
    // Two of three steps were undone, leaving one. This change adds its own, hence "2 x", and
    // discards the redo states with points 2 and 3, so the next undo lands on point 1.
    Aendere(4);
    EXPECT_EQ(Schalter.HinweisRueckgaengig, "2 x Rückgängig");
    EXPECT_FALSE(Schalter.Wiederherstellen);
    EXPECT_EQ(Schalter.HinweisWiederherstellen, "0 x Wiederherstellen");
    Rueckgaengig();
    EXPECT_EQ(Zuletzt(), 1);
    Rueckgaengig();
    EXPECT_EQ(PktListe.Count(), 0);
    EXPECT_FALSE(Schalter.Rueckgaengig);
}

TEST_F(Undo, GespeichertUndGeaendert)
{
    AenderungsStatus = 0;
    QuerschnittGeaendert();
    EXPECT_EQ(AenderungsStatus, 1);
    EXPECT_TRUE(Schalter.NeuLaden);
    // A further change leaves the status at 1; it is a state, not a counter.
    QuerschnittGeaendert();
    EXPECT_EQ(AenderungsStatus, 1);
}

// Every current item of the editor is none or an item of its list, and can be read.
template <class T>
::testing::AssertionResult InListe(const T* p, const platform::Sammlung<T>& l, const char* name)
{
    // Only addresses are compared and p is not read, so even a pointer to a deleted item gives a
    // failure message rather than an invalid access.
    if (p == nullptr) return ::testing::AssertionSuccess();
    for (const auto& e : l)
        if (e.get() == p) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " points at no item of its list";
}

::testing::AssertionResult ZeigerGueltig()
{
    for (auto r : {InListe(AktPkt, PktListe, "AktPkt"), InListe(AktGruppe, GruppenListe, "AktGruppe"),
                   InListe(AktBewGr, BewGrListe, "AktBewGr"), InListe(AktBaustoff, EditorBaustoffListe, "AktBaustoff"),
                   InListe(AktLast, LastListe, "AktLast")})
        if (!r) return r;
    // Unlike the other current items, the load case may not be null, and AktLastfallNr must be its
    // index in the list.
    if (AktLast == nullptr) return ::testing::AssertionFailure() << "no current load case";
    if (LastListe.IndexOf(AktLast) != AktLastfallNr) return ::testing::AssertionFailure() << "AktLastfallNr";
    return ::testing::AssertionSuccess();
}

// The current items after each undo and redo of changes that remove items or empty lists.
TEST_F(Undo, AktuelleElementeZeigenNachRueckgaengigInDieListen)
{
    struct Fall {
        const char* name;
        void (*aendere)();
    };
    const Fall faelle[] = {
        {"PunktWeg",
         [] {
             QuerschnittGeaendert();
             PktListe.Delete(PktListe.Count() - 1);
             AktPkt = nullptr;
         }},
        {"AllesLeer",
         [] {
             QuerschnittGeaendert();
             // Removes the items the current pointers refer to, so they are all reset and a new
             // load case is created at index 0 before anything reads them.
             EditorQuerschnitt.Leeren();
             AktPkt = nullptr;
             AktGruppe = nullptr;
             AktBewGr = nullptr;
             AktBaustoff = nullptr;
             AktLast = &LastListe.Add();
             AktLastfallNr = 0;
         }},
        {"LastfallOhneZeiger",
         [] {
             AktLast = nullptr; // a snapshot taken without a current load case
             QuerschnittGeaendert();
             LastListe.Add().N = -5.0;
             AktLast = &LastListe[1];
             AktLastfallNr = 1;
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts afresh; without this the points of the case before would add to the
        // four expected below.
        SetUp();
        for (int i = 0; i < 4; ++i) Punkt(i, i % 2);
        Material(30000.0, true);
        Polygon({0, 1, 2});
        LastListe.Add().N = -1.0;
        // First of two saved states, taken before the current items are set. The one in aendere()
        // is taken with them set, so the two undos restore different pointers.
        QuerschnittGeaendert();
        AktPkt = &PktListe[3];
        AktGruppe = &GruppenListe[0];
        AktBaustoff = &EditorBaustoffListe[0];
        AktBewGr = &BewGrListe[1];
        AktLast = &LastListe[1];
        AktLastfallNr = 1;
        f.aendere();
        EXPECT_TRUE(ZeigerGueltig());
        Rueckgaengig();
        EXPECT_TRUE(ZeigerGueltig());
        EXPECT_EQ(PktListe.Count(), 4);
        Rueckgaengig();
        EXPECT_TRUE(ZeigerGueltig());
        Wiederherstellen();
        EXPECT_TRUE(ZeigerGueltig());
        Wiederherstellen();
        EXPECT_TRUE(ZeigerGueltig());
        // Reading through the pointers, not just comparing them, shows that the items are alive.
        // The loads used here are 0, -1 and -5, so N is at most 0.
        if (AktPkt) {
            EXPECT_GE(AktPkt->yReal, 0.0);
        }
        if (AktBaustoff) {
            EXPECT_GE(AktBaustoff->EModul, 0.0);
        }
        EXPECT_LE(AktLast->N, 0.0);
    }
}

// An undo while a polygon is being drawn drops that polygon and ends the tool: the next click
// cannot add a corner to a finished polygon of the restored section.
TEST_F(Undo, RueckgaengigBeendetDasPolygonInArbeit)
{
    for (int i = 0; i < 4; ++i) Punkt(i, i % 2);
    const int mat = Material(30000.0, true);
    QuerschnittGeaendert();
    Polygon({0, 1, 2}, mat);
    // The undo below must end at one polygon, not none: the state saved above precedes the first
    // polygon, so one step too many would show as an empty list.
    ASSERT_TRUE(PolyNeuStarten(mat, 1));
    ASSERT_EQ(GruppenListe.Count(), 2);
    TGruppe& neu = GruppenListe[1];
    neu.NrPkt[0] = 1;
    neu.NrPkt[1] = 3;
    Werkzeug = Werkzeuge::NeuesPolygon + Werkzeuge::ZweiterSchritt;
    ASSERT_TRUE(PolygonInArbeit);

    Rueckgaengig();
    EXPECT_FALSE(PolygonInArbeit);
    EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
    ASSERT_EQ(GruppenListe.Count(), 1); // the state before the polygon was started
    EXPECT_EQ(GruppenListe[0].AnzahlEcken(), 3);
    EXPECT_TRUE(ZeigerGueltig());

    Wiederherstellen(); // the state the undo left: without the unfinished polygon
    EXPECT_FALSE(PolygonInArbeit);
    ASSERT_EQ(GruppenListe.Count(), 1);
    EXPECT_EQ(GruppenListe[0].AnzahlEcken(), 3);
    EXPECT_TRUE(ZeigerGueltig());
}

} // namespace
} // namespace sektra2::test
