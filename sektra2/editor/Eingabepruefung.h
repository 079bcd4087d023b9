#pragma once

#include <string>
#include <vector>

// Small helpers of the editor's dialog checks.
namespace sektra2 {

// A whole number as typed (blanks around, an optional sign, at most nine digits); false for
// anything else, n unchanged.
bool GanzeZahl(const std::string& text, int& n);
// All faults in one error box, one per line.
void ZeigeFehler(const std::vector<std::string>& fehler);

} // namespace sektra2
