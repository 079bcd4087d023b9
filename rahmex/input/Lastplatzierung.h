#pragma once

#include <optional>
#include <string>

#include "rahmex/input/Lastdialoge.h"

namespace platform {
class Canvas;
}

// What one click of the load modes creates, free of any window: each rule takes the clicked
// bar or node and the fields of the armed dialog and adds the new load to the global model
// in load case AktLastfallNr, raising the drawing maxima as loads are placed.
namespace rahmex {

struct TBelastung;
struct TKnotenlast;

// The length of bar `stab` from its end nodes now (the stored LGes of a bar without loads
// may be stale).
double StablaengeJetzt(int stab);

// Mode 10: a point force, moment or imposed rotation on the bar; a position beyond the bar
// becomes its length. MaxEinzelkraft rises to the magnitude of the value.
TBelastung& PlatziereEinzellast(int stab, const EinzellastEingabe& e);

// What a line-load click placed: the new load and, with "Bei Gradient automatisch erhöhen" and
// a gradient, the constant part of the next load (its end ordinate as the field shows it).
struct LinienlastPlatzierung {
    TBelastung& Last;
    std::optional<std::string> NaechsterKonstanterTeil;
};

// Mode 9: a line load (or prestrain on its page) on the bar, from the fields. MaxLinienlast
// rises to the magnitudes of the start and end ordinates.
LinienlastPlatzierung PlatziereLinienlast(int stab, const LinienlastEingabe& e);
// Ordinate of a line load at the end of its stretch (at xEnde, or at the bar end when xEnde
// is negative); projected kinds measure the gradient on the projected length.
double Endordinate(int stab, const TBelastung& b);

// Mode 13: a nodal load or prescribed deformation at the node. An older one of the same
// node and load case acting in the same direction is deleted, each with a message. The
// position of the new load in KnotenlastListe.
int PlatziereKnotenlast(int knoten, const KnotenlastEingabe& e);

} // namespace rahmex
