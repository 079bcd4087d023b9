#pragma once

// Steps shared by the reinforcement design of the editor and of the calculation service: the
// factor of the design groups at which the safety factor γ reaches 1.
namespace sektra2 {

// A trial of the design: factor of the design groups and the safety factor γ there.
struct Bemessungspunkt {
    double F = 0.0;
    double g = 0.0;
};

// Next factor from the lower bound lo, the current point m and the upper bound hi: the root
// of γ = 1 of the parabola through the three points (γ scaled by 1000), or of a straight line
// when the parabola is nearly flat. A root that is not a number or lies outside [lo.F, hi.F]
// gives the middle of the bounds instead.
double ParabelFaktor(const Bemessungspunkt& lo, const Bemessungspunkt& m, const Bemessungspunkt& hi);

// True when m.g lies within [lo.g, hi.g] (either order of the bounds).
bool GammaZwischen(const Bemessungspunkt& lo, const Bemessungspunkt& m, const Bemessungspunkt& hi);

// Start factor strictly inside [Fmin, Fmax] (margin 1e-6): the wanted one when it lies there,
// else the middle of the bounds.
double FaktorInnerhalb(double wunsch, double Fmin, double Fmax);

} // namespace sektra2
