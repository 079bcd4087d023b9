#include "EditorFixture.h"

#include "sektra2/editor/Bearbeitungshilfen.h"
#include "sektra2/editor/Bewehrungspanel.h"
#include "sektra2/editor/Eingabetabellen.h"
#include "sektra2/editor/Formdialoge.h"
#include "sektra2/editor/Punktdialoge.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

namespace sektra2::test {
namespace {

class Eingabe : public EditorTest {
protected:
    // The number of the last undo step and the section's sizes before a refusal.
    struct Stand {
        int undo = UndoZaehler;
        int punkte = PktListe.Count();
        int polygone = GruppenListe.Count();
        int gruppen = BewGrListe.Count();
    };
    static void Unveraendert(const Stand& s)
    {
        EXPECT_EQ(UndoZaehler, s.undo);
        EXPECT_EQ(PktListe.Count(), s.punkte);
        EXPECT_EQ(GruppenListe.Count(), s.polygone);
        EXPECT_EQ(BewGrListe.Count(), s.gruppen);
    }
};

TEST(Bewehrungspanel, DurchmesserUndFlaeche)
{
    struct Fall {
        double d;
        const char* flaeche;
        bool blau;
    };
    for (const Fall& f : {Fall{16, "2,010619", true}, Fall{-12, "-1,130973", false}, Fall{10.4, "0,849487", false},
                          Fall{25, "4,908739", true}, Fall{18, "2,54469", false}, Fall{0, "0", false}}) {
        EXPECT_EQ(FlaecheAusDurchmesser(f.d), f.flaeche) << f.d;
        EXPECT_EQ(IstStandardDurchmesser(f.d), f.blau) << f.d;
    }
    struct Rueck {
        double a;
        const char* d;
    };
    for (const Rueck& f : {Rueck{2, "15,957691"}, Rueck{2.01, "16"}, Rueck{-1.130973, "-12"}, Rueck{2.5, "17,841241"}})
        EXPECT_EQ(DurchmesserAusFlaeche(f.a), f.d) << f.a;
}

TEST(Bewehrungspanel, Rollbalken)
{
    // Ten clicks on the upper arrow from 10.4 give 20; the lower arrow never goes below 0.
    PanelRollbalken r;
    double d = 10.4;
    for (int i = 1; i <= 10; ++i) d = RolleDurchmesser(r, -i, d);
    EXPECT_EQ(d, 20.0);
    PanelRollbalken u;
    double k = 1.0;
    for (int i = 1; i <= 3; ++i) k = RolleDurchmesser(u, i, k);
    EXPECT_EQ(k, 0.0);
    // Reaching ±90 puts the bar back to ±1.
    PanelRollbalken w;
    w.Gemerkt = w.Position = -89;
    EXPECT_EQ(RolleDurchmesser(w, -90, 5.0), 6.0);
    EXPECT_EQ(w.Position, -1);
    // The area steps by 0.1 cm², below zero only where allowed.
    PanelRollbalken a;
    EXPECT_NEAR(RolleFlaeche(a, 1, 0.05, false), -0.05, 1e-12);
    PanelRollbalken b;
    EXPECT_EQ(RolleFlaeche(b, 1, 0.05, true), 0.0);
}

TEST(Eingabetabellen, FreieTabelle)
{
    struct Fall {
        const char* zeile;
        double y, z;
    };
    for (const Fall& f : {Fall{"1,5;2,5", 1.5, 2.5}, Fall{"1.5 2.5", 1.5, 2.5}, Fall{" 1.5\t\t 2.5 ", 1.5, 2.5},
                          Fall{"0.1 0.2 0.3", 0.1, 0.2}, Fall{"7", 0.0, 7.0}, Fall{"y=3 z=-4e-1", 3.0, -0.4}}) {
        const auto p = LeseTabellenzeile(f.zeile);
        ASSERT_TRUE(p) << f.zeile;
        EXPECT_NEAR(p->first, f.y, 1e-12) << f.zeile;
        EXPECT_NEAR(p->second, f.z, 1e-12) << f.zeile;
    }
    EXPECT_FALSE(LeseTabellenzeile("  ;; "));
    EXPECT_EQ(LeseFreieTabelle("0 0\r\n\r\n1 0\n1;1\r").size(), 3u);
}

TEST(Eingabetabellen, LastzeilenEinfuegenUndKopieren)
{
    const LastZeile a = ZerlegeLastzeile("10,5;-2,25;3;4;0,1;0,2");
    EXPECT_EQ(a, (LastZeile{"10,5", "-2,25", "3", "4", "0,1", "0,2"}));
    const LastZeile b = ZerlegeLastzeile("1 2 3 4 5 6 7");
    EXPECT_EQ(b[5], "6 7");
    const LastZeile c = ZerlegeLastzeile("\t100\t\t-20");
    EXPECT_EQ(c, (LastZeile{"100", "-20", "", "", "", ""}));
    EXPECT_EQ(ZerlegeLasttext("1\r\n2\r\n3\r\n", 2).size(), 2u);
    // Copy: empty cells as 0, decimal commas, rows without anything left out.
    const std::string t = LasttabelleText({LastZeile{"1.5", "", " -2 ", "1", "", ""}, LastZeile{}, LastZeile{"", "", "", "4", "0.25", ""}});
    EXPECT_EQ(t, "1,5\t0\t-2\t1\t0\t0\r\n0\t0\t0\t4\t0,25\t0\r\n");
    EXPECT_EQ(LasttabelleText({LastZeile{}}), "");
}

TEST(Eingabetabellen, FalscheZeilenUndZellenGenannt)
{
    EXPECT_TRUE(PruefeFreieTabelle("0 0\r\n\r\n1,5;2\ny=3 z=-4e-1\n").empty());
    EXPECT_EQ(PruefeFreieTabelle("0.1 0.2\n0.3 4oo\n\n7\n1 2 3\nabc def\n"),
              (std::vector<std::string>{"Zeile 2: \"0.3 4oo\" sind nicht zwei Zahlen y z",
                                        "Zeile 4: \"7\" sind nicht zwei Zahlen y z",
                                        "Zeile 5: \"1 2 3\" sind nicht zwei Zahlen y z",
                                        "Zeile 6: \"abc def\" sind nicht zwei Zahlen y z"}));
    // Grid rows: empty rows are skipped, a half-filled row names its empty cell.
    EXPECT_EQ(PruefePunktzellen({{"0.5", "0,5"}, {"", " "}, {"0.3", "4oo"}, {"", "0.7"}}),
              (std::vector<std::string>{"Zeile 3, z: \"4oo\" ist keine Zahl", "Zeile 4, y: kein Wert"}));
    struct Fall {
        const char* text;
        bool leer;
        const char* fehler;
    };
    for (const Fall& f : {Fall{" 1,5 ", false, ""}, Fall{"-2e3", false, ""}, Fall{"", true, ""}, Fall{" ", false, "r: kein Wert"},
                          Fall{"4oo", true, "r: \"4oo\" ist keine Zahl"}, Fall{"1.2.3", false, "r: \"1.2.3\" ist keine Zahl"}})
        EXPECT_EQ(Zahlfehler("r", f.text, f.leer), f.fehler) << f.text;
}

TEST_F(Eingabe, FalscheEingabenOhneUndoSchritt)
{
    Material(30e6, true);
    const Stand s;
    // Point list: one message naming every bad line; nothing made.
    NeuKnotenListeEingabe l;
    l.Text = "0 0\n0.3 4oo\n0.3\n";
    EXPECT_FALSE(NeuKnotenListeAnwenden(l));
    l.FreieTabelle = false;
    l.Zellen = {{"0.3", ""}};
    EXPECT_FALSE(NeuKnotenListeAnwenden(l));
    // Point, rectangle and circle: empty fields and a negative radius.
    NeuKnotenEingabe p;
    p.PktY = "0.1";
    EXPECT_EQ(NeuKnotenAnwenden(p), -1);
    RechteckDialogEingabe r;
    r.Y1 = "0";
    r.Z1 = "0";
    r.Y2 = "0.3";
    r.MatNr = 0;
    EXPECT_FALSE(RechteckAnwenden(r));
    KreisDialogEingabe k;
    k.Y = "0";
    k.Z = "0";
    k.Radius = "-0.2";
    k.MatNr = 0;
    EXPECT_FALSE(KreisAnwenden(k));
    k.Radius = "";
    EXPECT_FALSE(KreisAnwenden(k));
    Unveraendert(s);
    const auto& m = dialoge.Protokoll();
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[0].text, "Zeile 2: \"0.3 4oo\" sind nicht zwei Zahlen y z\r\nZeile 3: \"0.3\" sind nicht zwei Zahlen y z\r\n");
    EXPECT_EQ(m[1].text, "Zeile 1, z: kein Wert\r\n");
    EXPECT_EQ(m[2].text, "z: kein Wert\r\n");
    EXPECT_EQ(m[3].text, "z2: kein Wert\r\n");
    EXPECT_EQ(m[4].text, "Radius: -0.2 ist kleiner als Null\r\n");
    EXPECT_EQ(m[5].text, "Radius: kein Wert\r\n");
}

TEST_F(Eingabe, PunktMitDoppeltFrageUndUndo)
{
    Material(30e6, true);
    NeuKnotenEingabe e;
    e.PktY = "0,1";
    e.PktZ = "0.2";
    ASSERT_EQ(NeuKnotenAnwenden(e), 0);
    EXPECT_EQ(PktListe[0].yReal, 0.1);
    EXPECT_EQ(PktListe[0].BewGr, 0);
    // The same place again: No leaves no point and no undo step.
    const Stand s;
    dialoge.Antworte(platform::mrNo);
    EXPECT_EQ(NeuKnotenAnwenden(e), -1);
    Unveraendert(s);
    EXPECT_EQ(dialoge.Protokoll().back().text.rfind("An dieser Koordinate ist bereits ein Punkt vorhanden.", 0), 0u);
    // A bar in a group: the group gets the material and the prestrain values.
    e.PktY = "0.3";
    e.Bewehrung = true;
    e.QueDurchm = "16";
    e.QueFlaeche = "2.01";
    e.BewGr = 1;
    e.MatNr = 0;
    VordehnungEps0 = 0.5;
    ASSERT_EQ(NeuKnotenAnwenden(e), 1);
    EXPECT_EQ(PktListe[1].Flaeche, 2.01);
    EXPECT_EQ(BewGrListe[1].MatNr, 0);
    EXPECT_EQ(BewGrListe[1].Eps0, 0.5);
    Rueckgaengig();
    EXPECT_EQ(PktListe.Count(), 1);
    EXPECT_EQ(BewGrListe[1].MatNr, -1);
}

TEST_F(Eingabe, PunktVerweigerungenOhneUndoSchritt)
{
    const Stand s;
    NeuKnotenEingabe e;
    e.PktY = "0";
    e.PktZ = "0";
    e.Bewehrung = true;
    e.BewGr = 9;   // beyond the groups
    EXPECT_EQ(PruefeNeuKnoten(e).size(), 4u);
    EXPECT_EQ(NeuKnotenAnwenden(e), -1);
    Unveraendert(s);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Durchmesser: kein Wert\r\nFläche: kein Wert\r\n"
                                           "Sie haben kein Material ausgewählt !\r\nDie Bewehrungsgruppe 9 gibt es nicht!\r\n");
    // The group one past the last is made.
    Material(200e6, false);
    e.MatNr = 0;
    e.BewGr = 2;
    e.QueDurchm = "11.28";
    e.QueFlaeche = "1";
    ASSERT_EQ(NeuKnotenAnwenden(e), 0);
    EXPECT_EQ(BewGrListe.Count(), 3);
    EXPECT_EQ(BewGrListe[2].MatNr, 0);
}

