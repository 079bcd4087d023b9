// The recess polygons cut from a solid polygon follow it when the properties dialog gives it
// another material or prestrain.
#include "EditorFixture.h"
#include "Schleuderring.h"

#include "sektra2/editor/Aussparungsmitnahme.h"
#include "sektra2/editor/Eigenschaftsdialoge.h"
#include "sektra2/editor/Sektra2Transformationen.h"
#include "sektra2/engine/Arbeitsquerschnitt.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/QuerschnittsGeometrie.h"
#include "sektra2/engine/ResultantenAusDehnung.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace sektra2::test {
namespace {

constexpr int C45 = 0, C25 = 1, C30 = 2, B500 = 3;

int Ecke(QuerschnittsListen& q, double y, double z)
{
    TPkt& p = q.Pkt.Add();
    p.yReal = y;
    p.zReal = z;
    return q.Pkt.Count() - 1;
}

// The rectangle [y1, y2] × [z1, z2], counter-clockwise.
int Rechteck(QuerschnittsListen& q, double y1, double z1, double y2, double z2, int matNr, int art)
{
    const int ecken[] = {Ecke(q, y1, z1), Ecke(q, y2, z1), Ecke(q, y2, z2), Ecke(q, y1, z2)};
    TGruppe& g = q.Gruppe.Add();
    g.MatNr = matNr;
    g.Polygonart = art;
    g.NrPkt[0] = 4;
    for (int k = 0; k < 4; ++k) g.NrPkt[static_cast<std::size_t>(k) + 1] = ecken[k];
    g.Schliessen();
    return q.Gruppe.Count() - 1;
}

// Solid A of C45 with its recess, solid B of C45 beside it with its recess, and inside A an inlay
// of C30 with a recess of C30:
//   0 A  [-1, 1]²            1 recess of A  [-0.8, -0.2] × [-0.3, 0.3]
//   2 B  [3, 5] × [-1, 1]    3 recess of B  [3.7, 4.3] × [-0.3, 0.3]
//   4 inlay [0.2, 0.9] × [-0.35, 0.35] of C30, 5 its recess [0.4, 0.7] × [-0.15, 0.15] of C30
void ZweiPolygoneMitEinlage(QuerschnittsListen& q)
{
    using namespace Polygonarten;
    Rechteck(q, -1.0, -1.0, 1.0, 1.0, C45, Voll);
    Rechteck(q, -0.8, -0.3, -0.2, 0.3, C45, Aussparung);
    Rechteck(q, 3.0, -1.0, 5.0, 1.0, C45, Voll);
    Rechteck(q, 3.7, -0.3, 4.3, 0.3, C45, Aussparung);
    Rechteck(q, 0.2, -0.35, 0.9, 0.35, C30, Voll);
    Rechteck(q, 0.4, -0.15, 0.7, 0.15, C30, Aussparung);
}

TPkt& EckeVon(QuerschnittsListen& q, int polygon, int k) { return q.Pkt[q.Gruppe[polygon].NrPkt[static_cast<std::size_t>(k)]]; }

// Which recess polygons follow which changed polygon, from the rule alone: the section before,
// the polygons the dialog changes, what it does to them, the pairs (recess, polygon) expected.
struct MitnahmeFall {
    const char* name;
    void (*vorher)(QuerschnittsListen&);
    std::vector<int> gewaehlt;
    void (*aendern)(QuerschnittsListen&);
    std::vector<std::pair<int, int>> erwartet;
};

class Mitnahmeregel : public ::testing::TestWithParam<MitnahmeFall> {};

// Beside ZweiPolygoneMitEinlage: 6 a solid of C45 [1, 3] × [−1, 1] between A and B, 7 a recess of
// C45 [0.95, 1.05] × [0.5, 0.8] over the joint of A and it.
void MitBruecke(QuerschnittsListen& q)
{
    Rechteck(q, 1.0, -1.0, 3.0, 1.0, C45, Polygonarten::Voll);
    Rechteck(q, 0.95, 0.5, 1.05, 0.8, C45, Polygonarten::Aussparung);
}

// The pairs (recess polygon or group, polygon) of a case on the section basis: the rule reads the
// section before the change, the change is made on a copy.
std::vector<std::pair<int, int>> Mitgenommen(void (*basis)(QuerschnittsListen&), const MitnahmeFall& f, bool lochgruppen)
{
    QuerschnittsListen q, nachher;
    for (QuerschnittsListen* l : {&q, &nachher}) {
        basis(*l);
        if (f.vorher) f.vorher(*l);
    }
    f.aendern(nachher);
    std::vector<PolygonNachher> neu;
    for (int i : f.gewaehlt) neu.push_back({i, nachher.Gruppe[i]});
    std::vector<std::pair<int, int>> paare;
    for (const Mitnahme& m : MitgenommeneAussparungen(q, neu)) {
        EXPECT_EQ(m.Lochgruppe, lochgruppen);
        paare.emplace_back(m.Nr, m.Polygon);
    }
    return paare;
}

TEST_P(Mitnahmeregel, NurAussparungenMitDenAltenWertenImGeaendertenPolygon)
{
    EXPECT_EQ(Mitgenommen(ZweiPolygoneMitEinlage, GetParam(), false), GetParam().erwartet);
}

using Paare = std::vector<std::pair<int, int>>;

INSTANTIATE_TEST_SUITE_P(
    Faelle, Mitnahmeregel,
    ::testing::Values(
        MitnahmeFall{"Baustoff", nullptr, {0}, [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = C25; }, Paare{{1, 0}}},
        MitnahmeFall{"Vordehnung", nullptr, {0}, [](QuerschnittsListen& q) { q.Gruppe[0].Eps0 = 0.5; }, Paare{{1, 0}}},
        // The recess carries the polygon's prestrain within 1e-5 mm/m, or it does not.
        MitnahmeFall{"VordehnungInnerhalbToleranz", [](QuerschnittsListen& q) { q.Gruppe[1].ky = 9e-6; }, {0},
                     [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = C25; }, Paare{{1, 0}}},
        MitnahmeFall{"VordehnungAusserhalbToleranz", [](QuerschnittsListen& q) { q.Gruppe[1].kz = 2e-5; }, {0},
                     [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = C25; }, Paare{}},
        MitnahmeFall{"AussparungAndererVordehnung", [](QuerschnittsListen& q) { q.Gruppe[1].Eps0 = 0.3; }, {0},
                     [](QuerschnittsListen& q) { q.Gruppe[0].Eps0 = 0.5; }, Paare{}},
        // Something else than material and prestrain.
        MitnahmeFall{"NurDieArt", nullptr, {0},
                     [](QuerschnittsListen& q) { q.Gruppe[0].Polygonart = Polygonarten::Aussparung; }, Paare{}},
        MitnahmeFall{"NurDieEcken", nullptr, {0},
                     [](QuerschnittsListen& q) {
                         EckeVon(q, 0, 3).yReal = 1.2;
                         EckeVon(q, 0, 3).zReal = 1.2;
                     },
                     Paare{}},
        MitnahmeFall{"NichtsGeaendert", nullptr, {0}, [](QuerschnittsListen&) {}, Paare{}},
        // A recess polygon selected itself is changed as the user says.
        MitnahmeFall{"AussparungSelbstGewaehlt", nullptr, {0, 1},
                     [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = q.Gruppe[1].MatNr = C25; }, Paare{}},
        // Corners: one outside the changed polygon (what it takes off, it takes off the changed
        // polygon alone), one on its outline.
        MitnahmeFall{"EckeAusserhalb", [](QuerschnittsListen& q) { EckeVon(q, 1, 1).yReal = -1.3; }, {0},
                     [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = C25; }, Paare{{1, 0}}},
        MitnahmeFall{"EckeAufDemRand", [](QuerschnittsListen& q) { EckeVon(q, 1, 1).yReal = -1.0; }, {0},
                     [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = C25; }, Paare{{1, 0}}},
        MitnahmeFall{"ImUhrzeigersinn",
                     [](QuerschnittsListen& q) {
                         auto& n = q.Gruppe[0].NrPkt;
                         std::reverse(n.begin() + 1, n.begin() + 5);
                         q.Gruppe[0].Schliessen();
                     },
                     {0}, [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = C25; }, Paare{{1, 0}}},
        MitnahmeFall{"BeidePolygone", nullptr, {0, 2},
                     [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = q.Gruppe[2].MatNr = C25; }, Paare{{1, 0}, {3, 2}}},
        // Each recess follows the polygon whose old values it carries.
        MitnahmeFall{"PolygonUndEinlage", nullptr, {0, 4},
                     [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = q.Gruppe[4].MatNr = C25; }, Paare{{1, 0}, {5, 4}}},
        // A recess over the joint of A and a solid beside it: it follows when both change alike.
        MitnahmeFall{"UeberGeaendertemUndUngeaendertem", &MitBruecke, {0},
                     [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = C25; }, Paare{{1, 0}}},
        MitnahmeFall{"UeberZweiGleichGeaenderten", &MitBruecke, {0, 6},
                     [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = q.Gruppe[6].MatNr = C25; }, Paare{{1, 0}, {7, 0}}},
        MitnahmeFall{"UeberZweiVerschiedenGeaenderten", &MitBruecke, {0, 6},
                     [](QuerschnittsListen& q) {
                         q.Gruppe[0].MatNr = C25;
                         q.Gruppe[6].Eps0 = 0.5;
                     },
                     Paare{{1, 0}}},
        // A rubber band around a core refilling A's recess takes the recess too: both are changed
        // as typed, nothing follows.
        MitnahmeFall{"KernUndAussparungGewaehlt",
                     [](QuerschnittsListen& q) { Rechteck(q, -0.8, -0.3, -0.2, 0.3, C45, Polygonarten::Voll); }, {1, 6},
                     [](QuerschnittsListen& q) { q.Gruppe[1].MatNr = q.Gruppe[6].MatNr = C25; }, Paare{}}),
    [](const auto& i) { return std::string(i.param.name); });

// A plate of B500 with four holes of a group of B500 (group 1; group 0 the plain points), and a
// second plate beside it.
void PlattenMitLoechern(QuerschnittsListen& q)
{
    Rechteck(q, -0.15, -0.15, 0.15, 0.15, B500, Polygonarten::Voll);
    Rechteck(q, 0.5, -0.15, 0.8, 0.15, B500, Polygonarten::Voll);
    q.BewGr.Add().MatNr = -1;
    q.BewGr.Add().MatNr = B500;
    for (const double y : {-0.1, 0.1})
        for (const double z : {-0.1, 0.1}) {
            TPkt& p = q.Pkt[Ecke(q, y, z)];
            p.Flaeche = -5.0;
            p.BewGr = 1;
        }
}

// Which groups of holes follow: the change, what is altered before, the pairs (group, polygon).
class Lochgruppenregel : public ::testing::TestWithParam<MitnahmeFall> {};

TEST_P(Lochgruppenregel, GruppenNurAusLoechernImGeaendertenPolygon)
{
    EXPECT_EQ(Mitgenommen(PlattenMitLoechern, GetParam(), true), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Lochgruppenregel,
    ::testing::Values(
        MitnahmeFall{"AlleLoecherImPolygon", nullptr, {0}, [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = C25; }, Paare{{1, 0}}},
        MitnahmeFall{"Vordehnung", nullptr, {0}, [](QuerschnittsListen& q) { q.Gruppe[0].kz = 0.1; }, Paare{{1, 0}}},
        MitnahmeFall{"NurDieArt", nullptr, {0},
                     [](QuerschnittsListen& q) { q.Gruppe[0].Polygonart = Polygonarten::Aussparung; }, Paare{}},
        MitnahmeFall{"EinStabInDerGruppe", [](QuerschnittsListen& q) { q.Pkt[q.Pkt.Count() - 1].Flaeche = 2.0; }, {0},
                     [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = C25; }, Paare{}},
        MitnahmeFall{"LochImAnderenPolygon", [](QuerschnittsListen& q) { q.Pkt[q.Pkt.Count() - 1].yReal = 0.6; }, {0},
                     [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = C25; }, Paare{}},
        MitnahmeFall{"LochImAnderenAuchGeaendert", [](QuerschnittsListen& q) { q.Pkt[q.Pkt.Count() - 1].yReal = 0.6; },
                     {0, 1}, [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = q.Gruppe[1].MatNr = C25; }, Paare{{1, 0}}},
        MitnahmeFall{"GruppeAusBeton", [](QuerschnittsListen& q) { q.BewGr[1].MatNr = C30; }, {0},
                     [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = C25; }, Paare{}}),
    [](const auto& i) { return std::string(i.param.name); });

// The recess takes only the values the change gave its polygon; the rest of its own stay.
TEST(Aussparungsmitnahme, NurDieGeaendertenWerte)
{
    QuerschnittsListen q;
    ZweiPolygoneMitEinlage(q);
    q.Gruppe[1].ky = 4e-6;
    std::vector<PolygonNachher> neu{{0, q.Gruppe[0]}};
    neu[0].Neu.Eps0 = 0.5;
    NimmAussparungenMit(q, neu);
    EXPECT_EQ(q.Gruppe[0].Eps0, 0.0) << "the changed polygon is the caller's";
    EXPECT_EQ(q.Gruppe[1].Eps0, 0.5);
    EXPECT_EQ(q.Gruppe[1].ky, 4e-6);
    EXPECT_EQ(q.Gruppe[1].MatNr, C45);
    EXPECT_EQ(q.Gruppe[3].Eps0, 0.0);
    EXPECT_EQ(q.Gruppe[5].Eps0, 0.0);
}

// The dialog on the editor's section: C45, C25, C30 and the steel B500.
class MitnahmeImDialog : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        for (const auto& [name, e, beton] : {std::tuple{"C45/55", 36e6, true}, std::tuple{"C25/30", 31e6, true},
                                             std::tuple{"C30/37", 33e6, true}, std::tuple{"B500", 200e6, false}})
            BaustoffListe[Material(e, beton)].Name = name;
    }
    // A spun-concrete ring of C45: a 24-gon of r = 0.30 m solid, a 24-gon of r = 0.18 m recess
    // (polygons 0 and 1), 12 bars of 16 mm at r = 0.25 m.
    static void Ring()
    {
        ASSERT_TRUE(SchleuderbetonOK(Schleuderring(C45, B500)));
        ASSERT_EQ(GruppenListe.Count(), 2);
        ASSERT_EQ(GruppenListe[0].AnzahlEcken(), 24);
        ASSERT_EQ(GruppenListe[1].Polygonart, Polygonarten::Aussparung);
        ASSERT_EQ(GruppenListe[1].MatNr, C45);
    }
    // The dialog shown for the marked polygons as its window shows it, its values unchanged.
    static QueEigenEingabe Zeige()
    {
        const QueEigenAnzeige a = QueEigenZeigen();
        VordehnungEps0 = a.Eps0;
        VordehnungKy = a.ky;
        VordehnungKz = a.kz;
        return QueEigenEingabe{a.Polygonart, a.MatNr, a.Zeilen, a.Zeilen};
    }
    static void Markiere(std::initializer_list<int> polygone)
    {
        for (int i = 0; i < GruppenListe.Count(); ++i)
            GruppenListe[i].QueMark = std::find(polygone.begin(), polygone.end(), i) != polygone.end();
    }
    // The editor's section as a file holds it.
    static std::vector<std::uint8_t> Bytes()
    {
        std::string titel = "Ring";
        std::array<double, 21> r{};
        std::array<int, 21> i{};
        return SchreibeQuerschnitt(DateiInhalt{EditorQuerschnitt, titel, r, i});
    }
};

