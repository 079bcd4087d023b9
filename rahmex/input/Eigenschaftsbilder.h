#pragma once

namespace platform {
class Canvas;
}

namespace rahmex {

// The bar of the bar properties on a box of breite × hoehe pixels: a horizontal bar between
// two node dots, with the hinge circle at its begin while links and at its end while rechts.
void ZeichneGelenkbild(platform::Canvas& c, int breite, int hoehe, bool links, bool rechts);

// The sign picture of placed springs: a horizontal bar with a translational spring turned by
// 30° from hanging down, the dashed vertical, the red arc of the positive angle and the red
// arrow of a positive spring force; or (drehfeder) the rotational spring with the red curved
// arrow of a positive moment, counter-clockwise.
void ZeichneFedervorzeichen(platform::Canvas& c, int breite, int hoehe, bool drehfeder);

// The definition of the global angle of springs and beddings: the global axes, the dashed
// downward vertical where the angle is 0, a spring turned counter-clockwise from it, and the
// red arc of the angle marked "α".
void ZeichneGlobalenWinkel(platform::Canvas& c, int breite, int hoehe);

} // namespace rahmex
