/*
 * Checks how a cross-section is drawn: directly into a picture, onto a print page, and by way of a
 * section file that is written and then read back by Get_Sektra2_Grafik. Beispiel builds the
 * concrete rectangle many of the tests share, while Texte and Enthaelt reduce a picture to its
 * recorded labels, so that nothing has to be rendered. GrafikExport adds a temporary file, which
 * has to be written with Schreibe before an export can read it. Pictures and output values are
 * often preset to odd numbers, so that a test can tell written from untouched.
 */
#include "EditorFixture.h"

#include "Sektra2QuerschnittsAufbau.h"
#include "sektra2/editor/Druckseite.h"
#include "sektra2/editor/Querschnittsbild.h"
#include "sektra2/engine/QuerschnittsDatei.h"
#include "sektra2/engine/QuerschnittsGeometrie.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace sektra2::test {
namespace {

using platform::Zeichenbefehl;

std::vector<std::string> Texte(const platform::Picture& p)
{
    std::vector<std::string> t;
    for (const auto& b : p.Befehle())
        if (b.art == Zeichenbefehl::Art::Text) t.push_back(b.text);
    return t;
}

// Compares whole strings, so a label has to be a text command of its own: "[1]" is not found
// inside "[1] - C30/37".
bool Enthaelt(const std::vector<std::string>& t, const std::string& s)
{
    for (const auto& x : t)
        if (x == s) return true;
    return false;
}

// Rectangle 0.3 × 0.5 of concrete, optionally with two steel bars of group 1.
void Beispiel(QuerschnittsListen& q, bool staebe)
{
    // Order matters here: the concrete becomes material 0 and the steel material 1, which the
    // legend shows as Mat-Nr. 1 and 2. One test later replaces the concrete through q.Material[0].
    TMaterial beton = testmat::Linear(30000.0);
    beton.Beton = true;
    beton.Name = "C30/37";
    const int b = testquer::Material(q, beton);
    testquer::Rechteck(q, b, -0.15, 0.0, 0.15, 0.5);
    PolygoneOrientieren(q.Gruppe, q.Pkt);
    if (!staebe) return;
    TMaterial stahl = testmat::Linear(200000.0);
    stahl.Name = "B500";
    const int s = testquer::Material(q, stahl);
    // Group 0 gets no material (-1) and merely takes the first place, so that the steel lands in
    // group 1, the number both bars pass as their last argument.
    testquer::Gruppe(q, -1);
    testquer::Gruppe(q, s);
    // Areas are in cm² while coordinates are in m. The bars lie 0.5 − 0.45 = 0.05 m from the edge
    // at z = 0.5 and 0.04 m from the one at z = 0; the export tests expect these two distances as
    // d1 and d2.
    testquer::Punkt(q, 0.1, 0.45, 3.14, 1);
    testquer::Punkt(q, -0.1, 0.04, 2.01, 1);
}

class QuerschnittsbildT : public EditorTest {};

TEST_F(QuerschnittsbildT, RechteckFuellt385Mal600)
{
    QuerschnittsListen q;
    Beispiel(q, false);
    platform::Picture mf;
    double flaeche = 0.0;
    ASSERT_TRUE(ZeichneQuerschnittMetafile(mf, 800, 600, 12, true, q, flaeche));
    // The picture comes out narrower than the 800 offered because the height decides the scale:
    // 0.5 · 1084 = 542 px, and 0.3 · 1084 = 325 px plus 60 px around it makes 385.
    EXPECT_EQ(mf.Breite(), 385);
    EXPECT_EQ(mf.Hoehe(), 600);
    EXPECT_NEAR(flaeche, 0.15, 1e-12);
    // s = 1084 px/m: y = −0.15 (the rightmost) at 325 + 3, z = 0.5 at 542 + 3.
    EXPECT_EQ(q.Pkt[0].yPix, 325 + 3);
    EXPECT_EQ(q.Pkt[2].zPix, 542 + 3);
    const auto t = Texte(mf);
    EXPECT_TRUE(Enthaelt(t, "[1] - C30/37"));
    EXPECT_TRUE(Enthaelt(t, "[1] - A = 0,15 m², Mat-Nr. 1"));
    EXPECT_TRUE(Enthaelt(t, "A.ges = 0,15 m²"));
    EXPECT_FALSE(Enthaelt(t, "Bewehrung: "));
    EXPECT_TRUE(Enthaelt(t, "0,3 m"));
    EXPECT_TRUE(Enthaelt(t, "0,5 m"));
}

TEST_F(QuerschnittsbildT, DruckseiteMitDemBildInDerMitte)
{
    platform::Picture seite;
    EXPECT_FALSE(QuerschnittDruckseite(seite));   // nothing to draw
    Beispiel(EditorQuerschnitt, false);
    // The page takes the size of its picture from the settings. These are the values of the test
    // above, so the same 385 × 600 picture is what gets scaled.
    Einstellungen[EditorPos::BildBreite] = 800;
    Einstellungen[EditorPos::BildHoehe] = 600;
    Einstellungen[EditorPos::Schriftgroesse] = 12;
    ASSERT_TRUE(QuerschnittDruckseite(seite));
    EXPECT_EQ(seite.Breite(), DruckseiteBreite);
    EXPECT_EQ(seite.Hoehe(), DruckseiteHoehe);
    EXPECT_TRUE(Enthaelt(Texte(seite), "A.ges = 0,15 m²"));
    // 385 × 600 scaled by 4.6 (the height fills the page less its margins of 105): x from
    // (2100 − 1771) / 2, y from 105.
    int links = DruckseiteBreite, oben = DruckseiteHoehe, rechts = 0, unten = 0;
    for (const auto& b : seite.Befehle()) {
        if (b.art != Zeichenbefehl::Art::Linie && b.art != Zeichenbefehl::Art::Polygon && b.art != Zeichenbefehl::Art::Rechteck)
            continue;
        // Coordinates are stored as x, y pairs; the condition i + 1 < size keeps a lone last value
        // from being read as a pair.
        for (std::size_t i = 0; i + 1 < b.z.size(); i += 2) {
            links = std::min(links, b.z[i]);
            rechts = std::max(rechts, b.z[i]);
            oben = std::min(oben, b.z[i + 1]);
            unten = std::max(unten, b.z[i + 1]);
        }
    }
    // The left edge is 164.5 before rounding, so the bounds 164 and 165 admit either direction.
    // The final check on the height makes sure the picture was really enlarged, since unscaled it
    // would have no more than 600.
    EXPECT_GE(links, 164);
    EXPECT_LE(rechts, 165 + 1771);
    EXPECT_GE(oben, 105);
    EXPECT_LE(unten, 105 + 2760);
    EXPECT_GT(unten - oben, 2000);
}

TEST_F(QuerschnittsbildT, StaebeMitEigenerSummenTabelle)
{
    QuerschnittsListen q;
    Beispiel(q, true);
    platform::Picture mf;
    double flaeche = 0.0;
    ASSERT_TRUE(ZeichneQuerschnittMetafile(mf, 800, 600, 12, true, q, flaeche));
    const auto t = Texte(mf);
    // 3.14 + 2.01 = 5.15 cm², and 5.15e-4 m² / 0.15 m² = 0.34 %. The concrete total stays at the
    // gross 0,15 m², without the bars taken off.
    EXPECT_TRUE(Enthaelt(t, "[1] - A.s = 5,15 cm², Mat-Nr. 2"));
    EXPECT_TRUE(Enthaelt(t, "A.ges = 0,15 m² / A.s,ges = 5,15 cm² / roh = 0,34 %"));
    EXPECT_TRUE(Enthaelt(t, "[1]"));
    EXPECT_EQ(q.BewGr[1].BemFaktor, 1.0);   // the design factor is left alone
}

// A bar (and a hole) of huge area: the circle is bounded by the largest picture side, so that
// its corners stay ints.
TEST_F(QuerschnittsbildT, StabRiesigerFlaecheBleibtImZahlenbereich)
{
    // Covers a finite huge bar, a negative area of the same size, and infinity, for which a radius
    // taken from the area alone would not fit an int.
    for (const double a : {1e300, -1e300, HUGE_VAL}) {
        QuerschnittsListen q;
        Beispiel(q, true);
        testquer::Punkt(q, 0.0, 0.25, a, 1);
        platform::Picture mf;
        double flaeche = 0.0;
        ASSERT_TRUE(ZeichneQuerschnittMetafile(mf, 800, 600, 12, false, q, flaeche)) << a;
        for (const auto& b : mf.Befehle())
            if (b.art == Zeichenbefehl::Art::Ellipse) {
                for (const int z : b.z) EXPECT_LE(std::abs(z), 2'000'000) << a;
            }
    }
}

// Sizes no screen has give no picture (the sums of sides and font stay ints).
TEST_F(QuerschnittsbildT, UnsinnigeBildgroesseZeichnetNichts)
{
    QuerschnittsListen q;
    Beispiel(q, true);
    // The size 7 × 9 marks the picture: a refused call must leave it as it was, not resize it
    // first.
    platform::Picture mf(7, 9);
    double flaeche = 0.0;
    EXPECT_FALSE(ZeichneQuerschnittMetafile(mf, INT_MIN, 600, 12, false, q, flaeche));
    EXPECT_FALSE(ZeichneQuerschnittMetafile(mf, 800, INT_MAX, 12, false, q, flaeche));
    EXPECT_FALSE(ZeichneQuerschnittMetafile(mf, 800, 600, INT_MAX, false, q, flaeche));
    EXPECT_FALSE(ZeichneQuerschnittMetafile(mf, 800, 600, -INT_MAX, true, q, flaeche));
    EXPECT_EQ(mf.Breite(), 7);
}

TEST_F(QuerschnittsbildT, EntartetOderZuHoheLegendeZeichnetNichts)
{
    QuerschnittsListen q;
    platform::Picture mf(7, 9);
    double flaeche = -1.0;
    EXPECT_FALSE(ZeichneQuerschnittMetafile(mf, 800, 600, 12, true, q, flaeche));
    // Two points on one vertical line give a section without width, from which no scale can be
    // derived. The call before has no points at all.
    testquer::Punkt(q, 0.0, 0.0);
    testquer::Punkt(q, 0.0, 1.0);
    EXPECT_FALSE(ZeichneQuerschnittMetafile(mf, 800, 600, 12, true, q, flaeche));
    q.Leeren();
    Beispiel(q, true);
    // The section itself is drawable here; 60 px of height are too few for its legend.
    EXPECT_FALSE(ZeichneQuerschnittMetafile(mf, 800, 60, 12, false, q, flaeche));
    EXPECT_TRUE(mf.Befehle().empty());
    EXPECT_EQ(mf.Breite(), 7);
}

class GrafikExport : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The process number in the name keeps test runs going on at the same time from
        // overwriting each other's file.
        pfad = (std::filesystem::temp_directory_path() / ("sektra2-grafik-" + std::to_string(::getpid()) + ".qsk")).string();
    }
    void TearDown() override
    {
        std::remove(pfad.c_str());
        EditorTest::TearDown();
    }
    void Schreibe(QuerschnittsListen& q)
    {
        std::string titel = "Test";
        std::array<double, 21> r{};
        std::array<int, 21> i{};
        const auto bytes = SchreibeQuerschnitt(DateiInhalt{q, titel, r, i});
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete when the export opens it. Binary mode keeps the bytes free of
        // line-end conversion.
        std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    std::string pfad;
};

