#pragma once

#include "DateiTestHilfen.h"
#include "IterationsQuerschnitte.h"
#include "TestMaterialien.h"

#include "sektra2/engine/QuerschnittsBauer.h"
#include "sektra2/engine/Sektra2Dienst.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <cmath>
#include <numbers>
#include <string>

// Sections and a fixture for the tests of the calculation service.
namespace diensttest {

inline constexpr double kPi = std::numbers::pi;

// Area of 2 Ø20 in cm².
inline double Zwei20() { return 2.0 * kPi * 1.0 * 1.0; }

// Concrete without tension (E0 = 17000 N/mm²) and bilinear steel (E = 200000 N/mm²).
inline sektra2::TMaterial Beton() { return iterquer::Beton17(); }
inline sektra2::TMaterial Stahl() { return iterquer::Stahl435(); }

// 30 × 50 cm with 2 Ø20 at 5 cm from the top and from the bottom face, loaded as a new section
// about its polygon centroid. Returns the index.
inline int Rechteck30x50(double phi = 0.0, double abminderung = 0.0, const sektra2::TMaterial& beton = Beton(),
                         const sektra2::TMaterial& stahl = Stahl(), double vordehnung = 0.0, double epsS = 0.0)
{
    double zo = 0.0, zu = 0.0;
    return sektra2::CreateRQuerschnitt(0.3, 0.5, 0.0, 0.0, 0.05, 0.05, Zwei20(), Zwei20(), 0.0, beton, stahl, "",
                                       -3.5, -2.0, 25.0, -5.0, 100.0, 0, 0, epsS, phi, abminderung, vordehnung, &zo,
                                       &zu);
}

// Fresh library state, temporary folder and scripted dialogs.
class DienstFixture : public testdatei::DateiFixture {};

// Shoelace area and first moments of the solid and recess polygons of a list family.
struct Flaechen {
    double A = 0.0;
    double Sy = 0.0;
    double Sz = 0.0;
};

inline Flaechen PolygonWerte(const sektra2::QuerschnittsListen& q)
{
    Flaechen f;
    for (const auto& g : q.Gruppe) {
        const int n = g->NrPkt[0];
        for (int k = 1; k <= n; ++k) {
            const auto& p1 = q.Pkt[g->NrPkt[static_cast<std::size_t>(k)]];
            const auto& p2 = q.Pkt[g->NrPkt[static_cast<std::size_t>(k % n + 1)]];
            const double kreuz = p1.yReal * p2.zReal - p2.yReal * p1.zReal;
            f.A += kreuz / 2.0;
            f.Sy += (p1.yReal + p2.yReal) * kreuz / 6.0;
            f.Sz += (p1.zReal + p2.zReal) * kreuz / 6.0;
        }
    }
    return f;
}

} // namespace diensttest
