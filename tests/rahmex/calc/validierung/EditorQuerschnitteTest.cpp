// Sections the section editor makes and saves open again in the editor, are analysed there and
// calculate in a frame: each made by the editor's own steps, the net concrete area first (recesses
// behind the bars), then a bar, a polygon or the whole section changed (or a change refused where
// it is given, in the check's words), saved, opened, analysed, integrated by strips beside the
// engine, and a cantilever column of it calculated; opened, it passes every check of a file, loads
// for the frame program and makes a haunch with itself moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "NettoStreifen.h"
#include "RechenModell.h"
#include "TestMaterialien.h"
#include "platform/core/Dialoge.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/Globals.h"
#include "sektra2/editor/Aenderungen.h"
#include "sektra2/editor/Analysen.h"
#include "sektra2/editor/Ansicht.h"
#include "sektra2/editor/Bearbeitungshilfen.h"
#include "sektra2/editor/DXFImport.h"
#include "sektra2/editor/Eigenschaftsdialoge.h"
#include "sektra2/editor/Mauswerkzeuge.h"
#include "sektra2/editor/Formdialoge.h"
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Polygondialoge.h"
#include "sektra2/editor/Punktdialoge.h"
#include "sektra2/editor/Querschnittsassistent.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/editor/Sektra2Auswahl.h"
#include "sektra2/editor/Sektra2Transformationen.h"
#include "sektra2/editor/Zeichnung.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/Bezugspunkte.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/EditorDateien.h"
#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {
namespace {

namespace R = Rahmen;

// The sections: materials 0 (concrete), 1 (steel) and 2 (a stronger concrete) in the editor's
// list, then the shape.
void Stuetze()
{
    // 30 × 50 cm, 8 Ø16 on four sides.
    ASSERT_TRUE(sektra2::AssistentOK(sektra2::StuetzeEingabe{0, 1, 4, "0.3", "0.5", "0.05", false, "", "16", "8"}));
}

void Kreis()
{
    // Radius 25 cm, 6 Ø20 at 20 cm (one bar on the z axis, so that a column of it is symmetric).
    ASSERT_TRUE(sektra2::AssistentOK(sektra2::KreisEingabe{0, 1, "0.25", "0", "0.05", "6", false, "", "20"}));
}

// A polygon typed as a point list ("y z" per line) of material m, solid or a recess.
void PolygonAlsListe(const char* text, int m, bool aussparung = false)
{
    sektra2::NeuKnotenListeEingabe t;
    t.Punktart = sektra2::Punktlistenart::NeuesPolygon;
    t.Aussparung = aussparung;
    t.Text = text;
    t.MatNr = m;
    ASSERT_TRUE(sektra2::NeuKnotenListeAnwenden(t));
    sektra2::PolygoneOrientieren();
}

// A bar typed in the new-point dialog; its point's number.
int StabGetippt(const std::string& y, const std::string& z, const char* durchmesser, const std::string& flaeche,
                int gruppe = 1, int m = 1)
{
    return sektra2::NeuKnotenAnwenden(sektra2::NeuKnotenEingabe{y, z, true, durchmesser, flaeche, gruppe, m});
}

// A T of an 80 × 15 cm flange on a 30 × 45 cm web, drawn as a point list; two bars in the flange,
// three in the web, typed one by one.
void TFoermig()
{
    PolygonAlsListe("-0.4 -0.3\n0.4 -0.3\n0.4 -0.15\n0.15 -0.15\n0.15 0.3\n-0.15 0.3\n-0.15 -0.15\n-0.4 -0.15\n", 0);
    const double staebe[][3] = {{-0.3, -0.25, 1.13}, {0.3, -0.25, 1.13}, {-0.1, 0.25, 3.14}, {0.0, 0.25, 3.14},
                                {0.1, 0.25, 3.14}};
    for (const auto& s : staebe)
        ASSERT_GE(StabGetippt(std::to_string(s[0]), std::to_string(s[1]), "12", std::to_string(s[2])), 0);
}

// A steel plate 30 × 20 cm drawn as a point list, one Ø20 steel bar in it.
void Stahlplatte()
{
    PolygonAlsListe("-0.15 -0.1\n0.15 -0.1\n0.15 0.1\n-0.15 0.1\n", 1);
    ASSERT_GE(StabGetippt("0.1", "0.05", "20", "3.14"), 0);
}

// The column with an annex of 20 × 50 cm on its right, drawn as a point list, two Ø16 bars in it.
void StuetzeMitAnbau()
{
    Stuetze();
    PolygonAlsListe("0.15 -0.25\n0.35 -0.25\n0.35 0.25\n0.15 0.25\n", 0);
    for (const char* z : {"-0.2", "0.2"}) ASSERT_GE(StabGetippt("0.3", z, "16", "2.01"), 0);
}

// The first bar of the section (a point of group 1 with an area).
int ErsterStab()
{
    for (int i = 0; i < sektra2::PktListe.Count(); ++i)
        if (sektra2::PktListe[i].BewGr == 1 && sektra2::PktListe[i].Flaeche > 0.0) return i;
    return -1;
}

// The properties dialog on the first bar: its area typed over (0.79 cm², no bar of the sections has
// it), the rest as shown.
void FlaecheGeaendert()
{
    sektra2::SelPunkte = {ErsterStab()};
    const sektra2::KnKoordAnzeige a = sektra2::KnKoordZeigen();
    ASSERT_TRUE(sektra2::KnKoordAnwenden(
        sektra2::KnKoordEingabe{a.PktY, a.PktZ, a.Punktart, "0,79", a.BewGr, a.MatNr}));
}

// The move dialog on the first bar alone: 2 cm along y.
void StabVerschoben()
{
    sektra2::SelPunkte = {ErsterStab()};
    sektra2::SelPunkteAlt = sektra2::SelPunkte;
    ASSERT_TRUE(sektra2::SchiebeAuswahl(sektra2::SchiebenEingabe{true, "0", "0", "0.02", "0", false, "1"}));
}

void StabGeloescht()
{
    sektra2::DeselektiereAlles();
    sektra2::SelPunkte = {ErsterStab()};
    const int vorher = sektra2::PktListe.Count();
    sektra2::LoescheAuswahl();
    ASSERT_EQ(sektra2::PktListe.Count(), vorher - 1);
}

// The whole section: everything selected, then moved, rotated about the origin or mirrored at
// the z axis.
void AllesAusgewaehlt()
{
    sektra2::SelektiereAlles();
    sektra2::SelPunkteAlt = sektra2::SelPunkte;
}

void GanzVerschoben()
{
    AllesAusgewaehlt();
    ASSERT_TRUE(sektra2::SchiebeAuswahl(sektra2::SchiebenEingabe{true, "0", "0", "1.5", "-0.7", false, "1"}));
}

void GanzGedreht()
{
    AllesAusgewaehlt();
    ASSERT_TRUE(sektra2::DreheAuswahl(sektra2::RotierenEingabe{"0", "0", "180", false, "1"}));
}

void GanzGespiegelt()
{
    AllesAusgewaehlt();
    ASSERT_TRUE(sektra2::SpiegleAuswahlOK(sektra2::SpiegelnEingabe{"0", "0", "90", false}));
}

// The first recess of the section (a point of negative area).
int ErsteAussparung()
{
    for (int i = 0; i < sektra2::PktListe.Count(); ++i)
        if (sektra2::PktListe[i].Flaeche < 0.0) return i;
    return -1;
}

// The polygon dialog on polygon 0 alone: material and prestrain as given (a blank prestrain field
// keeps the polygon's), its corners as shown.
void PolygonGeaendert(int matNr, double eps0)
{
    sektra2::DeselektiereAlles();
    sektra2::GruppenListe[0].QueMark = true;
    const sektra2::QueEigenAnzeige a = sektra2::QueEigenZeigen();
    sektra2::VordehnungEps0 = eps0;
    ASSERT_TRUE(sektra2::QueEigenAnwenden(sektra2::QueEigenEingabe{a.Polygonart, matNr, a.Zeilen}));
}

// After the net area the column turns to steel: the recesses of concrete lie in a steel polygon.
void ZuStahl() { PolygonGeaendert(1, 0.0); }
// Another concrete, prestrained by −0.4 mm/m.
void BetonVorgedehnt() { PolygonGeaendert(2, -0.4); }

// The last text the scripted dialogs were given.
std::string LetzteMeldung(const platform::ScriptedDialogs& d)
{
    return d.Texte().empty() ? std::string() : d.Texte().back();
}

platform::ScriptedDialogs* Dialoge = nullptr;

// The move dialog on the first bar and its recess: 1 m along y, out of the concrete. Refused
// with the check's words; the section stays as it was.
void MitAussparungHinaus()
{
    const int stab = ErsterStab(), loch = ErsteAussparung();
    ASSERT_GE(loch, 0);
    ASSERT_EQ(sektra2::PktListe[loch].yReal, sektra2::PktListe[stab].yReal);
    sektra2::SelPunkte = {stab, loch};
    sektra2::SelPunkteAlt = sektra2::SelPunkte;
    const double y = sektra2::PktListe[stab].yReal;
    EXPECT_FALSE(sektra2::SchiebeAuswahl(sektra2::SchiebenEingabe{true, "0", "0", "1", "0", false, "1"}));
    EXPECT_NE(LetzteMeldung(*Dialoge).find("cm² ist nicht größer als 0 und liegt in keinem Polygon (keine Aussparung)!"),
              std::string::npos)
        << LetzteMeldung(*Dialoge);
    EXPECT_EQ(sektra2::PktListe[stab].yReal, y);
    // A copy out of the concrete is refused as well.
    EXPECT_FALSE(sektra2::SchiebeAuswahl(sektra2::SchiebenEingabe{true, "0", "0", "1", "0", true, "1"}));
}

// The polygon dialog makes the column 20 cm lower: its upper bars and their recesses fall outside.
// Refused with the check's words.
void Niedriger()
{
    sektra2::DeselektiereAlles();
    sektra2::GruppenListe[0].QueMark = true;
    sektra2::QueEigenAnzeige a = sektra2::QueEigenZeigen();
    for (auto& z : a.Zeilen)
        if (sektra2::TextZuZahl(z.Z) > 0.0) z.Z = "0.05";
    const int ecken = sektra2::PktListe.Count();
    EXPECT_FALSE(sektra2::QueEigenAnwenden(sektra2::QueEigenEingabe{a.Polygonart, a.MatNr, a.Zeilen}));
    EXPECT_NE(LetzteMeldung(*Dialoge).find("liegt in keinem Polygon (keine Aussparung)!"), std::string::npos)
        << LetzteMeldung(*Dialoge);
    EXPECT_EQ(sektra2::PktListe.Count(), ecken);
    sektra2::DeselektiereAlles();
}

// Mirrored with the interactive strain state on: the recalculation after the change finds every
// recess in its polygon and the interactive mode stays on.
void GespiegeltInteraktiv()
{
    sektra2::DehnungInteraktiv = true;
    sektra2::ErgebnisAktuell = false;
    GanzGespiegelt();
    Dialoge->Leeren();
    EXPECT_TRUE(sektra2::AktualisiereInteraktiv()) << ::testing::PrintToString(Dialoge->Texte());
    EXPECT_TRUE(sektra2::DehnungInteraktiv);
    EXPECT_EQ(Dialoge->Texte(), std::vector<std::string>{});
    sektra2::DehnungInteraktiv = false;
}

// A group whose prestrain lies beyond the bounds (as a file can hold it) loses its last bar; a
// group after it keeps it in the file. It carries nothing: nothing refuses the section.
void GruppeGeleert()
{
    for (const int gruppe : {3, 4}) ASSERT_GE(StabGetippt(gruppe == 3 ? "0.05" : "-0.05", "0", "12", "1.13", gruppe), 0);
    sektra2::BewGrListe[3].Eps0 = 150.0;
    sektra2::DeselektiereAlles();
    sektra2::SelPunkte = {sektra2::PktListe.Count() - 2};
    sektra2::LoescheAuswahl();
}

// The point dialog on a recess: −9,000 cm² in a column of 1,500 cm². Refused with the check's
// words; the recess keeps its area.
void Aussparung9000()
{
    const int loch = ErsteAussparung();
    const double vorher = sektra2::PktListe[loch].Flaeche;
    sektra2::SelPunkte = {loch};
    const sektra2::KnKoordAnzeige a = sektra2::KnKoordZeigen();
    EXPECT_FALSE(sektra2::KnKoordAnwenden(sektra2::KnKoordEingabe{a.PktY, a.PktZ, a.Punktart, "-9000", a.BewGr, a.MatNr}));
    EXPECT_NE(LetzteMeldung(*Dialoge).find("Polygon Nr. 1: Aussparungen = 9"), std::string::npos) << LetzteMeldung(*Dialoge);
    EXPECT_NE(LetzteMeldung(*Dialoge).find("cm² sind größer als seine Fläche = 1500 cm²!"), std::string::npos)
        << LetzteMeldung(*Dialoge);
    EXPECT_EQ(sektra2::PktListe[loch].Flaeche, vorher);
}

// A hole of 10 × 5 cm in the steel plate: as a recess polygon, or as a point of −50 cm² made by
// the point dialog (a bar of 50 cm² typed over).
void LochPolygon() { PolygonAlsListe("-0.05 -0.025\n0.05 -0.025\n0.05 0.025\n-0.05 0.025\n", 1, true); }

void LochPunkt()
{
    const int p = StabGetippt("0", "0", "80", "50", sektra2::BewGrListe.Count());
    ASSERT_GE(p, 0);
    sektra2::SelPunkte = {p};
    const sektra2::KnKoordAnzeige a = sektra2::KnKoordZeigen();
    ASSERT_TRUE(sektra2::KnKoordAnwenden(sektra2::KnKoordEingabe{a.PktY, a.PktZ, a.Punktart, "-50", a.BewGr, a.MatNr}));
}

// Edit → Delete of the annex with its corners: the question names its two recesses, which would
// then lie in no polygon. No deletes nothing; Yes deletes them with the annex, its bars stay.
void AnbauGeloescht()
{
    sektra2::DeselektiereAlles();
    sektra2::GruppenListe[1].QueMark = true;
    const int punkte = sektra2::PktListe.Count();
    Dialoge->Leeren();
    Dialoge->Antworte(platform::mrNo);
    sektra2::LoescheAuswahl();
    EXPECT_NE(LetzteMeldung(*Dialoge).find("     Polygone :   1\r\n          (inklusive Polygonpunkte)\r\n"
                                           "     Aussparungen :   2\r\n"),
              std::string::npos)
        << LetzteMeldung(*Dialoge);
    EXPECT_EQ(sektra2::PktListe.Count(), punkte);
    EXPECT_EQ(sektra2::GruppenListe.Count(), 2);
    Dialoge->Antworte(platform::mrYes);
    sektra2::LoescheAuswahl();
    EXPECT_EQ(sektra2::PktListe.Count(), punkte - 4 - 2);
    EXPECT_EQ(sektra2::GruppenListe.Count(), 1);
}

// A duct (a recess polygon of the concrete) over the upper bars, whose recesses would lie in it, by
// the rectangle or the circle dialog or as a point list: refused in the check's words, the section as
// it was. A duct between the bars is taken.
template <bool Kreis, bool Liste>
void KanalUeberStaeben()
{
    const int punkte = sektra2::PktListe.Count(), polygone = sektra2::GruppenListe.Count();
    const auto kanal = [](const char* y, const char* z, const char* r) {
        if (Liste) {
            sektra2::NeuKnotenListeEingabe t;
            t.Punktart = sektra2::Punktlistenart::NeuesPolygon;
            t.Aussparung = true;
            const double a = std::stod(y), b = std::stod(z), c = std::stod(r);
            t.Text = std::to_string(a - c) + " " + std::to_string(b - c) + "\n" + std::to_string(a + c) + " " +
                     std::to_string(b - c) + "\n" + std::to_string(a + c) + " " + std::to_string(b + c) + "\n" +
                     std::to_string(a - c) + " " + std::to_string(b + c) + "\n";
            t.MatNr = 0;
            return sektra2::NeuKnotenListeAnwenden(t);
        }
        if (Kreis) return sektra2::KreisAnwenden(sektra2::KreisDialogEingabe{y, z, r, "16", true,
                                                                             sektra2::Formmodus::Aussparung, "0", 1, 0});
        const std::string y1 = std::to_string(std::stod(y) - std::stod(r)), y2 = std::to_string(std::stod(y) + std::stod(r));
        const std::string z1 = std::to_string(std::stod(z) - std::stod(r)), z2 = std::to_string(std::stod(z) + std::stod(r));
        return sektra2::RechteckAnwenden(
            sektra2::RechteckDialogEingabe{y1, z1, y2, z2, sektra2::Formmodus::Aussparung, "0", 1, 0});
    };
    // The first bar's place, the duct 3 cm about it.
    const int stab = ErsterStab();
    const std::string y = std::to_string(sektra2::PktListe[stab].yReal), z = std::to_string(sektra2::PktListe[stab].zReal);
    Dialoge->Leeren();
    EXPECT_FALSE(kanal(y.c_str(), z.c_str(), "0.03"));
    EXPECT_NE(LetzteMeldung(*Dialoge).find("liegt in einer Aussparung (kein Baustoff dort)!"), std::string::npos)
        << LetzteMeldung(*Dialoge);
    EXPECT_EQ(sektra2::PktListe.Count(), punkte);
    EXPECT_EQ(sektra2::GruppenListe.Count(), polygone);
    EXPECT_TRUE(kanal("0", "0.1", "0.02"));
    EXPECT_EQ(sektra2::GruppenListe.Count(), polygone + 1);
    sektra2::PolygoneOrientieren();
}

// The polygon tool draws a duct of the concrete by clicks on four new points about the first bar: on
// closing it is refused in the check's words and goes. A duct drawn between the bars is made.
void KanalGezeichnet()
{
    sektra2::ZoomAlles(800, 600);
    const int stab = ErsterStab();
    const double y = sektra2::PktListe[stab].yReal, z = sektra2::PktListe[stab].zReal;
    const auto zeichne = [](double ym, double zm) {
        const int erster = sektra2::PktListe.Count();
        for (const auto& [dy, dz] : {std::pair{-0.03, -0.03}, {0.03, -0.03}, {0.03, 0.03}, {-0.03, 0.03}}) {
            sektra2::NeuKnotenEingabe p;
            p.PktY = std::to_string(ym + dy);
            p.PktZ = std::to_string(zm + dz);
            EXPECT_GE(sektra2::NeuKnotenAnwenden(p), 0);
        }
        EXPECT_TRUE(sektra2::PolyNeuStarten(0, sektra2::Polygonarten::Aussparung));
        platform::RecordingCanvas c;
        bool offen = true;
        for (const int k : {0, 1, 2, 3, 0}) {
            const sektra2::TPkt& p = sektra2::PktListe[erster + k];
            offen = sektra2::PolygonPunktAnfuegen(c, p.yPix - 2, p.zPix - 2, p.yPix + 2, p.zPix + 2, 0,
                                                 sektra2::Polygonarten::Aussparung);
        }
        EXPECT_FALSE(offen);
        EXPECT_FALSE(sektra2::PolygonInArbeit);
    };
    const int polygone = sektra2::GruppenListe.Count();
    Dialoge->Leeren();
    zeichne(y, z);
    EXPECT_NE(LetzteMeldung(*Dialoge).find("liegt in einer Aussparung (kein Baustoff dort)!"), std::string::npos)
        << LetzteMeldung(*Dialoge);
    EXPECT_EQ(sektra2::GruppenListe.Count(), polygone);
    zeichne(0.0, 0.1);
    EXPECT_EQ(sektra2::GruppenListe.Count(), polygone + 1);
    sektra2::PolygoneOrientieren();
}

// A duct between the bars of another concrete than the column's, by the rectangle or the circle
// dialog, as a point list or drawn with the polygon tool: it would take off what is not under it.
// Refused in the check's words, naming it and what lies there, the section as it was; the same duct
// of the column's concrete is taken.
template <int Werkzeug>
void KanalAndererBaustoff()
{
    sektra2::ZoomAlles(800, 600);
    const auto kanal = [](int mat) {
        const double y = 0.0, z = 0.1, r = 0.02;
        const auto zahl = [](double w) { return std::to_string(w); };
        if (Werkzeug == 0)
            return sektra2::RechteckAnwenden(sektra2::RechteckDialogEingabe{
                zahl(y - r), zahl(z - r), zahl(y + r), zahl(z + r), sektra2::Formmodus::Aussparung, "0", 1, mat});
        if (Werkzeug == 1)
            return sektra2::KreisAnwenden(
                sektra2::KreisDialogEingabe{zahl(y), zahl(z), zahl(r), "16", true, sektra2::Formmodus::Aussparung, "0", 1, mat});
        const std::pair<double, double> ecken[] = {{y - r, z - r}, {y + r, z - r}, {y + r, z + r}, {y - r, z + r}};
        if (Werkzeug == 2) {
            sektra2::NeuKnotenListeEingabe t;
            t.Punktart = sektra2::Punktlistenart::NeuesPolygon;
            t.Aussparung = true;
            for (const auto& [ey, ez] : ecken) t.Text += zahl(ey) + " " + zahl(ez) + "\n";
            t.MatNr = mat;
            return sektra2::NeuKnotenListeAnwenden(t);
        }
        const int erster = sektra2::PktListe.Count(), polygone = sektra2::GruppenListe.Count();
        for (const auto& [ey, ez] : ecken) {
            sektra2::NeuKnotenEingabe p;
            p.PktY = zahl(ey);
            p.PktZ = zahl(ez);
            EXPECT_GE(sektra2::NeuKnotenAnwenden(p), 0);
        }
        EXPECT_TRUE(sektra2::PolyNeuStarten(mat, sektra2::Polygonarten::Aussparung));
        platform::RecordingCanvas c;
        for (const int k : {0, 1, 2, 3, 0}) {
            const sektra2::TPkt& p = sektra2::PktListe[erster + k];
            sektra2::PolygonPunktAnfuegen(c, p.yPix - 2, p.zPix - 2, p.yPix + 2, p.zPix + 2, mat,
                                          sektra2::Polygonarten::Aussparung);
        }
        EXPECT_FALSE(sektra2::PolygonInArbeit);
        return sektra2::GruppenListe.Count() > polygone;
    };
    const int polygone = sektra2::GruppenListe.Count();
    Dialoge->Leeren();
    EXPECT_FALSE(kanal(2));
    EXPECT_NE(LetzteMeldung(*Dialoge).find("Aussparungspolygon Nr. " + std::to_string(polygone + 1) +
                                           " (Beton30) liegt nicht ganz in Polygonen seines Baustoffs und seiner "
                                           "Vordehnung: bei y = "),
              std::string::npos)
        << LetzteMeldung(*Dialoge);
    EXPECT_NE(LetzteMeldung(*Dialoge).find(" liegt Polygon Nr. 1 (Beton)!"), std::string::npos) << LetzteMeldung(*Dialoge);
    EXPECT_EQ(sektra2::GruppenListe.Count(), polygone);
    EXPECT_TRUE(kanal(0));
    EXPECT_EQ(sektra2::GruppenListe.Count(), polygone + 1);
    sektra2::PolygoneOrientieren();
}

// The context menu inserts a corner into the column at (0.05, 0), not snapped to the grid: the
// notch to its right edge would cut off the bar at (0.1, 0) and its recess. Refused in the check's
// words; a corner just inside the lower edge is inserted.
void PunktEingefuegt()
{
    sektra2::Einstellungen[sektra2::EditorPos::RasterFangen] = 0;
    sektra2::DeselektiereAlles();
    sektra2::GruppenListe[0].QueMark = true;
    Dialoge->Leeren();
    EXPECT_FALSE(sektra2::FuegePolygonpunktEin(0.05, 0.0));
    EXPECT_NE(LetzteMeldung(*Dialoge).find("liegt in keinem Polygon (keine Aussparung)!"), std::string::npos)
        << LetzteMeldung(*Dialoge);
    EXPECT_EQ(sektra2::GruppenListe[0].AnzahlEcken(), 4);
    EXPECT_TRUE(sektra2::FuegePolygonpunktEin(0.0, -0.22));
    EXPECT_EQ(sektra2::GruppenListe[0].AnzahlEcken(), 5);
    sektra2::DeselektiereAlles();
    sektra2::PolygoneOrientieren();
}

// The DXF import of a polyline as an annex of 20 × 50 cm on the column's right: at a scale that
// puts it kilometres off it is refused in the check's words; at 1:1000 it is imported.
void DXFAnbau()
{
    sektra2::DXFPolygonImport d;
    d.Zeige();
    const auto anbau = [&d] {
        d.Punkte.Leeren();
        for (const auto& [x, y] : {std::pair{-150.0, -250.0}, {-350.0, -250.0}, {-350.0, 250.0}, {-150.0, 250.0}}) {
            d.Punkte.Neu(x, y);
            d.Punkte.Verbinden.back() = 1;
        }
        d.Punkte.Verbinden.back() = 0;
    };
    const int polygone = sektra2::GruppenListe.Count();
    anbau();
    d.EditScale = "10000";
    Dialoge->Leeren();
    EXPECT_FALSE(d.Importiere());
    EXPECT_NE(LetzteMeldung(*Dialoge).find("liegt nicht zwischen -1000000 und 1000000 m!"), std::string::npos)
        << LetzteMeldung(*Dialoge);
    EXPECT_EQ(sektra2::GruppenListe.Count(), polygone);
    d.EditScale = "0.001";
    EXPECT_TRUE(d.Importiere());
    EXPECT_EQ(sektra2::GruppenListe.Count(), polygone + 1);
    sektra2::PolygoneOrientieren();
}

// The wizard adds an IPE 200 as a recess of the concrete with its web on the first bar: its recess
// would lie in it. Refused in the check's words; the profile about the column's centre, between
// the bars, is built.
void IProfilKanal()
{
    sektra2::ProfilTabelle[7] = {0, 200, 200, 100, 56, 85, 12};
    const int stab = ErsterStab(), polygone = sektra2::GruppenListe.Count();
    const std::string y = std::to_string(sektra2::PktListe[stab].yReal), z = std::to_string(sektra2::PktListe[stab].zReal);
    Dialoge->Leeren();
    EXPECT_FALSE(sektra2::AssistentOK(sektra2::IProfilEingabe{0, 6, y, z, 0, true}));
    EXPECT_NE(LetzteMeldung(*Dialoge).find("liegt in einer Aussparung (kein Baustoff dort)!"), std::string::npos)
        << LetzteMeldung(*Dialoge);
    EXPECT_EQ(sektra2::GruppenListe.Count(), polygone);
    EXPECT_TRUE(sektra2::AssistentOK(sektra2::IProfilEingabe{0, 6, "0", "0", 0, true}));
    EXPECT_EQ(sektra2::GruppenListe.Count(), polygone + 1);
}

// The point dialog puts a steel bar into the group of the net area's recesses (the last group):
// the group would turn to steel and its recesses be no holes in the concrete. Refused in the check's
// words; a bar of the concrete in that group is taken.
void StahlstabZuDenAussparungen()
{
    const int gruppe = sektra2::PktListe[ErsteAussparung()].BewGr;
    const int punkte = sektra2::PktListe.Count();
    sektra2::NeuKnotenEingabe b{"0", "0.1", true, "12", "1.13", gruppe, 1};
    Dialoge->Leeren();
    EXPECT_EQ(sektra2::NeuKnotenAnwenden(b), -1);
    EXPECT_NE(LetzteMeldung(*Dialoge).find("keine Aussparung im Querschnitt (in einem Polygon, aus Beton oder dem "
                                           "Baustoff des Polygons)!"),
              std::string::npos)
        << LetzteMeldung(*Dialoge);
    EXPECT_EQ(sektra2::PktListe.Count(), punkte);
    EXPECT_EQ(sektra2::BewGrListe[gruppe].MatNr, 0);
    b.MatNr = 0;
    EXPECT_GE(sektra2::NeuKnotenAnwenden(b), 0);
}

// The column with a steel core: a duct of 10 × 20 cm about its middle by the rectangle dialog, then
// a steel rectangle filling it.
void StuetzeMitStahlkern()
{
    Stuetze();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(sektra2::RechteckAnwenden(
        sektra2::RechteckDialogEingabe{"-0.05", "-0.1", "0.05", "0.1", sektra2::Formmodus::Aussparung, "0", 1, 0}));
    ASSERT_TRUE(sektra2::RechteckAnwenden(
        sektra2::RechteckDialogEingabe{"-0.05", "-0.1", "0.05", "0.1", sektra2::Formmodus::Querschnitt, "0", 1, 1}));
    sektra2::PolygoneOrientieren();
}

// A steel plate 30 × 20 cm whose middle 10 × 20 cm is a recess refilled by the same steel, the fill
// drawn first, and a bar in the plate: a hole in the fill takes off the fill, not the plate the
// recess is cut from (the fill's 200 cm² are its bound, whatever the order).
void StahlplatteFuellungZuerst()
{
    using sektra2::Formmodus;
    for (const auto& [y, art] : {std::pair{"0.05", Formmodus::Querschnitt}, std::pair{"0.15", Formmodus::Querschnitt},
                                 std::pair{"0.05", Formmodus::Aussparung}}) {
        const std::string y1 = std::string("-") + y;
        ASSERT_TRUE(sektra2::RechteckAnwenden(sektra2::RechteckDialogEingabe{y1, "-0.1", y, "0.1", art, "0", 1, 1}))
            << LetzteMeldung(*Dialoge);
    }
    ASSERT_GE(StabGetippt("0.1", "0.05", "20", "3.14"), 0);
    sektra2::PolygoneOrientieren();
}

// A bolt hole in the steel core at (0, 0.05): a bar of the core's steel in a group of its own, its
// area typed over in the point dialog. Beyond the core's 200 cm² and not a number it is refused
// where it is typed; the area given is taken.
void Bolzenloch(const char* flaeche)
{
    const int p = StabGetippt("0", "0.05", "56", "25", sektra2::BewGrListe.Count());
    ASSERT_GE(p, 0);
    sektra2::SelPunkte = {p};
    const sektra2::KnKoordAnzeige a = sektra2::KnKoordZeigen();
    for (const char* falsch : {"-200,5", "nan", "-inf"}) {
        EXPECT_FALSE(sektra2::KnKoordAnwenden(sektra2::KnKoordEingabe{a.PktY, a.PktZ, a.Punktart, falsch, a.BewGr, a.MatNr}))
            << falsch;
        EXPECT_EQ(sektra2::PktListe[p].Flaeche, 25.0) << falsch;
    }
    ASSERT_TRUE(sektra2::KnKoordAnwenden(sektra2::KnKoordEingabe{a.PktY, a.PktZ, a.Punktart, flaeche, a.BewGr, a.MatNr}))
        << LetzteMeldung(*Dialoge);
    // Moved within the core, as a user corrects its place.
    sektra2::SelPunkte = {p};
    sektra2::SelPunkteAlt = sektra2::SelPunkte;
    ASSERT_TRUE(sektra2::SchiebeAuswahl(sektra2::SchiebenEingabe{true, "0", "0", "0.01", "-0.02", false, "1"}))
        << LetzteMeldung(*Dialoge);
}
void Bolzenloch25() { Bolzenloch("-25"); }
void BolzenlochWinzig() { Bolzenloch("-1e-12"); }
void BolzenlochFastDerKern() { Bolzenloch("-199,99"); }

// A duct of 6 × 20 cm between the column's bars by the rectangle dialog, then the column given the
// stronger concrete, prestrained, in the polygon dialog: the duct and the net area's holes follow.
void KanalMitgenommen()
{
    ASSERT_TRUE(sektra2::RechteckAnwenden(
        sektra2::RechteckDialogEingabe{"-0.03", "-0.1", "0.03", "0.1", sektra2::Formmodus::Aussparung, "0", 1, 0}));
    sektra2::PolygoneOrientieren();
    const int kanal = sektra2::GruppenListe.Count() - 1;
    BetonVorgedehnt();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(sektra2::GruppenListe[kanal].MatNr, 2);
    EXPECT_EQ(sektra2::GruppenListe[kanal].Eps0, sektra2::GruppenListe[0].Eps0);
    EXPECT_EQ(sektra2::BewGrListe[sektra2::PktListe[ErsteAussparung()].BewGr].MatNr, 2);
}

struct Fall {
    const char* name;
    void (*baue)();
    void (*aendere)();
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class EditorQuerschnitt : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override
    {
        sektra2::SetzeSektra2Zurueck();
        sektra2::SetzeEditorZurueck();
        sektra2::NeuerQuerschnitt();
        sektra2::BaustoffListe.Add() = testmat::BetonPR();
        sektra2::BaustoffListe.Add() = testmat::StahlPR();
        sektra2::BaustoffListe.Add() = testmat::Parabel(true, -30000.0, -2.0, 2.0, -30000.0, -3.5);
        sektra2::BaustoffListe[0].Name = "Beton";
        sektra2::BaustoffListe[1].Name = "Stahl";
        sektra2::BaustoffListe[2].Name = "Beton30";
        sektra2::BereiteMaterialienVor();
        Dialoge = &dialoge;
    }
    void TearDown() override
    {
        Dialoge = nullptr;
        SetzeGlobalsZurueck();
        sektra2::SetzeEditorZurueck();
        sektra2::SetzeSektra2Zurueck();
        std::filesystem::remove_all(ordner_);
    }

    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung umleitung{dialoge};
    std::string ordner_ = Testordner(std::string("editorquerschnitt_") + GetParam().name);
};

// Made, saved, opened without a word, its strain state found in the editor, and a column of it
// calculated to the end: equilibrium at its foot.
TEST_P(EditorQuerschnitt, OeffnetSichUndRechnet)
{
    const std::string datei = std::string(GetParam().name) + ".qsk";
    GetParam().baue();
    ASSERT_FALSE(HasFatalFailure());
    sektra2::AktLast->N = -400.0;
    sektra2::AktLast->My = 40.0;
    dialoge.Antworte(platform::mrYes);
    const std::string bericht = sektra2::ErzeugeAussparungen();
    ASSERT_NE(bericht.find("Aussparungen erzeugt."), std::string::npos) << bericht;
    dialoge.Antworte(platform::mrYes);   // the question before a deletion
    GetParam().aendere();
    ASSERT_FALSE(HasFatalFailure());
    sektra2::QuerschnittDateiName = ordner_ + datei;
    ASSERT_TRUE(sektra2::SpeichereQuerschnitt());

    sektra2::NeuerQuerschnitt();
    dialoge.Leeren();
    sektra2::QuerschnittDateiName = ordner_ + datei;
    ASSERT_TRUE(sektra2::OeffneQuerschnitt());
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
    int aussparungen = 0, kreise = 0;
    for (const auto& p : sektra2::PktListe) aussparungen += p->Flaeche < 0.0 ? 1 : 0;
    for (const auto& p : sektra2::PktListe) kreise += p->Flaeche != 0.0 ? 1 : 0;
    EXPECT_GT(aussparungen, 0);
    // Drawn as opened: a circle at least for every bar and every recess.
    sektra2::ZoomAlles(800, 600);
    platform::RecordingCanvas bild;
    sektra2::ZeichneQuerschnitt(bild);
    EXPECT_GE(std::count_if(bild.Befehle().begin(), bild.Befehle().end(),
                            [](const platform::Zeichenbefehl& b) { return b.art == platform::Zeichenbefehl::Art::Ellipse; }),
              kreise);
    sektra2::RechneDehnungszustand();
    EXPECT_TRUE(sektra2::ErgebnisVorhanden) << ::testing::PrintToString(dialoge.Texte());

    // The engine's resultants of the opened section against its strips, compressed from −1 to −2
    // mm/m (−0.5 mm/m less where a polygon is prestrained): every recess a hole in its polygon.
    const bool netto = sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] == 1;
    for (const auto& [e0, kz] : {std::pair{-1.5, 2.0}, std::pair{-1.2, -1.0}}) {
        sektra2::BereiteQuerschnittVor();
        std::vector<int> beton, stahl;
        int anzStahl = 0, anzBeton = 0;
        sektra2::TeileStahlBeton(beton, stahl, anzStahl, anzBeton);
        double N = 0.0, My = 0.0, Mz = 0.0;
        sektra2::ResultantenAusDehnung(N, My, Mz, e0, 0.0, kz, stahl, anzStahl);
        const nettostreifen::NM r = nettostreifen::Integral(sektra2::EditorQuerschnitt, e0, kz, netto);
        EXPECT_NEAR(N, r.N, 2e-5 * std::abs(r.N)) << "eps0 = " << e0;
        EXPECT_NEAR(My, r.My, 2e-5 * std::abs(r.N) * 0.25) << "eps0 = " << e0;
    }

