#pragma once

#include "sektra2/engine/Bezugspunkte.h"

namespace sektra2 {

// A load case of the section.
struct TLast {
    double N = 0.0;                   // kN
    double My = 0.0;                  // kNm
    double Mz = 0.0;                  // kNm
    int BzgPkt = LastBezug::Polygone; // reference point of the forces
    double BzgPkty = 0.0;             // the point of LastBezug::Punkt, m
    double BzgPktz = 0.0;
};

} // namespace sektra2
