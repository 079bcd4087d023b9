#pragma once

#include "sektra2/engine/QuerschnittsListen.h"

#include <array>
#include <vector>

namespace sektra2 {

// A section loaded into the calculation service: its own lists, parameter block, steel/concrete
// split and linear stiffness values.
struct TSektra2Querschnitt {
    QuerschnittsListen Listen;
    platform::Sammlung<TPkt>& KPktF = Listen.Pkt;
    platform::Sammlung<TGruppe>& KGruppeF = Listen.Gruppe;
    platform::Sammlung<TBewGr>& KBewGrF = Listen.BewGr;
    platform::Sammlung<TMaterial>& KMaterialF = Listen.Material;
    platform::Sammlung<TLast>& KLastF = Listen.Last;

    std::array<double, 21> kDouble{};   // [1..20] parameter reals of the section file
    std::array<int, 21> kInt{};         // [1..20] parameter integers

    std::vector<int> PStahl;            // steel points (AnzStahl entries used)
    std::vector<int> PBeton;            // concrete points (AnzBeton entries used)
    int AnzStahl = 0;
    int AnzBeton = 0;

    double BPktY = 0.0;                 // reference point, 0 after loading
    double BPktZ = 0.0;

    double EI_p = 0.0;                  // kNm² for positive / negative curvature
    double EI_n = 0.0;
    double EA_p = 0.0;                  // kN for tension / compression
    double EA_n = 0.0;
    double My_p = 0.0;                  // kNm, bounds of the linear range
    double My_n = 0.0;
    double Nx_p = 0.0;                  // kN, bounds of the linear range
    double Nx_n = 0.0;
    double k0 = 0.0;                    // 1/m under zero forces
    double eps0 = 0.0;                  // plain strain under zero forces
    // The values above give the section's own planes inside the linear range (not so where
    // concrete cracks or the reference point is off the centroid): only then does the tangent
    // service answer there without integrating.
    bool LinearbereichStimmt = false;

    double EpsS = 0.0;                  // shrinkage strain, mm/m
    double phi = 0.0;                   // creep coefficient
    double AbminderungFct = 0.0;        // reduction of the concrete tension branch

    TSektra2Querschnitt() = default;
    TSektra2Querschnitt(const TSektra2Querschnitt&) = delete;
    TSektra2Querschnitt& operator=(const TSektra2Querschnitt&) = delete;
};

} // namespace sektra2
