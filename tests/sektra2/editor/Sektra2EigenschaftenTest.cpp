#include "EditorFixture.h"
#include "TestMaterialien.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Bearbeitungshilfen.h"
#include "sektra2/editor/Dialogpfeile.h"
#include "sektra2/editor/DoppeltesPolygon.h"
#include "sektra2/editor/Eigenschaftsdialoge.h"
#include "sektra2/editor/Sektra2Lastdialoge.h"
#include "sektra2/editor/Parameterdialog.h"
#include "sektra2/editor/Polygondialoge.h"

#include <cmath>
#include <numbers>

namespace sektra2::test {
namespace {

class Eigenschaften : public EditorTest {
protected:
    void Quadrat(double y0 = 0.0)
    {
        const int a = Punkt(y0, 0), b = Punkt(y0 + 1, 0), c = Punkt(y0 + 1, 1), d = Punkt(y0, 1);
        Polygon({a, b, c, d});
    }
};

TEST_F(Eigenschaften, PolygonEinzelnZeigenBearbeitenUndUndo)
{
    Material(30e6, true);
    Material(35e6, true);
    Quadrat();
    GruppenListe[0].QueMark = true;
    const QueEigenAnzeige a = QueEigenZeigen();
    EXPECT_EQ(a.Titel, "Polygon Nr.: 1");
    ASSERT_EQ(a.Zeilen.size(), 4u);
    EXPECT_EQ(a.Zeilen[2].Pkt, "   2");
    EXPECT_EQ(a.Zeilen[2].Y, "1");
    // Insert a new point below row 1 and remove row 3: (0,0), (1,0), (1.5,0.5), (0,1).
    QueEigenEingabe e;
    e.Zeilen = a.Zeilen;
    ASSERT_TRUE(QueEigenEinfuegen(e.Zeilen, 1, true));
    e.Zeilen[2].Y = "1.5";
    e.Zeilen[2].Z = "0.5";
    QueEigenEntfernen(e.Zeilen, 3);
    e.MatNr = 1;
    // A recess polygon over nothing of its material is refused; a solid one is made.
    e.Polygonart = Polygonarten::Aussparung;
    EXPECT_FALSE(QueEigenAnwenden(e));
    e.Polygonart = Polygonarten::Voll;
    ASSERT_TRUE(QueEigenAnwenden(e));
    const TGruppe& g = GruppenListe[0];
    EXPECT_EQ(g.AnzahlEcken(), 4);
    EXPECT_EQ(g.NrPkt[3], 4);
    EXPECT_EQ(PktListe[4].yReal, 1.5);
    EXPECT_EQ(g.MatNr, 1);
    EXPECT_EQ(g.Polygonart, Polygonarten::Voll);
    Rueckgaengig();
    EXPECT_EQ(PktListe.Count(), 4);
    EXPECT_EQ(GruppenListe[0].MatNr, 0);
    EXPECT_EQ(GruppenListe[0].NrPkt[3], 2);
}

TEST_F(Eigenschaften, PolygonHoechstensHundertMindestensDreiPunkte)
{
    Quadrat();
    GruppenListe[0].QueMark = true;
    std::vector<QueEigenZeile> z(100);
    EXPECT_FALSE(QueEigenEinfuegen(z, 0, false));
    EXPECT_EQ(z.size(), 100u);
    QueEigenEntfernen(z, 0);
    EXPECT_TRUE(QueEigenEinfuegen(z, 0, false));
    // Removing rows down to two corners: OK refuses, no undo step.
    QueEigenEingabe e;
    e.Zeilen = QueEigenZeigen().Zeilen;
    QueEigenEntfernen(e.Zeilen, 0);
    QueEigenEntfernen(e.Zeilen, 0);
    const int undo = UndoZaehler;
    EXPECT_FALSE(QueEigenAnwenden(e));
    EXPECT_EQ(UndoZaehler, undo);
    EXPECT_EQ(GruppenListe[0].AnzahlEcken(), 4);
    // A row naming a point that does not exist.
    e.Zeilen = QueEigenZeigen().Zeilen;
    e.Zeilen[0].Pkt = "  77";
    EXPECT_EQ(PruefeQueEigen(e).size(), 1u);
}

TEST_F(Eigenschaften, MehrerePolygoneBehaltenIhreWerte)
{
    Material(30e6, true);
    Material(35e6, true);
    Quadrat();
    Quadrat(2.0);
    GruppenListe[1].MatNr = 1;
    GruppenListe[1].ky = 0.5;
    for (auto& g : GruppenListe) g->QueMark = true;
    const QueEigenAnzeige a = QueEigenZeigen();
    EXPECT_EQ(a.Titel, "Polygone  1, 2");
    EXPECT_EQ(a.MatNr, -1);
    EXPECT_EQ(a.Polygonart, Polygonarten::Voll);
    EXPECT_EQ(a.ky, Unterschiedlich);
    EXPECT_EQ(a.Eps0, 0.0);
    VordehnungEps0 = 0.25;
    VordehnungKy = a.ky;
    VordehnungKz = a.kz;
    QueEigenEingabe e;
    e.Polygonart = a.Polygonart;
    ASSERT_TRUE(QueEigenAnwenden(e));
    EXPECT_EQ(GruppenListe[0].MatNr, 0);
    EXPECT_EQ(GruppenListe[1].MatNr, 1);
    EXPECT_EQ(GruppenListe[1].ky, 0.5);
    EXPECT_EQ(GruppenListe[0].Eps0, 0.25);
    EXPECT_EQ(GruppenListe[1].Eps0, 0.25);
    EXPECT_EQ(QueEigenKopierText().substr(0, 10), "0   0\r\n1  ");
}

TEST_F(Eigenschaften, PunkteMehrfachauswahl)
{
    Material(200e6, false);
    Punkt(0.1, 0.2, 2.01, 1);
    Punkt(0.3, 0.2, 2.01, 1);
    Punkt(0.5, 0.2, 3.14, 1);
    BewGrListe[1].MatNr = 0;
    SelPunkte = {0, 1, 2};
    const KnKoordAnzeige a = KnKoordZeigen();
    EXPECT_EQ(a.Titel, "Punkte (3 Stk): 0, 1, 2");
    EXPECT_EQ(a.QueFlaeche, "");
    EXPECT_EQ(a.QueGesamt, "7,16");
    EXPECT_EQ(a.PktY, "");
    EXPECT_EQ(a.PktZ, "0,2");
    EXPECT_EQ(a.Punktart, Punktarten::Bewehrungspunkt);
    EXPECT_EQ(a.BewGr, 1);
    EXPECT_EQ(a.MatNr, 0);
    EXPECT_EQ(FlaecheAusGesamt("10", 4), "2,5");
    // OK with only a new material: the group's material changes and nothing else.
    Material(210e6, false);
    KnKoordEingabe e;
    e.PktZ = a.PktZ;
    e.Punktart = a.Punktart;
    e.BewGr = a.BewGr;
    e.MatNr = 1;
    ASSERT_TRUE(KnKoordAnwenden(e));
    EXPECT_EQ(BewGrListe[1].MatNr, 1);
    EXPECT_EQ(PktListe[0].yReal, 0.1);
    EXPECT_EQ(PktListe[2].Flaeche, 3.14);
    EXPECT_EQ(BewGrListe[0].MatNr, -1);
    // "Polygonpunkt" turns the bars into polygon points; undo brings them back.
    e.Punktart = Punktarten::Polygonpunkt;
    ASSERT_TRUE(KnKoordAnwenden(e));
    EXPECT_EQ(PktListe[1].BewGr, 0);
    EXPECT_EQ(PktListe[1].Flaeche, 0.0);
    Rueckgaengig();
    EXPECT_EQ(PktListe[1].BewGr, 1);
    EXPECT_EQ(PktListe[1].Flaeche, 2.01);
}

// A field typed with no number is refused, naming it, not read as 0: a bar's area or place would go
// without a word. A blank field keeps each point's own.
TEST_F(Eigenschaften, PunktfelderOhneZahlVerweigert)
{
    Material(200e6, false);
    Punkt(0.1, 0.2, 2.01, 1);
    BewGrListe[1].MatNr = 0;
    SelPunkte = {0};
    const KnKoordAnzeige a = KnKoordZeigen();
    EXPECT_EQ(PruefeKnKoord(KnKoordEingabe{"abc", a.PktZ, a.Punktart, "nan", a.BewGr, a.MatNr}),
              (std::vector<std::string>{"y: \"abc\" ist keine Zahl", "Fläche: \"nan\" ist keine Zahl"}));
    EXPECT_FALSE(KnKoordAnwenden(KnKoordEingabe{a.PktY, "-inf", a.Punktart, a.QueFlaeche, a.BewGr, a.MatNr}));
    bool aufgezeichnet = false;
    KnKoordRechnen(KnKoordEingabe{a.PktY, a.PktZ, a.Punktart, "2,5 cm", a.BewGr, a.MatNr}, aufgezeichnet);
    EXPECT_EQ(PktListe[0].Flaeche, 2.01);
    EXPECT_EQ(PktListe[0].zReal, 0.2);
    EXPECT_TRUE(KnKoordAnwenden(KnKoordEingabe{"", "", a.Punktart, "3,5", a.BewGr, a.MatNr}));
    EXPECT_EQ(PktListe[0].Flaeche, 3.5);
    EXPECT_EQ(PktListe[0].yReal, 0.1);
}

// The diameter shown beside the area is the area's own: pi d²/400 = A (d in mm, A in cm²), with
// the sign of a recess; blank where the selected points' areas differ, as the area is.
TEST_F(Eigenschaften, PunktdurchmesserGehoertZurFlaeche)
{
    Material(200e6, false);
    const double pi = std::numbers::pi;
    const int zwanzig = Punkt(0.1, 0.2, pi, 1);     // d = 20 mm
    const int krumm = Punkt(0.3, 0.2, 1.5, 1);      // d = 20 sqrt(1.5/pi) = 13.8198 mm
    const int gleich = Punkt(0.5, 0.2, 1.5, 1);
    const int loch = Punkt(0.7, 0.2, -pi / 4, 1);   // a recess of d = 10 mm
    BewGrListe[1].MatNr = 0;
    struct Fall {
        std::vector<int> sel;
        double durchmesser;   // NaN: blank
    };
    for (const Fall& f : {Fall{{zwanzig}, 20.0}, Fall{{krumm}, 20.0 * std::sqrt(1.5 / pi)}, Fall{{loch}, -10.0},
                          Fall{{krumm, gleich}, 20.0 * std::sqrt(1.5 / pi)}, Fall{{zwanzig, krumm}, std::nan("")}}) {
        SelPunkte = f.sel;
        const KnKoordAnzeige a = KnKoordZeigen();
        SCOPED_TRACE(a.Titel);
        EXPECT_EQ(a.Anzahl, static_cast<int>(f.sel.size()));
        if (std::isnan(f.durchmesser)) {
            EXPECT_EQ(a.QueFlaeche, "");
            EXPECT_EQ(a.QueDurchm, "");
            continue;
        }
        const double d = TextZuZahl(a.QueDurchm);
        EXPECT_NEAR(d, f.durchmesser, 1e-6);
        EXPECT_NEAR(std::copysign(pi * d * d / 400.0, d), TextZuZahl(a.QueFlaeche), 1e-6);
    }
}

// The total follows a typed area: the area times the selected points (2 decimals); a blank area
// keeps each point's own and so the total shown; no number, no total.
TEST_F(Eigenschaften, GesamtflaecheAusFlaeche)
{
    struct Fall {
        const char* flaeche;
        int anzahl;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{"2,5", 3, "7,5"}, Fall{"2.5", 2, "5"}, Fall{"3,14159265", 1, "3,14"},
                          Fall{"-0,785", 2, "-1,57"}, Fall{"1e1", 4, "40"}, Fall{"  ", 3, "7,16"}, Fall{"", 3, "7,16"},
                          Fall{"abc", 3, ""}, Fall{"nan", 2, ""}, Fall{"-inf", 2, ""}, Fall{"2,5 cm", 2, ""}}) {
        SCOPED_TRACE(f.flaeche);
        EXPECT_EQ(GesamtAusFlaeche(f.flaeche, f.anzahl, "7,16"), f.erwartet);
    }
    // Typed back as a total, the area per point comes again.
    EXPECT_EQ(FlaecheAusGesamt(GesamtAusFlaeche("2,5", 3, ""), 3), "2,5");
}

// The diameter and the total area typed with no number are refused as the area is, naming the
// field, by OK and by apply-and-recompute alike: the area they left at 0 is not taken, no undo step
// is recorded. A blank one is no fault.
TEST_F(Eigenschaften, DurchmesserUndGesamtOhneZahlVerweigert)
{
    Material(200e6, false);
    Punkt(0.1, 0.2, 2.01, 1);
    BewGrListe[1].MatNr = 0;
    SelPunkte = {0};
    const KnKoordAnzeige a = KnKoordZeigen();
    struct Fall {
        bool englisch;
        bool durchmesser;   // else the total
        const char* text;
        const char* fehler;
    };
    for (const Fall& f : {Fall{false, true, "abc", "Durchmesser: \"abc\" ist keine Zahl"},
                          Fall{false, true, "nan", "Durchmesser: \"nan\" ist keine Zahl"},
                          Fall{true, true, "-inf", "Diameter: \"-inf\" is not a number"},
                          Fall{false, false, "abc", "gesamte Querschnittsfläche: \"abc\" ist keine Zahl"},
                          Fall{false, false, "-inf", "gesamte Querschnittsfläche: \"-inf\" ist keine Zahl"},
                          Fall{true, false, "nan", "total area: \"nan\" is not a number"}}) {
        SCOPED_TRACE(f.text);
        SpracheEnglisch = f.englisch;
        // What the field left in the area: 0.
        KnKoordEingabe e{a.PktY, a.PktZ, a.Punktart, "0", a.BewGr, a.MatNr, "16", "2,01"};
        (f.durchmesser ? e.QueDurchm : e.QueGesamt) = f.text;
        EXPECT_EQ(PruefeKnKoord(e), std::vector<std::string>{f.fehler});
        const int undo = UndoZaehler;
        EXPECT_FALSE(KnKoordAnwenden(e));
        bool aufgezeichnet = false;
        EXPECT_FALSE(KnKoordRechnen(e, aufgezeichnet));
        EXPECT_FALSE(aufgezeichnet);
        EXPECT_EQ(UndoZaehler, undo);
        EXPECT_EQ(PktListe[0].Flaeche, 2.01);
    }
    SpracheEnglisch = false;
    // Blank: no fault; the area typed is taken.
    bool aufgezeichnet = false;
    EXPECT_TRUE(KnKoordRechnen(KnKoordEingabe{a.PktY, a.PktZ, a.Punktart, "3,5", a.BewGr, a.MatNr, "", ""}, aufgezeichnet));
    EXPECT_EQ(PktListe[0].Flaeche, 3.5);
}

TEST_F(Eigenschaften, PunkteZweierGruppenUndRechnen)
{
    Punkt(0.1, 0.2, 1.0, 1);
    Punkt(0.3, 0.2);
    BewGrListe.Add().Eps0 = 1.0;
    SelPunkte = {0, 1};
    const KnKoordAnzeige a = KnKoordZeigen();
    EXPECT_FALSE(a.Punktart);
    EXPECT_EQ(a.BewGr, 0);
    EXPECT_EQ(VordehnungKy, Unterschiedlich);
    // Apply and recompute: one undo step at the first use only.
    KnKoordEingabe e;
    e.PktZ = "0.5";
    bool aufgezeichnet = false;
    const int undo = UndoZaehler;
    KnKoordRechnen(e, aufgezeichnet);
    KnKoordRechnen(e, aufgezeichnet);
    EXPECT_EQ(UndoZaehler, undo + 1);
    EXPECT_EQ(PktListe[1].zReal, 0.5);
    EXPECT_TRUE(AenderungsStatus == 1 || AenderungsStatus == 3);
    Rueckgaengig();
    EXPECT_EQ(PktListe[1].zReal, 0.2);
}

TEST_F(Eigenschaften, LastfallDialog)
{
    LastListe[0].N = 10.0;
    LastListe.Add().My = 5.0;
    LastListe.Add();   // all zero
    AktLast = &LastListe[1];
    BelastungZeigen();
    EXPECT_EQ(DialogLastfallNr, 1);
    LastfallFelder f = BelastungFelder();
    EXPECT_EQ(f.My, "5");
    // OK with the second shown drops the trailing zero load case.
    BelastungOK(f);
    EXPECT_EQ(LastListe.Count(), 2);
    EXPECT_EQ(AktLastfallNr, 1);
    Rueckgaengig();
    EXPECT_EQ(LastListe.Count(), 3);
    // Stepping to 4 with three adds one; OK there keeps it; back at 2 it is dropped.
    AktLast = &LastListe[0];
    BelastungZeigen();
    f = BelastungFelder();
    BelastungNummer(4, f);
    EXPECT_EQ(LastListe2.Count(), 4);
    f = BelastungFelder();
    f.BzgPkt = 3;
    BelastungOK(f);
    EXPECT_EQ(LastListe.Count(), 4);
    EXPECT_EQ(LastListe[3].BzgPkt, 3);
    AktLast = &LastListe[0];
    BelastungZeigen();
    f = BelastungFelder();
    BelastungNummer(2, f);
    BelastungOK(BelastungFelder());
    EXPECT_EQ(LastListe.Count(), 2);
}

TEST_F(Eigenschaften, LastgitterTypUndLeereListe)
{
    std::vector<LastZeile> z{{"100", "2,5", "", "4", "0", "0"}, {"1", "", "", "", "", ""}, {"", "", "", "2", "1", "1"},
                             {"5", "", "", "", "", ""}};
    ASSERT_TRUE(BelastungListeAnwenden(z));
    ASSERT_EQ(LastListe.Count(), 3);
    EXPECT_EQ(LastListe[0].BzgPkt, 4);
    EXPECT_EQ(LastListe[0].My, 2.5);
    EXPECT_EQ(LastListe[1].BzgPkt, 1);
    EXPECT_EQ(LastListe[2].BzgPkt, 1);
    // Undo restores the load cases before (the step is recorded first).
    Rueckgaengig();
    ASSERT_EQ(LastListe.Count(), 1);
    EXPECT_EQ(LastListe[0].N, 0.0);
    // A Typ that is no whole number is refused naming its row.
    const int undo = UndoZaehler;
    z[1][3] = "2.5";
    EXPECT_EQ(PruefeBelastungListe(z), std::vector<std::string>{"Zeile 2: Der Typ muss eine ganze Zahl von 1 bis 4 sein!"});
    EXPECT_FALSE(BelastungListeAnwenden(z));
    EXPECT_EQ(UndoZaehler, undo);
    // So is a whole number outside 1..4, which would be taken as another kind.
    for (const char* typ : {"0", "9", "-1", "5"}) {
        z[1][3] = typ;
        EXPECT_EQ(PruefeBelastungListe(z), std::vector<std::string>{"Zeile 2: Der Typ muss eine ganze Zahl von 1 bis 4 sein!"})
            << typ;
    }
    EXPECT_FALSE(BelastungListeAnwenden(z));
    EXPECT_EQ(UndoZaehler, undo);
    // No row with a force keeps one empty load case.
    ASSERT_TRUE(BelastungListeAnwenden({LastZeile{"", "", "", "3", "1", "1"}}));
    ASSERT_EQ(LastListe.Count(), 1);
    EXPECT_EQ(AktLast, &LastListe[0]);
    EXPECT_EQ(BelastungListeZeilen()[0][3], "1");
}

TEST_F(Eigenschaften, LastgitterNenntJedeFalscheZelle)
{
    // "abc" and "4oo" are no numbers; a reference by coordinates needs both; a missing force is 0.
    const std::vector<LastZeile> z{{"10", "4oo", "", "1", "", ""}, {"abc", "", "", "", "", ""}, {"", "", "", "", "", ""},
                                   {"1", "", "", "4", "0,5", ""}, {"", "", "-3", "2", "x", ""}};
    EXPECT_EQ(PruefeBelastungListe(z), (std::vector<std::string>{"Zeile 1, My: \"4oo\" ist keine Zahl",
                                                                 "Zeile 2, N: \"abc\" ist keine Zahl", "Zeile 4, z: kein Wert",
                                                                 "Zeile 5, y: \"x\" ist keine Zahl"}));
    const int undo = UndoZaehler;
    EXPECT_FALSE(BelastungListeAnwenden(z));
    EXPECT_EQ(UndoZaehler, undo);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_NE(dialoge.Protokoll()[0].text.find("Zeile 5, y"), std::string::npos);
    // The single load case: empty fields are named, coordinates only with the reference by them.
    LastfallFelder f{"", "2", "1e", "", "", 3};
    EXPECT_EQ(PruefeLastfall(f), (std::vector<std::string>{"N: kein Wert", "Mz: \"1e\" ist keine Zahl"}));
    f = {"0", "0", "0", "", "1,5", 4};
    EXPECT_EQ(PruefeLastfall(f), std::vector<std::string>{"y: kein Wert"});
    SpracheEnglisch = true;
    EXPECT_EQ(PruefeBelastungListe({LastZeile{"1", "2x", "", "", "", ""}}),
              std::vector<std::string>{"Row 1, My: \"2x\" is not a number"});
    SpracheEnglisch = false;
}

// The grid's paint box: a grey shaft from the legend side bent up to a filled head whose point
// touches the top edge; a box too small for the head stays empty.
TEST(Bezugspfeil, GrauerPfeilZumRaster)
{
    using platform::Zeichenbefehl;
    platform::RecordingCanvas c;
    ZeichneBezugspfeil(c, 40, 60);
    const auto& b = c.Befehle();
    ASSERT_EQ(b.size(), 5u) << c.Protokoll();
    const platform::Farbe grau = platform::RGB(128, 128, 128);
    EXPECT_EQ(b[0].art, Zeichenbefehl::Art::Stift);
    EXPECT_EQ(b[0].stift.farbe, grau);
    EXPECT_EQ(b[0].stift.breite, 2);
    EXPECT_EQ(b[1].art, Zeichenbefehl::Art::Polylinie);
    EXPECT_EQ(b[1].z, (std::vector<int>{0, 45, 20, 45, 20, 6}));
    EXPECT_EQ(b[3].art, Zeichenbefehl::Art::Buerste);
    EXPECT_EQ(b[3].buerste, (platform::Buerste{grau, platform::BuersteStil::Solid}));
    EXPECT_EQ(b[4].art, Zeichenbefehl::Art::Polygon);
    EXPECT_EQ(b[4].z, (std::vector<int>{14, 6, 20, 0, 26, 6}));
    for (auto [w, h] : {std::pair{12, 60}, {40, 12}, {0, 0}}) {
        platform::RecordingCanvas leer;
        ZeichneBezugspfeil(leer, w, h);
        EXPECT_TRUE(leer.Befehle().empty()) << w << " x " << h;
    }
}

// The "Details" pictures: a black triangle pointing down or up inside the square.
TEST(Detailspfeil, UntenUndOben)
{
    struct Fall {
        bool oben;
        std::vector<int> ecken;
    };
    for (const Fall& f : {Fall{false, {4, 4, 11, 4, 8, 11}}, Fall{true, {4, 11, 11, 11, 8, 4}}}) {
        platform::RecordingCanvas c;
        ZeichneDetailspfeil(c, 16, f.oben);
        ASSERT_EQ(c.Befehle().size(), 3u) << c.Protokoll();
        EXPECT_EQ(c.Befehle()[1].buerste.farbe, platform::clBlack);
        EXPECT_EQ(c.Befehle()[2].art, platform::Zeichenbefehl::Art::Polygon);
        EXPECT_EQ(c.Befehle()[2].z, f.ecken);
    }
    platform::RecordingCanvas leer;
    ZeichneDetailspfeil(leer, 3, true);
    EXPECT_TRUE(leer.Befehle().empty());
}

// Limits that would put the pole of an EC2 law of the section inside its range are refused,
// with the material and the strain of the pole: f.c = 38 N/mm², eps.c1 = −2.2 ‰, E.c = 22000
// N/mm² give k = 1.4011 and the pole at −2.2 / (2 − k) = −3.6731 ‰.
TEST_F(Eigenschaften, GrenzdehnungenVorDerPolstelleEinesEC2Gesetzes)
{
    for (const bool beton : {true, false}) {
        SCOPED_TRACE(beton ? "Beton" : "Stahl");
        BaustoffListe.Clear();
        Material(210000.0, false);
        BaustoffListe.Add() = testmat::EC2Weich(22000.0, beton);
        struct Fall {
            const char* grenze;
            const char* fehler;  // "" for none
        };
        const Fall faelle[] = {{"-3,5", ""},
                               {"-3,6", ""},
                               {"-3,673", ""},
                               {"-3,674", "-3,674"},
                               {"-4", "-4"},
                               {"-10", "-10"}};
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.grenze);
            ParameterEingabe e = ParameterEC2(ParameterZeigen());
            e.Edit6 = "-2";
            e.Edit5 = beton ? f.grenze : "-3,5";
            e.Edit8 = beton ? "-5" : f.grenze;
            const std::vector<std::string> fehler = PruefeGrenzdehnungen(e);
            if (*f.fehler == '\0') {
                EXPECT_TRUE(fehler.empty()) << fehler.front();
                continue;
            }
            EXPECT_EQ(fehler, std::vector<std::string>{"Baustoff C30 weich: der Nenner des Gesetzes nach EC2 wird bei "
                                                       "eps = -3,673 mm/m Null, vor der Bruchdehnung von " +
                                                       std::string(f.fehler) + " mm/m!"});
            const double vorher = beton ? EpsBetonDruck : EpsStahlDruck;
            EXPECT_FALSE(ParameterOK(e));
            EXPECT_EQ(beton ? EpsBetonDruck : EpsStahlDruck, vorher);
        }
    }
}

