// Placing loads, nodes and bars with the mouse modes 5/105, 6, 9, 10 and 13 on the global
// model with a recording canvas, and the checks of the three load dialogs' placement buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../shell/MausFixture.h"
#include "rahmex/input/Einzellastskizze.h"
#include "rahmex/input/Knotendialog.h"
#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/Lastplatzierung.h"
#include "rahmex/input/PlatzierMaus.h"
#include "rahmex/input/Stabdialog.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/UndoRing.h"
#include "rahmex/shell/Bildschirmkoordinaten.h"
#include "rahmex/shell/Knotenlasten.h"

namespace rahmex::test {
namespace {

using Art = platform::Zeichenbefehl::Art;

// 1 m = 50 px, the world origin at pixel (0, 400). Bars 0 from (0, 0) to (3, 4) (length 5),
// 1 from (3, 4) down to (3, 1) (length 3), 2 from (3, 1) to (6, 1); their stored lengths are
// stale (0). User load cases 1 to 3.
class PlatzierTest : public MausTest {
protected:
    void SetUp() override
    {
        MausTest::SetUp();
        SetzePlatzierModi(maus);
        SetzeLastdialogeZurueck();
        KnotenMausFelder = {};
        StabketteFelder = {};
        Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.02;
        Ausschnitt.UrsprungPixX = 0;
        Ausschnitt.UrsprungPixY = 400;
        LastfallListe.Add().Anzeige = true;
        LastfallListe.Add().Anzeige = true;
    }
    void TearDown() override
    {
        SetzeLastdialogeZurueck();
        KnotenMausFelder = {};
        StabketteFelder = {};
        MausTest::TearDown();
    }
    void Rahmen()
    {
        Knoten(0, 0);
        Knoten(3, 4);
        Knoten(3, 1);
        Knoten(6, 1);
        Stab(0, 1);
        Stab(1, 2);
        Stab(2, 3);
        BerechneBildschirmKoordinaten(Ausschnitt);
    }
    static int Px(int k) { return KnotenListe[k].xPix; }
    static int Py(int k) { return KnotenListe[k].yPix; }
    void KlickStab(int s)
    {
        const TStab& st = StabListe[s];
        Klick((Px(st.KnA) + Px(st.KnE)) / 2, (Py(st.KnA) + Py(st.KnE)) / 2);
    }
    void KlickKnoten(int k) { Klick(Px(k), Py(k)); }
    static const TBelastung& Letzte(int s) { return StabListe[s].Last1F[StabListe[s].Last1F.Count() - 1]; }
};

TEST_F(PlatzierTest, Einzellasten)
{
    Rahmen();
    struct Fall {
        const char* name;
        Einzellastart art;
        int richtung;
        const char *wert, *x, *winkel;
        int typ;
        double w1, w2, xA;
    };
    using K = Einzellastart;
    namespace R = Kraftrichtung;
    const std::vector<Fall> faelle{
        {"lokal x", K::Kraft, R::LokalX, "10", "2", "0", 11, 10, 0, 2},
        {"lokal y in Wert2", K::Kraft, R::LokalY, "10", "2", "0", 12, 0, 10, 2},
        {"global x", K::Kraft, R::GlobalX, "7,5", "1", "0", 13, 7.5, 0, 1},
        {"global y", K::Kraft, R::GlobalY, "-10", "2", "0", 14, 0, -10, 2},
        {"Winkel lokal", K::Kraft, R::WinkelLokal, "5", "1", "30", 15, 5, 30, 1},
        {"Winkel global", K::Kraft, R::WinkelGlobal, "5", "1", "30", 16, 5, 30, 1},
        {"Biegemoment", K::Biegemoment, R::GlobalY, "12", "3", "45", 17, 12, 0, 3},
        {"Verdrehung", K::Verdrehung, R::GlobalY, "2", "3", "0", 18, 2, 0, 3},
        // The stored length is stale (0): the end nodes give 5.
        {"jenseits des Stabes", K::Kraft, R::GlobalY, "1", "7", "0", 14, 0, 1, 5},
        {"negative Position", K::Kraft, R::GlobalY, "1", "-1", "0", 14, 0, 1, -1},
        {"-50 kN", K::Kraft, R::GlobalX, "-50", "0", "0", 13, -50, 0, 0},
    };
    Bearbeitungsmodus = Modus::Einzellast;
    AktLastfallNr = 2;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EinzellastFelder = {f.art, f.richtung, f.wert, f.x, f.winkel};
        KlickStab(0);
        const TBelastung& b = Letzte(0);
        EXPECT_EQ(b.Typ, f.typ);
        EXPECT_DOUBLE_EQ(b.Wert1, f.w1);
        EXPECT_DOUBLE_EQ(b.Wert2, f.w2);
        EXPECT_DOUBLE_EQ(b.xAnfg, f.xA);
        EXPECT_DOUBLE_EQ(b.xEnde, 0.0);
        EXPECT_EQ(b.Lastfall, 2);
        EXPECT_FALSE(b.Selected);
    }
    EXPECT_EQ(StabListe[0].Last1F.Count(), static_cast<int>(faelle.size()));
    EXPECT_EQ(Bearbeitungsmodus, Modus::Einzellast);

