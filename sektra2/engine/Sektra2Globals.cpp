/*
 * Holds the library's global state, sets it to standard values at load and can bring it back to
 * them. The editor, the solver and the section-file routines each have their own family of lists,
 * and the short list names are references into these families. The solver's limits and scalars are
 * likewise references into ArbeitsStand, so a write through a global name and a write through the
 * state reach the same storage. KontextUeber bundles a section, its state and the present settings
 * for a calculation. A quantity added here also needs its line in SetzeSektra2Zurueck, or it
 * survives a reset.
 */
#include "sektra2/engine/Sektra2Globals.h"

#include "sektra2/engine/Gastsprache.h"

#include "platform/core/Programmordner.h"

namespace sektra2 {

namespace {

// Element 0 is a filler so that the indices match StandardParameter[1..7]: the five strain limits
// come first, then the smallest and largest reinforcement ratio.
constexpr std::array<double, 8> StandardParameterWerte{0.0, -3.5, -2.0, 100.0, 25.0, -5.0, 0.1, 10.0};

} // namespace

std::array<int, 51> StandardEinstellungsWerte()
{
    std::array<int, 51> e{};
    // The leading 0 shifts the list so that werte[i] belongs to position i; for example werte[9]
    // is 10, the standard pick distance, and werte[17] is 800, the picture width. A value inserted
    // in the middle would move all later settings.
    const int werte[34] = {0,
                           1, 10, 1, 100, 0, 1, 1, 1, 10, 1,                          // 1..10
                           0xFF0000, 0x8000, 0xFF, 0x800080, 0x808000, 0x80,          // 11..16
                           800, 600, 12, 1, 1, 1, 1, 1, 1, 1,                         // 17..26
                           0, 0, 1, 1, 1, 1, 0};                                      // 27..33
    // Stops at the last position with a standard value; 34 to 50 keep the zeros from the
    // initialisation of e.
    for (int i = 1; i <= EditorPos::Englisch; ++i) e[static_cast<std::size_t>(i)] = werte[i];
    return e;
}

std::string ProgrammOrdner() { return platform::ProgrammOrdner(); }

bool SpracheEnglisch = false;
std::array<int, 51> Einstellungen = StandardEinstellungsWerte();
std::array<std::string, 5> ZuletztGeoeffnet;
std::string ProgrammPfad = ProgrammOrdner();
// Has to stay below ProgrammPfad: globals of one source file are initialised from top to bottom,
// and the name is built from the finished path.
std::string IniDateiName = ProgrammPfad + "Sektra2.INI";
std::string QuerschnittDateiName = "noname.qsk";
int AenderungsStatus = platform::Aenderung::Neu;
std::string Systemtitel;
int AktLastNr = 0;
double BezugspunktY = 0.0;
double BezugspunktZ = 0.0;

QuerschnittsListen EditorQuerschnitt;
QuerschnittsListen ArbeitsQuerschnitt;
QuerschnittsListen DateiQuerschnitt;
// Filled from the constant table, whose elements 1 to 7 go into Grenzen in the order of its
// members; element 0 is skipped. A change to the member order of Grenzen must be repeated here.
Rechenstand ArbeitsStand = [] {
    Rechenstand s;
    const auto& p = StandardParameterWerte;
    s.Grenzen = {p[1], p[2], p[3], p[4], p[5], p[6], p[7]};
    return s;
}();

// These names are bound once and cannot be redirected. Assigning to EpsBetonDruck changes
// ArbeitsStand.Grenzen.BetonDruck itself, so a calculation over another Rechenstand does not see
// the value.
double& EpsBetonDruck = ArbeitsStand.Grenzen.BetonDruck;
double& EpsBetonZentrisch = ArbeitsStand.Grenzen.BetonZentrisch;
double& EpsBetonZug = ArbeitsStand.Grenzen.BetonZug;
double& EpsStahlZug = ArbeitsStand.Grenzen.StahlZug;
double& EpsStahlDruck = ArbeitsStand.Grenzen.StahlDruck;
double& BewehrungMin = ArbeitsStand.Grenzen.BewehrungMin;
double& BewehrungMax = ArbeitsStand.Grenzen.BewehrungMax;
std::array<double, 8> StandardParameter = StandardParameterWerte;
int MaxIterationen = 50;
double DehnungslinienAbstand = 1.0;
double Rastergroesse = 1.0;
std::array<int, 3> LoeschOptionen{0, 1, 1};
int Fangradius = 10;

platform::Sammlung<TPkt>& PktListe = EditorQuerschnitt.Pkt;
platform::Sammlung<TGruppe>& GruppenListe = EditorQuerschnitt.Gruppe;
platform::Sammlung<TBewGr>& BewGrListe = EditorQuerschnitt.BewGr;
platform::Sammlung<TMaterial>& BaustoffListe = EditorQuerschnitt.Material;
platform::Sammlung<TLast>& LastListe = EditorQuerschnitt.Last;

platform::Sammlung<TPkt>& RPktF = ArbeitsQuerschnitt.Pkt;
platform::Sammlung<TGruppe>& RGruppeF = ArbeitsQuerschnitt.Gruppe;
platform::Sammlung<TBewGr>& RBewGrF = ArbeitsQuerschnitt.BewGr;
platform::Sammlung<TMaterial>& RMaterialF = ArbeitsQuerschnitt.Material;
platform::Sammlung<TLast>& RLastF = ArbeitsQuerschnitt.Last;

platform::Sammlung<TPkt>& DPktF = DateiQuerschnitt.Pkt;
platform::Sammlung<TGruppe>& DGruppeF = DateiQuerschnitt.Gruppe;
platform::Sammlung<TBewGr>& DBewGrF = DateiQuerschnitt.BewGr;
platform::Sammlung<TMaterial>& DMaterialF = DateiQuerschnitt.Material;
platform::Sammlung<TLast>& DLastF = DateiQuerschnitt.Last;

std::string DateiTitel;
std::array<double, 21> DateiParameterReal{};
std::array<int, 21> DateiParameterInt{};
std::string EinAusgabeDatei;

std::array<std::array<int, 7>, ProfilAnzahl + 1> ProfilTabelle{};
bool ProfileGeladen = false;
platform::Sammlung<TMaterial> BaustoffBibliothek;
EditorAnbindung EditorRueckrufe;
UndoSpeicher UndoStaende;
PunktAuswahl SelPunkte;
bool ErgebnisVorhanden = false;
bool ErgebnisAktuell = false;

TPkt* AktPkt = nullptr;
TGruppe* AktGruppe = nullptr;
TBewGr* AktBewGr = nullptr;
TMaterial* AktBaustoff = nullptr;
TLast* AktLast = nullptr;

// References to the pointers themselves, not to the items: setting AktRPkt to nullptr clears
// ArbeitsStand.AktPkt.
TPkt*& AktRPkt = ArbeitsStand.AktPkt;
TGruppe*& AktRGruppe = ArbeitsStand.AktGruppe;
TBewGr*& AktRBewGr = ArbeitsStand.AktBewGr;
TMaterial*& AktRMaterial = ArbeitsStand.AktMaterial;

double& ZugAbminderung = ArbeitsStand.ZugAbminderung;
double& QuerschnittsRadius = ArbeitsStand.QuerschnittsRadius;
std::vector<int>& StabPolygon = ArbeitsStand.StabPolygon;
platform::Sammlung<TSektra2Querschnitt> KSektra2;

// Resets the user-adjustable values only. MaxIterationen and SpracheEnglisch stay as they are,
// even though position 33 of the settings goes back to 0.
void StandardEinstellungen()
{
    const auto standard = StandardEinstellungsWerte();
    // Positions 34 to 50 are left out on purpose of keeping what the settings file held there;
    // SetzeSektra2Zurueck clears them by assigning the whole array.
    for (std::size_t i = 1; i <= EditorPos::Englisch; ++i) Einstellungen[i] = standard[i];
    DehnungslinienAbstand = 1.0;
    Rastergroesse = 1.0;
    LoeschOptionen = {0, 1, 1};
    // The pick distance exists twice, as a setting and as this variable; copying after the loop
    // makes both 10.
    Fangradius = Einstellungen[EditorPos::Fangradius];
    // Must come before the seven assignments below, which read StandardParameter and would
    // otherwise take over changed standard values.
    StandardParameter = StandardParameterWerte;
    EpsBetonDruck = StandardParameter[1];
    EpsBetonZentrisch = StandardParameter[2];
    EpsBetonZug = StandardParameter[3];
    EpsStahlZug = StandardParameter[4];
    EpsStahlDruck = StandardParameter[5];
    BewehrungMin = StandardParameter[6];
    BewehrungMax = StandardParameter[7];
}

TRechenwerte Rechenwerte;
double Sicherheitsfaktor = 0.0;
std::array<double, 12>& IdealeWerte = ArbeitsStand.IdealeWerte;
bool& NumerischIntegrieren = ArbeitsStand.NumerischIntegrieren;
std::array<double, 7>& GaussX = ArbeitsStand.Gauss.X;
std::array<double, 7>& GaussW = ArbeitsStand.Gauss.W;
int& GaussAnzahl = ArbeitsStand.Gauss.Anzahl;

Rechenkontext GlobalerRechenkontext() { return KontextUeber(ArbeitsQuerschnitt, ArbeitsStand); }

Rechenkontext KontextUeber(QuerschnittsListen& q, Rechenstand& stand)
{
    // The two switches are evaluated now, so a context made earlier does not follow a later change
    // of the settings. The net concrete area needs exactly 1, while the protocols only need the
    // lowest bit: 3 turns them on, 2 does not.
    return Rechenkontext{q, stand, MaxIterationen, Einstellungen[EditorPos::NettoBetonflaeche] == 1,
                         (Einstellungen[EditorPos::IterationsProtokolle] & 1) != 0};
}

void SetzeSektra2Zurueck()
{
    SpracheEnglisch = false;
    // Replaces all 51 elements, including 34 to 50, which the following call does not touch.
    Einstellungen = StandardEinstellungsWerte();
    StandardEinstellungen();
    ZuletztGeoeffnet = {};
    ProgrammPfad = ProgrammOrdner();
    IniDateiName = ProgrammPfad + "Sektra2.INI";
    QuerschnittDateiName = "noname.qsk";
    AenderungsStatus = platform::Aenderung::Neu;
    Systemtitel.clear();
    AktLastNr = 0;
    BezugspunktY = 0.0;
    BezugspunktZ = 0.0;
    MaxIterationen = 50;
    Rechenwerte = {};
    Sicherheitsfaktor = 0.0;
    IdealeWerte = {};
    NumerischIntegrieren = false;
    // Also resets GaussX, GaussW and GaussAnzahl, which refer into this member.
    ArbeitsStand.Gauss = {};

    EditorQuerschnitt.Leeren();
    ArbeitsQuerschnitt.Leeren();
    DateiQuerschnitt.Leeren();
    BaustoffBibliothek.Clear();
    UndoStaende.Leeren();
    SelPunkte.clear();
    ErgebnisVorhanden = false;
    ErgebnisAktuell = false;
    ProfilTabelle = {};
    // Goes together with the emptied table above: a flag left set would present rows of zeros as
    // profiles already read.
    ProfileGeladen = false;
    EditorRueckrufe = {};
    DateiTitel.clear();
    DateiParameterReal = {};
    DateiParameterInt = {};
    EinAusgabeDatei.clear();

    // The lists were emptied above, so no current item may go on pointing at one of their former
    // entries.
    AktPkt = nullptr;
    AktGruppe = nullptr;
    AktBewGr = nullptr;
    AktBaustoff = nullptr;
    AktLast = nullptr;
    AktRPkt = nullptr;
    AktRGruppe = nullptr;
    AktRBewGr = nullptr;
    AktRMaterial = nullptr;

    ZugAbminderung = 0.0;
    QuerschnittsRadius = 0.0;
    StabPolygon.clear();
    KSektra2.Clear();
}

// The object is created at the first call and shared by all later ones, so it does not depend on
// the initialisation order of the globals. SetzeSektra2Zurueck leaves it alone.
GastSprache& Gastsprache()
{
    static GastSprache g;
    return g;
}

// Changes the flag alone, not position 33 of the settings. Texts already built keep their
// language, since the flag is read when a text is made.
void SetzeBibliothekssprache(bool englisch) { SpracheEnglisch = englisch; }

} // namespace sektra2
