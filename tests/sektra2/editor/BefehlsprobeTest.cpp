// The editor's commands tried on a copy of the section before they are applied: what would leave a
// recess outside its polygon or larger than it is refused in the check's words, a correction of a
// fault the section holds already is not.
#include "EditorFixture.h"

#include "sektra2/editor/Befehlsprobe.h"
#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Eigenschaftsdialoge.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/editor/Polygondialoge.h"
#include "sektra2/editor/Sektra2Auswahl.h"
#include "sektra2/editor/Sektra2Transformationen.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/QuerschnittsGeometrie.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <string>
#include <utility>
#include <vector>

namespace sektra2::test {
namespace {

class Befehlsprobe : public EditorTest {
protected:
    // A concrete square of side a about the origin (points 0 to 3), a steel bar of 3 cm² at
    // (0.02, 0.02) (point 4) and its recess of the given area in a group of the concrete (point 5).
    void Quadrat(double a, double aussparung)
    {
        const int beton = Material(30000.0, true), stahl = Material(200000.0, false);
        const int p0 = Punkt(-a / 2, -a / 2), p1 = Punkt(a / 2, -a / 2), p2 = Punkt(a / 2, a / 2), p3 = Punkt(-a / 2, a / 2);
        Polygon({p0, p1, p2, p3}, beton);
        if (BewGrListe.Leer()) BewGrListe.Add().MatNr = -1;
        while (BewGrListe.Count() < 3) BewGrListe.Add();
        BewGrListe[1].MatNr = stahl;
        BewGrListe[2].MatNr = beton;
        Punkt(0.02, 0.02, 3.0, 1);
        Punkt(0.02, 0.02, aussparung, 2);
    }
    // The polygon dialog on the square with its corners at ±b/2.
    static std::vector<std::string> Seite(double b)
    {
        GruppenListe[0].QueMark = true;
        QueEigenAnzeige a = QueEigenZeigen();
        for (auto& z : a.Zeilen) {
            z.Y = std::to_string(TextZuZahl(z.Y) > 0.0 ? b / 2 : -b / 2);
            z.Z = std::to_string(TextZuZahl(z.Z) > 0.0 ? b / 2 : -b / 2);
        }
        return PruefeQueEigen(QueEigenEingabe{a.Polygonart, a.MatNr, a.Zeilen});
    }
};

TEST_F(Befehlsprobe, PolygonKleinerAlsSeineAussparungen)
{
    Quadrat(0.5, -100.0);
    EXPECT_EQ(Seite(0.2), std::vector<std::string>{});
    EXPECT_EQ(Seite(0.05), std::vector<std::string>{"Polygon Nr. 1: Aussparungen = 100 cm² sind größer als seine Fläche = "
                                                    "25 cm²!"});
    // So small that the recess lies outside.
    EXPECT_EQ(Seite(0.03), std::vector<std::string>{"Stab (Punkt Nr. 5): Fläche = -100 cm² ist nicht größer als 0 und "
                                                    "liegt in keinem Polygon (keine Aussparung)!"});
}

// A section opened with a recess larger than its polygon: the polygon made large enough is taken,
// and so is a recess typed smaller but still too large, a step of the correction.
TEST_F(Befehlsprobe, KorrekturInSchrittenBleibtMoeglich)
{
    Quadrat(0.5, -9000.0);
    EXPECT_EQ(Seite(1.0), std::vector<std::string>{});
    SelPunkte = {5};
    const KnKoordAnzeige a = KnKoordZeigen();
    EXPECT_EQ(PruefeKnKoord(KnKoordEingabe{a.PktY, a.PktZ, a.Punktart, "-5000", a.BewGr, a.MatNr}),
              std::vector<std::string>{});
    EXPECT_TRUE(KnKoordAnwenden(KnKoordEingabe{a.PktY, a.PktZ, a.Punktart, "-2000", a.BewGr, a.MatNr}));
    EXPECT_EQ(PktListe[5].Flaeche, -2000.0);
}

// Bar and recess turned or mirrored out of the square are refused, as copies too; with the
// polygon the whole section goes, and its copies carry their recesses with them.
TEST_F(Befehlsprobe, DrehenUndSpiegeln)
{
    Quadrat(0.5, -3.0);
    const std::string draussen =
        "Stab (Punkt Nr. 5): Fläche = -3 cm² ist nicht größer als 0 und liegt in keinem Polygon (keine Aussparung)!";
    SelPunkte = {4, 5};
    EXPECT_EQ(PruefeRotieren(RotierenEingabe{"1", "0", "180", false, "1"}), std::vector<std::string>{draussen});
    EXPECT_EQ(PruefeRotieren(RotierenEingabe{"0", "0", "180", false, "1"}), std::vector<std::string>{});
    const std::vector<std::string> kopien = PruefeRotieren(RotierenEingabe{"1", "0", "90", true, "2"});
    ASSERT_EQ(kopien.size(), 2u);
    EXPECT_NE(kopien[0].find("Stab (Punkt Nr. 7): Fläche = -3 cm²"), std::string::npos) << kopien[0];
    EXPECT_NE(kopien[1].find("Stab (Punkt Nr. 9): Fläche = -3 cm²"), std::string::npos) << kopien[1];
    EXPECT_EQ(PruefeSpiegeln(SpiegelnEingabe{"1", "0", "90", false}), std::vector<std::string>{draussen});
    EXPECT_EQ(PruefeSpiegeln(SpiegelnEingabe{"0", "0", "90", false}), std::vector<std::string>{});
    SelPunkte = {0, 1, 2, 3, 4, 5};
    GruppenListe[0].QueMark = true;
    EXPECT_EQ(PruefeSpiegeln(SpiegelnEingabe{"1", "0", "90", true}), std::vector<std::string>{});
    EXPECT_EQ(PruefeRotieren(RotierenEingabe{"1", "0", "90", true, "3"}), std::vector<std::string>{});
    EXPECT_EQ(PruefeSchieben(SchiebenEingabe{true, "0", "0", "2", "0", true, "2"}), std::vector<std::string>{});
    EXPECT_EQ(PktListe.Count(), 6);
}

// What the check finds in the editor's section.
std::string Maengel()
{
    QuerschnittsListen q;
    KopiereEditorQuerschnitt(q);
    PolygoneOrientieren(q.Gruppe, q.Pkt);
    return Rechenmaengel(q);
}

// A deletion that would leave a recess with no material around it asks, also where no confirmation
// is asked for, naming the recesses that go with the selection: Yes deletes them with it, No
// nothing. A recess that a polygon still covers stays, and a deletion that leaves every recess
// covered asks as before.
TEST_F(Befehlsprobe, LoeschenNimmtAussparungenOhneBaustoffMit)
{
    const std::string kopf = "Folgende Elemente werden gelöscht:\r\n\r\n";
    const std::string aussparung = "     Aussparungen :   1\r\n          (liegen danach in keinem Polygon oder in einer "
                                   "Aussparung und werden mit gelöscht)";
    struct Fall {
        const char* name;
        bool polygon;        // the square marked with its corners, else point `punkt` selected
        int punkt;
        bool umhuellt;       // a larger concrete square around it (points 6 to 9)
        int bestaetigung;    // LoeschOptionen[1]
        std::string frage;   // empty: none asked
        int antwort;
        int punkteDanach;
        bool aussparungBleibt;
    };
    const Fall faelle[] = {
        {"Polygon, Ja", true, -1, false, 1, kopf + "     Polygone :   1\r\n          (inklusive Polygonpunkte)\r\n" + aussparung,
         platform::mrYes, 1, false},
        {"Polygon, Nein", true, -1, false, 1,
         kopf + "     Polygone :   1\r\n          (inklusive Polygonpunkte)\r\n" + aussparung, platform::mrNo, 6, true},
        // The triangle left of corner 2 misses the recess at (0.02, 0.02), that of corner 0 holds it.
        {"Ecke ohne Bestaetigung", false, 2, false, 0, kopf + "     Punkte :   1\r\n" + aussparung, platform::mrYes, 4,
         false},
        {"Ecke, Aussparung bleibt im Dreieck", false, 0, false, 0, "", platform::mrYes, 5, true},
        {"Polygon in einem anderen", true, -1, true, 0, "", platform::mrYes, 6, true},
        {"Polygon in einem anderen, mit Bestaetigung", true, -1, true, 1,
         kopf + "     Polygone :   1\r\n          (inklusive Polygonpunkte)", platform::mrYes, 6, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetzeSektra2Zurueck();
        SetzeEditorZurueck();
        NeuerQuerschnitt();
        dialoge.Leeren();
        Quadrat(0.5, -3.0);
        if (f.umhuellt) Polygon({Punkt(-1, -1), Punkt(1, -1), Punkt(1, 1), Punkt(-1, 1)}, 0);
        LoeschOptionen = {0, f.bestaetigung, 1};
        if (f.polygon) GruppenListe[0].QueMark = true;
        else SelPunkte = {f.punkt};
        if (!f.frage.empty()) dialoge.Antworte(f.antwort);
        LoescheAuswahl();
        EXPECT_EQ(dialoge.Texte(), f.frage.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.frage});
        EXPECT_EQ(PktListe.Count(), f.punkteDanach);
        int aussparungen = 0;
        for (const auto& p : PktListe) aussparungen += p->Flaeche < 0.0 ? 1 : 0;
        EXPECT_EQ(aussparungen, f.aussparungBleibt ? 1 : 0);
        EXPECT_EQ(Maengel(), "");
    }
}

// Undo brings back the polygon and the recesses that went with it in one step, Redo takes them again.
TEST_F(Befehlsprobe, RueckgaengigBringtMitGeloeschteAussparungenZurueck)
{
    Quadrat(0.5, -3.0);
    LoeschOptionen = {0, 0, 1};
    GruppenListe[0].QueMark = true;
    dialoge.Antworte(platform::mrYes);
    LoescheAuswahl();
    ASSERT_EQ(PktListe.Count(), 1);
    EXPECT_EQ(UndoZaehler, 1);
    Rueckgaengig();
    ASSERT_EQ(PktListe.Count(), 6);
    ASSERT_EQ(GruppenListe.Count(), 1);
    EXPECT_EQ(PktListe[5].Flaeche, -3.0);
    EXPECT_EQ(PktListe[5].BewGr, 2);
    Wiederherstellen();
    EXPECT_EQ(PktListe.Count(), 1);
    EXPECT_EQ(PktListe[0].Flaeche, 3.0);
}

// The polygon tool tries the polygon on a copy when it is closed: a duct drawn over the recess is
// refused in the check's words and goes, as after Esc; one beside it is made.
TEST_F(Befehlsprobe, PolygonWerkzeugSchliesstKeinenKanalUeberDerAussparung)
{
    Quadrat(0.5, -3.0);
    const std::string inAussparung = "Stab (Punkt Nr. 5): Fläche = -3 cm² ist nicht größer als 0 und liegt in einer "
                                     "Aussparung (kein Baustoff dort)!\r\n";
    struct Fall {
        double y0, z0;      // lower corner of a square duct of 15 cm
        std::string meldung;   // empty: made
    };
    for (const Fall& f : {Fall{-0.05, -0.05, inAussparung}, Fall{-0.2, -0.2, ""}}) {
        SCOPED_TRACE(f.y0);
        const int erster = PktListe.Count(), polygone = GruppenListe.Count();
        for (const auto& [dy, dz] : {std::pair{0.0, 0.0}, {0.15, 0.0}, {0.15, 0.15}, {0.0, 0.15}})
            Punkt(f.y0 + dy, f.z0 + dz);
        Massstab();
        dialoge.Leeren();
        ASSERT_TRUE(PolyNeuStarten(0, Polygonarten::Aussparung));
        platform::RecordingCanvas c;
        const auto klick = [&](int i) {
            const int x = PktListe[i].yPix, y = PktListe[i].zPix;
            return PolygonPunktAnfuegen(c, x - 3, y - 3, x + 3, y + 3, 0, Polygonarten::Aussparung);
        };
        for (int k = 0; k < 4; ++k) ASSERT_TRUE(klick(erster + k));
        EXPECT_FALSE(klick(erster));
        EXPECT_FALSE(PolygonInArbeit);
        EXPECT_EQ(Werkzeug, Werkzeuge::Auswahl);
        EXPECT_EQ(dialoge.Texte(), f.meldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.meldung});
        EXPECT_EQ(GruppenListe.Count(), polygone + (f.meldung.empty() ? 1 : 0));
    }
}

// A corner inserted into the square (context menu) is tried on a copy: a notch cutting the recess
// off is refused in the check's words and the square stays; one beside the recess is made.
TEST_F(Befehlsprobe, EingefuegterPunktSchneidetKeineAussparungAb)
{
    Quadrat(0.5, -3.0);
    for (int i : {4, 5}) PktListe[i].yReal = 0.2, PktListe[i].zReal = 0.0;
    GruppenListe[0].QueMark = true;
    EXPECT_FALSE(FuegePolygonpunktEin(0.1, 0.0));
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{"Stab (Punkt Nr. 5): Fläche = -3 cm² ist nicht größer als 0 und "
                                                        "liegt in keinem Polygon (keine Aussparung)!\r\n"});
    EXPECT_EQ(GruppenListe[0].AnzahlEcken(), 4);
    EXPECT_EQ(PktListe.Count(), 6);
    EXPECT_EQ(UndoZaehler, 0);
    EXPECT_TRUE(FuegePolygonpunktEin(0.0, -0.2));
    EXPECT_EQ(GruppenListe[0].AnzahlEcken(), 5);
    EXPECT_EQ(UndoZaehler, 1);
}

} // namespace
} // namespace sektra2::test
