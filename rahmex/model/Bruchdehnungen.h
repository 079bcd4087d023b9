#pragma once

// The frame program's ultimate strains of its material laws in mm/m (compression negative):
// the values its preparation gives the laws and its model check tests them against.
namespace rahmex {

inline constexpr double StandardBruchdehnungBetonDruck = -3.5;
inline constexpr double StandardBruchdehnungBetonZug = 10.0;
inline constexpr double StandardBruchdehnungStahlDruck = -5.0;
inline constexpr double StandardBruchdehnungStahlZug = 10.0;

} // namespace rahmex
