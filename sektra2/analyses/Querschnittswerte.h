#pragma once

#include <string>

// Section values of the edited section: area, centroid, second moments, principal axes and the
// linear-elastic stiffnesses, geometric or weighted by the materials' moduli.
namespace sektra2 {

// Kind 1 geometric, 2 polygons by modulus, 3 ideal with the gross area, 4 ideal with the net
// area; unit 0 m, 1 dm, 2 cm, 3 mm; Material the reference material (−1 none).
struct QuerschnittswerteWahl {
    int Art = 1;
    int Einheit = 2;
    int Material = 0;
};

// The values in m (and N/mm² for E0) and the texts of the dialog's labels.
struct Querschnittswerte {
    double A = 0, Ys = 0, Zs = 0, Iyy = 0, Izz = 0, Iyz = 0, Alpha = 0, I1 = 0, I2 = 0, E0 = 1;
    std::string LabelMat, Flaeche, Schwerpunkt, LabIyy, LabIzz, LabIyz, LabAlpha, LabI1, LabI2;
    std::string EA, EIyy, EIzz, EIyz, EI1, EI2;
};

// Computes the values; false (with an error box) without a reference material or with a
// modulus of 0 or less. A reference material the section does not use gives an information box.
bool BerechneQuerschnittswerte(const QuerschnittswerteWahl& wahl, Querschnittswerte& w);
// Principal-axis angle (radians) of the second moments: 0 when |Iyz| < 1e-9, ±45° by the sign
// of Iyz when Izz equals Iyy, else atan(2·Iyz / (Izz − Iyy)) / 2.
double Hauptachsenwinkel(double Iyy, double Izz, double Iyz);
// The clipboard text (CR LF lines) of the shown values.
std::string QuerschnittswerteText(int art, const Querschnittswerte& w);

} // namespace sektra2