// The outer polygon of the ring given C25, then a prestrain plane: the recess follows each time,
// one undo step each, and Undo gives the section back as it was.
TEST_F(MitnahmeImDialog, RingFolgtBaustoffUndVordehnungUndUndo)
{
    Ring();
    const auto anfang = Bytes();
    const int undo = UndoZaehler;
    Markiere({0});
    QueEigenEingabe e = Zeige();
    e.MatNr = C25;
    ASSERT_TRUE(QueEigenAnwenden(e));
    EXPECT_EQ(UndoZaehler, undo + 1);
    for (int i : {0, 1}) EXPECT_EQ(GruppenListe[i].MatNr, C25) << i;
    EXPECT_EQ(GruppenListe[1].Polygonart, Polygonarten::Aussparung);
    const auto mitC25 = Bytes();

    e = Zeige();
    VordehnungEps0 = 0.4;
    VordehnungKy = -0.02;
    VordehnungKz = 0.03;
    ASSERT_TRUE(QueEigenAnwenden(e));
    EXPECT_EQ(UndoZaehler, undo + 2);
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GruppenListe[i].MatNr, C25);
        EXPECT_EQ(GruppenListe[i].Eps0, 0.4);
        EXPECT_EQ(GruppenListe[i].ky, -0.02);
        EXPECT_EQ(GruppenListe[i].kz, 0.03);
    }

    Rueckgaengig();
    EXPECT_EQ(Bytes(), mitC25);
    Rueckgaengig();
    EXPECT_EQ(Bytes(), anfang);
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GruppenListe[i].MatNr, C45);
        EXPECT_EQ(GruppenListe[i].Eps0, 0.0);
        EXPECT_EQ(GruppenListe[i].ky, 0.0);
        EXPECT_EQ(GruppenListe[i].kz, 0.0);
    }
}

