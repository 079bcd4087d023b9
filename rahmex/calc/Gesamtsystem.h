#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Sammlung.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TStab.h"

namespace rahmex {

struct Rechenmodell;
struct StabUmgebung;

// The global system K·du = R of a run: node i owns the degrees of freedom 3i (x), 3i+1 (y) and
// 3i+2 (rotation). K is dense, row by row.
struct Gesamtsystem {
    int n = 0;                            // degrees of freedom
    std::vector<double> K, du, R;         // GesamtSteifigkeit, VerschiebungsInkrement, Restkraefte
    std::vector<double> EingepraegteWege; // prescribed increment of the first iteration, else 1e-30
    // 1 where a prescribed displacement holds the degree of freedom (kept for the run; a zero
    // increment marks it as well).
    std::vector<unsigned char> Vorgabe;

    double& k(int r, int c) { return K[static_cast<std::size_t>(r) * static_cast<std::size_t>(n) + static_cast<std::size_t>(c)]; }
    double k(int r, int c) const { return K[static_cast<std::size_t>(r) * static_cast<std::size_t>(n) + static_cast<std::size_t>(c)]; }
};

// Displacements and penalty offsets of every node to 0 (start of a run).
void ClearNodalResults(platform::Sammlung<TKnoten>& knoten);
// Arrays for 3 degrees of freedom per node, zero-filled; no marks.
void AllocGlobalArrays(Gesamtsystem& g, int anzKnoten);
// Fills K and R for the current node displacements: every bar's tangent matrix and end forces,
// supports and springs, the nodal forces and the prescribed displacements of the active load
// cases; `iteration` = 1 in load step 1 builds the prescribed increments in exactly, every
// other call holds them by a penalty spring. False when a cancel request ended it early.
bool AssembleSystem(Gesamtsystem& g, int iteration, int lastschritt, Rechenmodell& m, StabUmgebung& u);
// Supports and support springs of every supported node.
void AddSupportStiffness(Gesamtsystem& g, const platform::Sammlung<TKnoten>& knoten);
// Number of pivots that are not positive when K (as assembled, symmetric) is eliminated
// without row exchange: by the law of inertia the number of directions in which the state is
// unstable (0 for a stable equilibrium).
int InstabileRichtungen(const Gesamtsystem& g);
// The support-width items of the bars from the current reactions of their nodes.
void ApplySupportWidthLoads(platform::Sammlung<TStab>& staebe, const platform::Sammlung<TKnoten>& knoten);

} // namespace rahmex
