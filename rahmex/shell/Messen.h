#pragma once

#include <string>

// Measuring with the mouse: the distance between two nodes (modes 11 and 111) and the angle
// at a node between the lines to two others (modes 12 and 112).
namespace rahmex {

class TMausbearbeitung;

// The relative and angle fields of the move dialog as the distance tool fills them; the move
// dialog takes them over when it is shown.
struct TSchiebenFelder {
    std::string EditDx, EditDy, EditLaenge, EditAlpha;
    bool operator==(const TSchiebenFelder&) const = default;
};
extern TSchiebenFelder SchiebenVorgabe;

// The message of the distance between nodes n1 and n2 (with the displaced distance while
// results are shown); fills SchiebenVorgabe.
std::string AbstandsText(int n1, int n2);
// The message of the angle at node n2 between the lines to n1 and n3.
std::string WinkelText(int n1, int n2, int n3);

// The entries of modes 11, 111, 12 and 112.
void SetzeMessModi(TMausbearbeitung& m);

} // namespace rahmex
