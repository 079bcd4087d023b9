#include "sektra2/editor/Dialogwerte.h"


namespace sektra2 {

SchiebenEingabe SchiebenWerte;
RotierenEingabe RotierenWerte;
SpiegelnEingabe SpiegelnWerte;
NeuKnotenEingabe NeuKnotenWerte;
RechteckDialogEingabe RechteckWerte;
KreisDialogEingabe KreisWerte;
DialogAnbindung DialogHaken;

} // namespace sektra2