    // The placement gives the magnitude, not the signed value, and leaves the maximum alone;
    // the mode raises it.
    Zeichenparameter.MaxEinzelkraft = 20;
    EinzellastFelder.Wert = "-50";
    EXPECT_DOUBLE_EQ(PlatziereEinzellast(1, EinzellastFelder).Betrag, 50.0);
    EXPECT_DOUBLE_EQ(Zeichenparameter.MaxEinzelkraft, 20.0);
    KlickStab(1);
    EXPECT_DOUBLE_EQ(Zeichenparameter.MaxEinzelkraft, 50.0);

    // Beside every bar nothing happens; the new load was drawn.
    const int vorher = StabListe[0].Last1F.Count() + StabListe[1].Last1F.Count() + StabListe[2].Last1F.Count();
    Klick(600, 20);
    EXPECT_EQ(StabListe[0].Last1F.Count() + StabListe[1].Last1F.Count() + StabListe[2].Last1F.Count(), vorher);
    EXPECT_FALSE(leinwand.Befehle().empty());
}

TEST_F(PlatzierTest, Linienlasten)
{
    Rahmen();
    Bearbeitungsmodus = Modus::Linienlast;
    AktLastfallNr = 3;
    // Every direction with 2 kN/m and 1 kN/m/m over the whole bar (0, 0)–(3, 4): the end
    // ordinate is 7 along the true length, 2 + 5 · 4/5 projected on x, 2 + 5 · 3/5 on y.
    const double ende[] = {7, 7, 7, 7, 6, 5};
    for (int r = Linienrichtung::LokalX; r <= Linienrichtung::ProjektionY; ++r) {
        SCOPED_TRACE(r);
        LinienlastFelder.Richtung = r;
        LinienlastFelder.FF = "2";
        LinienlastFelder.FS = "1";
        KlickStab(0);
        const TBelastung& b = Letzte(0);
        EXPECT_EQ(b.Typ, r + 1);
        EXPECT_DOUBLE_EQ(b.Wert1, 2.0);
        EXPECT_DOUBLE_EQ(b.Wert2, 1.0);
        EXPECT_DOUBLE_EQ(b.xAnfg, 0.0);
        EXPECT_DOUBLE_EQ(b.xEnde, -1.0);
        EXPECT_EQ(b.Lastfall, 3);
        EXPECT_NEAR(Endordinate(0, b), ende[r], 1e-12);
        EXPECT_EQ(LinienlastFelder.FF, "2"); // not continued: the box is clear
    }

    // The magnitude is the larger of both ordinates (−8 at the start, −5 at the end); the
    // placement leaves the maximum alone, the mode raises it.
    Zeichenparameter.MaxLinienlast = 0;
    LinienlastEingabe e;
    e.Richtung = Linienrichtung::ProjektionY;
    e.FF = "2";
    e.FS = "1";
    EXPECT_NEAR(PlatziereLinienlast(0, e).Betrag, 5.0, 1e-12);
    e.FF = "-8";
    EXPECT_NEAR(PlatziereLinienlast(0, e).Betrag, 8.0, 1e-12);
    e.FF = "-5";
    e.FS = "-4";
    EXPECT_NEAR(PlatziereLinienlast(0, e).Betrag, 17.0, 1e-12);
    EXPECT_EQ(Zeichenparameter.MaxLinienlast, 0.0);

    // Water pressure on the vertical bar of length 3, continued on the next bar.
    LinienlastFelder.Richtung = Linienrichtung::LokalY;
    LinienlastFelder.FF = "0";
    LinienlastFelder.FS = "10";
    LinienlastFelder.GradientErhoehen = true;
    KlickStab(1);
    EXPECT_DOUBLE_EQ(Letzte(1).Wert1, 0.0);
    EXPECT_EQ(LinienlastFelder.FF, "30");
    KlickStab(2);
    EXPECT_DOUBLE_EQ(Letzte(2).Wert1, 30.0);
    EXPECT_EQ(LinienlastFelder.FF, "60");

    // Without a gradient the constant part stays.
    LinienlastFelder.FS = "0";
    LinienlastFelder.FF = "-5";
    KlickStab(2);
    EXPECT_EQ(Letzte(2).Typ, 2);
    EXPECT_EQ(LinienlastFelder.FF, "-5");

    // A stretch from 1 to 2 m: the end ordinate at 2 m.
    LinienlastFelder = {};
    LinienlastFelder.FF = "1";
    LinienlastFelder.FS = "2";
    LinienlastFelder.Xa = "1";
    SetzeBalkenEnde(LinienlastFelder, false, false);
    EXPECT_EQ(LinienlastFelder.Xe, "1");
    LinienlastFelder.Xe = "2";
    KlickStab(2);
    EXPECT_DOUBLE_EQ(Letzte(2).xAnfg, 1.0);
    EXPECT_DOUBLE_EQ(Letzte(2).xEnde, 2.0);
    EXPECT_DOUBLE_EQ(Endordinate(2, Letzte(2)), 3.0);

    // The prestrain page: kind 31, no maximum changes.
    LinienlastFelder.Seite = LinienlastSeite::Vordehnung;
    LinienlastFelder.Eps0 = "0.3";
    LinienlastFelder.K = "-2";
    const double vorher = Zeichenparameter.MaxLinienlast;
    KlickStab(1);
    const TBelastung& v = Letzte(1);
    EXPECT_EQ(v.Typ, 31);
    EXPECT_DOUBLE_EQ(v.Wert1, 0.3);
    EXPECT_DOUBLE_EQ(v.Wert2, -2.0);
    EXPECT_DOUBLE_EQ(v.xAnfg, 0.0);
    EXPECT_DOUBLE_EQ(v.xEnde, -1.0);
    EXPECT_DOUBLE_EQ(Zeichenparameter.MaxLinienlast, vorher);
}

// The placement takes the fields as they are and returns those of the next click, with the
// constant part of a growing load continued; the line-load mode keeps them as the dialog's fields.
TEST_F(PlatzierTest, LinienlastGibtDenKonstantenTeilZurueck)
{
    Rahmen();
    AktLastfallNr = 1;
    LinienlastEingabe e;
    e.Richtung = Linienrichtung::LokalY;
    e.FF = "0";
    e.FS = "10";
    e.GradientErhoehen = true;
    const LinienlastPlatzierung p = PlatziereLinienlast(1, e);
    EXPECT_EQ(&p.Last, &Letzte(1));
    LinienlastEingabe erwartet = e;
    erwartet.FF = "30";
    EXPECT_EQ(p.Naechste, erwartet);
    EXPECT_EQ(e.FF, "0");
    EXPECT_EQ(LinienlastFelder.FF, "0");

    e.FS = "0";
    EXPECT_EQ(PlatziereLinienlast(1, e).Naechste, e);
    e.FS = "10";
    e.Seite = LinienlastSeite::Vordehnung;
    const LinienlastPlatzierung v = PlatziereLinienlast(1, e);
    EXPECT_EQ(v.Naechste, e);
    EXPECT_EQ(v.Betrag, 0.0);
    EXPECT_EQ(Letzte(1).Typ, Lastart::Vordehnung);

    // Through the mode the dialog's fields take it.
    Bearbeitungsmodus = Modus::Linienlast;
    LinienlastFelder = e;
    LinienlastFelder.Seite = LinienlastSeite::Linienlast;
    KlickStab(1);
    EXPECT_EQ(LinienlastFelder.FF, "30");
}

TEST_F(PlatzierTest, Knotenlasten)
{
    Rahmen();
    Bearbeitungsmodus = Modus::Knotenlast;
    AktLastfallNr = 2;
    // Every kind once, on nodes 0 to 2 so that none replaces another.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        KnotenlastFelder = {i < 3, i % 3, "12", i % 3, "2"};
        if (i >= 3) KnotenlastFelder.WertK = "99";
        KlickKnoten(i % 3);
        const TKnotenlast& k = KnotenlastListe[KnotenlastListe.Count() - 1];
        EXPECT_EQ(k.Typ, i + 1);
        EXPECT_DOUBLE_EQ(k.Wert1, i < 3 ? 12.0 : 2.0);
        EXPECT_EQ(k.KnNr, i % 3);
        EXPECT_EQ(k.Lastfall, 2);
    }
    // Kinds 4 to 6 replaced kinds 1 to 3 of the same directions, each with its message.
    ASSERT_EQ(KnotenlastListe.Count(), 3);
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{
                                   "Alte Belastung in gleicher Wirkungsrichtung am Knoten 0 wird gelöscht!",
                                   "Alte Belastung in gleicher Wirkungsrichtung am Knoten 1 wird gelöscht!",
                                   "Alte Belastung in gleicher Wirkungsrichtung am Knoten 2 wird gelöscht!"}));

    // A second F.x in the same load case replaces the first; one in another load case does not.
    KnotenlastListe.Clear();
    dialoge.Leeren();
    KnotenlastFelder = {true, 0, "5", 0, ""};
    KlickKnoten(3);
    KnotenlastFelder.WertK = "7";
    KlickKnoten(3);
    ASSERT_EQ(KnotenlastListe.Count(), 1);
    EXPECT_DOUBLE_EQ(KnotenlastListe[0].Wert1, 7.0);
    EXPECT_EQ(dialoge.Texte().size(), 1u);
    AktLastfallNr = 3;
    KlickKnoten(3);
    EXPECT_EQ(KnotenlastListe.Count(), 2);
    EXPECT_EQ(dialoge.Texte().size(), 1u);
    // F.y at the same node keeps F.x.
    KnotenlastFelder.ArtK = 1;
    KlickKnoten(3);
    EXPECT_EQ(KnotenlastListe.Count(), 3);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Knotenlast);
}

