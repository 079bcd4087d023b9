#pragma once

#include "sektra2/engine/Gleichungssystem3.h"
#include "sektra2/engine/Rechenkontext.h"
#include "sektra2/engine/Rechenwerte.h"

namespace sektra2 {

// Strain plane under which the working section carries the given forces of Werte (about the
// origin): Newton iteration with a jump detector, two damped restarts and the fall-back to the
// safety iteration. Fills the record and Gamma (1 for a valid plane, else the safety factor);
// writes a protocol, shown in the text window when the context asks for it. True when a valid
// plane was found or the safety iteration succeeded.
bool IteriereDehnungszustand(Rechenkontext& k, TRechenwerte& Werte, double& Gamma);
// The same on the library's working section with Sicherheitsfaktor as Gamma.
bool IteriereDehnungszustand(TRechenwerte& Werte);

// Newton correction d of the plane for the residual r = F − S: J·d = r, reversed when det < 0.
Vektor3 Dehnungskorrektur(const Matrix3& J, double det, const Vektor3& r);

} // namespace sektra2
