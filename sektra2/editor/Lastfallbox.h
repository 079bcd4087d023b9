#pragma once

#include <string>
#include <vector>

// The lines of the editor's load-case box.
namespace sektra2 {

// One line per load case: "LF i - N.x = … kN / M.y = … kNm / M.z = … kNm" (English "LC").
std::vector<std::string> LastfallZeilen();
// The entry to select: AktLastfallNr when it is below the number of load cases, else 0.
int GewaehlterLastfall();
// Choosing entry i: the current load case, results cleared.
void WaehleLastfall(int i);

} // namespace sektra2
