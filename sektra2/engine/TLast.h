#pragma once

namespace sektra2 {

// A load case of the section.
struct TLast {
    double N = 0.0;         // kN
    double My = 0.0;        // kNm
    double Mz = 0.0;        // kNm
    int BzgPkt = 1;         // 1 centroid of the polygons, 2 ideal centroid, 3 origin, 4 the point below
    double BzgPkty = 0.0;   // reference point of kind 4, m
    double BzgPktz = 0.0;
};

} // namespace sektra2
