/*
 * Looks up the diameter and area of reinforcing bars and strands in fixed tables and converts them
 * to metres and square metres.
 */
#include "rahmex/model/Bewehrungsstab.h"

#include <array>
#include <numbers>

namespace rahmex {

namespace {

constexpr std::array<double, 12> StabDurchmesserMm{8, 10, 12, 14, 16, 20, 25, 28, 32, 36, 40, 50};
constexpr std::array<double, 7> LitzenDurchmesserMm{6.9, 9.3, 11.0, 12.5, 12.9, 15.3, 15.7};
// Runs parallel to LitzenDurchmesserMm: both share one index and must keep the same length and
// order.
constexpr std::array<double, 7> LitzenFlaecheCm2{0.29, 0.52, 0.7, 0.93, 1.0, 1.4, 1.5};

} // namespace

int AnzahlStabgroessen(int art)
{
    switch (art) {
    case StabArt::Betonstahl: return static_cast<int>(StabDurchmesserMm.size());
    case StabArt::Litze: return static_cast<int>(LitzenDurchmesserMm.size());
    default: return 0;
    }
}

void BewehrungsstabWerte(int art, int index, double& flaeche, double& durchmesser)
{
    flaeche = 0.0;
    durchmesser = 0.0;
    // An unknown kind has 0 sizes, so this test rejects every index for it and the zeros set above
    // remain.
    if (index < 0 || index >= AnzahlStabgroessen(art)) return;
    const auto i = static_cast<std::size_t>(index);
    if (art == StabArt::Betonstahl) {
        durchmesser = StabDurchmesserMm[i] / 1000.0;
        // Full circle: a 20 mm bar gives 0.000314 m².
        flaeche = std::numbers::pi * durchmesser * durchmesser / 4.0;
    } else {
        durchmesser = LitzenDurchmesserMm[i] / 1000.0;
        // Strand areas are tabled because the wires do not fill the circle: 15.7 mm has 1.5 cm²,
        // the full circle 1.94 cm².
        flaeche = LitzenFlaecheCm2[i] / 10000.0;
    }
}

} // namespace rahmex
