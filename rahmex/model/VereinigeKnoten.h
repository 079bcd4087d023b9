#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rahmex/model/ModellZiel.h"

namespace rahmex {

// Nodes closer than this in x and in y count as one.
inline constexpr double KnotenToleranz = 1e-4;

// Merges coincident nodes: from the highest position down, a node that has not been merged
// itself takes every lower node whose xReal and yReal both differ from its own by less than
// KnotenToleranz; the taken nodes are removed and every bar end and nodal load that referred to
// them is moved to it (no chains: a node taken by a higher one takes nothing). A moved nodal
// load is dropped where the survivor already holds one of the same load case and kind (its own
// first, then those of higher positions). A surviving node without a support takes over the
// support of a removed one. Node references of bars and nodal loads are renumbered. Then every
// bar whose ends are the same node is deleted, and of bars that join the same two nodes (in
// either direction) only the one with the highest position stays, each with its loads.
// Returns the new position of every old node position. On the global model AktKnoten follows
// its node.
// What a merge deleted: the bars it removed that held loads (their positions before the merge and
// how many loads each held) and the nodal loads it dropped.
struct GeloeschteLasten {
    std::vector<std::pair<int, int>> Staebe;
    int Knotenlasten = 0;
    bool Leer() const { return Staebe.empty() && Knotenlasten == 0; }
};
std::vector<int> VereinigeKnoten(const ModellZiel& m, GeloeschteLasten* geloescht = nullptr);

// The same on the global model; the loads it deleted are named in a message (undo brings them
// back: every caller takes its undo step before).
void VereinigeKnoten();

// The message's lines for what a merge deleted (current language); empty when nothing.
std::string GeloeschteLastenText(const GeloeschteLasten& g);

} // namespace rahmex
