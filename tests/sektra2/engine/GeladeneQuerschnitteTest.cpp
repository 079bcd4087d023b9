/*
 * Sections are written to files, loaded through the calculation service and compared with hand
 * values by their returned index, edge coordinates, stored lists and dialog text. Later tests
 * build sections directly, copy them with Copy_KSektra2_to_RTemp into the working lists and check
 * there how prestrain, shrinkage, creep and tension reduction change strains, limits and material
 * laws. Sections, language and settings are global state, so a test that switches the language
 * puts it back at its end. The answer to a dialog has to be queued before the load that asks for
 * it.
 */
#include "GeladeneQuerschnitteFixture.h"
#include "Sektra2QuerschnittsAufbau.h"

#include "platform/core/Zeilenende.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace diensttest;

namespace {

// Rectangle 0.4 × 0.6 with its lower left corner at (1, 2) and one bar layer at z = 2.05.
void VerschobenesRechteck(sektra2::QuerschnittsListen& q, double kz = 0.0)
{
    // Materials are referred to by index, so they are added before the polygon and the bar groups
    // that use them.
    const int beton = testquer::Material(q, Beton());
    const int stahl = testquer::Material(q, Stahl());
    const int p = testquer::Rechteck(q, beton, 1.0, 2.0, 1.4, 2.6);
    // With kz = 0 the section has no prestrain plane; a value other than 0 lets a test see how the
    // plane is converted when the origin moves.
    q.Gruppe[p].kz = kz;
    // The group of material -1 takes index 0, so the steel group added next has index 1, the group
    // the two points name in their last argument.
    testquer::Gruppe(q, -1);
    testquer::Gruppe(q, stahl);
    // The bars lie 0.15 to either side of y = 1.2, the middle of the rectangle. The section is
    // therefore symmetric about its own axis, though not about the z axis of the file.
    testquer::Punkt(q, 1.05, 2.05, 3.0, 1);
    testquer::Punkt(q, 1.35, 2.05, 3.0, 1);
}

// Polygon and bars both of concrete: nothing is loaded, and the message names the file and says
// why in either language, in words spelt right.
TEST_F(GeladeneQuerschnitte, NurBetonWirdMitMeldungAbgewiesen)
{
    sektra2::QuerschnittsListen q;
    const int beton = testquer::Material(q, Beton());
    testquer::Rechteck(q, beton, -0.2, 0.0, 0.2, 0.6);
    testquer::Gruppe(q, -1);
    testquer::Gruppe(q, beton);
    testquer::Punkt(q, -0.15, 0.05, 3.0, 1);
    testquer::Punkt(q, 0.15, 0.05, 3.0, 1);
    const std::string pfad = SchreibeDatei("beton.qsk", q);
    // The file is written once and loaded in both languages. The dialog log is cleared in each
    // pass, so exactly one message must come from the load of that pass.
    for (const bool englisch : {false, true}) {
        SCOPED_TRACE(englisch);
        sektra2::SpracheEnglisch = englisch;
        dialoge.Leeren();
        double zo = 0, zu = 0;
        EXPECT_EQ(Lade(pfad, 2, zo, zu), -1);
        EXPECT_EQ(sektra2::KSektra2.Count(), 0);
        ASSERT_EQ(dialoge.Protokoll().size(), 1u);
        const std::string& t = dialoge.Protokoll()[0].text;
        EXPECT_NE(t.find("beton.qsk"), std::string::npos);
        EXPECT_NE(t.find(englisch ? "The polygon as well as the reinforcement are defined as concrete !"
                                  : "besteht sowohl das Polygon als auch die Bewehrung aus Beton !"),
                  std::string::npos)
            << t;
    }
    sektra2::SpracheEnglisch = false;
}

// With reference 2 the coordinates of the file are kept: the corner stays at y = 1.0, zo receives
// the smallest z of the section and zu the largest.
TEST_F(GeladeneQuerschnitte, BezugspunktUrsprungBehaeltKoordinaten)
{
    sektra2::QuerschnittsListen q;
    VerschobenesRechteck(q);
    const std::string pfad = SchreibeDatei("r.qsk", q);
    double zo = 0, zu = 0;
    dialoge.Antworte(platform::mrYes);
    const int i = Lade(pfad, 2, zo, zu);
    ASSERT_EQ(i, 0);
    EXPECT_DOUBLE_EQ(sektra2::KSektra2[0].KPktF[0].yReal, 1.0);
    EXPECT_DOUBLE_EQ(zo, 2.0);
    EXPECT_DOUBLE_EQ(zu, 2.6);
    // Off the z axis: the symmetry question was asked and answered Yes.
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    // The question names the file without its folder, unlike the rejection of an all-concrete
    // section, whose text holds the full path.
    EXPECT_NE(dialoge.Protokoll()[0].text.find("ist nicht symmetrisch zur z-Achse."), std::string::npos);
    EXPECT_NE(dialoge.Protokoll()[0].text.find("r.qsk"), std::string::npos);
    EXPECT_EQ(dialoge.Protokoll()[0].text.find(ordner.Pfad()), std::string::npos);
}

// The symmetry question warns of the results in either language, in words spelt right.
TEST_F(GeladeneQuerschnitte, SymmetriefrageWarntVorErgebnissen)
{
    sektra2::QuerschnittsListen q;
    VerschobenesRechteck(q);
    const std::string pfad = SchreibeDatei("r.qsk", q);
    for (const bool englisch : {false, true}) {
        SCOPED_TRACE(englisch);
        sektra2::SpracheEnglisch = englisch;
        dialoge.Leeren();
        dialoge.Antworte(platform::mrYes);
        double zo = 0, zu = 0;
        // The section of the first pass is not removed before the second load, so the test asks
        // for a valid index instead of exactly 0.
        EXPECT_GE(Lade(pfad, 2, zo, zu), 0);
        ASSERT_EQ(dialoge.Protokoll().size(), 1u);
        const std::string& t = dialoge.Protokoll()[0].text;
        EXPECT_NE(t.find(englisch ? "Should Rahmex continue to calculate?" + platform::CRLF +
                                        "(The results might be wrong or inaccurate!)"
                                  : "Soll trotzdem weiter gerechnet werden?" + platform::CRLF +
                                        "(Die Ergebnisse sind dann möglicherweise falsch!)"),
                  std::string::npos)
            << t;
    }
    sektra2::SpracheEnglisch = false;
}

// With reference 0 the origin moves to the centroid of the polygon, here (1.2, 2.3). The edges at
// z = 2.0 and 2.6 become -0.3 and 0.3, and the first moments of the stored polygon vanish.
TEST_F(GeladeneQuerschnitte, SchwerpunktWirdUrsprung)
{
    sektra2::QuerschnittsListen q;
    VerschobenesRechteck(q, 1.0);
    const std::string pfad = SchreibeDatei("r.qsk", q);
    double zo = 0, zu = 0;
    const int i = Lade(pfad, 0, zo, zu);
    ASSERT_EQ(i, 0);
    const auto& k = sektra2::KSektra2[0];
    const auto w = PolygonWerte(k.Listen);
    EXPECT_NEAR(w.Sy / w.A, 0.0, 1e-12);
    EXPECT_NEAR(w.Sz / w.A, 0.0, 1e-12);
    EXPECT_NEAR(zo, -0.3, 1e-12);
    EXPECT_NEAR(zu, 0.3, 1e-12);
    EXPECT_EQ(k.BPktY, 0.0);
    EXPECT_EQ(k.BPktZ, 0.0);
    // The prestrain plane kz = 1 describes the same strains: Eps0 = zs·kz = 2.3.
    EXPECT_NEAR(k.KGruppeF[0].Eps0, 2.3, 1e-12);
    // Symmetric about the z axis now: no question.
    EXPECT_TRUE(dialoge.Protokoll().empty());
}

// With reference 1 the origin moves to the centroid weighted by stiffness, in which the bars count
// as well as the concrete.
TEST_F(GeladeneQuerschnitte, IdealerSchwerpunktMitStaeben)
{
    sektra2::QuerschnittsListen q;
    VerschobenesRechteck(q);
    const std::string pfad = SchreibeDatei("r.qsk", q);
    double zo = 0, zu = 0;
    // The gross setting leaves the concrete behind the bars in place. With the net area a bar
    // would count only with the difference of the two moduli, and the hand value below would not
    // fit.
    sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] = 0;
    ASSERT_EQ(Lade(pfad, 1, zo, zu), 0);
    // Gross section: 17000·0.24 at z = 2.3 and 200000·6e-4 at z = 2.05.
    const double a = 17000.0 * 0.24, s = 200000.0 * 6e-4;
    // With a = 4080 and s = 120 this gives z = 9630 / 4200 ≈ 2.2929, so the upper edge ends at
    // about -0.2929 instead of the -0.3 of the plain centroid.
    const double z = (a * 2.3 + s * 2.05) / (a + s);
    EXPECT_NEAR(zo, 2.0 - z, 1e-9);
}

