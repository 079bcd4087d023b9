#pragma once

#include <array>
#include <string>

// State of the editor shell shared by the main window, the drawing and the mouse editing.
namespace rahmex {

extern bool LastenAnzeigen;     // loads of the displayed load cases are drawn
extern bool FedernAnzeigen;     // springs and bedding are drawn when loads are not
extern bool MiniCADOffen;       // the Mini-CAD window is shown
extern std::string ProgrammDatum; // modification time of the program file, for the about box

// Mode and drawing-area cursor in force before the pan, zoom-window or screenshot tool.
extern int VorigerModus;
extern int VorigerCursor;

// Anchors of the mouse editing: the start of a two-point operation and the point last drawn,
// in pixels and in metres.
extern int StartPixX, StartPixY;
extern int LetztPixX, LetztPixY;
extern double StartRealX, StartRealY;
extern double LetztRealX, LetztRealY;

// Modifiers of the last click (and key): Ctrl, Shift.
extern bool StrgGedrueckt;
extern bool UmschaltGedrueckt;
// The double click opened the properties: the next button-down and button-up are ignored.
extern bool MausklickIgnorieren;
// Number of the next node the angle tool takes (1 to 3), and the nodes taken by the distance
// and angle tools (slots 1 to 3).
extern int MessKnotenNr;
extern std::array<int, 4> MessKnoten;

// Range of the result quantity over the drawn bars (reset by every drawing of the model).
extern double ErgebnisMax, ErgebnisMin;
// Sums of the support reactions, written by their drawing.
extern std::string AuflagerSummenText;
// Width in pixels of the text block in the lower right corner of the last drawing (0: none);
// the bottom ruler keeps its labels clear of it.
extern int TextblockBreite;

// State of the stored-results window.
enum class ErgSpeicherFenster {
    Geschlossen,
    Wiederzeigen,   // closed by a calculation start, shown again when the run succeeds
    Gezeigt,
};
extern ErgSpeicherFenster GespeicherteErgZustand;

// The object status panel 3 describes (picked by the mouse), so that its text follows a change
// of the model; Art Keins while the panel describes none.
struct BeschriebenesObjekt {
    enum class Art { Keins, Knoten, Stab, Stablast, Knotenlast } art = Art::Keins;
    int nr = -1, last = -1;   // the object's position; last: the bar load's position on bar nr
};
extern BeschriebenesObjekt ObjektInfoZiel;

// Caption of the load-case window's combination label as that window set it; empty while it
// has set none.
extern std::string LabelLFKText;
// The caption of the combination label: LabelLFKText, else the label's plain caption in the
// current language.
std::string LabelLFKBeschriftung();

// Puts the shell state back to its start values (test fixtures).
void SetzeShellZustandZurueck();

} // namespace rahmex
