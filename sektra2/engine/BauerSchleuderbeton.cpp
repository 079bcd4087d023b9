/*
 * Builds a hollow elliptical section whose wall of thickness c is split into up to eight rings,
 * each with its own concrete and prestrain, and places up to two layers of bars in it. Polygons
 * refer to their concretes by ring number, so the concretes are added first and in ring order; the
 * steels follow behind them. The section is built around the origin and is therefore loaded
 * without a shift.
 */
#include "sektra2/engine/BauerHilfen.h"
#include "sektra2/engine/QuerschnittsBauer.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace sektra2 {

namespace {

// Here the area is per bar, not shared out: a durchmesser of 20 gives 3.1416. The angle starts at
// π/2, so the first bar lies at y = 0, z = b − abstand. The angles are even, but on an ellipse the
// distances between bars are not.
void Stablage(double a, double b, double abstand, double durchmesser, int anzahl, int gruppe)
{
    const double flaeche = durchmesser * durchmesser * std::numbers::pi / 4.0 / 100.0;
    for (int j = 0; j < anzahl; ++j) {
        const double w = 2.0 * std::numbers::pi * j / anzahl + std::numbers::pi / 2.0;
        bau::Punkt(std::cos(w) * (a - abstand), std::sin(w) * (b - abstand), flaeche, gruppe);
    }
}

} // namespace

std::int32_t CreateSchleuderbeton(double a, double b, double c, double Abstand1, double Abstand2, double Durchmesser1,
                                  double Durchmesser2, const TMaterial& Stahl1, const TMaterial& Stahl2,
                                  const TMaterial& Beton1, const TMaterial& Beton2, const TMaterial& Beton3,
                                  const TMaterial& Beton4, const TMaterial& Beton5, const TMaterial& Beton6,
                                  const TMaterial& Beton7, const TMaterial& Beton8, std::int32_t Ringe,
                                  std::int32_t Teilung, std::int32_t Staebe1, std::int32_t Staebe2,
                                  double Vordehnung1, double Vordehnung2, double Eps0Ring1, double Eps0Ring2,
                                  double Eps0Ring3, double Eps0Ring4, double Eps0Ring5, double Eps0Ring6,
                                  double Eps0Ring7, double Eps0Ring8, double Eps1, double Eps2, double Eps3,
                                  double Eps8, double Eps9, double phi, double EpsS, double AbminderungFct,
                                  std::int32_t Speichern, const std::string& FileName)
{
    const TMaterial* betone[] = {&Beton1, &Beton2, &Beton3, &Beton4, &Beton5, &Beton6, &Beton7, &Beton8};
    const double eps0Ring[] = {Eps0Ring1, Eps0Ring2, Eps0Ring3, Eps0Ring4,
                               Eps0Ring5, Eps0Ring6, Eps0Ring7, Eps0Ring8};
    // Kept within the eight entries of the two arrays above, and at least 1 because o is a divisor
    // below.
    const int o = std::clamp(static_cast<int>(Ringe), 1, 8);
    // Same factor as KreisEckenRadius for 12 corners, about 1.0233; applied to both half axes it
    // gives the 12-gon the area of the ellipse.
    const double k12 = std::sqrt(std::numbers::pi / (12.0 * std::sin(std::numbers::pi / 12.0) * std::cos(std::numbers::pi / 12.0)));
    // Teilung = 0 makes all rings equally thick. With Teilung = 5 the exponent is 2, and four
    // rings end at 1/16, 1/4, 9/16 and 1 of the wall, so the outer ones are thinner.
    const double exponent = 1.0 + Teilung / 5.0;
    auto e = [exponent](double x) { return std::pow(x, exponent); };

    bau::Beginne();
    for (int i = 0; i < o; ++i) {
        const double fa = e(static_cast<double>(i) / o);
        const double fi = e(static_cast<double>(i + 1) / o);
        const double Ay = (a - fa * (a - c)) * k12;
        const double Az = (b - fa * (b - c)) * k12;
        const double By = (a - fi * (a - c)) * k12;
        const double Bz = (b - fi * (b - c)) * k12;
        std::vector<int> ecken;
        // Thirteen points, the last on the position of the first, close the outer outline before
        // the path steps inwards.
        for (int j = 0; j <= 12; ++j) {
            const double t = 2.0 * std::numbers::pi * j / 12.0;
            ecken.push_back(bau::Punkt(std::sin(t) * Ay, std::cos(t) * Az));
        }
        // The inner outline runs the opposite way, so its area is taken off within the same
        // polygon. The steps inwards and back lie on the same line at y = 0 and enclose nothing.
        for (int j = 0; j <= 12; ++j) {
            const double t = 2.0 * std::numbers::pi * j / 12.0;
            ecken.push_back(bau::Punkt(-std::sin(t) * By, std::cos(t) * Bz));
        }
        bau::Polygon(i, Polygonarten::Voll, ecken, eps0Ring[i]);
    }
    for (int i = 0; i < o; ++i) bau::Material(*betone[i]);
    if (Staebe1 >= 1) {
        // The count is the number Stahl1 gets below: with three rings it is 3, and a second layer
        // gets 4, or 3 if this one is left out.
        const int gruppe = bau::Gruppe(DMaterialF.Count(), Vordehnung1);
        Stablage(a, b, Abstand1, Durchmesser1, Staebe1, gruppe);
        bau::Material(Stahl1);
    }
    if (Staebe2 >= 1) {
        const int gruppe = bau::Gruppe(DMaterialF.Count(), Vordehnung2);
        Stablage(a, b, Abstand2, Durchmesser2, Staebe2, gruppe);
        bau::Material(Stahl2);
    }
    bau::Abschluss(Eps1, Eps2, Eps3, Eps8, Eps9);
    if (Speichern != 0) return bau::Speichere(FileName);
    return bau::LadeZentriert(EpsS, phi, AbminderungFct);
}

} // namespace sektra2
