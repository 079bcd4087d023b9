/*
 * Defines the single shared instances of the dialog inputs and of the dialog callbacks.
 */
#include "sektra2/editor/Dialogwerte.h"


namespace sektra2 {

SchiebenEingabe SchiebenWerte;
RotierenEingabe RotierenWerte;
SpiegelnEingabe SpiegelnWerte;
NeuKnotenEingabe NeuKnotenWerte;
RechteckDialogEingabe RechteckWerte;
KreisDialogEingabe KreisWerte;
PolyNeuEingabe PolyNeuWerte;
DialogAnbindung DialogHaken;

} // namespace sektra2
