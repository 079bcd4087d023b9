#pragma once

#include <string>

#include "platform/core/Dialoge.h"
#include "platform/core/Sammlung.h"
#include "rahmex/calc/Lastverlaeufe.h"
#include "rahmex/model/TQuerschnitt.h"
#include "rahmex/model/TStab.h"

namespace rahmex {

class QuerschnittsAufbau;

// A message box shown on the main thread for the calculation thread (through the main-thread
// dispatcher); waits for the answer and returns the button pressed.
int MessageDlgHauptThread(const std::string& text, platform::MsgTyp typ, unsigned knoepfe);

// Linear stiffness of the time-dependent sections for a load step (on the calculation thread,
// once per step after the step factors f are set): every used library section marked v = 1
// is recomputed with f, then the haunch polynomials of every marked haunched bar. A failed
// stiffness asks Yes / No / All (All sets fehlerAlle, which silences the question for the
// rest of the run). False when the user answered No; the caller ends the run.
bool SetLinStiffnessV(platform::Sammlung<TQuerschnitt>& querschnitte, platform::Sammlung<TStab>& staebe,
                      const Schrittfaktoren& f, bool& fehlerAlle, QuerschnittsAufbau& bibliothek);

} // namespace rahmex
