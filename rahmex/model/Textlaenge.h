#pragma once

#include <cstddef>
#include <string>

namespace rahmex {

// The first n characters (code points) of a UTF-8 text, as a short-string field keeps them.
inline std::string ErsteZeichen(const std::string& s, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t zeichen = 0; i < s.size() && zeichen < n; ++zeichen) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return s.substr(0, i);
}

} // namespace rahmex
