#pragma once

#include "sektra2/engine/QuerschnittsListen.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace sektra2 {

// How near (m) a point must come to an edge or a corner to lie on it, and how far a recess polygon
// may reach beyond what it takes off: the coordinates the program shows and reads (7 decimals of a
// metre, a DXF in single precision) are no finer.
inline constexpr double Lagetoleranz = 1e-7;

// What the recess polygons of one class take off at one place, the one rule: with the solid and
// the recess polygons of the class around the place, each sorted from the outside in (by rank),
// the k-th recess polygon takes off the k-th solid polygon (paar(aussparung, polygon)); the solid
// polygons beyond the recesses' count are left, their material lies there (bleibt(polygon)); the
// recess polygons beyond the solids' count find nothing to take off (frei(aussparung)).
template <class Voll, class Aus, class Paar, class Bleibt, class Frei>
void NimmAb(const Voll& voll, const Aus& aus, Paar&& paar, Bleibt&& bleibt, Frei&& frei)
{
    auto v = std::begin(voll);
    auto a = std::begin(aus);
    for (; v != std::end(voll) && a != std::end(aus); ++v, ++a) paar(*a, *v);
    for (; v != std::end(voll); ++v) bleibt(*v);
    for (; a != std::end(aus); ++a) frei(*a);
}

// +1 when (y, z) lies in g counter-clockwise, −1 clockwise, else 0; on an edge or a corner (within
// Lagetoleranz) it lies in g, with the sign of g's area (aufRand, where given, tells). A polygon
// with a missing point holds only its edges.
int WindungUm(const QuerschnittsListen& q, const TGruppe& g, double y, double z, bool* aufRand);

// Signed area (m²) and centroid of a polygon by its corners; a missing corner adds nothing.
struct Eckenflaeche {
    double A = 0.0, y = 0.0, z = 0.0;
};
Eckenflaeche EckenWerte(const QuerschnittsListen& q, const TGruppe& g);

// Whether a polygon or a reinforcement group a carries the material and, within 1e-5 mm/m, the
// prestrain plane of the polygon g. (The classes of the layers link such pairs into chains.)
template <class T>
bool GleicheWerte(const T& a, const TGruppe& g)
{
    return a.MatNr == g.MatNr && std::fabs(a.Eps0 - g.Eps0) < 1e-5 && std::fabs(a.ky - g.ky) < 1e-5 &&
           std::fabs(a.kz - g.kz) < 1e-5;
}

// Whether a polygon is solid as the integrators take it (they integrate each polygon as its corners
// run, which PolygoneOrientieren sets by its kind): of kind Voll, or of no known kind and
// counter-clockwise. Else it is a recess polygon.
bool IstVoll(const QuerschnittsListen& q, const TGruppe& g);

// Whether q holds a recess polygon: without one, every solid polygon around a point covers it.
bool HatAussparungspolygone(const QuerschnittsListen& q);

// The polygons of a section as layers of material. A recess polygon takes off the solid polygons
// of its own values (a class: one material, prestrain planes linked by a chain of equal values)
// around a point, the outermost first: the one it is cut from, not a polygon that refills it. The
// outermost is the one of larger area, then by its centroid, so that no answer depends on the
// order of the list.
class Polygonschichten {
public:
    // The classes and ranks are found where the section holds a recess polygon, or with rangfolge
    // (the hole search needs them anyway): a section of solid polygons alone needs none to cover.
    explicit Polygonschichten(const QuerschnittsListen& q, bool rangfolge = true);

    // The solid polygons whose material lies at (y, z), ascending: per class, as many of its solid
    // polygons around the point as its recess polygons around it are taken off, the outermost
    // first. A point on edges (within Lagetoleranz) has the material of every sector around it
    // that the edges through it divide, each judged just beside the point: on a solid polygon's
    // outer edge it lies in it, on a recess polygon's edge in what that is cut from, on the joint
    // of two solid polygons under one recess (or of two recess polygons forming one) in nothing.
    // An incomplete polygon lies around the point only on its edges (WindungUm) and takes nothing
    // off. umschlossen: some polygon, solid or recess, lies around the point or a sector of it.
    void Deckende(double y, double z, std::vector<int>& deckende, bool& umschlossen) const;

    // The class of a polygon (equal for values linked by a chain of GleicheWerte) and its rank from
    // the outside in (0 the outermost of all), where they are found.
    int Klasse(int polygon) const { return e_[static_cast<std::size_t>(polygon)].Klasse; }
    int Rang(int polygon) const { return e_[static_cast<std::size_t>(polygon)].Rang; }
    // Whether a polygon is complete: at least three corners, all of them present, of finite
    // coordinates (the balance of the recess polygons takes only those).
    bool Gueltig(int polygon) const { return e_[static_cast<std::size_t>(polygon)].Gueltig; }
    // Whether a polygon is solid (IstVoll).
    bool Voll(int polygon) const { return e_[static_cast<std::size_t>(polygon)].Voll; }
    // Its box.
    double yMin(int p) const { return e_[static_cast<std::size_t>(p)].y0; }
    double yMax(int p) const { return e_[static_cast<std::size_t>(p)].y1; }
    double zMin(int p) const { return e_[static_cast<std::size_t>(p)].z0; }
    double zMax(int p) const { return e_[static_cast<std::size_t>(p)].z1; }

private:
    // Appends the solid polygons covering a place beside a point: nahe, the polygons near the
    // point (as Deckende lists them) sorted by class, then rank; um, which of them lie around
    // the place.
    void Decke(const std::vector<int>& nahe, const std::vector<char>& um, std::vector<int>& deckende,
               bool& umschlossen) const;
    // Numbers the classes (folge: scratch of one entry per polygon).
    void BildeKlassen(std::vector<int>& folge);

    struct Eintrag {
        int Klasse = 0, Rang = 0;
        double y0 = 0.0, z0 = 0.0, y1 = 0.0, z1 = 0.0;
        bool Voll = true, Gueltig = false;
    };
    const QuerschnittsListen& q_;
    std::vector<Eintrag> e_;
};

} // namespace sektra2
