#pragma once

#include "platform/core/Aenderungsstatus.h"
#include "sektra2/engine/EditorAnbindung.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"
#include "sektra2/engine/QuerschnittsListen.h"
#include "sektra2/engine/Rechenkontext.h"
#include "sektra2/engine/Rechenwerte.h"
#include "sektra2/engine/Sektra2Export.h"
#include "sektra2/engine/TSektra2Querschnitt.h"
#include "sektra2/engine/UndoSpeicher.h"

#include <array>
#include <string>
#include <vector>

// Global state of the cross-section library, defined once in Sektra2Globals.cpp.
// Everything starts at its standard value when the library is loaded. Arrays marked [1..N]
// are numbered from 1 (element 0 unused).
namespace sektra2 {

// ---- Library state ----
extern bool SpracheEnglisch;                         // English texts when set
extern std::array<int, 51> Einstellungen;            // [1..50] editor settings, see EditorPos
extern std::array<std::string, 5> ZuletztGeoeffnet;  // [1..4] recent section files, newest first
extern std::string ProgrammPfad;                     // folder of settings and libraries, trailing '/'
extern std::string IniDateiName;                     // ProgrammPfad + "Sektra2.INI"
extern std::string QuerschnittDateiName;             // edited section file ("noname.qsk" for a new one)
extern int AenderungsStatus;                         // platform::Aenderung
extern std::string Systemtitel;                      // title of the edited section (65 characters)
extern int AktLastNr;                                // current load case of the edited section
// Reference point of the current load case (m), kept by the editor: the curves take their
// moments about it.
extern double BezugspunktY;
extern double BezugspunktZ;

// Strain limits in mm/m (compression negative); they live in ArbeitsStand.Grenzen.
extern double& EpsBetonDruck;
extern double& EpsBetonZentrisch;
extern double& EpsBetonZug;
extern double& EpsStahlZug;
extern double& EpsStahlDruck;
// Reinforcement ratios of the design, percent.
extern double& BewehrungMin;
extern double& BewehrungMax;
// [1..7] standard values of the seven quantities above, in the order EpsBetonDruck,
// EpsBetonZentrisch, EpsBetonZug, EpsStahlZug, EpsStahlDruck, BewehrungMin, BewehrungMax.
extern std::array<double, 8> StandardParameter;
extern int MaxIterationen;                           // limit of the strain-plane and safety iterations
extern double DehnungslinienAbstand;                 // mm/m
extern double Rastergroesse;                         // cm
extern std::array<int, 3> LoeschOptionen;            // [1..2]
extern int Fangradius;                               // pick distance in pixels

// ---- Families of section collections ----
extern QuerschnittsListen EditorQuerschnitt;         // the section being edited
extern QuerschnittsListen ArbeitsQuerschnitt;        // the working section of the solver
extern Rechenstand ArbeitsStand;                     // its state (the globals below refer into it)
extern QuerschnittsListen DateiQuerschnitt;          // transfer lists of the section-file reader/writer

extern platform::Sammlung<TPkt>& PktListe;
extern platform::Sammlung<TGruppe>& GruppenListe;
extern platform::Sammlung<TBewGr>& BewGrListe;
extern platform::Sammlung<TMaterial>& BaustoffListe;
extern platform::Sammlung<TLast>& LastListe;

extern platform::Sammlung<TPkt>& RPktF;
extern platform::Sammlung<TGruppe>& RGruppeF;
extern platform::Sammlung<TBewGr>& RBewGrF;
extern platform::Sammlung<TMaterial>& RMaterialF;
extern platform::Sammlung<TLast>& RLastF;

extern platform::Sammlung<TPkt>& DPktF;
extern platform::Sammlung<TGruppe>& DGruppeF;
extern platform::Sammlung<TBewGr>& DBewGrF;
extern platform::Sammlung<TMaterial>& DMaterialF;
extern platform::Sammlung<TLast>& DLastF;

// Section-file transfer values besides the lists.
extern std::string DateiTitel;                       // 65 characters
extern std::array<double, 21> DateiParameterReal;    // [1..20]
extern std::array<int, 21> DateiParameterInt;        // [1..20]
extern std::string EinAusgabeDatei;                  // file to read or write

// ---- Libraries, profile table and editor state of the file routines ----
inline constexpr int ProfilAnzahl = 108;
extern std::array<std::array<int, 7>, ProfilAnzahl + 1> ProfilTabelle;  // [1..108][1..6] from Profile.txt
extern bool ProfileGeladen;                          // Profile.txt was read
extern platform::Sammlung<TMaterial> BaustoffBibliothek;  // the editor's user material library
extern EditorAnbindung EditorRueckrufe;              // what the file routines ask of the editor window
extern UndoSpeicher UndoStaende;                     // the 65 snapshots of the edited section
extern PunktAuswahl SelPunkte;                       // the editor's point selection
extern bool ErgebnisVorhanden;                       // a result is shown
extern bool ErgebnisAktuell;                         // it belongs to the present section

// ---- Current items (nullptr = none) ----
extern TPkt* AktPkt;
extern TGruppe* AktGruppe;
extern TBewGr* AktBewGr;
extern TMaterial* AktBaustoff;
extern TLast* AktLast;

extern TPkt*& AktRPkt;
extern TGruppe*& AktRGruppe;
extern TBewGr*& AktRBewGr;
extern TMaterial*& AktRMaterial;

// ---- Solver state (in ArbeitsStand) ----
extern double& ZugAbminderung;        // factor on the tensile stress of concrete (0 at load)
extern double& QuerschnittsRadius;    // largest distance of a working point from the origin, m
extern std::vector<int>& StabPolygon; // per working point: solid polygon holding the bar, or −1

// ---- Calculation service ----
// Sections loaded for the frame program; the index is the section number it keeps.
extern platform::Sammlung<TSektra2Querschnitt> KSektra2;

// Folder of the running program with a trailing separator.
std::string ProgrammOrdner();

// Standard values of the settings, the strain limits and the reinforcement ratios.
void StandardEinstellungen();
// The standard values of Einstellungen[1..33]; positions 0 and 34..50 are 0.
std::array<int, 51> StandardEinstellungsWerte();
// Whole library state as after loading: standard values, all collections empty,
// no current items. For test fixtures and a fresh start.
void SetzeSektra2Zurueck();

// The context of the library's entry points: ArbeitsQuerschnitt with ArbeitsStand, the limit
// MaxIterationen and the settings of the net concrete area and of the protocols.
Rechenkontext GlobalerRechenkontext();
// The same over another working section and its state (the library's settings as above).
Rechenkontext KontextUeber(QuerschnittsListen& q, Rechenstand& stand);

// ---- Section analysis ----
// The analysis record of the section editor.
extern TRechenwerte Rechenwerte;
// Safety factor of the last analysis (1 when a valid plane was found).
extern double Sicherheitsfaktor;

// Modulus-weighted section values of the last call of BerechneIdealeQuerschnittswerte:
// 0 Iy, 1 Iz, 2 Iyz (about the reference point, m⁴), 3 I1, 4 I2, 5 area of the polygons,
// 6 area of polygons and bars (m²), 7/8 centroid of the polygons, 9/10 ideal centroid,
// 11 principal angle φ (rad). Areas are weighted by E/Emax.
extern std::array<double, 12>& IdealeWerte;

// Set per polygon: its zero-strain line lies at least 50 × QuerschnittsRadius away, so its
// strips run from the coordinate axis instead.
extern bool& NumerischIntegrieren;
// Gauss–Legendre rule of the current polygon's material: [1..GaussAnzahl] used.
extern std::array<double, 7>& GaussX;
extern std::array<double, 7>& GaussW;
extern int& GaussAnzahl;

} // namespace sektra2
