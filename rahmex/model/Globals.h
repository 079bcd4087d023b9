#pragma once

#include <array>
#include <atomic>
#include <string>

#include "platform/core/Aenderungsstatus.h"
#include "platform/core/Sammlung.h"
#include "rahmex/model/Ausgaben.h"
#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/Berechnungsparameter.h"
#include "rahmex/model/ErgebnisMaxima.h"
#include "rahmex/model/Ergebnisse.h"
#include "rahmex/model/ModellBezug.h"
#include "rahmex/model/TBeschriftung.h"
#include "rahmex/model/TFeder.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TKnotenlast.h"
#include "rahmex/model/TLFKombi.h"
#include "rahmex/model/TLastfall.h"
#include "rahmex/model/TLastverlauf.h"
#include "rahmex/model/TProfile.h"
#include "rahmex/model/TQuerschnitt.h"
#include "rahmex/model/TStab.h"
#include "rahmex/model/UndoSchritt.h"
#include "sektra2/engine/TMaterial.h"

// Global state of the frame program, defined once in Globals.cpp. The collections live for the
// whole run and are emptied and refilled in place, never replaced.
namespace rahmex {

// Language of the user interface: false German, true English.
extern bool SpracheEnglisch;

// Model collections
extern platform::Sammlung<TStab> StabListe;
extern platform::Sammlung<TKnoten> KnotenListe;
extern platform::Sammlung<TQuerschnitt> QSListe;
extern platform::Sammlung<TKnotenlast> KnotenlastListe;
extern platform::Sammlung<TLastfall> LastfallListe;          // item 0 is load case 0
extern platform::Sammlung<TLFKombi> LFKombiListe;
extern platform::Sammlung<TLastverlauf> LastverlaufListe;    // item 0 is the default history
extern platform::Sammlung<TFeder> FederListe;
extern platform::Sammlung<sektra2::TMaterial> BaustoffListe;      // the model's materials
extern platform::Sammlung<sektra2::TMaterial> BaustoffBibliothek; // material library read at start-up
extern platform::Sammlung<TBeschriftung> BeschriftungsListe;
extern platform::Sammlung<TProfile> ProfilListe;
// Result collections
extern platform::Sammlung<TErgVektor> ErgVektorListe;        // one item per bar
extern platform::Sammlung<TZwischenpunkt> ZwischenpunktListe; // one item per node
extern platform::Sammlung<TZwischenStab> ZwischenStabListe;   // one item per bar
extern platform::Sammlung<TSavedErg> ErgSpeicherListe;
// Output windows
extern platform::Sammlung<TTextString> TextListe;
extern platform::Sammlung<TMetaFileArray> MetaFileListe;

// Undo ring: 32 slots, each with its own collections
extern std::array<TUndoSchritt, UndoSlots> UndoRing;
extern int UndoPosition; // slot of the current snapshot; 31 when the ring is empty
extern int UndoAnzahl;
extern int RedoAnzahl;

// Working references (an item of the named collection, or none)
extern TKnoten* AktKnoten;
extern TLastfall* AktLastfall;
extern TLastverlauf* AktLastverlauf;
extern TQuerschnitt* AktQuerschnitt;
extern sektra2::TMaterial* AktMaterial;

// Model identity and files
extern std::string SystemBezeichnung;   // description of the model, up to 100 characters
extern std::string ImportBezeichnung;   // description read by the import, up to 100 characters
extern std::string SystemDateiName;     // current model file; empty for a new model
extern std::string ErgebnisDateiName;   // results file
extern std::string UngeleseneBeschriftungsdatei; // annotation file of the model that could not be read; kept on save
extern std::string ProgrammVerzeichnis; // folder of the program, with a trailing separator
extern std::string DatenVerzeichnis;    // working folder for model and section files
extern std::string EinstellungsDateiName;
extern Feld1<std::string, 6> LetzteDateien; // recent model files, most recent first

// State flags and values
extern int AenderungsStatus;   // platform::Aenderung
extern int Bearbeitungsmodus;  // edit mode of the main window, see Modus
extern int AktLastfallNr;      // load case that new loads go into
extern int AktQuerschnittNr;   // start section of the last bar chain (position in QSListe)
extern int ErgebnisAnzeige;    // result quantity drawn on the main view; 0 = none
extern IntEinstellungsFeld IntEinstellungen;
extern RealEinstellungsFeld RealEinstellungen;
extern TBerechnungsparameter Berechnungsparameter;
extern TBerechnungsparameter ImportBerechnungsparameter;
extern int AktSektra2Nr;       // loaded library section in the working section, −1 none

// Run state shared by the calculation thread and the main thread
extern std::atomic<bool> RechnungAbbrechen; // cancel request
extern std::atomic<bool> RechnungStoppen;   // stop request
extern bool RechnungErfolgreich;
extern std::string RechenProtokoll;
extern std::string RechenWarnungen;
extern bool SteifigkeitsfehlerAlle;          // the user accepted every failed section stiffness of the run
extern Feld1<double, 200> Residuenverlauf;   // residual history of the progress window
extern bool RechnungMitErgebnissen;          // the run left results in the result collections (also unconverged ones)
// Result maxima that scale the result diagrams.
extern ErgebnisMaximaFeld ErgebnisMaxima;

extern bool ErgebnisseVorhanden;
extern bool ErgebnisGespeichert;
extern std::string BerechnetAm;        // up to 100 characters
extern std::string BelastungsTitel;
extern std::string LFKombiTitel;
extern std::string BelastungKurz;
extern bool LastfallFensterOffen;
extern bool ErgebnisFensterOffen;
extern int AusschnittFest;

// Creates the collections of the program and of the undo ring (here: empties them in
// place), sets AenderungsStatus to Aenderung::Neu, empties SystemDateiName, UndoAnzahl := 0, UndoPosition := 31.
void ErzeugeModellListen();

// Puts every global back to its initial value (numbers 0, AktSektra2Nr −1, strings empty, flags false,
// working references none), empties every collection in place, then ErzeugeModellListen.
// Used by test fixtures.
void SetzeGlobalsZurueck();

// The global model as a read-only view.
ModellBezug GlobalesModell();

} // namespace rahmex
