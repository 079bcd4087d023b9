#pragma once

#include <array>
#include <vector>

namespace rahmex::test {

// Independent references for frames with large rotations and small strains.

// Tip of a vertical cantilever of length L clamped at its foot under the tip forces Fx, Fy (kN,
// with the axes): displacements x, y in mm and the rotation in mrad, counter-clockwise. The
// extensible elastica, integrated by Runge–Kutta along the length and shot on the foot moment
// until the tip moment vanishes.
std::array<double, 3> ElastikaKragarm(double L, double EI, double EA, double Fx, double Fy);

// A plane frame of straight members, every member in many corotational beam elements (normal
// force from the chord length, end moments from the node rotations against the chord), brought
// into equilibrium by Newton's method.
class Korotationsrahmen {
public:
    int Knoten(double x, double y);
    // A member from node a to node b in n elements.
    void Glied(int a, int b, double EI, double EA, int n);
    void Einspannung(int k);
    // Force on node k (kN, with the axes).
    void Last(int k, double fx, double fy);
    // In load steps; false without equilibrium.
    bool Loese(int schritte = 5);
    // Displacement of node k: x, y (mm) and the rotation (mrad).
    std::array<double, 3> Verschiebung(int k) const;

private:
    struct Element {
        int i, j;
        double EI, EA;
    };
    std::vector<double> Innenkraefte(const std::vector<double>& u) const;

    std::vector<double> x_, y_, last_, u_;
    std::vector<bool> fest_;
    std::vector<Element> elemente_;
};

} // namespace rahmex::test
