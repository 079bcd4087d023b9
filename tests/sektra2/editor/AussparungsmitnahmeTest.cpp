// The recess polygons cut from a solid polygon follow it when the properties dialog gives it
// another material or prestrain.
#include "EditorFixture.h"
#include "Schleuderring.h"

#include "sektra2/editor/Aussparungsmitnahme.h"
#include "sektra2/editor/Eigenschaftsdialoge.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/Sektra2HilfsFunctions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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
// the polygons the dialog changes, what it does to them (on a copy: the rule reads the section
// before the change), the pairs (recess, polygon) expected.
struct MitnahmeFall {
    const char* name;
    void (*vorher)(QuerschnittsListen&);
    std::vector<int> gewaehlt;
    void (*aendern)(QuerschnittsListen&);
    std::vector<std::pair<int, int>> erwartet;
};

class Mitnahmeregel : public ::testing::TestWithParam<MitnahmeFall> {};

TEST_P(Mitnahmeregel, NurAussparungenMitDenAltenWertenImGeaendertenPolygon)
{
    const MitnahmeFall& f = GetParam();
    QuerschnittsListen q, nachher;
    for (QuerschnittsListen* l : {&q, &nachher}) {
        ZweiPolygoneMitEinlage(*l);
        if (f.vorher) f.vorher(*l);
    }
    f.aendern(nachher);
    std::vector<PolygonNachher> neu;
    for (int i : f.gewaehlt) neu.push_back({i, nachher.Gruppe[i]});
    std::vector<std::pair<int, int>> paare;
    for (const Mitnahme& m : MitgenommeneAussparungen(q, neu)) {
        EXPECT_FALSE(m.Lochgruppe);
        paare.emplace_back(m.Nr, m.Polygon);
    }
    EXPECT_EQ(paare, f.erwartet);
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
                     [](QuerschnittsListen& q) { q.Gruppe[0].MatNr = q.Gruppe[4].MatNr = C25; }, Paare{{1, 0}, {5, 4}}}),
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
        return QueEigenEingabe{a.Polygonart, a.MatNr, a.Zeilen};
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

} // namespace
} // namespace sektra2::test
