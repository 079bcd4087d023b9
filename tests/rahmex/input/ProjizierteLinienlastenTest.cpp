// Every kind of the projected line loads, walked from its group's table: the bar's division, the
// end ordinate of the placement, the end value of the properties dialog, the drawing's load scale
// and the largest line load the model reader hands on measure its gradient on the bar's extent
// across the direction its group gives it, taken from the node coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "rahmex/calc/Staboperationen.h"
#include "rahmex/input/Lastdialoge.h"
#include "rahmex/input/Lastplatzierung.h"
#include "rahmex/input/Linienlasteigenschaften.h"
#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/model/Lastarten.h"
#include "rahmex/model/ModellLeser.h"
#include "rahmex/model/ModellSchreiber.h"
#include "rahmex/model/ModellZiel.h"
#include "rahmex/model/Stablaenge.h"
#include "rahmex/shell/LastSkalierung.h"
#include "rahmex/shell/Zeichenparameter.h"

namespace rahmex::test {
namespace {

// Bar 0 from (0, 0) to (3, 4), 5 m long, carrying one load of the kind: 2 kN/m at the start,
// growing by 1 kN/m per projected metre, to the bar end.
class ProjizierteLinienlast : public ::testing::TestWithParam<ProjizierteArt> {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        IntEinstellungen[EinstPos::LastenKopieren] = 1;
        LastfallListe.Add();
        LastfallListe.Add();
        for (double x : {0.0, 3.0}) {
            TKnoten& k = KnotenListe.Add();
            k.xReal = x;
            k.yReal = x / 3.0 * 4.0;
        }
        TStab& s = StabListe.Add();
        s.KnA = 0;
        s.KnE = 1;
        SetLength(s, KnotenListe);
        TBelastung& b = s.Last1F.Add();
        b.Typ = GetParam().Typ;
        b.Wert1 = 2.0;
        b.Wert2 = 1.0;
        b.xAnfg = 0.0;
        b.xEnde = -1.0;
        b.Lastfall = 1;
        b.Selected = true;
    }
    void TearDown() override { SetzeGlobalsZurueck(); }

    // The extent of bar `stab` across the kind's direction: its height across x, its plan
    // length across y.
    static double Quer(int stab)
    {
        const TKnoten& a = KnotenListe[StabListe[stab].KnA];
        const TKnoten& e = KnotenListe[StabListe[stab].KnE];
        return GetParam().Quer == Globalachse::X ? std::fabs(e.yReal - a.yReal) : std::fabs(e.xReal - a.xReal);
    }
    // The load of a piece: the trapezoid over its projected extent.
    static double Resultante(int stab)
    {
        const TBelastung& b = StabListe[stab].Last1F[0];
        const double l = Quer(stab);
        return b.Wert1 * l + b.Wert2 * l * l / 2.0;
    }
};

TEST_P(ProjizierteLinienlast, TeilenBehaeltDieLastUndDieOrdinateAmSchnitt)
{
    const double vorher = Resultante(0);
    const double quer = Quer(0);
    TeileStab(StabListe[0], 0.4);
    ASSERT_EQ(StabListe.Count(), 2);
    ASSERT_EQ(StabListe[0].Last1F.Count(), 1);
    ASSERT_EQ(StabListe[1].Last1F.Count(), 1);
    EXPECT_NEAR(Resultante(0) + Resultante(1), vorher, 1e-12);
    EXPECT_NEAR(StabListe[1].Last1F[0].Wert1, 2.0 + 0.4 * quer, 1e-12);
}

TEST_P(ProjizierteLinienlast, EndordinateAufDerProjektion)
{
    EXPECT_NEAR(Endordinate(0, StabListe[0].Last1F[0]), 2.0 + Quer(0), 1e-12);
}

TEST_P(ProjizierteLinienlast, EndwertImEigenschaftsdialog)
{
    const std::string endwert = ZahlZuText(5, 1, 2.0 + Quer(0));
    LinienlastEigenschaften e = SammleLinienlasten();
    ASSERT_TRUE(e.EinzelWerte);
    EXPECT_EQ(e.Endwert, endwert);
    EXPECT_EQ(e.Laenge, "Länge  = " + ZahlZuText(4, 1, Quer(0)) + " m (5 m)");
    // The same through the chosen button, as while typing.
    e.Endwert.clear();
    AktualisiereLinienlastWerte(e);
    EXPECT_EQ(e.Endwert, endwert);
}

// The symbols are scaled by the largest ordinate drawn: the end ordinate on the projection.
TEST_P(ProjizierteLinienlast, LastSkalierungAufDerProjektion)
{
    LastfallListe[1].Anzeige = true;
    LastSkalierung();
    EXPECT_NEAR(Zeichenparameter.MaxLinienlast, 2.0 + Quer(0), 1e-12);
}

// The largest line load read from a model file, which the window takes for its scale on open.
TEST_P(ProjizierteLinienlast, GroessteLinienlastBeimLesen)
{
    Berechnungsparameter.AnzLastschritte = 1; // a file needs one load step
    platform::SchreiberLE w;
    SchreibeModell(w, GlobalesModellZiel().Bezug(), "Projektion");
    const std::vector<std::uint8_t> bytes = w.Nimm();
    platform::LeserLE l(bytes);
    ModellPuffer m;
    LeseInfo info;
    ASSERT_EQ(LiesModell(l, m, info), LeseStatus::Ok);
    EXPECT_NEAR(info.MaxLinienlast, 2.0 + Quer(0), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(JedeArt, ProjizierteLinienlast, ::testing::ValuesIn(Lastgruppe::ProjizierteLinienlasten),
                         [](const auto& i) { return std::to_string(i.param.Typ); });

} // namespace
} // namespace rahmex::test
