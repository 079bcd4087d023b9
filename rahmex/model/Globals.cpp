/*
 * Defines the state shared across the program and two ways of starting it afresh.
 * ErzeugeModellListen prepares an empty new model: it drops the working references, empties the
 * collections and the undo slots and marks the model as new. SetzeGlobalsZurueck first resets
 * settings, run state, titles and file names as well, then calls ErzeugeModellListen.
 * GlobalesModell bundles the model collections and the calculation parameters for code that takes
 * a model as an argument.
 */
#include "rahmex/model/Globals.h"

namespace rahmex {

bool SpracheEnglisch = false;

// Static objects of other source files must not use these collections in their own initialisation,
// because the order between source files is not fixed.
platform::Sammlung<TStab> StabListe;
platform::Sammlung<TKnoten> KnotenListe;
platform::Sammlung<TQuerschnitt> QSListe;
platform::Sammlung<TKnotenlast> KnotenlastListe;
platform::Sammlung<TLastfall> LastfallListe;
platform::Sammlung<TLFKombi> LFKombiListe;
platform::Sammlung<TLastverlauf> LastverlaufListe;
platform::Sammlung<TFeder> FederListe;
platform::Sammlung<sektra2::TMaterial> BaustoffListe;
platform::Sammlung<sektra2::TMaterial> BaustoffBibliothek;
platform::Sammlung<TBeschriftung> BeschriftungsListe;
platform::Sammlung<TProfile> ProfilListe;
platform::Sammlung<TErgVektor> ErgVektorListe;
platform::Sammlung<TZwischenpunkt> ZwischenpunktListe;
platform::Sammlung<TZwischenStab> ZwischenStabListe;
platform::Sammlung<TSavedErg> ErgSpeicherListe;
platform::Sammlung<TTextString> TextListe;
platform::Sammlung<TMetaFileArray> MetaFileListe;

std::array<TUndoSchritt, UndoSlots> UndoRing;
// This start value holds only until ErzeugeModellListen sets the position to the last slot.
int UndoPosition = 0;
int UndoAnzahl = 0;
int RedoAnzahl = 0;

// Plain pointers that own nothing. Whoever removes the item one of them points to has to reset or
// redirect it.
TKnoten* AktKnoten = nullptr;
TLastfall* AktLastfall = nullptr;
TLastverlauf* AktLastverlauf = nullptr;
TQuerschnitt* AktQuerschnitt = nullptr;
sektra2::TMaterial* AktMaterial = nullptr;

std::string SystemBezeichnung;
std::string ImportBezeichnung;
std::string SystemDateiName;
std::string ErgebnisDateiName;
std::string UngeleseneBeschriftungsdatei;
std::string ProgrammVerzeichnis;
std::string DatenVerzeichnis;
std::string EinstellungsDateiName;
Feld1<std::string, 6> LetzteDateien;

int AenderungsStatus = platform::Aenderung::Gespeichert;
int Bearbeitungsmodus = Modus::Auswahl;
int AktLastfallNr = 0;
int AktQuerschnittNr = 0;
int ErgebnisAnzeige = 0;
IntEinstellungsFeld IntEinstellungen;
RealEinstellungsFeld RealEinstellungen;
TBerechnungsparameter Berechnungsparameter;
TBerechnungsparameter ImportBerechnungsparameter;
int AktSektra2Nr = -1;

// Atomic, so one thread can set a request while another polls it. The strings and flags that
// follow are plain and must not be written by one thread while another uses them.
std::atomic<bool> RechnungAbbrechen{false};
std::atomic<bool> RechnungStoppen{false};
bool RechnungErfolgreich = false;
std::string RechenProtokoll;
std::string RechenWarnungen;
bool SteifigkeitsfehlerAlle = false;
Feld1<double, 200> Residuenverlauf{};
bool RechnungMitErgebnissen = false;
ErgebnisMaximaFeld ErgebnisMaxima{};

bool ErgebnisseVorhanden = false;
bool ErgebnisGespeichert = false;
std::string BerechnetAm;
std::string BelastungsTitel;
std::string LFKombiTitel;
std::string BelastungKurz;
bool LastfallFensterOffen = false;
bool ErgebnisFensterOffen = false;
int AusschnittFest = 0;

namespace {

// Empties model, library, result and output collections alike. Working references have to be null
// before this runs.
void LeereSammlungen()
{
    StabListe.Clear(); // each bar takes its two load collections with it
    KnotenListe.Clear();
    QSListe.Clear();
    KnotenlastListe.Clear();
    LastfallListe.Clear();
    LFKombiListe.Clear();
    LastverlaufListe.Clear();
    FederListe.Clear();
    BaustoffListe.Clear();
    BaustoffBibliothek.Clear();
    BeschriftungsListe.Clear();
    ProfilListe.Clear();
    ErgVektorListe.Clear();
    ZwischenpunktListe.Clear();
    ZwischenStabListe.Clear();
    ErgSpeicherListe.Clear();
    TextListe.Clear();
    MetaFileListe.Clear();
    // Each slot has collections of its own, which the calls above do not reach.
    for (auto& slot : UndoRing) slot.Leeren();
}

} // namespace

// Leaves settings, titles and result flags such as ErgebnisseVorhanden as they are;
// SetzeGlobalsZurueck is the one that resets those too.
void ErzeugeModellListen()
{
    // The collections exist from program start; creating them means starting them empty.
    AktKnoten = nullptr;
    AktLastfall = nullptr;
    AktLastverlauf = nullptr;
    AktQuerschnitt = nullptr;
    AktMaterial = nullptr;
    // Runs after the references are cleared, so that none is left pointing to a destroyed item.
    LeereSammlungen();
    AenderungsStatus = platform::Aenderung::Neu;
    SystemDateiName.clear();
    UngeleseneBeschriftungsdatei.clear();
    UndoAnzahl = 0;
    // The last slot is the one before slot 0 in the ring, the same that VorigerUndoIndex(0)
    // returns.
    UndoPosition = UndoSlots - 1;
}

// Must not run during a calculation: it would withdraw a pending cancel or stop request and empty
// the collections.
void SetzeGlobalsZurueck()
{
    SpracheEnglisch = false;
    UndoPosition = 0;
    UndoAnzahl = 0;
    RedoAnzahl = 0;

    SystemBezeichnung.clear();
    ImportBezeichnung.clear();
    SystemDateiName.clear();
    ErgebnisDateiName.clear();
    UngeleseneBeschriftungsdatei.clear();
    ProgrammVerzeichnis.clear();
    DatenVerzeichnis.clear();
    EinstellungsDateiName.clear();
    LetzteDateien = {};

    AenderungsStatus = platform::Aenderung::Gespeichert;
    Bearbeitungsmodus = Modus::Auswahl;
    AktLastfallNr = 0;
    AktQuerschnittNr = 0;
    ErgebnisAnzeige = 0;
    // Assigning {} replaces the whole object, so a field added to one of these types later is
    // reset here without a further line.
    IntEinstellungen = {};
    RealEinstellungen = {};
    Berechnungsparameter = {};
    ImportBerechnungsparameter = {};
    AktSektra2Nr = -1;

    RechnungAbbrechen.store(false);
    RechnungStoppen.store(false);
    RechnungErfolgreich = false;
    RechenProtokoll.clear();
    RechenWarnungen.clear();
    SteifigkeitsfehlerAlle = false;
    Residuenverlauf.Fuelle(0.0);
    RechnungMitErgebnissen = false;
    ErgebnisMaxima.fill(0.0);

    ErgebnisseVorhanden = false;
    ErgebnisGespeichert = false;
    BerechnetAm.clear();
    BelastungsTitel.clear();
    LFKombiTitel.clear();
    BelastungKurz.clear();
    LastfallFensterOffen = false;
    ErgebnisFensterOffen = false;
    AusschnittFest = 0;

    // Comes last and overrides two values set above: AenderungsStatus goes from Gespeichert to
    // Neu, and UndoPosition from 0 to UndoSlots - 1.
    ErzeugeModellListen();
}

ModellBezug GlobalesModell()
{
    // The arguments are matched by position, so their order has to follow ModellBezug. The
    // material library and the result collections are not part of the view.
    return ModellBezug{KnotenListe,   StabListe,        QSListe,    KnotenlastListe,
                       LastfallListe, LFKombiListe,     LastverlaufListe, FederListe,
                       BaustoffListe, BeschriftungsListe, Berechnungsparameter};
}

} // namespace rahmex
