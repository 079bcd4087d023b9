#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Canvas.h"
#include "rahmex/shell/Belegung.h"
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

// The insides of both boxes overlap.
bool RahmenUeberdecken(const TTextRahmen& a, const TTextRahmen& b);

// A shift of a label's box, and whether it puts the box over lines (clear of the texts only).
struct TPlatz {
    platform::Punkt verschiebung;
    bool ueberLinien = false;
    bool operator==(const TPlatz&) const = default;
};
// Whether a shift of a label's box keeps it nearer its own figure than any other (empty: all do).
using TNaehe = std::function<bool(platform::Punkt)>;
// Which shifts a search takes: those clear of lines and texts, those clear of texts alone (over
// lines), or the first of these that finds one.
enum class Durchgang { Frei, UeberLinien, Beide };

// The shifts of a box r by up to `weit` pixels along x and y that put it over a text, and, where
// some shift stays clear of them, those that put its inside over a line.
class TAusweichfeld {
public:
    TAusweichfeld(const TTextRahmen& r, const TBelegung& belegung, int weit);
    // The shift puts r clear of the texts, and of the lines unless `nurTexte`.
    bool Frei(int dx, int dy, bool nurTexte) const;
    // Some shift puts r clear of the texts, and of the lines unless `nurTexte`, and is none of
    // `aus` (bits as GesperrteVerschiebungen's; nullptr: none).
    bool Moeglich(bool nurTexte, const TBitzeilen* aus) const;
    // Ausweichplatz of r.
    std::optional<TPlatz> Platz(const TAusweichrichtung& d, const TNaehe& nah, Durchgang durchgang) const;

private:
    int weit_;
    TBitzeilen texte_, linien_;   // per shift: over a text, over a line
    bool textfrei_ = false;       // some shift clear of the texts
};

// The place of a label whose box r is covered, among the lines and texts of a drawing: the
// shift of at most `weit` pixels along x and y that puts r clear of both, first along its ways
// (s pixels along w plus t along q, s + t growing, the pure move along w first), else the
// shortest in any direction; where every such shift crosses a line, the same way clear of the
// texts alone. Only shifts that `nah` takes count. (0, 0) when r is clear; nothing when every
// shift within reach covers a text.
std::optional<TPlatz> Ausweichplatz(const TTextRahmen& r, const TAusweichrichtung& d, const TBelegung& belegung,
                                    int weit, const TNaehe& nah = {}, Durchgang durchgang = Durchgang::Beide);

// The square of the distance in pixels between the box r (its edges as lines) and the line from a
// to b: 0 where they meet.
double Abstand2(const TTextRahmen& r, platform::Punkt a, platform::Punkt b);

// The shifts dx, dy of a window `fb` × `fh` pixels by up to `weit` along x and y that bring a set
// pixel of p into it: p holds the pixels the window covers at all, (fb + 2 weit) × (fh + 2 weit),
// the window at dx = dy = −weit in its top left corner. The rows of p are joined in runs of
// doubling length, so that two of them give the rows the window covers at each dy; in those a
// shift is free where the window's width finds no set pixel. Bit dx + weit of row dy + weit set
// for a barred shift.
TBitzeilen GesperrteVerschiebungen(TBitzeilen p, int fb, int fh, int weit);
// The same over the pixels of the lines (or the texts) of `belegung` from (x0, y0) on
// (Pixel(texte, x0, y0, fb + 2 weit, fh + 2 weit)), read where they lie.
TBitzeilen GesperrteVerschiebungen(const TBelegung& belegung, bool texte, int x0, int y0, int fb, int fh, int weit);

// How far a label with the box r may move off its point: its height (the shorter side of its
// box), at least 8 pixels.
int Reichweite(const TTextRahmen& r);

} // namespace rahmex
