#pragma once

namespace sektra2 {

// A point of the section: polygon corner or, with an area, a single reinforcement bar.
struct TPkt {
    int yPix = 0;           // screen position (editor drawing only)
    int zPix = 0;
    double yReal = 0.0;     // coordinates in m
    double zReal = 0.0;
    double Flaeche = 0.0;   // bar area in cm²; 0 for a mere corner
    int BewGr = 0;          // reinforcement group; 0 = no group

    bool IstStab() const { return Flaeche > 0.0 && BewGr > 0; }
};

} // namespace sektra2