// The rejection does not depend on the reference: it also comes with reference 0, for a section
// that is symmetric and centred on the origin.
TEST_F(GeladeneQuerschnitte, OhneStahlAbgelehntUndEntfernt)
{
    sektra2::QuerschnittsListen q;
    const int beton = testquer::Material(q, Beton());
    testquer::Rechteck(q, beton, -0.1, -0.1, 0.1, 0.1);
    testquer::Gruppe(q, -1);
    testquer::Gruppe(q, beton);
    testquer::Punkt(q, 0.0, 0.0, 3.0, 1);
    const std::string pfad = SchreibeDatei("beton.qsk", q);
    double zo = 0, zu = 0;
    EXPECT_EQ(Lade(pfad, 0, zo, zu), -1);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_NE(dialoge.Protokoll()[0].text.find("besteht sowohl das Polygon als auch die Bewehrung aus Beton !"),
              std::string::npos);
    EXPECT_NE(dialoge.Protokoll()[0].text.find(pfad), std::string::npos);
    EXPECT_EQ(sektra2::KSektra2.Count(), 0);
}

// Answering No to the symmetry question gives up the load: it returns -1 and the new section does
// not stay in the list.
TEST_F(GeladeneQuerschnitte, UnsymmetrischNeinGibtMinusEins)
{
    sektra2::QuerschnittsListen q;
    const int beton = testquer::Material(q, Beton());
    const int stahl = testquer::Material(q, Stahl());
    // L shape.
    testquer::Polygon(q, beton, 1, {{0, 0}, {0.4, 0}, {0.4, 0.1}, {0.1, 0.1}, {0.1, 0.5}, {0, 0.5}});
    testquer::Gruppe(q, -1);
    testquer::Gruppe(q, stahl);
    testquer::Punkt(q, 0.05, 0.05, 2.0, 1);
    const std::string pfad = SchreibeDatei("l.qsk", q);
    // A section that is already there shows that refusing the new one leaves the list as it was:
    // the count stays 1, neither 0 nor 2.
    Rechteck30x50();
    double zo = 0, zu = 0;
    dialoge.Antworte(platform::mrNo);
    EXPECT_EQ(Lade(pfad, 0, zo, zu), -1);
    EXPECT_EQ(sektra2::KSektra2.Count(), 1);
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    const std::string& text = dialoge.Protokoll()[0].text;
    // For the unsymmetric section the question also quotes moments, one at a small uniform strain
    // and one at a small curvature, so the user can judge how far it is from symmetry.
    EXPECT_NE(text.find(" kNm bei eps.0 = 0.01 mm/m!"), std::string::npos);
    EXPECT_NE(text.find(" kNm bei k.z = -0.01 mm/m/m!"), std::string::npos);
    EXPECT_EQ(dialoge.Protokoll()[0].knoepfe, platform::Knopf::JaNein);
}

