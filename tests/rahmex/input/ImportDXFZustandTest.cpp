// The DXF import dialog without a window: centring, preview, import into the model.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/core/Dialoge.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/input/ImportDXFZustand.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/NeuesModell.h"
#include "rahmex/shell/Masslinien.h"

namespace rahmex::test {
namespace {

// Drives the DXF import dialog state directly, with no window. Tests fill the point list through
// Punkt or by reading a file, type scale and offsets as text, then check the offsets, the recorded
// drawing or the model lists. Model lists, undo counter and language flag are globals, so they are
// reset before and after each test, and two named sections are added for the dialog to list.
// Message boxes go to a scripted recorder whose texts pile up over a test, so later checks see
// earlier messages too.
class ImportDXFZustandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        NeuesModell();
        QSListe.Add().Name = "Rechteck";
        QSListe.Add().Name = "HEB 200";
    }
    void TearDown() override { SetzeGlobalsZurueck(); }

    // Appends a point, then overwrites its newest Verbinden entry: 1 draws or builds a line to the
    // following point, 0 ends the chain. Flags 1, 1, 0, 0 therefore give two segments and one lone
    // point.
    static void Punkt(ImportDXFZustand& z, double x, double y, int verbinden)
    {
        z.Punkte.Neu(x, y);
        z.Punkte.Verbinden.back() = verbinden;
    }

    platform::ScriptedDialogs dialoge;
    // Must follow dialoge: members are built in order and destroyed in reverse, so the redirection
    // ends before the object it refers to.
    platform::DialogeUmleitung umleitung{dialoge};
};

TEST_F(ImportDXFZustandTest, ZeigenFuelltDieQuerschnittsliste)
{
    ImportDXFZustand z;
    // Leftovers from an earlier use, set so that the checks below prove Zeige clears points, file
    // name and section choice.
    Punkt(z, 1.0, 1.0, 0);
    z.Datei = "alt.dxf";
    z.Querschnitt = 1;
    EXPECT_EQ(z.Zeige(), (std::vector<std::string>{"1 - Rechteck", "2 - HEB 200"}));
    EXPECT_TRUE(z.Punkte.Leer());
    EXPECT_TRUE(z.Datei.empty());
    EXPECT_EQ(z.Querschnitt, 0);
    platform::ScriptedDateiDialog d(platform::DateiDialogArt::Oeffnen);
    ImportDXFZustand::RichteDialogEin(d);
    EXPECT_EQ(d.Filter, "DXF-Dateien (*.dxf)|*.dxf|alle Dateien (*.*)|*.*");
    EXPECT_EQ(d.Titel, "DXF-Dateien öffnen");
}

// With centring on, scale 2 and points from (0, 0) to (10, 4) the offsets become 10 and 4.
TEST_F(ImportDXFZustandTest, ZentrierenAufDieSkalierteMitte)
{
    ImportDXFZustand z;
    EXPECT_EQ(z.EditX, "0,000");
    EXPECT_EQ(z.EditScale, "1,0000");
    z.EditScaleChange(); // no points: nothing
    EXPECT_EQ(z.EditX, "0,000");
    Punkt(z, 0.0, 0.0, 1);
    Punkt(z, 10.0, 4.0, 0);
    z.EditScale = "2";
    z.EditScaleChange();
    // The middle of the points is (5, 2); times 2 it gives 10 and 4. Scale 0,5 then gives 2,5 and
    // 1.
    EXPECT_EQ(z.EditX, "10");
    EXPECT_EQ(z.EditY, "4");
    z.EditScale = "0,5";
    z.EditScaleChange();
    EXPECT_EQ(z.EditX, "2,5");
    EXPECT_EQ(z.EditY, "1");
    // The offset is subtracted after scaling: 10 · 0.5 − 2.5 = 2.5.
    EXPECT_DOUBLE_EQ(z.ModellX(1), 2.5);
    z.SetzeZentrieren(false);
    EXPECT_TRUE(z.OffsetFrei());
    z.EditScale = "3";
    z.EditScaleChange();
    // With centring off, a new scale leaves the offset alone. Switching it on again recomputes at
    // once: 5 · 3 = 15.
    EXPECT_EQ(z.EditX, "2,5");
    z.SetzeZentrieren(true);
    EXPECT_FALSE(z.OffsetFrei());
    EXPECT_EQ(z.EditX, "15");
}

