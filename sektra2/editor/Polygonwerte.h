#pragma once

#include <string>
#include <vector>

// Geometric section values of a set of polygons (signed areas, so recesses are taken off).
namespace sektra2 {

struct PolygonWerte {
    double A = 0.0;      // m²
    double ys = 0.0;     // centroid, m
    double zs = 0.0;
    double Iyy = 0.0;    // ∫(z − zs)² dA, m^4
    double Izz = 0.0;    // ∫(y − ys)² dA
    double Iyz = 0.0;    // −∫(y − ys)(z − zs) dA
    double Alpha = 0.0;  // principal angle, degrees
    double I1 = 0.0;
    double I2 = 0.0;
};

// Values of closed corner lists (y, z pairs in m, each polygon in its stored order).
PolygonWerte BerechnePolygonwerte(const std::vector<std::vector<std::pair<double, double>>>& polygone);
// Values of the polygons of GruppenListe whose QueMark is set.
PolygonWerte MarkiertePolygonwerte();
// Principal angle in degrees: ½·arctan(2·Iyz / (Izz − Iyy)); 0 when |Iyz| < 1e-9; ±45° by
// the sign of Iyz when Izz equals Iyy.
double HauptachsenwinkelGrad(double Iyy, double Izz, double Iyz);

// The texts of the polygon dialog: area, centroid, Iyy, Izz, Iyz, angle, I1, I2.
struct PolygonWerteTexte {
    std::string Flaeche, Schwerpunkt, Iyy, Izz, Iyz, Winkel, I1, I2;
};
PolygonWerteTexte PolygonwerteTexte(const PolygonWerte& w);

} // namespace sektra2
