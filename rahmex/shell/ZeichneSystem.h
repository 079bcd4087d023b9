#pragma once

#include <span>
#include <vector>

#include "rahmex/shell/Wertmarken.h"
#include "rahmex/shell/Zeichenkontext.h"

namespace platform {
class Canvas;
}

namespace rahmex {

struct TPixelRand;

// Draws the model into the rectangle (links, oben) – (rechts, unten) of c from the stored pixel
// positions: background, the Mini-CAD annotations, section bands and pictures, bars with the diagram of the shown result
// quantity, the loads of the displayed load cases (or only springs and bedding), nodes with
// their supports, the support reactions, the text block in the lower right corner, raster,
// edge rulers, origin axes and the section legend, in the view and labels' size of `kontext`. For
// a printed page (kontext.seite, which writes them itself) no text block, no raster and no legend.
// Writes the range of the values drawn and the sums of the reactions where `kontext` keeps them
// and sets TextblockBreite. Returns what became of the value labels; the text block says how many
// found no room. No value label goes into the boxes `freihalten` (what a printed page writes
// over the drawing, the windows over the main window's drawing area); the text block and the
// section legend move the shortest way to where they lie clear of them.
// Settings, the main window's view, its stored pixel positions and the status bar stay as they are.
TMarkenbilanz ZeichneSystem(platform::Canvas& c, int links, int oben, int rechts, int unten,
                            std::span<const TTextRahmen> freihalten = {}, const TZeichenkontext& kontext = {});

// The main window's drawing area as ZeichneSystem draws it, its top left corner at (links,
// oben): no value label, text block or legend under the program's own windows over it or beyond
// the screen (THauptAnsicht::Deckflaechen) or on the windows' frames; labels that find no room
// beside them count as left out.
TMarkenbilanz ZeichneHauptansicht(platform::Canvas& c, int links, int oben, int rechts, int unten);

// Pixels that the drawing of the model, as it is drawn now, reaches beyond the rectangle of the
// nodes' pixel positions on each side (0 where it stays inside, all 0 without nodes): the loads,
// the diagrams of the shown quantity, with `mitMarken` the room of their value labels (wherever
// within its reach each is placed), the node and bar labels, the supports and the support
// reactions. When the reactions reach below the
// nodes, the bottom side also keeps the height of the text block and the section legend, so that
// the arrows end above them. Measured in the view and labels' size of `kontext`; the range of the
// values and the sums of the reactions stay as the last drawing left them.
TPixelRand ZeichnungsUeberstand(bool mitMarken, const TZeichenkontext& kontext = {});

// The boxes of the text block (with room for its line of the labels left out) and of the section
// legend, which lie over the main window's drawing of the rectangle where it writes them (clear of
// its windows).
std::vector<TTextRahmen> Ueberlagerungen(int links, int oben, int rechts, int unten);

// Redraws the main window's drawing area (nothing without a main window).
void NeuZeichnen();

} // namespace rahmex
