#pragma once

namespace rahmex::test {

// A plane frame of `geschosse` storeys (3.5 m) and `felder` bays (6 m) in the current model:
// columns fixed at their feet (pinned: `gelenkig`), one linear section, a line load on every beam
// and a horizontal force at the left end of every storey. (geschosse + 1) · (felder + 1) nodes;
// with `geteilt` every beam is two bars of 3 m joined at a node in its middle.
void BaueGeschossrahmen(int geschosse, int felder, bool gelenkig = false, bool geteilt = false);

} // namespace rahmex::test
