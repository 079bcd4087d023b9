#pragma once

namespace rahmex {

struct Rechenmodell;

// Per-step results: one TZwischenpunkt per node and one TZwischenStab per bar, N + 1 values
// (steps 0..N) each; m and rad during the run, mm and mrad after scaling.

// Empties both lists and creates zero-filled items for N = anzLastschritte steps.
void AllocStepResults(Rechenmodell& m, int anzLastschritte);
// Node displacements and bar start values at the end of load step j.
void StoreStepResults(Rechenmodell& m, int j);
// Displacements and rotations of steps 1..N times `faktor` (1000 once a run ends with results;
// 1/1000 undoes it).
void ScaleStepResults(Rechenmodell& m, double faktor = 1000.0);

// 3 × 3 matrix a0..a8 row by row, eliminated in place without pivoting (negated multipliers
// in the lower triangle).
void Decompose3x3(double a[9]);
// Forward and back substitution with the eliminated matrix; b is overwritten.
void Solve3x3(const double a[9], double x[3], double b[3]);

} // namespace rahmex
