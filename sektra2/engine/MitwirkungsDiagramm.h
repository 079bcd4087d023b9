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

// Shape of the reduction after cracking as a concrete law stores it (MWB[4]).
namespace Mitwirkungsverlauf {
inline constexpr int Keiner = -1, Parabel = 0, Mittel = 1, Wurzel = 2;
}

// Factor of a shape at xi = (eps − eps.cr)/(eps.u − eps.cr): parabola P = (1 − xi)^n, root
// R = 1 − xi^(1/n), mean 1 − √((1 − P)·(1 − R)); 0 for no shape.
SEKTRA2_EXPORT double MitwirkungsFaktorVerlauf(int verlauf, double xi, double n);

// What the diagram shows: the frame program's single curve, or the section library's parabola
// in silver under the curve of the chosen shape in red, with the library's wording.
struct MitwirkungsBild {
    bool Bibliothek = false;
    int Verlauf = Mitwirkungsverlauf::Parabel;
};

// A curve of the library's diagram for a paint box of w × h pixels: from (20 + x.cr, 45) over
// the columns x.cr … w − 51 (root and mean from x.cr + 1) to (w − 30, h − 20); empty when eps.u
// is 0. False when a value cannot be computed.
SEKTRA2_EXPORT bool MitwirkungsKurveVerlauf(int w, int h, double epsU, double epsCr, double n, int verlauf,
                                            std::vector<platform::Punkt>& kurve);

// The falling red curve of the diagram for a paint box of w × h pixels, from (h + 20, 45) to
// (w − 30, h − 20); empty when eps.u is 0. False when a value cannot be computed.
SEKTRA2_EXPORT bool MitwirkungsKurve(int w, int h, double epsU, double epsCr, double n, std::vector<platform::Punkt>& kurve);

// Draws the diagram (axes, curve, labels in the given language) or, for a fault, a cross over
// the box.
SEKTRA2_EXPORT void ZeichneMitwirkung(platform::Canvas& c, int w, int h, double epsU, double epsCr, double n,
                                      bool englisch, const MitwirkungsBild& bild = {});

// Message for an exponent the dialog refuses (n not above 0); empty when n is accepted.
SEKTRA2_EXPORT std::string MitwirkungFehler(double n, bool englisch);

} // namespace sektra2
