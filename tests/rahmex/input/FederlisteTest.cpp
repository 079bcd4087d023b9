// The spring list: names of new laws, used marks, delete and reorder with renumbered
// references, undo steps, and the curves of its picture.
#include <gtest/gtest.h>

#include "../model/ModellFixture.h"
#include "platform/core/Dialoge.h"
#include "rahmex/input/Federliste.h"
#include "rahmex/model/EinstellungsPositionen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex::test {
namespace {

// The tests edit the global spring list and check that loads referring to springs by index still
// mean the same spring afterwards. The fixture builds one bar between two nodes to carry such
// loads and records messages in a scripted sink. Gesetze fills the list, Last attaches loads, and
// then a spring is deleted or swapped. The picture's curves are computed from the same list.
class Federliste : public ModellTest {
protected:
    void SetUp() override
    {
        ModellTest::SetUp();
        vorher_ = platform::SetzeDialoge(&dialoge);
        KnotenListe.Add();
        KnotenListe.Add().xReal = 6;
        TStab& s = NeuerStab(StabListe);
        s.KnA = 0;
        s.KnE = 1;
    }
    void TearDown() override
    {
        platform::SetzeDialoge(vorher_);
        ModellTest::TearDown();
    }
    static void Gesetze(int n)
    {
        for (int i = 0; i < n; ++i) NeueFeder();
    }
    // The type decides which fields hold spring indices: a Wegfeder load keeps its index in Wert1,
    // a Bettung load keeps two in xAnfg and xEnde. For a Bettung load Wert1 is a plain number.
    static TBelastung& Last(int typ, double w1, double xa, double xe)
    {
        TBelastung& b = StabListe[0].Last1F.Add();
        b.Typ = typ;
        b.Wert1 = w1;
        b.xAnfg = xa;
        b.xEnde = xe;
        return b;
    }
    platform::ScriptedDialogs dialoge;

private:
    platform::DialogSink* vorher_ = nullptr;
};

TEST_F(Federliste, NamenNeuerGesetze)
{
    SpracheEnglisch = false;
    Gesetze(2);
    EXPECT_EQ(NeueFeder().Name, "Feder 03");
    Gesetze(6);
    // Nine springs exist by now, so the tenth fills both digits without a leading zero.
    EXPECT_EQ(NeueFeder().Name, "Feder 10");
    EXPECT_EQ(FederListe[0].Name, "Feder 01");
    EXPECT_EQ(FederListe[0].Spiegeln, 1);
    SpracheEnglisch = true;
    EXPECT_EQ(NeuerFederName(4), "Spring 04");
}

TEST_F(Federliste, BenutztesGesetzWirdNichtGeloeschtUndLoeschenNummeriertUm)
{
    SpracheEnglisch = false;
    Gesetze(5);
    TBelastung& bettung = Last(Lastart::Bettung, 1, 0, 2);
    // The marks are set by this call, so it must come before the list lines are read. Springs 0
    // and 2 are in use; spring 1 is not, although Wert1 is 1.
    BerechneFederBenutzt();
    EXPECT_EQ(FederListe[2].Benutzt, 1);
    EXPECT_EQ(FederListenZeilen()[2], " 3 * lin-el.   - Feder 03");
    EXPECT_EQ(FederListenZeilen()[1], " 2   lin-el.   - Feder 02");

    EXPECT_FALSE(LoescheFeder(2));
    EXPECT_EQ(FederListe.Count(), 5);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text,
              "Die ausgewählte Feder wird im System benutzt und kann daher nicht gelöscht werden !");
    EXPECT_EQ(UndoAnzahl, 1);

    EXPECT_TRUE(LoescheFeder(1));
    EXPECT_EQ(FederListe.Count(), 4);
    // Spring 2 moved up to index 1 and its reference follows; index 0 lies before the deleted
    // spring and stays.
    EXPECT_EQ(bettung.xEnde, 1);
    EXPECT_EQ(bettung.xAnfg, 0);
    EXPECT_EQ(FederListe[1].Name, "Feder 03");
}

TEST_F(Federliste, VerschiebenTauschtReferenzenMitUndoSchritt)
{
    Gesetze(3);
    TBelastung& feder = Last(Lastart::Wegfeder, 0, 2, 2);
    TBelastung& bettung = Last(Lastart::Bettung, 1.5, 1, 2);
    AenderungsStatus = 0;
    const int undo = UndoAnzahl;
    // References to 0 and 1 change places, while xEnde = 2 and the plain number 1.5 in Wert1 stay.
    TauscheFedern(0, 1);
    EXPECT_EQ(feder.Wert1, 1);
    EXPECT_EQ(bettung.xAnfg, 0);
    EXPECT_EQ(bettung.xEnde, 2);
    EXPECT_EQ(bettung.Wert1, 1.5);
    EXPECT_EQ(FederListe[0].Name, "Feder 02");
    EXPECT_EQ(UndoAnzahl, undo + 1);
    EXPECT_EQ(AenderungsStatus & 1, 1);
    // Undo brings back order and references.
    Rueckgaengig();
    EXPECT_EQ(FederListe[0].Name, "Feder 01");
    EXPECT_EQ(StabListe[0].Last1F[0].Wert1, 0);
    EXPECT_EQ(StabListe[0].Last1F[1].xAnfg, 1);
}

TEST_F(Federliste, BildkurvenBereichUndStile)
{
    Gesetze(7);
    FederListe[0].FederD = 100;
    FederListe[0].FederZ = 50;
    auto k = FederBildKurven({0});
    ASSERT_EQ(k.size(), 1u);
    // Without a table the path range is -0.1 to 0.1. The negative side uses FederD, -0.1 · 100 =
    // -10, the positive side FederZ, 0.1 · 50 = 5.
    EXPECT_EQ(k[0].W, (std::vector<double>{-0.1, 0, 0.1}));
    EXPECT_EQ(k[0].F, (std::vector<double>{-10, 0, 5}));

    TFeder& t = FederListe[1];
    t.Typ = 1;
    t.AnzWerte = 2;
    t.WerteWeg[1] = 0;
    t.WerteWeg[2] = 0.05;
    k = FederBildKurven({0, 1, 2, 3, 4, 5, 6});
    // The table's largest path, 0.05, now sets the range for the linear curve too.
    EXPECT_EQ(k[0].W.front(), -0.05);
    EXPECT_EQ(k[0].W.back(), 0.05);
    // The seventh curve starts again with the first pen, so the pens repeat after six curves.
    EXPECT_EQ(k[6].Farbe, static_cast<unsigned>(IntEinstellungen[EinstPos::Stiftfarbe1]));
    EXPECT_EQ(k[6].Breite, IntEinstellungen[EinstPos::Stiftbreite1]);
    EXPECT_EQ(k[1].Farbe, static_cast<unsigned>(IntEinstellungen[EinstPos::Stiftfarbe1 + 1]));
}

} // namespace
} // namespace rahmex::test
