/*
 * Defines the global state that the editor's tools, dialogs and drawing code share, and puts it
 * back to its start values. SetzeEditorZurueck repeats the initial values by hand, so a new
 * variable or a changed start value has to be entered in both places.
 */
#include "sektra2/editor/EditorZustand.h"
#include "sektra2/editor/Beschriftungsplan.h"
#include "sektra2/editor/Dialogwerte.h"
#include "sektra2/editor/Werkzeugdialoge.h"

namespace sektra2 {

bool FensterErzeugt = false;
bool ModalGeoeffnet = false;

platform::Sammlung<TPkt> PktListe2;
platform::Sammlung<TLast> LastListe2;
platform::Sammlung<TLast> LastListe3;
platform::Sammlung<TTextString> TextListe;
platform::Sammlung<TMetaFileArray> MetaFileListe;
int AktLastfallNr = 0;
std::string DruckText;
std::string DruckTitel;
const platform::Picture* DruckMetaFile = nullptr;
std::optional<std::string> DruckMetaFileDatei;

PunktAuswahl SelPunkteAlt;

int Werkzeug = Werkzeuge::Auswahl;
int WerkzeugAlt = Werkzeuge::Auswahl;
int CursorAlt = 0;
bool StrgGedrueckt = false;
bool NachDoppelklick = false;
int MausX1 = 0, MausY1 = 0, MausX2 = 0, MausY2 = 0;
std::array<int, 4> MessPunkte{-1, -1, -1, -1};
int MessAnzahl = 1;
int AnzahlKopien = 1;
int MaterialWahl = -1;
double VordehnungEps0 = 0.0, VordehnungKy = 0.0, VordehnungKz = 0.0;
bool VordehnungGewaehlt = false;
bool PolygonInArbeit = false;

EditorAnsicht Ansicht;

bool DehnungInteraktiv = false;
int ErgebnisArt = ErgebnisArten::Keines;
std::array<std::array<double, 4>, 7> ErgebnisWerte{};
double NulllinieY0 = 0.0, NulllinieZ0 = 0.0;
double SchwerpunktY = 0.0, SchwerpunktZ = 0.0;

std::string DllDatum;
std::string BMPDateiName;
std::string TempPfad;
std::array<int, 8> ProfilGruppenStart{0, 1, 19, 32, 37, 61, 85, 109};
int SchleuderbetonMaterialAktuell = 0;

int UndoZaehler = 0;
int UndoZurueck = 0;
EditorSchalter Schalter;
EditorFenster EditorHaken;
Statuswerte Statusanzeige;

// Also resets state defined elsewhere: the labels, some of the dialog inputs and Dialogzugriff.
// The library's own collections, such as PktListe and GruppenListe, are not touched.
void SetzeEditorZurueck()
{
    FensterErzeugt = false;
    ModalGeoeffnet = false;
    Beschriftungen.Leeren();
    PktListe2.Clear();
    LastListe2.Clear();
    LastListe3.Clear();
    TextListe.Clear();
    MetaFileListe.Clear();
    AktLastfallNr = 0;
    DruckText.clear();
    DruckTitel.clear();
    // Only the pointer is dropped, since the picture belongs to the caller.
    DruckMetaFile = nullptr;
    DruckMetaFileDatei.reset();
    SelPunkteAlt.clear();
    Werkzeug = Werkzeuge::Auswahl;
    WerkzeugAlt = Werkzeuge::Auswahl;
    CursorAlt = 0;
    StrgGedrueckt = false;
    NachDoppelklick = false;
    MausX1 = MausY1 = MausX2 = MausY2 = 0;
    MessPunkte = {-1, -1, -1, -1};
    MessAnzahl = 1;
    AnzahlKopien = 1;
    MaterialWahl = -1;
    VordehnungEps0 = VordehnungKy = VordehnungKz = 0.0;
    VordehnungGewaehlt = false;
    RechteckWerte = {};
    // The circle's other inputs keep their last values; clearing the flag stops a refused circle
    // from being carried over.
    KreisWerte.Wiederkehr = false;
    PolyNeuWerte = {};
    PolygonInArbeit = false;
    Ansicht = {};
    DehnungInteraktiv = false;
    ErgebnisArt = ErgebnisArten::Keines;
    ErgebnisWerte = {};
    NulllinieY0 = NulllinieZ0 = 0.0;
    SchwerpunktY = SchwerpunktZ = 0.0;
    DllDatum.clear();
    BMPDateiName.clear();
    TempPfad.clear();
    // Must stay equal to the initial list at the definition above.
    ProfilGruppenStart = {0, 1, 19, 32, 37, 61, 85, 109};
    SchleuderbetonMaterialAktuell = 0;
    // Only the counters return to zero here; the stored snapshots are not handled.
    UndoZaehler = 0;
    UndoZurueck = 0;
    Schalter = {};
    // Drops the callbacks a window has registered. They have to be set again after a reset,
    // because until then the calls guarded by a check do nothing.
    EditorHaken = {};
    Dialogzugriff = {};
    Statusanzeige = {};
}

} // namespace sektra2
