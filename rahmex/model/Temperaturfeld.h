#pragma once

#include <string>
#include <vector>

// Temperature across the wall of a round spun-concrete section under the standard fire (ISO 834),
// by explicit radial heat conduction in layers of about 1 cm, and the temperatures of its bar
// layers and concrete rings read from the result. Radii in m, temperatures in °C, times in
// minutes. No state besides the result the caller keeps.
namespace rahmex {

// Moisture content of the concrete (specific heat).
namespace Feuchtegehalt {
inline constexpr int Trocken = 0;     // 0.0 %
inline constexpr int Prozent1_5 = 1;  // 1.5 %
inline constexpr int Prozent3_0 = 2;  // 3.0 %
} // namespace Feuchtegehalt

// Thermal conductivity of the concrete.
namespace Waermeleitung {
inline constexpr int Oberer = 0;  // upper value
inline constexpr int Unterer = 1; // lower value
} // namespace Waermeleitung

// What the fire computation reads: the geometry and the thermal choices.
struct Brandgeometrie {
    double Da = 0.0, D2 = 0.0; // outer diameters of both axes (equal for a circle)
    double Di = 0.0;           // inner diameter
    int Feuchte = Feuchtegehalt::Trocken;
    int Leitfaehigkeit = Waermeleitung::Oberer;

    double Radius() const;      // outer radius of the smaller axis
    double InnenRadius() const; // Di / 2
};

// The field of the last computation: node j (from 0) at the outer surface for j = 0, at the inner
// surface for the last node; empty until a field has been computed.
struct Temperaturfeld {
    std::vector<double> TempFeldRadius;
    std::vector<double> TempFeldTemperatur;

    int TempFeldAnzahl() const { return static_cast<int>(TempFeldRadius.size()); }
};

// What one computation reports.
struct Temperaturbericht {
    bool Berechnet = false;    // false: wall thinner than 0.02 m or no diameters; the field was kept
    bool Fehler = false;       // an arithmetic fault ended the time loop; the field reached so far was kept
    double Gastemperatur = 20.0;
    std::string Text;          // the table of the nodes; empty when nothing was computed
};

// Time step of the computation, minutes.
inline constexpr double TemperaturZeitschritt = 0.4;
// Wall thickness below which nothing is computed, m.
inline constexpr double MinWanddicke = 0.02;

// Computes the field after tFire minutes of standard fire into `feld` (unchanged when nothing is
// computed). N = wall / 0.01 m rounded half to even, 1 … 30 layers; steps of `zeitschritt` minutes,
// their count tFire / zeitschritt rounded. The gas heats the outer surface by radiation and
// convection; the inner surface gives off no heat.
Temperaturbericht BerechneTemperaturfeld(Temperaturfeld& feld, const Brandgeometrie& g, double tFire,
                                         double zeitschritt = TemperaturZeitschritt);

// Temperature at radius r, linear between the nodes; beyond the outer surface extrapolated from the
// two outer nodes; 0 inside the inner surface or when the field has fewer than two nodes.
double TemperaturAmRadius(const Temperaturfeld& feld, double r);

// Outer and inner radius of concrete ring i (1 = outermost) of n rings of the wall from R to Ri,
// with the division parameter p (exponent k = p/5 + 1; p = 0 gives equal rings, larger p thinner
// outer rings).
struct Ringgrenzen {
    double Aussen = 0.0, Innen = 0.0;
};
Ringgrenzen RingRadien(double R, double Ri, int n, int p, int i);

// Temperature of the bar layer at `abstand` from the outer surface; r: its radius.
double TemperaturBewehrungslage(const Temperaturfeld& feld, const Brandgeometrie& g, double abstand, double& r);
// Temperature in the middle of ring i of n; r: the radius of that middle.
double TemperaturRing(const Temperaturfeld& feld, const Brandgeometrie& g, int n, int p, int i, double& r);

// Points (radius, temperature) of the plot of the field: the nodes from the surface inwards, then
// for every ring from the innermost outwards (inner boundary, T) and (outer boundary, T) with the
// ring's temperature, last (R, temperature of the surface node).
struct Diagrammpunkt {
    double r = 0.0, T = 0.0;
};
std::vector<Diagrammpunkt> TemperaturDiagramm(const Temperaturfeld& feld, const Brandgeometrie& g, int n, int p);

} // namespace rahmex
