#pragma once

#include "sektra2/editor/Formdialoge.h"
#include "sektra2/editor/Polygondialoge.h"
#include "sektra2/editor/Punktdialoge.h"
#include "sektra2/editor/Sektra2Transformationen.h"

#include <functional>
#include <string>

// The inputs of the dialogs whose work a mouse tool finishes: a dialog copies its controls here
// when it hands over to the mouse and reads them back when it is shown; the tool writes the
// clicked coordinates here and runs the dialog's OK core.
namespace sektra2 {

extern SchiebenEingabe SchiebenWerte;
extern RotierenEingabe RotierenWerte;
extern SpiegelnEingabe SpiegelnWerte;
extern NeuKnotenEingabe NeuKnotenWerte;
extern RechteckDialogEingabe RechteckWerte;
extern KreisDialogEingabe KreisWerte;
extern PolyNeuEingabe PolyNeuWerte;

// What the editor's routines ask of the library's dialogs; an empty entry does nothing.
struct DialogAnbindung {
    // Shows the dialog of this window name modally ("TRechteck", "TKreisNeu", "TNeuKnoten", …).
    std::function<void(const std::string&)> Zeige;
    // Opens the material-law editor for material matNr; empty while the editor is not there,
    // and then the "Bearbeiten" buttons stay disabled.
    std::function<void(int)> BaustoffBearbeiten;
};
extern DialogAnbindung DialogHaken;

} // namespace sektra2
