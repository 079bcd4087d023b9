#pragma once

#include <string>
#include <vector>

namespace sektra2 {

// The section file to open at the editor's start: the host's first argument when its
// extension is ".qsk" in any case, else empty (the default materials are read then).
std::string StartQuerschnitt(const std::vector<std::string>& argumente);
// The editor's section at its start: the start file (StartQuerschnitt) opened; without one, or
// when Open refuses it, a new section named "noname.qsk" with the default materials, as a refused
// Open leaves the editor. True when the file was opened.
bool OeffneStartQuerschnitt(const std::vector<std::string>& argumente);

} // namespace sektra2
