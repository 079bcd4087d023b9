#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rahmex {

// "Schnittpunkt von 2 Stäben": joins the two selected bars at the intersection of their axes as
// one undo step; results of the old bars are dropped. Parallel bars give only the error box.
// Nothing happens unless exactly two bars are selected.
void SchnittpunktAusgewaehlterStaebe();

// "Stabrichtung umdrehen": start and end node of every selected bar change places (one undo
// step); sections, end conditions and loads keep their stored values.
void DreheAusgewaehlteStaebe();

// "Knoten in Stab einfügen": while results exist, asks whether to delete them (No ends the
// command; Yes calls `ergebnisseLoeschen`, then no results are shown any more); asks for the
// distance x from the bar start (0: the middle); one undo step; every selected bar longer than
// x (by its end nodes) is divided there by a new node without support, the parts joined rigidly
// in rotation and sharing the loads by position. False when the command ended early.
bool FuegeKnotenInAusgewaehlteStaebeEin(const std::function<void()>& ergebnisseLoeschen);

// The property dialogs for the selection in their order: nodes, bars, line loads, point
// loads, pre-strain, nodal forces, nodal displacements, springs, bedding, annotations; each
// only when some object of its group is selected.
std::vector<std::string> EigenschaftsFenster();

// "Löschen der markierten Objekte": asks first when the setting says so (No ends it), records
// the undo step, deletes the selection, updates the menus and redraws. False when nothing was
// deleted.
bool LoescheAuswahl();

} // namespace rahmex