TEST_F(Eigenschaften, ParameterPruefung)
{
    ParameterEingabe e = ParameterEC2(ParameterZeigen());
    EXPECT_TRUE(PruefeGrenzdehnungen(e).empty());
    EXPECT_FALSE(BetonZugFrageNoetig(e));   // 25 and 100
    e.Edit9 = "99";
    EXPECT_TRUE(BetonZugFrageNoetig(e));
    e.Edit5 = "-3,5";
    e.Edit6 = "-4";
    EXPECT_EQ(PruefeGrenzdehnungen(e).size(), 1u);
    // Positive compressive strains and a negative steel strain: four lines after the centric one.
    e.Edit5 = "1";
    e.Edit6 = "1.5";
    e.Edit8 = "2";
    e.Edit7 = "-1";
    EXPECT_EQ(PruefeGrenzdehnungen(e).size(), 4u);
    e.Edit6 = "0.2";
    EXPECT_EQ(PruefeGrenzdehnungen(e).size(), 5u);
    // Ratios: min below 0 or not below max.
    e = ParameterEC2(ParameterZeigen());
    e.Edit3 = "-0.1";
    EXPECT_EQ(PruefeGrenzdehnungen(e).size(), 1u);
    e.Edit3 = "10";
    e.Edit4 = "10";
    EXPECT_EQ(PruefeGrenzdehnungen(e).size(), 1u);
    EXPECT_EQ(BetonZugAusStahl("-2,5"), "10");
    // A refused OK changes nothing; "Als Standard" records a step and stores the standard.
    const int undo = UndoZaehler;
    EXPECT_FALSE(ParameterOK(e));
    EXPECT_EQ(UndoZaehler, undo);
    e = ParameterEC2(ParameterZeigen());
    e.Edit7 = "20";
    ASSERT_TRUE(ParameterAlsStandard(e));
    EXPECT_EQ(UndoZaehler, undo + 1);
    EXPECT_EQ(EpsStahlZug, 20.0);
    EXPECT_EQ(StandardParameter[4], 20.0);
    EXPECT_EQ(StandardParameter[3], 100.0);
}