// Of two solids of C45, the one changed takes only its own recess; a recess of C30 in its inlay
// of C30 stays; Undo brings back every polygon.
TEST_F(MitnahmeImDialog, NurDieEigeneAussparung)
{
    ZweiPolygoneMitEinlage(EditorQuerschnitt);
    const auto anfang = Bytes();
    Markiere({0});
    QueEigenEingabe e = Zeige();
    e.MatNr = C25;
    ASSERT_TRUE(QueEigenAnwenden(e));
    const int erwartet[] = {C25, C25, C45, C45, C30, C30};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(GruppenListe[i].MatNr, erwartet[i]) << i;
    Rueckgaengig();
    EXPECT_EQ(Bytes(), anfang);
}

// Corners moved through the dialog take nothing along, nor does OK on a solid and its recess marked
// together with nothing chosen.
TEST_F(MitnahmeImDialog, ArtOderEckenNehmenNichtsMit)
{
    Ring();
    const auto anfang = Bytes();
    Markiere({0});
    // The outer polygon a little larger: every corner 1 mm further out.
    QueEigenEingabe e = Zeige();
    for (auto& z : e.Zeilen) {
        const double y = TextZuZahl(z.Y), zz = TextZuZahl(z.Z), r = std::hypot(y, zz);
        z.Y = std::to_string(y * (r + 0.001) / r);
        z.Z = std::to_string(zz * (r + 0.001) / r);
    }
    ASSERT_TRUE(QueEigenAnwenden(e));
    EXPECT_EQ(GruppenListe[1].MatNr, C45);
    EXPECT_EQ(GruppenListe[1].Polygonart, Polygonarten::Aussparung);
    Rueckgaengig();
    EXPECT_EQ(Bytes(), anfang);
    // Both polygons marked: neither kind checked, each keeps its own.
    Markiere({0, 1});
    e = Zeige();
    e.Polygonart.reset();
    ASSERT_TRUE(QueEigenAnwenden(e));
    EXPECT_EQ(Bytes(), anfang);
}