// A file that does not exist gives -1 and leaves neither a section nor points of a half-finished
// load behind.
TEST_F(GeladeneQuerschnitte, FehlendeDateiGibtMinusEins)
{
    double zo = 0, zu = 0;
    EXPECT_EQ(Lade(Datei("fehlt.qsk"), 0, zo, zu), -1);
    EXPECT_EQ(sektra2::KSektra2.Count(), 0);
    EXPECT_EQ(sektra2::DPktF.Count(), 0);
}

// The return value tells whether a section was removed. Indices run from 0 to 2 here, so 3 and -1
// are refused with 0 and change nothing.
TEST_F(GeladeneQuerschnitte, EntfernenUndLeeren)
{
    Rechteck30x50();
    Rechteck30x50(1.0);
    Rechteck30x50(2.0);
    EXPECT_EQ(DestroySektra2Querschnitt(3), 0);
    EXPECT_EQ(DestroySektra2Querschnitt(-1), 0);
    EXPECT_EQ(DestroySektra2Querschnitt(1), 1);
    ASSERT_EQ(sektra2::KSektra2.Count(), 2);
    // Removing index 1 moves the later section up, so the one with phi = 2.0 is now found at 1. An
    // index held from before a removal may thus name another section.
    EXPECT_EQ(sektra2::KSektra2[1].phi, 2.0);
    ClearSektra2QuerschnittF();
    EXPECT_EQ(sektra2::KSektra2.Count(), 0);
    // After clearing, index 0 no longer exists; the copy reports this with 0, where a successful
    // copy returns 1.
    EXPECT_EQ(Copy_KSektra2_to_RTemp(0, 1, 1, 1), 0);
}

