#pragma once

#include "platform/core/Canvas.h"
#include "sektra2/analyses/Matrix3D.h"

#include <array>
#include <string>
#include <vector>

// The stress distribution of the current strain state as a 3-D line picture: outlines, vertex
// stresses, strain lines at their stress height, stress contours of the edges, bar stresses and
// the strain plane; built in growing lists and drawn on a canvas.
namespace sektra2 {

struct Sp3DModell {
    std::vector<std::vector<Vek3>> Umrisse;        // per polygon, closed, z = 0
    std::vector<std::vector<Vek3>> Spannungen;     // the same points at their stress
    std::vector<std::array<Vek3, 2>> Dehnungslinien;
    std::vector<std::vector<Vek3>> Konturen;       // per polygon
    std::vector<std::array<Vek3, 2>> Staebe;       // base, top
    std::vector<std::vector<Vek3>> Ebenen;         // strain plane over each polygon
    int Linienzahl = 0;
    double Abstand = 0.0;                          // strain spacing used (mm/m)
    double StahlFaktor = 1.0;
    int BetonMat = -1, StahlMat = 0;
};

// Builds the picture of the current strain state (ErgebnisWerte rows 4 and 5) with the strain
// lines spaced by DehnungslinienAbstand; when they would be more than 1000 the spacing used is
// doubled (at most ten times) without changing the setting. No strain lines when k.y = k.z = 0.
// An empty model for a section with values no analysis can calculate (Rechenmaengel).
Sp3DModell BaueSpannung3D();

struct Sp3DSicht {
    double Phi = 1.04, Psi = -0.35, Kippen = 0.0;
    double Zoom = 1.7, Hoehe = 1.0;
    double Objektiv = ((33.0 - 10.0) / 20.0) * ((33.0 - 10.0) / 20.0);
    int Position = 0;
    bool MitSpannungen = true, MitEbene = false;
    double Einpassung = 1.0;   // factor on the zoom that fits the picture into its frame
};
platform::Punkt ProjiziereSp3D(const Sp3DSicht& s, const Vek3& p, int breite, int hoehe);
// The factor (at most 1) that keeps every point of the picture, the bars and, when shown, the
// strain plane included, inside a breite × hoehe frame at the default zoom in every turning
// angle; the zoom bar scales from there. Drawing applies it.
double Sp3DEinpassung(const Sp3DModell& m, const Sp3DSicht& s, int breite, int hoehe);
void ZeichneSpannung3D(platform::Canvas& c, const Sp3DModell& m, const Sp3DSicht& s, int breite, int hoehe);

} // namespace sektra2
