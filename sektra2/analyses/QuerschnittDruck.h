#pragma once

#include <string>
#include <vector>

namespace platform {
class Canvas;
}

// The section picture print job (mode 0): the edited section true to scale on the body of a
// page, with compression zone, lines of equal strain, loads, axes and scale ticks, optionally
// the numeric results under it. Drawn in printer pixels; symbol sizes in 1/600 inch.
namespace sektra2 {

struct DruckLayout;

// The picture window and its scale.
struct DruckBereich {
    double YMin = 0, YMax = 0, ZMin = 0, ZMax = 0;   // m
    double sy = 1, sz = 1;                           // m per pixel
    int UrsprungY = 0, UrsprungZ = 0;
    int PixY(double y) const;
    int PixZ(double z) const;
};

// BerechneDruckBereich and BerechneDruckMassstab for the body l: the points' extents (with a
// given reference point of the current load case), 10 % more, equal scales.
DruckBereich BerechneDruckBereich(const DruckLayout& l);

// The picture on the body l (the page frame is drawn and l is the body). ergebnisZeilen: the
// lines of the numeric-results window, printed under the picture when given. l shrinks to the
// picture area.
void DruckeQuerschnittsbild(platform::Canvas& c, DruckLayout& l, const std::vector<std::string>* ergebnisZeilen);

} // namespace sektra2
