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

// PasseFensterEinMitRand into the part `frei` of a drawing area of breite × hoehe: the model's
// rectangle and the symbols' pixels beside it take `frei` less its 10 % margin, centred in it;
// the window spans the whole area at that scale. False (view unchanged) when `frei` or the area
// has no pixels.
bool PasseFensterEinInFlaeche(TAusschnitt& v, int breite, int hoehe, const TPixelFlaeche& frei, const TPixelRand& rand);

// The current window fitted with the symbols' pixels into what the covered rectangles leave free
// of the drawing area: into the free rectangle that shows the model largest, among those at least
// a quarter of the area wide and high that keep the model a quarter of them beside the symbols
// (RandPasst). False (view unchanged) when there is none.
bool PasseFensterEinFrei(TAusschnitt& v, int breite, int hoehe, const std::vector<TPixelFlaeche>& verdeckt,
                         const TPixelRand& rand);

} // namespace rahmex
