#pragma once

#include <string>

#include "rahmex/shell/Zeichenkontext.h"

namespace platform {
class Canvas;
}

namespace rahmex {

// Label and unit of a result quantity (ErgebnisAnzeige 1 … 16) in the current language; empty
// for other values.
struct TErgebnisText {
    std::string Titel;
    std::string Einheit;
};
TErgebnisText ErgebnisText(int ergebnisAnzeige);

// The legend of the displayed load cases ("Dargestellte Lastfälle:  LF1, LF2"), empty when
// no load case from 1 on is displayed.
std::string LastfallLegende();

// The text block in the lower right corner of the rectangle: the load-case legend without a
// result quantity, else the range of the quantity with the load captions and, where
// `ausgelassen` value labels found no room in the drawing, a line that says so; the range and the
// sums of the reactions as the drawing of `kontext` found them (an empty range set to 0 / 0).
// Blue. Returns the width of the block (0 when nothing was drawn).
int ZeichneTextblock(platform::Canvas& c, int rechts, int unten, int ausgelassen, const TZeichenkontext& kontext = {});

// The text block's line for `ausgelassen` value labels left out for want of room (empty for 0).
std::string AusgelasseneWerteText(int ausgelassen);

} // namespace rahmex