// A coordinate or a bar area beyond what a section file may hold is refused where it is typed,
// named with its value in the dialog's language; nothing is made.
TEST_F(Eingabe, PunktJenseitsDerGrenzenOhneUndoSchritt)
{
    Material(200e6, false);
    const Stand s;
    NeuKnotenEingabe e;
    e.PktY = "2000000,5";
    e.PktZ = "-1000000";
    e.Bewehrung = true;
    e.QueDurchm = "1200";
    e.QueFlaeche = "11309,7";
    e.MatNr = 0;
    e.BewGr = 1;
    EXPECT_EQ(NeuKnotenAnwenden(e), -1);
    Unveraendert(s);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "y = 2000000,5 m liegt nicht zwischen -1000000 und 1000000 m!\r\n"
                                           "Fläche = 11309,7 cm² liegt nicht zwischen -10000 und 10000 cm²!\r\n");
    SpracheEnglisch = true;
    EXPECT_EQ(PruefeNeuKnoten(e), (std::vector<std::string>{"y = 2000000.5 m is not between -1000000 and 1000000 m!",
                                                             "Area = 11309.7 cm² is not between -10000 and 10000 cm²!"}));
    SpracheEnglisch = false;
    e.PktY = "1000000";
    e.QueFlaeche = "10000";
    EXPECT_TRUE(PruefeNeuKnoten(e).empty());
}

