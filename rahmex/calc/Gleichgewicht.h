#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Sammlung.h"
#include "rahmex/model/TKnoten.h"

namespace rahmex {

struct Gesamtsystem;
struct Stabteilung;
struct TStab;

// State of the equilibrium iteration: it, S, Springt and Ref per load step; U, X and the
// index of the previous S for the whole run.
struct Iterationszustand {
    int it = 0;           // iteration within the load step
    double S = 0.0;       // largest unbalanced load with its sign
    int prevIdx = 0;      // its index in the previous iteration
    double U = 0.0;       // S of the previous iteration (while damping is on)
    double X = 0.0;       // factor of the most recent damping
    bool Springt = false; // the solution may jump
    double Ref = 0.0;     // reference size of the displacement increments
    double Vorher = 0.0;  // |S| of the previous iteration
    double Bestes = 0.0;  // smallest |S| of the step from its second iteration on
    double Erstes = 0.0;  // |S| of the step's first iteration
    int OhneFortschritt = 0; // iterations since |S| last came below Bestes
    int OhneStabloesung = 0; // iterations added within the limit for bars without a solution
};

// S and its index from R: the entry of largest magnitude (the first of equal ones); from the
// second iteration on its sign is reversed when it lies near the previous entry's magnitude and
// opposes U. Sets z.S and z.prevIdx.
void GroessteRestkraft(Iterationszustand& z, const std::vector<double>& R);
// Damping of the load vector after a sign change or overshoot of S; texts into the log.
void DaempfeKraefte(Iterationszustand& z, std::vector<double>& R, std::string& log);
// Damping of the displacement increments against the reference of the step; texts into the log.
void DaempfeVerschiebungen(Iterationszustand& z, std::vector<double>& du, std::string& log);
// Adds the increments to the node displacements; at a prescribed degree of freedom the first
// iteration of the run sets its increment and turns the solution into the penalty offset,
// later ones add the solution to the penalty offset.
void AddiereInkremente(const Gesamtsystem& g, platform::Sammlung<TKnoten>& knoten, bool ersteIteration);
// wX, wY and phiR of every node, three to a node.
std::vector<double> Knotenwege(const platform::Sammlung<TKnoten>& knoten);
// The start forces of every bar with a library section follow the change of its end
// displacements since `vorher` (Knotenwege) along its tangent K = −dF/du, so that its next
// solution starts close to its own instead of at the last one. Only the start forces that are
// unknowns of the bar (TypAnf 1) and only after a converged solution; the bars solved in parts
// (`teilungen`: their parts follow the moves of their own nodes, when the bar is solved) and
// the tension- or compression-only bars keep theirs. A linear bar keeps its
// start values too: it finds them in a pass or two from anywhere, and where it turns far in
// one increment (a slender elastica) the tangent would lead it astray.
void FuehreStartkraefteNach(platform::Sammlung<TStab>& staebe, const platform::Sammlung<TKnoten>& knoten,
                            const std::vector<double>& vorher,
                            const std::map<int, std::shared_ptr<Stabteilung>>& teilungen);

} // namespace rahmex
