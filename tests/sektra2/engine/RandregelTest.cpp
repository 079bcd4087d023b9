// The material at a point on edges and corners: every sector around the point that the edges
// through it divide is judged beside the point, and the solid polygons covering any sector cover
// the point (Polygonschichten::Deckende), in every listing order of the polygons; the holes
// (Loecher) and the net area's bars (BestimmeStabPolygone) read the same.
#include "Sektra2QuerschnittsAufbau.h"

#include "sektra2/engine/Polygonschichten.h"
#include "sektra2/engine/StabPolygone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

using sektra2::QuerschnittsListen;
using sektra2::Lochlage;

namespace {

// Materials: 0 a concrete C25, 1 a steel, 2 a concrete C45.
void Baustoffe(QuerschnittsListen& q)
{
    testquer::Material(q, testmat::Vorbereitet(testmat::BetonPR()));
    testquer::Material(q, testmat::Vorbereitet(testmat::StahlPR()));
    testquer::Material(q, testmat::Vorbereitet(testmat::Parabel(true, -45000.0, -2.0, 2.0, -45000.0, -3.5)));
}

int Voll(QuerschnittsListen& q, int mat, double y0, double z0, double y1, double z1)
{
    return testquer::Rechteck(q, mat, y0, z0, y1, z1);
}
int Aus(QuerschnittsListen& q, int mat, double y0, double z0, double y1, double z1)
{
    return testquer::Rechteck(q, mat, y0, z0, y1, z1, 0);
}

// A plate 1 × 1 with a recess 0.5 × 0.5 in its middle.
void PlatteMitAussparung(QuerschnittsListen& q)
{
    Baustoffe(q);
    Voll(q, 0, 0.0, 0.0, 1.0, 1.0);
    Aus(q, 0, 0.25, 0.25, 0.75, 0.75);
}

// A steel tube (0, its recess 1) filled with concrete (2).
void GefuelltesRohr(QuerschnittsListen& q)
{
    Baustoffe(q);
    Voll(q, 1, 0.0, 0.0, 0.4, 0.4);
    Aus(q, 1, 0.02, 0.02, 0.38, 0.38);
    Voll(q, 0, 0.02, 0.02, 0.38, 0.38);
}

// Two halves of one concrete joined at y = 0 under one void across the joint.
void HalbenUnterHohlraum(QuerschnittsListen& q)
{
    Baustoffe(q);
    Voll(q, 0, -1.0, 0.0, 0.0, 1.0);
    Voll(q, 0, 0.0, 0.0, 1.0, 1.0);
    Aus(q, 0, -0.5, 0.25, 0.5, 0.75);
}

// One plate, a void of two recess rectangles sharing the edge y = 1.
void ZweiAussparungenEinHohlraum(QuerschnittsListen& q)
{
    Baustoffe(q);
    Voll(q, 0, 0.0, 0.0, 2.0, 1.0);
    Aus(q, 0, 0.5, 0.25, 1.0, 0.75);
    Aus(q, 0, 1.0, 0.25, 1.5, 0.75);
}

// A box drawn as a half and mirrored: each half solid with its half of the cell.
void GespiegelterKasten(QuerschnittsListen& q, int rechts)
{
    Baustoffe(q);
    Voll(q, 0, -1.0, 0.0, 0.0, 1.0);
    Aus(q, 0, -0.5, 0.25, 0.0, 0.75);
    Voll(q, rechts, 0.0, 0.0, 1.0, 1.0);
    Aus(q, rechts, 0.0, 0.25, 0.5, 0.75);
}
void KastenGespiegelt(QuerschnittsListen& q) { GespiegelterKasten(q, 0); }
// The halves C25 | C45, the void split at the joint.
void KastenC25C45(QuerschnittsListen& q) { GespiegelterKasten(q, 2); }

// A void of four recess squares meeting at (1, 1).
void VierAussparungen(QuerschnittsListen& q)
{
    Baustoffe(q);
    Voll(q, 0, 0.0, 0.0, 2.0, 2.0);
    Aus(q, 0, 0.5, 0.5, 1.0, 1.0);
    Aus(q, 0, 1.0, 0.5, 1.5, 1.0);
    Aus(q, 0, 0.5, 1.0, 1.0, 1.5);
    Aus(q, 0, 1.0, 1.0, 1.5, 1.5);
}

// Halves of prestrain 0 and 1.2e-5 mm/m, a recess of 0.6e-5 across their joint: one class by the
// chain of values.
void VordehnungsKette(QuerschnittsListen& q)
{
    Baustoffe(q);
    Voll(q, 0, 0.0, 0.0, 1.0, 1.0);
    q.Gruppe[Voll(q, 0, 1.0, 0.0, 2.0, 1.0)].Eps0 = 1.2e-5;
    q.Gruppe[Aus(q, 0, 0.5, 0.25, 1.5, 0.75)].Eps0 = 0.6e-5;
}

// What lies at a point: the solid polygons (as built) covering it, and what a hole of a group of
// material `gruppe` there is (its polygon as built, −1 for none).
struct Fall {
    const char* name;
    void (*baue)(QuerschnittsListen&);
    double y, z;
    std::vector<int> deckende;
    int gruppe;
    int loch;
    Lochlage lage;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// The solid polygons covering (y, z).
std::vector<int> Am(const sektra2::Polygonschichten& s, double y, double z)
{
    std::vector<int> d;
    bool umschlossen = false;
    s.Deckende(y, z, d, umschlossen);
    return d;
}

class Randregel : public ::testing::TestWithParam<Fall> {};

TEST_P(Randregel, JedeReihenfolge)
{
    const Fall& f = GetParam();
    QuerschnittsListen gebaut;
    f.baue(gebaut);
    for (const std::vector<int>& o : testquer::Reihenfolgen(gebaut.Gruppe.Count())) {
        SCOPED_TRACE(::testing::PrintToString(o));
        QuerschnittsListen q;
        f.baue(q);
        testquer::Ordne(q, o);
        testquer::Gruppe(q, -1);
        const int stab = testquer::Punkt(q, f.y, f.z, 2.0, testquer::Gruppe(q, 1));
        const int loch = testquer::Punkt(q, f.y, f.z, -2.0, testquer::Gruppe(q, f.gruppe));
        const sektra2::Polygonschichten s(q);
        std::vector<int> deckende = Am(s, f.y, f.z);
        for (int& d : deckende) d = o[static_cast<std::size_t>(d)];
        std::sort(deckende.begin(), deckende.end());
        EXPECT_EQ(deckende, f.deckende);

        const sektra2::Loch l = sektra2::Loecher(q, s)[static_cast<std::size_t>(loch)];
        EXPECT_EQ(l.Polygon < 0 ? -1 : o[static_cast<std::size_t>(l.Polygon)], f.loch);
        EXPECT_EQ(l.Lage, f.lage);

        // The net area's bar, alone at its place once the hole has gone: a polygon of those
        // covering it, none where none does.
        q.Pkt[loch].yReal = f.y + 10.0;
        std::vector<int> stabPolygon;
        sektra2::BestimmeStabPolygone(q, stabPolygon);
        const int am = sektra2::SuchePolygonAmPunkt(q, f.y, f.z);
        if (f.deckende.empty()) {
            EXPECT_EQ(am, -1);
        } else {
            ASSERT_GE(am, 0);
            const int gebaut = o[static_cast<std::size_t>(am)];
            EXPECT_NE(std::find(f.deckende.begin(), f.deckende.end(), gebaut), f.deckende.end());
        }
        // A bar on a corner shares its place with the corner's point: no lone bar.
        const bool allein = std::none_of(q.Pkt.begin(), q.Pkt.end(), [&](const auto& a) {
            return a.get() != &q.Pkt[stab] && std::fabs(a->yReal - f.y) < 1e-5 && std::fabs(a->zReal - f.z) < 1e-5;
        });
        EXPECT_EQ(stabPolygon[static_cast<std::size_t>(stab)], allein ? am : -1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Randregel,
    ::testing::Values(
        Fall{"AussenkanteDerPlatte", PlatteMitAussparung, 1.0, 0.5, {0}, 0, 0, Lochlage::ImPolygon},
        Fall{"AussenEcke", PlatteMitAussparung, 1.0, 1.0, {0}, 0, 0, Lochlage::ImPolygon},
        Fall{"KanteDerAussparung", PlatteMitAussparung, 0.25, 0.5, {0}, 0, 0, Lochlage::ImPolygon},
        Fall{"EckeDerAussparung", PlatteMitAussparung, 0.75, 0.75, {0}, 0, 0, Lochlage::ImPolygon},
        Fall{"InDerAussparung", PlatteMitAussparung, 0.5, 0.5, {}, 0, -1, Lochlage::InAussparung},
        // A bolt hole on the tube's inner face lies in the wall.
        Fall{"RohrInnenflaeche", GefuelltesRohr, 0.02, 0.2, {0, 2}, 1, 0, Lochlage::ImPolygon},
        Fall{"RohrInnenflaecheBetonloch", GefuelltesRohr, 0.02, 0.2, {0, 2}, 0, 2, Lochlage::ImPolygon},
        Fall{"RohrInnenecke", GefuelltesRohr, 0.38, 0.38, {0, 2}, 1, 0, Lochlage::ImPolygon},
        // The joint of two halves under one void: no material.
        Fall{"FugeImHohlraum", HalbenUnterHohlraum, 0.0, 0.5, {}, 0, -1, Lochlage::InAussparung},
        Fall{"FugeAmHohlraumrand", HalbenUnterHohlraum, 0.0, 0.75, {0, 1}, 0, 1, Lochlage::ImPolygon},
        Fall{"FugeNebenDemHohlraum", HalbenUnterHohlraum, 0.0, 0.1, {0, 1}, 0, 1, Lochlage::ImPolygon},
        Fall{"FugeAmAussenrand", HalbenUnterHohlraum, 0.0, 1.0, {0, 1}, 0, 1, Lochlage::ImPolygon},
        // The shared edge of two recess polygons forming one void: no material; on the void's
        // edge where they meet: the plate.
        Fall{"GemeinsameKanteZweierAussparungen", ZweiAussparungenEinHohlraum, 1.0, 0.5, {}, 0, -1,
             Lochlage::InAussparung},
        Fall{"GemeinsameEckeZweierAussparungen", ZweiAussparungenEinHohlraum, 1.0, 0.75, {0}, 0, 0,
             Lochlage::ImPolygon},
        // The centre line of a box drawn as a half and mirrored: none inside the cell.
        Fall{"MittellinieImKasten", KastenGespiegelt, 0.0, 0.5, {}, 0, -1, Lochlage::InAussparung},
        Fall{"MittellinieAnDerZellecke", KastenGespiegelt, 0.0, 0.25, {0, 2}, 0, 2, Lochlage::ImPolygon},
        Fall{"MittellinieImSteg", KastenGespiegelt, 0.0, 0.1, {0, 2}, 0, 2, Lochlage::ImPolygon},
        Fall{"C25C45InDerZelle", KastenC25C45, 0.0, 0.5, {}, 0, -1, Lochlage::InAussparung},
        Fall{"C25C45ImSteg", KastenC25C45, 0.0, 0.1, {0, 2}, 1, -1, Lochlage::Mehrdeutig},
        Fall{"C25C45ImStegC45Loch", KastenC25C45, 0.0, 0.1, {0, 2}, 2, 2, Lochlage::ImPolygon},
        Fall{"VierAussparungenMitte", VierAussparungen, 1.0, 1.0, {}, 0, -1, Lochlage::InAussparung},
        Fall{"VierAussparungenKante", VierAussparungen, 1.0, 0.75, {}, 0, -1, Lochlage::InAussparung},
        Fall{"VierAussparungenRandmitte", VierAussparungen, 1.0, 0.5, {0}, 0, 0, Lochlage::ImPolygon},
        Fall{"VordehnungsketteLinks", VordehnungsKette, 0.7, 0.5, {}, 0, -1, Lochlage::InAussparung},
        Fall{"VordehnungsketteRechts", VordehnungsKette, 1.3, 0.5, {}, 0, -1, Lochlage::InAussparung},
        Fall{"VordehnungsketteFuge", VordehnungsKette, 1.0, 0.5, {}, 0, -1, Lochlage::InAussparung}),
    [](const auto& i) { return std::string(i.param.name); });

// Corners typed at 7 decimals (what the program shows) give the answers of the exact corners: a
// round column of two half discs of radius 0.3 (16 corners), joined on z = 0, under one void of
// radius 0.2, and two halves joined on a sloped edge under a void across it.
double Getippt(double x) { return std::round(x * 1e7) / 1e7; }

void RundeHalben(QuerschnittsListen& q, bool getippt)
{
    Baustoffe(q);
    auto ecke = [&](double r, int k) {
        const double w = k * std::numbers::pi / 8.0;
        const double y = r * std::cos(w), z = r * std::sin(w);
        return getippt ? std::pair{Getippt(y), Getippt(z)} : std::pair{y, z};
    };
    for (const int von : {0, 8}) {
        std::vector<std::pair<double, double>> e;
        for (int k = von; k <= von + 8; ++k) e.push_back(ecke(0.3, k));
        testquer::Polygon(q, 0, 1, e);
    }
    std::vector<std::pair<double, double>> e;
    for (int k = 16; k > 0; --k) e.push_back(ecke(0.2, k));
    testquer::Polygon(q, 0, 0, e);
}

void SchraegeHalben(QuerschnittsListen& q, bool getippt)
{
    Baustoffe(q);
    // The joint from (0, 0) to (2/3, 2/7).
    const double ye = getippt ? Getippt(2.0 / 3.0) : 2.0 / 3.0, ze = getippt ? Getippt(2.0 / 7.0) : 2.0 / 7.0;
    testquer::Polygon(q, 0, 1, {{0.0, 0.0}, {ye, ze}, {0.0, ze}});
    testquer::Polygon(q, 0, 1, {{0.0, 0.0}, {ye, 0.0}, {ye, ze}});
    Aus(q, 0, 0.2, 0.05, 0.5, 0.2);
}

struct Ort {
    double y, z;
};

void ErwarteWieGenau(void (*baue)(QuerschnittsListen&, bool), const std::vector<Ort>& orte)
{
    QuerschnittsListen genau, getippt;
    baue(genau, false);
    baue(getippt, true);
    const sektra2::Polygonschichten a(genau), b(getippt);
    for (const Ort& o : orte) {
        std::vector<int> da, db;
        bool ua = false, ub = false;
        a.Deckende(o.y, o.z, da, ua);
        b.Deckende(Getippt(o.y), Getippt(o.z), db, ub);
        EXPECT_EQ(db, da) << "y = " << o.y << ", z = " << o.z;
        EXPECT_EQ(ub, ua) << "y = " << o.y << ", z = " << o.z;
    }
}

TEST(Randregel, SiebenStellenRund)
{
    std::vector<Ort> orte;
    for (int k = 0; k < 16; ++k) {
        const double w1 = k * std::numbers::pi / 8.0, w2 = (k + 1) * std::numbers::pi / 8.0;
        for (const double r : {0.3, 0.2}) {
            orte.push_back({r * std::cos(w1), r * std::sin(w1)});
            orte.push_back({r * (std::cos(w1) + std::cos(w2)) / 2.0, r * (std::sin(w1) + std::sin(w2)) / 2.0});
        }
    }
    for (const double y : {-0.3, -0.25, -0.2, -0.1, 0.0, 0.1, 0.2, 0.25, 0.3}) orte.push_back({y, 0.0});
    ErwarteWieGenau(RundeHalben, orte);
    // The joint inside the void holds nothing, on its wall both halves.
    QuerschnittsListen q;
    RundeHalben(q, true);
    const sektra2::Polygonschichten s(q);
    EXPECT_TRUE(Am(s, 0.1, 0.0).empty());
    EXPECT_EQ(Am(s, Getippt(0.2), 0.0), (std::vector<int>{0, 1}));
}

TEST(Randregel, SiebenStellenSchraeg)
{
    std::vector<Ort> orte;
    for (const double t : {0.1, 1.0 / 3.0, 0.5, 2.0 / 3.0, 0.9, 1.0}) orte.push_back({2.0 / 3.0 * t, 2.0 / 7.0 * t});
    ErwarteWieGenau(SchraegeHalben, orte);
    QuerschnittsListen q;
    SchraegeHalben(q, true);
    const sektra2::Polygonschichten s(q);
    EXPECT_TRUE(Am(s, Getippt(1.0 / 3.0), Getippt(1.0 / 7.0)).empty()) << "the joint under the void";
    EXPECT_EQ(Am(s, Getippt(0.2 / 3.0), Getippt(0.2 / 7.0)), (std::vector<int>{0, 1})) << "the joint beside the void";
}

// A polygon crossing itself (a bow tie) and one traced twice hang nothing: at the crossing and on
// the edges the answers come, the same in every order.
TEST(Randregel, SichKreuzendePolygone)
{
    for (const std::vector<int>& o : testquer::Reihenfolgen(3)) {
        QuerschnittsListen q;
        Baustoffe(q);
        testquer::Polygon(q, 0, 1, {{0.0, 0.0}, {1.0, 1.0}, {1.0, 0.0}, {0.0, 1.0}});
        testquer::Polygon(q, 0, 1,
                          {{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}, {0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}});
        Aus(q, 0, 0.4, 0.4, 0.6, 0.6);
        testquer::Ordne(q, o);
        const sektra2::Polygonschichten s(q);
        // Where the bow tie is listed.
        const std::vector<int> schleife{static_cast<int>(std::find(o.begin(), o.end(), 0) - o.begin())};
        EXPECT_EQ(Am(s, 0.5, 0.5), std::vector<int>{});
        EXPECT_EQ(Am(s, 0.8, 0.5), schleife);
        EXPECT_EQ(Am(s, 0.5, 0.2), std::vector<int>{});
        EXPECT_EQ(Am(s, 1.0, 0.5), schleife);
    }
}

// A polygon of a kind stored as neither solid nor recess is what the integrators take it for: as
// its corners run (they are oriented by kind only), solid counter-clockwise, a recess clockwise.
TEST(Randregel, UnbekannteArtNachUmlaufsinn)
{
    for (const bool gegen : {true, false}) {
        QuerschnittsListen q;
        Baustoffe(q);
        Voll(q, 0, 0.0, 0.0, 1.0, 1.0);
        const int r = gegen ? Voll(q, 0, 0.25, 0.25, 0.75, 0.75) : Aus(q, 0, 0.25, 0.25, 0.75, 0.75);
        q.Gruppe[r].Polygonart = 7;
        EXPECT_EQ(sektra2::IstVoll(q, q.Gruppe[r]), gegen);
        EXPECT_EQ(sektra2::HatAussparungspolygone(q), !gegen);
        EXPECT_EQ(Am(sektra2::Polygonschichten(q), 0.5, 0.5), gegen ? (std::vector<int>{0, 1}) : std::vector<int>{});
    }
}

} // namespace