TEST_F(Eingabe, PunktlisteNeuesPolygonUndGrenzen)
{
    Material(30e6, true);
    ErgebnisVorhanden = ErgebnisAktuell = true;
    NeuKnotenListeEingabe e;
    e.Punktart = Punktlistenart::NeuesPolygon;
    e.MatNr = 0;
    e.Text = "0 0\r\n1;0\r\n1,0 1,0\r\n0 1\r\n";
    ASSERT_TRUE(NeuKnotenListeAnwenden(e));
    ASSERT_EQ(GruppenListe.Count(), 1);
    const TGruppe& g = GruppenListe[0];
    EXPECT_EQ(g.AnzahlEcken(), 4);
    EXPECT_EQ(g.NrPkt[5], 0);
    EXPECT_EQ(g.Polygonart, 1);
    EXPECT_FALSE(ErgebnisVorhanden || ErgebnisAktuell);
    // Two lines: two points and no polygon; 120 lines: a polygon of 100 and 20 loose points.
    e.Text = "5 5\n6 6\n";
    ASSERT_TRUE(NeuKnotenListeAnwenden(e));
    EXPECT_EQ(GruppenListe.Count(), 1);
    EXPECT_EQ(PktListe.Count(), 6);
    std::string viele;
    // The recess inside the first polygon, of its material.
    for (int i = 0; i < 120; ++i) viele += std::to_string(i * 0.005) + " " + std::to_string(i % 7 * 0.1) + "\n";
    e.Text = viele;
    e.Aussparung = true;
    ASSERT_TRUE(NeuKnotenListeAnwenden(e));
    EXPECT_EQ(PktListe.Count(), 126);
    EXPECT_EQ(GruppenListe[1].AnzahlEcken(), 100);
    EXPECT_EQ(GruppenListe[1].Polygonart, 0);
    // The grid page; bars in a group beyond the list are refused.
    e.FreieTabelle = false;
    e.Punktart = Punktlistenart::Bewehrungspunkte;
    e.Zellen = {{"0.5", "0.5"}, {"", ""}, {" 0", "0.7"}};
    e.BewGr = 7;
    const Stand s;
    EXPECT_FALSE(NeuKnotenListeAnwenden(e));
    Unveraendert(s);
    e.BewGr = 1;
    e.QueDurchm = "19.54";
    e.QueFlaeche = "3";
    ASSERT_TRUE(NeuKnotenListeAnwenden(e));
    EXPECT_EQ(PktListe.Count(), 128);
    EXPECT_EQ(PktListe[127].yReal, 0.0);
    EXPECT_EQ(PktListe[127].BewGr, 1);
    Rueckgaengig();
    EXPECT_EQ(PktListe.Count(), 126);
}

