#pragma once

namespace rahmex {

class MarkierungsZiel;
class QuerschnittsAufbau;

// System check before a calculation, over the global model, on the main thread before the
// calculation thread exists. Resets the run state, repairs the criteria, validates every
// reference and count, checks supports, sections, loads and truss bars, builds every used
// section in the library with its linear stiffness (step factors of load step 1), checks
// haunches and imposed displacements, initialises every bar and marks the needed load
// histories. Every fault is shown in a message box (faulty nodes and bars marked through
// `markierung` when the user asks). True: the calculation may start.
bool CheckSystem(QuerschnittsAufbau& bibliothek, MarkierungsZiel& markierung);

} // namespace rahmex
