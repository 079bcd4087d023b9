/*
 * Checks what preparing a material derives from its raw law: characteristic strains, initial
 * modulus, stresses at the strain limits, and areas and centroids of tabulated curves. The tests
 * build a law with the testmat helpers, prepare it and compare the result with hand-computed
 * values or with quadrature of Sigma. The list-wide routines take their limits from globals,
 * prepare a global list and move the pointer to its current material. A second group covers the
 * reduction of concrete tension after cracking, which is computed from the current material and
 * stored in the global ZugAbminderung.
 */
#include "Quadratur.h"
#include "TestMaterialien.h"

#include "sektra2/engine/MaterialVorbereitung.h"
#include "sektra2/engine/Sektra2Globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using sektra2::TMaterial;

namespace {

// The tests write to global lists, pointers, strain limits and ZugAbminderung, so the state is
// reset on both sides: before, against leftovers of other suites, and after, so that nothing leaks
// into the next test.
class Vorbereitung : public ::testing::Test {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override { sektra2::SetzeSektra2Zurueck(); }
};

// EpsU is filled from index 1 with AnzahlU valid entries; slot 0 is left out of the comparison.
std::vector<double> Kennwerte(const TMaterial& m)
{
    return {m.EpsU.begin() + 1, m.EpsU.begin() + 1 + m.AnzahlU};
}

TEST_F(Vorbereitung, KennDehnungenJeGesetz)
{
    // Order of the limits: concrete compression, concrete tension, steel compression, steel
    // tension. The concrete laws below end at −3.5 and 100, the steel law and the table at −5 and
    // 25.
    const sektra2::Dehnungsgrenzen g{-3.5, 100.0, -5.0, 25.0};
    TMaterial lin = testmat::Linear();
    sektra2::BereiteMaterialVor(lin, g);
    EXPECT_EQ(lin.AnzahlLG, 2);
    EXPECT_EQ(Kennwerte(lin), (std::vector<double>{0.0}));

    TMaterial pr = testmat::BetonPR();
    sektra2::BereiteMaterialVor(pr, g);
    EXPECT_EQ(pr.AnzahlLG, 4);
    EXPECT_EQ(Kennwerte(pr), (std::vector<double>{-3.5, -2.0, 0.0, 0.1, 100.0}));

    TMaterial stahl = testmat::StahlPR();
    sektra2::BereiteMaterialVor(stahl, g);
    EXPECT_EQ(Kennwerte(stahl), (std::vector<double>{-5.0, -2.175, 0.0, 2.175, 25.0}));

    TMaterial tab = testmat::Tabelle({{-2.0, -20.0}, {0.0, 0.0}, {1.0, 5.0}}, false);
    sektra2::BereiteMaterialVor(tab, g);
    EXPECT_EQ(tab.AnzahlLG, 6);
    // The inner strains of a table are half of each limit, −5 / 2 and 25 / 2, and not its own
    // points −2 and 1.
    EXPECT_EQ(Kennwerte(tab), (std::vector<double>{-5.0, -2.5, 0.0, 12.5, 25.0}));

    TMaterial ec2 = testmat::BetonEC2();
    sektra2::BereiteMaterialVor(ec2, g);
    // One strain fewer than the parabola law: no entry marks a peak between −3.5 and 0.
    EXPECT_EQ(ec2.AnzahlLG, 4);
    EXPECT_EQ(Kennwerte(ec2), (std::vector<double>{-3.5, 0.0, 0.1, 100.0}));
}

TEST_F(Vorbereitung, AnfangsModulJeGesetz)
{
    EXPECT_DOUBLE_EQ(testmat::Vorbereitet(testmat::BetonPR()).EModul, 17000.0);
    EXPECT_DOUBLE_EQ(testmat::Vorbereitet(testmat::BetonEC2()).EModul, 1.1 * 33000.0);
    // The only compression point (−2, −20) before (0, 0): the secant 10.
    EXPECT_DOUBLE_EQ(testmat::Vorbereitet(testmat::Tabelle({{-2.0, -20.0}, {0.0, 0.0}, {3.0, 9.0}}, false)).EModul,
                     10.0);
    EXPECT_DOUBLE_EQ(testmat::Vorbereitet(testmat::Linear(210000.0)).EModul, 210000.0);
}

TEST_F(Vorbereitung, EndSpannungen)
{
    // In compression the stress changes by 5000 per unit of strain between −2 and −3, so 1.5
    // beyond the peak it is −9500. In tension it falls by 1000 over 0.5, that is 2000 per unit.
    const TMaterial pr = testmat::Vorbereitet(
        testmat::Parabel(true, -17000.0, -2.0, 2.0, -12000.0, -3.0, 2000.0, 0.1, 2.0, 1000.0, 0.6));
    // Straight branches extended to −3.5 and 2.0; the tension line reaches 0 at 1.1 and ends there.
    EXPECT_DOUBLE_EQ(pr.PRL[6], -17000.0 + 5000.0 * 1.5);
    EXPECT_EQ(pr.PRL[16], 0.0);
    const TMaterial flach = testmat::Vorbereitet(
        testmat::Parabel(true, -17000.0, -2.0, 2.0, -12000.0, -3.0, 2000.0, 0.1, 2.0, 1500.0, 0.6));
    // With the flatter slope of −1000 per unit, 1.9 beyond the strain 0.1 still leaves a stress of
    // 100, so the line is not cut off at zero.
    EXPECT_DOUBLE_EQ(flach.PRL[16], 2000.0 - 500.0 / 0.5 * 1.9);
    const TMaterial ohneZug = testmat::Vorbereitet(testmat::Parabel(true, -17000.0, -2.0, 2.0, -17000.0, -3.5));
    EXPECT_EQ(ohneZug.PRL[16], 0.0);

    const TMaterial ec2 = testmat::Vorbereitet(testmat::BetonEC2());
    EXPECT_NEAR(ec2.PEC2[6], -30042.69185215516, 1e-9);
    EXPECT_EQ(ec2.PEC2[16], 2900.0);
}

// Area[i] (i below the zero point: from px[i] to 0; else from 0 to px[i+1]) and AreaS[i]
// against quadrature of Sigma.
void PruefeTabellenIntegrale(const TMaterial& m)
{
    // The search has no upper bound: the prepared table must contain a point whose strain is
    // exactly 0.
    int z = 0;
    while (m.px[static_cast<std::size_t>(z)] != 0.0) ++z;
    for (int i = 0; i + 1 < m.pAnz; ++i) {
        const auto j = static_cast<std::size_t>(i);
        const double von = i < z ? m.px[j] : 0.0;
        const double bis = i < z ? 0.0 : m.px[j + 1];
        const double a = quadratur::Integral([&](double e) { return m.Sigma(e); }, von, bis, 1e-9);
        const double mom = quadratur::Integral([&](double e) { return e * m.Sigma(e); }, von, bis, 1e-9);
        // The absolute part of the tolerance keeps the comparison meaningful for an area of 0,
        // where the relative part vanishes.
        EXPECT_NEAR(m.Area[j], a, 1e-9 * std::fabs(a) + 1e-12) << "Segment " << i;
        ASSERT_TRUE(std::isfinite(m.AreaS[j]));
        // AreaS is the strain at the centroid of the area, not the first moment. Without an area
        // the quotient is undefined, so only finiteness is required then.
        if (a != 0.0) {
            EXPECT_NEAR(m.AreaS[j], mom / a, 1e-9) << "Segment " << i;
        }
    }
}

TEST_F(Vorbereitung, TabellenIntegraleGerade)
{
    PruefeTabellenIntegrale(testmat::Vorbereitet(testmat::Tabelle(
        {{-4.0, -21000.0}, {-2.5, -20000.0}, {-1.0, -12000.0}, {0.0, 0.0}, {0.5, 1500.0}, {1.2, 800.0}}, false)));
}

TEST_F(Vorbereitung, TabellenIntegraleSpline)
{
    PruefeTabellenIntegrale(testmat::Vorbereitet(testmat::Tabelle(
        {{-5.0, -500.0}, {-2.0, -450.0}, {-1.0, -300.0}, {0.0, 0.0}, {1.0, 300.0}, {2.5, 460.0}, {10.0, 500.0}},
        true)));
}

TEST_F(Vorbereitung, SegmentOhneFlaecheBleibtEndlich)
{
    // Full tension, so that the expected values below follow from the plain table.
    sektra2::ZugAbminderung = 1.0;
    const TMaterial m = testmat::Vorbereitet(
        testmat::Tabelle({{-2.0, -20.0}, {0.0, 0.0}, {1.0, 0.0}, {2.0, 0.0}, {3.0, 6.0}}, false));
    for (int i = 0; i + 1 < m.pAnz; ++i) {
        EXPECT_TRUE(std::isfinite(m.AreaS[static_cast<std::size_t>(i)])) << i;
    }
    // Both areas start at the zero point and cover strains 0 to 1 and 0 to 2, where the stress is
    // 0 throughout; a centroid found by plain division would be 0 / 0.
    EXPECT_EQ(m.Area[1], 0.0);
    EXPECT_EQ(m.Area[2], 0.0);
    EXPECT_EQ(m.AreaS[1], 0.0);  // the point itself
    double R = 0.0;
    double s = 0.0;
    m.ResultanteDNL(1.5, 0.0, 0.3, R, s);
    EXPECT_EQ(R, 0.0);
    EXPECT_TRUE(std::isfinite(s));
    // Strain runs from 0 to 3 over the height 0.3, so a strain step de covers 0.3 / 3 of height
    // per unit. The triangle between 2 and 3 has its centroid at 2 + 2/3, which gives R = 0.3 and
    // s = 0.2667, measured from the edge without strain.
    m.ResultanteDNL(3.0, 0.0, 0.3, R, s);
    EXPECT_NEAR(R, 0.3 * 3.0 / 3.0, 1e-12);  // ∫σ de = 3 over the last segment
    EXPECT_NEAR(s, 0.3 * (2.0 + 2.0 / 3.0) / 3.0, 1e-12);
}

TEST_F(Vorbereitung, AktBaustoffStehtAufLetztemMaterial)
{
    sektra2::BereiteMaterialienVor();
    EXPECT_EQ(sektra2::AktBaustoff, nullptr);  // empty list: unchanged
    // The list takes ownership; AktBaustoff later points into it and is valid only as long as the
    // element stays there.
    sektra2::EditorBaustoffListe.Add(std::make_unique<TMaterial>(testmat::BetonPR()));
    sektra2::EditorBaustoffListe.Add(std::make_unique<TMaterial>(testmat::StahlPR()));
    sektra2::BereiteMaterialienVor();
    EXPECT_EQ(sektra2::AktBaustoff, &sektra2::EditorBaustoffListe[1]);
    EXPECT_DOUBLE_EQ(sektra2::EditorBaustoffListe[0].EModul, 17000.0);
    EXPECT_DOUBLE_EQ(sektra2::EditorBaustoffListe[1].EpsU[5], 25.0);

    sektra2::RMaterialF.Add(std::make_unique<TMaterial>(testmat::BetonEC2()));
    sektra2::BereiteRMaterialienVor();
    EXPECT_EQ(sektra2::AktRMaterial, &sektra2::RMaterialF[0]);
    // Preparing the second list moves its own pointer and leaves the editor's alone.
    EXPECT_EQ(sektra2::AktBaustoff, &sektra2::EditorBaustoffListe[1]);
    EXPECT_DOUBLE_EQ(sektra2::RMaterialF[0].EpsU[1], -3.5);
}

TEST_F(Vorbereitung, GrenzenDerBibliothekGelten)
{
    // Only two of the four limits are changed; the other two ends, 100 for concrete and −5 for
    // steel, show that each law picks its own pair.
    sektra2::EpsBetonDruck = -3.0;
    sektra2::EpsStahlZug = 50.0;
    sektra2::EditorBaustoffListe.Add(std::make_unique<TMaterial>(testmat::BetonPR()));
    sektra2::EditorBaustoffListe.Add(std::make_unique<TMaterial>(testmat::StahlPR()));
    sektra2::BereiteMaterialienVor();
    EXPECT_EQ(sektra2::EditorBaustoffListe[0].EpsU[1], -3.0);
    EXPECT_EQ(sektra2::EditorBaustoffListe[0].EpsU[5], 100.0);
    EXPECT_EQ(sektra2::EditorBaustoffListe[1].EpsU[1], -5.0);
    EXPECT_EQ(sektra2::EditorBaustoffListe[1].EpsU[5], 50.0);
}

// One case of the reduction factor. dEps shortens the strain range from its upper end, form goes
// to MWB[4] (0 parabola, 1 mean, 2 root), and name becomes part of the test name, so it may hold
// only letters, digits and underscores.
struct MwFall {
    const char* name;
    double form;
    double dEps;
    double epsC;
    double faktor;
};

class Mitwirkung : public ::testing::TestWithParam<MwFall> {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override { sektra2::SetzeSektra2Zurueck(); }
};

TEST_P(Mitwirkung, Faktor)
{
    const MwFall& f = GetParam();
    TMaterial& m = sektra2::RMaterialF.Add(std::make_unique<TMaterial>(testmat::BetonPR()));
    // End strain, exponent and start strain of the reduction. With exponent 2 the middle of the
    // range gives 0.5² = 0.25 for the parabola, 1 − √0.5 = 0.2929 for the root, and their
    // geometric mean √(0.25 · 0.2929) = 0.2706 for the mean.
    m.MWB[1] = 2.5;
    m.MWB[2] = 2.0;
    m.MWB[3] = 0.1;
    m.MWB[4] = f.form;
    // MitwirkungsFaktor gets no material as an argument and returns its result through
    // ZugAbminderung, so the pointer must be set before the call.
    sektra2::AktRMaterial = &m;
    sektra2::MitwirkungsFaktor(f.dEps, f.epsC);
    EXPECT_NEAR(sektra2::ZugAbminderung, f.faktor, 1e-15) << f.name;
}

// Range from MWB[3] = 0.1 to MWB[1] − dEps = 2.0; epsC = 1.05 is its middle (r = 0.5).
INSTANTIATE_TEST_SUITE_P(Formen, Mitwirkung,
                         ::testing::Values(MwFall{"ungerissen", 0.0, 0.5, -1.0, 1.0},
                                           MwFall{"genau_Risspunkt", 0.0, 0.5, 0.1, 1.0},
                                           MwFall{"genau_Ende", 0.0, 0.5, 2.0, 0.0},
                                           MwFall{"dahinter", 2.0, 0.5, 7.0, 0.0},
                                           MwFall{"Parabel", 0.0, 0.5, 1.05, 0.25},
                                           MwFall{"Wurzel", 2.0, 0.5, 1.05, 0.2928932188134524},
                                           MwFall{"Mittel", 1.0, 0.5, 1.05, 0.27059805007309845}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vorbereitung, MitwirkungAbgeschaltet)
{
    TMaterial m = testmat::BetonPR();
    // An end strain far below the start strain switches the contribution off. The factor is then 0
    // even for strains below 0.1, where an active law would still give 1.
    m.MWB[1] = -1e30;
    m.MWB[2] = 1.0;
    m.MWB[3] = 0.1;
    for (double epsC : {-1e30, -5.0, 0.0, 0.05, 3.0}) EXPECT_EQ(sektra2::MitwirkungsFaktorWert(m, 0.3, epsC), 0.0);
}

} // namespace

namespace {

TEST_F(Vorbereitung, ParabelOhneDehnungHatKeinenModul)
{
    // εc2 = 0 makes the initial modulus 0 / 0 (or f / 0): 0 instead of a value that is not finite.
    const sektra2::Dehnungsgrenzen g{-3.5, 100.0, -5.0, 25.0};
    for (double fc : {0.0, -17000.0}) {
        // A new copy for each pass, because the preparation writes its results into the material.
        TMaterial pr = testmat::BetonPR();
        pr.PRL[1] = fc;
        pr.PRL[2] = 0.0;
        sektra2::BereiteMaterialVor(pr, g);
        EXPECT_EQ(pr.EModul, 0.0);
    }
}

} // namespace