TEST_F(Eingabe, RechteckUndDoppeltesPolygon)
{
    Material(30e6, true);
    RechteckDialogEingabe e;
    e.Y1 = "0";
    e.Z1 = "0";
    e.Y2 = "0.3";
    e.Z2 = "0.5";
    e.MatNr = 0;
    ASSERT_TRUE(RechteckAnwenden(e));
    ASSERT_EQ(PktListe.Count(), 4);
    const double soll[4][2] = {{0, 0}, {0.3, 0}, {0.3, 0.5}, {0, 0.5}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(PktListe[k].yReal, soll[k][0]);
        EXPECT_EQ(PktListe[k].zReal, soll[k][1]);
        EXPECT_EQ(GruppenListe[0].NrPkt[static_cast<std::size_t>(k + 1)], k);
    }
    EXPECT_EQ(AufFuenfStellen(0.123456), 0.12346);
    EXPECT_EQ(AufFuenfStellen(0.123454), 0.12345);
    // The same rectangle again: the question; No takes it back.
    dialoge.Antworte(platform::mrNo);
    EXPECT_TRUE(RechteckAnwenden(e));
    EXPECT_EQ(GruppenListe.Count(), 1);
    EXPECT_EQ(PktListe.Count(), 4);
    EXPECT_EQ(dialoge.Protokoll().back().text.rfind("Achtung, an der Stelle ist bereits ein gleiches Polygon", 0), 0u);
    // A zero edge: the warning, no undo step.
    const Stand s;
    e.Y2 = "0";
    EXPECT_FALSE(RechteckAnwenden(e));
    Unveraendert(s);
    EXPECT_EQ(dialoge.Protokoll().back().titel, "Abbruch: Rechteck erzeugen");
    // Bars of area 0: the question; Yes makes four bars of area 0 in group 1.
    e.Y2 = "0.3";
    e.Modus = Formmodus::Bewehrung;
    e.QueFlaeche = "0";
    dialoge.Antworte(platform::mrNo);
    EXPECT_FALSE(RechteckAnwenden(e));
    Unveraendert(s);
    dialoge.Antworte(platform::mrYes);
    ASSERT_TRUE(RechteckAnwenden(e));
    EXPECT_EQ(PktListe.Count(), 8);
    EXPECT_EQ(PktListe[7].BewGr, 1);
    EXPECT_EQ(BewGrListe[1].MatNr, 0);
    Rueckgaengig();
    EXPECT_EQ(PktListe.Count(), 4);
}

