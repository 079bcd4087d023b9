#include "Sektra2QuerschnittsAufbau.h"

#include "sektra2/engine/Aussparungsbilanz.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/Sektra2Globals.h"
#include "sektra2/engine/StabPolygone.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using sektra2::QuerschnittsListen;

namespace {

constexpr double Pi = 3.14159265358979323846;

// Materials: 0 a concrete, 1 a steel, 2 another concrete.
void Baustoffe(QuerschnittsListen& q)
{
    testquer::Material(q, testmat::Vorbereitet(testmat::BetonPR()));
    testquer::Material(q, testmat::Vorbereitet(testmat::StahlPR()));
    testquer::Material(q, testmat::Vorbereitet(testmat::Parabel(true, -30000.0, -2.0, 2.0, -30000.0, -3.5)));
    q.Material[0].Name = "C25";
    q.Material[1].Name = "S355";
    q.Material[2].Name = "C45";
}

// A regular n-gon of radius r about the origin, solid (counter-clockwise) or a recess (clockwise).
int Vieleck(QuerschnittsListen& q, int mat, double r, int n, bool voll)
{
    std::vector<std::pair<double, double>> e;
    for (int k = 0; k < n; ++k) {
        const double w = 2.0 * Pi * (voll ? k : n - k) / n;
        e.emplace_back(r * std::cos(w), r * std::sin(w));
    }
    return testquer::Polygon(q, mat, voll ? 1 : 0, e);
}

double VieleckFlaeche(double r, int n) { return 0.5 * n * r * r * std::sin(2.0 * Pi / n); }

// Expected areas (m²) per polygon: taken off a solid one, left free of a recess polygon.
struct BilanzFall {
    const char* name;
    void (*baue)(QuerschnittsListen&);
    std::vector<double> abgezogen, frei;
};

void PrintTo(const BilanzFall& f, std::ostream* os) { *os << f.name; }

// The ring of spun concrete: 24-gons of 0.30 and 0.18 m, both of one concrete.
void Ring(QuerschnittsListen& q)
{
    Baustoffe(q);
    Vieleck(q, 2, 0.30, 24, true);
    Vieleck(q, 2, 0.18, 24, false);
}

// Its outline changed to the other concrete, the recess polygon left.
void RingUmrissGeaendert(QuerschnittsListen& q)
{
    Ring(q);
    q.Gruppe[0].MatNr = 0;
}

// The outline given a prestrain, the recess polygon left without.
void RingVorgedehnt(QuerschnittsListen& q)
{
    Ring(q);
    q.Gruppe[0].Eps0 = 0.5;
}

// A T of one concrete (flange 0.6 × 0.2 above a web 0.2 × 0.5) and a duct 0.1 × 0.2 across the
// joint: half in each.
void TMitDukt(QuerschnittsListen& q)
{
    Baustoffe(q);
    testquer::Rechteck(q, 0, -0.3, 0.0, 0.3, 0.2);
    testquer::Rechteck(q, 0, -0.1, -0.5, 0.1, 0.0);
    testquer::Rechteck(q, 0, -0.05, -0.1, 0.05, 0.1, 0);
}

// A recess 0.2 × 0.1 half beyond its rectangle's edge.
void HalbDraussen(QuerschnittsListen& q)
{
    Baustoffe(q);
    testquer::Rechteck(q, 0, 0.0, 0.0, 0.4, 0.4);
    testquer::Rechteck(q, 0, 0.3, 0.1, 0.5, 0.2, 0);
}

// A steel plate 0.3 × 0.3 with a recess polygon 0.1 × 0.1 refilled by steel of the same values,
// the fill listed first: the recess takes off the plate, not the fill.
void PlatteMitFuellung(QuerschnittsListen& q)
{
    Baustoffe(q);
    testquer::Rechteck(q, 1, 0.1, 0.1, 0.2, 0.2);
    testquer::Rechteck(q, 1, 0.0, 0.0, 0.3, 0.3);
    testquer::Rechteck(q, 1, 0.1, 0.1, 0.2, 0.2, 0);
}

// Two recess polygons 0.2 × 0.2 of one concrete in a rectangle, overlapping by 0.1 × 0.2: the outer
// one (the first by its centroid) takes off the rectangle there, the other finds nothing.
void UeberlappendeAussparungen(QuerschnittsListen& q)
{
    Baustoffe(q);
    testquer::Rechteck(q, 0, 0.0, 0.0, 0.6, 0.4);
    testquer::Rechteck(q, 0, 0.1, 0.1, 0.3, 0.3, 0);
    testquer::Rechteck(q, 0, 0.2, 0.1, 0.4, 0.3, 0);
}

// A recess polygon flush with two edges of its rectangle (a notch at the corner).
void Eckkerbe(QuerschnittsListen& q)
{
    Baustoffe(q);
    testquer::Rechteck(q, 0, 0.0, 0.0, 0.4, 0.6);
    testquer::Rechteck(q, 0, 0.3, 0.4, 0.4, 0.6, 0);
}

// A bow tie (its edges crossing) as a recess polygon in a rectangle: two triangles of 0.01 each.
void Schleife(QuerschnittsListen& q)
{
    Baustoffe(q);
    testquer::Rechteck(q, 0, 0.0, 0.0, 0.4, 0.4);
    testquer::Polygon(q, 0, 0, {{0.1, 0.1}, {0.3, 0.3}, {0.3, 0.1}, {0.1, 0.3}});
}

// The corners k = 0, s, 2·s, … (mod n) of a regular n-gon of radius r about the origin: a star
// whose edges cross where s > 1.
std::vector<std::pair<double, double>> Stern(double r, int n, int s)
{
    std::vector<std::pair<double, double>> e;
    for (int k = 0; k < n; ++k) e.emplace_back(r * std::cos(2.0 * Pi * (k * s % n) / n), r * std::sin(2.0 * Pi * (k * s % n) / n));
    return e;
}

// A star {7/3} of r = 0.3 with a round recess of r = 0.05 in its core (the inner heptagon reaches
// 0.3 · cos(3π/7) = 0.067), and the same recess in two such stars one over the other.
void SternMitKern(QuerschnittsListen& q)
{
    Baustoffe(q);
    testquer::Polygon(q, 0, 1, Stern(0.3, 7, 3));
    Vieleck(q, 0, 0.05, 16, false);
}

void ZweiSterne(QuerschnittsListen& q)
{
    SternMitKern(q);
    testquer::Polygon(q, 0, 1, Stern(0.25, 7, 3));
}

// A core polygon taken off wholly by two recess polygons of its concrete on its outline.
void KernAbgezogen(QuerschnittsListen& q)
{
    Baustoffe(q);
    testquer::Rechteck(q, 0, 0.0, 0.0, 0.4, 0.2);
    testquer::Rechteck(q, 0, 0.0, 0.0, 0.2, 0.2, 0);
    testquer::Rechteck(q, 0, 0.2, 0.0, 0.4, 0.2, 0);
}

class Bilanz : public ::testing::TestWithParam<BilanzFall> {};

TEST_P(Bilanz, FlaechenJePolygon)
{
    const BilanzFall& f = GetParam();
    QuerschnittsListen q;
    f.baue(q);
    const sektra2::Polygonschichten s(q);
    const sektra2::Aussparungsbilanz b = sektra2::BilanzDerAussparungen(q, s);
    ASSERT_EQ(b.Abgezogen.size(), f.abgezogen.size());
    for (std::size_t i = 0; i < f.abgezogen.size(); ++i) {
        EXPECT_NEAR(b.Abgezogen[i], f.abgezogen[i], 1e-12) << "Polygon " << i;
        EXPECT_NEAR(b.Frei[i], f.frei[i], 1e-12) << "Polygon " << i;
        // The point named lies in the free part: in the recess polygon, in no solid one of its values.
        if (f.frei[i] > 0.0) {
            EXPECT_NE(sektra2::WindungUm(q, q.Gruppe[static_cast<int>(i)], b.FreiY[i], b.FreiZ[i]), 0);
            std::vector<int> dort;
            bool umschlossen = false;
            s.Deckende(b.FreiY[i], b.FreiZ[i], dort, umschlossen);
            for (int p : dort) EXPECT_NE(s.Klasse(p), s.Klasse(static_cast<int>(i))) << "Punkt in Polygon " << p;
        }
    }
}

const double Ring24 = VieleckFlaeche(0.18, 24);

INSTANTIATE_TEST_SUITE_P(
    Faelle, Bilanz,
    ::testing::Values(BilanzFall{"Ring", &Ring, {Ring24, 0.0}, {0.0, 0.0}},
                      BilanzFall{"RingUmrissGeaendert", &RingUmrissGeaendert, {0.0, 0.0}, {0.0, Ring24}},
                      BilanzFall{"RingVorgedehnt", &RingVorgedehnt, {0.0, 0.0}, {0.0, Ring24}},
                      BilanzFall{"TMitDukt", &TMitDukt, {0.01, 0.01, 0.0}, {0.0, 0.0, 0.0}},
                      BilanzFall{"HalbDraussen", &HalbDraussen, {0.01, 0.0}, {0.0, 0.01}},
                      BilanzFall{"PlatteMitFuellung", &PlatteMitFuellung, {0.0, 0.01, 0.0}, {0.0, 0.0, 0.0}},
                      BilanzFall{"UeberlappendeAussparungen", &UeberlappendeAussparungen, {0.06, 0.0, 0.0},
                                 {0.0, 0.0, 0.02}},
                      BilanzFall{"Eckkerbe", &Eckkerbe, {0.02, 0.0}, {0.0, 0.0}},
                      BilanzFall{"Schleife", &Schleife, {0.02, 0.0}, {0.0, 0.0}},
                      BilanzFall{"KernAbgezogen", &KernAbgezogen, {0.08, 0.0, 0.0}, {0.0, 0.0, 0.0}},
                      BilanzFall{"SternMitKern", &SternMitKern, {VieleckFlaeche(0.05, 16), 0.0}, {0.0, 0.0}},
                      BilanzFall{"ZweiSterne", &ZweiSterne, {VieleckFlaeche(0.05, 16), 0.0, 0.0}, {0.0, 0.0, 0.0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Tiny and huge sections (every coordinate times s) balance as the section of metres, by s²; a
// recess polygon with a corner of no number is named by the geometry's check and balanced as
// nothing, without a line of its own.
TEST(BilanzSkaliert, MassstabUndKeineZahl)
{
    for (const double s : {1e-4, 1e4}) {
        for (const BilanzFall& f : {BilanzFall{"TMitDukt", &TMitDukt, {0.01, 0.01, 0.0}, {0.0, 0.0, 0.0}},
                                    BilanzFall{"HalbDraussen", &HalbDraussen, {0.01, 0.0}, {0.0, 0.01}}}) {
            SCOPED_TRACE(std::string(f.name) + " s = " + std::to_string(s));
            QuerschnittsListen q;
            f.baue(q);
            for (const auto& p : q.Pkt) {
                p->yReal *= s;
                p->zReal *= s;
            }
            const sektra2::Aussparungsbilanz b = sektra2::BilanzDerAussparungen(q, sektra2::Polygonschichten(q));
            for (std::size_t i = 0; i < f.abgezogen.size(); ++i) {
                EXPECT_NEAR(b.Abgezogen[i], f.abgezogen[i] * s * s, 1e-12 * s * s) << i;
                EXPECT_NEAR(b.Frei[i], f.frei[i] * s * s, 1e-12 * s * s) << i;
            }
            EXPECT_EQ(sektra2::Aussparungsmaengel(q).empty(), f.frei.back() == 0.0);
        }
    }
    QuerschnittsListen q;
    TMitDukt(q);
    q.Pkt[q.Gruppe[2].NrPkt[1]].yReal = std::nan("");
    EXPECT_THAT(sektra2::Geometriemaengel(q), ::testing::HasSubstr("ist keine endliche Zahl"));
    EXPECT_EQ(sektra2::Aussparungsmaengel(q), "");
    const sektra2::Aussparungsbilanz b = sektra2::BilanzDerAussparungen(q, sektra2::Polygonschichten(q));
    EXPECT_EQ(b.Abgezogen, (std::vector<double>{0.0, 0.0, 0.0}));
}

// The check names a recess polygon that takes off what is not under it, what it carries and what
// lies there, in both languages; a recess polygon of its polygon's values passes.
TEST(AussparungspolygonMaengel, NenntPolygonWerteUndWasDortLiegt)
{
    QuerschnittsListen ring;
    Ring(ring);
    EXPECT_EQ(sektra2::Aussparungsmaengel(ring), "");

    QuerschnittsListen q;
    RingUmrissGeaendert(q);
    using ::testing::HasSubstr;
    const std::string z = sektra2::Aussparungsmaengel(q);
    EXPECT_THAT(z, ::testing::StartsWith("   Aussparungspolygon Nr. 2 (C45) liegt nicht ganz in Polygonen seines "
                                         "Baustoffs und seiner Vordehnung: bei y = "));
    EXPECT_THAT(z, HasSubstr(" liegt Polygon Nr. 1 (C25).\r\n"));

    QuerschnittsListen v;
    RingVorgedehnt(v);
    sektra2::SpracheEnglisch = true;
    const std::string e = sektra2::Aussparungsmaengel(v);
    sektra2::SpracheEnglisch = false;
    EXPECT_THAT(e, ::testing::StartsWith("   Recess polygon No. 2 (C45) does not lie wholly in polygons of its "
                                         "material and prestrain: at y = "));
    EXPECT_THAT(e, HasSubstr(" lies polygon No. 1 (C45, prestrain eps.0 = 0.5 mm/m, k.y = 0, k.z = 0 mm/m/m).\r\n"));

    QuerschnittsListen d;
    HalbDraussen(d);
    EXPECT_THAT(sektra2::Aussparungsmaengel(d), HasSubstr("bei y = 0,45 m, z = 0,15 m liegt kein Baustoff.\r\n"));
}

// The holes of a polygon may take off its area less what the recess polygons of its values take off
// it, by the part that lies in it: a duct across two polygons counts half against each; a recess
// polygon cut from a plate counts nothing against the fill inside it, whatever the order.
TEST(AussparungspolygonMaengel, GrenzeDerLoecherJePolygon)
{
    struct Fall {
        const char* name;
        void (*baue)(QuerschnittsListen&);
        double y, z;
        int mat;
        double flaeche;  // cm², the hole's
        const char* fehler;
    };
    const Fall faelle[] = {
        // The web 0.2 × 0.5 less half the duct: 900 cm².
        {"Steg_an_der_Grenze", &TMitDukt, 0.0, -0.3, 0, -900.0, ""},
        {"Steg_darueber", &TMitDukt, 0.0, -0.3, 0, -900.5,
         "Polygon Nr. 2: Aussparungen = 900,5 cm² sind größer als seine Fläche ohne Aussparungspolygone = 900 cm²"},
        // The flange 0.6 × 0.2 less half the duct: 1100 cm².
        {"Flansch_an_der_Grenze", &TMitDukt, 0.2, 0.1, 0, -1100.0, ""},
        {"Fuellung_zuerst", &PlatteMitFuellung, 0.15, 0.15, 1, -5.0, ""},
        {"Fuellung_ganz", &PlatteMitFuellung, 0.15, 0.15, 1, -100.0, ""},
        {"Fuellung_darueber", &PlatteMitFuellung, 0.15, 0.15, 1, -101.0,
         "Polygon Nr. 1: Aussparungen = 101 cm² sind größer als seine Fläche = 100 cm²"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QuerschnittsListen q;
        f.baue(q);
        testquer::Gruppe(q, -1);
        testquer::Punkt(q, f.y, f.z, f.flaeche, testquer::Gruppe(q, f.mat));
        const std::string z = sektra2::Aussparungsmaengel(q);
        EXPECT_EQ(z, *f.fehler ? "   " + std::string(f.fehler) + ".\r\n" : std::string());
    }
}

// A recess polygon reaching d beyond the edge of its rectangle (0.4 × 0.4) along 0.1 m of it,
// on the straight edge y = 0.4 or on the sloped edge of a trapezoid; free: 0.1·d or 0.2236·d. It
// is refused where a point of its free part lies farther than the tolerance (1e-7 m) from the
// sides of that part: from an overhang of 2e-7 m on, the rounding of both outlines.
struct Ueberstand {
    double d;
    bool schraeg, abgelehnt;
};

void PrintTo(const Ueberstand& f, std::ostream* os) { *os << (f.schraeg ? "schraeg " : "gerade ") << f.d; }

class Toleranz : public ::testing::TestWithParam<Ueberstand> {};

TEST_P(Toleranz, FreierSaumWirdAbgelehntAbDerToleranz)
{
    const Ueberstand& f = GetParam();
    QuerschnittsListen q;
    Baustoffe(q);
    double frei = 0.0;
    if (!f.schraeg) {
        testquer::Rechteck(q, 0, 0.0, 0.0, 0.4, 0.4);
        testquer::Rechteck(q, 0, 0.3, 0.1, 0.4 + f.d, 0.2, 0);
        frei = 0.1 * f.d;
    } else {
        // The sloped edge from (0.4, 0) to (0.6, 0.4), its outer normal (2, −1)/√5; the recess's side
        // parallel to it from z = 0.1 to 0.3, shifted out by d.
        testquer::Polygon(q, 0, 1, {{0.0, 0.0}, {0.4, 0.0}, {0.6, 0.4}, {0.0, 0.4}});
        const double ny = 2.0 / std::sqrt(5.0) * f.d, nz = -1.0 / std::sqrt(5.0) * f.d;
        testquer::Polygon(q, 0, 0, {{0.2, 0.1}, {0.2, 0.3}, {0.55 + ny, 0.3 + nz}, {0.45 + ny, 0.1 + nz}});
        frei = std::sqrt(0.05) * f.d;
    }
    const sektra2::Polygonschichten s(q);
    const sektra2::Aussparungsbilanz b = sektra2::BilanzDerAussparungen(q, s);
    EXPECT_NEAR(b.Frei[1], frei, 1e-17 + 1e-6 * frei);
    const std::string z = sektra2::Aussparungsmaengel(q);
    EXPECT_EQ(!z.empty(), f.abgelehnt) << z;
    if (!f.abgelehnt) return;
    EXPECT_THAT(z, ::testing::EndsWith(" liegt kein Baustoff.\r\n"));
    // The point named lies in the middle of the free seam, in the recess polygon and outside the
    // rectangle, at least a quarter of d from both.
    EXPECT_NE(sektra2::WindungUm(q, q.Gruppe[1], b.FreiY[1], b.FreiZ[1]), 0);
    EXPECT_EQ(sektra2::WindungUm(q, q.Gruppe[0], b.FreiY[1], b.FreiZ[1]), 0);
    const double abstand = f.schraeg ? (2.0 * (b.FreiY[1] - 0.4) - b.FreiZ[1]) / std::sqrt(5.0) : b.FreiY[1] - 0.4;
    EXPECT_NEAR(abstand, f.d / 2.0, f.d / 4.0);
}

INSTANTIATE_TEST_SUITE_P(Ueberstaende, Toleranz,
                         ::testing::Values(Ueberstand{1e-12, false, false}, Ueberstand{1e-9, false, false},
                                           Ueberstand{1e-8, false, false}, Ueberstand{1e-7, false, false},
                                           Ueberstand{1e-6, false, true}, Ueberstand{1e-5, false, true},
                                           Ueberstand{1e-4, false, true}, Ueberstand{1e-12, true, false},
                                           Ueberstand{1e-9, true, false}, Ueberstand{1e-8, true, false},
                                           Ueberstand{1e-7, true, false}, Ueberstand{1e-6, true, true},
                                           Ueberstand{1e-5, true, true}, Ueberstand{1e-4, true, true}),
                         [](const auto& i) {
                             return std::string(i.param.schraeg ? "Schraeg_" : "Gerade_") + "1e_" +
                                    std::to_string(static_cast<int>(std::lround(std::log10(i.param.d)))).substr(1);
                         });

// A notch of a circle of 16 corners (r = 0.3) through two of its corners as typed to 7 decimals:
// (0.2771639, 0.114805) lies 3.4e-8 m outside the circle, so a sliver of the notch lies outside
// it; the notch is accepted.
TEST(AussparungspolygonMaengel, KerbeDurchGerundeteKreisecken)
{
    QuerschnittsListen q;
    Baustoffe(q);
    Vieleck(q, 0, 0.3, 16, true);
    testquer::Polygon(q, 0, 0, {{0.15, 0.1}, {0.212132, 0.212132}, {0.2771639, 0.114805}});
    const sektra2::Aussparungsbilanz b = sektra2::BilanzDerAussparungen(q, sektra2::Polygonschichten(q));
    EXPECT_GT(b.Frei[1], 1e-11);
    EXPECT_EQ(sektra2::Aussparungsmaengel(q), "");
}

// A solid polygon that the recess polygons of its values take off wholly is refused, naming them;
// one that keeps a strip of 0.1 mm, or one refilled, is not.
TEST(AussparungspolygonMaengel, GanzAbgezogenesPolygon)
{
    struct Fall {
        const char* name;
        std::vector<std::array<double, 4>> aussparungen;
        bool fuellung;
        const char* de;
        const char* en;
    };
    const Fall faelle[] = {
        {"Eine", {{0.0, 0.0, 0.4, 0.2}}, false,
         "Polygon Nr. 1 (C25) wird vom Aussparungspolygon Nr. 2 seines Baustoffs und seiner Vordehnung ganz "
         "abgezogen: von ihm bleibt kein Baustoff",
         "Polygon No. 1 (C25) is wholly taken off by recess polygon No. 2 of its material and prestrain: no "
         "material of it is left"},
        {"Zwei", {{0.0, 0.0, 0.2, 0.2}, {0.2, 0.0, 0.4, 0.2}}, false,
         "Polygon Nr. 1 (C25) wird von den Aussparungspolygonen Nr. 2 und 3 seines Baustoffs und seiner Vordehnung "
         "ganz abgezogen: von ihm bleibt kein Baustoff",
         "Polygon No. 1 (C25) is wholly taken off by recess polygons No. 2 and 3 of its material and prestrain: no "
         "material of it is left"},
        {"Streifen_bleibt", {{0.0, 0.0, 0.4, 0.1999}}, false, "", ""},
        {"Gefuellt", {{0.0, 0.0, 0.4, 0.2}}, true, "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QuerschnittsListen q;
        Baustoffe(q);
        testquer::Rechteck(q, 0, 0.0, 0.0, 0.4, 0.2);
        for (const auto& a : f.aussparungen) testquer::Rechteck(q, 0, a[0], a[1], a[2], a[3], 0);
        if (f.fuellung) testquer::Rechteck(q, 0, -0.1, -0.1, 0.5, 0.3);
        const std::string z = sektra2::Aussparungsmaengel(q);
        EXPECT_EQ(z, *f.de ? "   " + std::string(f.de) + ".\r\n" : std::string());
        sektra2::SpracheEnglisch = true;
        const std::string e = sektra2::Aussparungsmaengel(q);
        sektra2::SpracheEnglisch = false;
        EXPECT_EQ(e, *f.en ? "   " + std::string(f.en) + ".\r\n" : std::string());
    }
}

// Two stars {41/20} of the first concrete, one turned, under one round recess of r = 0.2: their
// edges cross some thousands of times under it; beside them a rectangle of the other concrete with a
// recess of its own, where no edges cross.
void SterneUnterAussparung(QuerschnittsListen& q)
{
    Baustoffe(q);
    testquer::Polygon(q, 0, 1, Stern(0.3, 41, 20));
    std::vector<std::pair<double, double>> e = Stern(0.25, 41, 20);
    for (auto& [y, z] : e) std::tie(y, z) = std::make_pair(0.8 * y - 0.6 * z + 0.01, 0.6 * y + 0.8 * z);
    testquer::Polygon(q, 0, 1, e);
    Vieleck(q, 0, 0.2, 16, false);
    testquer::Rechteck(q, 2, 1.0, 0.0, 1.4, 0.4);
    testquer::Rechteck(q, 2, 1.1, 0.1, 1.3, 0.3, 0);
}

void ErwarteGleich(const sektra2::Aussparungsbilanz& b, const sektra2::Aussparungsbilanz& b0)
{
    EXPECT_EQ(b.Abgezogen, b0.Abgezogen);
    EXPECT_EQ(b.Frei, b0.Frei);
    EXPECT_EQ(b.FreiAbstand, b0.FreiAbstand);
    ASSERT_EQ(b.Abzuege.size(), b0.Abzuege.size());
    for (std::size_t i = 0; i < b.Abzuege.size(); ++i) {
        EXPECT_EQ(b.Abzuege[i].Aussparung, b0.Abzuege[i].Aussparung);
        EXPECT_EQ(b.Abzuege[i].Polygon, b0.Abzuege[i].Polygon);
        EXPECT_EQ(b.Abzuege[i].Flaeche, b0.Abzuege[i].Flaeche);
    }
    EXPECT_TRUE(b.Unentschieden.empty());
}

// Up to the bound of crossings a section is balanced as without it: the bow tie's diagonals cross
// once; at a bound of one it is balanced all the same, at none its class is undecided.
TEST(Kreuzungsgrenze, BisZurGrenzeGleicheBilanz)
{
    for (auto baue : {&Schleife, &SterneUnterAussparung}) {
        QuerschnittsListen q;
        baue(q);
        const sektra2::Polygonschichten s(q);
        const sektra2::Aussparungsbilanz b0 = sektra2::BilanzDerAussparungen(q, s);
        EXPECT_TRUE(b0.Unentschieden.empty());
        if (baue == &Schleife) EXPECT_EQ(b0.Kreuzungen, 1);
        else EXPECT_GT(b0.Kreuzungen, 1000);
        const sektra2::Aussparungsbilanz b = sektra2::BilanzDerAussparungen(q, s, b0.Kreuzungen);
        EXPECT_EQ(b.Kreuzungen, b0.Kreuzungen);
        ErwarteGleich(b, b0);
        EXPECT_EQ(sektra2::Aussparungsmaengel(q, b0.Kreuzungen), sektra2::Aussparungsmaengel(q));
    }
    QuerschnittsListen q;
    Schleife(q);
    const sektra2::Aussparungsbilanz b = sektra2::BilanzDerAussparungen(q, sektra2::Polygonschichten(q), 0);
    EXPECT_EQ(b.Unentschieden, std::vector<int>{1});
    EXPECT_EQ(b.Abgezogen, (std::vector<double>{0.0, 0.0}));
    EXPECT_TRUE(b.Abzuege.empty());
}

// Beyond the bound the sweep leaves the class of the stars undecided (nothing of it balanced, no
// pair of its recess polygon listed), the check refuses its recess polygon with one line in either
// language; the rectangle's class, without crossings, is balanced all the same.
TEST(Kreuzungsgrenze, UeberDerGrenzeAbgelehnt)
{
    QuerschnittsListen q;
    SterneUnterAussparung(q);
    const sektra2::Polygonschichten s(q);
    sektra2::Aussparungsbilanz b = sektra2::BilanzDerAussparungen(q, s, 1000);
    EXPECT_EQ(b.Kreuzungen, 1000);
    EXPECT_EQ(b.Unentschieden, std::vector<int>{2});
    ASSERT_EQ(b.Abgezogen.size(), 5u);
    EXPECT_NEAR(b.Abgezogen[3], 0.04, 1e-15);
    b.Abgezogen[3] = 0.0;
    EXPECT_EQ(b.Abgezogen, (std::vector<double>(5, 0.0)));
    EXPECT_EQ(b.Frei, (std::vector<double>(5, 0.0)));
    ASSERT_EQ(b.Abzuege.size(), 1u);
    EXPECT_EQ(b.Abzuege[0].Aussparung, 4);
    EXPECT_EQ(b.Abzuege[0].Polygon, 3);

    EXPECT_EQ(sektra2::Aussparungsmaengel(q, 1000),
              "   Aussparungspolygon Nr. 3 (C25) liegt über zu vielen sich kreuzenden Kanten (mehr als 1.000 "
              "Kreuzungen im Querschnitt), um zu prüfen, was es abzieht: Polygone, die sich selbst oder einander so "
              "oft kreuzen, bitte in einfache Polygone zerlegen.\r\n");
    sektra2::SpracheEnglisch = true;
    const std::string e = sektra2::Aussparungsmaengel(q, 1000);
    sektra2::SpracheEnglisch = false;
    EXPECT_EQ(e, "   Recess polygon No. 3 (C25) lies over too many crossing edges (more than 1,000 crossings in the "
                 "section) to check what it takes off: please split polygons that cross themselves or each other so "
                 "often into simple polygons.\r\n");
}

// The same section in every order of its polygons gives the same hole, the same balance (what
// each recess polygon takes off each solid one) and the same verdict, the polygons matched by
// their corners.
TEST(AussparungspolygonMaengel, JedeReihenfolgeGleich)
{
    for (auto baue : {&PlatteMitFuellung, &TMitDukt, &UeberlappendeAussparungen, &RingUmrissGeaendert, &Schleife,
                      &ZweiSterne, &KernAbgezogen}) {
        QuerschnittsListen q;
        baue(q);
        testquer::Gruppe(q, -1);
        testquer::Punkt(q, 0.15, 0.15, -5.0, testquer::Gruppe(q, 1));
        const int n = q.Gruppe.Count();
        std::vector<int> folge(static_cast<std::size_t>(n));
        std::iota(folge.begin(), folge.end(), 0);
        const sektra2::Aussparungsbilanz b0 = sektra2::BilanzDerAussparungen(q, sektra2::Polygonschichten(q));
        const int loch0 = sektra2::Loecher(q, sektra2::Polygonschichten(q)).back().Polygon;
        const bool gut0 = sektra2::Aussparungsmaengel(q).empty();
        do {
            QuerschnittsListen p;
            for (const auto& m : q.Material) testquer::Material(p, *m);
            for (const auto& pkt : q.Pkt) p.Pkt.Add() = *pkt;
            for (const auto& g : q.BewGr) p.BewGr.Add() = *g;
            for (int i : folge) p.Gruppe.Add() = q.Gruppe[i];
            const sektra2::Aussparungsbilanz b = sektra2::BilanzDerAussparungen(p, sektra2::Polygonschichten(p));
            for (int i = 0; i < n; ++i) {
                const auto alt = static_cast<std::size_t>(folge[static_cast<std::size_t>(i)]);
                EXPECT_NEAR(b.Abgezogen[static_cast<std::size_t>(i)], b0.Abgezogen[alt], 1e-12);
                EXPECT_NEAR(b.Frei[static_cast<std::size_t>(i)], b0.Frei[alt], 1e-12);
            }
            ASSERT_EQ(b.Abzuege.size(), b0.Abzuege.size());
            for (const auto& a : b.Abzuege) {
                const int aus = folge[static_cast<std::size_t>(a.Aussparung)], voll = folge[static_cast<std::size_t>(a.Polygon)];
                const auto gleich = std::find_if(b0.Abzuege.begin(), b0.Abzuege.end(),
                                                 [&](const auto& c) { return c.Aussparung == aus && c.Polygon == voll; });
                ASSERT_NE(gleich, b0.Abzuege.end());
                EXPECT_NEAR(a.Flaeche, gleich->Flaeche, 1e-12);
            }
            const int loch = sektra2::Loecher(p, sektra2::Polygonschichten(p)).back().Polygon;
            EXPECT_EQ(loch < 0 ? -1 : folge[static_cast<std::size_t>(loch)], loch0);
            EXPECT_EQ(sektra2::Aussparungsmaengel(p).empty(), gut0);
        } while (std::next_permutation(folge.begin(), folge.end()));
    }
}

} // namespace
