// The editor's commands tried on a copy of the section before they are applied: what would leave a
// recess outside its polygon or larger than it is refused in the check's words, a correction of a
// fault the section holds already is not.
#include "EditorFixture.h"

#include "sektra2/editor/Eigenschaftsdialoge.h"
#include "sektra2/editor/Sektra2Transformationen.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <string>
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

} // namespace
} // namespace sektra2::test