    // A cantilever column of 3 m, 400 kN down and 20 kN across at its head.
    R::Sektra2Stuetze(ordner_, datei);
    std::vector<std::string> meldungen;
    const Ergebnisse r = RechneImProzess(&meldungen);
    ASSERT_EQ(r.Status, "status: converged") << ::testing::PrintToString(meldungen);
    EXPECT_EQ(r.NichtEndliche(), 0);
    const auto summe = r.ReaktionsSumme();
    EXPECT_NEAR(std::abs(summe[0]), 20.0, 1e-3);
    EXPECT_NEAR(std::abs(summe[1]), 400.0, 1e-3);
    // The foot's moment: the force across times the height and the head's sway under the load.
    const double sway = std::abs(r.Knoten[1][0]) / 1000.0;
    EXPECT_NEAR(std::abs(r.Reaktion(0)[2]), 20.0 * 3.0 + 400.0 * sway, 1e-2 * (60.0 + 400.0 * sway));
    EXPECT_GT(sway, 0.0);
    EXPECT_NEAR(r.Kraefte(0, 1.5)[0], -400.0, 0.5) << "compressed along the slightly turned axis";
}

// Made, saved and opened: the check finds nothing; the file and the opened section moved by the
// move dialog and saved again load for the frame program and make a haunch its check takes without
// a word.
TEST_P(EditorQuerschnitt, BestehtJedePruefung)
{
    GetParam().baue();
    ASSERT_FALSE(HasFatalFailure());
    sektra2::AktLast->N = -400.0;
    sektra2::AktLast->My = 40.0;
    dialoge.Antworte(platform::mrYes);
    ASSERT_NE(sektra2::ErzeugeAussparungen().find("Aussparungen erzeugt."), std::string::npos);
    dialoge.Antworte(platform::mrYes);
    GetParam().aendere();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(sektra2::Rechenmaengel(sektra2::EditorQuerschnitt), "");
    const std::string anfang = ordner_ + "Anfang.qsk", ende = ordner_ + "Ende.qsk";
    ASSERT_TRUE(sektra2::SpeichereQuerschnittUnter(anfang));

    sektra2::NeuerQuerschnitt();
    dialoge.Leeren();
    sektra2::QuerschnittDateiName = anfang;
    ASSERT_TRUE(sektra2::OeffneQuerschnitt());
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
    EXPECT_EQ(sektra2::Rechenmaengel(sektra2::EditorQuerschnitt), "");
    AllesAusgewaehlt();
    ASSERT_TRUE(sektra2::SchiebeAuswahl(sektra2::SchiebenEingabe{true, "0", "0", "0.02", "-0.01", false, "1"}))
        << LetzteMeldung(dialoge);
    EXPECT_EQ(sektra2::Rechenmaengel(sektra2::EditorQuerschnitt), "");
    ASSERT_TRUE(sektra2::SpeichereQuerschnittUnter(ende));

    int index[2];
    for (int i = 0; i < 2; ++i) {
        dialoge.Antworte(platform::mrYes);   // not symmetric to the z axis: calculate all the same
        double zo = 0.0, zu = 0.0;
        index[i] = Load_Sektra2_to_KSektra2((i == 0 ? anfang : ende).c_str(), sektra2::Ladebezug::Ursprung, 0.0, 0.0,
                                            0.0, &zo, &zu);
        ASSERT_GE(index[i], 0) << ::testing::PrintToString(dialoge.Texte());
    }
    dialoge.Leeren();
    EXPECT_EQ(CheckSektra2Voute(index[0], index[1], 0), 1) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{});
    ClearSektra2QuerschnittF();
}

