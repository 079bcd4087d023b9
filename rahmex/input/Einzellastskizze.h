#pragma once

#include "rahmex/input/Lastdialoge.h"

namespace platform {
class Canvas;
}

namespace rahmex {

// The sketch of the single-load dialogs on a box of breite × hoehe pixels: the global axes
// at the lower left, an inclined bar, and in red the chosen load (the curved arrow of a
// moment or rotation; a force arrow in its direction, with the arc of the angle for the
// forces at an angle).
void ZeichneEinzellast(platform::Canvas& c, int breite, int hoehe, Einzellastart art, int richtung);

// The picture of a nodal kind (KnotenlastArt) by its degree of freedom: a node with the red
// arrow of a force or displacement in x or y, or the curved arrow of a moment or rotation.
void ZeichneKnotenlastBild(platform::Canvas& c, int breite, int hoehe, int typ);

} // namespace rahmex
