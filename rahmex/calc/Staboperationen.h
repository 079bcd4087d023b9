#pragma once

#include "rahmex/model/ModellZiel.h"

// Copies of nodes, bars and annotations for the editor's transformations, and the division
// and intersection of bars. New items are appended to their list; every field an operation
// does not set keeps the value of a new item. None of them stores an undo step or marks the
// model changed. `alleLasten`: copies carry all loads, else only the selected ones.
namespace rahmex {

// A copy of the node (every field, its selection too) with copies of its nodal loads (not
// selected); loads are found when the node is an item of m.Knoten.
TKnoten& KopiereKnoten(const ModellZiel& m, const TKnoten& knoten, bool alleLasten);
// A copy of the bar's length, sections, end conditions and kind with copies of its loads (not
// selected); the copy is not selected and its end nodes are left to the caller.
TStab& KopiereStab(platform::Sammlung<TStab>& staebe, const TStab& stab, bool alleLasten);
// The same without loads, as an ordinary bar (StabTyp 0).
TStab& KopiereStabOhneLasten(platform::Sammlung<TStab>& staebe, const TStab& stab);
// A copy of the annotation without its pixel points, not selected.
TBeschriftung& KopiereBeschriftung(platform::Sammlung<TBeschriftung>& liste, const TBeschriftung& b);

// Divides the bar at the relative position t (0 < t < 1 from its start node) by a new node
// without support: the bar keeps the first piece, a copy becomes the second; the pieces are
// joined rigidly in rotation. Loads are shared at the cut L1 (the length of the first piece):
// the first piece keeps what begins before the cut (line loads and prestrain running on to its
// end), the second what lies beyond it, moved into its frame; a line load over the cut starts
// there with its ordinate at the cut; a point-like load at the cut stays on the first piece
// only; a bedding stays on both.
void TeileStab(const ModellZiel& m, TStab& stab, double t, bool alleLasten);
// The same at an existing node (its position in m.Knoten) that lies on the bar.
void TeileStabAnKnoten(const ModellZiel& m, TStab& stab, int knoten, bool alleLasten);

// True when the axes of the two bars are parallel or nearly so (|det| ≤ 1E-6 m²).
bool StaebeParallel(const platform::Sammlung<TKnoten>& knoten, const TStab& stab1, const TStab& stab2);

// Joins two bars at the intersection P of their axes: a bar crossed inside (more than 1E-5 m
// from both ends) is divided there with all its loads, a bar that the other axis meets beyond
// its end is extended from its nearer end node to P by a load-free ordinary bar, a bar that
// ends at P is left as it is. The joint is the end node at P when one exists, else a new
// node. Coincident nodes are merged afterwards, which may delete and renumber nodes and bars.
// Parallel bars (|det| ≤ 1E-6 m²): an error box, nothing changes, false.
bool SchnittpunktStaebe(const ModellZiel& m, TStab& stab1, TStab& stab2);

// The same on the global model, copies with loads as the copy-all setting says; the
// intersection redraws the model.
TKnoten& KopiereKnoten(const TKnoten& knoten);
TStab& KopiereStab(const TStab& stab);
TStab& KopiereStabOhneLasten(const TStab& stab);
TBeschriftung& KopiereBeschriftung(const TBeschriftung& b);
void TeileStab(TStab& stab, double t);
bool SchnittpunktStaebe(TStab& stab1, TStab& stab2);

} // namespace rahmex
