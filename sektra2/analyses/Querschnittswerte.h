#pragma once

#include <string>

// Section values of the edited section: area, centroid, second moments, principal axes and the
// linear-elastic stiffnesses, geometric or weighted by the materials' moduli.
namespace sektra2 {

// Kinds of the values, numbered as the dialog lists them.
namespace QSWerteArt {
inline constexpr int Geometrisch = 1;         // the polygons' areas alone
inline constexpr int PolygoneNachEModul = 2;  // the polygons weighted by their moduli
inline constexpr int IdeellBrutto = 3;        // polygons and bars, the concrete's gross area
inline constexpr int IdeellNetto = 4;         // polygons and bars, the concrete's net area
} // namespace QSWerteArt

// The kinds weighted by the moduli, which need a reference material.
constexpr bool IstGewichtet(int art) { return art != QSWerteArt::Geometrisch; }
// The ideal kinds, which count the reinforcement bars.
constexpr bool IstIdeell(int art) { return art == QSWerteArt::IdeellBrutto || art == QSWerteArt::IdeellNetto; }

// Art one of QSWerteArt; unit 0 m, 1 dm, 2 cm, 3 mm; Material the reference material (−1 none).
struct QuerschnittswerteWahl {
    int Art = QSWerteArt::Geometrisch;
    int Einheit = 2;
    int Material = 0;
};

// The values in m (and N/mm² for E0) and the texts of the dialog's labels.
struct Querschnittswerte {
    double A = 0, Ys = 0, Zs = 0, Iyy = 0, Izz = 0, Iyz = 0, Alpha = 0, I1 = 0, I2 = 0, E0 = 1;
    std::string LabelMat, Flaeche, Schwerpunkt, LabIyy, LabIzz, LabIyz, LabAlpha, LabI1, LabI2;
    std::string EA, EIyy, EIzz, EIyz, EI1, EI2;
};

// Computes the values; false (with an error box) for a section every analysis refuses
// (WerteBerechenbar), without a reference material or with a modulus of 0 or less. A reference material the section does not use gives an information box.
bool BerechneQuerschnittswerte(const QuerschnittswerteWahl& wahl, Querschnittswerte& w);
// Principal-axis angle (radians) of the second moments: 0 when |Iyz| < 1e-9, ±45° by the sign
// of Iyz when Izz equals Iyy, else atan(2·Iyz / (Izz − Iyy)) / 2.
double Hauptachsenwinkel(double Iyy, double Izz, double Iyz);
// The clipboard text (CR LF lines) of the shown values.
std::string QuerschnittswerteText(int art, const Querschnittswerte& w);

} // namespace sektra2
