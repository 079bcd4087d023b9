#pragma once

#include "platform/core/Canvas.h"
#include "sektra2/analyses/Interaktionsflaeche.h"
#include "sektra2/analyses/Matrix3D.h"

#include <array>
#include <string>
#include <vector>

// The interaction surface as a 3-D picture: the normalised grid of the table, facet normals,
// the exits of the half axes, the projection, the painter's order and the two renderers
// (shaded facets, depth-sorted grid lines), all drawn on a canvas.
namespace sektra2 {

inline constexpr int MN3DSpalten = 37, MN3DZeilen = 34, MN3DFacetten = 36 * 33;

struct MN3DFacette {
    Vek3 Normale;
    bool Gueltig = false;
    int AchsenBits = 0;     // after the search: the half axis 1..6 that leaves here, else 0
    double Durchstoss = 0;
};

struct MN3DModell {
    std::array<std::array<Vek3, MN3DZeilen>, MN3DSpalten> Gitter{};   // [i][j]: (M.y, M.z, N) normalised
    double NVersatz = 0, NMaxNorm = 0, NMinNorm = 0;
    std::array<MN3DFacette, MN3DFacetten> Facetten{};
    std::array<double, 7> AchsenDurchstoss{}, AchsenEnde{};   // [1..6]: My+, My−, Mz+, Mz−, N+, N−
    std::array<int, 7> AchsenFacette{};
};

// View state of the window pair.
struct MN3DSicht {
    double Phi = 0.3, Psi = -0.5;
    double Zoom = 1.7;
    double Objektiv = ((33.0 - 5.0) / 20.0) * ((33.0 - 5.0) / 20.0);
    int Position = 0;
    bool Licht = true;
};

// Loads the table (directions 0..35, column 36 repeats 0), normalised by the largest moment and
// axial force (by 1 where all are 0), with normals and axis exits.
MN3DModell LadeInteraktionsTabelle(const TInteraktionsTabelle& t);
// Unit normal of the facet A (i, j), B (i+1, j), C (i, j+1), D (i+1, j+1); false when degenerate.
bool FacettenNormale(const Vek3& A, const Vek3& B, const Vek3& C, const Vek3& D, Vek3& n);
void SucheAchsenAustritte(MN3DModell& m);

// The view's rotation: rows give depth, screen right and screen up before the lens factor.
Matrix4 MN3DDrehung(double phi, double psi);
struct Bildpunkt {
    int x = 0, y = 0;
    double Tiefe = 0;
};
Bildpunkt Projiziere(const MN3DSicht& s, const Vek3& p, int breite, int hoehe);
// Facet indices from the farthest (smallest depth sum) to the nearest.
std::vector<int> FacettenReihenfolge(const MN3DModell& m, const MN3DSicht& s, int breite, int hoehe);
// Shaded colour of a facet lit from the view's light direction.
platform::Farbe FacettenFarbe(const MN3DModell& m, const MN3DSicht& s, int facette);

// The shaded picture with axes and the legend box.
void ZeichneMN3D(platform::Canvas& c, const MN3DModell& m, const MN3DSicht& s, int breite, int hoehe,
                 const std::string& legende);
// The grid lines in the colours of their rows, drawn from far to near, with the axes.
void ZeichneMN3DGitter(platform::Canvas& c, const MN3DModell& m, const MN3DSicht& s, int breite, int hoehe);

} // namespace sektra2
