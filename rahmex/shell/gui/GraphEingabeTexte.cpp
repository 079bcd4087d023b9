/*
 * Holds the German and English texts of the main window and its file dialogs as tables fixed at
 * compile time. The tool-bar hints and the menu captions are written as two lists and joined into
 * one array, hints first, so that a caller walks a single list and tells the kinds apart by the
 * flag in the row. The dialog texts form a table of their own. Both are handed out as read-only
 * views of static data, so nothing is built, copied or freed at run time and no order of calls has
 * to be kept.
 */
#include "rahmex/shell/gui/GraphEingabeTexte.h"

#include <array>

namespace rahmex {

namespace {

// Fills the `hinweis` column of the rows. The compiler can't tell a wrong letter from a right one:
// the text would only be marked for the wrong place.
constexpr bool H = true;    // hint
constexpr bool C = false;   // caption

// With nullptr in the `deutsch` column throughout, a switch to German brings back the design text.
// BtnSprache names the language it switches to, so its German-side hint is in English and the
// other way round. BtnScreenshot has no English text and keeps its hint in both languages. A row
// taken out needs 25 here and 98 below; otherwise the last element stays zero-filled with a null
// name, which the count check below can't notice, since it counts elements and not filled rows.
constexpr std::array<THauptfensterText, 26> werkzeuge{{
    {"BtnNeu", H, "Neu", nullptr, "New"},
    {"BtnOpen", H, "Öffnen", nullptr, "Open"},
    {"BtnSave", H, "Speichern", nullptr, "Save"},
    {"BtnDruck", H, "Aktuelle Grafik drucken", nullptr, "Print graphic"},
    {"BtnSelect", H, "Selektieren", nullptr, "Select"},
    {"BtnRueckgaengig", H, "Rückgängig", nullptr, "Undo"},
    {"BtnWiederherstellen", H, "Wiederherstellen", nullptr, "Redo"},
    {"BtnZoomMove", H, "Bildausschnitt schieben (mittlere Maustaste)", nullptr, "Move displayed area"},
    {"BtnZoomAll", H, "Zoom Alles ( * )", nullptr, "Zoom All ( * )"},
    {"BtnZoomIn", H, "Vergrößern ( + )", nullptr, "Zoom in ( + )"},
    {"BtnZoomOut", H, "Verkleinern ( - )", nullptr, "Zoom out ( - )"},
    {"BtnZoom", H, "Zoom Fenster", nullptr, "Zoom Box"},
    {"BtnScreenshot", H, "Screenshot (Strg + F)", nullptr, nullptr},
    {"BtnBeschriftung", H, "Mini-CAD (Beschriftung), F12", nullptr, "Mini-CAD, F12"},
    {"BtnPunkt", H, "Neuer Knoten", nullptr, "Create node"},
    {"BtnStabzug", H, "Stabzug", nullptr, "Create beam"},
    {"BtnKnotenlast", H, "Knotenlast", nullptr, "Nodal force"},
    {"BtnBelastung", H, "Stabeinzellast", nullptr, "Force at beam"},
    {"BtnLinienlast", H, "Linienlast", nullptr, "Line load at beam"},
    {"BtnFeder", H, "Weg- und Drehfeder / Elast. Bettung", nullptr, "Spring / elast. bedding"},
    {"BtnSchieben", H, "Schieben mit Maus, Doppelklick für Kopieren etc.", nullptr,
     "Move with mouse, double-click for copy etc."},
    {"BtnSpiegeln", H, "Spiegeln mit Maus, Doppelklick für Kopieren etc.", nullptr, "Mirror, double-click for copy etc."},
    {"BtnRotate", H, "Rotieren mit Maus, Doppelklick für Kopieren etc.", nullptr, "Rotate, double-click for copy etc."},
    {"BtnEigen", H, "Eigenschaften (Alt + Enter)", nullptr, "Properties (Alt + Enter)"},
    {"BtnSprache", H, "Change to English", nullptr, "Wechsel zur deutschen Oberfläche"},
    {"BtnSektra2", H, "Sektra2 starten", nullptr, "Start Sektra2"},
}};

// The size is the sum of both lists: 26 hints and 73 menu captions give 99. Being constexpr, the
// lambda runs in the compiler, so a wrong sum stops the build. A new menu row needs 100 here and
// in the local array, whose type has to match.
constexpr std::array<THauptfensterText, 99> alle = [] {
    // Zero-filled at first, because the rows are assigned one after the other and a constant may
    // not be left with unset elements.
    std::array<THauptfensterText, 99> a{};
    std::size_t i = 0;
    // The hints take the indices 0 to 25 and leave `i` at 26, where the menu captions go on.
    for (const auto& t : werkzeuge) a[i++] = t;
    // Has no size of its own, so rows can be added without counting them here; the check after the
    // loop compares the total. An & marks the access key and belongs to the language: "&Löschen"
    // answers to L, "&Delete" to D. A `deutsch` text is given where German after a switch differs
    // from the design: mn_BildMetafile starts as "Grafik als Metafile" and comes back from English
    // as "Grafikexport als Metafile". ImportDXF1 and MiniCAD1 read the same in both languages and
    // have no English text.
    const THauptfensterText menues[] = {
        {"Datei1", C, "&Datei", nullptr, "&File"},
        {"mn_Neu", C, "&Neu", nullptr, "&New"},
        {"Oeffnen", C, "Öffnen", nullptr, "&Open"},
        // Its caption with the change mark is set each time the File menu opens.
        {"Speichern", C, "&Speichern", nullptr, nullptr},
        {"SpeichernAls", C, "Speichern Als", nullptr, "Save as"},
        {"ImportiereDatensatz1", C, "Importiere Datensatz", nullptr, "Import from file"},
        {"ImportDXF1", C, "Import DXF", nullptr, nullptr},
        {"mn_GraphikDrucken", C, "Grafik Drucken", nullptr, "Print graphic"},
        {"Export1", C, "Grafik exportieren", nullptr, "Export graphic"},
        {"inZwischenablage1", C, "Ausschnitt in Zwischenablage", nullptr, "Copy into Clipboard"},
        {"mn_BildMetafile", C, "Grafik als Metafile", "Grafikexport als Metafile", "Export graphic as metafile"},
        {"mn_BildexportalsBMP1", C, "Speichern als BMP", "Grafikexport als BMP", "Export graphic as BMP"},
        {"mn_Eingabedaten", C, "Eingabedaten (numerisch)", nullptr, "Input data (numeric)"},
        {"mn_Ende", C, "&Ende", nullptr, "&Exit"},
        {"Bearbeiten1", C, "&Bearbeiten", nullptr, "&Edit"},
        {"Selektieren1", C, "Selektieren", nullptr, "&Select"},
        {"mn_Eigen", C, "&Eigenschaften", nullptr, "&Properties"},
        {"mn_Schieben", C, "&Schieben", nullptr, "&Move"},
        {"mn_Spiegeln", C, "S&piegeln", nullptr, "Mirror"},
        {"mn_Rotate", C, "&Rotieren", nullptr, "&Rotate"},
        {"mn_Delete", C, "&Löschen", nullptr, "&Delete"},
        {"Eingabe1", C, "E&ingabe", nullptr, "Input"},
        {"mn_Knoten", C, "Knoten", nullptr, "Node"},
        {"mn_Stabzug", C, "&Stabzug", nullptr, "Beam"},
        {"mn_FederAufStab", C, "Feder / Elast. Bettung", nullptr, "Spring / Elast. bedding"},
        {"mn_Knotenlast", C, "Knotenlast", nullptr, "Nodal force"},
        {"mn_Einzellast", C, "Einzellast auf Stab", nullptr, "Force at beam"},
        {"mn_Linienlast", C, "Streckenlast auf Stab", nullptr, "Line load at beam"},
        {"ParabelErzeugen", C, "Assistent: Parabel erzeugen", nullptr, "Assistent: Create parabola"},
        {"mn_AssistentLinienlasten", C, "Assistent: Linienlasten", nullptr, "Assistent: Line Load"},
        {"mn_AssistentEigengewicht", C, "Assistent: Eigengewicht", nullptr, "Assistent: Dead Weight"},
        {"mn_AssistentErddruck", C, "Assistent: Bauwerk-Boden", "Assistent: Erddruck", "Assistent: Earth Pressure"},
        {"Definition1", C, "Definition", nullptr, "Definition"},
        {"mn_LFKombi", C, "Lastfallkombination", nullptr, "Loadcase-Combination"},
        {"mn_Baustoffe", C, "Baustoffe", nullptr, "Materials"},
        {"mn_Querschnitte", C, "Querschnitte", nullptr, "Cross-section"},
        {"mn_NichtlineareFedern", C, "Feder / Elast. Bettung", nullptr, "Spring / Elast. bedding"},
        {"mn_Parameter", C, "Parameter", nullptr, "Parameter"},
        {"Laststufen1", C, "Laststufen", nullptr, "Loadsteps / Loadincrements"},
        {"mn_Systeminfo", C, "System - &Info", nullptr, "System - Info"},
        {"Ansicht2", C, "Ansicht", nullptr, "Display"},
        {"mn_AnzeigeLF", C, "Anzeige Lastfälle", nullptr, "Displayed Loadcases"},
        {"Einstellungen1", C, "Einstellungen", nullptr, "Options"},
        {"MiniCAD1", C, "Mini-CAD", nullptr, nullptr},
        {"Ergebnisse21", C, "Ergebnisse", nullptr, "Results"},
        {"BerechnungKMatrix1", C, "Berechnung mit dargestellten Lasten", nullptr, "Calculation with displayed loads"},
        {"mn_DelErgebnis", C, "Ergebnisse Löschen", nullptr, "Delete results"},
        {"mn_ErgNum", C, "Ergebnisse numerisch", nullptr, "Numerical results"},
        {"mn_ErgGrafEinzel", C, "Einzelergebnisse Grafisch", nullptr, "Graphic results (single beam)"},
        {"mn_LastWegDiag", C, "Last-Weg-Diagramm", nullptr, "Load-Displacement-Diagram"},
        {"LadenSpeichernlschen1", C, "Ergebnisse Laden / Speichern  . . .", nullptr, "Load / save of results"},
        {"mn_ErgGrafGesamt", C, "Ergebnisse grafisch (gesamt)", nullptr, "Graphic results (complete system)"},
        {"TestIterationsgebiet1", C, "Test Iterationsgebiet", nullptr, "Test Iteration"},
        {"Extras1", C, "E&xtras", nullptr, "Extra"},
        {"Ansicht1", C, "&Einstellungen", nullptr, "Preferences"},
        {"Abstand1", C, "&Abstand zw. 2 Pkt.", nullptr, "Distance betw. 2 points"},
        {"Winkel1", C, "&Winkel mit 3 Pkt.", nullptr, "Angle with 3 points"},
        {"Sektra2starten1", C, "Sektra2 starten", nullptr, "Start Sektra2"},
        {"BackupDateiffnen1", C, "Backup-Datei öffnen", nullptr, "Open Backup-file"},
        {"Hilfe1", C, "&Hilfe", nullptr, "Help"},
        {"Hilfethemen1", C, "&Hilfethemen", nullptr, "Helpfile"},
        {"mn_Info", C, "&Info ...", nullptr, "Info ..."},
        {"Aussortiert1", C, "Aussortiert", nullptr, nullptr},
        {"PM_Eigen", C, "Eigenschaften", nullptr, "Properties"},
        {"PM_StabErg", C, "Ergebnisse für Stab", nullptr, "Results for beam"},
        {"PM_FlipStab", C, "Flip, Stabrichtung umdrehen", nullptr, "Flip, turn beam\u00B4s direction"},
        {"PM_InsKnoten", C, "Knoten im Stab einfügen", nullptr, "Insert node within beam"},
        {"pm_Schnittpunkt", C, "Schnittpunkt von 2 Stäben", nullptr, "Intersection of 2 beams"},
        {"PM_Schieben", C, "Schieben", nullptr, "Move"},
        {"PM_Spiegeln", C, "Spiegeln", nullptr, "Mirror"},
        {"PM_Rotate", C, "Rotieren", nullptr, "Rotate"},
        {"PM_CopyLoad", C, "Belastung kopieren", nullptr, nullptr},
        {"PM_Delete", C, "Löschen", nullptr, "Delete"},
    };
    // One row too many would write to a[99], which the compiler rejects in a constant, so the
    // check below is left with the case of too few.
    for (const auto& t : menues) a[i++] = t;
    // A throw can't be part of a constant, so reaching it is a build error and not an exception at
    // run time. With 72 menu rows `i` would end at 98 and the build would stop here.
    if (i != a.size()) throw "count of the texts";
    return a;
}();

// Pairs of a label and a pattern, separated by |: the first entry shows *.rxm, the second all
// files. The open and the save dialog share it.
constexpr const char* FilterRxmDe = "Rahmex-Dateien (*.rxm)|*.rxm|alle Dateien (*.*)|*.*";
// Keeps the patterns and their order of the German filter, so that the first entry means *.rxm in
// either language.
constexpr const char* FilterRxmEn = "Rahmex-files (*.rxm)|*.rxm|all files (*.*)|*.*";

// Unlike the window texts, a row here writes out its German title even where it equals the design
// title, so no nullptr has to be handled. They differ for SaveDialogBMP, "Graphik als BitMaP
// speichern" against "Grafik als Bitmap speichern". The filters have no separate design text. The
// last column is the pattern of the filter's first entry, and the two should be changed together.
constexpr std::array<TDialogText, 4> dialoge{{
    {"OpenDlg", "Rahmex-Dateien öffnen", "Rahmex-Dateien öffnen", "Open Rahmex-file", FilterRxmDe, FilterRxmEn, "*.rxm"},
    {"SaveDlg", "Rahmex-Dateien speichern", "Rahmex-Dateien speichern", "Save Rahmex-file", FilterRxmDe, FilterRxmEn,
     "*.rxm"},
    {"SaveDlgQSK", "Sektra2-Dateien speichern", "Sektra2-Dateien speichern", "Save Sektra2-file",
     "Sektra2-Dateien (*.qsk)|*.qsk|alle Dateien (*.*)|*.*", "Sektra2-files (*.qsk)|*.qsk|all files (*.*)|*.*", "*.qsk"},
    {"SaveDialogBMP", "Graphik als BitMaP speichern", "Grafik als Bitmap speichern", "Save graphic as bitmap",
     "BMP-Grafik-Dateien (*.bmp)|*.bmp|alle Dateien (*.*)|*.*", "BMP-graphic-files (*.bmp)|*.bmp|all files (*.*)|*.*",
     "*.bmp"},
}};

} // namespace

// The view points into static data and stays valid for the whole run, as do the string pointers in
// its rows, so a caller may keep either. The order is that of the joined array, hints before
// captions.
std::span<const THauptfensterText> HauptfensterTexte() { return alle; }

// Valid for the whole run as well. The rows are told apart by `name`, so look a dialog up by it
// and don't rely on its index.
std::span<const TDialogText> DateiDialogTexte() { return dialoge; }

} // namespace rahmex
