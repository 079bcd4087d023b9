#pragma once

#include <optional>
#include <string>

// Automatic section names built from the inputs of the shown page.
namespace rahmex {

struct EditorSeiten;

// The name for the shown page in the current language; none on the moment-curvature page.
std::optional<std::string> AutomatischerName(const EditorSeiten& s);

} // namespace rahmex
