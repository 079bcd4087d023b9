#pragma once

#include <vector>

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
// rectangle with the symbols' pixels beside it in `frei`, less the area's 10 % margin where `frei`
// reaches the area's edge; the window spans the whole area at that scale. The whole area as
// PasseFensterEinMitRand. False (view unchanged) when `frei` or the area has no pixels, or leaves
// the model less than a quarter of `frei` either way.
bool PasseFensterEinInFlaeche(TAusschnitt& v, int breite, int hoehe, const TPixelFlaeche& frei, const TPixelRand& rand);

// The current window fitted with the symbols' pixels into what the covered rectangles leave free
// of the drawing area (PasseFensterEinInFlaeche): into the free rectangle that shows the model
// largest, among those at least a quarter of the area wide and high. False (view unchanged) when
// none takes it.
bool PasseFensterEinFrei(TAusschnitt& v, int breite, int hoehe, const std::vector<TPixelFlaeche>& verdeckt,
                         const TPixelRand& rand);

} // namespace rahmex
