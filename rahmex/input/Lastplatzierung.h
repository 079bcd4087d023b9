#pragma once

#include "rahmex/input/Lastdialoge.h"

namespace platform {
class Canvas;
}

// What one click of the load modes creates, free of any window: each rule takes the clicked
// bar or node and the fields of the armed dialog, adds the new load to the global model in load
// case AktLastfallNr and returns what the mode keeps (the magnitude for the drawing's maxima, the
// fields for the next click); it reads and writes neither the drawing's state nor the dialog.
namespace rahmex {

struct TBelastung;
struct TKnotenlast;
struct TStab;

// The length of bar `stab` from its end nodes now (the stored LGes of a bar without loads
// may be stale).
double StablaengeJetzt(int stab);
double StablaengeJetzt(const TStab& s);

// What a point-load click placed: the new load and the magnitude of its value (MaxEinzelkraft).
struct EinzellastPlatzierung {
    TBelastung& Last;
    double Betrag = 0.0;
};

// Mode 10: a point force, moment or imposed rotation on the bar; a position beyond the bar
// becomes its length.
EinzellastPlatzierung PlatziereEinzellast(int stab, const EinzellastEingabe& e);

// What a line-load click placed: the new load, the larger magnitude of its start and end
// ordinates (MaxLinienlast; 0 for prestrain) and the fields of the next click: with "Bei Gradient
// automatisch erhöhen" and a gradient the constant part FF is the end ordinate as the field shows
// it, else the fields as they were.
struct LinienlastPlatzierung {
    TBelastung& Last;
    double Betrag = 0.0;
    LinienlastEingabe Naechste;
};

// Mode 9: a line load (or prestrain on its page) on the bar, from the fields.
LinienlastPlatzierung PlatziereLinienlast(int stab, const LinienlastEingabe& e);
// Ordinate of a line load at the end of its stretch on the bar, as the calculation ends it
// (LageAufStab); projected kinds measure the gradient on the projected length.
double Endordinate(int stab, const TBelastung& b);

// Mode 13: a nodal load or prescribed deformation at the node. An older one of the same
// node and load case acting in the same direction is deleted, each with a message. The
// position of the new load in KnotenlastListe.
int PlatziereKnotenlast(int knoten, const KnotenlastEingabe& e);

} // namespace rahmex
