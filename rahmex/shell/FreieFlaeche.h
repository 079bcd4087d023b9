#pragma once

#include <vector>

#include "platform/core/Canvas.h"
#include "rahmex/shell/Ausschnitt.h"

namespace rahmex {

// Pixels of the drawing area: left and top edge included, right and bottom edge not.
struct TPixelFlaeche {
    int links = 0, oben = 0, rechts = 0, unten = 0;
    int Breite() const { return rechts - links; }
    int Hoehe() const { return unten - oben; }
    bool Leer() const { return rechts <= links || unten <= oben; }
    bool operator==(const TPixelFlaeche&) const = default;
};

// The rectangles of a drawing area of breite × hoehe that none of the covered ones overlaps, each
// as large as it can be (no other free rectangle holds it), ordered by top, left, bottom, right.
// Covered pixels outside the area count as nothing; the whole area when nothing covers it.
std::vector<TPixelFlaeche> FreieFlaechen(int breite, int hoehe, const std::vector<TPixelFlaeche>& verdeckt);

// The current window fitted into the part `frei` of a drawing area of breite × hoehe: the model's
// rectangle with the symbols' pixels beside it in `frei`, less a 10 % margin of the part `sichtbar`
// that lies on the screen (no pixels: the whole area) where `frei` reaches its edge; the window
// spans the whole area at that scale. The whole area, all on the screen, as PasseFensterEinMitRand.
// False (view unchanged) when `frei` or the area has no pixels, or leaves the model less than a
// quarter of `frei` either way.
bool PasseFensterEinInFlaeche(TAusschnitt& v, int breite, int hoehe, const TPixelFlaeche& frei, const TPixelRand& rand,
                              TPixelFlaeche sichtbar = {});

// The current window fitted with the symbols' pixels into what the covered rectangles leave free
// of the part `sichtbar` of the drawing area on the screen (no pixels: the whole area), as
// PasseFensterEinInFlaeche: into the free rectangle that shows the model largest, among those at
// least a quarter of `sichtbar` wide and high. False (view unchanged) when none takes it.
bool PasseFensterEinFrei(TAusschnitt& v, int breite, int hoehe, const std::vector<TPixelFlaeche>& verdeckt,
                         const TPixelRand& rand, TPixelFlaeche sichtbar = {});

// How far `kasten` (a legend written over the drawing) must move to lie in `flaeche` clear of the
// covered rectangles: the shortest way into a free rectangle that takes it; (0, 0) where it lies
// clear already or no free rectangle takes it.
platform::Punkt Ausweichen(const TPixelFlaeche& kasten, const TPixelFlaeche& flaeche, const std::vector<TPixelFlaeche>& verdeckt);

} // namespace rahmex