TEST_F(GrafikExport, DateiMitStaeben)
{
    QuerschnittsListen q;
    Beispiel(q, true);
    Schreibe(q);
    platform::Picture mf;
    double zo = 0, zu = 0, d1 = 0, d2 = 0, ac = 0;
    // Returns 1 once the file has been read and its values reported, and 0 when it can't be used.
    // The result says nothing about whether a picture was drawn.
    ASSERT_EQ(Get_Sektra2_Grafik(pfad.c_str(), &mf, 300, 200, 8, &zo, &zu, &d1, &d2, &ac), 1);
    // About the centroid of the polygon (z = 0.25).
    EXPECT_NEAR(zo, -0.25, 1e-12);
    EXPECT_NEAR(zu, 0.25, 1e-12);
    EXPECT_NEAR(d1, 0.05, 1e-12);
    EXPECT_NEAR(d2, 0.04, 1e-12);
    EXPECT_NEAR(ac, 0.15, 1e-12);
    EXPECT_EQ(mf.Breite(), 300);
    EXPECT_FALSE(mf.Befehle().empty());
    // The export answers by its return value alone; no message may reach the user's screen.
    EXPECT_TRUE(dialoge.Protokoll().empty());
}

TEST_F(GrafikExport, OhneStaebeSindDieRandabstaendeNull)
{
    QuerschnittsListen q;
    Beispiel(q, false);
    testquer::Gruppe(q, -1);   // group 0, as every editor file has
    Schreibe(q);
    platform::Picture mf;
    // d1 and d2 start at 1, so the zeros expected below must have been written by the call.
    double zo = 0, zu = 0, d1 = 1, d2 = 1, ac = 0;
    ASSERT_EQ(Get_Sektra2_Grafik(pfad.c_str(), &mf, 300, 200, 8, &zo, &zu, &d1, &d2, &ac), 1);
    EXPECT_EQ(d1, 0.0);
    EXPECT_EQ(d2, 0.0);
}

