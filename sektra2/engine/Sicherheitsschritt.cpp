/*
 * Solves the 2×2 system for the step in angle and DKZ, then shortens both parts by common factors
 * until the step keeps its limits.
 */
#include "sektra2/engine/Sicherheitsschritt.h"

#include <numbers>

namespace sektra2 {

void Newtonschritt(Schrittregel Regel, const Winkeljacobi& J, double P, double O, double& dkz, double& dAlpha,
                   double& dDkz)
{
    dAlpha = -(J.J22 * P - J.J12 * O) / J.Det;
    dDkz = -(-J.J21 * P + J.J11 * O) / J.Det;
    if (Regel == Schrittregel::Editor) {
        if (std::fabs(dAlpha) > 2.0 * std::numbers::pi) {
            const double rest = std::fmod(dAlpha, 2.0 * std::numbers::pi);
            dDkz *= rest / dAlpha;
            dAlpha = rest;
        }
    } else {
        constexpr double kVoll = 6.283185307;
        const double turns = std::trunc(dAlpha / kVoll);
        if (turns != 0.0) {
            const double vorher = dAlpha;
            dAlpha -= turns * kVoll;
            dDkz *= std::fabs(dAlpha / vorher);
        }
    }
    // 0.5 takes four rounds and ends at about 0.158.
    while (std::fabs(dAlpha) > 0.2) {
        dAlpha *= 0.75;
        dDkz *= 0.75;
    }
    // No shortening of a falling step from 0 reaches 0 or more, so the start itself moves to 0.5,
    // visible to the caller through dkz.
    if (Regel == Schrittregel::Editor && dkz == 0.0 && dDkz < 0.0) dkz = 0.5;
    while (dkz + dDkz < 0.0 || dkz + dDkz > 33.0 || std::fabs(dDkz) > 1.0) {
        dAlpha *= 0.75;
        dDkz *= 0.75;
    }
}

} // namespace sektra2
