#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Canvas.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex {

// Where a value label may stand: clear of the lines of the drawing and of the texts already
// written. Pure geometry in screen pixels.

// What a label keeps clear of: line segments and the boxes of texts written before it.
struct THindernisse {
    std::vector<std::pair<platform::Punkt, platform::Punkt>> strecken;
    std::vector<TTextRahmen> kaesten;
};

// The ways a label may move off what covers it: along (wx, wy), against it as well when `beide`,
// and along (qx, qy) (0, 0 for none), against it as well when `querBeide`. Unit vectors.
struct TAusweichrichtung {
    double wx = 0.0, wy = 0.0;
    bool beide = false;
    double qx = 0.0, qy = 0.0;
    bool querBeide = false;
};

// The segment a–b passes through the inside of r (running along an edge does not count).
bool StreckeImRahmen(const TTextRahmen& r, platform::Punkt a, platform::Punkt b);
// The insides of both boxes overlap.
bool RahmenUeberdecken(const TTextRahmen& a, const TTextRahmen& b);
// r lies clear of every segment and box of h.
bool Frei(const TTextRahmen& r, const THindernisse& h);
// The shift of fewest pixels that puts r clear of h: s pixels along w plus t pixels along q,
// s + t at most `weit`, the pure move along w first; (0, 0) when r is clear, nothing when no
// shift within reach is.
std::optional<platform::Punkt> Ausweichen(const TTextRahmen& r, const TAusweichrichtung& d, const THindernisse& h,
                                          int weit);
// The shortest shift in any direction, at most `weit` pixels along x and y, that puts r clear of
// h; nothing when there is none.
std::optional<platform::Punkt> Ringsum(const TTextRahmen& r, const THindernisse& h, int weit);
// The shift of fewest pixels in any direction that puts r clear of the boxes of h (its segments
// left aside): for a label with no clear place within its reach, which still must not cover
// another text. Always found.
platform::Punkt AusDenTexten(const TTextRahmen& r, const THindernisse& h);

} // namespace rahmex
