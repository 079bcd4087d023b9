#pragma once

// The reference points of the library's section forces, as stored.
namespace sektra2 {

// Reference points of the forces of a load case (TLast::BzgPkt, stored in section files).
namespace LastBezug {
inline constexpr int Keiner = 0;   // no reference chosen yet (a load case added in the dialog)
inline constexpr int Polygone = 1; // centroid of the polygons (weighted by their moduli)
inline constexpr int Ideell = 2;   // ideal centroid with the bars
inline constexpr int Ursprung = 3; // origin of the coordinates
inline constexpr int Punkt = 4;    // the point BzgPkty, BzgPktz
} // namespace LastBezug

// Reference points of a section loaded or built for the frame program (the BzgPkt argument of
// the loaders and builders, stored by the frame program as BzgPktSektra2 and BzgPktR).
namespace Ladebezug {
inline constexpr int Polygone = 0; // centroid of the polygons
inline constexpr int Ideell = 1;   // ideal centroid with the bars
inline constexpr int Ursprung = 2; // origin (every other value as well)
} // namespace Ladebezug

} // namespace sektra2
