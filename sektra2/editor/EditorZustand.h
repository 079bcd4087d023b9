#pragma once

#include "platform/core/Sammlung.h"
#include "sektra2/engine/TLast.h"
#include "sektra2/engine/TPkt.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"
#include "sektra2/engine/UndoSpeicher.h"
#include "tavolo/Textdokumente.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

// The section editor's own working state, next to the library's state of Sektra2Globals.h
// (section collections, SelPunkte, AktLast, ErgebnisVorhanden, ErgebnisAktuell, Systemtitel).
// Defined once in EditorZustand.cpp; collections are emptied in place, never replaced.
namespace sektra2 {

using tavolo::TMetaFileArray;
using tavolo::TTextString;

// ---- Windows ----
extern bool FensterErzeugt;     // the library's windows exist
extern bool ModalGeoeffnet;     // the editor was opened modally

// ---- Further collections of the editor ----
extern platform::Sammlung<TPkt> PktListe2;        // working copies (previews, one per selected point)
extern platform::Sammlung<TLast> LastListe2;      // working copy of the load-case dialog
extern platform::Sammlung<TLast> LastListe3;
extern platform::Sammlung<TTextString> TextListe; // documents of the library's text window
extern platform::Sammlung<TMetaFileArray> MetaFileListe;  // pages of the page preview
extern int AktLastfallNr;                         // index of AktLast in LastListe

// ---- Print job ----
extern std::string DruckText;                     // text of a pending text print
extern std::string DruckTitel;                    // its title
extern const platform::Picture* DruckMetaFile;    // picture of a pending picture print (the caller's)
extern std::optional<std::string> DruckMetaFileDatei;  // the file it belongs to, when its caller named one

// ---- Selection ----
extern PunktAuswahl SelPunkteAlt;  // the selection before the points of selected polygons were added

// ---- Tools ----
// Mouse tools of the drawing area; 100 + n: tool n in its second step.
namespace Werkzeuge {
inline constexpr int Auswahl = 0;
inline constexpr int ZoomFenster = 1;
inline constexpr int Schieben = 2;
inline constexpr int Spiegeln = 3;
inline constexpr int Drehen = 4;
inline constexpr int NeuesPolygon = 5;
inline constexpr int NeuerPunkt = 6;
inline constexpr int AnsichtSchieben = 7;
inline constexpr int PunkteSchieben = 8;
inline constexpr int Kreis = 9;
inline constexpr int Rechteck = 10;
inline constexpr int Abstand = 11;
inline constexpr int Winkel = 12;
inline constexpr int Bildausschnitt = 21;
inline constexpr int Auswahlrechteck = 100;
inline constexpr int ZweiterSchritt = 100;   // added to a tool's number
inline constexpr int Bezugspunkt = 113;
} // namespace Werkzeuge

extern int Werkzeug;
extern int WerkzeugAlt;
extern int CursorAlt;
extern bool StrgGedrueckt;
extern bool NachDoppelklick;
extern int MausX1, MausY1, MausX2, MausY2;
// What the drawing area's status panels show, written again in another language
// (ZeigeStatusNeu): the mouse's place and a gesture's relative move (none: the end of a gesture).
struct Statuswerte {
    double y = 0.0, z = 0.0;
    std::optional<std::pair<double, double>> relativ;
};
extern Statuswerte Statusanzeige;
extern std::array<int, 4> MessPunkte;   // [1..3] indices in PktListe, −1 = not picked
extern int MessAnzahl;
extern int AnzahlKopien;
extern int MaterialWahl;
extern double VordehnungEps0, VordehnungKy, VordehnungKz;
// The user set those values in the prestrain dialog since the input dialog was shown.
extern bool VordehnungGewaehlt;
// The last polygon of GruppenListe is being drawn by the polygon tool and is not closed yet.
extern bool PolygonInArbeit;

// Cursor numbers registered by the editor (tools and dialogs refer to them by number).
namespace Cursor {
inline constexpr int Rotwink = 20, Zoomin = 21, Spiegeln = 22, SchiebVo = 23, SchiebNa = 24, RotMitt = 25,
                     Rechteck = 26, Punkt = 27, Polygon = 28, Kreis = 29, Move = 30, Schieben = 31,
                     Abstand = 32, Winkel = 33, Screenshot = 34;
} // namespace Cursor

// ---- View: world (m; y to the left, z downwards) to pixels of the drawing area ----
struct EditorAnsicht {
    double BereichYMax = 1.0;   // left edge
    double BereichYMin = -1.0;
    double BereichZMax = 1.0;
    double BereichZMin = -1.0;  // top edge
    int ZeichenBreite = 1;
    int ZeichenHoehe = 1;
    double MeterProPixelY = 0.01;
    double MeterProPixelZ = 0.01;
    int UrsprungPixY = 0;
    int UrsprungPixZ = 0;
    double Rasterweite = 0.01;
    int AusschnittFixiert = 0;
};
extern EditorAnsicht Ansicht;

// ---- Results shown in the editor ----
namespace ErgebnisArten {
inline constexpr int Keines = 0, Resultanten = 1, Dehnungszustand = 2, Sicherheit = 3, Bemessung = 4,
                     Interaktion = 16;
} // namespace ErgebnisArten
extern bool DehnungInteraktiv;
extern int ErgebnisArt;
extern std::array<std::array<double, 4>, 7> ErgebnisWerte;   // [1..6][1..3]
extern double NulllinieY0, NulllinieZ0;
extern double SchwerpunktY, SchwerpunktZ;

// ---- Other values ----
extern std::string DllDatum;
extern std::string BMPDateiName;
extern std::string TempPfad;
extern std::array<int, 8> ProfilGruppenStart;   // [1..7]
extern int SchleuderbetonMaterialAktuell;

// ---- Undo ring ----
extern int UndoZaehler;    // snapshots since the last reset (not wrapped)
extern int UndoZurueck;    // steps undone at present

// Enabled states and hints of the buttons and menu items that follow the change state.
struct EditorSchalter {
    bool Speichern = false;        // BtnSave, Speichern, SpeichernAls
    bool Rueckgaengig = false;     // BtnRueckgaengig
    bool Wiederherstellen = false; // BtnWiederherstellen
    bool NeuLaden = false;         // BtnReload
    std::string HinweisRueckgaengig;
    std::string HinweisWiederherstellen;
};
extern EditorSchalter Schalter;

// What the editor's routines ask of its window; an empty entry does nothing (tests, no window).
struct EditorFenster {
    std::function<void()> NeuZeichnen;         // ZeichneQuerschnitt on the drawing area
    std::function<void()> SchalterGeaendert;   // apply Schalter
    std::function<void(const std::string&)> ZeigeBereich;   // text of status panel 2
    std::function<void()> InteraktivAus;       // untick "Dehnung - Interaktiv"
    std::function<void()> AuswahlWerkzeug;     // press the select button
    std::function<void()> MaterialListeNeu;    // refresh the highlighting of the material list
    std::function<void(const Zweisprachig&)> NumErgText;   // text of the numeric-results window
    std::function<void()> NumErgSchliessen;    // close the numeric-results window
};
extern EditorFenster EditorHaken;

// Everything of this header at its start value (test fixtures, a fresh start).
void SetzeEditorZurueck();

} // namespace sektra2