TEST(Kreis, EckradienUndEcken)
{
    const double R = KreisEckradius(1.0, 4, true);
    EXPECT_NEAR(R, std::sqrt(std::numbers::pi / 2.0), 1e-12);
    EXPECT_NEAR(R, 1.2533141, 1e-7);
    EXPECT_EQ(KreisEckradius(1.0, 4, false), 1.0);
    // Equal area for any n: n/2·R²·sin(2π/n) = π.
    for (int n : {3, 5, 16, 100}) {
        const double r = KreisEckradius(0.5, n, true);
        EXPECT_NEAR(n / 2.0 * r * r * std::sin(2 * std::numbers::pi / n), std::numbers::pi * 0.25, 1e-12) << n;
    }
    const auto e = KreisEcken(1.0, 2.0, R, 4);
    ASSERT_EQ(e.size(), 4u);
    const double soll[4][2] = {{1 + R, 2}, {1, 2 - R}, {1 - R, 2}, {1, 2 + R}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(e[static_cast<std::size_t>(k)].y, soll[k][0], 1e-12);
        EXPECT_NEAR(e[static_cast<std::size_t>(k)].z, soll[k][1], 1e-12);
    }
    EXPECT_EQ(DurchmesserAusRadius("0,25"), "0,5");
    EXPECT_EQ(RadiusAusDurchmesser("1"), "0,5");
}

TEST_F(Eingabe, KreisFlaecheGruppeUndVerweigerungen)
{
    Material(30e6, true);
    Material(200e6, false);
    KreisDialogEingabe e;
    e.Y = "0";
    e.Z = "0";
    e.Radius = "1";
    e.AnzPkt = "4";
    e.MatNr = 0;
    ASSERT_TRUE(KreisAnwenden(e));
    GruppenListe[0].QueMark = true;
    double a = 0.0;
    const TGruppe& g = GruppenListe[0];
    for (int k = 1; k <= 4; ++k) {
        const TPkt& p = PktListe[g.NrPkt[static_cast<std::size_t>(k)]];
        const TPkt& q = PktListe[g.NrPkt[static_cast<std::size_t>(k + 1)]];
        a += (p.yReal * q.zReal - q.yReal * p.zReal) / 2.0;
    }
    EXPECT_NEAR(std::fabs(a), std::numbers::pi, 1e-12);
    // n checked before it is used: 101, 2, 0 and a text give their warning and no undo step.
    const Stand s;
    for (const char* n : {"101", "2", "0", "-3", "abc"}) {
        e.AnzPkt = n;
        EXPECT_FALSE(KreisAnwenden(e)) << n;
    }
    Unveraendert(s);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Ein Querschnitt kann maximal aus 100 Punkte bestehen!");
    EXPECT_EQ(dialoge.Protokoll()[1].text, "Ein Querschnitt muß mindestens aus 3 Punkte bestehen!");
    // Zero radius from the mouse: no message.
    dialoge.Leeren();
    e.AnzPkt = "8";
    e.Radius = "0";
    e.VonMaus = true;
    EXPECT_FALSE(KreisAnwenden(e));
    EXPECT_TRUE(dialoge.Protokoll().empty());
    Unveraendert(s);
    // Bars go to the group whose number is shown (a new one past the last), not the current one.
    AktBewGr = &BewGrListe[1];
    e.Radius = "0.2";
    e.Modus = Formmodus::Bewehrung;
    e.QueFlaeche = "1.5";
    e.BewGr = 2;
    e.MatNr = 1;
    ASSERT_TRUE(KreisAnwenden(e));
    EXPECT_EQ(BewGrListe.Count(), 3);
    EXPECT_EQ(BewGrListe[2].MatNr, 1);
    EXPECT_EQ(BewGrListe[1].MatNr, -1);
    EXPECT_EQ(PktListe[PktListe.Count() - 1].BewGr, 2);
    e.BewGr = 5;
    EXPECT_FALSE(KreisAnwenden(e));
    Rueckgaengig();
    EXPECT_EQ(PktListe.Count(), 4);
    EXPECT_EQ(BewGrListe.Count(), 2);
}

