#pragma once

namespace platform {
class Canvas;
}

namespace rahmex {

// Dashed line with periods of about 12 pixels; solid up to 8 pixels.
void ZeichneStrichlinie(platform::Canvas& c, int x1, int y1, int x2, int y2);

} // namespace rahmex
