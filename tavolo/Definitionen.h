#pragma once

#include <cstdint>

// Record types of the listing exports (module Definitionen).
namespace tavolo {

// Bar of a listing: end nodes, axial stiffness and length.
struct TStabSatz {
    std::int32_t Anfangsknoten;
    std::int32_t Endknoten;
    double EA;
    double Laenge;
};

// Point of a listing: coordinates, a force and the support code.
struct TPunktSatz {
    double x;
    double y;
    double z;
    double Kraft;
    std::int32_t Lager;
};

// Triangle of a listing: three point numbers.
struct TDreieckSatz {
    std::int32_t Punkt[3];
};

} // namespace tavolo