TEST_F(GrafikExport, ParabelOhneDehnungBeziehtAufDenUrsprung)
{
    // The concrete law lacks its strain: its modulus reads as 0, so no polygon weighs and the
    // reference point is the origin; the extent and edge distances come from the points read.
    QuerschnittsListen q;
    Beispiel(q, true);
    TMaterial& beton = q.Material[0];
    beton = testmat::BetonPR();
    beton.PRL[1] = 0.0;
    beton.PRL[2] = 0.0;
    Schreibe(q);
    platform::Picture mf;
    double zo = 9, zu = 9, d1 = 9, d2 = 9, ac = 9;
    ASSERT_EQ(Get_Sektra2_Grafik(pfad.c_str(), &mf, 300, 200, 8, &zo, &zu, &d1, &d2, &ac), 1);
    // With the origin as reference the extent is the plain z range 0 to 0.5, not −0.25 to 0.25.
    // The area is still 0.15, as it doesn't depend on the modulus.
    EXPECT_EQ(zo, 0.0);
    EXPECT_EQ(zu, 0.5);
    EXPECT_NEAR(d1, 0.05, 1e-12);
    EXPECT_NEAR(d2, 0.04, 1e-12);
    EXPECT_NEAR(ac, 0.15, 1e-12);
}

TEST_F(GrafikExport, UngezeichneterQuerschnittMeldetSeineWerte)
{
    // Two bars on one vertical line and no polygon: no picture, but the extent and distances.
    QuerschnittsListen q;
    testquer::Material(q, testmat::Linear(200000.0));
    testquer::Gruppe(q, -1);
    testquer::Gruppe(q, 0);
    testquer::Punkt(q, 0.0, 0.1, 2.0, 1);
    testquer::Punkt(q, 0.0, 0.4, 2.0, 1);
    Schreibe(q);
    platform::Picture mf(3, 4);
    double zo = 9, zu = 9, d1 = 9, d2 = 9, ac = 9;
    ASSERT_EQ(Get_Sektra2_Grafik(pfad.c_str(), &mf, 300, 200, 8, &zo, &zu, &d1, &d2, &ac), 1);
    // Without a polygon the bars alone set the extent, in the coordinates as entered. The
    // outermost bars then lie on its edges, so both distances are 0.4 − 0.4 = 0 and 0.1 − 0.1 = 0.
    EXPECT_EQ(zo, 0.1);
    EXPECT_EQ(zu, 0.4);
    EXPECT_EQ(d1, 0.0);
    EXPECT_EQ(d2, 0.0);
    EXPECT_EQ(ac, 0.0);
    EXPECT_TRUE(mf.Befehle().empty());
    EXPECT_EQ(mf.Breite(), 3);
    // A drawing area too small for the legend: the values of the full picture, no picture.
    q.Leeren();
    Beispiel(q, true);
    Schreibe(q);
    ASSERT_EQ(Get_Sektra2_Grafik(pfad.c_str(), &mf, 300, 40, 8, &zo, &zu, &d1, &d2, &ac), 1);
    EXPECT_NEAR(zo, -0.25, 1e-12);
    EXPECT_NEAR(d1, 0.05, 1e-12);
    EXPECT_NEAR(ac, 0.15, 1e-12);
    EXPECT_TRUE(mf.Befehle().empty());
}

