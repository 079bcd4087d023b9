/*
 * Tests editor commands that act on the whole section: exchanging materials, the menu state,
 * titles and hints of the detailed results, the strain run over the load cases, and interactive
 * calculation. Each test builds a small section through the fixture's helpers, which fill the
 * shared global lists, calls the command, and reads back those lists, the undo counter or the
 * recorded dialog messages. Materials, points and load cases are addressed by their zero-based
 * index, so the order in which a test creates them matters.
 */
#include "EditorFixture.h"

#include "sektra2/editor/Befehle.h"
#include "sektra2/editor/Pruefung.h"

#include <string>
#include <vector>

namespace sektra2::test {
namespace {

class BefehleT : public EditorTest {
protected:
    // Appends four corner points of a 0.2 by 0.3 rectangle and one polygon with material index m.
    // A second call lays another polygon on the same place with points of its own.
    static void Rechteck(int m)
    {
        const int a = Punkt(0.0, 0.0), b = Punkt(0.2, 0.0), c = Punkt(0.2, 0.3), d = Punkt(0.0, 0.3);
        Polygon({a, b, c, d}, m);
    }
};

TEST_F(BefehleT, BaustoffwechselNurMitGenugBaustoffen)
{
    for (int i = 0; i < 4; ++i) Material(210000.0, false);
    Rechteck(0);
    Rechteck(1);
    // Materials 0, 1 and 2 are now taken out of four, more than the half that can move to a free
    // partner.
    BewGrListe[1].MatNr = 2;   // three in use
    WechselBaustoffe();
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Es sind nicht genügend Baustoffe da, um zu wechseln!");
    EXPECT_EQ(GruppenListe[0].MatNr, 0);
    // A fifth material makes the count odd, which gets a message of its own; back() is needed
    // because the first message is still in the log.
    Material(1.0, false);
    WechselBaustoffe();
    EXPECT_EQ(dialoge.Protokoll().back().text, "Wechsel der Baustoffe nur bei gerader Anzahl möglich!");
}

TEST_F(BefehleT, BaustoffwechselLaesstSichRueckgaengigMachen)
{
    for (int i = 0; i < 4; ++i) Material(210000.0, false);
    Rechteck(0);
    Rechteck(1);
    BewGrListe[1].MatNr = -1;
    BewGrListe[0].MatNr = -3;
    // With four materials the partner is two places away: 0 becomes 2 and 1 becomes 3. Negative
    // numbers are not indices and must pass through unchanged.
    WechselBaustoffe();
    EXPECT_TRUE(dialoge.Protokoll().empty());
    EXPECT_EQ(GruppenListe[0].MatNr, 2);
    EXPECT_EQ(GruppenListe[1].MatNr, 3);
    EXPECT_EQ(BewGrListe[1].MatNr, -1);   // no material stays none
    EXPECT_EQ(BewGrListe[0].MatNr, -3);
    // A second exchange leads back from 2 to 0 and is a separate undo step, so the first undo
    // below shows 2 again and only the second one restores 0 and 1.
    WechselBaustoffe();
    EXPECT_EQ(GruppenListe[0].MatNr, 0);
    Rueckgaengig();
    EXPECT_EQ(GruppenListe[0].MatNr, 2);
    Rueckgaengig();
    EXPECT_EQ(GruppenListe[0].MatNr, 0);
    EXPECT_EQ(GruppenListe[1].MatNr, 1);
}

// The swap is tried on a copy: a recess of concrete in a steel plate whose group would turn to
// steel beside a polygon of another steel is refused in the check's words, nothing swapped; with a
// concrete in that place it is swapped.
TEST_F(BefehleT, BaustoffwechselOhneNeueMaengel)
{
    for (const bool zweiterBeton : {false, true}) {
        SCOPED_TRACE(zweiterBeton);
        // Emptying the lists makes the indices start at 0 again in the second pass; the undo
        // counter runs on, hence the comparison with the value saved here.
        BaustoffListe.Clear();
        PktListe.Clear();
        GruppenListe.Clear();
        const int undo = UndoZaehler;
        Material(30000.0, true);
        Material(210000.0, false);
        Material(zweiterBeton ? 30000.0 : 210000.0, zweiterBeton);
        Material(210000.0, false);
        Rechteck(1);
        while (BewGrListe.Count() < 3) BewGrListe.Add();
        // The exchange would take this group from 0 to 2 and the polygon from 1 to 3. Material 2
        // is concrete in the second pass only; as steel it is neither concrete nor the polygon's
        // material 3.
        BewGrListe[2].MatNr = 0;
        // The corners are points 0 to 3, so this recess with its negative area is the point 4
        // named in the message.
        Punkt(0.1, 0.1, -3.0, 2);
        dialoge.Leeren();
        WechselBaustoffe();
        if (zweiterBeton) {
            EXPECT_TRUE(dialoge.Texte().empty());
            EXPECT_EQ(GruppenListe[0].MatNr, 3);
            EXPECT_EQ(BewGrListe[2].MatNr, 2);
            EXPECT_EQ(UndoZaehler, undo + 1);
            continue;
        }
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Stab (Punkt Nr. 4): Fläche = -3 cm² ist nicht größer als 0 und "
                                                            "keine Aussparung im Querschnitt (in einem Polygon, aus Beton "
                                                            "oder dem Baustoff des Polygons)!\r\n"});
        EXPECT_EQ(GruppenListe[0].MatNr, 1);
        EXPECT_EQ(BewGrListe[2].MatNr, 0);
        EXPECT_EQ(UndoZaehler, undo);
    }
}