// Every button of either page places the kind its table gives it, however many the table holds.
TEST_F(PlatzierTest, JederKnotenlastknopfSetztDieArtSeinerTabelle)
{
    Rahmen();
    for (const bool kraft : {true, false}) {
        const auto& tabelle = kraft ? KnotenkraftTyp : KnotenwegTyp;
        for (std::size_t i = 0; i < tabelle.size(); ++i) {
            SCOPED_TRACE(std::to_string(kraft) + " " + std::to_string(i));
            KnotenlastListe.Clear();
            const int knopf = static_cast<int>(i);
            const int n = PlatziereKnotenlast(0, {kraft, knopf, "3", knopf, "4"});
            EXPECT_EQ(KnotenlastListe[n].Typ, tabelle[i]);
            EXPECT_EQ(KnotenlastKnopf(KnotenlastListe[n].Typ), knopf);
        }
    }
}

TEST_F(PlatzierTest, PlatzierknoepfeWeisenAb)
{
    Rahmen();
    // Value 0; a negative position becomes "0".
    EinzellastEingabe e{Einzellastart::Kraft, Kraftrichtung::GlobalY, "0", "-1", "0"};
    EXPECT_FALSE(StarteEinzellast(e, 0));
    EXPECT_EQ(e.X, "0");
    // No load case chosen.
    e.Wert = "5";
    EXPECT_FALSE(StarteEinzellast(e, -1));
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"Keine Belastung eingegeben !",
                                                         "Bitte wählen Sie einen Lastfall aus !"}));
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
    EXPECT_EQ(UndoAnzahl, 0);

    // Line load: start not below the end; both messages at once; a start of 2 with the end
    // -1 is accepted.
    dialoge.Leeren();
    LinienlastEingabe l;
    l.FF = "0";
    l.Xa = "4";
    l.Xe = "2";
    EXPECT_FALSE(StarteLinienlast(l, 0));
    l.FF = "1";
    l.Xa = l.Xe = "2";
    EXPECT_FALSE(StarteLinienlast(l, -1));
    EXPECT_EQ(dialoge.Texte(),
              (std::vector<std::string>{"Keine Belastung eingegeben !\r\nKoordinate x falsch eingegeben !\r\n",
                                        "Koordinate x falsch eingegeben !\r\nBitte wählen Sie einen Lastfall aus !\r\n"}));
    l.Xe = "-3";
    l.Xa = "-2";
    EXPECT_EQ(PruefeLinienlast(l), "");
    EXPECT_EQ(l.Xa, "0");
    EXPECT_EQ(l.Xe, "-1");
    l.Seite = LinienlastSeite::Vordehnung;
    EXPECT_EQ(PruefeLinienlast(l), "Keine Vordehnung / Vorkrümmung eingegeben !\r\n");
    l.Eps0 = "0.3";
    EXPECT_EQ(LinienlastCursor(l), 36);
    EXPECT_TRUE(StarteLinienlast(l, 1));
    EXPECT_EQ(Bearbeitungsmodus, Modus::Linienlast);
    EXPECT_EQ(AktLastfallNr, 2);
    EXPECT_EQ(LinienlastFelder.Eps0, "0.3");

    // Nodal load: the value of the active page counts.
    dialoge.Leeren();
    KnotenlastEingabe k{false, 2, "12", 2, "0"};
    EXPECT_FALSE(StarteKnotenlast(k, 0));
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Geben sie bitte eine Verformung ein !"});
    k = {true, 0, "12", 0, ""};
    EXPECT_EQ(KnotenlastCursor(k), 39);
    EXPECT_TRUE(StarteKnotenlast(k, 2));
    EXPECT_EQ(AktLastfallNr, 3);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Knotenlast);

    // Position −1 with a value: the field shows "0" and the mode starts in load case 1.
    EinzellastEingabe p{Einzellastart::Kraft, Kraftrichtung::GlobalY, "-10", "-1", "0"};
    EXPECT_TRUE(StarteEinzellast(p, 0));
    EXPECT_EQ(p.X, "0");
    EXPECT_EQ(EinzellastFelder.X, "0");
    EXPECT_EQ(Bearbeitungsmodus, Modus::Einzellast);
    EXPECT_EQ(AktLastfallNr, 1);
    EXPECT_EQ(EinzellastCursor(), 29);

    BeendeLastplatzierung();
    EXPECT_EQ(Bearbeitungsmodus, Modus::Auswahl);
}

