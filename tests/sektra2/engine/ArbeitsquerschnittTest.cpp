#include "Sektra2QuerschnittsAufbau.h"

#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using sektra2::QuerschnittsListen;

namespace {

class Arbeitsquerschnitt : public ::testing::Test {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override { sektra2::SetzeSektra2Zurueck(); }

    // Concrete rectangle 0.3 × 0.5 with two bars of group 1 (steel) and a load case.
    static void BaueStahlbeton(QuerschnittsListen& q)
    {
        const int beton = testquer::Material(q, testmat::BetonPR());
        const int stahl = testquer::Material(q, testmat::StahlPR());
        testquer::Rechteck(q, beton, 0.0, 0.0, 0.3, 0.5);
        testquer::Gruppe(q, -1);
        q.BewGr[testquer::Gruppe(q, stahl)].BemFaktor = 0.5;
        testquer::Punkt(q, 0.05, 0.05, 3.14, 1);
        testquer::Punkt(q, 0.25, 0.05, 3.14, 1);
        q.Last.Add().N = -100.0;
    }
};

TEST_F(Arbeitsquerschnitt, EditorQuerschnittWirdArbeitsquerschnitt)
{
    BaueStahlbeton(sektra2::EditorQuerschnitt);
    sektra2::GruppenListe[0].NrPkt[5] = 99;  // not closed in the editor
    sektra2::RLastF.Add().N = 7.0;
    sektra2::BereiteQuerschnittVor();

    ASSERT_EQ(sektra2::RPktF.Count(), 6);
    ASSERT_EQ(sektra2::RGruppeF.Count(), 1);
    ASSERT_EQ(sektra2::RBewGrF.Count(), 2);
    ASSERT_EQ(sektra2::RMaterialF.Count(), 2);
    EXPECT_EQ(sektra2::RGruppeF[0].NrPkt[5], sektra2::RGruppeF[0].NrPkt[1]);
    EXPECT_EQ(sektra2::RBewGrF[1].BemFaktor, 1.0);
    EXPECT_EQ(sektra2::BewGrListe[1].BemFaktor, 0.5);
    // Materials prepared in the editor list and copied with their derived values.
    EXPECT_DOUBLE_EQ(sektra2::BaustoffListe[0].EModul, 17000.0);
    EXPECT_DOUBLE_EQ(sektra2::RMaterialF[0].EModul, 17000.0);
    EXPECT_EQ(sektra2::RMaterialF[1].EpsU[5], 25.0);
    EXPECT_DOUBLE_EQ(sektra2::QuerschnittsRadius, std::sqrt(0.3 * 0.3 + 0.5 * 0.5));
    // Load cases of the working section are not touched.
    ASSERT_EQ(sektra2::RLastF.Count(), 1);
    EXPECT_EQ(sektra2::RLastF[0].N, 7.0);
    // Net area switched on by default: the bars are mapped to the rectangle.
    ASSERT_EQ(sektra2::StabPolygon.size(), 6u);
    EXPECT_EQ(sektra2::StabPolygon[4], 0);
    EXPECT_EQ(sektra2::StabPolygon[5], 0);
    // Cursors on the last items.
    EXPECT_EQ(sektra2::AktRPkt, &sektra2::RPktF[5]);
    EXPECT_EQ(sektra2::AktRGruppe, &sektra2::RGruppeF[0]);
    EXPECT_EQ(sektra2::AktRBewGr, &sektra2::RBewGrF[1]);
    EXPECT_EQ(sektra2::AktRMaterial, &sektra2::RMaterialF[1]);
    EXPECT_EQ(sektra2::AktBaustoff, &sektra2::BaustoffListe[1]);
    EXPECT_EQ(sektra2::AktPkt, &sektra2::PktListe[5]);
}

// A recess takes its polygon's material and prestrain in the working section: one the net area
// made keeps its group as it is; a group of recesses alone whose values the polygon no longer has
// takes the polygon's in place; a recess in a group of bars goes to a group appended with the
// polygon's values. The editor's lists keep theirs.
TEST_F(Arbeitsquerschnitt, AussparungNimmtBaustoffUndVordehnungDesPolygons)
{
    QuerschnittsListen& q = sektra2::EditorQuerschnitt;
    BaueStahlbeton(q);
    q.Gruppe[0].Eps0 = -0.4;
    const int passend = testquer::Gruppe(q, 0);
    q.BewGr[passend].Eps0 = -0.4 + 0.5e-5;
    const int alt = testquer::Gruppe(q, 0);   // the polygon's concrete, prestrain 0
    testquer::Punkt(q, 0.05, 0.05, -3.14, passend);
    testquer::Punkt(q, 0.25, 0.05, -3.14, alt);
    testquer::Punkt(q, 0.15, 0.25, -2.0, 1);   // of the bars' steel
    testquer::Punkt(q, 0.5, 0.05, -1.0, 1);    // outside: no recess, left alone
    sektra2::BereiteQuerschnittVor();

    ASSERT_EQ(sektra2::RBewGrF.Count(), 5);
    EXPECT_EQ(sektra2::RBewGrF[passend].Eps0, -0.4 + 0.5e-5);
    EXPECT_EQ(sektra2::RBewGrF[alt].MatNr, 0);
    EXPECT_EQ(sektra2::RBewGrF[alt].Eps0, -0.4);
    EXPECT_EQ(sektra2::RBewGrF[1].MatNr, 1);
    EXPECT_EQ(sektra2::RBewGrF[1].Eps0, 0.0);
    const sektra2::TBewGr& neu = sektra2::RBewGrF[4];
    EXPECT_EQ(neu.MatNr, 0);
    EXPECT_EQ(neu.Eps0, -0.4);
    EXPECT_EQ(neu.ky, 0.0);
    EXPECT_EQ(neu.BemFaktor, 1.0);
    EXPECT_EQ(sektra2::RPktF[6].BewGr, passend);
    EXPECT_EQ(sektra2::RPktF[7].BewGr, alt);
    EXPECT_EQ(sektra2::RPktF[8].BewGr, 4);
    EXPECT_EQ(sektra2::RPktF[9].BewGr, 1);
    EXPECT_EQ(sektra2::BewGrListe.Count(), 4);
    EXPECT_EQ(sektra2::BewGrListe[alt].Eps0, 0.0);
    EXPECT_EQ(sektra2::PktListe[8].BewGr, 1);
}

TEST_F(Arbeitsquerschnitt, OhneNettoflaecheBleibtKarteStehen)
{
    BaueStahlbeton(sektra2::EditorQuerschnitt);
    sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] = 0;
    sektra2::StabPolygon = {7, 7};
    sektra2::BereiteQuerschnittVor();
    EXPECT_EQ(sektra2::StabPolygon, (std::vector<int>{7, 7}));
}