// ---- The edit against the section typed with the intended values ----

// Linear laws, E in kN/m² per mm/m: the two steels' moduli lie apart so that a resultant tells them
// apart.
constexpr double ES235 = 210000.0, ES355 = 200000.0, EC25 = 31000.0, EC30 = 33000.0, EC45 = 36000.0, EC50 = 37000.0;
constexpr int S235 = 0, S355 = 1, B25 = 2, B30 = 3, B45 = 4, B50 = 5;

// A regular n-gon of radius r about the origin, counter-clockwise, and its area.
int Vieleck(QuerschnittsListen& q, double r, int matNr, int art, int n = 24)
{
    TGruppe& g = q.Gruppe.Add();
    g.MatNr = matNr;
    g.Polygonart = art;
    g.NrPkt[0] = n;
    for (int k = 0; k < n; ++k) {
        const double w = 2.0 * M_PI * k / n;
        g.NrPkt[static_cast<std::size_t>(k) + 1] = Ecke(q, r * std::cos(w), r * std::sin(w));
    }
    g.Schliessen();
    return q.Gruppe.Count() - 1;
}
double VieleckFlaeche(double r, int n = 24) { return n / 2.0 * r * r * std::sin(2.0 * M_PI / n); }

// The values of a section as lines, coordinates to the bit: two sections of equal lines are equal.
std::vector<std::string> Abbild(const QuerschnittsListen& q)
{
    std::vector<std::string> z;
    char t[200];
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const TPkt& p = q.Pkt[i];
        std::snprintf(t, sizeof t, "Punkt %d: %.17g %.17g, Flaeche %.17g, Gruppe %d", i, p.yReal, p.zReal, p.Flaeche, p.BewGr);
        z.push_back(t);
    }
    for (int i = 0; i < q.Gruppe.Count(); ++i) {
        const TGruppe& g = q.Gruppe[i];
        std::snprintf(t, sizeof t, "Polygon %d: Art %d, Baustoff %d, Vordehnung %.17g %.17g %.17g, Ecken", i, g.Polygonart,
                      g.MatNr, g.Eps0, g.ky, g.kz);
        std::string e = t;
        for (int k = 1; k <= g.AnzahlEcken(); ++k) e += " " + std::to_string(g.NrPkt[static_cast<std::size_t>(k)]);
        z.push_back(e);
    }
    for (int i = 0; i < q.BewGr.Count(); ++i) {
        const TBewGr& b = q.BewGr[i];
        std::snprintf(t, sizeof t, "Gruppe %d: Baustoff %d, Vordehnung %.17g %.17g %.17g", i, b.MatNr, b.Eps0, b.ky, b.kz);
        z.push_back(t);
    }
    return z;
}

