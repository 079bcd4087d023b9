// A linear frame run: its node displacements stay those of the element as it integrated every
// unit state through every sub-step (values kept from it), with axial forces, point loads, a
// prestrain and a hinge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "LaufModell.h"

namespace rahmex::test {
namespace {

// Two storeys (3 m) × two bays (5 m), fixed bases, columns EI = 5e4, beams EI = 8e4 under
// 20 kN/m and a point load, 30 kN sideways per floor, a prestrained beam and a beam hinged at
// its end; in five load steps.
std::vector<double> LinearerRahmen()
{
    LaufModell m(5);
    const int stuetze = m.Linear(5e4, 4e6), riegel = m.Linear(8e4, 6e6);
    int k[3][3];
    for (int g = 0; g < 3; ++g)
        for (int f = 0; f < 3; ++f) k[g][f] = m.NeuerKnoten(5.0 * f, 3.0 * g, g == 0);
    for (int g = 1; g < 3; ++g) {
        for (int f = 0; f < 3; ++f) m.Stab(k[g - 1][f], k[g][f], stuetze);
        for (int f = 0; f < 2; ++f) {
            m.Stab(k[g][f], k[g][f + 1], riegel, {{1, 1, 1}}, {{1, 1, g == 2 && f == 1 ? 0 : 1}});
            const int s = m.Staebe.Count() - 1;
            m.Stablast(s, Lastart::LinienlastGlobalY, 20.0);
            if (f == 0) m.Stablast(s, Lastart::EinzelkraftGlobalY, 0.0, 40.0, 2.0, 2.0);
            if (g == 1 && f == 1) m.Stablast(s, Lastart::Vordehnung, 0.3, 1.5);
        }
        m.Knotenlast(k[g][0], KnotenlastArt::KraftX, -30.0);
    }
    const Laufergebnis e = m.Rechne();
    EXPECT_EQ(e.Ende, Laufende::Konvergiert);
    std::vector<double> w;
    for (const auto& n : m.Knoten) {
        w.push_back(n->wX);
        w.push_back(n->wY);
        w.push_back(n->phiR);
    }
    return w;
}

// wX, wY (m) and phiR of nodes 0 .. 8 as the element gave them before it carried its unit
// states in fewer passes.
const std::vector<double> Referenz = {
    -1.5844043488993146e-16, -1.0812552263473413e-14, -7.6163515370915177e-16,
    -7.1208029412255965e-16, -2.7820899272710355e-14, -1.8220129950272895e-16,
    6.8705207290124835e-15, -9.3665484638162474e-15, -9.384024614398674e-15,
    0.00082678921390037872, -8.1253246990467862e-05, -0.00059785852792936932,
    0.00080246408229955012, -0.00020883851111374706, -0.00074656058678011967,
    0.0022555751144344074, -7.1416291355647679e-05, 0.00056003695173979079,
    0.0030118156168064403, -0.00012484269395856654, -0.00094425832204984438,
    0.0029836012874740322, -0.00031764563445221421, -0.00011653938126382546,
    0.0029720425912649335, -0.00010096542802675599, -0.00063839541378579181};

// Equal to 1e-9 of the largest displacement.
TEST(LinearerRahmen, WieMitAllenTeilschritten)
{
    const std::vector<double> w = LinearerRahmen();
    ASSERT_EQ(w.size(), Referenz.size());
    double groesste = 0.0;
    for (double r : Referenz) groesste = std::max(groesste, std::abs(r));
    for (std::size_t i = 0; i < w.size(); ++i)
        EXPECT_NEAR(w[i], Referenz[i], 1e-9 * groesste) << "node " << i / 3 << " dof " << i % 3;
}

} // namespace
} // namespace rahmex::test
