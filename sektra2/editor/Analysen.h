#pragma once

// The editor's calculations on the current load case: strain state, safety factor, and the
// safety factor of every load case as one report.
namespace sektra2 {

void RechneDehnungszustand();
void RechneSicherheit();
void RechneSicherheitAlleLF();
// After a change: in the interactive strain mode a stale result is computed again; any fault
// is shown once and ends the mode. True when the mode is on and its result is current.
bool AktualisiereInteraktiv();

} // namespace sektra2