TEST_F(Arbeitsquerschnitt, DateiQuerschnittWirdArbeitsquerschnitt)
{
    BaueStahlbeton(sektra2::DateiQuerschnitt);
    sektra2::EpsStahlZug = 20.0;
    sektra2::BereiteDateiQuerschnittVor();
    ASSERT_EQ(sektra2::RMaterialF.Count(), 2);
    EXPECT_DOUBLE_EQ(sektra2::RMaterialF[0].EModul, 17000.0);
    EXPECT_EQ(sektra2::RMaterialF[1].EpsU[5], 20.0);
    EXPECT_EQ(sektra2::DMaterialF[0].EModul, 0.0);  // the file lists stay as read
    EXPECT_EQ(sektra2::AktBaustoff, nullptr);
    EXPECT_EQ(sektra2::AktRMaterial, &sektra2::RMaterialF[1]);
    EXPECT_EQ(sektra2::StabPolygon[4], 0);
}

TEST_F(Arbeitsquerschnitt, LeererQuerschnitt)
{
    sektra2::BereiteQuerschnittVor();
    EXPECT_EQ(sektra2::QuerschnittsRadius, 0.0);
    EXPECT_EQ(sektra2::AktRPkt, nullptr);
    std::vector<int> beton{1, 2};
    std::vector<int> stahl{3};
    int anzStahl = -1;
    int anzBeton = -1;
    sektra2::TeileStahlBeton(beton, stahl, anzStahl, anzBeton);
    EXPECT_EQ(anzStahl, 0);
    EXPECT_EQ(anzBeton, 0);
}

TEST_F(Arbeitsquerschnitt, MaxPunktAbstand)
{
    testquer::Punkt(sektra2::ArbeitsQuerschnitt, -3.0, 4.0);
    testquer::Punkt(sektra2::ArbeitsQuerschnitt, 1.0, -2.0);
    EXPECT_DOUBLE_EQ(sektra2::MaxPunktAbstand(), 5.0);
}

TEST_F(Arbeitsquerschnitt, TeileStahlBeton)
{
    QuerschnittsListen& q = sektra2::ArbeitsQuerschnitt;
    const int beton = testquer::Material(q, testmat::Vorbereitet(testmat::BetonPR()));
    const int stahl = testquer::Material(q, testmat::Vorbereitet(testmat::StahlPR()));
    sektra2::TMaterial ohneGesetz = testmat::BetonPR();
    ohneGesetz.Typ = sektra2::Materialgesetz::Polynom;
    const int leer = testquer::Material(q, ohneGesetz);
    testquer::Rechteck(q, beton, 0.0, 0.0, 0.3, 0.5);  // points 0..3
    // Steel plate (points 4..7) whose first corner is replaced by the concrete corner 2, so that
    // point 2 is both concrete and steel and point 4 belongs to nothing.
    const int platte = testquer::Rechteck(q, stahl, 0.3, 0.5, 0.5, 0.52);
    q.Gruppe[platte].NrPkt[1] = 2;
    q.Gruppe[platte].Schliessen();
    testquer::Rechteck(q, leer, 1.0, 1.0, 1.2, 1.2);   // points 8..11: neither
    testquer::Gruppe(q, 0);  // group 0 with a material: reset to −1
    testquer::Gruppe(q, stahl);
    testquer::Punkt(q, 0.05, 0.05, 2.0, 1);  // 12: steel
    testquer::Punkt(q, 0.1, 0.1, 2.0, 0);    // 13: no group, neither

    std::vector<int> betonListe;
    std::vector<int> stahlListe;
    int anzStahl = 0;
    int anzBeton = 0;
    sektra2::TeileStahlBeton(betonListe, stahlListe, anzStahl, anzBeton);
    EXPECT_EQ(q.BewGr[0].MatNr, -1);
    ASSERT_EQ(betonListe.size(), 14u);
    ASSERT_EQ(stahlListe.size(), 14u);
    EXPECT_EQ(std::vector<int>(betonListe.begin(), betonListe.begin() + anzBeton), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(std::vector<int>(stahlListe.begin(), stahlListe.begin() + anzStahl),
              (std::vector<int>{2, 5, 6, 7, 12}));
}

} // namespace
