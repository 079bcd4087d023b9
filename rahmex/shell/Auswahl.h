#pragma once

namespace platform {
class Canvas;
}

// The selection of the global model: clearing it, deleting the selected objects, and the
// sections in use.
namespace rahmex {

// A load's load case is displayed (springs and bedding belong to load case 0).
bool LastfallAngezeigt(int lastfall);

// Clears every selection flag and redraws the formerly selected nodes, bars and loads (loads
// only of displayed load cases) on c; empties status panel 3.
void AuswahlAufheben(platform::Canvas& c);
// Clears the flags of all nodes and bars without drawing.
void AuswahlAufhebenKnotenStaebe();

// Deletes the selected bars, the selected loads and nodal loads of displayed load cases, the
// selected nodes while node crosses are shown (with their bars and nodal loads; references
// behind them renumbered) and the selected annotations; then the load maxima, the load-case
// occupation and status panel 3. Records no undo step.
void LoescheMarkierte();

// TQuerschnitt::Benutzt := some bar end uses the section.
void MarkiereBenutzteQuerschnitte();

} // namespace rahmex
