#include "IterationsQuerschnitte.h"

#include "platform/core/Dialoge.h"
#include "sektra2/engine/Sektra2EinstellungsPositionen.h"
#include "sektra2/engine/KurvenAusgabe.h"
#include "sektra2/engine/NEpsLinie.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/TextAusgabe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace sektra2;

namespace {

// Concrete of Beton17 by hand (kN/m²): parabola to −2, plateau to −3.5, no tension.
double NEpsBetonHand(double eps)
{
    if (eps >= 0.0) return 0.0;
    if (eps > -2.0) {
        const double r = 1.0 + eps / 2.0;
        return -17000.0 * (1.0 - r * r);
    }
    return -17000.0;
}

// Steel of Stahl435 by hand: E = 434780 / 2.1739, flat beyond ±2.1739.
double NEpsStahlHand(double eps)
{
    const double fy = 434780.0, ey = 2.1739;
    if (std::fabs(eps) < ey) return fy / ey * eps;
    return eps > 0.0 ? fy : -fy;
}

struct NEpsFall {
    const char* name;
    std::vector<std::pair<double, double>> staebe;  // bar positions (y, z), Ø20 each
    bool netto;
    double alpha = 0.0;  // zero-line angle (rad)
};

void PrintTo(const NEpsFall& f, std::ostream* os) { *os << f.name; }

class NEpsOhneMoment : public iterquer::Fixture, public ::testing::WithParamInterface<NEpsFall> {
protected:
    AufzeichnendeKurvenSenke bilder;
    KurvenausgabeUmleitung kurvenUmleitung{bilder};
    AufzeichnendeTextSenke texte;
    TextausgabeUmleitung textUmleitung{texte};
    platform::ScriptedDialogs dialoge;
    platform::DialogeUmleitung dialogUmleitung{dialoge};
};

// M = 0 on sections symmetric about the zero line: every point of the line lies at zero
// curvature, and its force is the concrete stress times the (gross or net) concrete area plus
// the steel stress times the bar area, both laws evaluated by hand at the point's strain.
TEST_P(NEpsOhneMoment, JederPunktIstDieZentrischeKraft)
{
    const NEpsFall& fall = GetParam();
    const int beton = testquer::Material(EditorQuerschnitt, iterquer::Beton17());
    const int stahl = testquer::Material(EditorQuerschnitt, iterquer::Stahl435());
    testquer::Rechteck(EditorQuerschnitt, beton, -0.15, -0.15, 0.15, 0.15);
    testquer::Gruppe(EditorQuerschnitt, -1);
    testquer::Gruppe(EditorQuerschnitt, stahl);
    for (const auto& [y, z] : fall.staebe) testquer::Punkt(EditorQuerschnitt, y, z, iterquer::FlaecheD20(), 1);
    Einstellungen[EditorPos::NettoBetonflaeche] = fall.netto ? 1 : 0;

    constexpr int anzahl = 100;
    BerechneNEpsLinie(anzahl, 0.0, fall.alpha, 0.1);
    ASSERT_TRUE(dialoge.Protokoll().empty());
    ASSERT_EQ(bilder.Diagramme.size(), 3u);
    ASSERT_EQ(texte.Dokumente().size(), 1u);
    EXPECT_EQ(texte.Dokumente()[0].Text.find("Iterations-Abbruch"), std::string::npos);

    const double as = static_cast<double>(fall.staebe.size()) * iterquer::FlaecheD20() * 1e-4;
    const double ac = 0.09 - (fall.netto ? as : 0.0);
    const auto& eps = bilder.Diagramme[0].X;
    const auto& N = bilder.Diagramme[0].Y;
    const auto& kres = bilder.Diagramme[1].X;
    ASSERT_EQ(eps.size(), static_cast<std::size_t>(anzahl));
    ASSERT_EQ(N.size(), eps.size());
    ASSERT_EQ(kres.size(), eps.size());
    // From the centric compression limit to the centric tension limit.
    EXPECT_NEAR(eps.front(), -2.0, 1e-6);
    EXPECT_NEAR(eps.back(), 25.0, 1e-6);
    for (std::size_t i = 0; i < eps.size(); ++i) {
        SCOPED_TRACE("Punkt " + std::to_string(i) + ", eps.0 = " + std::to_string(eps[i]));
        const double erwartet = NEpsBetonHand(eps[i]) * ac + NEpsStahlHand(eps[i]) * as;
        EXPECT_NEAR(N[i], erwartet, 1e-9 * std::max(1.0, std::fabs(erwartet)));
        EXPECT_NEAR(kres[i], 0.0, 1e-12);
        if (i > 0) {
            EXPECT_NEAR(eps[i] - eps[i - 1], 27.0 / (anzahl - 1), 1e-9);
        }
    }
}

const std::vector<std::pair<double, double>> NEpsObenUnten{{-0.1, -0.1}, {0.0, -0.1}, {0.1, -0.1},
                                                           {-0.1, 0.1},  {0.0, 0.1},  {0.1, 0.1}};
const std::vector<std::pair<double, double>> NEpsRingsum{{-0.1, -0.1}, {0.0, -0.1}, {0.1, -0.1}, {0.1, 0.0},
                                                         {0.1, 0.1},   {0.0, 0.1},  {-0.1, 0.1}, {-0.1, 0.0}};

INSTANTIATE_TEST_SUITE_P(Querschnitte, NEpsOhneMoment,
                         ::testing::Values(NEpsFall{"ObenUntenBrutto", NEpsObenUnten, false},
                                           NEpsFall{"ObenUntenNetto", NEpsObenUnten, true},
                                           NEpsFall{"RingsumBrutto", NEpsRingsum, false},
                                           NEpsFall{"RingsumNetto", NEpsRingsum, true},
                                           // Zero lines off the axes: the curvature step then has
                                           // both components.
                                           NEpsFall{"ObenUntenNettoSchraeg", NEpsObenUnten, true, 0.6},
                                           NEpsFall{"RingsumBruttoSenkrecht", NEpsRingsum, false, 1.5707963267948966}),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
