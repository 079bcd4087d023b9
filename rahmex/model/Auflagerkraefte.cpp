/*
 * Turns the displacements of a solved system into support reactions and finds the largest one for
 * scaling. Auflagerkraft treats each direction on its own through Reaktion, except at a rotated
 * support, where the two translations are coupled. MaxAuflagerkraft runs it over the nodes and
 * adds the springs on bars.
 */
#include "rahmex/model/Auflagerkraefte.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rahmex {
namespace {

// One direction: the penalty spring where a prescribed displacement holds it, else the support spring.
double Reaktion(bool gelagert, bool vorgabe, double feder, double w, double w2)
{
    // A nonzero offset w2 counts as a prescribed displacement even without its flag, and the
    // support spring is then left out.
    if (vorgabe || w2 != 0.0) return -Strafsteifigkeit * w2;
    return gelagert ? -feder * w : 0.0;
}

} // namespace

bool IstGelagert(const TKnoten& k)
{
    return k.xT > 0 || k.yT > 0 || k.rT > 0 || k.xT2 != 0 || k.yT2 != 0 || k.rT2 != 0 || k.wX2 != 0.0 ||
           k.wY2 != 0.0 || k.phiR2 != 0.0;
}

Auflagerreaktion Auflagerkraft(const TKnoten& k)
{
    Auflagerreaktion r;
    if (k.alpha != 0.0) {
        if (k.HatLagerflags()) {
            const double s = std::sin(k.alpha * std::numbers::pi / 180.0), c = std::cos(k.alpha * std::numbers::pi / 180.0);
            // The diagonal spring matrix turned by alpha (degrees) into global axes. At alpha =
            // 90, k11 becomes yS, k22 becomes xS and k12 vanishes apart from rounding.
            const double k11 = c * c * k.xS + s * s * k.yS;
            const double k12 = -s * c * (k.yS - k.xS);
            const double k22 = s * s * k.xS + c * c * k.yS;
            r.Fx = -k.wX * k11 - k.wY * k12;
            r.Fy = -k.wX * k12 - k.wY * k22;
        }
    } else {
        r.Fx = Reaktion(k.xT > 0, k.xT2 != 0, k.xS, k.wX, k.wX2);
        r.Fy = Reaktion(k.yT > 0, k.yT2 != 0, k.yS, k.wY, k.wY2);
    }
    // The moment needs no rotation, so it is taken the same way for straight and rotated supports.
    r.M = Reaktion(k.rT > 0, k.rT2 != 0, k.rS, k.phiR, k.phiR2);
    return r;
}

double MaxAuflagerkraft(const platform::Sammlung<TKnoten>& knoten, const platform::Sammlung<TStab>& staebe)
{
    double R = 0.0;
    for (const auto& z : knoten) {
        const TKnoten& k = *z;
        if (!(k.xS > 0 || k.yS > 0 || k.rS > 0 || k.wX2 != 0.0 || k.wY2 != 0.0 || k.phiR2 != 0.0)) continue;
        const Auflagerreaktion r = Auflagerkraft(k);
        R = std::max({R, std::abs(r.Fx), std::abs(r.Fy)});
    }
    for (const auto& s : staebe)
        for (const auto& l : s->Last2F) {
            if (l->Typ != LastelementArt::Wegfeder) continue;
            // Wert2 is used as an angle in radians, which splits the spring force Erg into its two
            // components.
            R = std::max({R, std::abs(std::sin(l->Wert2) * l->Erg), std::abs(std::cos(l->Wert2) * l->Erg)});
        }
    return R < 1e-7 ? 1.0 : R; // no reaction (rounding noise only): scale 1
}

} // namespace rahmex
