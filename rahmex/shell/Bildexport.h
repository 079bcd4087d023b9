#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "platform/core/Picture.h"

// What the picture export computes without a picture: the crop of the drawing to its content
// and the rectangle of the screenshot tool; and the picture of the drawing it exports.
namespace rahmex {

// A picture of the drawing whose texts are measured as the drawing area writes them (`mass`, the
// fonts' own widths), so that its value labels take the room and the places they take there.
class TFlaechenbild : public platform::Picture {
public:
    using Textmass = std::function<platform::Groesse(const platform::Schrift&, std::string_view)>;
    TFlaechenbild(int breite, int hoehe, Textmass mass) : Picture(breite, hoehe), mass_(std::move(mass)) {}
    platform::Groesse TextGroesse(std::string_view text) const override { return mass_(AktSchrift(), text); }

private:
    Textmass mass_;
};

// Pixel rectangle, right and bottom exclusive.
struct TBildRechteck {
    int links = 0, oben = 0, rechts = 0, unten = 0;
    bool operator==(const TBildRechteck&) const = default;
};

// The drawing of w x h pixels cropped to its content at the top and left: the top edge is the
// first row 3i (from 3) with a non-white pixel in a column 2j (from 2), the left edge the first
// column 2i with a non-white pixel in a row 2k from the top edge down; then 5 and 3 pixels of
// margin (not below 0). Right and bottom stay w and h. A white drawing is taken whole.
TBildRechteck ZuschnittAufInhalt(int w, int h, const std::function<bool(int x, int y)>& istWeiss);

// The rectangle between two corners given in any order.
TBildRechteck RechteckAusEcken(int x1, int y1, int x2, int y2);

} // namespace rahmex
