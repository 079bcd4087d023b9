#include "EditorFixture.h"

#include "platform/core/Picture.h"
#include "sektra2/editor/Sektra2Auswahl.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/editor/Sektra2Transformationen.h"

#include <cmath>
#include <numbers>

namespace sektra2::test {
namespace {

class Transformation : public EditorTest {
protected:
    // Unit square 0..1 × 0..1 as polygon 0, all selected (with its polygon marked).
    void Quadrat()
    {
        for (auto [y, z] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) Punkt(y, z);
        Polygon({0, 1, 2, 3});
        GruppenListe[0].QueMark = true;
        PolygonpunkteAuswaehlen();
        ErzeugeHilfspunkte(static_cast<int>(SelPunkte.size()));
    }
    static void ErwartePunkt(int i, double y, double z)
    {
        EXPECT_NEAR(PktListe[i].yReal, y, 1e-12) << "point " << i;
        EXPECT_NEAR(PktListe[i].zReal, z, 1e-12) << "point " << i;
    }
};

TEST_F(Transformation, DrehenUndSpiegelnVonHand)
{
    const double pi = std::numbers::pi;
    struct Fall {
        YZ p;
        double yc, zc, w;
        YZ soll;
    };
    // 90° about (1, 1): (2, 1) → (1, 2); 180° about the origin; 45° of (1, 0).
    for (const Fall& f : {Fall{{2, 1}, 1, 1, pi / 2, {1, 2}}, Fall{{0.3, -0.2}, 0, 0, pi, {-0.3, 0.2}},
                          Fall{{1, 0}, 0, 0, pi / 4, {std::sqrt(0.5), std::sqrt(0.5)}}}) {
        const YZ r = RotierePunkt(f.p, f.yc, f.zc, f.w);
        EXPECT_NEAR(r.y, f.soll.y, 1e-12);
        EXPECT_NEAR(r.z, f.soll.z, 1e-12);
    }
    // Axis parallel to y through (0, 0.25): z = 0 → 0.5, y kept; z axis through (1, 0): y = 3 → −1;
    // the diagonal y = z swaps the coordinates.
    struct Spiegel {
        YZ p;
        double ya, za, w;
        YZ soll;
    };
    for (const Spiegel& f : {Spiegel{{0.7, 0.0}, 0, 0.25, 0, {0.7, 0.5}}, Spiegel{{3, 2}, 1, 0, pi / 2, {-1, 2}},
                             Spiegel{{0.2, 0.9}, 0, 0, pi / 4, {0.9, 0.2}}}) {
        const YZ r = SpieglePunkt(f.p, f.ya, f.za, f.w);
        EXPECT_NEAR(r.y, f.soll.y, 1e-12);
        EXPECT_NEAR(r.z, f.soll.z, 1e-12);
    }
}

TEST_F(Transformation, VerschiebenMitDreiKopienUndPolygonen)
{
    Quadrat();
    SchiebenEingabe e;
    e.NachY = "0.1";
    e.NachZ = "0";
    e.Kopieren = true;
    e.AnzKopien = "3";
    ASSERT_TRUE(SchiebeAuswahl(e));
    ASSERT_EQ(PktListe.Count(), 16);
    ASSERT_EQ(GruppenListe.Count(), 4);
    // The originals stay; copy c of point k is point 4c + k at y + 0.1·c.
    for (int k = 0; k < 4; ++k) ErwartePunkt(k, PktListe[k].yReal, PktListe[k].zReal);
    ErwartePunkt(0, 0.0, 0.0);
    for (int c = 1; c <= 3; ++c) {
        ErwartePunkt(4 * c, 0.1 * c, 0.0);
        ErwartePunkt(4 * c + 2, 1.0 + 0.1 * c, 1.0);
        const TGruppe& g = GruppenListe[c];
        EXPECT_EQ(g.AnzahlEcken(), 4);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(g.NrPkt[static_cast<std::size_t>(k)], 4 * c + k - 1);
        EXPECT_EQ(g.NrPkt[5], 4 * c);
    }
    EXPECT_EQ(AnzahlKopien, 1);
    // One undo step restores the square alone.
    Rueckgaengig();
    EXPECT_EQ(PktListe.Count(), 4);
    EXPECT_EQ(GruppenListe.Count(), 1);
}

TEST_F(Transformation, VierMalNeunzigGradKopienDannSchiebewerkzeug)
{
    Quadrat();
    RotierenEingabe e;
    e.PktY = "0";
    e.PktZ = "0";
    e.Winkel = "90";
    e.Kopieren = true;
    e.AnzKopien = "4";
    ASSERT_TRUE(DreheAuswahl(e));
    ASSERT_EQ(PktListe.Count(), 20);
    ASSERT_EQ(GruppenListe.Count(), 5);
    // Point (1, 0) → (0, 1), (−1, 0), (0, −1), (1, 0).
    ErwartePunkt(5, 0.0, 1.0);
    ErwartePunkt(9, -1.0, 0.0);
    ErwartePunkt(13, 0.0, -1.0);
    ErwartePunkt(17, 1.0, 0.0);
    // The fourth copy coincides with the square.
    for (int k = 0; k < 4; ++k) ErwartePunkt(16 + k, PktListe[k].yReal, PktListe[k].zReal);
    EXPECT_EQ(GruppenListe[4].NrPkt[1], 16);
    // The count is back at 1: the move tool's preview walks only the working copies it has.
    EXPECT_EQ(AnzahlKopien, 1);
    SelPunkte = {0, 1, 2, 3};
    ErzeugeHilfspunkte(4);
    platform::Picture bild(400, 300);
    VerschiebeAuswahlVorschau(bild, 0.5, 0.0);
    ASSERT_EQ(PktListe2.Count(), 4);
    EXPECT_NEAR(PktListe2[1].yReal, 1.5, 1e-12);
    // Even a count left too high never walks beyond the working copies.
    AnzahlKopien = 4;
    VerschiebeAuswahlVorschau(bild, 0.5, 0.0);
    EXPECT_EQ(PktListe2.Count(), 4);
    Rueckgaengig();
    EXPECT_EQ(PktListe.Count(), 4);
}

TEST_F(Transformation, SpiegelnKopieUndOhneKopie)
{
    Quadrat();
    SpiegelnEingabe e;
    e.PktY = "0";
    e.PktZ = "0,25";
    e.Winkel = "0";
    e.Kopieren = true;
    ASSERT_TRUE(SpiegleAuswahlOK(e));
    ASSERT_EQ(PktListe.Count(), 8);
    ErwartePunkt(4, 0.0, 0.5);
    ErwartePunkt(6, 1.0, -0.5);
    EXPECT_EQ(GruppenListe.Count(), 2);
    Rueckgaengig();
    ASSERT_EQ(PktListe.Count(), 4);
    // In place about the z axis through (2, 0).
    SelPunkte = {0, 1, 2, 3};
    SelPunkteAlt = SelPunkte;
    e.Kopieren = false;
    e.PktY = "2";
    e.PktZ = "0";
    e.Winkel = "90";
    ASSERT_TRUE(SpiegleAuswahlOK(e));
    ErwartePunkt(0, 4.0, 0.0);
    ErwartePunkt(2, 3.0, 1.0);
    EXPECT_EQ(GruppenListe.Count(), 1);
}

TEST_F(Transformation, EinzelVerschiebenUndFalscheAnzahl)
{
    Punkt(0.0, 0.0);
    Punkt(1.0, 0.0);
    SelPunkte = {1};
    Werkzeug = Werkzeuge::PunkteSchieben + Werkzeuge::ZweiterSchritt;
    SchiebenEingabe e;
    e.NachY = "0.5";
    e.NachZ = "0.25";
    ASSERT_TRUE(SchiebeAuswahl(e));
    ErwartePunkt(1, 1.5, 0.25);
    EXPECT_TRUE(SelPunkte.empty());
    EXPECT_EQ(Werkzeug, Werkzeuge::PunkteSchieben);
    // A count that is no whole number is refused before any change: no undo step.
    const int schritte = UndoZaehler;
    SelPunkte = {0};
    for (const char* anzahl : {"2.5", "0", "", "x"}) {
        e.Kopieren = true;
        e.AnzKopien = anzahl;
        EXPECT_EQ(PruefeSchieben(e).size(), 1u) << anzahl;
        EXPECT_FALSE(SchiebeAuswahl(e));
        RotierenEingabe r;
        r.Kopieren = true;
        r.AnzKopien = anzahl;
        EXPECT_FALSE(DreheAuswahl(r));
    }
    EXPECT_EQ(UndoZaehler, schritte);
    EXPECT_EQ(PktListe.Count(), 2);
}

} // namespace
} // namespace sektra2::test