// The lines of two sections, one by one.
void GleicheAbbilder(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    EXPECT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) EXPECT_EQ(a[i], b[i]);
}

// A section built as the dialog finds it, or (gewollt) as the user would type it with the values
// intended.
using Aufbau = std::function<void(QuerschnittsListen&, bool gewollt)>;

// (a) A steel plate 0.30 × 0.30 with a recess 0.10 × 0.10 refilled on the same outline, all S235;
// the fill gets fuellung and eps, listed first or last. Marked: the fill.
void Platte(QuerschnittsListen& q, bool fuellungZuerst, int fuellung, double eps)
{
    using namespace Polygonarten;
    const auto fuellen = [&] { q.Gruppe[Rechteck(q, -0.05, -0.05, 0.05, 0.05, fuellung, Voll)].Eps0 = eps; };
    if (fuellungZuerst) fuellen();
    Rechteck(q, -0.15, -0.15, 0.15, 0.15, S235, Voll);
    Rechteck(q, -0.05, -0.05, 0.05, 0.05, S235, Aussparung);
    if (!fuellungZuerst) fuellen();
}

// (b) A shell 0.6 × 0.6 of `schale` whose core void 0.3 × 0.3 (of the same) is refilled with C30
// holding a duct 0.1 × 0.1 of C30. Marked: the shell (0).
void Schale(QuerschnittsListen& q, int schale)
{
    using namespace Polygonarten;
    Rechteck(q, -0.3, -0.3, 0.3, 0.3, schale, Voll);
    Rechteck(q, -0.15, -0.15, 0.15, 0.15, schale, Aussparung);
    Rechteck(q, -0.15, -0.15, 0.15, 0.15, B30, Voll);
    Rechteck(q, 0.0, 0.0, 0.1, 0.1, B30, Aussparung);
}

