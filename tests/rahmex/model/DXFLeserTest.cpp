// The DXF reader: lightweight polylines with bulges become chains of points; damaged, binary
// and foreign files give a message, never a crash. The files are written by the tests.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "DateiFixture.h"
#include "rahmex/model/DXFLeser.h"

namespace rahmex::test {
namespace {

struct Scheitel {
    double x, y, bulge = 0.0;
};

std::string Paar(int code, const std::string& wert) { return "  " + std::to_string(code) + "\r\n" + wert + "\r\n"; }

std::string Zahl(double w)
{
    char t[64];
    std::snprintf(t, sizeof t, "%.12g", w);
    return t;
}

// An LWPOLYLINE entity with its vertex count (the real one unless given).
std::string Polylinie(const std::vector<Scheitel>& s, bool geschlossen = false, long long anzahl = -1)
{
    std::string t = Paar(0, "LWPOLYLINE") + Paar(5, "2F") + Paar(100, "AcDbEntity") + Paar(8, "0") +
                    Paar(100, "AcDbPolyline") + Paar(90, std::to_string(anzahl < 0 ? s.size() : anzahl)) +
                    Paar(70, geschlossen ? "1" : "128") + Paar(43, "0.0");
    for (const Scheitel& v : s) {
        t += Paar(10, Zahl(v.x)) + Paar(20, Zahl(v.y));
        if (v.bulge != 0.0) t += Paar(42, Zahl(v.bulge));
    }
    return t;
}

std::string Linie(double x1, double y1, double x2, double y2)
{
    return Paar(0, "LINE") + Paar(8, "0") + Paar(10, Zahl(x1)) + Paar(20, Zahl(y1)) + Paar(30, "0.0") +
           Paar(11, Zahl(x2)) + Paar(21, Zahl(y2)) + Paar(31, "0.0");
}

// A whole file: header, the entities, EOF.
std::string Datei(const std::string& entities)
{
    return Paar(999, "written by the test") + Paar(0, "SECTION") + Paar(2, "HEADER") + Paar(9, "$ACADVER") +
           Paar(1, "AC1015") + Paar(9, "$INSUNITS") + Paar(70, "6") + Paar(0, "ENDSEC") + Paar(0, "SECTION") +
           Paar(2, "ENTITIES") + entities + Paar(0, "ENDSEC") + Paar(0, "EOF");
}

std::vector<int> Verbinden(const DXFPunkte& p) { return p.Verbinden; }

TEST(DXFLeser, OffenerZugMitDreiScheiteln)
{
    const DXFLesung r = LiesDXF(Datei(Polylinie({{0, 0}, {4, 0}, {4, 3}})));
    ASSERT_EQ(r.Fehler, DXFFehler::Keiner);
    EXPECT_EQ(r.Punkte.X, (std::vector<double>{0, 4, 4}));
    EXPECT_EQ(r.Punkte.Y, (std::vector<double>{0, 0, 3}));
    EXPECT_EQ(Verbinden(r.Punkte), (std::vector<int>{1, 1, 0}));
}

// A closed polyline repeats its first vertex; bit 1 of the flags closes it.
TEST(DXFLeser, GeschlossenerZugWiederholtDenErstenScheitel)
{
    for (const char* flag : {"1", "129"}) {
        std::string text = Datei(Polylinie({{0, 0}, {4, 0}, {4, 3}}, true));
        if (std::string(flag) != "1") text.replace(text.find("  70\r\n1\r\n"), 9, std::string("  70\r\n") + flag + "\r\n");
        const DXFLesung r = LiesDXF(text);
        ASSERT_EQ(r.Fehler, DXFFehler::Keiner) << flag;
        EXPECT_EQ(r.Punkte.X, (std::vector<double>{0, 4, 4, 0})) << flag;
        EXPECT_EQ(r.Punkte.Y, (std::vector<double>{0, 0, 3, 0})) << flag;
        EXPECT_EQ(Verbinden(r.Punkte), (std::vector<int>{1, 1, 1, 0})) << flag;
    }
}

// Arc segments: bulge b = tan(θ/4) of the included angle θ, the sagitta is b·s/2, the radius
// (s/2)(1 + b²)/(2b); positive bulges turn counter-clockwise from the start to the end vertex,
// so that a segment running in +x bulges downwards. One chord per 22.5° plus two.
TEST(DXFLeser, BogenAusBulge)
{
    struct Fall {
        double bulge;
        int sehnen;
    };
    const double s = 2.0;
    for (Fall f : {Fall{1.0, 10}, Fall{0.5, 6}, Fall{-0.5, 6}, Fall{0.1, 3}, Fall{-3.0, 14}}) {
        const DXFLesung r = LiesDXF(Datei(Polylinie({{1, 5, f.bulge}, {3, 5}})));
        ASSERT_EQ(r.Fehler, DXFFehler::Keiner) << f.bulge;
        const DXFPunkte& p = r.Punkte;
        ASSERT_EQ(p.Anzahl(), f.sehnen + 1) << f.bulge;
        EXPECT_EQ(p.X.front(), 1.0);
        EXPECT_EQ(p.X.back(), 3.0);
        EXPECT_EQ(p.Y.back(), 5.0);
        std::vector<int> soll(static_cast<std::size_t>(f.sehnen), 1);
        soll.push_back(0);
        EXPECT_EQ(Verbinden(p), soll) << f.bulge;
        const double b = f.bulge;
        const double radius = s / 2.0 * (1.0 + b * b) / (2.0 * std::fabs(b));
        const double pfeil = std::fabs(b) * s / 2.0;
        // Centre on the perpendicular through the chord's midpoint, on the side away from the arc.
        const double seite = b > 0 ? -1.0 : 1.0; // the arc lies below the chord for positive bulges
        const double my = 5.0 - seite * (radius - pfeil);
        double tiefste = 0.0;
        for (int i = 1; i < p.Anzahl() - 1; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_NEAR(std::hypot(p.X[k] - 2.0, p.Y[k] - my), radius, 1e-12) << f.bulge << " " << i;
            EXPECT_GT(seite * (p.Y[k] - 5.0), 0.0) << f.bulge << " " << i;
            tiefste = std::max(tiefste, std::fabs(p.Y[k] - 5.0));
            // In order along the arc: x grows for arcs under a half circle.
            if (std::fabs(b) <= 1.0) { EXPECT_GT(p.X[k], p.X[k - 1]) << f.bulge << " " << i; }
        }
        if (f.sehnen % 2 == 0) { EXPECT_NEAR(tiefste, pfeil, 1e-12) << f.bulge; } // the middle point is the crown
    }
}

// A closed polyline whose last vertex carries a bulge closes with an arc.
TEST(DXFLeser, SchliessenderBogen)
{
    const DXFLesung r = LiesDXF(Datei(Polylinie({{0, 0}, {2, 0, 1.0}}, true)));
    ASSERT_EQ(r.Fehler, DXFFehler::Keiner);
    ASSERT_EQ(r.Punkte.Anzahl(), 12);   // 0, 2, nine points of the half circle, 0
    EXPECT_EQ(r.Punkte.X.back(), 0.0);
    for (int i = 2; i < 11; ++i) {
        EXPECT_GT(r.Punkte.Y[static_cast<std::size_t>(i)], 0.0); // from (2,0) counter-clockwise to (0,0): above
        EXPECT_NEAR(std::hypot(r.Punkte.X[static_cast<std::size_t>(i)] - 1.0, r.Punkte.Y[static_cast<std::size_t>(i)]),
                    1.0, 1e-12);
    }
}

TEST(DXFLeser, MehrereZuegeUndAndereObjekte)
{
    const DXFLesung r = LiesDXF(Datei(Polylinie({{0, 0}, {1, 0}}) + Linie(5, 5, 6, 6) + Paar(0, "CIRCLE") +
                                      Paar(10, "1") + Paar(20, "1") + Paar(40, "3") + Polylinie({{10, 0}, {10, 1}, {11, 1}}) +
                                      Polylinie({{20, 20}})));
    ASSERT_EQ(r.Fehler, DXFFehler::Keiner);
    EXPECT_EQ(r.Punkte.X, (std::vector<double>{0, 1, 10, 10, 11, 20}));
    EXPECT_EQ(Verbinden(r.Punkte), (std::vector<int>{1, 0, 1, 1, 0, 0}));
}

// Only LINE entities, polylines outside the entities section: no points and no fault. An
// old-style POLYLINE with VERTEX entities (the shortest form) is read.
TEST(DXFLeser, OhnePolylinienKeinePunkte)
{
    const std::string alt = Paar(0, "POLYLINE") + Paar(66, "1") + Paar(70, "0") + Paar(0, "VERTEX") + Paar(10, "1") +
                            Paar(20, "2") + Paar(0, "VERTEX") + Paar(10, "3") + Paar(20, "4") + Paar(0, "SEQEND");
    const std::string bloecke = Paar(0, "SECTION") + Paar(2, "BLOCKS") + Paar(0, "BLOCK") +
                                Polylinie({{0, 0}, {1, 1}}) + Paar(0, "ENDBLK") + Paar(0, "ENDSEC");
    for (const std::string& text : {Datei(Linie(0, 0, 4, 0) + Linie(4, 0, 4, 3)), bloecke + Datei(""),
                                    std::string(Paar(0, "EOF"))}) {
        const DXFLesung r = LiesDXF(text);
        EXPECT_EQ(r.Fehler, DXFFehler::Keiner);
        EXPECT_TRUE(r.Punkte.Leer());
    }
    const DXFLesung r = LiesDXF(Datei(alt));
    ASSERT_EQ(r.Fehler, DXFFehler::Keiner);
    EXPECT_EQ(r.Punkte.X, (std::vector<double>{1, 3}));
    EXPECT_EQ(r.Punkte.Y, (std::vector<double>{2, 4}));
}

TEST(DXFLeser, UnixZeilenendenUndBOM)
{
    std::string text = "\xEF\xBB\xBF" + Datei(Polylinie({{0, 0}, {1.5, -2.25}}));
    std::erase(text, '\r');
    const DXFLesung r = LiesDXF(text);
    ASSERT_EQ(r.Fehler, DXFFehler::Keiner);
    EXPECT_EQ(r.Punkte.Y, (std::vector<double>{0, -2.25}));
}

// Damaged files: the line where reading stopped; no points.
TEST(DXFLeser, BeschaedigteDateien)
{
    const std::string gut = Datei(Polylinie({{0, 0}, {4, 0}, {4, 3}}));
    struct Fall {
        std::string text;
        int zeile;
    };
    // Lines of the polyline in the file: the header takes 16 lines, ENTITIES 4, so the polyline
    // starts at line 21 and its count value stands at line 32.
    const std::string milliarde = Datei(Polylinie({{0, 0}, {4, 0}, {4, 3}}, false, 1000000000));
    auto ersetze = [&](const std::string& alt, const std::string& neu) {
        std::string t = gut;
        t.replace(t.find(alt), alt.size(), neu);
        return t;
    };
    const std::vector<Fall> faelle{
        {gut.substr(0, gut.size() / 2), 0},                     // cut in the middle
        {gut.substr(0, gut.find("EOF")), 0},                     // no EOF
        {milliarde, 21},                                          // 10^9 vertices announced, three there
        {Datei(Polylinie({{0, 0}, {4, 0}}, false, 3)), 21},        // one vertex missing
        {Datei(Polylinie({{0, 0}, {4, 0}}, false, 99999999999)), 32}, // a count beyond the integers
        {ersetze("  20\r\n0\r\n", "  20\r\nnull\r\n"), 0},       // a y that is no number
        {ersetze("  10\r\n4\r\n", "  10\r\n4e400\r\n"), 0},      // beyond the Double range
        {ersetze("  10\r\n4\r\n", "  10\r\n2e12\r\n"), 0},       // beyond the coordinate range
        {ersetze("  10\r\n4\r\n", "  10\r\nnan\r\n"), 0},
        {ersetze("  20\r\n0\r\n  10", "  10"), 0},                // an x without its y
        {ersetze("  0\r\nLWPOLYLINE", "  x0\r\nLWPOLYLINE"), 21}, // a group code that is no number
        {Datei(Polylinie({{0, 0, 1e9}, {1e11, 0}})), 21},          // an arc near a full circle beyond the range
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        const DXFLesung r = LiesDXF(faelle[i].text);
        EXPECT_EQ(r.Fehler, DXFFehler::Beschaedigt) << i;
        EXPECT_TRUE(r.Punkte.Leer()) << i;
        EXPECT_GT(r.Zeile, 0) << i;
        if (faelle[i].zeile > 0) { EXPECT_EQ(r.Zeile, faelle[i].zeile) << i; }
    }
    // Every cut of the file is either whole or damaged.
    for (std::size_t n = 0; n + 2 < gut.size(); n += 7) {
        const DXFLesung r = LiesDXF(gut.substr(0, n));
        EXPECT_EQ(r.Fehler, DXFFehler::Beschaedigt) << n;
    }
}

TEST(DXFLeser, BinaereDatei)
{
    const DXFLesung r = LiesDXF(std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + std::string(40, '\x01'));
    EXPECT_EQ(r.Fehler, DXFFehler::Binaer);
    EXPECT_TRUE(r.Punkte.Leer());
}

// An old-style POLYLINE with its flags, one VERTEX entity per vertex (with its own flags) and
// SEQEND, as AutoCAD R12 writes it.
std::string AltePolylinie(const std::vector<Scheitel>& s, int flags = 0, int scheitelFlags = 0)
{
    std::string t = Paar(0, "POLYLINE") + Paar(8, "0") + Paar(66, "1") + Paar(10, "0.0") + Paar(20, "0.0") +
                    Paar(30, "0.0") + Paar(70, std::to_string(flags));
    for (const Scheitel& v : s) {
        t += Paar(0, "VERTEX") + Paar(8, "0") + Paar(10, Zahl(v.x)) + Paar(20, Zahl(v.y)) + Paar(30, "0.0");
        if (v.bulge != 0.0) t += Paar(42, Zahl(v.bulge));
        if (scheitelFlags != 0) t += Paar(70, std::to_string(scheitelFlags));
    }
    return t + Paar(0, "SEQEND") + Paar(8, "0");
}

// The same polylines written old-style give the points of the lightweight ones: open, closed,
// with a bulge (a semicircle) and on its closing segment; a polyline among LINEs and beside a
// lightweight one in file order.
struct AltFall {
    const char* name;
    std::vector<Scheitel> s;
    bool geschlossen;
};

class DXFAltePolylinie : public ::testing::TestWithParam<AltFall> {};

TEST_P(DXFAltePolylinie, WieDieLeichte)
{
    const AltFall& f = GetParam();
    const DXFLesung alt = LiesDXF(Datei(Linie(0, 0, 1, 1) + AltePolylinie(f.s, f.geschlossen ? 1 : 0) +
                                        Polylinie({{7, 7}, {8, 8}})));
    const DXFLesung neu = LiesDXF(Datei(Polylinie(f.s, f.geschlossen) + Polylinie({{7, 7}, {8, 8}})));
    ASSERT_EQ(alt.Fehler, DXFFehler::Keiner);
    ASSERT_EQ(neu.Fehler, DXFFehler::Keiner);
    const std::size_t n = f.s.size() + (f.geschlossen ? 1u : 0u);
    ASSERT_GE(alt.Punkte.X.size(), n + 2);
    EXPECT_EQ(alt.Punkte.X, neu.Punkte.X);
    EXPECT_EQ(alt.Punkte.Y, neu.Punkte.Y);
    EXPECT_EQ(alt.Punkte.Verbinden, neu.Punkte.Verbinden);
    if (f.geschlossen) {
        const std::size_t letzter = alt.Punkte.X.size() - 3;
        EXPECT_EQ(alt.Punkte.X[letzter], f.s.front().x);
        EXPECT_EQ(alt.Punkte.Y[letzter], f.s.front().y);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, DXFAltePolylinie,
                         ::testing::Values(AltFall{"Offen", {{0, 0}, {4, 0}, {4, 3}}, false},
                                           AltFall{"Geschlossen", {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, true},
                                           AltFall{"Bogen", {{0, 0, 1.0}, {4, 0}}, false},
                                           AltFall{"BogenAmSchluss", {{0, 0}, {4, 0}, {4, 3, 0.5}}, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// Meshes (3-D polygon mesh 16, polyface mesh 64) are no plane polylines, and a spline's frame
// points (vertex flag 16) are not its vertices: they are skipped; an old-style polyline without
// SEQEND, with another entity among its vertices or a vertex x without its y is damage.
TEST(DXFLeser, AltePolylinieNetzeRahmenpunkteUndSchaeden)
{
    for (const int netz : {16, 64}) {
        const DXFLesung r = LiesDXF(Datei(AltePolylinie({{0, 0}, {4, 0}, {4, 3}}, netz)));
        EXPECT_EQ(r.Fehler, DXFFehler::Keiner) << netz;
        EXPECT_TRUE(r.Punkte.Leer()) << netz;
    }
    const DXFLesung rahmen =
        LiesDXF(Datei(AltePolylinie({{9, 9}}, 4, 16) + AltePolylinie({{0, 0}, {4, 0}}, 4, 8)));
    ASSERT_EQ(rahmen.Fehler, DXFFehler::Keiner);
    EXPECT_EQ(rahmen.Punkte.X, (std::vector<double>{0, 4}));

    const std::string gut = AltePolylinie({{0, 0}, {4, 0}});
    const std::string ohneEnde = gut.substr(0, gut.find("SEQEND") - 6);
    for (const std::string& e : {ohneEnde, ohneEnde + Linie(0, 0, 1, 1),
                                 Paar(0, "POLYLINE") + Paar(70, "0") + Paar(0, "VERTEX") + Paar(10, "1.0") +
                                     Paar(0, "SEQEND")}) {
        const DXFLesung r = LiesDXF(Datei(e));
        EXPECT_EQ(r.Fehler, DXFFehler::Beschaedigt) << e;
        EXPECT_TRUE(r.Punkte.Leer());
    }
}

class DXFDatei : public DateiTest {};

TEST_F(DXFDatei, MeldungenBeimLesen)
{
    DXFPunkte p;
    SchreibeInhalt(Pfad("gut.dxf"), Datei(Polylinie({{0, 0}, {4, 0}})));
    EXPECT_TRUE(LeseDXFDatei(Pfad("gut.dxf"), p));
    EXPECT_EQ(p.Anzahl(), 2);
    EXPECT_TRUE(Meldungen().empty());

    const std::string text = Datei(Polylinie({{0, 0}, {4, 0}}, false, 1000000000));
    SchreibeInhalt(Pfad("kaputt.dxf"), text);
    EXPECT_FALSE(LeseDXFDatei(Pfad("kaputt.dxf"), p));
    EXPECT_TRUE(p.Leer());
    SchreibeInhalt(Pfad("binaer.dxf"), std::string("AutoCAD Binary DXF\r\n\x1a\0", 22));
    EXPECT_FALSE(LeseDXFDatei(Pfad("binaer.dxf"), p));
    SpracheEnglisch = true;
    EXPECT_FALSE(LeseDXFDatei(Pfad("fehlt.dxf"), p));
    // Sound, but no polyline: said so, in both languages.
    SchreibeInhalt(Pfad("linien.dxf"), Datei(Linie(0, 0, 1, 1)));
    EXPECT_TRUE(LeseDXFDatei(Pfad("linien.dxf"), p));
    EXPECT_TRUE(p.Leer());
    SpracheEnglisch = false;
    EXPECT_TRUE(LeseDXFDatei(Pfad("linien.dxf"), p));
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{
                               "Die DXF-Datei kaputt.dxf ist beschädigt (Zeile 21).",
                               "Die Datei binaer.dxf ist eine binäre DXF-Datei. Bitte speichern Sie die Zeichnung als "
                               "ASCII-DXF-Datei.",
                               "Error while reading the file",
                               "The file linien.dxf contains no polylines (LWPOLYLINE or POLYLINE).",
                               "Die Datei linien.dxf enthält keine Polylinien (LWPOLYLINE oder POLYLINE)."}));
}

// BogenAlsPolygon on its own: a quarter circle (phi = π/4) of chord √2 from (1, 0) to (0, 1)
// counter-clockwise about the origin.
TEST(DXFLeser, BogenAlsPolygonViertelkreis)
{
    DXFPunkte p;
    p.Neu(1.0, 0.0);
    p.Neu(0.0, 1.0);
    BogenAlsPolygon(p, 16, 1.0, 0.0, 0.0, 1.0, std::numbers::pi / 4.0);
    ASSERT_EQ(p.Anzahl(), 7); // 90° / 22.5° + 2 = 6 chords
    for (int i = 0; i < p.Anzahl(); ++i) {
        const double w = std::numbers::pi / 2.0 * i / 6.0;
        EXPECT_NEAR(p.X[static_cast<std::size_t>(i)], std::cos(w), 1e-12) << i;
        EXPECT_NEAR(p.Y[static_cast<std::size_t>(i)], std::sin(w), 1e-12) << i;
    }
    // At most nMax chords.
    DXFPunkte q;
    q.Neu(1.0, 0.0);
    q.Neu(-1.0, 0.0);
    BogenAlsPolygon(q, 4, 1.0, 0.0, -1.0, 0.0, std::numbers::pi / 2.0);
    EXPECT_EQ(q.Anzahl(), 5);
    EXPECT_NEAR(q.Y[2], 1.0, 1e-12);
    EXPECT_EQ(BogenWinkel(1.0), std::numbers::pi / 2.0);
    EXPECT_NEAR(BogenWinkel(0.5), 2.0 * std::atan(0.5), 1e-15);
}

} // namespace
} // namespace rahmex::test