TEST_F(GrafikExport, PunktOhneEndlicheKoordinateLeiseFalsch)
{
    QuerschnittsListen q;
    Beispiel(q, true);
    // The last point is a bar, so the outline stays intact and a single bad coordinate is enough
    // to have the whole file refused.
    q.Pkt[q.Pkt.Count() - 1].zReal = std::nan("");
    Schreibe(q);
    platform::Picture mf;
    double zo = 9, zu = 9, d1 = 9, d2 = 9, ac = 9;
    EXPECT_EQ(Get_Sektra2_Grafik(pfad.c_str(), &mf, 300, 200, 8, &zo, &zu, &d1, &d2, &ac), 0);
    // On failure the outputs keep what the caller had in them, so the return value has to be
    // looked at first.
    EXPECT_EQ(zo, 9.0);
    EXPECT_TRUE(mf.Befehle().empty());
}

TEST_F(GrafikExport, BeschaedigteDateiLeiseFalsch)
{
    QuerschnittsListen q;
    Beispiel(q, true);
    Schreibe(q);
    // Cut to 40 bytes, the file still exists and opens but ends too early; the second call below
    // covers a path with no file.
    std::filesystem::resize_file(pfad, 40);
    platform::Picture mf(3, 4);
    double zo = 9, zu = 9, d1 = 9, d2 = 9, ac = 9;
    EXPECT_EQ(Get_Sektra2_Grafik(pfad.c_str(), &mf, 300, 200, 8, &zo, &zu, &d1, &d2, &ac), 0);
    EXPECT_EQ(Get_Sektra2_Grafik((pfad + ".fehlt").c_str(), &mf, 300, 200, 8, &zo, &zu, &d1, &d2, &ac), 0);
    EXPECT_TRUE(dialoge.Protokoll().empty());
    EXPECT_TRUE(mf.Befehle().empty());
    EXPECT_EQ(ac, 9.0);
}

} // namespace
} // namespace sektra2::test
