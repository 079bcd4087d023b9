#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-8 → Windows-1252; characters outside the code page become '?'.
std::string Utf8ZuW1252(std::string_view utf8);
// Windows-1252 → UTF-8 (the five unused bytes map to U+FFFD).
std::string W1252ZuUtf8(std::string_view w1252);
bool IstUtf8(std::string_view s);
// Text file contents as UTF-8: taken as UTF-8 when valid (a BOM is dropped), else as Windows-1252.
std::string TextDateiZuUtf8(std::string_view bytes);

} // namespace platform
