#pragma once

namespace rahmex {

// "Schnittpunkt von 2 Stäben": joins the two selected bars at the intersection of their axes as
// one undo step; results of the old bars are dropped. Parallel bars give only the error box.
// Nothing happens unless exactly two bars are selected.
void SchnittpunktAusgewaehlterStaebe();

} // namespace rahmex
