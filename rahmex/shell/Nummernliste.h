#pragma once

#include <string>
#include <vector>

namespace rahmex {

// Reads a typed list of numbers such as "3 - 5, 8, 10" into flags 0..max (1 for every number
// named, 0 else). Ranges go either way ("10-8"), a leading "-" starts at 0, a trailing one
// ends at 0; blanks are skipped (so "3 5" reads 35); every other character ends a number.
// A number at or above max counts as max; with max below 0 the result is empty.
std::vector<int> LeseNummernliste(const std::string& text, int max);

} // namespace rahmex
