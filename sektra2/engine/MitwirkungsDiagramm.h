#pragma once

#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "sektra2/engine/Sektra2Export.h"

// The tension-stiffening diagram: reduction factor of the concrete tensile stress over the
// strain, from the three values eps.u, eps.cr and n.
namespace sektra2 {

// Reduction factor at eps: 1 up to eps.cr, (1 − (eps − eps.cr)/(eps.u − eps.cr))^n between,
// 0 from eps.u on.
SEKTRA2_EXPORT double MitwirkungsFaktor(double eps, double epsU, double epsCr, double n);

// The falling red curve of the diagram for a paint box of w × h pixels, from (h + 20, 45) to
// (w − 30, h − 20); empty when eps.u is 0. False when a value cannot be computed.
SEKTRA2_EXPORT bool MitwirkungsKurve(int w, int h, double epsU, double epsCr, double n, std::vector<platform::Punkt>& kurve);

// Draws the diagram (axes, curve, labels in the given language) or, for a fault, a cross over
// the box.
SEKTRA2_EXPORT void ZeichneMitwirkung(platform::Canvas& c, int w, int h, double epsU, double epsCr, double n,
                                      bool englisch);

// Message for an exponent the dialog refuses (n not above 0); empty when n is accepted.
SEKTRA2_EXPORT std::string MitwirkungFehler(double n, bool englisch);

} // namespace sektra2
