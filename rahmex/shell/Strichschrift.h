#pragma once

#include <span>

namespace rahmex {

// A point of a stroke-font glyph: x −1 … 11 to the right, y −22 (top) … 4, baseline 0.
struct TGlyphPunkt {
    int x, y;
};

// The polyline of a character of the value font (the digits, ". , / - k N m ( )" and, for
// exponents and signs, "e E +"); empty for the blank and for characters it does not have.
std::span<const TGlyphPunkt> Glyphe(char c);
// Advance of a character in font units: 9 after "." and ",", else 16.
int GlyphVorschub(char c);

} // namespace rahmex
