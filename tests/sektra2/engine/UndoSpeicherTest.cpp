/*
 * Checks that the editor's section survives a round trip through numbered undo slots. The fixture
 * creates the slots, then fills the editor's lists by writing a sample section to bytes, reading
 * it back and taking it over. Each test saves, disturbs the live state and restores, comparing
 * lists, current pointers or the point selection. All of these are globals shared with the engine,
 * so SetUp rebuilds them before every test.
 */
#include "DateiTestHilfen.h"

#include "sektra2/engine/DateiUebernahme.h"
#include "sektra2/engine/UndoSpeicher.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace sektra2;

namespace {

class Undo : public testdatei::DateiFixture {
protected:
    void SetUp() override
    {
        DateiFixture::SetUp();
        ErzeugeUndoSpeicher();
        testdatei::Inhalt q;
        testdatei::FuelleBeispiel(q);
        const auto bytes = SchreibeQuerschnitt(q.Ziel());
        ASSERT_EQ(LiesQuerschnitt({bytes.data(), bytes.size()}, DateiTransfer()).Status, LeseStatus::Ok);
        UebernehmeDateiDaten();
        GibDateiListenFrei();
        BewGrListe[2].BemFaktor = 0.75;
        EditorBaustoffListe[2].AreaS[5] = 1.25;  // a derived field travels too
        AktLast = &LastListe[1];
    }
    // The editor's section as bytes of a section file (every stored field).
    std::vector<std::uint8_t> Abbild()
    {
        // Covers the five lists only; the selection, the current pointers and the result flags
        // need checks of their own.
        testdatei::Inhalt q;
        platform::HaengeKopienAn(PktListe, q.Listen.Pkt);
        platform::HaengeKopienAn(GruppenListe, q.Listen.Gruppe);
        platform::HaengeKopienAn(BewGrListe, q.Listen.BewGr);
        platform::HaengeKopienAn(EditorBaustoffListe, q.Listen.Material);
        platform::HaengeKopienAn(LastListe, q.Listen.Last);
        return SchreibeQuerschnitt(q.Ziel());
    }
};

TEST_F(Undo, SpeichernUndHolenGibtDenselbenQuerschnitt)
{
    SelPunkte = {4, 9, 10};
    const auto vorher = Abbild();
    SpeichereUndoStand(7);
    // Disturb lists, pointer, selection and flags, so that a restore that skips one of them shows
    // up below.
    EditorQuerschnitt.Leeren();
    PktListe.Add();
    AktLast = nullptr;
    SelPunkte.clear();
    ErgebnisVorhanden = ErgebnisAktuell = true;
    HoleUndoStand(7);
    EXPECT_EQ(Abbild(), vorher);
    EXPECT_EQ(GruppenListe[0].NrPkt[5], GruppenListe[0].NrPkt[1]);
    EXPECT_EQ(BewGrListe[2].BemFaktor, 0.75);
    EXPECT_EQ(EditorBaustoffListe[2].AreaS[5], 1.25);
    // The pointer must lead into the live list again, not into the slot's copy.
    EXPECT_EQ(AktLast, &LastListe[1]);
    EXPECT_EQ(SelPunkte, (PunktAuswahl{4, 9, 10}));
    EXPECT_FALSE(ErgebnisVorhanden);
    EXPECT_FALSE(ErgebnisAktuell);
    EXPECT_EQ(AktPkt, &PktListe[PktListe.Count() - 1]);
    EXPECT_EQ(AktBaustoff, &EditorBaustoffListe[4]);
}

TEST_F(Undo, KopienSindUnabhaengig)
{
    SpeichereUndoStand(0);
    // Changing the live list must not reach the slot; the second change below shows that a
    // restored list is not tied to it either, so one slot can be restored repeatedly.
    PktListe[0].yReal = 99.0;
    HoleUndoStand(0);
    EXPECT_EQ(PktListe[0].yReal, -0.2);
    PktListe[0].yReal = 42.0;
    HoleUndoStand(0);
    EXPECT_EQ(PktListe[0].yReal, -0.2);
}

TEST_F(Undo, LeereAuswahl)
{
    SelPunkte.clear();
    SpeichereUndoStand(1);
    SelPunkte = {0, 1};
    HoleUndoStand(1);
    EXPECT_TRUE(SelPunkte.empty());
}

TEST_F(Undo, ZeigerNachDemSpeichern)
{
    // Saving itself moves the current group and point off the first entries set here, while the
    // current load stays put.
    AktGruppe = &GruppenListe[0];
    AktPkt = &PktListe[0];
    SpeichereUndoStand(2);
    EXPECT_EQ(AktGruppe, &GruppenListe[1]);
    EXPECT_EQ(AktPkt, &PktListe[10]);
    EXPECT_EQ(AktBewGr, &BewGrListe[2]);
    EXPECT_EQ(AktBaustoff, &EditorBaustoffListe[4]);
    EXPECT_EQ(AktLast, &LastListe[1]);
}

TEST_F(Undo, FalscherSlotWirdAbgelehntOhneAenderung)
{
    const auto vorher = Abbild();
    // Valid slots run from 0 to 64, so 65 is the first one past the end.
    EXPECT_THROW(SpeichereUndoStand(65), std::out_of_range);
    EXPECT_THROW(SpeichereUndoStand(-1), std::out_of_range);
    EXPECT_THROW(HoleUndoStand(65), std::out_of_range);
    EXPECT_EQ(Abbild(), vorher);
    EXPECT_EQ(AktLast, &LastListe[1]);
}

TEST_F(Undo, SlotsWerdenImRingWiederverwendet)
{
    // 70 snapshots as the editor takes them: slot n mod 65 holds snapshot n.
    for (int n = 0; n < 70; ++n) {
        PktListe[0].yReal = n;
        SpeichereUndoStand(n % 65);
    }
    // Snapshots 65 to 69 have overwritten slots 0 to 4, which leaves 5 as the oldest: 69 comes
    // from slot 4, 65 from slot 0, 64 from slot 64.
    for (int n = 69; n >= 5; --n) {
        HoleUndoStand(n % 65);
        EXPECT_EQ(PktListe[0].yReal, n);
    }
}

TEST_F(Undo, NeuerQuerschnittLeertAlleSlots)
{
    SpeichereUndoStand(3);
    ErzeugeUndoSpeicher();
    // Restoring a slot emptied this way does not throw; it empties the editor.
    HoleUndoStand(3);
    EXPECT_TRUE(PktListe.Leer());
    EXPECT_TRUE(LastListe.Leer());
    EXPECT_EQ(AktLast, nullptr);
}

} // namespace