TEST_F(Eingabe, Bewehrungsgruppenwahl)
{
    BewGrListe[1].Eps0 = 0.3;
    EXPECT_EQ(WaehleBewehrungsgruppe(1, true), -1);
    EXPECT_EQ(VordehnungEps0, 0.3);
    EXPECT_EQ(WaehleBewehrungsgruppe(2, false), -1);
    EXPECT_EQ(BewGrListe.Count(), 3);
    EXPECT_EQ(AktBewGr, &BewGrListe[2]);
    EXPECT_EQ(WaehleBewehrungsgruppe(5, false), -2);
    EXPECT_EQ(BewGrListe.Count(), 3);
}

// A bar of the point dialog and the point list needs a diameter and an area above 0: empty,
// no number, 0 and negative values are refused by name, in both languages; a positive one (with
// comma or point) passes.
struct Stabmass {
    const char* name;
    const char* durchmesser;
    const char* flaeche;
    bool englisch;
    std::vector<std::string> fehler;
};

class StabmassPruefung : public Eingabe, public ::testing::WithParamInterface<Stabmass> {};

TEST_P(StabmassPruefung, PunktUndPunktliste)
{
    const Stabmass& f = GetParam();
    SpracheEnglisch = f.englisch;
    Material(200e6, false);
    NeuKnotenEingabe e;
    e.PktY = "0";
    e.PktZ = "0";
    e.Bewehrung = true;
    e.MatNr = 0;
    e.QueDurchm = f.durchmesser;
    e.QueFlaeche = f.flaeche;
    EXPECT_EQ(PruefeNeuKnoten(e), f.fehler);
    NeuKnotenListeEingabe l;
    l.Punktart = Punktlistenart::Bewehrungspunkte;
    l.MatNr = 0;
    l.Text = "0 0\n0.3 0\n";
    l.QueDurchm = f.durchmesser;
    l.QueFlaeche = f.flaeche;
    EXPECT_EQ(PruefeNeuKnotenListe(l), f.fehler);
    // Refused: no point, no undo step.
    const Stand s;
    if (!f.fehler.empty()) {
        EXPECT_EQ(NeuKnotenAnwenden(e), -1);
        EXPECT_FALSE(NeuKnotenListeAnwenden(l));
        Unveraendert(s);
    }
    SpracheEnglisch = false;
}

using Fehler = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Faelle, StabmassPruefung,
    ::testing::Values(
        Stabmass{"Leer", "", "", false, Fehler{"Durchmesser: kein Wert", "Fläche: kein Wert"}},
        Stabmass{"Null", "0", "0", false,
                 Fehler{"Durchmesser: \"0\" muss größer als 0 sein", "Fläche: \"0\" muss größer als 0 sein"}},
        Stabmass{"NullEnglisch", "0", "0", true,
                 Fehler{"Diameter: \"0\" must be greater than 0", "Area: \"0\" must be greater than 0"}},
        Stabmass{"NullKomma", "0,0", "0,000000", false,
                 Fehler{"Durchmesser: \"0,0\" muss größer als 0 sein", "Fläche: \"0,000000\" muss größer als 0 sein"}},
        Stabmass{"Negativ", "-16", "-2.010619", true,
                 Fehler{"Diameter: \"-16\" must be greater than 0", "Area: \"-2.010619\" must be greater than 0"}},
        Stabmass{"KeineZahl", "x", "2", false, Fehler{"Durchmesser: \"x\" ist keine Zahl"}},
        // Beyond what a section file may hold: the point list as the point dialog.
        Stabmass{"UeberDerGrenze", "1129", "10000,5", false,
                 Fehler{"Fläche = 10000,5 cm² liegt nicht zwischen -10000 und 10000 cm²!"}},
        Stabmass{"UeberDerGrenzeEnglisch", "1129", "1e5", true,
                 Fehler{"Area = 100000 cm² is not between -10000 and 10000 cm²!"}},
        Stabmass{"AnDerGrenze", "1128", "10000", false, Fehler{}},
        Stabmass{"Gut", "16", "2.010619", false, Fehler{}},
        Stabmass{"GutMitKomma", " 0,5 ", "0,001963", true, Fehler{}}),
    [](const auto& i) { return std::string(i.param.name); });

