/*
 * Defines the variables that the shell's windows, drawing and mouse editing share, and one
 * function that puts them back to their start values. The initial values stand both in the
 * definitions and in SetzeShellZustandZurueck, so a change to one has to be made in the other.
 */
#include "rahmex/shell/ShellZustand.h"

#include "rahmex/model/Bearbeitungsmodi.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/ErgebnisOptionen.h"

namespace rahmex {

bool LastenAnzeigen = false;
bool FedernAnzeigen = false;
bool MiniCADOffen = false;
std::string ProgrammDatum;
int VorigerModus = Modus::Auswahl;
int VorigerCursor = 0;
int StartPixX = 0, StartPixY = 0;
int LetztPixX = 0, LetztPixY = 0;
double StartRealX = 0.0, StartRealY = 0.0;
double LetztRealX = 0.0, LetztRealY = 0.0;
bool StrgGedrueckt = false;
bool UmschaltGedrueckt = false;
bool MausklickIgnorieren = false;
int MessKnotenNr = 0;
// Four slots let the node numbers 1 to 3 serve directly as indices.
std::array<int, 4> MessKnoten{};
double ErgebnisMax = 0.0, ErgebnisMin = 0.0;
std::string AuflagerSummenText;
int TextblockBreite = 0;
ErgSpeicherFenster GespeicherteErgZustand = ErgSpeicherFenster::Geschlossen;
BeschriebenesObjekt ObjektInfoZiel;
std::string LabelLFKText;

std::string LabelLFKBeschriftung()
{
    // The fallback is chosen at each call and so follows the language; a caption that was set is
    // returned as stored.
    return LabelLFKText.empty() ? SprachText("Lastfallkombinationen", "Loadcase-Combination") : LabelLFKText;
}

void SetzeShellZustandZurueck()
{
    LastenAnzeigen = false;
    FedernAnzeigen = false;
    MiniCADOffen = false;
    ProgrammDatum.clear();
    VorigerModus = Modus::Auswahl;
    VorigerCursor = 0;
    StartPixX = StartPixY = LetztPixX = LetztPixY = 0;
    StartRealX = StartRealY = LetztRealX = LetztRealY = 0.0;
    StrgGedrueckt = false;
    UmschaltGedrueckt = false;
    MausklickIgnorieren = false;
    MessKnotenNr = 0;
    MessKnoten = {};
    ErgebnisMax = ErgebnisMin = 0.0;
    AuflagerSummenText.clear();
    TextblockBreite = 0;
    GespeicherteErgZustand = ErgSpeicherFenster::Geschlossen;
    ObjektInfoZiel = {};
    LabelLFKText.clear();
    // The result options are defined elsewhere but are reset together with the shell state.
    ErgebnisOptionen = {};
}

} // namespace rahmex
