#pragma once

#include <optional>
#include <string>

// The tool windows of the 3-D views: scroll-bar positions to view values, the turning step and
// the stress view's preset perspectives and arrow keys. Angles in radians, bars in degrees.
namespace sektra2 {

// An angle bar's position as the view angle: against the bar (turning, tilt) or with it (the
// stress view's in-plane rotation); a position of ±360 is 0.
double WinkelAusBalken(int position, bool gegenDenBalken = true);
// The turning and tilt bars' position of an angle: degrees to the nearest multiple of 3
// (ties to even), against the bar.
int BalkenAusWinkel(double winkel);
// The angle after one turning step, brought back by one 2π step when beyond ±2π.
double DreheUmSchritt(double winkel, double schritt);
// Step bar: position²/80 degrees per tick, in radians; its panel text "<degrees> °".
double SchrittAusBalken(int position);
std::string SchrittText(int position);
// Speed bar: timer interval in ms.
int IntervallAusBalken(int position);
// Lens bar of the shaded and the stress view: ((33 − position) / 20)².
double ObjektivAusBalken(int position);

// A preset of the stress view: bar positions to set and the resulting view angle and step.
struct Sp3DPerspektive {
    int WinkelPsi = 0;
    std::optional<int> WinkelKippen;   // untouched when empty
    int Objektiv = 10;
    double Phi = 0.0;
    double Schritt = 0.0;              // −|step|: the turning direction after the preset
};
// "para": no tilt, the flattest lens, looking along the zero line of angle alpha (degrees).
Sp3DPerspektive Sp3DParallel(double alpha, double schritt);
// "iso": tilt 20°, no rotation in the plane, lens position 10, phi 1.04.
Sp3DPerspektive Sp3DIsometrisch(double schritt);

// Arrow keys of both stress-view windows: ±3 on the turning (left, right) or tilt bar (up, down).
enum class Pfeiltaste { Links, Rechts, Hoch, Runter };
struct BalkenSchritt {
    bool Drehen = true;   // turning bar, else tilt bar
    int Delta = 0;
};
BalkenSchritt Sp3DPfeil(Pfeiltaste t);

} // namespace sektra2