// (c) A double-skin tube: the outer tube r = 0.30 / 0.29 of `aussen`, the concrete r = 0.29 / 0.16
// of C30, the inner tube r = 0.16 / 0.15 of S235, each a solid and its recess, listed in the order
// of the blocks (0 outer, 1 concrete, 2 inner). Marked: the outer tube's solid.
void Doppelrohr(QuerschnittsListen& q, const std::array<int, 3>& folge, int aussen)
{
    using namespace Polygonarten;
    const double r[3][2] = {{0.30, 0.29}, {0.29, 0.16}, {0.16, 0.15}};
    const int mat[3] = {aussen, B30, S235};
    for (int b : folge) {
        Vieleck(q, r[b][0], mat[b], Voll);
        Vieleck(q, r[b][1], mat[b], Aussparung);
    }
}

// (f) A steel plate 0.30 × 0.30 of `platte` with four bolt holes of 5 cm² at (±0.1, ±0.1) in a group
// of `gruppe`. Marked: the plate (0).
void PlatteMitLoechern(QuerschnittsListen& q, int platte, int gruppe, double eps)
{
    q.Gruppe[Rechteck(q, -0.15, -0.15, 0.15, 0.15, platte, Polygonarten::Voll)].Eps0 = eps;
    TBewGr& g = q.BewGr.Add();
    g.MatNr = gruppe;
    g.Eps0 = eps;
    for (const double y : {-0.1, 0.1})
        for (const double z : {-0.1, 0.1}) {
            TPkt& p = q.Pkt[Ecke(q, y, z)];
            p.Flaeche = -5.0;
            p.BewGr = q.BewGr.Count() - 1;
        }
}

// (g) A channel: the rectangle 0.4 × 0.3 of `beton` with a recess 0.2 × 0.2 flush with its top edge,
// every point then taken to form(point). Marked: the channel (0).
void Rinne(QuerschnittsListen& q, int beton, YZ (*form)(YZ))
{
    Rechteck(q, -0.2, 0.0, 0.2, 0.3, beton, Polygonarten::Voll);
    Rechteck(q, -0.1, 0.1, 0.1, 0.3, beton, Polygonarten::Aussparung);
    for (int i = 0; i < q.Pkt.Count(); ++i) {
        const YZ p = form({q.Pkt[i].yReal, q.Pkt[i].zReal});
        q.Pkt[i].yReal = p.y;
        q.Pkt[i].zReal = p.z;
    }
}
YZ Gedreht(YZ p) { return RotierePunkt(p, 0.0, 0.0, 12.9 * M_PI / 180.0); }
YZ Gedrittelt(YZ p) { return {p.y / 3.0, p.z / 3.0}; }

// An edit through the dialog: the section, the polygon marked, the material chosen and the
// prestrain typed, and the resultant N (kN) at eps0 = −0.5 mm/m worked out by hand.
struct BearbeitungsFall {
    std::string name;
    Aufbau baue;
    int polygon;
    std::optional<int> matNr;
    std::optional<double> eps0;
    double N;
};

void PrintTo(const BearbeitungsFall& f, std::ostream* o) { *o << f.name; }

