#pragma once

namespace platform {
class Canvas;
}

namespace rahmex {

// Lists the sections used by at least one bar in the lower-left corner, "number - name" from
// the bottom up (blue; red for a section of a selected bar), in columns of 12-pixel rows; sets
// Benutzt of every section. Nothing while the setting Querschnittsnamen is 0.
void ZeichneQuerschnittLegende(platform::Canvas& c, int links, int oben, int rechts, int unten);

} // namespace rahmex