// The material the bar panel shows: an existing group's own material; a group without one, a
// group not made yet, group 0 or a material gone from the list leave the one last chosen.
TEST_F(Eingabe, StabmaterialDerGruppe)
{
    Material(30e6, true);
    Material(200e6, false);
    BewGrListe[1].MatNr = 1;
    struct Fall {
        int gruppe, wahl, erwartet;
    };
    for (const Fall& f : {Fall{1, -1, 1}, Fall{1, 0, 1}, Fall{2, 0, 0}, Fall{2, -1, -1}, Fall{0, 0, 0}, Fall{-1, 0, 0}})
        EXPECT_EQ(StabMaterial(f.gruppe, f.wahl), f.erwartet) << f.gruppe << " " << f.wahl;
    BewGrListe[1].MatNr = 5;   // beyond the materials
    EXPECT_EQ(StabMaterial(1, 0), 0);
    BewGrListe[0].MatNr = 1;
    EXPECT_EQ(StabMaterial(0, -1), -1);   // group 0 holds no bars
}

// A section of the net area in small: a concrete square of 50 cm (points 0 to 3), a steel bar of
// 3 cm² at (0.02, 0.02) in group 1 (point 4) and its recess in group 2 of the concrete (point 5).
void QuadratMitAussparung()
{
    TMaterial& beton = BaustoffListe.Add();
    beton.EModul = 30e6;
    beton.Beton = true;
    beton.Typ = 1;
    TMaterial& stahl = BaustoffListe.Add();
    stahl.EModul = 200e6;
    stahl.Typ = 1;
    for (auto [y, z] : {std::pair{-0.25, -0.25}, {0.25, -0.25}, {0.25, 0.25}, {-0.25, 0.25}}) {
        TPkt& p = PktListe.Add();
        p.yReal = y;
        p.zReal = z;
    }
    TGruppe& g = GruppenListe.Add();
    g.MatNr = 0;
    g.NrPkt[0] = 4;
    for (int k = 1; k <= 4; ++k) g.NrPkt[static_cast<std::size_t>(k)] = k - 1;
    g.Schliessen();
    while (BewGrListe.Count() < 3) BewGrListe.Add();
    BewGrListe[1].MatNr = 1;
    BewGrListe[2].MatNr = 0;
    for (const double a : {3.0, -3.0}) {
        TPkt& p = PktListe.Add();
        p.yReal = p.zReal = 0.02;
        p.Flaeche = a;
        p.BewGr = a > 0.0 ? 1 : 2;
    }
}

// Refused in the check's words with no undo step and the recess's group as it was, or made.
struct Probefall {
    const char* name;
    std::function<bool()> befehl;
    std::string meldung;   // empty: made
};

void PruefeProbefaelle(const std::vector<Probefall>& faelle, platform::ScriptedDialogs& dialoge)
{
    for (const Probefall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetzeSektra2Zurueck();
        SetzeEditorZurueck();
        NeuerQuerschnitt();
        QuadratMitAussparung();
        dialoge.Leeren();
        const int undo = UndoZaehler, punkte = PktListe.Count(), polygone = GruppenListe.Count();
        const bool gemacht = f.befehl();
        EXPECT_EQ(gemacht, f.meldung.empty());
        if (gemacht) {
            EXPECT_EQ(UndoZaehler, undo + 1);
            continue;
        }
        ASSERT_FALSE(dialoge.Texte().empty());
        EXPECT_EQ(dialoge.Texte().back(), f.meldung);
        EXPECT_EQ(UndoZaehler, undo);
        EXPECT_EQ(PktListe.Count(), punkte);
        EXPECT_EQ(GruppenListe.Count(), polygone);
        EXPECT_EQ(BewGrListe[2].MatNr, 0);
    }
}

const std::string Stab5 = "Stab (Punkt Nr. 5): Fläche = -3 cm² ist nicht größer als 0 und ";
const std::string InAussparung = Stab5 + "liegt in einer Aussparung (kein Baustoff dort)!\r\n";
const std::string KeineAussparung =
    Stab5 + "keine Aussparung im Querschnitt (in einem Polygon, aus Beton oder dem Baustoff des Polygons)!\r\n";

