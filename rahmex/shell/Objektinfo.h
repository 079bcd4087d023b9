#pragma once

#include "rahmex/shell/ShellZustand.h"

// Status panel 3 of the main window: the description of the object picked last, which follows
// the model while the object stays selected.
namespace rahmex {

// Describes the object in status panel 3 and follows it (last: the bar load's position on bar nr).
void BeschreibeObjekt(BeschriebenesObjekt::Art art, int nr, int last = -1);
// Empties status panel 3 and forgets the object it described.
void LeereObjektInfo();
// Describes the object of status panel 3 anew from the model (a bar's changed section, a node's
// moved position); an object deleted or no longer selected keeps its text and is forgotten.
void AktualisiereObjektInfo();

} // namespace rahmex
