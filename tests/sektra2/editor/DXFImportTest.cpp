/*
 * Checks how polylines from a DXF drawing become polygons of the section. The closed-polyline
 * cases go from DXF text through platform::LiesDXF to ErzeugeDXFPolygone; the others build vertex
 * chains directly, so reader and conversion can fail separately. Conversion writes to the global
 * lists PktListe and GruppenListe, where NrPkt[0] is the corner count and the point indices follow
 * from NrPkt[1]. The last tests drive the import dialog object, with its messages, the trial
 * before the import, the undo step and the offsets for centring.
 */
#include "EditorFixture.h"

#include "sektra2/editor/DXFImport.h"
#include "sektra2/editor/Geometriepruefung.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace sektra2::test {
namespace {

// Chains of vertices as the DXF reader leaves them.
platform::DXFPunkte Ketten(const std::vector<std::vector<std::pair<double, double>>>& ketten)
{
    // Verbinden is 1 while another vertex of the same chain follows and 0 at its last one; that 0
    // alone separates two chains. Each chain needs at least one vertex, or back() would hit the
    // chain before it or an empty list.
    platform::DXFPunkte p;
    for (const auto& k : ketten) {
        for (const auto& [x, y] : k) {
            p.Neu(x, y);
            p.Verbinden.back() = 1;
        }
        p.Verbinden.back() = 0;
    }
    return p;
}

// An open zigzag of n vertices: x grows by 1 each time, so no two coincide and the end cannot pass
// for a closing vertex.
std::vector<std::pair<double, double>> Linie(int n)
{
    std::vector<std::pair<double, double>> k;
    for (int i = 0; i < n; ++i) k.emplace_back(i, (i % 2) * 0.5);
    return k;
}

// Group 90 carries the vertex count and group 70 the closed flag. With the flag set, e must not
// repeat its first vertex.
std::string Lwpolylinie(const std::vector<std::pair<double, double>>& e, bool geschlossen)
{
    std::string s = "  0\r\nLWPOLYLINE\r\n 90\r\n" + std::to_string(e.size()) + "\r\n 70\r\n" + (geschlossen ? "1" : "0") + "\r\n";
    for (const auto& [x, y] : e) s += " 10\r\n" + std::to_string(x) + "\r\n 20\r\n" + std::to_string(y) + "\r\n";
    return s;
}

// Entities are read from an ENTITIES section, so the objects are wrapped in one and ended with
// EOF.
std::string Zeichnung(const std::string& objekte)
{
    return "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" + objekte + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

class DXFImport : public EditorTest {
protected:
    int Punkte(int g) const { return GruppenListe[g].NrPkt[0]; }
    const TPkt& Ecke(int g, int k) const { return PktListe[GruppenListe[g].NrPkt[static_cast<std::size_t>(k)]]; }
};

} // namespace

// A closed polyline gives a polygon of its vertices: the reader's closing vertex, the first one
// again, is no corner of its own (the polygon closes itself), so no calculation warns of a
// corner given twice.
struct Geschlossen {
    const char* name;
    std::string zeichnung;
    std::vector<int> ecken;   // corners per polygon
    // Points in the whole list; fewer than the sum of the corners where pieces of one polyline
    // share points.
    int punkte;
};

// The first vertex is not repeated at the end; closing is left to the flag of the polyline.
std::vector<std::pair<double, double>> Kreis(int n, double r)
{
    std::vector<std::pair<double, double>> k;
    for (int i = 0; i < n; ++i) k.emplace_back(r * std::cos(2 * std::numbers::pi * i / n), r * std::sin(2 * std::numbers::pi * i / n));
    return k;
}

// The older form: every vertex is an entity of its own, and SEQEND ends the sequence.
std::string AltePolylinie(const std::vector<std::pair<double, double>>& e, bool geschlossen)
{
    std::string s = "  0\r\nPOLYLINE\r\n 66\r\n1\r\n 70\r\n" + std::string(geschlossen ? "1" : "0") + "\r\n";
    for (const auto& [x, y] : e)
        s += "  0\r\nVERTEX\r\n 10\r\n" + std::to_string(x) + "\r\n 20\r\n" + std::to_string(y) + "\r\n";
    return s + "  0\r\nSEQEND\r\n";
}

// WithParamInterface instead of TestWithParam, because EditorTest already brings the gtest base
// class and a second one would be ambiguous.
class DXFGeschlossen : public EditorTest, public ::testing::WithParamInterface<Geschlossen> {};

TEST_P(DXFGeschlossen, OhneDoppeltenEckpunkt)
{
    const Geschlossen& f = GetParam();
    const auto r = platform::LiesDXF(f.zeichnung);
    ASSERT_EQ(r.Fehler, platform::DXFFehler::Keiner);
    const DXFPolygonBilanz b = ErzeugeDXFPolygone(r.Punkte, 0.0, 0.0, 0.001, 0);
    ASSERT_EQ(GruppenListe.Count(), static_cast<int>(f.ecken.size()));
    EXPECT_EQ(b.Polygone, GruppenListe.Count());
    for (int g = 0; g < GruppenListe.Count(); ++g) EXPECT_EQ(GruppenListe[g].NrPkt[0], f.ecken[static_cast<std::size_t>(g)]) << g;
    EXPECT_EQ(PktListe.Count(), f.punkte);
    for (const std::string& w : GeometrieWarnungen()) EXPECT_EQ(w.find("doppelt"), std::string::npos) << w;
    // A polygon cut at 100 points: its last piece ends at the first piece's first point.
    if (b.Geteilt) {
        // Group 0 is the first piece only because the split case holds a single polyline. Its 150
        // vertices give corners 0 to 99, then 99 to 149 and 0 again: 100 and 52 corners on 150
        // points.
        const TGruppe& letzte = GruppenListe[GruppenListe.Count() - 1];
        EXPECT_EQ(letzte.NrPkt[static_cast<std::size_t>(letzte.NrPkt[0])], GruppenListe[0].NrPkt[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DXFGeschlossen,
    ::testing::Values(
        Geschlossen{"Leicht", Zeichnung(Lwpolylinie({{0, 0}, {300, 0}, {300, 500}, {0, 500}}, true)), {4}, 4},
        Geschlossen{"AlteForm", Zeichnung(AltePolylinie({{0, 0}, {300, 0}, {300, 500}, {0, 500}}, true)), {4}, 4},
        Geschlossen{"VonHandGeschlossen", Zeichnung(Lwpolylinie({{0, 0}, {300, 0}, {300, 500}, {0, 500}, {0, 0}}, false)),
                    {4}, 4},
        Geschlossen{"ZweiGeschlossene",
                    Zeichnung(Lwpolylinie({{0, 0}, {300, 0}, {300, 500}}, true) +
                              AltePolylinie({{1000, 0}, {1300, 0}, {1300, 500}, {1000, 500}}, true)),
                    {3, 4}, 7},
        Geschlossen{"GeteiltBei100", Zeichnung(Lwpolylinie(Kreis(150, 1000), true)), {100, 52}, 150}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(DXFImport, MassstabUndGedrehteAchsen)
{
    // Scale 0.001, offsets 0: the vertex (100, 50) becomes y = −0.1, z = −0.05.
    ErzeugeDXFPolygone(Ketten({{{100, 50}, {200, 50}, {200, 80}}}), 0.0, 0.0, 0.001, 1);
    // Both axes change sign: −(100 · 0.001) = −0.1.
    EXPECT_DOUBLE_EQ(PktListe[0].yReal, -0.1);
    EXPECT_DOUBLE_EQ(PktListe[0].zReal, -0.05);
    EXPECT_EQ(GruppenListe[0].MatNr, 1);   // the second material of the list
    EXPECT_EQ(PktListe[0].Flaeche, 0.0);
    EXPECT_EQ(PktListe[0].BewGr, 0);
}

TEST_F(DXFImport, LangePolylinienWerdenGeteilt)
{
    // Neighbouring pieces share a point: 250 vertices give 0 to 99, 99 to 198 and 198 to 249, that
    // is 100, 100 and 52 corners.
    struct Fall {
        int n;
        std::vector<int> polygone;
        bool geteilt;
    };
    for (const Fall& f : {Fall{250, {100, 100, 52}, true}, Fall{100, {100}, false}, Fall{101, {100}, true}}) {
        // The fixture is set up once per test, not per case; without clearing, the counts would
        // include the case before.
        PktListe.Clear();
        GruppenListe.Clear();
        const DXFPolygonBilanz b = ErzeugeDXFPolygone(Ketten({Linie(f.n)}), 0.0, 0.0, 1.0, 0);
        EXPECT_EQ(b.Geteilt, f.geteilt) << f.n;
        ASSERT_EQ(GruppenListe.Count(), static_cast<int>(f.polygone.size())) << f.n;
        for (int g = 0; g < GruppenListe.Count(); ++g) EXPECT_EQ(Punkte(g), f.polygone[static_cast<std::size_t>(g)]) << f.n;
        // Each piece begins with the point that ended the one before.
        for (int g = 1; g < GruppenListe.Count(); ++g)
            EXPECT_EQ(GruppenListe[g].NrPkt[1], GruppenListe[g - 1].NrPkt[static_cast<std::size_t>(Punkte(g - 1))]);
        EXPECT_EQ(PktListe.Count(), f.n == 101 ? 100 : f.n) << f.n;
        // The 101st vertex would make a two-point piece: skipped and counted.
        EXPECT_EQ(b.Uebersprungen, f.n == 101 ? 1 : 0);
    }
}

TEST_F(DXFImport, ZweiPolylinienInDateifolgeUndKurzeUebersprungen)
{
    const DXFPolygonBilanz b =
        ErzeugeDXFPolygone(Ketten({{{0, 0}}, {{0, 0}, {1, 0}, {1, 1}}, {{5, 5}, {6, 6}}, {{2, 0}, {3, 0}, {3, 1}, {2, 1}}}),
                           0.0, 0.0, 1.0, 0);
    EXPECT_EQ(b.Polygone, 2);
    EXPECT_EQ(b.Uebersprungen, 2);
    ASSERT_EQ(GruppenListe.Count(), 2);
    EXPECT_EQ(PktListe.Count(), 7);
    // Index 0 shows that the skipped single vertex left no point behind; the quadrilateral
    // likewise starts at 3, right after the triangle.
    EXPECT_EQ(GruppenListe[0].NrPkt[1], 0);
    EXPECT_EQ(GruppenListe[1].NrPkt[1], 3);
    EXPECT_DOUBLE_EQ(PktListe[3].yReal, -2.0);
}

TEST_F(DXFImport, ImportSchrittMitRueckgaengigUndMeldungen)
{
    BaustoffListe.Add().Name = "C30/37";
    BaustoffListe.Add().Name = "B500";
    // The import tries the polygons first and refuses a material without a known law, so both get
    // one.
    for (auto& m : BaustoffListe) m->Typ = Materialgesetz::Linear;
    DXFPolygonImport d;
    EXPECT_EQ(d.Zeige(), (std::vector<std::string>{"1 - C30/37", "2 - B500"}));
    // Nothing read: the error box, nothing changes.
    EXPECT_FALSE(d.Importiere());
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].text, "Wählen Sie bitte zuerst eine DXF-Datei mit Polylinien oder Linien aus!");
    d.Punkte = Ketten({Linie(250), {{0, 0}, {1, 1}}});
    // A scale not above 0 is refused.
    d.EditScale = "0";
    EXPECT_FALSE(d.Importiere());
    EXPECT_TRUE(GruppenListe.Leer());
    // A refused import must leave bit 0 of the change status clear.
    EXPECT_EQ(AenderungsStatus & 1, 0);
    d.EditScale = "0,001";
    d.Material = 1;
    // Set by hand to show that a successful import discards an existing result.
    ErgebnisVorhanden = true;
    EXPECT_TRUE(d.Importiere());
    EXPECT_FALSE(ErgebnisVorhanden);
    EXPECT_TRUE(d.Punkte.Leer());
    EXPECT_EQ(GruppenListe.Count(), 3);
    EXPECT_EQ(GruppenListe[2].MatNr, 1);
    const auto& p = dialoge.Protokoll();
    // Four messages so far: nothing read, scale refused, polyline split, short polyline skipped.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[2].text.rfind("Anzahl der Punkte pro Polygon überschreitet", 0), 0u);
    EXPECT_EQ(p[3].text, "1 Polylinie(n) mit weniger als drei Punkten wurde(n) übersprungen.");
    // One undo step takes back all three polygons together with their points.
    Rueckgaengig();
    EXPECT_TRUE(GruppenListe.Leer());
    EXPECT_TRUE(PktListe.Leer());
}

// The polygons are tried on a copy before the import: ones far beyond the bound of a coordinate, or
// of a material the library cannot integrate, are refused in the check's words with no undo step,
// the points kept for another try.
TEST_F(DXFImport, ImportVerweigertNeueMaengel)
{
    BaustoffListe.Add().Name = "C30/37";
    BaustoffListe.Add().Name = "Ohne Gesetz";
    BaustoffListe[0].Typ = Materialgesetz::Linear;
    // 2000 · 1000 with the sign turned gives y = −2000000 at points 1 and 2. Point 2 also has z =
    // −1000000, which is not reported: the bound itself is allowed.
    const std::string weit = " = -2000000 m liegt nicht zwischen -1000000 und 1000000 m!\r\n";
    struct Fall {
        const char* massstab;
        int material;
        std::string meldung;   // empty: imported
    };
    // The accepted case stands last, since the refused ones expect an empty polygon list.
    for (const Fall& f : {Fall{"1000", 0, "Punkt Nr. 1: y" + weit + "Punkt Nr. 2: y" + weit},
                          Fall{"0,001", 1, "Baustoff 2 (Ohne Gesetz): unbekanntes Materialgesetz 0 (1, 2, 4 oder 16)!\r\n"},
                          Fall{"0,001", 0, ""}}) {
        SCOPED_TRACE(f.meldung);
        DXFPolygonImport d;
        d.Zeige();
        d.Punkte = Ketten({{{0, 0}, {2000, 0}, {2000, 1000}}});
        d.EditScale = f.massstab;
        d.Material = f.material;
        dialoge.Leeren();
        const int undo = UndoZaehler;
        EXPECT_EQ(d.Importiere(), f.meldung.empty());
        if (f.meldung.empty()) {
            EXPECT_EQ(GruppenListe.Count(), 1);
            EXPECT_EQ(UndoZaehler, undo + 1);
            continue;
        }
        EXPECT_EQ(dialoge.Texte(), std::vector<std::string>{f.meldung});
        EXPECT_TRUE(GruppenListe.Leer());
        EXPECT_EQ(UndoZaehler, undo);
        EXPECT_FALSE(d.Punkte.Leer());
    }
}

TEST_F(DXFImport, ZentrierenAufDieMitte)
{
    DXFPolygonImport d;
    d.Punkte = Ketten({{{100, 50}, {300, 50}, {300, 250}}});
    d.EditScale = "0.001";
    d.EditScaleChange();
    // The middle of the extent, not the mean of the vertices: (100 + 300) / 2 · 0.001 = 0.2 and
    // (50 + 250) / 2 · 0.001 = 0.15.
    EXPECT_EQ(d.EditX, "0,2");
    EXPECT_EQ(d.EditY, "0,15");
    d.SetzeZentrieren(false);
    d.EditScale = "1";
    d.EditScaleChange();
    // With centring off a new scale leaves the offset alone; centred, it would now be 200.
    EXPECT_EQ(d.EditX, "0,2");
}

} // namespace sektra2::test