// OK, "Als Standard", and "Als Standard" then OK in one showing: one undo step each, which
// brings back all eight values; redo brings the new ones again.
TEST_F(Eigenschaften, ParameterUndoEinSchritt)
{
    enum class Weg { OK, Standard, StandardDannOK };
    for (const Weg weg : {Weg::OK, Weg::Standard, Weg::StandardDannOK}) {
        SCOPED_TRACE(static_cast<int>(weg));
        NeuerQuerschnitt();
        ParameterEingabe alt = ParameterDIN1045(ParameterZeigen());
        alt.MaxIterationen = 80;
        alt.Edit3 = "0,3";
        alt.Edit4 = "8";
        ASSERT_TRUE(ParameterOK(alt));
        const ParameterEingabe vorher = ParameterZeigen();
        const int undo = UndoZaehler;

        ParameterEingabe neu = ParameterEC2(vorher);
        neu.MaxIterationen = 120;
        neu.Edit3 = "1";
        neu.Edit4 = "4";
        neu.Edit6 = "-2,2";
        if (weg == Weg::OK) {
            ASSERT_TRUE(ParameterOK(neu));
        } else {
            ASSERT_TRUE(ParameterAlsStandard(neu));
        }
        if (weg == Weg::StandardDannOK) {
            ASSERT_TRUE(ParameterOK(neu, true));
        }
        EXPECT_EQ(UndoZaehler, undo + 1);
        EXPECT_EQ(EpsStahlZug, 25.0);
        EXPECT_EQ(MaxIterationen, 120);

        Rueckgaengig();
        const ParameterEingabe zurueck = ParameterZeigen();
        EXPECT_EQ(zurueck.MaxIterationen, 80);
        for (auto f : {&ParameterEingabe::Edit3, &ParameterEingabe::Edit4, &ParameterEingabe::Edit5,
                       &ParameterEingabe::Edit6, &ParameterEingabe::Edit7, &ParameterEingabe::Edit8,
                       &ParameterEingabe::Edit9})
            EXPECT_EQ(zurueck.*f, vorher.*f);
        EXPECT_EQ(EpsStahlZug, 5.0);
        EXPECT_EQ(BewehrungMin, 0.3);
        Wiederherstellen();
        EXPECT_EQ(EpsBetonZentrisch, -2.2);
        EXPECT_EQ(BewehrungMax, 4.0);
        EXPECT_EQ(MaxIterationen, 120);
    }
}