TEST_F(PlatzierTest, EinSchrittFuerDieGanzeBewaffnung)
{
    Rahmen();
    EinzellastEingabe e{Einzellastart::Kraft, Kraftrichtung::GlobalY, "-10", "1", "0"};
    ASSERT_TRUE(StarteEinzellast(e, 1));
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(fenster.rueck, "1 x Rückgängig: Einzellast auf Stab erzeugen");
    for (int s = 0; s < 3; ++s) KlickStab(s);
    EXPECT_EQ(UndoAnzahl, 1);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(StabListe[s].Last1F.Count(), 1);
    ASSERT_TRUE(Rueckgaengig());
    for (int s = 0; s < 3; ++s) EXPECT_EQ(StabListe[s].Last1F.Count(), 0);
}

TEST_F(PlatzierTest, Stabkette)
{
    Knoten(0, 0);
    Knoten(3, 4);
    Knoten(3.2, 4);  // 10 px beside node 1
    Knoten(6, 0);
    BerechneBildschirmKoordinaten(Ausschnitt);
    QSListe.Add();
    QSListe.Add();
    ASSERT_TRUE(StarteStabkette({StabArt::Normal, false, false, 0, 0}));
    EXPECT_EQ(Bearbeitungsmodus, Modus::Stabkette);

    // Beside every node nothing happens.
    Klick(600, 20);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Stabkette);
    KlickKnoten(0);
    EXPECT_EQ(Bearbeitungsmodus, Modus::StabketteLaeuft);
    EXPECT_EQ(StabketteFelder.Tag, 0);
    EXPECT_EQ(StabListe.Count(), 0);
    const int menues = fenster.menues;
    KlickKnoten(1);
    ASSERT_EQ(StabListe.Count(), 1);
    EXPECT_EQ(fenster.menues, menues + 1); // the first bar enables the load commands
    EXPECT_EQ(StabListe[0].KnA, 0);
    EXPECT_EQ(StabListe[0].KnE, 1);
    EXPECT_DOUBLE_EQ(StabListe[0].LGes, 5.0);

    // The chain end clicked again: the next node within the radius.
    KlickKnoten(1);
    ASSERT_EQ(StabListe.Count(), 2);
    EXPECT_EQ(StabListe[1].KnA, 1);
    EXPECT_EQ(StabListe[1].KnE, 2);
    EXPECT_EQ(fenster.menues, menues + 1);

    // Back to node 1: the bar 1–2 takes the choices, no bar is added.
    StabketteFelder.Eingabe = {StabArt::NurZug, true, true, 1, 1};
    KlickKnoten(1);
    ASSERT_EQ(StabListe.Count(), 2);
    EXPECT_EQ(StabListe[1].StabTyp, StabArt::NurZug);
    EXPECT_EQ(StabListe[1].QNrA, 1);
    EXPECT_EQ(StabListe[1].TypAnf[3], 0);
    EXPECT_EQ(StabListe[1].TypEnd[3], 0);
    EXPECT_EQ(StabketteFelder.Tag, 1);

    // Zooming between two clicks: the chain goes on from node 1 at its new pixel.
    Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 0.01;
    Ausschnitt.UrsprungPixY = 450;
    BerechneBildschirmKoordinaten(Ausschnitt);
    EXPECT_EQ(StartPixX, Px(1));
    EXPECT_EQ(StartPixY, Py(1));
    Bewegen(Px(3), Py(3));
    KlickKnoten(3);
    ASSERT_EQ(StabListe.Count(), 3);
    EXPECT_EQ(StabListe[2].KnA, 1);
    EXPECT_EQ(StabListe[2].KnE, 3);
    EXPECT_EQ(StartPixX, Px(3));

    // One undo step for the whole chain; the right click redraws and opens the bar dialog.
    EXPECT_EQ(UndoAnzahl, 1);
    Runter(10, 10, 0, platform::MausKnopf::Rechts);
    EXPECT_EQ(fenster.dialoge, std::vector<std::string>{"TNeuStab"});
    EXPECT_EQ(Bearbeitungsmodus, Modus::StabketteLaeuft);
}

