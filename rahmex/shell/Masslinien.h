#pragma once

#include <string>

#include "platform/core/Canvas.h"

// Dimension lines with end ticks and their length ("m" above 0.041 m, else "mm").
// richtung: the side of the longer end tick (4 · richtung pixels), its sign the other side.
namespace rahmex {

// The text of a dimension of `laenge` metres.
std::string MassText(double laenge);

void ZeichneMasslinieHorizontal(platform::Canvas& c, int x1, int y1, int x2, int y2, double laenge,
                                platform::Farbe farbe, int richtung);
void ZeichneMasslinieHorizontalTextRechts(platform::Canvas& c, int x1, int y1, int x2, int y2, double laenge,
                                          platform::Farbe farbe, int richtung);
void ZeichneMasslinieVertikal(platform::Canvas& c, int x1, int y1, int x2, int y2, double laenge,
                              platform::Farbe farbe, int richtung);
void ZeichneMasslinieVertikalTextUnten(platform::Canvas& c, int x1, int y1, int x2, int y2, double laenge,
                                       platform::Farbe farbe, int richtung);

} // namespace rahmex
