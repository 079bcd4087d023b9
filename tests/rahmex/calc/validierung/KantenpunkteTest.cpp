// Holes and bars on the edges and corners of polygons: on the joint of solid polygons, on the
// shared edge of recess polygons, on both, at corners, and on outlines typed at 7 decimals (a
// 16-cornered circle, a sloped joint), in every listing order of the polygons. A point on edges has
// the material of every side of it. Each reader (the hole search, the net area's polygon of a bar,
// "Create net area", the check, the frame program's loaded copy) against the layers learnt without
// the engine (NettoSchichten.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

#include "Aussparungsfixture.h"
#include "NettoSchichten.h"
#include "Sektra2QuerschnittsAufbau.h"
#include "sektra2/editor/Bearbeitungshilfen.h"
#include "sektra2/engine/Dateimaengel.h"
#include "sektra2/engine/StabPolygone.h"

namespace rahmex::test {
namespace {

using namespace aussparungen;
namespace ns = nettoschichten;

// Two more concretes after those of Baustoff.
enum WeitererBeton { C25 = 3, C45 = 4 };

double Getippt(double x) { return std::round(x * 1e7) / 1e7; }

// Bars Ø20 in a steel group at the outer corners of a rectangle 0.8 × 1.0, 5 cm inside.
void Eckstaebe(QuerschnittsListen& q)
{
    const int stahl = Gruppe(q, S);
    for (const double z : {-0.45, 0.45})
        for (const double y : {-0.35, 0.35}) Punkt(q, y, z, 3.14, stahl);
}

// Two halves of C25 joined at y = 0 under one void across the joint, an external tendon of 1.5 cm²
// on the joint in the void, a duct on the joint in the flange and holes on the void's wall and at
// its corner on the joint.
void HalbenC25Spannglied(QuerschnittsListen& q)
{
    Rechteck(q, C25, -0.4, -0.5, 0.0, 0.5);
    Rechteck(q, C25, 0.0, -0.5, 0.4, 0.5);
    Rechteck(q, C25, -0.2, -0.3, 0.2, 0.3, false);
    Eckstaebe(q);
    Punkt(q, 0.0, 0.0, 1.5, Gruppe(q, S));
    const int loch = Gruppe(q, C25);
    Punkt(q, 0.0, 0.4, -10.0, loch);
    Punkt(q, -0.2, 0.1, -5.0, loch);
    Punkt(q, 0.0, 0.3, -5.0, loch);
}

// A box drawn as a half and mirrored: a C25 half and a C45 half, each with its half of the cell;
// a duct of a C25 group on the joint in the flange, one of a C45 group at the cell's corner.
void KastenC25C45(QuerschnittsListen& q)
{
    Rechteck(q, C25, -0.4, -0.5, 0.0, 0.5);
    Rechteck(q, C25, -0.2, -0.3, 0.0, 0.3, false);
    Rechteck(q, C45, 0.0, -0.5, 0.4, 0.5);
    Rechteck(q, C45, 0.0, -0.3, 0.2, 0.3, false);
    Eckstaebe(q);
    Punkt(q, 0.0, 0.4, -10.0, Gruppe(q, C25));
    Punkt(q, 0.0, -0.3, -5.0, Gruppe(q, C45));
}

// A plate with a void of two recess rectangles sharing the edge y = 0: a bar on that edge in the
// void, a bar on the plate's outer edge, a hole at the void's corner where the two meet.
void ZweiAussparungen(QuerschnittsListen& q, bool lochImHohlraum)
{
    Rechteck(q, C30, -0.4, -0.5, 0.4, 0.5);
    Rechteck(q, C30, -0.2, -0.2, 0.0, 0.2, false);
    Rechteck(q, C30, 0.0, -0.2, 0.2, 0.2, false);
    Eckstaebe(q);
    const int stahl = Gruppe(q, S);
    Punkt(q, 0.0, 0.05, 2.0, stahl);
    Punkt(q, 0.4, 0.1, 2.0, stahl);
    const int loch = Gruppe(q, C30);
    Punkt(q, 0.0, 0.2, -4.0, loch);
    if (lochImHohlraum) Punkt(q, 0.0, -0.1, -4.0, loch);
}
void ZweiAussparungenEinHohlraum(QuerschnittsListen& q) { ZweiAussparungen(q, false); }
void ZweiAussparungenLochImHohlraum(QuerschnittsListen& q) { ZweiAussparungen(q, true); }

// A round column of two half discs of radius 0.3 (16 corners typed at 7 decimals) joined on z = 0
// under a void of radius 0.15: bars at the middles of outer edges, holes at the middles of the
// void's edges and where the joint meets the void, a tendon on the joint in the void.
void RundeHalbenGetippt(QuerschnittsListen& q)
{
    auto ecke = [](double r, int k) {
        const double w = k * std::numbers::pi / 8.0;
        return std::pair{Getippt(r * std::cos(w)), Getippt(r * std::sin(w))};
    };
    for (const int von : {0, 8}) {
        std::vector<std::pair<double, double>> e;
        for (int k = von; k <= von + 8; ++k) e.push_back(ecke(0.3, k));
        Vieleck(q, C30, e);
    }
    std::vector<std::pair<double, double>> e;
    for (int k = 0; k < 16; ++k) e.push_back(ecke(0.15, k));
    Vieleck(q, C30, e, false);
    auto mitte = [&](double r, int k) {
        const auto [y1, z1] = ecke(r, k);
        const auto [y2, z2] = ecke(r, k + 1);
        return std::pair{Getippt((y1 + y2) / 2.0), Getippt((z1 + z2) / 2.0)};
    };
    const int stahl = Gruppe(q, S), loch = Gruppe(q, C30);
    for (const int k : {1, 6, 11}) {
        const auto [y, z] = mitte(0.3, k);
        Punkt(q, y, z, 2.0, stahl);
    }
    for (const int k : {2, 13}) {
        const auto [y, z] = mitte(0.15, k);
        Punkt(q, y, z, -2.0, loch);
    }
    Punkt(q, Getippt(0.15), 0.0, -2.0, loch);
    Punkt(q, -0.05, 0.0, 1.5, stahl);
}

// Two halves of C30 joined on a sloped edge whose ends are typed at 7 decimals, under a void
// across it: a tendon on the joint in the void, a duct on the joint outside it.
void SchraegeFugeGetippt(QuerschnittsListen& q)
{
    const double ay = Getippt(-0.2 / 3.0), by = Getippt(0.6 / 7.0);
    Vieleck(q, C30, {{-0.3, -0.2}, {ay, -0.2}, {by, 0.2}, {-0.3, 0.2}});
    Vieleck(q, C30, {{ay, -0.2}, {0.3, -0.2}, {0.3, 0.2}, {by, 0.2}});
    Rechteck(q, C30, -0.1, -0.05, 0.1, 0.05, false);
    auto fuge = [&](double t) { return std::pair{Getippt(ay + t * (by - ay)), Getippt(-0.2 + t * 0.4)}; };
    const auto [ty, tz] = fuge(0.5);
    Punkt(q, ty, tz, 1.5, Gruppe(q, S));
    const auto [ly, lz] = fuge(0.1);
    Punkt(q, ly, lz, -3.0, Gruppe(q, C30));
}

struct Schnitt {
    const char* name;
    void (*baue)(QuerschnittsListen&);
    bool angenommen;  // the check accepts it
    int imHohlraum;   // lone bars where no material lies
};

const Schnitt Schnitte[] = {
    {"HalbenC25Spannglied", HalbenC25Spannglied, true, 1},
    {"KastenC25C45", KastenC25C45, true, 0},
    {"ZweiAussparungenEinHohlraum", ZweiAussparungenEinHohlraum, true, 1},
    {"ZweiAussparungenLochImHohlraum", ZweiAussparungenLochImHohlraum, false, 1},
    {"RundeHalbenGetippt", RundeHalbenGetippt, true, 1},
    {"SchraegeFugeGetippt", SchraegeFugeGetippt, true, 1},
};

struct Zeile {
    const Schnitt* schnitt;
    std::vector<int> ordnung;  // ordnung[i]: the polygon (as built) listed i-th
    std::string name;
};

void PrintTo(const Zeile& z, std::ostream* os) { *os << z.name; }

std::vector<Zeile> Zeilen()
{
    std::vector<Zeile> z;
    for (const Schnitt& s : Schnitte) {
        QuerschnittsListen q;
        s.baue(q);
        int nr = 0;
        for (const std::vector<int>& o : testquer::Reihenfolgen(q.Gruppe.Count()))
            z.push_back(Zeile{&s, o, std::string(s.name) + "_Reihenfolge" + std::to_string(nr++)});
    }
    return z;
}

class Kantenpunkte : public Fixture, public ::testing::WithParamInterface<Zeile> {
protected:
    void WeitereBaustoffe() override
    {
        sektra2::BaustoffListe.Add() = testmat::Parabel(true, -25000.0, -2.0, 2.0, -25000.0, -3.5);
        sektra2::BaustoffListe.Add() = testmat::Parabel(true, -45000.0, -2.0, 2.0, -45000.0, -3.5);
    }
    void SetUp() override
    {
        Beginne("kante_" + GetParam().name);
        Baue(GetParam().schnitt->baue, false);
        testquer::Ordne(sektra2::EditorQuerschnitt, GetParam().ordnung);
        sektra2::Einstellungen[sektra2::EditorPos::NettoBetonflaeche] = 1;
    }
    static bool Angenommen() { return GetParam().schnitt->angenommen; }
};

// The hole search and the net area's polygon of each point, as the layers say.
TEST_P(Kantenpunkte, LochUndStabWieDieSchichten)
{
    const QuerschnittsListen& q = sektra2::EditorQuerschnitt;
    const std::vector<ns::Polygon> p = ns::Polygone(q);
    const std::vector<sektra2::Loch> loch = sektra2::Loecher(q, sektra2::Polygonschichten(q));
    std::vector<int> stabPolygon;
    sektra2::BestimmeStabPolygone(q, stabPolygon);
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const sektra2::TPkt& pk = q.Pkt[i];
        if (pk.BewGr <= 0) continue;
        SCOPED_TRACE("point " + std::to_string(i));
        const auto ist = static_cast<std::size_t>(i);
        if (pk.Flaeche < 0.0) {
            const ns::Lochwahl l = ns::Lochschicht(q, p, pk.yReal, pk.zReal, q.BewGr[pk.BewGr]);
            switch (l.Befund) {
            case ns::Lochbefund::InSchicht:
                ASSERT_GE(loch[ist].Polygon, 0);
                EXPECT_EQ(loch[ist].Lage, sektra2::Lochlage::ImPolygon);
                EXPECT_TRUE(ns::Gleich(p[static_cast<std::size_t>(loch[ist].Polygon)].K, l.K));
                break;
            case ns::Lochbefund::OhneSchicht:
                EXPECT_EQ(loch[ist].Polygon, -1);
                EXPECT_TRUE(loch[ist].Lage == sektra2::Lochlage::InAussparung ||
                            loch[ist].Lage == sektra2::Lochlage::AusserhalbPolygon);
                break;
            case ns::Lochbefund::Mehrdeutig: EXPECT_EQ(loch[ist].Lage, sektra2::Lochlage::Mehrdeutig); break;
            }
            continue;
        }
        if (!ns::Allein(q, i)) continue;
        const std::vector<ns::Schicht> da = ns::Schichten(p, pk.yReal, pk.zReal);
        ASSERT_LE(da.size(), 1u) << "the layer a bar takes off is one";
        if (da.empty()) {
            EXPECT_EQ(stabPolygon[ist], -1);
        } else {
            ASSERT_GE(stabPolygon[ist], 0);
            EXPECT_TRUE(ns::Gleich(p[static_cast<std::size_t>(stabPolygon[ist])].K, da[0].K));
        }
        EXPECT_EQ(sektra2::SuchePolygonAmPunkt(q, pk.yReal, pk.zReal), stabPolygon[ist]);
    }
}

// The check accepts what the layers accept and names the hole without material.
TEST_P(Kantenpunkte, PruefungWieDieSchichten)
{
    const QuerschnittsListen& q = sektra2::EditorQuerschnitt;
    const ns::Befund b = ns::Pruefe(q, ns::Zerlege(q, 400));
    EXPECT_EQ(b.Angenommen(), Angenommen());
    EXPECT_EQ(b.OhneSchicht.size(), Angenommen() ? 0u : 1u);
    const std::string maengel = sektra2::Rechenmaengel(q);
    EXPECT_EQ(maengel.empty(), Angenommen()) << maengel;
    for (const int i : b.OhneSchicht) {
        const auto zeile = maengel.find("(Punkt Nr. " + std::to_string(i) + ")");
        ASSERT_NE(zeile, std::string::npos) << maengel;
        EXPECT_LT(maengel.find("liegt in einer Aussparung", zeile), maengel.find('\n', zeile)) << maengel;
    }
}

// The frame program's loaded copy gives the resultants of the layers with the net area, or is
// refused.
TEST_P(Kantenpunkte, RahmenprogrammWieDasNettointegral)
{
    const int index = Geladen("Rahmen");
    if (!Angenommen()) {
        EXPECT_LT(index, 0);
        return;
    }
    ASSERT_GE(index, 0) << ::testing::PrintToString(dialoge.Texte());
    const ns::Zerlegung z = ns::Zerlege(sektra2::EditorQuerschnitt);
    for (const auto& [e0, kz] : Ebenen) {
        const ns::NM soll = ns::Integral(sektra2::EditorQuerschnitt, z, e0, kz, true);
        const ns::NM ist = Rahmenprogramm(index, e0, kz);
        EXPECT_NEAR(ist.N, soll.N, 2e-5 * std::abs(soll.N) + 1e-6) << e0 << ", " << kz;
        EXPECT_NEAR(ist.My, soll.My, 2e-5 * std::abs(soll.N) * 0.3 + 1e-6) << e0 << ", " << kz;
    }
}

// "Create net area" makes a recess point behind each lone bar with a layer, of that layer's values,
// and none where no material lies (a tendon in the void).
TEST_P(Kantenpunkte, NettoflaecheNurWoBaustoffLiegt)
{
    if (!Angenommen()) return;
    QuerschnittsListen& q = sektra2::EditorQuerschnitt;
    const std::vector<ns::Polygon> p = ns::Polygone(q);
    const int punkte = q.Pkt.Count();
    std::vector<int> mit, ohne;
    for (int i = 0; i < punkte; ++i) {
        const sektra2::TPkt& s = q.Pkt[i];
        if (s.BewGr <= 0 || !(s.Flaeche > 0.0) || !ns::Allein(q, i)) continue;
        (ns::Schichten(p, s.yReal, s.zReal).empty() ? ohne : mit).push_back(i);
    }
    EXPECT_EQ(static_cast<int>(ohne.size()), GetParam().schnitt->imHohlraum);
    dialoge.Antworte(platform::mrYes);
    sektra2::ErzeugeAussparungen();
    ASSERT_EQ(q.Pkt.Count(), punkte + static_cast<int>(mit.size()));
    for (const int i : mit) {
        const sektra2::TPkt& s = q.Pkt[i];
        const auto da = ns::Schichten(p, s.yReal, s.zReal);
        const auto a = std::find_if(q.Pkt.begin() + punkte, q.Pkt.end(),
                                    [&](const auto& n) { return n->yReal == s.yReal && n->zReal == s.zReal; });
        ASSERT_NE(a, q.Pkt.end()) << "bar " << i;
        const sektra2::TBewGr& g = q.BewGr[(*a)->BewGr];
        EXPECT_EQ(g.MatNr, da[0].K.Mat) << "bar " << i;
        EXPECT_TRUE(ns::GleicheVordehnung(da[0].K, g.Eps0, g.ky, g.kz)) << "bar " << i;
    }
    for (const int i : ohne) {
        const sektra2::TPkt& s = q.Pkt[i];
        EXPECT_TRUE(std::none_of(q.Pkt.begin() + punkte, q.Pkt.end(),
                                 [&](const auto& n) { return n->yReal == s.yReal && n->zReal == s.zReal; }))
            << "bar " << i << " in the void";
    }
}

INSTANTIATE_TEST_SUITE_P(Randregel, Kantenpunkte, ::testing::ValuesIn(Zeilen()),
                         [](const auto& i) { return i.param.name; });

} // namespace
} // namespace rahmex::test