TEST_F(PlatzierTest, KnotenMitDerMaus)
{
    IntEinstellungen[EinstPos::RasterAktiv] = 1;
    Ausschnitt.Rasterweite = 0.5;
    SetzeLagertyp(KnotenMausFelder.Lager, Lagerart::Gelenkig);
    Bearbeitungsmodus = Modus::Knoten;
    // (1.04, 2.26) snaps to (1, 2.5); (3.02, 0.02) to (3, 0).
    Klick(52, 287);
    Klick(151, 399);
    ASSERT_EQ(KnotenListe.Count(), 2);
    EXPECT_DOUBLE_EQ(KnotenListe[0].xReal, 1.0);
    EXPECT_DOUBLE_EQ(KnotenListe[0].yReal, 2.5);
    EXPECT_DOUBLE_EQ(KnotenListe[1].xReal, 3.0);
    EXPECT_DOUBLE_EQ(KnotenListe[1].yReal, 0.0);
    EXPECT_EQ(KnotenListe[1].xT, 2);
    EXPECT_EQ(KnotenListe[1].rT, 0);
    EXPECT_EQ(UndoAnzahl, 2);
    EXPECT_EQ(fenster.rueck, "2 x Rückgängig: Knoten erzeugen (Nr. 1)");
    EXPECT_EQ(TextZuZahl(KnotenMausFelder.X), 3.0);
    EXPECT_EQ(Bearbeitungsmodus, Modus::Knoten);
    Runter(10, 10, 0, platform::MausKnopf::Rechts);
    EXPECT_EQ(fenster.dialoge, std::vector<std::string>{"TNeuKnoten"});
}