class Bearbeitung : public EditorTest, public ::testing::WithParamInterface<BearbeitungsFall> {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Neu();
    }
    // A new section and the materials.
    static void Neu()
    {
        NeuerQuerschnitt();
        for (const auto& [name, e, beton] : {std::tuple{"S235", ES235, false}, std::tuple{"S355", ES355, false},
                                             std::tuple{"C25/30", EC25, true}, std::tuple{"C30/37", EC30, true},
                                             std::tuple{"C45/55", EC45, true}, std::tuple{"C50/60", EC50, true}})
            BaustoffListe[Material(e, beton)].Name = name;
    }
    // N of the editor's section at a uniform strain eps0 (its polygons oriented, as an analysis
    // does).
    static double N(double eps0)
    {
        PolygoneOrientieren(GruppenListe, PktListe);
        BereiteQuerschnittVor();
        std::vector<int> beton, stahl;
        int anzStahl = 0, anzBeton = 0;
        TeileStahlBeton(beton, stahl, anzStahl, anzBeton);
        double n = 0.0, my = 0.0, mz = 0.0;
        ResultantenAusDehnung(n, my, mz, eps0, 0.0, 0.0, stahl, anzStahl);
        return n;
    }
};

// The edit comes out as the section typed with the intended values, item by item and in N, in one
// undo step that gives back the section as it was.
TEST_P(Bearbeitung, GleichDemGetipptenQuerschnitt)
{
    const BearbeitungsFall& f = GetParam();
    f.baue(EditorQuerschnitt, false);
    const auto vorher = Abbild(EditorQuerschnitt);
    const int undo = UndoZaehler;
    for (int i = 0; i < GruppenListe.Count(); ++i) GruppenListe[i].QueMark = i == f.polygon;
    const QueEigenAnzeige a = QueEigenZeigen();
    VordehnungEps0 = f.eps0.value_or(a.Eps0);
    VordehnungKy = a.ky;
    VordehnungKz = a.kz;
    ASSERT_TRUE(QueEigenAnwenden(QueEigenEingabe{a.Polygonart, f.matNr.value_or(a.MatNr), a.Zeilen, a.Zeilen}))
        << ::testing::PrintToString(dialoge.Texte());
    EXPECT_EQ(UndoZaehler, undo + 1);
    const auto bearbeitet = Abbild(EditorQuerschnitt);
    const double nBearbeitet = N(-0.5);
    Rueckgaengig();
    GleicheAbbilder(Abbild(EditorQuerschnitt), vorher);

    Neu();
    f.baue(EditorQuerschnitt, true);
    GleicheAbbilder(bearbeitet, Abbild(EditorQuerschnitt));
    EXPECT_NEAR(N(-0.5), f.N, 1e-9 * std::fabs(f.N));
    EXPECT_NEAR(nBearbeitet, f.N, 1e-9 * std::fabs(f.N));
}

