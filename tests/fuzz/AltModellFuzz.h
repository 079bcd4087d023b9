#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Input of the target of old model files: a model file and its annotation file in one, the
// model's length first (4 bytes, little-endian; cut to what follows).
namespace fuzz {

struct ModellMitBeschriftung {
    std::span<const std::uint8_t> Modell, Beschriftung;
};

inline ModellMitBeschriftung TeileAltModell(std::span<const std::uint8_t> d)
{
    if (d.size() < 4) return {{}, {}};
    const std::size_t n = static_cast<std::size_t>(d[0]) | static_cast<std::size_t>(d[1]) << 8 |
                          static_cast<std::size_t>(d[2]) << 16 | static_cast<std::size_t>(d[3]) << 24;
    const std::span<const std::uint8_t> rest = d.subspan(4);
    const std::size_t m = n < rest.size() ? n : rest.size();
    return {rest.first(m), rest.subspan(m)};
}

inline std::vector<std::uint8_t> FuegeAltModellZusammen(const std::string& modell, const std::string& beschriftung)
{
    std::vector<std::uint8_t> d;
    const auto n = static_cast<std::uint32_t>(modell.size());
    for (int i = 0; i < 4; ++i) d.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    d.insert(d.end(), modell.begin(), modell.end());
    d.insert(d.end(), beschriftung.begin(), beschriftung.end());
    return d;
}

} // namespace fuzz