// The sketch: a moment draws the curved arrow, a force at an angle its arc, in red.
TEST_F(PlatzierTest, Skizze)
{
    platform::RecordingCanvas c;
    ZeichneEinzellast(c, 85, 105, Einzellastart::Biegemoment, Kraftrichtung::GlobalY);
    const auto boegen = Befehle(c, Art::Bogen);
    ASSERT_FALSE(boegen.empty());
    EXPECT_EQ(boegen.back().stift.farbe, platform::clRed);
    platform::RecordingCanvas w;
    ZeichneEinzellast(w, 85, 105, Einzellastart::Kraft, Kraftrichtung::WinkelGlobal);
    ASSERT_EQ(Befehle(w, Art::Bogen).size(), 1u);
    platform::RecordingCanvas g;
    ZeichneEinzellast(g, 85, 105, Einzellastart::Kraft, Kraftrichtung::GlobalY);
    EXPECT_TRUE(Befehle(g, Art::Bogen).empty());
    // Global y: a vertical red shaft ending at the middle of the bar.
    bool senkrecht = false;
    for (const auto& b : Befehle(g, Art::Linie))
        senkrecht = senkrecht || (b.stift.farbe == platform::clRed && b.z[0] == b.z[2] && b.z[1] < b.z[3]);
    EXPECT_TRUE(senkrecht);
}

