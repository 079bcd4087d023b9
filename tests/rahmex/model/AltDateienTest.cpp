/*
 * Checks that model files from version 99 to 111 are read with the right record lengths and with
 * the right substitutes for fields their version lacks. The parameterized test packs the sample
 * model for one version, reads it back into a GelesenesModell and compares field by field; a
 * record length that is off by a few bytes would shift what follows and show up there. The tests
 * of AltDateiEigenheiten load through the global model instead and look at single peculiarities:
 * the fourth flag byte, the replacement of materials and the annotation file.
 */
#include <gtest/gtest.h>

#include <string>

#include "AltDateiGenerator.h"
#include "DateiFixture.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Lebenszyklus.h"
#include "rahmex/model/ModellDatei.h"

namespace rahmex::test {
namespace {

class AltDateien : public DateiTest, public ::testing::WithParamInterface<int> {
protected:
    // Returns the path of the written file, so that the call can be handed straight to the reader.
    std::string Schreibe(const alt::Datei& d, const std::string& name = "alt.rxm")
    {
        SchreibeInhalt(Pfad(name), d.Bytes);
        return Pfad(name);
    }
};

// The expected values come from alt::Beispiel, so a change there must be repeated here. Several
// arrays of the program's model count from 1 where the generator counts from 0: TypEnd[3] is the
// generator's TypEnd[2].
TEST_P(AltDateien, JedeVersionLiestIhreSatzlaengenUndFelder)
{
    const int v = GetParam();
    const alt::Modell quelle = alt::Beispiel(v);
    const std::string name = Schreibe(alt::Packe(v, quelle));
    GelesenesModell g;
    ASSERT_TRUE(LiesModellDatei(name, g)) << ::testing::PrintToString(Meldungen());
    const ModellPuffer& m = g.Modell;
    EXPECT_EQ(g.Info.Version, v);
    EXPECT_EQ(g.Info.Bezeichnung, "Altes Modell ä");

    // Nodes: support widths from 102.
    ASSERT_EQ(m.Knoten.Count(), 2);
    EXPECT_EQ(m.Knoten[1].xReal, 4.0);
    EXPECT_EQ(m.Knoten[1].alpha, 30.0);
    EXPECT_EQ(m.Knoten[0].Lagertyp, 1);
    EXPECT_EQ(m.Knoten[0].ABreiteX, v >= 102 ? 0.3 : 0.0);
    EXPECT_EQ(m.Knoten[0].ABreiteY, v >= 102 ? 0.4 : 0.0);

    // Bars: StabTyp from 109; length from the nodes; load cases of the loads repaired.
    ASSERT_EQ(m.Staebe.Count(), 1);
    const TStab& s = m.Staebe[0];
    EXPECT_EQ(s.KnE, 1);
    EXPECT_EQ(s.TypEnd[3], 0);
    // The file holds 1, which reads as NurZug; before 109 the field is absent and the bar counts
    // as Normal.
    EXPECT_EQ(s.StabTyp, v >= 109 ? StabArt::NurZug : StabArt::Normal);
    EXPECT_EQ(s.LGes, 5.0);
    ASSERT_EQ(s.Last1F.Count(), v >= 108 ? 3 : 2);
    // The file has load case 0 for this load and 1 for the third one below; reading turns them
    // into 1 and 0.
    EXPECT_EQ(s.Last1F[0].Lastfall, 1);
    EXPECT_EQ(s.Last1F[1].Wert2, 3.0);
    if (v >= 108) {
        EXPECT_EQ(s.Last1F[2].Lastfall, 0);
    }
    // The line load starts with 2.0 at x = 1 and grows by 0.5 per unit of length up to 5, the
    // bar's length, although xEnde in the file is -1.0.
    EXPECT_EQ(g.Info.MaxLinienlast, 4.0); // |(5 - 1) · 0.5 + 2|
    EXPECT_EQ(g.Info.MaxEinzellast, 7.0);

    // Sections: long names from 111; ExtraVar[1..20] from 105, [21..50] from 110.
    ASSERT_EQ(m.Querschnitte.Count(), 1);
    const TQuerschnitt& q = m.Querschnitte[0];
    EXPECT_EQ(q.Name, v >= 111 ? "Rechteckquerschnitt mit einem Namen von mehr als vierzig Zeichen ü" : "Rechteck 30/50");
    EXPECT_EQ(q.AsSeite, 3.0);
    EXPECT_EQ(q.Sektra2Name, "QS.qsk");
    EXPECT_EQ(q.BzgPktR, 3);
    // The file holds 4.0 in third and 1.0 in fifth place; the reader swaps the two.
    EXPECT_EQ(q.eps[3], 1.0);
    EXPECT_EQ(q.eps[5], 4.0);
    // Expected in each version: from 105 the file supplies a 0, before that it has no ExtraVar at
    // all, and both end as 1e12.
    EXPECT_EQ(q.ExtraVar[4], 1e12);
    // Position k holds k + 0.5. Positions 20 and 21 lie on either side of the limit between the
    // two stored lengths, so a reader that takes one value too many or too few fails here.
    EXPECT_EQ(q.ExtraVar[1], v >= 105 ? 1.5 : 0.0);
    EXPECT_EQ(q.ExtraVar[20], v >= 105 ? 20.5 : 0.0);
    EXPECT_EQ(q.ExtraVar[21], v >= 110 ? 21.5 : 0.0);
    EXPECT_EQ(q.ExtraVar[50], v >= 110 ? 50.5 : 0.0);

    // Criteria: full from 107, eight fields from 101, none in 100 (those of a new model).
    const TBerechnungsparameter& p = m.Parameter;
    // These are the criteria a new model gets from the current settings. They stand in for the
    // whole block in version 100 and for the fields that the short block of 101 to 106 does not
    // have.
    TBerechnungsparameter neu;
    UebernehmeBerechnungskriterien(neu, IntEinstellungen, RealEinstellungen);
    if (v >= 107) {
        EXPECT_EQ(p.MinTeil, 8);
        EXPECT_EQ(p.LTeil, 0.4);
        EXPECT_EQ(p.MaxVerfeinerung, 41);
        EXPECT_EQ(p.AnzLastschritte, 3);
        EXPECT_EQ(p.AbbruchIteration, 2);
        EXPECT_EQ(p.KonvergenzFE2, 0.4);
        EXPECT_EQ(p.Divergenz, 5e5);
        EXPECT_EQ(p.LVSchwinden, 1);
        EXPECT_EQ(p.LVKriechen, 2);
    } else if (v >= 101) {
        EXPECT_EQ(p.MinTeil, 7);
        EXPECT_EQ(p.Verf, 3);
        EXPECT_EQ(p.AnzItUeb, 11);
        EXPECT_EQ(p.KonvergenzFE1, 0.02);
        EXPECT_EQ(p.KonvergenzUe, 1e-7);
        EXPECT_EQ(p.Divergenz, 1e5);
        EXPECT_EQ(p.AnzLastschritte, 3);
        EXPECT_EQ(p.AnzItLS, 9);
        EXPECT_EQ(p.LTeil, neu.LTeil);
        EXPECT_EQ(p.Steigung, neu.Steigung);
        EXPECT_EQ(p.LVKriechen, 0);
    } else {
        EXPECT_EQ(p, neu);
    }

    // Load histories: counted from 106, a single one replacing the first from 101, none in 100.
    if (v >= 106) {
        ASSERT_EQ(m.Lastverlaeufe.Count(), 2);
        EXPECT_EQ(m.Lastverlaeufe[1].LastschrittTyp, 1);
        EXPECT_EQ(m.Lastverlaeufe[1].Lastschritte, (DArray{0.0, 30.0, 60.0, 100.0}));
    } else {
        ASSERT_EQ(m.Lastverlaeufe.Count(), 1);
    }
    if (v >= 101) {
        EXPECT_EQ(m.Lastverlaeufe[0].LastschrittTyp, 2);
        EXPECT_EQ(m.Lastverlaeufe[0].Lastschritte, (DArray{0.0, 50.0, 100.0, 100.0}));
        EXPECT_EQ(m.Lastverlaeufe[0].LastschrittF, (IArray{1, 1, 0, 1}));
    } else {
        TLastverlauf standard;
        // 10 load steps are the standard that version 100 falls back on, since its file brings
        // neither criteria nor a history.
        StandardLastverlauf(standard, 10);
        EXPECT_EQ(m.Lastverlaeufe[0], standard);
    }

    // Load cases: the history in an Integer from 104, in the fourth flag byte before.
    ASSERT_EQ(m.Lastfaelle.Count(), 2);
    EXPECT_EQ(m.Lastfaelle[1].Name, "Lastfall ä");
    // Matches the reference that Beispiel sets: 1 from version 106, where the second history
    // exists, else 0.
    EXPECT_EQ(m.Lastfaelle[1].Lastverlauf, v >= 106 ? 1 : 0);
    // The flag byte in the file is 0 for both load cases, so Anzeige is not taken over from it.
    EXPECT_TRUE(m.Lastfaelle[0].Anzeige);
    EXPECT_TRUE(m.Lastfaelle[1].Anzeige);
    EXPECT_TRUE(m.Lastfaelle[1].Belegt);
    EXPECT_TRUE(m.Lastfaelle[1].Berechnet);

    // Combinations from 101 (100: the count only); the default name "LFK" emptied.
    if (v >= 101) {
        ASSERT_EQ(m.LFKombis.Count(), 1);
        EXPECT_EQ(m.LFKombis[0].Name, "");
        // Here too the flags differ from the file, which has Anzeige 1 and Belegt 0 for the
        // combination.
        EXPECT_FALSE(m.LFKombis[0].Anzeige);
        EXPECT_TRUE(m.LFKombis[0].Belegt);
        EXPECT_EQ(m.LFKombis[0].LF, (IArray{1}));
        EXPECT_EQ(m.LFKombis[0].LF_F, (DArray{1.35}));
    } else {
        EXPECT_TRUE(m.LFKombis.Leer());
    }

    // Nodal loads from 101, materials from 103, spring laws from 108.
    ASSERT_EQ(m.Knotenlasten.Count(), v >= 101 ? 1 : 0);
    if (v >= 101) {
        EXPECT_EQ(m.Knotenlasten[0].Kommentar, "Knotenlast");
        EXPECT_EQ(m.Knotenlasten[0].Wert1, -10.0);
    }
    ASSERT_EQ(m.Baustoffe.Count(), v >= 103 ? 2 : 0);
    if (v >= 103) {
        EXPECT_TRUE(m.Baustoffe[0].Beton);
        EXPECT_EQ(m.Baustoffe[0].EModul, 24500.0); // |PRL1 / PRL2 · PRL3|
        EXPECT_EQ(m.Baustoffe[0].PRL[20], -10.0);
        EXPECT_EQ(m.Baustoffe[0].MWB[10], 1.0);
        EXPECT_EQ(m.Baustoffe[1].pAnz, 3);
        EXPECT_EQ(m.Baustoffe[1].Spline, 1);
        // py counts from 0, so this is the third point, (2.0, 400.0).
        EXPECT_EQ(m.Baustoffe[1].py[2], 400.0);
    }
    ASSERT_EQ(m.Federn.Count(), v >= 108 ? 1 : 0);
    if (v >= 108) {
        EXPECT_EQ(m.Federn[0].Name, "Drehfeder");
        // The last of the 50 pairs, 5.0 · 50, is read although AnzWerte is 0.
        EXPECT_EQ(m.Federn[0].WerteKraft[50], 250.0);
        EXPECT_EQ(m.Federn[0].Benutzt, 1);
    }
}

// Version 99 is packed with the layout of 100, because the first limit that Packe tests is 101.
INSTANTIATE_TEST_SUITE_P(Versionen, AltDateien,
                         ::testing::Values(99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111),
                         [](const auto& i) { return "V" + std::to_string(i.param); });

class AltDateiEigenheiten : public DateiTest {
protected:
    // 103 is the last version in which the fourth flag byte names the history. The model should
    // come from Beispiel(103) so that its content suits the layout.
    std::string Schreibe103(const alt::Modell& m)
    {
        SchreibeInhalt(Pfad("v103.rxm"), alt::Packe(103, m).Bytes);
        return Pfad("v103.rxm");
    }
};

TEST_F(AltDateiEigenheiten, VierterMerkerIstVor104DerLastverlauf)
{
    // Before 104 the fourth flag byte is the history: 1 names a history that does not exist.
    alt::Modell m = alt::Beispiel(103);
    m.Lastfaelle[1].Vierter = 1;
    EXPECT_FALSE(LeseSystemDatei(Schreibe103(m)));
    // The message counts histories from 1, so the stored 1 appears as 2; the load case keeps its
    // index.
    EXPECT_EQ(Meldungen(), std::vector<std::string>{
                               "Fehler beim Lesen der Datei!\r\n\r\n   Lastfall 1: Lastverlauf 2 existiert nicht.\r\n"});
}

TEST_F(AltDateiEigenheiten, VierterMerkerZaehltAb104Nicht)
{
    for (int v : {104, 106}) {
        alt::Modell m = alt::Beispiel(v);
        // 7 and 0xFF would name missing histories and stop the reading if the byte still counted
        // from 104 on.
        m.Lastfaelle[1].Vierter = 7;
        m.Lastfaelle[0].Vierter = 0xFF;
        SchreibeInhalt(Pfad("v.rxm"), alt::Packe(v, m).Bytes);
        GelesenesModell g;
        ASSERT_TRUE(LiesModellDatei(Pfad("v.rxm"), g)) << v;
        EXPECT_EQ(g.Modell.Lastfaelle[0].Lastverlauf, 0);
        EXPECT_EQ(g.Modell.Lastfaelle[1].Lastverlauf, v >= 106 ? 1 : 0);
    }
}

// Version 102 has no section for materials, yet the default materials must go as well. AktMaterial
// has to follow the list: null when it is empty, else the last material, never an entry of the
// replaced list.
TEST_F(AltDateiEigenheiten, MaterialienDerDateiErsetzenDieVonNeu)
{
    for (int v : {102, 103}) {
        NeuesSystem();
        ASSERT_EQ(BaustoffListe.Count(), 2); // the default materials
        SchreibeInhalt(Pfad("m.rxm"), alt::Packe(v, alt::Beispiel(v)).Bytes);
        SystemDateiName = Pfad("m.rxm");
        ASSERT_TRUE(LeseSystemDatei(SystemDateiName));
        if (v < 103) {
            EXPECT_TRUE(BaustoffListe.Leer());
            EXPECT_EQ(AktMaterial, nullptr);
        } else {
            ASSERT_EQ(BaustoffListe.Count(), 2);
            EXPECT_EQ(BaustoffListe[0].Name, "Beton C25");
            EXPECT_EQ(AktMaterial, &BaustoffListe[1]);
        }
    }
}

// The annotations lie beside the model under its name with "_z" appended. Two equal records are
// packed and the second is checked, which comes out right only if the first was read with its full
// 225 bytes.
TEST_F(AltDateiEigenheiten, BeschriftungsdateiEinesAltenModells)
{
    SchreibeInhalt(Pfad("b.rxm"), alt::Packe(107, alt::Beispiel(107)).Bytes);
    alt::BeschriftungSatz b{3, 0, {}, "Notiz \xFC", {1, 2, 3, 4, 5}};
    b.Punkte[0] = {1.0, 2.0};
    b.Punkte[5] = {6.0, 7.0};
    SchreibeInhalt(Pfad("b.rxm_z"), alt::PackeBeschriftungen({b, b}));
    IntEinstellungen[EinstPos::BeschriftungenSichtbar] = 0;
    SystemDateiName = Pfad("b.rxm");
    ASSERT_TRUE(LeseSystemDatei(SystemDateiName));
    ASSERT_EQ(BeschriftungsListe.Count(), 2);
    EXPECT_EQ(BeschriftungsListe[1].AnzPunkte, 1); // 0 becomes 1
    EXPECT_EQ(BeschriftungsListe[1].txt, "Notiz ü");
    EXPECT_EQ(BeschriftungsListe[1].yR[6], 7.0);
    EXPECT_EQ(BeschriftungsListe[1].Eigenschaften[5], 5);
    // Loading annotations switches their display on, even though the setting was 0 before.
    EXPECT_EQ(IntEinstellungen[EinstPos::BeschriftungenSichtbar], 1);
}

} // namespace
} // namespace rahmex::test
