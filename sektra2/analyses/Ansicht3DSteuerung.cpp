/*
 * Converts scroll-bar positions to view values and back, and supplies the presets and arrow-key
 * steps of the stress view. The functions share no state, so callers keep the angle and step
 * themselves.
 */
#include "sektra2/analyses/Ansicht3DSteuerung.h"

#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <cmath>

namespace sektra2 {

namespace {
constexpr double Pi = 3.14159265358979;
constexpr double ZweiPi = 6.283185307;
} // namespace

double WinkelAusBalken(int position, bool gegenDenBalken)
{
    if (position == 360 || position == -360) return 0.0;
    const double w = position / 180.0 * Pi;
    return gegenDenBalken ? -w : w;
}

// 19.0986 is 180/π/3, so 1.04 rad gives 19.86, rounds to 20 and returns bar position -60.
int BalkenAusWinkel(double winkel) { return -3 * static_cast<int>(std::nearbyint(winkel * 19.09859317)); }

double DreheUmSchritt(double winkel, double schritt)
{
    winkel += schritt;
    // One correction is enough while the step itself stays within one full turn.
    if (winkel > ZweiPi) winkel -= ZweiPi;
    if (winkel < -ZweiPi) winkel += ZweiPi;
    return winkel;
}

double SchrittAusBalken(int position) { return position * position / 80.0 / 180.0 * Pi; }

std::string SchrittText(int position) { return ZahlZuTextSprache(2, 1, position * position / 80.0) + " °"; }

// Integer division: position 5 gives 25 / 2 + 1 = 13, and position 0 still gives 1.
int IntervallAusBalken(int position) { return position * position / 2 + 1; }

double ObjektivAusBalken(int position)
{
    const double f = (33.0 - position) / 20.0;
    return f * f;
}

Sp3DPerspektive Sp3DParallel(double alpha, double schritt)
{
    Sp3DPerspektive p;
    p.WinkelPsi = 0;
    p.Objektiv = 32;
    p.Schritt = -std::abs(schritt);
    p.Phi = (alpha - 90.0) / 180.0 * Pi;
    return p;
}

Sp3DPerspektive Sp3DIsometrisch(double schritt)
{
    Sp3DPerspektive p;
    p.WinkelPsi = 20;
    p.WinkelKippen = 0;
    p.Objektiv = 10;
    p.Schritt = -std::abs(schritt);
    p.Phi = 1.04;
    return p;
}

BalkenSchritt Sp3DPfeil(Pfeiltaste t)
{
    switch (t) {
    case Pfeiltaste::Links: return {true, -3};
    case Pfeiltaste::Rechts: return {true, 3};
    case Pfeiltaste::Hoch: return {false, -3};
    case Pfeiltaste::Runter: return {false, 3};
    }
    return {};
}

} // namespace sektra2