TEST_F(Eigenschaften, PolygonStartVordehnungSelektieren)
{
    EXPECT_EQ(PruefePolyNeu(-1).size(), 2u);
    EXPECT_FALSE(PolyNeuStarten(0, 1));
    EXPECT_EQ(UndoZaehler, 0);
    Material(30e6, true);
    Quadrat();
    VordehnungKy = 0.1;
    ASSERT_TRUE(PolyNeuStarten(0, 0));
    EXPECT_EQ(GruppenListe.Count(), 2);
    EXPECT_EQ(GruppenListe[1].ky, 0.1);
    EXPECT_EQ(Werkzeug, Werkzeuge::NeuesPolygon);
    // Prestrain dialog: the marker shows an empty field and stays; an emptied field becomes 0.
    VordehnungEps0 = 0.0;
    VordehnungKy = Unterschiedlich;
    VordehnungKz = 2.0;
    VordehnungEingabe v = VordehnungZeigen({});
    EXPECT_EQ(v.ky, "");
    EXPECT_EQ(VordehnungTestText(v), "eps(y,z) = Fehlender Wert der Dehnungsebene!");
    v.kz = "";
    VordehnungUebernehmen(v);
    EXPECT_EQ(VordehnungKy, Unterschiedlich);
    EXPECT_EQ(VordehnungKz, 0.0);
    v = {"1", "2", "0,5", "1", "2"};
    EXPECT_EQ(VordehnungTestText(v), "eps(y,z) = 4 mm/m");
    // Group lists: trailing empty groups go, never below two.
    Punkt(0.5, 0.5, 1.0, 2);
    BewGrListe.Add();
    BewGrListe.Add();
    BewGrListe[2].MatNr = 0;
    const auto zeilen = SelektierenGruppenZeilen();
    EXPECT_EQ(BewGrListe.Count(), 3);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0], " 0  4 - Polygonpunkte");
    EXPECT_EQ(zeilen[1], " 1  0 - Material nicht gewählt");
    SelektiereGruppen({true, false, false});
    EXPECT_EQ(SelPunkte, (PunktAuswahl{0, 1, 2, 3}));
    SelektiereGruppen({false, false, true});
    EXPECT_EQ(SelPunkte, (PunktAuswahl{4}));
    SelektiereAlles();
    EXPECT_EQ(SelPunkte.size(), 5u);
    EXPECT_TRUE(GruppenListe[0].QueMark);
    DeselektiereAlles();
    EXPECT_TRUE(SelPunkte.empty());
    EXPECT_EQ(SelektierenPolygonZeilen()[0], " 0  4 - ");
}

