#pragma once

#include "sektra2/engine/Rechenkontext.h"

// A bound of what a uniaxial strain plane of the working section can give: whatever its strains,
// every part's stress lies between the least and the greatest stress of its law (concrete in
// tension scaled by a factor of at most 1), so the resultants (N, M = M.y) of every plane lie in
// the convex set of the fully plastic stress fields of those limits.
namespace sektra2 {

// (N, M) lies outside that set by more than the share `rand` of it: no plane gives these forces
// and a plane iteration for them cannot succeed. False when a law has no limit (linear).
bool KlarJenseitsTragfaehigkeit(const Rechenkontext& k, double N, double M, double rand = 0.05);

} // namespace sektra2
