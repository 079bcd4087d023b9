#include "EditorFixture.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Sektra2Auswahl.h"

namespace sektra2::test {
namespace {

class AuswahlT : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Fangradius = 10;
        LoeschOptionen = {0, 0, 1};   // no question, polygon points go with their polygon
    }
    // Square of half side F around the pixel of point i (offset by dx, dy).
    void Klick(int x, int y) { SelektiereBereich(c, x - 10, y - 10, x + 10, y + 10); }
    static int PixX(int i) { return PktListe[i].yPix; }
    static int PixY(int i) { return PktListe[i].zPix; }

    platform::RecordingCanvas c;
};

TEST_F(AuswahlT, NaeherPunktGewinntStrgSchaltetUm)
{
    const int a = Punkt(0.0, 0.0);
    const int b = Punkt(-0.06, 0.0);   // 6 pixels to the right of a
    Massstab();
    // Both inside the square; the click is 2 pixels from b and 4 from a.
    Klick(PixX(a) + 4, PixY(a));
    EXPECT_EQ(SelPunkte, PunktAuswahl{b});
    EXPECT_EQ(PktListe2.Count(), 1);
    EXPECT_EQ(Werkzeug, 0);
    // Without Ctrl a click replaces the selection; with Ctrl it adds and removes again.
    Klick(PixX(a) - 1, PixY(a));
    EXPECT_EQ(SelPunkte, PunktAuswahl{a});
    StrgGedrueckt = true;
    Klick(PixX(b) + 1, PixY(b));
    EXPECT_EQ(SelPunkte, (PunktAuswahl{a, b}));
    Klick(PixX(a) - 1, PixY(a));
    EXPECT_EQ(SelPunkte, PunktAuswahl{b});
    EXPECT_EQ(PktListe2.Count(), 1);
}

TEST_F(AuswahlT, GummibandWaehltGanzePolygoneUndPunkte)
{
    const int p0 = Punkt(0.5, 0.5), p1 = Punkt(-0.5, 0.5), p2 = Punkt(-0.5, -0.5), p3 = Punkt(0.5, -0.5);
    const int stab = Punkt(0.0, 0.0, 2.0, 1);
    Polygon({p0, p1, p2, p3});
    Massstab();
    // A band around the two right corners and the bar: points only.
    AuswahlAufheben(c);
    SelektiereBereich(c, PixX(stab) - 5, PixY(p2) - 5, PixX(p1) + 5, PixY(p1) + 5);
    EXPECT_FALSE(GruppenListe[0].QueMark);
    EXPECT_EQ(SelPunkte, (PunktAuswahl{p1, p2, stab}));
    // A band around everything: the polygon too, the points not twice.
    AuswahlAufheben(c);
    StrgGedrueckt = false;
    SelektiereBereich(c, 0, 0, 400, 300);
    EXPECT_TRUE(GruppenListe[0].QueMark);
    EXPECT_EQ(SelPunkte.size(), 5u);
    EXPECT_EQ(PktListe2.Count(), 5);
}

TEST_F(AuswahlT, KlickNebenKanteSchaltetPolygonSonstLeer)
{
    const int p0 = Punkt(0.5, 0.5), p1 = Punkt(-0.5, 0.5), p2 = Punkt(-0.5, -0.5), p3 = Punkt(0.5, -0.5);
    Polygon({p0, p1, p2, p3});
    Massstab();
    // 8 pixels above the lower edge, in its middle: within F.
    const int x = (PixX(p0) + PixX(p1)) / 2, y = PixY(p0) - 8;
    SelektiereBereich(c, x - 10, y - 10, x + 10, y + 10);
    EXPECT_TRUE(GruppenListe[0].QueMark);
    EXPECT_EQ(Werkzeug, 0);
    // The next click clears the selection first, then finds the polygon again.
    SelektiereBereich(c, x - 10, y - 10, x + 10, y + 10);
    EXPECT_TRUE(GruppenListe[0].QueMark);
    // 30 pixels inside: farther than F from every edge; the selection is cleared.
    SelektiereBereich(c, x - 10, y - 40, x + 10, y - 20);
    EXPECT_FALSE(GruppenListe[0].QueMark);
}