// ---- Time-dependent factors ----

class Faktoren : public DienstFixture {};

// The second factor scales the prestrain, and shrinkage is added to the bars: 2.0 · 0.5 - 0.5 =
// 0.5. The prestrain of the concrete polygon is only scaled, 0.3 · 0.5 = 0.15.
TEST_F(Faktoren, VorspannungUndSchwinden)
{
    const int i = Rechteck30x50(0.0, 0.0, Beton(), Stahl(), 2.0, -0.5);
    auto& k = sektra2::KSektra2[i];
    k.KBewGrF[0].Eps0 = 0.7;  // group 0: never scaled, never shrinks
    k.KGruppeF[0].Eps0 = 0.3;
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1.0, 0.5, 1.0), 1);
    EXPECT_DOUBLE_EQ(sektra2::RBewGrF[1].Eps0, 2.0 * 0.5 - 0.5);
    EXPECT_DOUBLE_EQ(sektra2::RBewGrF[0].Eps0, 0.7);
    EXPECT_DOUBLE_EQ(sektra2::RGruppeF[0].Eps0, 0.15);  // concrete: no shrinkage

    // The second copy starts again from the stored section, not from the scaled working values, so
    // zero factors give exactly 0 and group 0 still holds 0.7.
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 0.0, 0.0, 0.0), 1);
    EXPECT_EQ(sektra2::RBewGrF[1].Eps0, 0.0);
    EXPECT_EQ(sektra2::RGruppeF[0].Eps0, 0.0);
    EXPECT_EQ(sektra2::RBewGrF[0].Eps0, 0.7);
    EXPECT_EQ(sektra2::EpsBetonDruck, -3.5);
}

TEST_F(Faktoren, Grenzdehnungen)
{
    const int i = Rechteck30x50(2.0);
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 1.0, 1.0, 1.0), 1);
    EXPECT_DOUBLE_EQ(sektra2::EpsBetonDruck, -10.5);
    EXPECT_DOUBLE_EQ(sektra2::EpsBetonZentrisch, -6.0);
    EXPECT_DOUBLE_EQ(sektra2::EpsStahlZug, 25.0);
    EXPECT_DOUBLE_EQ(sektra2::EpsStahlDruck, -5.0);
    EXPECT_DOUBLE_EQ(sektra2::EpsBetonZug, 100.0);
    // The rectangle is centred on the origin, so the radius is the distance to a corner, about
    // 0.2915.
    EXPECT_DOUBLE_EQ(sektra2::QuerschnittsRadius, std::hypot(0.15, 0.25));
}

// Repaired limits of a parameter block: a section built with unusable limits gets valid ones.
TEST_F(Faktoren, UngueltigeGrenzenRepariert)
{
    double zo, zu;
    const int i = sektra2::CreateRQuerschnitt(0.3, 0.5, 0, 0, 0.05, 0.05, 3, 3, 0, Beton(), Stahl(), "", 0.0, 0.0, 0.0,
                                              0.0, 0.0, 0, 0, 0, 0, 0, 0, &zo, &zu);
    // These are the slots that SchreibeDatei fills for a section file. The replacements for 3 and
    // 9 are both 20, whereas that block holds 25 and 100.
    const auto& r = sektra2::KSektra2[i].kDouble;
    EXPECT_EQ(r[1], -3.5);
    EXPECT_EQ(r[2], -2.0);
    EXPECT_EQ(r[3], 20.0);
    EXPECT_EQ(r[8], -5.0);
    EXPECT_EQ(r[9], 20.0);
}

// A law is held as a function, so the material is built inside the test, after SetUp has reset the
// engine. The name becomes part of the test name and may hold only letters and digits.
struct Gesetz {
    const char* name;
    sektra2::TMaterial (*baue)();
};

