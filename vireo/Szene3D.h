#pragma once

#include "platform/core/Canvas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The viewer's own copy of a net: points, axis lines and quadrilaterals, and how it is seen.
namespace vireo {

struct Szene {
    std::vector<std::array<double, 3>> Punkte;
    std::vector<std::array<std::int32_t, 2>> Achsen;
    std::vector<std::array<std::int32_t, 4>> Vierecke;
    bool Englisch = false;   // language the net was shown in: decimal point, else comma
};

// Copies the caller's arrays (counts of points, axis lines and quadrilaterals). Empty with a
// message in Fehler (German, or English when Englisch is set) when a count is negative, an array
// is missing or an index names no point.
std::optional<Szene> KopiereSzene(std::int32_t anzPunkte, std::int32_t anzAchsen, std::int32_t anzVierecke,
                                  const double* punkte, const std::int32_t* achsen, const std::int32_t* vierecke,
                                  std::string& Fehler, bool Englisch = false);

// Direction of view: azimuth about the vertical (third) axis and elevation, radians; zoom factor.
struct Ansicht {
    double Azimut = 0.6;
    double Hoehe = 0.45;
    double Zoom = 1.0;
    void Drehe(double dAzimut, double dHoehe);
    void Zoome(double faktor);
};

// A projected point: screen pixels and depth (larger = farther away).
struct Bildpunkt {
    double x = 0.0, y = 0.0, Tiefe = 0.0;
};

// Projection into a w × h picture: every axis is scaled to its own range (the box of all points
// fills [−1, 1]³), then turned by the view; the third coordinate points up on the screen.
class Projektion {
public:
    Projektion(const Szene& s, const Ansicht& a, int w, int h);
    Bildpunkt operator()(const std::array<double, 3>& p) const;

private:
    std::array<double, 3> mitte_{}, halb_{};
    double ca_, sa_, ch_, sh_, skala_, cx_, cy_;
};

// Order of drawing the quadrilaterals: farthest first (mean depth of the corners).
std::vector<std::size_t> Zeichenfolge(const Szene& s, const Projektion& p);

// Label of an axis line: the value of its end point along the coordinate in which it differs
// from its start (empty for a line of zero length), with a decimal comma in German.
std::string AchsBeschriftung(const Szene& s, std::size_t achse);

// Draws the net (filled quadrilaterals, far ones first), the axis lines and their labels.
void ZeichneSzene(platform::Canvas& c, const Szene& s, const Ansicht& a, int w, int h);

} // namespace vireo
