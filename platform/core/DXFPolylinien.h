#pragma once

#include <string>
#include <string_view>
#include <vector>

// The polylines of an ASCII DXF drawing, shared by the frame program's and the section
// library's DXF import.
namespace platform {

// Points of the polylines of a DXF file in DXF coordinates, in the order of the chains.
struct DXFPunkte {
    std::vector<double> X, Y;      // DXFPunktX, DXFPunktY
    std::vector<int> Verbinden;    // DXFVerbinden: 1 = joined to the next point, 0 = a chain ends here

    int Anzahl() const { return static_cast<int>(X.size()); }
    bool Leer() const { return X.empty(); }
    void Leeren();
    // Appends a point that ends its chain.
    void Neu(double x, double y);
};

// Largest number of chords of one arc segment.
inline constexpr int MaxBogenSehnen = 16;

// Half the included angle (radians) of the arc of a polyline segment with bulge b, the tangent
// of a quarter of the included angle: 2·atan(b); positive counter-clockwise from start to end.
double BogenWinkel(double bulge);

// Replaces the last segment (point Anzahl − 2 = A to point Anzahl − 1 = E) by at most nMax
// chords of the circular arc from A to E of half opening angle phi (radians, positive
// counter-clockwise): one chord per 22.5° of the opening angle plus two. The inner points lie
// on the circle and are joined; A is joined, E ends the chain. A segment of zero length or an
// angle below 1E-9 stays straight.
void BogenAlsPolygon(DXFPunkte& p, int nMax, double xA, double yA, double xE, double yE, double phi);

// Middle of the extent of the points scaled by skala, the offset that centres them (both
// imports); the points must not be empty.
struct DXFMitte {
    double X = 0.0, Y = 0.0;
};
DXFMitte SkalierteMitte(const DXFPunkte& p, double skala);

// Coordinates of a DXF file beyond this magnitude count as damaged.
inline constexpr double MaxDXFKoordinate = 1e12;

enum class DXFFehler { Keiner, Binaer, Beschaedigt, Unlesbar };

struct DXFLesung {
    DXFFehler Fehler = DXFFehler::Keiner;
    int Zeile = 0;      // line of a damaged file where reading stopped (from 1)
    DXFPunkte Punkte;   // empty unless the file was read without a fault
};

// Reads the polylines of the ENTITIES section of an ASCII DXF text: the lightweight ones
// (LWPOLYLINE: vertex count (90), closed flag (bit 1 of 70), vertices (10, 20) and bulges (42))
// and the old-style ones (POLYLINE with its closed flag, its VERTEX entities with 10, 20 and 42,
// ended by SEQEND; 3-D and polyface meshes and spline frame points are skipped). Every polyline
// becomes a chain of points; a closed one repeats its first vertex at the end, and every arc
// segment is replaced by chords (BogenAlsPolygon with the angle of its bulge). Other entities
// are skipped. An old-style polyline without its SEQEND, or with another entity among its
// vertices, makes the file damaged. Group codes and numbers are checked: a code that is no integer, a number that
// is none or lies beyond MaxDXFKoordinate, a vertex without its y, a vertex count that differs
// from the vertices, a section without its end or a file without its EOF make the file damaged.
DXFLesung LiesDXF(std::string_view inhalt);
// LiesDXF of a file; one that cannot be read or is too large gives Unlesbar.
DXFLesung LiesDXFDatei(const std::string& name);

} // namespace platform