TEST_F(BefehleT, MenueZustand)
{
    MenueZustand z = AktuellerMenueZustand();
    EXPECT_FALSE(z.Ergebnisbefehle);
    EXPECT_FALSE(z.NumErg);
    EXPECT_FALSE(z.BildExport);
    EXPECT_EQ(z.Speichern, "&Speichern");
    Rechteck(Material(210000.0, false));
    // Only the kind of result is set, nothing is calculated, so there is still nothing to delete.
    ErgebnisArt = ErgebnisArten::Sicherheit;   // a safety check shown before, no result now
    AenderungsStatus = 3;
    z = AktuellerMenueZustand();
    EXPECT_TRUE(z.Ergebnisbefehle);
    EXPECT_FALSE(z.ErgebnisseLoeschen);
    EXPECT_TRUE(z.NumErg);
    EXPECT_TRUE(z.Abstand);
    EXPECT_TRUE(z.Winkel);
    EXPECT_EQ(z.Speichern, "&Speichern (*)");
}

TEST_F(BefehleT, TitelDerDetailErgebnisse)
{
    EXPECT_EQ(DetailTitel(), "Detaillierte Ergebnisse");
    // Folder and extension must not appear in the title.
    QuerschnittDateiName = "/daten/beam.qsk";
    EXPECT_EQ(DetailTitel(), "beam: Detaillierte Ergebnisse");
    SpracheEnglisch = true;
    EXPECT_EQ(DetailTitel(), "beam: Detailed numerical results");
    // Both expected beginnings are exactly 40 characters long; changing either text means
    // adjusting the cut.
    EXPECT_EQ(FlaechenHinweis().substr(0, 40), Einstellungen[EditorPos::NettoBetonflaeche] == 1
                                                   ? std::string("For the reinforcement bars marked with a")
                                                   : std::string("For the reinforcement bars, no recess in"));
}

TEST_F(BefehleT, DehnungAllerLastfaelleKehrtZumAktuellenZurueck)
{
    Rechteck(Material(210000.0, false));
    // Must come before AktLast is moved, as it sets the force of the first load case.
    AktLast->N = -100.0;
    TLast& zwei = LastListe.Add();
    zwei.N = -200.0;
    zwei.My = 5.0;
    AktLast = &zwei;
    const AlleLastfaelleTexte t = RechneDehnungszustandAlleLF("13.12.2026", "23:05:00");
    EXPECT_EQ(AktLast, &zwei);
    EXPECT_TRUE(ErgebnisAktuell);
    // The values left behind belong to the current load case, whose N is -200, not to the first
    // with -100.
    EXPECT_DOUBLE_EQ(ErgebnisWerte[1][1], -200.0);
    EXPECT_NE(t.Detail.find("  Lastfall 1\r\n"), std::string::npos);
    EXPECT_NE(t.Detail.find("  Lastfall 2\r\n"), std::string::npos);
    EXPECT_NE(t.Kurz.find("Lastfall 2, Dehnungszustand\r\n"), std::string::npos);
    EXPECT_EQ(t.KurzTitel, "Kurz-Ergebnisse");
    EXPECT_TRUE(dialoge.Protokoll().empty());
}

TEST_F(BefehleT, InteraktivEinschaltenRechnetSofort)
{
    int aus = 0;
    EditorHaken.InteraktivAus = [&] { ++aus; };
    Rechteck(Material(210000.0, false));
    AktLast->N = -100.0;
    // No calculation is called for separately: switching on alone must leave an up-to-date result.
    InteraktivUmschalten();
    EXPECT_TRUE(DehnungInteraktiv);
    EXPECT_TRUE(ErgebnisAktuell);
    InteraktivUmschalten();
    EXPECT_FALSE(DehnungInteraktiv);
    // One call after switching on and off again shows that the hook runs for only one of the two
    // changes.
    EXPECT_EQ(aus, 1);
    LoescheErgebnisse();
    EXPECT_FALSE(ErgebnisVorhanden);
}

} // namespace
} // namespace sektra2::test