INSTANTIATE_TEST_SUITE_P(
    Schritte, EditorQuerschnitt,
    ::testing::Values(Fall{"StuetzeFlaeche", Stuetze, FlaecheGeaendert}, Fall{"StuetzeVerschoben", Stuetze, StabVerschoben},
                      Fall{"StuetzeGeloescht", Stuetze, StabGeloescht}, Fall{"StuetzeGanzVerschoben", Stuetze, GanzVerschoben},
                      Fall{"StuetzeGedreht", Stuetze, GanzGedreht}, Fall{"StuetzeGespiegelt", Stuetze, GanzGespiegelt},
                      Fall{"KreisFlaeche", Kreis, FlaecheGeaendert}, Fall{"KreisVerschoben", Kreis, StabVerschoben},
                      Fall{"KreisGeloescht", Kreis, StabGeloescht}, Fall{"KreisGedreht", Kreis, GanzGedreht},
                      Fall{"TFlaeche", TFoermig, FlaecheGeaendert}, Fall{"TGeloescht", TFoermig, StabGeloescht},
                      Fall{"TGanzVerschoben", TFoermig, GanzVerschoben},
                      Fall{"TGespiegelt", TFoermig, GanzGespiegelt},
                      Fall{"BetonaussparungImStahl", Stuetze, ZuStahl},
                      Fall{"BetonGeaendertVorgedehnt", Stuetze, BetonVorgedehnt},
                      Fall{"StahlplatteLochPolygon", Stahlplatte, LochPolygon},
                      Fall{"StahlplatteLochPunkt", Stahlplatte, LochPunkt},
                      Fall{"StabMitAussparungHinaus", Stuetze, MitAussparungHinaus},
                      Fall{"TMitAussparungHinaus", TFoermig, MitAussparungHinaus},
                      Fall{"StuetzeNiedriger", Stuetze, Niedriger},
                      Fall{"StuetzeGespiegeltInteraktiv", Stuetze, GespiegeltInteraktiv},
                      Fall{"TGespiegeltInteraktiv", TFoermig, GespiegeltInteraktiv},
                      Fall{"GruppeGeleert", Stuetze, GruppeGeleert},
                      Fall{"Aussparung9000", Stuetze, Aussparung9000},
                      Fall{"AnbauGeloescht", StuetzeMitAnbau, AnbauGeloescht},
                      Fall{"StuetzeRechteckKanal", Stuetze, KanalUeberStaeben<false, false>},
                      Fall{"KreisKreiskanal", Kreis, KanalUeberStaeben<true, false>},
                      Fall{"TKanalAlsPunktliste", TFoermig, KanalUeberStaeben<false, true>},
                      Fall{"StahlstabInDerGruppeDerAussparungen", Stuetze, StahlstabZuDenAussparungen},
                      Fall{"StuetzeKanalGezeichnet", Stuetze, KanalGezeichnet},
                      Fall{"StuetzeKanalAndererBetonRechteck", Stuetze, KanalAndererBaustoff<0>},
                      Fall{"StuetzeKanalAndererBetonKreis", Stuetze, KanalAndererBaustoff<1>},
                      Fall{"StuetzeKanalAndererBetonPunktliste", Stuetze, KanalAndererBaustoff<2>},
                      Fall{"StuetzeKanalAndererBetonGezeichnet", Stuetze, KanalAndererBaustoff<3>},
                      Fall{"StuetzePunktEingefuegt", Stuetze, PunktEingefuegt},
                      Fall{"StuetzeDXFAnbau", Stuetze, DXFAnbau},
                      Fall{"StuetzeIProfilKanal", Stuetze, IProfilKanal},
                      Fall{"StahlkernBolzenloch", StuetzeMitStahlkern, Bolzenloch25},
                      Fall{"StahlkernWinzigesLoch", StuetzeMitStahlkern, BolzenlochWinzig},
                      Fall{"StahlkernFastGanzesLoch", StuetzeMitStahlkern, BolzenlochFastDerKern},
                      Fall{"FuellungZuerstBolzenloch", StahlplatteFuellungZuerst, Bolzenloch25},
                      Fall{"FuellungZuerstFastGanzesLoch", StahlplatteFuellungZuerst, BolzenlochFastDerKern},
                      Fall{"StuetzeKanalMitgenommen", Stuetze, KanalMitgenommen}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