// The rectangle and circle dialogs try their shape on a copy: a duct over the recess, recesses
// outside every polygon, bars turning the recess's group to steel are refused; a duct beside the
// recess, or one of a material the recess does not take off, is made.
TEST_F(Eingabe, FormdialogeVerweigernNeueMaengel)
{
    std::string draussen;
    for (int i = 6; i <= 9; ++i)
        draussen += "Stab (Punkt Nr. " + std::to_string(i) +
                    "): Fläche = -2 cm² ist nicht größer als 0 und liegt in keinem Polygon (keine Aussparung)!\r\n";
    using M = Formmodus;
    const auto rechteck = [](const char* y1, const char* z1, const char* y2, const char* z2, M m, const char* a, int gruppe,
                             int mat) { return RechteckAnwenden(RechteckDialogEingabe{y1, z1, y2, z2, m, a, gruppe, mat}); };
    const auto kreis = [](const char* y, const char* z, const char* r, M m, const char* a, int gruppe, int mat) {
        return KreisAnwenden(KreisDialogEingabe{y, z, r, "16", true, m, a, gruppe, mat});
    };
    PruefeProbefaelle(
        {
            {"Rechteckkanal über der Aussparung", [&] { return rechteck("0", "0", "0.1", "0.1", M::Aussparung, "0", 1, 0); },
             InAussparung},
            {"Kreiskanal über der Aussparung", [&] { return kreis("0", "0", "0.1", M::Aussparung, "0", 1, 0); },
             InAussparung},
            {"Kanal daneben", [&] { return rechteck("-0.2", "-0.2", "-0.1", "-0.1", M::Aussparung, "0", 1, 0); }, ""},
            {"Stahlkanal über dem Beton", [&] { return rechteck("0", "0", "0.1", "0.1", M::Aussparung, "0", 1, 1); },
             "Aussparungspolygon Nr. 2 (Baustoff Nr. 2) liegt nicht ganz in Polygonen seines Baustoffs und seiner "
             "Vordehnung: bei y = 0,05 m, z = 0,05 m liegt Polygon Nr. 1 (Baustoff Nr. 1)!\r\n"},
            {"Rechteck negativer Stäbe draußen",
             [&] { return rechteck("1", "1", "1.1", "1.1", M::Bewehrung, "-2", 2, 0); }, draussen},
            {"Kreis von Stahlstäben in der Gruppe der Aussparung",
             [&] { return kreis("-0.1", "-0.1", "0.05", M::Bewehrung, "1", 2, 1); }, KeineAussparung},
        },
        dialoge);
}

// The point and point-list dialogs try their points on a copy: a duct drawn as a point list over
// the recess, steel bars in the recess's group are refused; a duct beside it, a concrete bar in that
// group are made.
TEST_F(Eingabe, PunktdialogeVerweigernNeueMaengel)
{
    const auto liste = [](Punktlistenart art, bool aussparung, const char* text, int gruppe, int mat) {
        NeuKnotenListeEingabe l;
        l.Punktart = art;
        l.Aussparung = aussparung;
        l.Text = text;
        l.QueDurchm = "12";
        l.QueFlaeche = "1";
        l.BewGr = gruppe;
        l.MatNr = mat;
        return NeuKnotenListeAnwenden(l);
    };
    const auto punkt = [](int gruppe, int mat) {
        return NeuKnotenAnwenden(NeuKnotenEingabe{"-0.1", "-0.1", true, "12", "1", gruppe, mat}) >= 0;
    };
    PruefeProbefaelle(
        {
            {"Punktliste eines Kanals über der Aussparung",
             [&] { return liste(Punktlistenart::NeuesPolygon, true, "0 0\n0.1 0\n0.1 0.1\n0 0.1\n", 1, 0); },
             InAussparung},
            {"Punktliste eines Kanals daneben",
             [&] { return liste(Punktlistenart::NeuesPolygon, true, "-0.2 -0.2\n-0.1 -0.2\n-0.1 -0.1\n", 1, 0); }, ""},
            {"Punktliste von Stahlstäben in der Gruppe der Aussparung",
             [&] { return liste(Punktlistenart::Bewehrungspunkte, false, "-0.1 -0.1\n", 2, 1); }, KeineAussparung},
            {"Stahlstab in der Gruppe der Aussparung", [&] { return punkt(2, 1); }, KeineAussparung},
            {"Betonstab in der Gruppe der Aussparung", [&] { return punkt(2, 0); }, ""},
        },
        dialoge);
}

} // namespace
} // namespace sektra2::test
