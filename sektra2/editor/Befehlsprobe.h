#pragma once

#include "sektra2/editor/Sektra2Transformationen.h"
#include "sektra2/engine/QuerschnittsListen.h"

#include <functional>
#include <string>
#include <vector>

// A command of the section editor tried on a copy of the section before it is applied, so that
// the dialog that gives it refuses what no analysis could calculate, in the check's words.
namespace sektra2 {

// A copy of the editor's points, polygons, groups and materials.
void KopiereEditorQuerschnitt(QuerschnittsListen& probe);
// The faults (Rechenmaengel) that the probe, the editor's section as the command would leave it,
// holds and the editor's section does not (an item whose value of that name is faulty already is
// none), one text each ending in "!"; the polygons of both are oriented first, as for an analysis.
std::vector<std::string> NeueRechenmaengel(QuerschnittsListen& probe);
// The same against vorher instead of the editor's section (both oriented).
std::vector<std::string> NeueRechenmaengel(QuerschnittsListen& probe, QuerschnittsListen& vorher);
// The recesses (points of negative area) that a deletion of the marked polygons and the points
// punkte would leave where the check refuses them, in no polygon or inside a recess polygon, and
// that it does not refuse so now: ascending, in their numbers before the deletion.
std::vector<int> AussparungenNachLoeschen(const std::vector<int>& punkte);
// The probe after a move, rotation or mirror of the selected points: with kopien = 0 each point
// goes to ziel(point, 1); else for c = 1 .. kopien a copy of each (area and group) goes to
// ziel(point, c), with a copy of every marked polygon whose corners are all selected.
void BewegeInProbe(QuerschnittsListen& probe, int kopien, const std::function<YZ(YZ, int)>& ziel);

} // namespace sektra2
