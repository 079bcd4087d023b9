#pragma once

#include "sektra2/engine/Gleichungssystem3.h"
#include "sektra2/engine/Rechenwerte.h"

namespace sektra2 {

// Strain plane under which the working section carries the given forces of Werte (about the
// origin): Newton iteration with a jump detector, two damped restarts and the fall-back to the
// safety iteration. Fills the record and Sicherheitsfaktor; writes a protocol, shown in the
// text window when the setting IterationsProtokolle is odd. True when a valid plane was found or the
// safety iteration succeeded.
bool IteriereDehnungszustand(TRechenwerte& Werte);

// Newton correction d of the plane for the residual r = F − S: J·d = r, reversed when det < 0.
Vektor3 Dehnungskorrektur(const Matrix3& J, double det, const Vektor3& r);

} // namespace sektra2
