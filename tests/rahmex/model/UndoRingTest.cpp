/*
 * Checks undo and redo on the global model lists, which are copied as whole snapshots into the 32
 * slots of UndoRing. SystemGeaendert stores the model as it stands, so it has to be called before
 * the model is altered; Rueckgaengig and Wiederherstellen then copy snapshots back into the same
 * lists. UndoPosition, UndoAnzahl and RedoAnzahl describe the state of the ring, and fenster_
 * shows what the window was told about buttons, hints and redrawing. NeuesSystem empties model and
 * ring, which gives each test a known start.
 */
#include <gtest/gtest.h>

#include <string>

#include "DateiFixture.h"
#include "ModellBeispiel.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lebenszyklus.h"
#include "rahmex/model/UndoRing.h"

namespace rahmex::test {
namespace {

class UndoRingTest : public DateiTest {
protected:
    // The base class is set up first. NeuesSystem then empties the model and the ring, and the
    // single node is added without SystemGeaendert, so the ring is still empty when a test begins.
    void SetUp() override
    {
        DateiTest::SetUp();
        NeuesSystem();
        KnotenListe.Add();
    }
    // Change k: the node moves to x = k.
    static void Aendere(int k)
    {
        // The snapshot has to be taken before x is set. In a run of changes 1, 2, 3 the snapshot
        // of change k therefore holds x = k − 1.
        SystemGeaendert("Änderung " + std::to_string(k));
        KnotenListe[0].xReal = k;
    }
    // Reads the node from the global list on each call, since undo and redo refill that list and a
    // reference kept from before could be stale.
    static double X() { return KnotenListe[0].xReal; }
};

TEST_F(UndoRingTest, ErsteAenderungLiegtInSlot0)
{
    Aendere(1);
    EXPECT_EQ(UndoPosition, 0);
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(RedoAnzahl, 0);
    EXPECT_EQ(UndoRing[0].Beschreibung, "Änderung 1");
    ASSERT_EQ(UndoRing[0].Knoten.Count(), 1);
    EXPECT_EQ(UndoRing[0].Knoten[0].xReal, 0.0); // the model before the change
    // 3 stands for a model that was never saved and has been changed; a new one that is unchanged
    // has 2.
    EXPECT_EQ(AenderungsStatus, 3);
    EXPECT_TRUE(fenster_.Speichern);
    EXPECT_TRUE(fenster_.RueckAktiv);
    EXPECT_EQ(fenster_.RueckHinweis, "1 x Rückgängig: Änderung 1");
    EXPECT_FALSE(fenster_.WiederAktiv);
    EXPECT_EQ(fenster_.WiederHinweis, "0 x Wiederherstellen");

    // The hints are built at the time of the change, so the new language shows with the next one.
    // The description itself stays as it was passed in.
    SpracheEnglisch = true;
    Aendere(2);
    EXPECT_EQ(fenster_.RueckHinweis, "2 x Undo: Änderung 2");
    EXPECT_EQ(fenster_.WiederHinweis, "0 x Redo");

    // Descriptions are cut to 100 characters when stored.
    SystemGeaendert(std::string(120, 'b'));
    EXPECT_EQ(UndoRing[2].Beschreibung, std::string(100, 'b'));
}

TEST_F(UndoRingTest, JedesFeldDerTabelleKommtZurueck)
{
    ErzeugeModellListen();
    BaueVollesModell();
    // 45 characters are more than the 40 a snapshot keeps of a load comment, so the cut is tested
    // along with the copy.
    StabListe[0].Last1F[0].Kommentar = std::string(45, 'k');
    AenderungsStatus = 0;
    SystemGeaendert("alles löschen");
    // Taken before the parameters are reset below, as the reference for what undo has to bring
    // back.
    TBerechnungsparameter vorher = Berechnungsparameter;

    // The snapshot in the slot keeps every field of the table.
    const TUndoSchritt& slot = UndoRing[static_cast<std::size_t>(UndoPosition)];
    ASSERT_EQ(slot.Knoten.Count(), KnotenListe.Count());
    for (int i = 0; i < KnotenListe.Count(); ++i) EXPECT_EQ(slot.Knoten[i], KnotenListe[i]);

    // Everything gone, then undone.
    SystemBezeichnung = "bleibt";
    // From here on the global lists no longer hold the model, so whatever is found after the undo
    // must come from the slot.
    Berechnungsparameter = {};
    StabListe.Clear();
    KnotenListe.Clear();
    QSListe.Clear();
    BaustoffListe.Clear();
    BeschriftungsListe.Clear();
    LastverlaufListe.Clear();
    ASSERT_TRUE(Rueckgaengig());

    EXPECT_EQ(Berechnungsparameter, vorher);
    EXPECT_EQ(SystemBezeichnung, "bleibt"); // not part of a snapshot
    // Copies of the restored items; the original is then built again to compare with.
    std::vector<TKnoten> knoten;
    for (const auto& k : KnotenListe) knoten.push_back(*k);
    std::vector<TQuerschnitt> qs;
    for (const auto& q : QSListe) qs.push_back(*q);
    std::vector<TLastfall> lf;
    for (const auto& l : LastfallListe) lf.push_back(*l);
    std::vector<TLFKombi> kombis;
    for (const auto& k : LFKombiListe) kombis.push_back(*k);
    std::vector<TLastverlauf> lv;
    for (const auto& h : LastverlaufListe) lv.push_back(*h);
    std::vector<TFeder> federn;
    for (const auto& f : FederListe) federn.push_back(*f);
    std::vector<sektra2::TMaterial> baustoffe;
    for (const auto& m : BaustoffListe) baustoffe.push_back(*m);
    std::vector<TBeschriftung> beschr;
    for (const auto& b : BeschriftungsListe) beschr.push_back(*b);
    std::vector<TKnotenlast> knotenlasten;
    for (const auto& k : KnotenlastListe) knotenlasten.push_back(*k);
    // Holds the fields of a bar that are compared later. The loads are kept as values, because the
    // lists they come from are rebuilt before the comparison, and Last2F is kept as a count.
    struct StabKopie {
        int KnA, KnE, QNrA, QNrE, StabTyp;
        Feld1<int, 3> TypAnf, TypEnd;
        double LGes;
        bool Selected;
        int NachbA;
        int Last2F;
        std::vector<TBelastung> Lasten;
    };
    std::vector<StabKopie> staebe;
    for (const auto& s : StabListe) {
        // The values are assigned by position, so their order must follow the members of
        // StabKopie. The empty braces at the end are the load list, which is filled next.
        StabKopie k{s->KnA, s->KnE, s->QNrA, s->QNrE, s->StabTyp, s->TypAnf, s->TypEnd, s->LGes,
                    s->Selected, s->NachbA, s->Last2F.Count(), {}};
        for (const auto& b : s->Last1F) k.Lasten.push_back(*b);
        staebe.push_back(std::move(k));
    }

    ErzeugeModellListen();
    BaueVollesModell();
    // The rebuilt model needs the same long comment as the one that was saved, otherwise the first
    // load would differ for a reason unrelated to undo.
    StabListe[0].Last1F[0].Kommentar = std::string(45, 'k');

    ASSERT_EQ(knoten.size(), static_cast<std::size_t>(KnotenListe.Count()));
    for (int i = 0; i < KnotenListe.Count(); ++i) EXPECT_EQ(knoten[static_cast<std::size_t>(i)], KnotenListe[i]);
    ASSERT_EQ(qs.size(), static_cast<std::size_t>(QSListe.Count()));
    for (int i = 0; i < QSListe.Count(); ++i) EXPECT_EQ(qs[static_cast<std::size_t>(i)], QSListe[i]);
    ASSERT_EQ(lf.size(), static_cast<std::size_t>(LastfallListe.Count()));
    for (int i = 0; i < LastfallListe.Count(); ++i) EXPECT_EQ(lf[static_cast<std::size_t>(i)], LastfallListe[i]);
    for (int i = 0; i < LFKombiListe.Count(); ++i) EXPECT_EQ(kombis[static_cast<std::size_t>(i)], LFKombiListe[i]);
    ASSERT_EQ(lv.size(), static_cast<std::size_t>(LastverlaufListe.Count()));
    for (int i = 0; i < LastverlaufListe.Count(); ++i) EXPECT_EQ(lv[static_cast<std::size_t>(i)], LastverlaufListe[i]);
    for (int i = 0; i < FederListe.Count(); ++i) EXPECT_EQ(federn[static_cast<std::size_t>(i)], FederListe[i]);
    ASSERT_EQ(baustoffe.size(), static_cast<std::size_t>(BaustoffListe.Count()));
    for (int i = 0; i < BaustoffListe.Count(); ++i)
        EXPECT_TRUE(Gleich(baustoffe[static_cast<std::size_t>(i)], BaustoffListe[i])) << i;
    ASSERT_EQ(beschr.size(), static_cast<std::size_t>(BeschriftungsListe.Count()));
    for (int i = 0; i < BeschriftungsListe.Count(); ++i)
        EXPECT_EQ(beschr[static_cast<std::size_t>(i)], BeschriftungsListe[i]);
    ASSERT_EQ(knotenlasten.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // A copy is altered, not the list item, so that the expected value can be adapted to what
        // a snapshot leaves out.
        TKnotenlast soll = KnotenlastListe[i];
        soll.x1Pix = soll.y1Pix = soll.x2Pix = soll.y2Pix = 0; // pixel positions are not copied
        EXPECT_EQ(knotenlasten[static_cast<std::size_t>(i)], soll);
    }
    ASSERT_EQ(staebe.size(), static_cast<std::size_t>(StabListe.Count()));
    for (int i = 0; i < StabListe.Count(); ++i) {
        const StabKopie& k = staebe[static_cast<std::size_t>(i)];
        const TStab& s = StabListe[i];
        EXPECT_EQ(k.KnA, s.KnA);
        EXPECT_EQ(k.KnE, s.KnE);
        EXPECT_EQ(k.QNrA, s.QNrA);
        EXPECT_EQ(k.QNrE, s.QNrE);
        EXPECT_EQ(k.StabTyp, s.StabTyp);
        EXPECT_EQ(k.TypAnf, s.TypAnf);
        EXPECT_EQ(k.TypEnd, s.TypEnd);
        EXPECT_EQ(k.LGes, s.LGes);
        EXPECT_TRUE(k.Selected);
        EXPECT_EQ(k.NachbA, -1); // calculation fields are not part of a snapshot
        EXPECT_EQ(k.Last2F, 0);
        ASSERT_EQ(k.Lasten.size(), static_cast<std::size_t>(s.Last1F.Count()));
        for (int j = 0; j < s.Last1F.Count(); ++j) {
            TBelastung soll = s.Last1F[j];
            // For comments of up to 40 characters this changes nothing; only the one with 45 is
            // shortened.
            soll.Kommentar = soll.Kommentar.substr(0, 40);
            soll.x1Pix = soll.y4bPix = 0;
            EXPECT_EQ(k.Lasten[static_cast<std::size_t>(j)], soll) << i << "/" << j;
        }
    }
    // Checks the cut against a fixed value, independent of the substr used for the expected loads
    // above.
    EXPECT_EQ(staebe[0].Lasten[0].Kommentar, std::string(40, 'k'));
}

TEST_F(UndoRingTest, VierzigAenderungenBehaltenHoechstensDenRing)
{
    for (int k = 1; k <= 40; ++k) Aendere(k);
    // The count stops at 31 although the ring has 32 slots, since the first undo needs one slot
    // for the current state.
    EXPECT_EQ(UndoAnzahl, 31);
    EXPECT_EQ(UndoPosition, 39 % 32);
    // The 32 latest snapshots: change k in slot (k - 1) mod 32; the first eight are overwritten.
    for (int k = 9; k <= 40; ++k) {
        const TUndoSchritt& s = UndoRing[static_cast<std::size_t>((k - 1) % 32)];
        EXPECT_EQ(s.Beschreibung, "Änderung " + std::to_string(k));
        EXPECT_EQ(s.Knoten[0].xReal, k - 1);
    }

    int schritte = 0;
    // Rueckgaengig returns false when nothing is left to undo, which ends the loop. Each step
    // takes back one change, so x is 39 after the first and 40 − s after step s.
    while (Rueckgaengig()) {
        ++schritte;
        EXPECT_EQ(X(), 40 - schritte);
        EXPECT_LE(UndoAnzahl, 31);
        EXPECT_LE(RedoAnzahl, 31);
    }
    // The first undo keeps the current state as "Original" in the slot of the oldest change.
    EXPECT_EQ(schritte, 30);
    // 30 steps back from x = 40 lead to 10: changes 40 down to 11 are undone, and the first ten
    // can no longer be taken back.
    EXPECT_EQ(X(), 10.0);
    EXPECT_FALSE(fenster_.RueckAktiv);
    EXPECT_EQ(RedoAnzahl, 30);

    // The counter is raised inside the expectation, which evaluates its arguments once. The first
    // redo must give 11 and the last one 40, the state kept as "Original".
    int zurueck = 0;
    while (Wiederherstellen()) EXPECT_EQ(X(), 10 + ++zurueck);
    EXPECT_EQ(zurueck, 30);
    EXPECT_EQ(X(), 40.0);
    EXPECT_FALSE(fenster_.WiederAktiv);
}

TEST_F(UndoRingTest, EinmalRueckgaengigUndWiederherstellen)
{
    Aendere(1);
    ASSERT_TRUE(Rueckgaengig());
    EXPECT_EQ(X(), 0.0);
    EXPECT_TRUE(fenster_.WiederAktiv);
    // The redo hint names the change that would be applied again, which is the same text the undo
    // hint showed before.
    EXPECT_EQ(fenster_.WiederHinweis, "1 x Wiederherstellen: Änderung 1");
    EXPECT_FALSE(fenster_.RueckAktiv);
    EXPECT_EQ(fenster_.RueckHinweis, "0 x Rückgängig");
    // The lists were replaced, so the load case window and the drawing have to be brought up to
    // date.
    EXPECT_TRUE(fenster_.Gerufen("AktualisiereLastfallFenster"));
    EXPECT_TRUE(fenster_.Gerufen("NeuZeichnen"));

    ASSERT_TRUE(Wiederherstellen());
    EXPECT_EQ(X(), 1.0);
    EXPECT_FALSE(fenster_.WiederAktiv);
    EXPECT_EQ(fenster_.WiederHinweis, "0 x Wiederherstellen");
    EXPECT_EQ(fenster_.RueckHinweis, "1 x Rückgängig: Änderung 1");
    // Undo followed by redo leaves the position where it was after the change.
    EXPECT_EQ(UndoPosition, 0);

    // The next change takes the slot of the "Original" state.
    EXPECT_EQ(UndoRing[1].Beschreibung, "Original");
    // "Original" served only the redo, which is used up by now, so its slot can be overwritten.
    // The two undos that follow show that the snapshot of change 1 in slot 0 was not touched.
    Aendere(2);
    EXPECT_EQ(UndoPosition, 1);
    EXPECT_EQ(UndoRing[1].Beschreibung, "Änderung 2");
    ASSERT_TRUE(Rueckgaengig());
    EXPECT_EQ(X(), 1.0);
    ASSERT_TRUE(Rueckgaengig());
    EXPECT_EQ(X(), 0.0);
}

TEST_F(UndoRingTest, AenderungNachRueckgaengigVerwirftWiederherstellen)
{
    // x goes 1, 2, 3 and two undos bring it back to 1, with two steps waiting for redo.
    for (int k = 1; k <= 3; ++k) Aendere(k);
    ASSERT_TRUE(Rueckgaengig());
    ASSERT_TRUE(Rueckgaengig());
    EXPECT_EQ(X(), 1.0);
    EXPECT_EQ(RedoAnzahl, 2);
    Aendere(7);
    EXPECT_EQ(RedoAnzahl, 0);
    EXPECT_FALSE(fenster_.WiederAktiv);
    // A refused redo changes nothing, so x keeps the value of the new change.
    EXPECT_FALSE(Wiederherstellen());
    EXPECT_EQ(X(), 7.0);
    // The restored state was stored again in the current slot.
    ASSERT_TRUE(Rueckgaengig());
    EXPECT_EQ(X(), 1.0);
    ASSERT_TRUE(Rueckgaengig());
    EXPECT_EQ(X(), 0.0);
    // Only two changes remain on the path, 1 and 7; the discarded ones, 2 and 3, do not come back
    // as undo steps.
    EXPECT_FALSE(Rueckgaengig());
}

TEST_F(UndoRingTest, RueckgaengigStelltKriterienUndLastverlaeufeWiederHer)
{
    // The values expected after the undo are the defaults of a new system, so the test makes sure
    // of its start first.
    ASSERT_EQ(Berechnungsparameter.AnzLastschritte, 10);
    SystemGeaendert("Laststufen");
    Berechnungsparameter.AnzLastschritte = 20;
    Berechnungsparameter.KonvergenzFE1 = 0.5;
    Berechnungsparameter.LVKriechen = 2;
    // The load course is rebuilt to match the new number of steps: 20 steps give 21 entries, as
    // the start counts too, just as 10 steps give 11.
    StandardLastverlauf(LastverlaufListe[0], 20);
    StandardLastverlauf(LastverlaufListe.Add(), 20);
    LastverlaufListe[1].LastschrittTyp = 4;

    ASSERT_TRUE(Rueckgaengig());
    EXPECT_EQ(Berechnungsparameter.AnzLastschritte, 10);
    EXPECT_EQ(Berechnungsparameter.KonvergenzFE1, 0.01);
    EXPECT_EQ(Berechnungsparameter.LVKriechen, 0);
    // Undo replaces the list and does not merge into it: the course added after the snapshot is
    // gone.
    ASSERT_EQ(LastverlaufListe.Count(), 1);
    EXPECT_EQ(LastverlaufListe[0].Lastschritte.size(), 11u);
    // AktLastverlauf points into the global list, so after the list has been refilled it must lead
    // to an item that exists there.
    EXPECT_EQ(AktLastverlauf, &LastverlaufListe[0]);

    ASSERT_TRUE(Wiederherstellen());
    EXPECT_EQ(Berechnungsparameter.AnzLastschritte, 20);
    // The second course exists only in the state that the undo saved before going back, so this
    // shows that redo restores the full list too.
    ASSERT_EQ(LastverlaufListe.Count(), 2);
    EXPECT_EQ(LastverlaufListe[1].Lastschritte.size(), 21u);
    EXPECT_EQ(LastverlaufListe[1].LastschrittTyp, 4);
}

TEST_F(UndoRingTest, LaststufenzahlAusserhalbDesBereichsLaesstDenRingUnveraendert)
{
    struct Fall {
        int anzLastschritte;
        bool gespeichert;
    };
    // The two limits, 0 and MaxLastschritte, are stored; the values one step beyond on either side
    // are not.
    for (const Fall f : {Fall{-1, false}, Fall{0, true}, Fall{MaxLastschritte, true},
                         Fall{MaxLastschritte + 1, false}}) {
        // Each case starts with an empty ring, so UndoAnzahl can only be 1 or 0 afterwards.
        NeuesSystem();
        KnotenListe.Add().xReal = 2.0;
        Berechnungsparameter.AnzLastschritte = f.anzLastschritte;
        StandardLastverlauf(LastverlaufListe[0], f.anzLastschritte);
        SystemGeaendert("Laststufen");
        EXPECT_EQ(UndoAnzahl, f.gespeichert ? 1 : 0) << f.anzLastschritte;
        // Without a snapshot there is no slot content to compare.
        if (!f.gespeichert) continue;
        const TUndoSchritt& slot = UndoRing[static_cast<std::size_t>(UndoPosition)];
        EXPECT_EQ(slot.Berechnungsparameter.AnzLastschritte, f.anzLastschritte);
        ASSERT_EQ(slot.Lastverlaeufe.Count(), 1);
        EXPECT_EQ(slot.Lastverlaeufe[0], LastverlaufListe[0]);
        ASSERT_EQ(slot.Knoten.Count(), 1);
        EXPECT_EQ(slot.Knoten[0].xReal, 2.0);
    }
}

TEST_F(UndoRingTest, NachRueckgaengigGiltDasModellAlsGeaendert)
{
    // The status before and after a step: undo and redo turn 0 into 1 and 2 into 3, so whether the
    // model was ever saved is not lost.
    struct Fall {
        int vorher, nachher;
    };
    for (const Fall f : {Fall{0, 1}, Fall{2, 3}}) {
        NeuesSystem();
        KnotenListe.Add();
        Aendere(1);
        AenderungsStatus = f.vorher; // as after saving (0) or for a model never saved (2)
        // Cleared so that the true expected below can come only from the undo, not from Aendere.
        fenster_.Speichern = false;
        ASSERT_TRUE(Rueckgaengig());
        EXPECT_EQ(AenderungsStatus, f.nachher);
        EXPECT_TRUE(fenster_.Speichern);
        // Set back again, so that the redo has to mark the model as changed by itself.
        AenderungsStatus = f.vorher;
        ASSERT_TRUE(Wiederherstellen());
        EXPECT_EQ(AenderungsStatus, f.nachher);
    }
}

TEST_F(UndoRingTest, NeuLeertDenRing)
{
    Aendere(1);
    Aendere(2);
    // Leaves one step on each side, so that both counts have something to lose when the system is
    // reset.
    ASSERT_TRUE(Rueckgaengig());
    NeuesSystem();
    EXPECT_EQ(UndoAnzahl, 0);
    EXPECT_EQ(RedoAnzahl, 0);
    // An empty ring stands on the last slot, 31, so that the next change moves on to slot 0.
    EXPECT_EQ(UndoPosition, 31);
    EXPECT_FALSE(fenster_.RueckAktiv);
    EXPECT_FALSE(fenster_.WiederAktiv);
    EXPECT_EQ(fenster_.RueckHinweis, "0 x Rückgängig");
    EXPECT_EQ(fenster_.WiederHinweis, "0 x Wiederherstellen");
    EXPECT_FALSE(Rueckgaengig());
    EXPECT_FALSE(Wiederherstellen());
}

} // namespace
} // namespace rahmex::test