TEST_F(AuswahlT, EckeDesDreiecksLoeschtEsEckeDesQuadratsLaesstDreieck)
{
    // Triangle 0 1 2, a free point 3, square 4 5 6 7.
    Punkt(0, 0), Punkt(1, 0), Punkt(0, 1), Punkt(5, 5);
    const int q = Punkt(2, 2);
    Punkt(3, 2), Punkt(3, 3), Punkt(2, 3);
    Polygon({0, 1, 2});
    Polygon({q, q + 1, q + 2, q + 3});
    SelPunkte = {1, 5};
    LoescheAuswahl();
    ASSERT_EQ(GruppenListe.Count(), 1);
    ASSERT_EQ(PktListe.Count(), 6);
    // The square lost point 5; the later points moved down by two.
    const TGruppe& g = GruppenListe[0];
    EXPECT_EQ(g.NrPkt[0], 3);
    EXPECT_EQ(g.NrPkt[1], 3);
    EXPECT_EQ(g.NrPkt[2], 4);
    EXPECT_EQ(g.NrPkt[3], 5);
    EXPECT_EQ(g.NrPkt[4], 3);
    EXPECT_EQ(PktListe[3].yReal, 2.0);
    EXPECT_EQ(PktListe[4].yReal, 3.0);
    EXPECT_EQ(PktListe[5].zReal, 3.0);
    EXPECT_TRUE(SelPunkte.empty());
    EXPECT_EQ(AenderungsStatus, 3);
    EXPECT_EQ(UndoZaehler, 1);
}

TEST_F(AuswahlT, PolygonMitPunktenLoeschenUndBestaetigung)
{
    const int p0 = Punkt(0, 0), p1 = Punkt(1, 0), p2 = Punkt(1, 1), p3 = Punkt(0, 1);
    Punkt(5, 5);
    Polygon({p0, p1, p2, p3});
    GruppenListe[0].QueMark = true;
    SelPunkte = {4};
    LoeschOptionen = {0, 1, 1};
    dialoge.Antworte(platform::mrNo);
    LoescheAuswahl();
    EXPECT_EQ(PktListe.Count(), 5);   // declined: nothing changes
    EXPECT_EQ(UndoZaehler, 0);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text,
              "Folgende Elemente werden gelöscht:\r\n\r\n     Punkte :   1\r\n     Polygone :   1\r\n"
              "          (inklusive Polygonpunkte)");
    dialoge.Antworte(platform::mrYes);
    LoescheAuswahl();
    EXPECT_EQ(PktListe.Count(), 0);
    EXPECT_EQ(GruppenListe.Count(), 0);
}