std::vector<BearbeitungsFall> Bearbeitungen()
{
    const double e = -0.5;
    std::vector<BearbeitungsFall> f;
    // (a) The fill given C50 or a prestrain: the recess takes off the plate and stays.
    for (const bool zuerst : {true, false}) {
        const std::string wo = zuerst ? "ZuerstGelistet" : "ZuletztGelistet";
        const int fuellung = zuerst ? 0 : 2;
        f.push_back({"PlatteFuellungC50" + wo, [zuerst](QuerschnittsListen& q, bool g) { Platte(q, zuerst, g ? B50 : S235, 0.0); },
                     fuellung, B50, std::nullopt, e * (ES235 * 0.08 + EC50 * 0.01)});
        f.push_back({"PlatteFuellungVordehnung" + wo, [zuerst](QuerschnittsListen& q, bool g) { Platte(q, zuerst, S235, g ? 0.5 : 0.0); },
                     fuellung, std::nullopt, 0.5, e * ES235 * 0.08 + (e + 0.5) * ES235 * 0.01});
    }
    // (b) The shell given C45: its void follows, the refill and its duct keep C30.
    f.push_back({"SchaleC45", [](QuerschnittsListen& q, bool g) { Schale(q, g ? B45 : B30); }, 0, B45, std::nullopt,
                 e * (EC45 * (0.36 - 0.09) + EC30 * (0.09 - 0.01))});
    // (c) The outer tube given S355, in every order of the three: its recess follows, the inner's not.
    std::array<int, 3> folge{0, 1, 2};
    do {
        const int aussen = 2 * static_cast<int>(std::find(folge.begin(), folge.end(), 0) - folge.begin());
        f.push_back({"Doppelrohr" + std::to_string(folge[0]) + std::to_string(folge[1]) + std::to_string(folge[2]),
                     [folge](QuerschnittsListen& q, bool g) { Doppelrohr(q, folge, g ? S355 : S235); }, aussen, S355,
                     std::nullopt,
                     e * (ES355 * (VieleckFlaeche(0.30) - VieleckFlaeche(0.29)) +
                          EC30 * (VieleckFlaeche(0.29) - VieleckFlaeche(0.16)) +
                          ES235 * (VieleckFlaeche(0.16) - VieleckFlaeche(0.15)))});
    } while (std::next_permutation(folge.begin(), folge.end()));
    // (d) A ring, (e) a box: the recess follows the material and the prestrain.
    const auto ring = [](QuerschnittsListen& q, int beton) {
        Vieleck(q, 0.30, beton, Polygonarten::Voll);
        Vieleck(q, 0.18, beton, Polygonarten::Aussparung);
    };
    f.push_back({"RingC25", [ring](QuerschnittsListen& q, bool g) { ring(q, g ? B25 : B45); }, 0, B25, std::nullopt,
                 e * EC25 * (VieleckFlaeche(0.30) - VieleckFlaeche(0.18))});
    const auto kasten = [](QuerschnittsListen& q, int beton, double eps) {
        q.Gruppe[Rechteck(q, -0.5, -0.3, 0.5, 0.3, beton, Polygonarten::Voll)].Eps0 = eps;
        q.Gruppe[Rechteck(q, -0.35, -0.15, 0.35, 0.15, beton, Polygonarten::Aussparung)].Eps0 = eps;
    };
    f.push_back({"KastenC45", [kasten](QuerschnittsListen& q, bool g) { kasten(q, g ? B45 : B30, 0.0); }, 0, B45,
                 std::nullopt, e * EC45 * (0.6 - 0.21)});
    f.push_back({"KastenVordehnung", [kasten](QuerschnittsListen& q, bool g) { kasten(q, B30, g ? -0.3 : 0.0); }, 0,
                 std::nullopt, -0.3, (e - 0.3) * EC30 * (0.6 - 0.21)});
    // (f) The plate with bolt holes given S355 or a prestrain: the group of the holes follows.
    f.push_back({"BolzenloecherS355", [](QuerschnittsListen& q, bool g) { PlatteMitLoechern(q, g ? S355 : S235, g ? S355 : S235, 0.0); },
                 0, S355, std::nullopt, e * ES355 * (0.09 - 4 * 5e-4)});
    f.push_back({"BolzenloecherVordehnung", [](QuerschnittsListen& q, bool g) { PlatteMitLoechern(q, S235, S235, g ? 0.2 : 0.0); },
                 0, std::nullopt, 0.2, (e + 0.2) * ES235 * (0.09 - 4 * 5e-4)});
    // (g) The channel turned or scaled, then given C45: the recess follows, no corner moves.
    f.push_back({"RinneGedreht", [](QuerschnittsListen& q, bool g) { Rinne(q, g ? B45 : B30, Gedreht); }, 0, B45,
                 std::nullopt, e * EC45 * (0.12 - 0.04)});
    f.push_back({"RinneGedrittelt", [](QuerschnittsListen& q, bool g) { Rinne(q, g ? B45 : B30, Gedrittelt); }, 0, B45,
                 std::nullopt, e * EC45 * (0.12 - 0.04) / 9.0});
    return f;
}

INSTANTIATE_TEST_SUITE_P(Faelle, Bearbeitung, ::testing::ValuesIn(Bearbeitungen()),
                         [](const auto& i) { return i.param.name; });

// The dialog writes back what was typed: of the turned channel's corners, shown to 7 decimals, the
// one whose y is typed anew takes it, every other coordinate stays to the bit.
TEST_F(Bearbeitung, NurGetippteEckenAendernSich)
{
    Rinne(EditorQuerschnitt, B30, Gedreht);
    const auto vorher = Abbild(EditorQuerschnitt);
    const TPkt zweite = EckeVon(EditorQuerschnitt, 0, 2);
    for (int i = 0; i < GruppenListe.Count(); ++i) GruppenListe[i].QueMark = i == 0;
    const QueEigenAnzeige a = QueEigenZeigen();
    QueEigenEingabe e{a.Polygonart, a.MatNr, a.Zeilen, a.Zeilen};
    ASSERT_NE(TextZuZahl(e.Zeilen[1].Y), zweite.yReal) << "not shown to the bit";
    e.Zeilen[1].Y = ZahlZuTextSprache(3, 1, 0.25);
    ASSERT_TRUE(QueEigenAnwenden(e)) << ::testing::PrintToString(dialoge.Texte());
    EXPECT_EQ(EckeVon(EditorQuerschnitt, 0, 2).yReal, 0.25);
    EckeVon(EditorQuerschnitt, 0, 2).yReal = zweite.yReal;
    GleicheAbbilder(Abbild(EditorQuerschnitt), vorher);
}

} // namespace
} // namespace sektra2::test