// The preview: the chains in red, a dark red cross at every point, the two axis crosses and
// the green dimension lines of the extents (which include the model origin).
TEST_F(ImportDXFZustandTest, Vorschau)
{
    ImportDXFZustand z;
    Punkt(z, 0.0, 0.0, 1);
    Punkt(z, 10.0, 0.0, 1);
    Punkt(z, 10.0, 5.0, 0);
    Punkt(z, 20.0, 20.0, 0); // a chain of one point
    // Centring is off and both offsets are 0, so model coordinates equal the drawing's and the
    // pixel positions below can be worked out by hand.
    z.Zentrieren = false;
    z.EditX = "0";
    z.EditY = "0";
    platform::RecordingCanvas c;
    z.ZeichneVorschau(c, 450, 450);

    struct Strich {
        platform::Farbe farbe;
        int breite;
        std::vector<int> z;
    };
    std::vector<Strich> linien;
    std::vector<platform::Farbe> polygone;
    std::vector<std::string> texte;
    // Pen changes are recorded as commands of their own, so the loop carries the latest pen along
    // and assigns its colour and width to the lines and polygons that follow.
    platform::Stift stift;
    for (const platform::Zeichenbefehl& b : c.Befehle()) {
        if (b.art == platform::Zeichenbefehl::Art::Stift) stift = b.stift;
        if (b.art == platform::Zeichenbefehl::Art::Linie) linien.push_back({stift.farbe, stift.breite, b.z});
        if (b.art == platform::Zeichenbefehl::Art::Polygon) polygone.push_back(stift.farbe);
        if (b.art == platform::Zeichenbefehl::Art::Text) texte.push_back(b.text);
    }
    auto anzahl = [&](platform::Farbe f, int breite) {
        return std::count_if(linien.begin(), linien.end(), [&](const Strich& s) { return s.farbe == f && s.breite == breite; });
    };
    // Two segments come from the chain of three points; the lone point adds none. Crosses take two
    // strokes for each of the four points, hence 8.
    EXPECT_EQ(anzahl(platform::clRed, 1), 2);
    EXPECT_EQ(anzahl(0x0000AA, 2), 8);
    // Extents 0 .. 20 in x and y: 400 pixels for 20 m, the centre at (10, 10).
    const Strich& erste = *std::find_if(linien.begin(), linien.end(), [](const Strich& s) { return s.farbe == platform::clRed; });
    // At 20 pixels per metre around pixel 225, x = 0 lands at 225 − 10 · 20 = 25 and x = 10 at
    // 225. Pixel y grows downwards, so y = 0 lies at 225 + 200 = 425.
    EXPECT_NEAR(erste.z[0], 25, 1);
    EXPECT_NEAR(erste.z[1], 425, 1);
    EXPECT_NEAR(erste.z[2], 225, 1);
    EXPECT_NEAR(erste.z[3], 425, 1);
    EXPECT_EQ(std::count(polygone.begin(), polygone.end(), 0xFFDDDD), 2);
    EXPECT_EQ(std::count(polygone.begin(), polygone.end(), 0xFF0000), 2);
    EXPECT_GE(anzahl(platform::clGreen, 1), 2);
    EXPECT_NE(std::find(texte.begin(), texte.end(), MassText(20.0)), texte.end());

    // Without points only the frame and the axes; absurd scales draw nothing beyond the frame.
    ImportDXFZustand leer;
    platform::RecordingCanvas c2;
    leer.ZeichneVorschau(c2, 200, 100);
    EXPECT_FALSE(c2.Befehle().empty());
    // x = 20 becomes about 2.1e301, still finite as a double but far beyond any int pixel, so the
    // call has to cope with such values before drawing.
    z.EditScale = "1e300";
    z.EditX = "-1e300";
    platform::RecordingCanvas c3;
    z.ZeichneVorschau(c3, 200, 100);
}