// The flag turns the plain linear law into one of a concrete, the kind of material this suite
// stretches.
sektra2::TMaterial Linearbeton()
{
    auto m = testmat::Linear(30000.0);
    m.Beton = true;
    return m;
}
sektra2::TMaterial Parabelbeton() { return testmat::BetonPR(); }
sektra2::TMaterial EC2Beton() { return testmat::BetonEC2(); }
// The points run by rising strain, with a plateau in compression and a falling branch in tension.
// Stretched threefold, the peak at 0.1 lies at 0.3 and the end at 3.0, the last strain tested.
sektra2::TMaterial Tabellenbeton()
{
    return testmat::Tabelle(
        {{-3.5, -17000.0}, {-2.0, -17000.0}, {-0.5, -8000.0}, {0.0, 0.0}, {0.1, 2000.0}, {1.0, 500.0}}, false, true);
}

// This suite takes parameters and does not derive from DienstFixture, so it resets the global
// engine state itself before and after a test.
class Kriechen : public ::testing::TestWithParam<Gesetz> {
protected:
    void SetUp() override { sektra2::SetzeSektra2Zurueck(); }
    void TearDown() override { sektra2::SetzeSektra2Zurueck(); }
};

// φ = 2 with the full time factor stretches the law threefold along the strain axis.
TEST_P(Kriechen, AffineStreckung)
{
    const int i = Rechteck30x50(2.0, 0.0, GetParam().baue());
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 0.0, 0.0, 0.0), 1);
    // This has to be a copy: the next call overwrites RMaterialF[1], and a reference would compare
    // the stretched law with itself.
    const sektra2::TMaterial ohne = sektra2::RMaterialF[1];
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 0.0, 0.0, 1.0), 1);
    const sektra2::TMaterial& mit = sektra2::RMaterialF[1];
    // Both laws are evaluated under the same global tension factor of 1. The stress at -6.0 must
    // then equal the unstretched stress at -2.0.
    sektra2::ZugAbminderung = 1.0;
    for (double e : {-10.0, -9.0, -6.0, -4.5, -3.0, -1.0, -0.2, 0.0, 0.05, 0.2, 1.0, 3.0}) {
        const double erwartet = ohne.Sigma(e / 3.0);
        EXPECT_NEAR(mit.Sigma(e), erwartet, 1e-9 * std::max(1.0, std::fabs(erwartet))) << e;
    }
    // The stiffness falls by the same factor, for the linear law from 30000 to 10000.
    EXPECT_NEAR(mit.EModul, ohne.EModul / 3.0, 1e-9 * ohne.EModul);
}

INSTANTIATE_TEST_SUITE_P(Gesetze, Kriechen,
                         ::testing::Values(Gesetz{"Linear", &Linearbeton}, Gesetz{"Parabel", &Parabelbeton},
                                           Gesetz{"EC2", &EC2Beton}, Gesetz{"Tabelle", &Tabellenbeton}),
                         [](const auto& p) { return std::string(p.param.name); });

// The tension branch shrinks by 1 − a: σ′(ε) = (1 − a)·σ(ε/(1 − a)) in tension.
TEST(Zugast, Abminderung)
{
    // A plain TEST has no fixture, so the reset stands here and again at the end, to keep this
    // section out of later tests.
    sektra2::SetzeSektra2Zurueck();
    const int i = Rechteck30x50(0.0, 0.4, testmat::BetonPR());
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 0.0, 0.0, 0.0), 1);
    // Creep is 0 and the reduction a = 0.4, so only the tension branch may differ between the two
    // copies. At a strain of 0.03 the reduced law must give 0.6 times the original stress at 0.05.
    const sektra2::TMaterial ohne = sektra2::RMaterialF[1];
    ASSERT_EQ(Copy_KSektra2_to_RTemp(i, 0.0, 0.0, 1.0), 1);
    const sektra2::TMaterial& mit = sektra2::RMaterialF[1];
    sektra2::ZugAbminderung = 1.0;
    // The parabola of the tension block (ε2 = 0.1 shrinks to 0.06; the end point is not scaled).
    for (double e : {0.01, 0.03, 0.05})
        EXPECT_NEAR(mit.Sigma(e), 0.6 * ohne.Sigma(e / 0.6), 1e-9) << e;
    // Compression must stay untouched, hence the exact comparison.
    EXPECT_EQ(mit.Sigma(-1.0), ohne.Sigma(-1.0));
    sektra2::SetzeSektra2Zurueck();
}

} // namespace
