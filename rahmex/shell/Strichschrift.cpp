/*
 * Keeps the characters of a stroke font as constant polylines and finds them by character. Text is
 * set by drawing the points of Glyphe and then moving on by GlyphVorschub, both in the same font
 * units, which the caller scales. Each glyph is one unbroken stroke, so a shape that branches runs
 * back over a part already drawn; the order of the points therefore matters.
 */
#include "rahmex/shell/Strichschrift.h"

#include <array>

namespace rahmex {

namespace {

constexpr std::array<TGlyphPunkt, 3> g1{{{3, -15}, {10, -20}, {9, 2}}};
constexpr std::array<TGlyphPunkt, 9> g2{{{0, -17}, {3, -20}, {7, -20}, {10, -17}, {10, -15}, {0, -3}, {0, 0}, {10, 0}, {0, 0}}};
// The middle bar runs from (7, -11) to (2, -11) and back, so that the stroke can go on into the
// lower bow.
constexpr std::array<TGlyphPunkt, 13> g3{{{0, -18}, {3, -20}, {7, -20}, {10, -17}, {10, -13}, {7, -11}, {2, -11},
                                          {7, -11}, {10, -8}, {10, -3}, {7, 0}, {3, 0}, {0, -2}}};
constexpr std::array<TGlyphPunkt, 4> g4{{{7, 0}, {7, -20}, {0, -7}, {10, -7}}};
constexpr std::array<TGlyphPunkt, 9> g5{{{10, -20}, {0, -20}, {0, -12}, {7, -12}, {10, -9}, {10, -3}, {7, 0}, {2, 0}, {-1, -2}}};
constexpr std::array<TGlyphPunkt, 9> g6{{{8, -20}, {0, -11}, {0, -3}, {3, 0}, {7, 0}, {10, -4}, {10, -8}, {7, -11}, {0, -11}}};
constexpr std::array<TGlyphPunkt, 7> g7{{{0, -20}, {10, -20}, {6, -10}, {10, -10}, {0, -10}, {6, -10}, {4, 0}}};
constexpr std::array<TGlyphPunkt, 17> g8{{{3, 0}, {8, 0}, {10, -3}, {10, -8}, {8, -11}, {3, -11}, {8, -11}, {10, -14},
                                          {10, -17}, {8, -20}, {3, -20}, {0, -17}, {0, -14}, {3, -11}, {0, -8}, {0, -3}, {3, 0}}};
constexpr std::array<TGlyphPunkt, 9> g9{{{2, 0}, {10, -9}, {10, -17}, {7, -20}, {3, -20}, {0, -17}, {0, -12}, {2, -9}, {10, -9}}};
// The first point is repeated at the end to close the outline.
constexpr std::array<TGlyphPunkt, 9> g0{{{3, 0}, {7, 0}, {10, -4}, {10, -16}, {7, -20}, {3, -20}, {0, -16}, {0, -4}, {3, 0}}};
constexpr std::array<TGlyphPunkt, 2> gPunkt{{{3, -4}, {2, 4}}};
constexpr std::array<TGlyphPunkt, 2> gSchraeg{{{2, 0}, {8, -20}}};
constexpr std::array<TGlyphPunkt, 2> gMinus{{{0, -9}, {10, -9}}};
// After the stem the stroke returns to (0, -8), rises to (8, -16) and turns back to (3, -11),
// where the leg begins.
constexpr std::array<TGlyphPunkt, 6> gK{{{0, 0}, {0, -20}, {0, -8}, {8, -16}, {3, -11}, {10, 0}}};
constexpr std::array<TGlyphPunkt, 4> gN{{{0, 0}, {0, -20}, {10, 0}, {10, -21}}};
constexpr std::array<TGlyphPunkt, 7> gM{{{0, 0}, {0, -8}, {5, -8}, {5, 0}, {5, -8}, {11, -8}, {11, 1}}};
constexpr std::array<TGlyphPunkt, 4> gAuf{{{8, 2}, {5, -5}, {5, -15}, {8, -22}}};
constexpr std::array<TGlyphPunkt, 4> gZu{{{2, 2}, {5, -5}, {5, -15}, {2, -22}}};
// Our own additions, so that exponents and signs stay readable.
constexpr std::array<TGlyphPunkt, 5> gPlus{{{5, -14}, {5, -4}, {5, -9}, {0, -9}, {10, -9}}};
constexpr std::array<TGlyphPunkt, 10> gE{{{0, -6}, {10, -6}, {10, -9}, {7, -12}, {3, -12}, {0, -9}, {0, -3}, {3, 0}, {8, 0}, {10, -2}}};
constexpr std::array<TGlyphPunkt, 7> gGrossE{{{10, -20}, {0, -20}, {0, -10}, {7, -10}, {0, -10}, {0, 0}, {10, 0}}};

} // namespace

// The span points into the tables above, which live as long as the program, so the caller may keep
// it.
std::span<const TGlyphPunkt> Glyphe(char c)
{
    switch (c) {
    case '1': return g1;
    case '2': return g2;
    case '3': return g3;
    case '4': return g4;
    case '5': return g5;
    case '6': return g6;
    case '7': return g7;
    case '8': return g8;
    case '9': return g9;
    case '0': return g0;
    // Both decimal signs share one glyph and, in GlyphVorschub, one advance.
    case '.':
    case ',': return gPunkt;
    case '/': return gSchraeg;
    case '-': return gMinus;
    case 'k': return gK;
    case 'N': return gN;
    case 'm': return gM;
    case '(': return gAuf;
    case ')': return gZu;
    case '+': return gPlus;
    case 'e': return gE;
    case 'E': return gGrossE;
    default: return {};
    }
}

// Characters without a glyph advance by 16 too, which makes the blank a gap. "1.5" takes 16 + 9 +
// 16 = 41 units.
int GlyphVorschub(char c)
{
    return c == '.' || c == ',' ? 9 : 16;
}

} // namespace rahmex
