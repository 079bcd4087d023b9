#pragma once

#include "platform/core/Sammlung.h"
#include "rahmex/model/ModellZiel.h"

// Mirror, rotate and move of the selected nodes, bars and annotations of a model. Each step
// visits only the items that existed when it began; copies are appended unselected. Mirror and
// rotate give every selected bar new end nodes at the images of its old ones, move does so for
// the ends whose node is not selected. The new end nodes of a bar that is moved rather than
// copied carry the support of their source but none of its nodal loads (the source keeps
// them). Coincident nodes are left to VereinigeKnoten; the length of every bar is recomputed.
namespace rahmex {

struct TPunkt2 {
    double x = 0.0, y = 0.0;
    bool operator==(const TPunkt2&) const = default;
};

// P reflected at the axis through (x0, y0) at the angle alpha (radians, counter-clockwise).
TPunkt2 Spiegle(TPunkt2 p, double x0, double y0, double alpha);
// P turned about (cx, cy) by phi (radians, counter-clockwise).
TPunkt2 Drehe(TPunkt2 p, double cx, double cy, double phi);

// An angle in degrees brought once into −180..180 (above 180: −360, below −180: +360).
double Winkel180(double grad);
// Springs (translational) and bedding of the bar after a mirror at an axis at `achseGrad`
// degrees: Wert2 + 2β − 2·achse − 180, β the direction of the bar from its start node to its
// end node in degrees.
void SpiegleFederwinkel(TStab& stab, const platform::Sammlung<TKnoten>& knoten, double achseGrad);
// Springs (translational) and bedding of the bar turned by `grad` degrees.
void DreheFederwinkel(TStab& stab, double grad);

// What the three transforms share. `kopien` counts the copies (at least 1, used only with
// `kopieren`); `alleLasten`: copies carry all loads, else only the selected ones.
struct TTransformArt {
    bool kopieren = false;
    bool federnDrehen = false;
    int kopien = 1;
    bool alleLasten = true;
};

// Mirrors (or copies mirrored) the selection at the axis through (x0, y0) at alpha (radians).
void SpiegelnAusfuehren(const ModellZiel& m, double x0, double y0, double alpha, const TTransformArt& art);
// Turns the selection about (cx, cy) by phi (radians); copy i lies at i·phi.
void RotierenAusfuehren(const ModellZiel& m, double cx, double cy, double phi, const TTransformArt& art);
// Shifts the selection by (dx, dy) metres; copy i lies at i·(dx, dy).
void VerschiebenAusfuehren(const ModellZiel& m, double dx, double dy, const TTransformArt& art);

} // namespace rahmex
