#pragma once

namespace rahmex {

// Spring constant that holds a degree of freedom (rigid support, prescribed displacement).
inline constexpr double Strafsteifigkeit = 1e16;

// Support kinds of the node dialog (TKnoten::Lagertyp).
namespace Lagerart {
inline constexpr int Frei = 0;
inline constexpr int Fest = 1;
inline constexpr int Gelenkig = 2;
inline constexpr int Benutzerdefiniert = 3;
} // namespace Lagerart

// How a support acts in one direction (TKnoten::xT, yT, rT), stored in the model file.
namespace Lagerwirkung {
inline constexpr int Frei = 0;
inline constexpr int Feder = 1; // a spring of stiffness xS, yS, rS
inline constexpr int Starr = 2; // held (stiffness Strafsteifigkeit)
} // namespace Lagerwirkung

// A node of the frame: position, support, springs and the displacements of the calculation.
struct TKnoten {
    double xReal = 0.0, yReal = 0.0;   // position in m (y upwards)
    int xPix = 0, yPix = 0;            // position on the main view, recomputed by the view
    double xS = 0.0, yS = 0.0, rS = 0.0; // support springs x, y (kN/m) and rotation (kNm/rad); 1E16 = rigid
    double alpha = 0.0;                // angle of a rotated support, degrees
    int Lagertyp = Lagerart::Frei;     // support kind as chosen in the node dialog
    int xT = Lagerwirkung::Frei, yT = Lagerwirkung::Frei, rT = Lagerwirkung::Frei; // in x, y and rotation
    int xT2 = 0, yT2 = 0, rT2 = 0;     // set by the system check: 1 = prescribed displacement (not stored)
    double wX = 0.0, wY = 0.0, phiR = 0.0;    // displacements and rotation from the calculation
    double wX2 = 0.0, wY2 = 0.0, phiR2 = 0.0; // second displacement set
    double ABreiteX = 0.0, ABreiteY = 0.0;    // support widths in x and y (m), 0 = point support
    int AnzStX = 0, AnzStY = 0;        // counters of the system check (not stored)
    bool Selected = false;

    // The sum of the support flags is positive (summed without overflow).
    bool HatLagerflags() const { return static_cast<long long>(xT) + yT + rT > 0; }

    bool operator==(const TKnoten&) const = default;
};

} // namespace rahmex
