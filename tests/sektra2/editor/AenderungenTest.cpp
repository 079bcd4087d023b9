#include "EditorFixture.h"

namespace sektra2::test {
namespace {

class Undo : public EditorTest {
protected:
    // Change number k: a point with y = k.
    static void Aendere(int k)
    {
        QuerschnittGeaendert();
        Punkt(k, 0.0);
    }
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
    EXPECT_EQ(UndoZurueck, 0);
}

TEST_F(Undo, AusfuehrenRueckgaengigWiederherstellen)
{
    Aendere(1);
    EXPECT_EQ(AenderungsStatus, 3);
    EXPECT_TRUE(Schalter.Speichern && Schalter.Rueckgaengig);
    EXPECT_EQ(Schalter.HinweisRueckgaengig, "1 x Rückgängig");
    Aendere(2);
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
    SpracheEnglisch = true;
    Rueckgaengig();
    EXPECT_EQ(Schalter.HinweisRueckgaengig, "1 x Undo");
    EXPECT_EQ(Schalter.HinweisWiederherstellen, "1 x Redo");
}

TEST_F(Undo, SiebzigAenderungenGebenVierundsechzigSchritte)
{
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
    QuerschnittGeaendert();
    EXPECT_EQ(AenderungsStatus, 1);
}

} // namespace
} // namespace sektra2::test