TEST_F(Eigenschaften, AussparungenZweimal)
{
    Material(30e6, true);
    Material(200e6, false);
    Quadrat();
    Punkt(0.2, 0.2, 2.0, 1);
    Punkt(0.8, 0.2, 3.0, 1);
    Punkt(0.8, 0.2, 1.0, 1);   // two bars at one place
    Punkt(5.0, 5.0, 1.0, 1);   // outside every polygon
    BewGrListe[1].MatNr = 1;
    dialoge.Antworte(platform::mrYes);
    const std::string b = ErzeugeAussparungen();
    EXPECT_EQ(b, "Punkt 6 und Punkt 5 wurden nicht berücksichtigt.\r\nEs wurden 1 Aussparungen erzeugt.");
    ASSERT_EQ(PktListe.Count(), 9);
    EXPECT_EQ(PktListe[8].Flaeche, -2.0);
    EXPECT_EQ(PktListe[8].BewGr, 2);
    EXPECT_EQ(BewGrListe[2].MatNr, 0);
    EXPECT_EQ(BewGrListe[2].Anzahl, 1);
    // Twice adds nothing.
    dialoge.Antworte(platform::mrYes);
    EXPECT_EQ(ErzeugeAussparungen(), "Punkt 6 und Punkt 5 wurden nicht berücksichtigt.\r\nEs wurden keine Aussparungen erzeugt!");
    EXPECT_EQ(PktListe.Count(), 9);
    EXPECT_EQ(BewGrListe.Count(), 3);
    // Declined: nothing and no undo step.
    const int undo = UndoZaehler;
    dialoge.Antworte(platform::mrNo);
    EXPECT_EQ(ErzeugeAussparungen(), "");
    EXPECT_EQ(UndoZaehler, undo);
    Rueckgaengig();
    Rueckgaengig();
    EXPECT_EQ(PktListe.Count(), 8);
}

} // namespace
} // namespace sektra2::test
