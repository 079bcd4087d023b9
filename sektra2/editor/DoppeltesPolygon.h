#pragma once

// The question after a builder whose last polygon repeats an earlier one.
namespace sektra2 {

// True when the last polygon of GruppenListe has the corners of an earlier one (same count,
// same order from the same start, each within 1e-5 m).
bool LetztesPolygonDoppelt();
// Asks "Achtung, an der Stelle ist bereits ein gleiches Polygon definiert! …" for a duplicate;
// No undoes the step that created it.
void PruefeDoppeltesPolygon();

} // namespace sektra2
