#pragma once

#include <cmath>

// The step of the safety-factor iterations of the editor and of the calculation service: a
// Newton step over the zero-line angle α and the strain index DKZ towards the direction of the
// forces, with its limits, and the line search along it. The two iterations keep their own loops.
namespace sektra2 {

// Where the two iterations differ in the step.
enum class Schrittregel {
    Editor,  // whole turns of dα by fmod beyond 2π; a DKZ of exactly 0 with a falling step → 0.5;
             // the search stops when the shrunk DKZ step falls below 0.001
    Dienst   // whole turns of dα (of 6.283185307) subtracted; the search stops when the DKZ
             // step is below 0.001 in magnitude
};

// Difference quotients of (azimuth, polar angle) of the resultant with respect to (α, DKZ),
// forward: J11 = (ψ(α + h) − ψ)/h and so on; Det = J11·J22 − J12·J21.
struct Winkeljacobi {
    double J11 = 0.0, J12 = 0.0, J21 = 0.0, J22 = 0.0;
    double Det = 0.0;
};

// (dAlpha, dDkz) = −J⁻¹·(P, O) for the deviations P of the azimuth and O of the polar angle
// from the target; whole turns leave dAlpha (dDkz scaled alike), then both are multiplied by
// 0.75 while |dAlpha| > 0.2 and while dkz + dDkz leaves [0, 33] or |dDkz| > 1.
void Newtonschritt(Schrittregel Regel, const Winkeljacobi& J, double P, double O, double& dkz, double& dAlpha,
                   double& dDkz);

// Evaluates (alpha + dAlpha, dkz + dDkz); when |dDkz| > 0.2, up to five trials at 0.66 of the
// step follow, each kept (steps shortened) while it lowers the error. Werte(α, DKZ) gives a
// point, Fehler(point) its error; the last kept point is returned.
template <class Werte, class Fehler>
auto Liniensuche(Schrittregel Regel, double alpha, double dkz, double& dAlpha, double& dDkz, Werte&& werte,
                 Fehler&& fehler)
{
    auto punkt = werte(alpha + dAlpha, dkz + dDkz);
    if (!(std::fabs(dDkz) > 0.2)) return punkt;
    double e = fehler(punkt);
    for (int k = 0; k < 5; ++k) {
        const double a = dAlpha * 0.66;
        const double d = dDkz * 0.66;
        if (Regel == Schrittregel::Editor ? d < 0.001 : !(std::fabs(dDkz) >= 0.001)) break;
        auto kurz = werte(alpha + a, dkz + d);
        const double ek = fehler(kurz);
        if (!(ek < e)) break;
        dAlpha = a;
        dDkz = d;
        punkt = kurz;
        e = ek;
    }
    return punkt;
}

} // namespace sektra2
