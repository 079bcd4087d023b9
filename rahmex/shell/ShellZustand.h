#pragma once

#include <string>

// State of the editor shell shared by the main window, the drawing and the mouse editing.
namespace rahmex {

extern bool LastenAnzeigen;     // loads of the displayed load cases are drawn
extern bool FedernAnzeigen;     // springs and bedding are drawn when loads are not
extern bool GrafikDruckAktiv;   // the graphic printout is drawing the model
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

// Puts the shell state back to its start values (test fixtures).
void SetzeShellZustandZurueck();

} // namespace rahmex
