// A run that ends converged prints only finite results: a steel beam stepped up to its limit
// load and bedded beams either give finite values or end not converged.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "RechenModell.h"
#include "sektra2/engine/QuerschnittsBauer.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace rahmex::test {
namespace {

namespace R = Rahmen;

// Elastic-perfectly-plastic S235 (E = 210,000 N/mm², yielding at ±235 N/mm² up to ±25 mm/m).
sektra2::TMaterial S235()
{
    sektra2::TMaterial s;
    s.Name = "S235";
    s.Typ = sektra2::Materialgesetz::ParabelRechteck;
    for (int k : {0, 10}) {
        const double v = k == 0 ? -1.0 : 1.0;
        s.PRL[static_cast<std::size_t>(k + 1)] = v * 235000.0;
        s.PRL[static_cast<std::size_t>(k + 2)] = v * 235.0 / 210.0;
        s.PRL[static_cast<std::size_t>(k + 3)] = 1.0;
        s.PRL[static_cast<std::size_t>(k + 4)] = v * 235000.0;
        s.PRL[static_cast<std::size_t>(k + 5)] = v * 25.0;
    }
    return s;
}

// A propped cantilever of 6 m (clamped at the left, on a roller at the right) of a 50 × 100 mm
// S235 rectangle from a section file in `ordner`, P at mid-span in `schritte` load steps. Its
// plastic limit load is 6·Mp/L = 6 · 29.375 kNm / 6 m = 29.375 kN.
void StahlKragarm(const std::string& ordner, double P, int schritte)
{
    R::NeuesModell(schritte);
    DatenVerzeichnis = ordner;
    const sektra2::TMaterial stahl = S235();
    ASSERT_EQ(sektra2::CreateRQuerschnitt(0.05, 0.1, 0, 0, 0.01, 0.01, 0, 0, 0, stahl, stahl, ordner + "S235.qsk", -3.5,
                                          -2, 25, -25, 100, 1, 0, 0, 0, 0, 0, nullptr, nullptr),
              0);
    TQuerschnitt& q = QSListe.Add();
    q.Name = "S235";
    q.Typ = QSTyp::Sektra2Datei;
    q.Sektra2Name = "S235.qsk";
    q.eps[1] = -3.5, q.eps[2] = -2.0, q.eps[3] = 25.0, q.eps[4] = -25.0, q.eps[5] = 100.0;
    q.ExtraVar[4] = 1e12;
    const int a = R::Knoten(0, 0, R::Lager::Eingespannt), m = R::Knoten(3, 0), e = R::Knoten(6, 0, R::Lager::RolleY);
    R::Stab(a, m, QSListe.Count() - 1);
    R::Stab(m, e, QSListe.Count() - 1);
    R::Knotenlast(m, KnotenlastArt::KraftY, P);
}

class Endlich : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        sektra2::SetzeSektra2Zurueck();
        std::filesystem::remove_all(ordner);
    }
    std::string ordner = Testordner("endlich");
};

// Stepped up to its limit load in 20 steps: a converged run has only finite results and keeps
// the statics of the beam (the moment under the load follows from the clamping moment and the
// displaced lever arms); results that are not finite come with a run that has not converged and
// a warning that names their bar.
TEST_P(Endlich, KonvergiertNurMitEndlichenErgebnissen)
{
    const double P = GetParam();
    StahlKragarm(ordner, P, 20);
    std::vector<std::string> meldungen;
    const Ergebnisse r = RechneImProzess(&meldungen);
    std::string alle;
    for (const std::string& m : meldungen) alle += m + "\n";
    if (r.Status == "status: converged") {
        EXPECT_EQ(r.NichtEndliche(), 0);
        // Lever arms of the displaced nodes (the roller lets the beam's end move along it).
        const double a = 3.0 + (r.Knoten[1][0] - r.Knoten[0][0]) / 1000.0;
        const double b = 3.0 + (r.Knoten[2][0] - r.Knoten[1][0]) / 1000.0;
        const double mA = r.Kraefte(0, 0.0)[2], mC = r.Kraefte(0, 3.0)[2];
        EXPECT_NEAR(mC, (P * a + mA) * b / (a + b), 1e-3 * std::abs(mC));
        return;
    }
    EXPECT_EQ(r.Status, "status: not converged") << alle;
    const std::string warnung = "Die Ergebnisse folgender Stäbe enthalten Werte, die keine endlichen Zahlen sind.";
    for (std::size_t s = 0; s < r.Staebe.size(); ++s) {
        Ergebnisse stab;
        stab.Staebe = {r.Staebe[s]};
        if (stab.NichtEndliche() == 0) continue;
        const std::size_t w = alle.find(warnung);
        ASSERT_NE(w, std::string::npos) << alle;
        EXPECT_NE(alle.find(" " + std::to_string(s), w + warnung.size()), std::string::npos) << alle;
    }
}

// Below the limit load of 29.375 kN, the last with results that are no numbers. (29.4 kN, which
// ended converged with such results, takes too long for a test.)
INSTANTIATE_TEST_SUITE_P(Lasten, Endlich, ::testing::Values(27.0, 28.2, 28.7, 29.2),
                         [](const auto& i) { return "P" + std::to_string(static_cast<int>(i.param * 10)); });

// Just below its limit load in five steps, the last step is brought into equilibrium only in
// part and the run ends at that equilibrium, not converged. The bars go back to the divisions
// their solutions held there: with those of the failed part the final assembly would find an
// infinite unbalanced load and print results that are no numbers.
TEST_F(Endlich, LetztesGleichgewichtMitSeinenTeilungen)
{
    StahlKragarm(ordner, 29.37, 5);
    const Ergebnisse r = RechneImProzess();
    EXPECT_EQ(r.Status, "status: not converged");
    EXPECT_EQ(r.NichtEndliche(), 0);
}

} // namespace
} // namespace rahmex::test