// The red arrow of a sketch: its tail (start of the red shaft) and its tip (first point of the
// red head).
struct SkizzenPfeil {
    int tx = 0, ty = 0, sx = 0, sy = 0;
};
SkizzenPfeil RoterPfeil(const platform::RecordingCanvas& c)
{
    SkizzenPfeil p;
    platform::Farbe stift = platform::clBlack;
    for (const auto& b : c.Befehle()) {
        if (b.art == Art::Stift) stift = b.stift.farbe;
        if (b.art == Art::Linie && stift == platform::clRed) p.sx = b.z[0], p.sy = b.z[1];
        if (b.art == Art::Polygon && stift == platform::clRed) p.tx = b.z[0], p.ty = b.z[1];
    }
    return p;
}
int Vorzeichen(int v) { return (v > 0) - (v < 0); }

// A positive nodal force points the same way in the dialog's sketch as in the model drawing:
// against its axis, tail right of (F.x) or above (F.y) the node.
TEST_F(PlatzierTest, KnotenlastskizzeWieModellzeichnung)
{
    Knoten(0, 0);
    for (const int typ : {KnotenlastArt::KraftX, KnotenlastArt::KraftY}) {
        SCOPED_TRACE(typ);
        KnotenlastListe.Clear();
        TKnotenlast& k = KnotenlastListe.Add();
        k.Typ = typ;
        k.Wert1 = 20.0;
        k.Lastfall = 1;
        BerechneBildschirmKoordinaten(Ausschnitt);
        platform::RecordingCanvas modell;
        ZeichneKnotenlasten(modell, 0);
        platform::RecordingCanvas skizze;
        ZeichneKnotenlastBild(skizze, 65, 65, typ);
        const SkizzenPfeil p = RoterPfeil(skizze);
        EXPECT_EQ(Vorzeichen(p.sx - p.tx), Vorzeichen(k.x2Pix - k.x1Pix));
        EXPECT_EQ(Vorzeichen(p.sy - p.ty), Vorzeichen(k.y2Pix - k.y1Pix));
        EXPECT_NE(std::abs(p.sx - p.tx) + std::abs(p.sy - p.ty), 0);
        // The whole arrow stays inside the 65-pixel picture.
        EXPECT_TRUE(p.sx >= 0 && p.sx < 65 && p.sy >= 0 && p.sy < 65);
    }
    EXPECT_GT(RoterPfeil([] {
                  platform::RecordingCanvas c;
                  ZeichneKnotenlastBild(c, 65, 65, KnotenlastArt::KraftX);
                  return c;
              }()).sx,
              32); // F.x: tail to the right
}

// The single-load sketch: a positive force in global x or along the bar points against the
// axis, its tip on the bar; global y points down, local y towards the bar from the upper left.
TEST_F(PlatzierTest, EinzellastskizzeGegenDieAchse)
{
    struct Fall {
        int richtung, dx, dy; // sign of tail − tip
    };
    for (const Fall f : {Fall{Kraftrichtung::GlobalX, 1, 0}, Fall{Kraftrichtung::GlobalY, 0, -1},
                         Fall{Kraftrichtung::LokalX, 1, -1}, Fall{Kraftrichtung::LokalY, -1, -1}}) {
        SCOPED_TRACE(f.richtung);
        platform::RecordingCanvas c;
        ZeichneEinzellast(c, 85, 105, Einzellastart::Kraft, f.richtung);
        const SkizzenPfeil p = RoterPfeil(c);
        EXPECT_EQ(Vorzeichen(p.sx - p.tx), f.dx);
        EXPECT_EQ(Vorzeichen(p.sy - p.ty), f.dy);
    }
}

} // namespace
} // namespace rahmex::test
