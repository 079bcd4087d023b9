// The spun-concrete ring of the recess tests, as typed into the spun-concrete command: a 24-gon of
// r = 0.30 m solid and a 24-gon of r = 0.18 m recess, both of the concrete beton, 12 bars of 16 mm
// of the steel stahl at r = 0.25 m.
#pragma once

#include "sektra2/editor/Schleuderbeton.h"

namespace sektra2::test {

inline SchleuderbetonEingabe Schleuderring(int beton, int stahl)
{
    SchleuderbetonEingabe e;
    e.Beton = beton;
    e.Da = "0,6";
    e.Di = "0,36";
    e.Punkte = "24";
    e.Stahl = {stahl, -1, -1};
    e.DM = {"16", "", ""};
    e.Anzahl = {"12", "0", "0"};
    e.D1 = {"0,05", "", ""};
    e.Eps = {"0", "", ""};
    return e;
}

} // namespace sektra2::test