// The question before a deletion in both languages: a line for the recesses only where some go
// with the selection.
TEST_F(AuswahlT, LoeschFrageNenntMitgeloeschteAussparungen)
{
    struct Fall {
        bool englisch;
        int punkte, polygone;
        bool mitPunkten;
        int aussparungen;
        const char* text;
    };
    const Fall faelle[] = {
        {false, 1, 1, true, 0,
         "Folgende Elemente werden gelöscht:\r\n\r\n     Punkte :   1\r\n     Polygone :   1\r\n"
         "          (inklusive Polygonpunkte)"},
        {false, 0, 1, true, 12,
         "Folgende Elemente werden gelöscht:\r\n\r\n     Polygone :   1\r\n          (inklusive Polygonpunkte)\r\n"
         "     Aussparungen :   12\r\n          (liegen danach in keinem Polygon oder in einer Aussparung und werden "
         "mit gelöscht)"},
        {false, 2, 0, false, 1,
         "Folgende Elemente werden gelöscht:\r\n\r\n     Punkte :   2\r\n     Aussparungen :   1\r\n"
         "          (liegen danach in keinem Polygon oder in einer Aussparung und werden mit gelöscht)"},
        {true, 0, 2, false, 3,
         "Following elements are deleted:\r\n\r\n     Polygons :   2\r\n          (without points of polygons)\r\n"
         "     Recesses :   3\r\n          (then lie in no polygon or inside a recess and are deleted as well)"},
        {true, 4, 0, true, 1,
         "Following elements are deleted:\r\n\r\n     Points :   4\r\n     Recesses :   1\r\n"
         "          (then lie in no polygon or inside a recess and are deleted as well)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        SpracheEnglisch = f.englisch;
        EXPECT_EQ(LoeschFrage(f.punkte, f.polygone, f.mitPunkten, f.aussparungen), f.text);
    }
}

TEST_F(AuswahlT, KopiertePolygoneFolgenDenKopiertenPunkten)
{
    // A triangle and its three points selected; the move dialog appended two copies.
    Punkt(0, 0), Punkt(1, 0), Punkt(0, 1);
    Polygon({0, 1, 2}, 0, 0);
    GruppenListe[0].Eps0 = 0.5;
    GruppenListe[0].QueMark = true;
    SelPunkte = {2, 0, 1};
    SelPunkteAlt = {2};
    AnzahlKopien = 2;
    for (int c = 0; c < 2; ++c)
        for (int i : {2, 0, 1}) Punkt(PktListe[i].yReal + c + 1, PktListe[i].zReal);
    KopiereAuswahlPolygone();
    ASSERT_EQ(GruppenListe.Count(), 3);
    // First copy: points 3 4 5 are copies of 2 0 1.
    const TGruppe& a = GruppenListe[1];
    EXPECT_EQ(a.NrPkt[1], 4);
    EXPECT_EQ(a.NrPkt[2], 5);
    EXPECT_EQ(a.NrPkt[3], 3);
    EXPECT_EQ(a.Polygonart, 0);
    EXPECT_EQ(a.Eps0, 0.5);
    EXPECT_FALSE(a.QueMark);
    const TGruppe& b = GruppenListe[2];
    EXPECT_EQ(b.NrPkt[1], 7);
    EXPECT_EQ(b.NrPkt[2], 8);
    EXPECT_EQ(b.NrPkt[3], 6);
    EXPECT_EQ(SelPunkte, PunktAuswahl{2});
}

TEST_F(AuswahlT, PolygonWerkzeugHundertEckenUndAbbruch)
{
    for (int i = 0; i < 102; ++i) Punkt(i * 0.1, (i % 2) * 0.1);
    Massstab();
    GruppenListe.Add();
    PolygonInArbeit = true;
    Werkzeug = 105;
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(PolygonPunktAnfuegen(c, PixX(i) - 3, PixY(i) - 3, PixX(i) + 3, PixY(i) + 3, 0, 1));
    // The 101st corner is refused with a message; closing still works.
    EXPECT_FALSE(PolygonPunktAnfuegen(c, PixX(100) - 3, PixY(100) - 3, PixX(100) + 3, PixY(100) + 3, 0, 1));
    EXPECT_EQ(GruppenListe[0].NrPkt[0], 100);
    EXPECT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_FALSE(PolygonPunktAnfuegen(c, PixX(0) - 3, PixY(0) - 3, PixX(0) + 3, PixY(0) + 3, 0, 1));
    EXPECT_EQ(GruppenListe[0].NrPkt[0], 100);
    EXPECT_EQ(GruppenListe[0].NrPkt[101], 0);
    EXPECT_EQ(Werkzeug, 0);
    EXPECT_FALSE(PolygonInArbeit);

    // An unfinished polygon goes when its tool ends by Esc or by another tool, not when the
    // view is moved meanwhile.
    GruppenListe.Add();
    PolygonInArbeit = true;
    Werkzeug = 105;
    EXPECT_TRUE(PolygonPunktAnfuegen(c, PixX(5) - 3, PixY(5) - 3, PixX(5) + 3, PixY(5) + 3, 0, 1));
    WerkzeugAlt = 105;
    SetzeWerkzeug(7);
    EXPECT_EQ(GruppenListe.Count(), 2);
    WerkzeugAbbrechen();
    EXPECT_EQ(GruppenListe.Count(), 1);
    EXPECT_EQ(Werkzeug, 0);
    GruppenListe.Add();
    PolygonInArbeit = true;
    Werkzeug = 5;
    SetzeWerkzeug(6);
    EXPECT_EQ(GruppenListe.Count(), 1);
}

TEST_F(AuswahlT, BezugspunktNurBeiEigenemPunkt)
{
    Massstab();
    AktLast->BzgPkty = 0.1;
    AktLast->BzgPktz = 0.2;
    const int x = PixelY(Ansicht, 0.1), y = PixelZ(Ansicht, 0.2);
    EXPECT_FALSE(BezugspunktGetroffen(x - 10, y - 10, x + 10, y + 10));
    AktLast->BzgPkt = 4;
    EXPECT_TRUE(BezugspunktGetroffen(x - 10, y - 10, x + 10, y + 10));
    EXPECT_EQ(Werkzeug, 113);
    EXPECT_EQ(MausX1, x);
    EXPECT_EQ(MausY2, y);
}

} // namespace
} // namespace sektra2::test
