#pragma once

#include <vector>

#include "sektra2/engine/TMaterial.h"

namespace rahmex {

// The blends x in (0, 1) at which the test of a haunch's blended EC2 law can change its outcome:
// the laws a and e and their ultimate strains ga and ge are blended linearly, (1 − x)·a + x·e.
// Whether the law has a pole before its ultimate strain or a positive stress at it depends only
// on the signs of f.c, eps.c1, k, 2 − k, the ultimate strain, k·eps.c1 − eps.u and
// eps.c1 + (k − 2)·eps.u, each linear or quadratic in x; the list holds a point between every
// two neighbouring roots in (0, 1) (and between the ends and them), ascending. A fault over any
// stretch of the haunch is therefore found at one of them (one at a single point, where the
// law only touches its fault, is not).
std::vector<double> EC2Mischstellen(const sektra2::TMaterial& a, const sektra2::TMaterial& e, double ga, double ge);

// The law a blended with e at x: every EC2 value (1 − x)·a + x·e.
sektra2::TMaterial EC2Gemischt(const sektra2::TMaterial& a, const sektra2::TMaterial& e, double x);

} // namespace rahmex
