#pragma once

#include "platform/core/Picture.h"

// The section picture on a portrait page, for printing through the page preview while the
// library's own print dialog is not there.
namespace sektra2 {

inline constexpr int DruckseiteBreite = 2100;   // 0.1 mm of an A4 page
inline constexpr int DruckseiteHoehe = 2970;

// The input-data picture (settings 17 .. 19) centred in the page at the largest scale that keeps
// a margin of 1/20 of the page; the pixel positions of the drawing area are recomputed. False
// when the picture cannot be drawn (no points).
bool QuerschnittDruckseite(platform::Picture& seite);

} // namespace sektra2
