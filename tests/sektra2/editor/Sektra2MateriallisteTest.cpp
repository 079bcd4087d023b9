/*
 * Exercises the operations on the section's material list: listing, deleting, reordering,
 * creating, editing, saving and importing from the library. The lists are global, and polygons and
 * reinforcement groups refer to a material by its index, so many tests hang triangles on some
 * entries and follow MatNr through the operation. Answers to questions are queued with
 * dialoge.Antworte before the call, and dialoge.Protokoll then shows whether a question or message
 * came up. Where a change must be reversible, Rueckgaengig is called and the old state compared.
 */
#include "EditorFixture.h"
#include "TestMaterialien.h"

#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/editor/Sektra2Materialliste.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/MaterialVorbereitung.h"

#include <memory>

namespace sektra2::test {
namespace {

class MateriallisteTest : public EditorTest {
protected:
    // The returned index is what polygons and groups store as MatNr. The list starts empty, so the
    // first call gives 0, the next 1 and so on.
    static int Benannt(const std::string& name, int typ = 1, bool beton = false)
    {
        TMaterial& m = BaustoffListe.Add();
        m.Name = name;
        m.Typ = typ;
        m.Beton = beton;
        m.EModul = 1.0;
        return BaustoffListe.Count() - 1;
    }
    // Typ 2 differs from the default Typ 1 of Benannt, so a test can tell after an import whether
    // an entry was replaced. EModul is not set here; the import has to derive it from the curve.
    static void Bibliothek(const std::string& name, int typ = 2)
    {
        TMaterial& m = BaustoffBibliothek.Add();
        m.Name = name;
        m.Typ = typ;
        m.PRL[1] = -20000.0;
        m.PRL[2] = -2.0;
        m.PRL[3] = 2.0;
    }
    // A polygon of three fresh points with the material.
    static int Dreieck(int mat)
    {
        return Polygon({Punkt(0, 0), Punkt(1, 0), Punkt(0, 1)}, mat);
    }
};

TEST_F(MateriallisteTest, EintraegeMarkierenBenutzteUndTrenner)
{
    Benannt("C30", 2, true);
    Benannt("B500");
    Benannt(std::string(40, '-'));
    Dreieck(1);
    BewGrListe[0].MatNr = 0;   // group 0 does not count as use
    const auto z = MaterialEintraege();
    ASSERT_EQ(z.size(), 3u);
    // The list shows index + 1. The star marks B500, which the triangle uses; C30 has none,
    // because just group 0 was pointed at it.
    EXPECT_EQ(z[0], " 1   PR-Diagramm - C30");
    EXPECT_EQ(z[1], " 2 * Lin.-Elast. - B500");
    EXPECT_EQ(z[2], " 3   --------------" + std::string(40, '-'));
}

TEST_F(MateriallisteTest, LoeschenNummeriertUmUndFragtBeiBenutzten)
{
    LoeschOptionen[1] = 0;
    Benannt("A");
    Benannt("B");
    Benannt("C");
    const int p = Dreieck(1);
    const int q = Dreieck(2);
    BewGrListe[1].MatNr = 2;
    // With LoeschOptionen[1] at 0 an unused material goes without a question. A leaves, so the
    // higher references drop by one: p from 1 to 0, q and group 1 from 2 to 1.
    ASSERT_TRUE(LoescheMaterialien({0}));
    EXPECT_EQ(GruppenListe[p].MatNr, 0);
    EXPECT_EQ(GruppenListe[q].MatNr, 1);
    EXPECT_EQ(BewGrListe[1].MatNr, 1);
    EXPECT_TRUE(dialoge.Protokoll().empty());

    // Both used: Yes for the last, No for the first; the other selected ones go on.
    dialoge.Antworte(platform::mrYes);
    dialoge.Antworte(platform::mrNo);
    // The selection is worked from the highest index down, so deleting C at 1 does not shift B at
    // 0, which is still to come.
    ASSERT_TRUE(LoescheMaterialien({0, 1}));
    ASSERT_EQ(BaustoffListe.Count(), 1);
    EXPECT_EQ(BaustoffListe[0].Name, "B");
    EXPECT_EQ(GruppenListe[p].MatNr, 0);
    // References to the deleted material become -1 rather than sliding to a neighbour.
    EXPECT_EQ(GruppenListe[q].MatNr, -1);
    EXPECT_EQ(BewGrListe[1].MatNr, -1);
    EXPECT_EQ(dialoge.Texte()[0], "Achtung, das Material C wird benutzt!\r\n\r\nWollen Sie es wirklich löschen?");
    Rueckgaengig();
    ASSERT_EQ(BaustoffListe.Count(), 2);
    EXPECT_EQ(GruppenListe[q].MatNr, 1);
}

TEST_F(MateriallisteTest, LoeschenNachNeinDerBestaetigungAendertNichts)
{
    LoeschOptionen[1] = 1;
    Benannt("A");
    dialoge.Antworte(platform::mrNo);
    EXPECT_FALSE(LoescheMaterialien({0}));
    EXPECT_EQ(BaustoffListe.Count(), 1);
    EXPECT_EQ(AenderungsStatus, 2);
}

TEST_F(MateriallisteTest, VerschiebenTauschtVerweiseUndMarkiertGeaendert)
{
    Benannt("A");
    Benannt("B");
    Benannt("C");
    const int p = Dreieck(2);
    const int q = Dreieck(1);
    AenderungsStatus = 0;
    SchleuderbetonMaterialAktuell = 1;
    // A, B, C becomes A, C, B, and the return value is the new index. Both references follow their
    // material: p from 2 to 1, q from 1 to 2.
    EXPECT_EQ(VerschiebeMaterial(2, -1), 1);
    EXPECT_EQ(BaustoffListe[1].Name, "C");
    EXPECT_EQ(GruppenListe[p].MatNr, 1);
    EXPECT_EQ(GruppenListe[q].MatNr, 2);
    EXPECT_EQ(AenderungsStatus, 1);
    EXPECT_TRUE(Schalter.Speichern);
    // Following the swap of 1 and 2 would give 2 here; the value is reset to 0 instead.
    EXPECT_EQ(SchleuderbetonMaterialAktuell, 0);
    EXPECT_EQ(VerschiebeMaterial(0, -1), -1);
    EXPECT_EQ(VerschiebeMaterial(2, 1), -1);
}

TEST_F(MateriallisteTest, NeuBleibtNurMitModulOderPseudo)
{
    TMaterial m = NeuesMaterial();
    EXPECT_DOUBLE_EQ(m.MWB[1], 2.5);
    EXPECT_DOUBLE_EQ(m.MWB[3], 0.11);
    EXPECT_FALSE(NeuesMaterialBehalten(m));   // "Neu" then Cancel: nothing stays
    m.Name = "Mein pseudo-Stahl";
    // The word may stand inside the name and in lower case; with it a modulus of 0 is accepted.
    EXPECT_TRUE(NeuesMaterialBehalten(m));
    m.Name = "Stahl";
    m.EModul = 200000.0;
    EXPECT_TRUE(NeuesMaterialBehalten(m));
}

TEST_F(MateriallisteTest, BearbeitenUeberDenGeliehenenEditor)
{
    Benannt("A");
    SetzeMaterialEditor(nullptr);
    EXPECT_FALSE(BearbeiteMaterial(0));
    // Cancel: nothing changes, not even after the editor touched its working copy.
    SetzeMaterialEditor([](TMaterial& m) { m.Name = "X"; return false; });
    EXPECT_FALSE(BearbeiteMaterial(0));
    // -1 asks for a new material instead of an existing entry; Cancel must leave nothing behind in
    // the list.
    EXPECT_FALSE(BearbeiteMaterial(-1));
    EXPECT_EQ(BaustoffListe[0].Name, "A");
    EXPECT_EQ(BaustoffListe.Count(), 1);
    EXPECT_EQ(UndoZaehler, 0);
    // New with OK but modulus 0 and no "PSEUDO": dropped; with "Pseudo" kept.
    SetzeMaterialEditor([](TMaterial& m) { m.Name = "Leer"; return true; });
    EXPECT_FALSE(BearbeiteMaterial(-1));
    SetzeMaterialEditor([](TMaterial& m) { m.Name = "Pseudo-Beton"; return true; });
    EXPECT_TRUE(BearbeiteMaterial(-1));
    ASSERT_EQ(BaustoffListe.Count(), 2);
    EXPECT_EQ(BaustoffListe[1].Name, "Pseudo-Beton");
    // The editor set the name alone, so 2.5 shows that the working copy began as NeuesMaterial.
    EXPECT_DOUBLE_EQ(BaustoffListe[1].MWB[1], 2.5);
    // The lent editor is held outside the test object, so it is withdrawn before the next test.
    SetzeMaterialEditor(nullptr);
}

// The dialogs' "Bearbeiten" opens the same lent editor, and is off without one.
TEST_F(MateriallisteTest, DialogeBearbeitenUeberDenGeliehenenEditor)
{
    Benannt("A");
    SetzeMaterialEditor(nullptr);
    EXPECT_FALSE(DialogHaken.BaustoffBearbeiten);
    SetzeMaterialEditor([](TMaterial& m) { m.Name = "B"; return true; });
    ASSERT_TRUE(DialogHaken.BaustoffBearbeiten);
    DialogHaken.BaustoffBearbeiten(0);
    EXPECT_EQ(BaustoffListe[0].Name, "B");
    SetzeMaterialEditor(nullptr);
    EXPECT_FALSE(DialogHaken.BaustoffBearbeiten);
}

TEST_F(MateriallisteTest, SpeichernZeichnetUndoAufUndLoeschtErgebnis)
{
    Benannt("A");
    ErgebnisVorhanden = ErgebnisAktuell = true;
    TMaterial m = BaustoffListe[0];
    m.Name = "A2";
    ASSERT_TRUE(SpeichereMaterial(m, 0));
    EXPECT_EQ(BaustoffListe[0].Name, "A2");
    // A result computed with the old material no longer fits the section, so saving discards it.
    EXPECT_FALSE(ErgebnisVorhanden);
    Rueckgaengig();
    EXPECT_EQ(BaustoffListe[0].Name, "A");
}

TEST_F(MateriallisteTest, AnfangsModul)
{
    TMaterial m;
    m.Typ = Materialgesetz::ParabelRechteck;
    m.PRL = {};
    m.PRL[1] = -20000.0;
    m.PRL[2] = -2.0;
    m.PRL[3] = 2.0;
    // A parabola with its peak of 20000 at strain 2 starts with the slope 2 · 20000 / 2 = 20000.
    EXPECT_DOUBLE_EQ(AnfangsModul(m), 20000.0);
    m.Typ = Materialgesetz::BetonEC2;
    m.PEC2[3] = 30000.0;
    // 33000 = 1.1 · 30000.
    EXPECT_DOUBLE_EQ(AnfangsModul(m), 33000.0);
    m.Typ = Materialgesetz::Tabelle;
    m.pAnz = 3;
    m.px[0] = -2.0, m.py[0] = -30000.0;
    m.px[1] = 0.0, m.py[1] = 0.0;
    m.px[2] = 2.0, m.py[2] = 30000.0;
    // The slope comes from the point before the origin: 30000 / 2 = 15000. A table without an
    // origin, or with nothing before it, therefore gives 0 below.
    EXPECT_DOUBLE_EQ(AnfangsModul(m), 15000.0);
    m.px[1] = 0.5;   // no origin point
    EXPECT_DOUBLE_EQ(AnfangsModul(m), 0.0);
    m.px[0] = 0.0, m.py[0] = 0.0;   // origin first
    EXPECT_DOUBLE_EQ(AnfangsModul(m), 0.0);
    m.pAnz = 2;
    m.px[0] = 0.0, m.py[0] = 5.0, m.px[1] = 0.0, m.py[1] = 0.0;   // x = 0 before the origin
    EXPECT_DOUBLE_EQ(AnfangsModul(m), 0.0);
    m.pAnz = 500;   // beyond the table: read no further than its end
    EXPECT_DOUBLE_EQ(AnfangsModul(m), 0.0);
}

TEST_F(MateriallisteTest, ImportOhneNamensvetterHaengtAnOhneFrage)
{
    Benannt("B500");
    Bibliothek("C30");
    ASSERT_TRUE(ImportiereMaterialien({0}));
    ASSERT_EQ(BaustoffListe.Count(), 2);
    EXPECT_EQ(BaustoffListe[1].Name, "C30");
    EXPECT_DOUBLE_EQ(BaustoffListe[1].EModul, 20000.0);
    EXPECT_TRUE(dialoge.Protokoll().empty());
    const auto z = BibliothekEintraege();
    EXPECT_EQ(z[0], "s PR-Diagramm - C30");
}

TEST_F(MateriallisteTest, ImportUeberNamensvetterBehaeltVerweiseUndUndo)
{
    Benannt("C30");
    Benannt("B500");
    Benannt("C30");
    Benannt("S235");
    const int p = Dreieck(0);
    const int q = Dreieck(2);
    const int r = Dreieck(3);
    BewGrListe[1].MatNr = 1;
    Bibliothek("C30");
    dialoge.Antworte(platform::mrAll);   // one question for both namesakes
    // Namesakes are overwritten in place, not removed and appended, so indices 0 and 2 keep their
    // polygons and the references to B500 and S235 stay right.
    ASSERT_TRUE(ImportiereMaterialien({0}));
    EXPECT_EQ(dialoge.Protokoll().size(), 1u);
    ASSERT_EQ(BaustoffListe.Count(), 4);
    EXPECT_EQ(BaustoffListe[GruppenListe[p].MatNr].Name, "C30");
    EXPECT_EQ(BaustoffListe[GruppenListe[q].MatNr].Name, "C30");
    EXPECT_EQ(BaustoffListe[GruppenListe[r].MatNr].Name, "S235");
    EXPECT_EQ(BaustoffListe[BewGrListe[1].MatNr].Name, "B500");
    EXPECT_EQ(BaustoffListe[0].Typ, 2);
    EXPECT_EQ(BaustoffListe[2].Typ, 2);
    Rueckgaengig();
    ASSERT_EQ(BaustoffListe.Count(), 4);
    EXPECT_EQ(BaustoffListe[0].Typ, 1);
    EXPECT_EQ(BaustoffListe[2].Typ, 1);
}

// An EC2 law of the library whose denominator vanishes before the section's ultimate
// compressive strain is not taken, and one message names it and the strain of the pole:
// f.c = 38, eps.c1 = −2.2, E.c = 22000 give the pole at −3.673 ‰ (−3.5 ‰: taken, −4 ‰: not).
TEST_F(MateriallisteTest, ImportEC2MitPolVorDerGrenzdehnung)
{
    Benannt("B500");
    Bibliothek("C30");
    // With k = 1.1 · 22000 · 0.0022 / 38 = 1.401, the denominator 1 + (k − 2) · eps / eps.c1
    // reaches zero at eps = −2.2 / (2 − k) = −3.673 ‰.
    BaustoffBibliothek.Add() = testmat::EC2Weich(22000.0);
    EpsBetonDruck = -4.0;
    // The refused law comes first, which shows that the import goes on with C30 and still returns
    // true.
    ASSERT_TRUE(ImportiereMaterialien({1, 0}));
    ASSERT_EQ(BaustoffListe.Count(), 2);
    EXPECT_EQ(BaustoffListe[1].Name, "C30");
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Baustoff C30 weich: der Nenner des Gesetzes nach EC2 wird bei eps = "
                                           "-3,673 mm/m Null, vor der Bruchdehnung von -4 mm/m!\r\n");
    // The strain range now ends before the pole, so the same law is taken and the message count
    // stays at 1.
    EpsBetonDruck = -3.5;
    ASSERT_TRUE(ImportiereMaterialien({1}));
    ASSERT_EQ(BaustoffListe.Count(), 3);
    EXPECT_EQ(BaustoffListe[2].Name, "C30 weich");
    EXPECT_EQ(dialoge.Protokoll().size(), 1u);
}

TEST_F(MateriallisteTest, ImportNeinUeberspringtAbbrechenEndet)
{
    Benannt("C30");
    Bibliothek("C30");
    Bibliothek("C40");
    dialoge.Antworte(platform::mrNo);
    ASSERT_TRUE(ImportiereMaterialien({0, 1}));
    ASSERT_EQ(BaustoffListe.Count(), 2);
    EXPECT_EQ(BaustoffListe[0].Typ, 1);
    EXPECT_EQ(BaustoffListe[1].Name, "C40");
    dialoge.Antworte(platform::mrCancel);
    // Cancel stops the whole import and returns false, so the question about C30 is not reached.
    EXPECT_FALSE(ImportiereMaterialien({1, 0}));   // C40 exists now: Cancel at its question
    EXPECT_EQ(BaustoffListe.Count(), 2);
}

} // namespace
} // namespace sektra2::test
