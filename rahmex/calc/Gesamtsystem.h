#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "platform/core/Sammlung.h"
#include "rahmex/calc/Bandmatrix.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/model/TStab.h"

namespace rahmex {

struct Rechenmodell;
struct StabUmgebung;

// The global system K·du = R of a run: node i owns the degrees of freedom 3i (x), 3i+1 (y) and
// 3i+2 (rotation) of du and R. K stands in the order of the nodes' positions `Stelle` (reverse
// Cuthill–McKee over the bars), stored as a band: k(r, c) takes degrees of freedom as above.
struct Gesamtsystem {
    int n = 0;                            // degrees of freedom
    Bandmatrix K;                         // GesamtSteifigkeit, in the order of Stelle
    std::vector<int> Stelle;              // per node its position in K
    std::vector<double> du, R;            // VerschiebungsInkrement, Restkraefte
    std::vector<double> EingepraegteWege; // prescribed increment of the first iteration, else 1e-30
    // 1 where a prescribed displacement holds the degree of freedom (kept for the run; a zero
    // increment marks it as well).
    std::vector<unsigned char> Vorgabe;

    // Position of degree of freedom r in K.
    int Zeile(int r) const { return 3 * Stelle[static_cast<std::size_t>(r / 3)] + r % 3; }
    // Entry of K; outside the band no entry can be written (no bar couples the two nodes).
    double& k(int r, int c)
    {
        const int zr = Zeile(r), zc = Zeile(c);
        if (!K.ImBand(zr, zc)) throw std::out_of_range("Gesamtsystem: Eintrag außerhalb des Bandes");
        return K(zr, zc);
    }
    double k(int r, int c) const
    {
        const int zr = Zeile(r), zc = Zeile(c);
        return K.ImBand(zr, zc) ? K(zr, zc) : 0.0;
    }
    // Solves K·du = R (SolveMatrixGauss's elimination over the band); K is overwritten, R kept.
    // Result as SolveMatrixGauss: 0 solved, otherwise singular or not finite; then
    // Fehlfreiheitsgrad names the degree of freedom whose pivot vanished (−1 if none).
    // InstabileRichtungen receives the number of pivots of the elimination that are not
    // positive, besides those of the degrees of freedom built in exactly: by the law of inertia
    // the number of directions in which the state of K is unstable (0 for a stable equilibrium).
    int Loese();
    int Fehlfreiheitsgrad = -1;
    int InstabileRichtungen = 0;
    // Degrees of freedom the last assembly built in exactly (column cleared, pivot −1000).
    int ExaktVorgegeben = 0;
};

// Displacements and penalty offsets of every node to 0 (start of a run).
void ClearNodalResults(platform::Sammlung<TKnoten>& knoten);
// Arrays for 3 degrees of freedom per node, zero-filled; no marks; the nodes keep their order
// and K is full.
void AllocGlobalArrays(Gesamtsystem& g, int anzKnoten);
// The same for a run: K gets the band of the bars in the narrowest of these node orders (the
// first on a tie): the user's, reverse Cuthill–McKee, by storeys (y, then x), by columns (x,
// then y). The user's numbering thus does not widen the band.
void AllocGlobalArrays(Gesamtsystem& g, const platform::Sammlung<TKnoten>& knoten,
                       const platform::Sammlung<TStab>& staebe);
// Fills K and R for the current node displacements: every bar's tangent matrix and end forces,
// supports and springs, the nodal forces and the prescribed displacements of the active load
// cases; `iteration` = 1 in load step 1 builds the prescribed increments in exactly, every
// other call holds them by a penalty spring. False when a cancel request ended it early.
bool AssembleSystem(Gesamtsystem& g, int iteration, int lastschritt, Rechenmodell& m, StabUmgebung& u);
// Supports and support springs of every supported node.
void AddSupportStiffness(Gesamtsystem& g, const platform::Sammlung<TKnoten>& knoten);
// The support-width items of the bars from the current reactions of their nodes.
void ApplySupportWidthLoads(platform::Sammlung<TStab>& staebe, const platform::Sammlung<TKnoten>& knoten);

} // namespace rahmex