TEST_F(ImportDXFZustandTest, ImportErzeugtKnotenUndStaebe)
{
    ImportDXFZustand z;
    // Without points the import refuses, with a message in the current language, and creates no
    // nodes.
    EXPECT_FALSE(z.Importiere());
    SpracheEnglisch = true;
    EXPECT_FALSE(z.Importiere());
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"Wählen Sie bitte zuerst eine DXF-Datei mit Polylinien oder Linien aus!",
                                                         "Please choose a DXF-file with polylines or lines!"}));
    SpracheEnglisch = false;
    EXPECT_TRUE(KnotenListe.Leer());

    Punkt(z, 0.0, 0.0, 1);
    Punkt(z, 3.0, 0.0, 1);
    Punkt(z, 3.0, 4.0, 0);
    Punkt(z, 5.0, 5.0, 0);
    z.EditScale = "2";
    // Centring is still on by default, but EditScaleChange is not called, so the typed offsets
    // stand. Point (3, 0) becomes 3 · 2 − 1 = 5 and 0 · 2 + 1 = 1.
    z.EditX = "1";
    z.EditY = "-1";
    z.Querschnitt = 1;
    // Pretends a calculation exists; importing must drop its results because they no longer fit
    // the changed model.
    ErgebnisseVorhanden = true;
    ErgVektorListe.Add();
    ASSERT_TRUE(z.Importiere());
    EXPECT_TRUE(z.Punkte.Leer());
    EXPECT_EQ(UndoAnzahl, 1);
    EXPECT_EQ(UndoRing[0].Beschreibung, "DXF-Datei einlesen");
    EXPECT_FALSE(ErgebnisseVorhanden);
    EXPECT_TRUE(ErgVektorListe.Leer());
    // The lone point becomes a node without a bar: four nodes, two bars.
    ASSERT_EQ(KnotenListe.Count(), 4);
    EXPECT_EQ(KnotenListe[1].xReal, 5.0);
    EXPECT_EQ(KnotenListe[1].yReal, 1.0);
    EXPECT_EQ(KnotenListe[3].xReal, 9.0);
    ASSERT_EQ(StabListe.Count(), 2);
    const TStab& s = StabListe[1];
    EXPECT_EQ(s.KnA, 1);
    EXPECT_EQ(s.KnE, 2);
    EXPECT_EQ(s.QNrA, 1);
    EXPECT_EQ(s.QNrE, 1);
    EXPECT_EQ(s.StabTyp, StabArt::Normal);
    // All three entries at 1 mean a rigid connection without a hinge at either end.
    EXPECT_EQ(s.TypAnf, (Feld1<int, 3>{{1, 1, 1}}));
    EXPECT_EQ(s.TypEnd, (Feld1<int, 3>{{1, 1, 1}}));
    // From (5, 1) to (5, 9), so the length is that of the scaled geometry, not the 4 of the
    // drawing.
    EXPECT_EQ(s.LGes, 8.0);
    EXPECT_FALSE(s.Selected);
}

TEST_F(ImportDXFZustandTest, UnbrauchbareSkalierungWirdAbgelehnt)
{
    ImportDXFZustand z;
    Punkt(z, 0.0, 0.0, 1);
    Punkt(z, 1e12, 0.0, 0);
    // 1e12 · 1e300 exceeds the range of a double (about 1.8e308). The refusal comes before any
    // node or undo step is made, with a single message.
    z.EditScale = "1e300";
    EXPECT_FALSE(z.Importiere());
    EXPECT_TRUE(KnotenListe.Leer());
    EXPECT_EQ(UndoAnzahl, 0);
    EXPECT_EQ(dialoge.Texte().size(), 1u);
}

// A drawing of LINE entities only: read without a fault, nothing to import, the message.
TEST_F(ImportDXFZustandTest, NurLinienNichtsZuImportieren)
{
    // The process id keeps test runs going on at the same time from sharing one file.
    const std::filesystem::path datei =
        std::filesystem::temp_directory_path() / ("rahmex_linien_" + std::to_string(::getpid()) + ".dxf");
    {
        // The inner block closes the stream, so the text is fully written before LeseDatei opens
        // the file.
        std::ofstream f(datei);
        f << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n4\n21\n0\n"
             "0\nLINE\n8\n0\n10\n4\n20\n0\n11\n4\n21\n3\n0\nENDSEC\n0\nEOF\n";
    }
    ImportDXFZustand z;
    z.LeseDatei(datei.string());
    std::filesystem::remove(datei);
    // The name is kept even though no points were found; a missing file, by contrast, leaves it
    // empty.
    EXPECT_EQ(z.Datei, datei.string());
    EXPECT_TRUE(z.Punkte.Leer());
    // Reading says that the drawing holds no polyline; importing refuses as before.
    const std::string kurz = datei.filename().string();
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"Die Datei " + kurz +
                                                         " enthält keine Polylinien (LWPOLYLINE oder POLYLINE)."}));
    EXPECT_FALSE(z.Importiere());
    EXPECT_EQ(dialoge.Texte().back(), "Wählen Sie bitte zuerst eine DXF-Datei mit Polylinien oder Linien aus!");
    EXPECT_TRUE(KnotenListe.Leer());
    EXPECT_EQ(UndoAnzahl, 0);
}

TEST_F(ImportDXFZustandTest, DateiFehltMeldung)
{
    ImportDXFZustand z;
    z.LeseDatei("/nirgends/plan.dxf");
    EXPECT_EQ(dialoge.Texte(), (std::vector<std::string>{"Die Datei plan.dxf existiert nicht!"}));
    EXPECT_TRUE(z.Datei.empty());
    EXPECT_EQ(ImportDXFZustand::Titel(), "DXF-Datei importieren");
    // rfind with start position 0 can match only at the beginning, so this is a prefix check.
    EXPECT_EQ(ImportDXFZustand::Info().rfind("Importiert aus einer DXF-Datei die Polylinien", 0), 0u);
}

} // namespace
} // namespace rahmex::test
