// The load-step diagram without its window: the load axes, the numbers, the curve's values, the
// listing, the notes, and the load-displacement curve of a column calculated in five steps.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "Rechenlauf.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/output/LastWegDiagramm.h"

namespace rahmex::test {
namespace {

// Fills the model and the stored step results by hand, so the expected values follow from the
// index: node i moves 1.25·i and 2.5·i in x. Each result vector has three entries, the unloaded
// state and two steps, and must match the three entries of Lastschritte.
class LastWeg : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        LastverlaufListe.Clear();
        // Ten nodes, two bars, results of two load steps (n = 2).
        for (int i = 0; i < 10; ++i) {
            TKnoten& k = KnotenListe.Add();
            k.xReal = 0.5 * i;
            TZwischenpunkt& p = ZwischenpunktListe.Add();
            p.x = {0, 1.25 * i, 2.5 * i};
            p.y = {0, -0.5, -1.0};
            p.p = {0, 0.1, 0.2};
        }
        for (int i = 0; i < 2; ++i) {
            NeuerStab(StabListe);
            TZwischenStab& s = ZwischenStabListe.Add();
            s.wx = {0, 0.01, 0.02};
            s.wy = {0, -3, -6.5};
            s.phi = {0, 1, 2};
            s.Nx = {0, -50, -100};
            s.Qz = {0, 5, 10};
            s.My = {0, -12.5, -25.75};
        }
        LastverlaufListe.Add().Lastschritte = {0, 50, 100};
    }
    void TearDown() override
    {
        // Several tests end in English; the next one expects German texts again.
        SpracheEnglisch = false;
        SetzeGlobalsZurueck();
    }
    static LastWegQuellen Q() { return GlobaleLastWegQuellen(); }
};

// The axis by number comes after the load histories, so its index equals their count: 12 histories
// give 13 entries, and none gives just this one.
TEST(Lastachsen, ZwoelfVerlaeufeInBeidenSprachen)
{
    EXPECT_EQ(Lastachsen(12), (std::vector<std::string>{"LV 01", "LV 02", "LV 03", "LV 04", "LV 05", "LV 06", "LV 07",
                                                        "LV 08", "LV 09", "LV 10", "LV 11", "LV 12", "Nr."}));
    SpracheEnglisch = true;
    EXPECT_EQ(Lastachsen(12), (std::vector<std::string>{"LP 01", "LP 02", "LP 03", "LP 04", "LP 05", "LP 06", "LP 07",
                                                        "LP 08", "LP 09", "LP 10", "LP 11", "LP 12", "No."}));
    EXPECT_EQ(Lastachsen(0), (std::vector<std::string>{"No."}));
    SpracheEnglisch = false;
}

// Numbers are clamped to 0 … count − 1. An empty list also gives 0, so the result alone does not
// prove that an entry exists.
TEST(Lastachsen, NummernImBereich)
{
    EXPECT_EQ(BegrenzteNummer(99, 10), 9);
    EXPECT_EQ(BegrenzteNummer(-3, 10), 0);
    EXPECT_EQ(BegrenzteNummer(4, 10), 4);
    EXPECT_EQ(BegrenzteNummer(5, 0), 0);
}

// Number 99 becomes 9, the last of ten nodes, in the title and in the values alike: 9 · 1.25 =
// 11.25 and 9 · 2.5 = 22.5. Bar 7 likewise becomes bar 1 of two.
TEST_F(LastWeg, KnotenNeunFuer99)
{
    LastWegAuswahl a;
    a.KnotenNr = 99;
    EXPECT_EQ(LastWegTitel(a, Q()), "Lastschritt-Weg-Diagramm: Knoten 9 (x/y = 4,5 m /0 m)");
    const LastWegDaten d = LastWegWerte(a, Q());
    EXPECT_EQ(d.Wert, (std::vector<double>{0, 11.25, 22.5}));
    EXPECT_EQ(d.Last, (std::vector<double>{0, 50, 100}));
    EXPECT_EQ(d.LastTitel, "Laststufe in %");
    EXPECT_EQ(d.WertTitel, "Delta X [mm]");
    SpracheEnglisch = true;
    a.Stab = true;
    a.StabNr = 7;
    EXPECT_EQ(LastWegTitel(a, Q()), "Loadstep-Diagramm: Beam 1");
}

TEST_F(LastWeg, AchsenVertauschtUndNummern)
{
    LastWegAuswahl a;
    a.Stab = true;
    a.StabTyp = 3;
    // One load history exists, so index 0 is "LV 01" and index 1 the axis by number.
    a.Lastachse = 1;   // "Nr."
    a.Achsen = true;
    const LastWegDaten d = LastWegWerte(a, Q());
    EXPECT_EQ(d.Last, (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(d.LastTitel, "Nr. der Laststufe");
    EXPECT_EQ(d.WertTitel, "N.x [kN]");
    EXPECT_EQ(d.WertTitelVertauscht, "Nx [kN]");
    // Swapped: the quantity on the horizontal axis with the title without the point.
    platform::RecordingCanvas c;
    ZeichneLastWegDiagramm(c, 400, 300, a, Q());
    const std::string p = c.Protokoll();
    EXPECT_NE(p.find("Nx [kN]"), std::string::npos) << p;
    EXPECT_NE(p.find("Nr. der Laststufe"), std::string::npos);
    // The two spellings tell the axes apart: with swapped axes the title with the point must not
    // be drawn at all.
    EXPECT_EQ(p.find("N.x [kN]"), std::string::npos);
    // The listing of "Nr." shows the percentages of the first load history.
    EXPECT_NE(LastWegListing(a, Q()).Text.find("  3   100,00000000  -100,00000000\r\n"), std::string::npos);
}

// Fixes the listing character by character, including column widths, eight decimals and CRLF line
// ends. Positions count from 1, so the unloaded state is row 1; node 4 gives 4 · 1.25 = 5 and 4 ·
// 2.5 = 10.
TEST_F(LastWeg, ListingKnotenGolden)
{
    LastWegAuswahl a;
    a.KnotenNr = 4;
    const LastWegListe l = LastWegListing(a, Q());
    EXPECT_EQ(l.Titel, "Knotenverschiebung x [mm]");
    EXPECT_EQ(l.Text, "Last-Knotenverformungs-Diagramm\r\n\r\n"
                      "Pos     Last [%]     Verschiebg x\r\n"
                      "----+--------------+-------------\r\n"
                      "  1     0,00000000     0,00000000\r\n"
                      "  2    50,00000000     5,00000000\r\n"
                      "  3   100,00000000    10,00000000\r\n");
    SpracheEnglisch = true;
    // Type 1 selects the rotation, taken from p instead of x.
    a.KnotenTyp = 1;
    const LastWegListe e = LastWegListing(a, Q());
    EXPECT_EQ(e.Titel, "Nodal rotation phi [mrad]");
    EXPECT_EQ(e.Text, "Load versus nodal deformation\r\n\r\n"
                      "Pos     Load [%]     Rotation phi\r\n"
                      "----+--------------+-------------\r\n"
                      "  1     0.00000000     0.00000000\r\n"
                      "  2    50.00000000     0.10000000\r\n"
                      "  3   100.00000000     0.20000000\r\n");
}

// The bar quantity is chosen by StabTyp, here 5 for My and 0 for wx. Headings, titles and the
// decimal sign follow the language, while the stored numbers are listed without a change of unit.
TEST_F(LastWeg, ListingStabGolden)
{
    LastWegAuswahl a;
    a.Stab = true;
    a.StabNr = 1;
    a.StabTyp = 5;
    const LastWegListe l = LastWegListing(a, Q());
    EXPECT_EQ(l.Titel, "Biegemoment M.y [kNm]");
    EXPECT_EQ(l.Text, "Last-Stabmoment-Diagramm\r\n\r\n"
                      "Pos     Last [%]      Moment M.y  \r\n"
                      "----+--------------+-------------\r\n"
                      "  1     0,00000000     0,00000000\r\n"
                      "  2    50,00000000   -12,50000000\r\n"
                      "  3   100,00000000   -25,75000000\r\n");
    SpracheEnglisch = true;
    a.StabTyp = 0;
    const LastWegListe e = LastWegListing(a, Q());
    EXPECT_EQ(e.Titel, "Displacement w.x [mm]");
    EXPECT_EQ(e.Text, "Loadstep-Diagramm: Beam 1\r\n\r\n"
                      "Pos     Load [%]   Displacemt w.x\r\n"
                      "----+--------------+-------------\r\n"
                      "  1     0.00000000     0.00000000\r\n"
                      "  2    50.00000000     0.01000000\r\n"
                      "  3   100.00000000     0.02000000\r\n");
}

// Without a load history the default index 0 is already the axis by number. There are no
// percentages to list in its place, so the load column holds the step numbers 0, 1, 2.
TEST_F(LastWeg, NrOhneLastverlaufListetDieSchrittnummern)
{
    LastverlaufListe.Clear();
    LastWegAuswahl a;
    a.KnotenNr = 2;
    EXPECT_EQ(Lastachsen(LastverlaufListe.Count()).size(), 1u);
    const LastWegDaten d = LastWegWerte(a, Q());
    EXPECT_EQ(d.Last, (std::vector<double>{0, 1, 2}));
    EXPECT_TRUE(d.Hinweis.empty());
    const std::string t = LastWegListing(a, Q()).Text;
    EXPECT_NE(t.find("  1     0,00000000     0,00000000\r\n"
                     "  2     1,00000000     2,50000000\r\n"
                     "  3     2,00000000     5,00000000\r\n"),
              std::string::npos)
        << t;
}

TEST_F(LastWeg, LastverlaufPasstNichtZurRechnung)
{
    // Five load steps now face three stored results, as after an edit of the history without a new
    // calculation. The values stay empty and the note takes the place of the rows and of the
    // curve.
    LastverlaufListe[0].Lastschritte = {0, 25, 50, 75, 100};
    LastWegAuswahl a;
    const LastWegDaten d = LastWegWerte(a, Q());
    EXPECT_TRUE(d.Wert.empty());
    EXPECT_EQ(d.Hinweis, "Der Lastverlauf 1 passt nicht zur Rechnung (Zahl der Laststufen geändert).");
    const std::string t = LastWegListing(a, Q()).Text;
    EXPECT_NE(t.find("----+--------------+-------------\r\nDer Lastverlauf 1 passt nicht"), std::string::npos) << t;
    EXPECT_EQ(t.find("  1 "), std::string::npos);
    platform::RecordingCanvas c;
    ZeichneLastWegDiagramm(c, 300, 200, a, Q());
    EXPECT_NE(c.Protokoll().find("passt nicht zur Rechnung"), std::string::npos);
    // A node added after the run has no step results.
    KnotenListe.Add();
    a.KnotenNr = 10;
    EXPECT_EQ(LastWegWerte(a, Q()).Hinweis, "Für Knoten 10 liegen keine Ergebnisse der Laststufen vor.");
}

// A run without steps leaves one value and one load. Count and load still match, so one row is
// listed without a note, and drawing has to cope with a curve of a single point.
TEST_F(LastWeg, NullLaststufenEinPunkt)
{
    for (auto& p : ZwischenpunktListe) p->x = {0.0};
    LastverlaufListe[0].Lastschritte = {100.0};
    LastWegAuswahl a;
    a.KnotenNr = 3;
    const LastWegDaten d = LastWegWerte(a, Q());
    EXPECT_EQ(d.Wert.size(), 1u);
    EXPECT_EQ(d.Last, (std::vector<double>{100.0}));
    const std::string t = LastWegListing(a, Q()).Text;
    EXPECT_TRUE(t.ends_with("-------------\r\n  1   100,00000000     0,00000000\r\n")) << t;
    platform::RecordingCanvas c;
    ZeichneLastWegDiagramm(c, 300, 200, a, Q());
    EXPECT_FALSE(c.Befehle().empty());
}

// Load factors and values of the rows of a listing.
std::vector<std::pair<double, double>> Zeilen(const std::string& text)
{
    std::vector<std::pair<double, double>> z;
    std::istringstream s(text);
    std::string zeile;
    int nr = 0;
    while (std::getline(s, zeile)) {
        // The first four lines are the title, a blank line, the column heads and the rule.
        if (++nr <= 4) continue;
        // The stream reads a decimal point, while the German listing writes a comma. The carriage
        // return left at the line's end counts as white space and does no harm.
        for (char& ch : zeile)
            if (ch == ',') ch = '.';
        std::istringstream w(zeile);
        int pos = 0;
        double last = 0, wert = 0;
        // Lines that are not a position and two numbers, such as a note, are skipped.
        if (w >> pos >> last >> wert) z.emplace_back(last, wert);
    }
    return z;
}

// The diagram opens on the largest displacement of all nodes and steps: node 9 in x (22.5 mm);
// a larger y of node 3 wins over it; nothing moved gives node 0 with size 0.
TEST_F(LastWeg, GroessteVerschiebung)
{
    // The result holds node, quantity and size: type 0 is x and 2 is y. Sizes compare by
    // magnitude, so the −30 of node 3 below beats 22.5 and is returned as 30.
    EXPECT_EQ(GroessteVerschiebung(ZwischenpunktListe), (GroessteKnotenverschiebung{9, 0, 22.5}));
    ZwischenpunktListe[3].y = {0, -10, -30};
    EXPECT_EQ(GroessteVerschiebung(ZwischenpunktListe), (GroessteKnotenverschiebung{3, 2, 30.0}));
    ZwischenpunktListe[3].p = {0, 500, 900}; // rotations do not count
    EXPECT_EQ(GroessteVerschiebung(ZwischenpunktListe).Knoten, 3);
    for (auto& z : ZwischenpunktListe) z->x = z->y = {0, 0, 0};
    EXPECT_EQ(GroessteVerschiebung(ZwischenpunktListe), GroessteKnotenverschiebung{});
}

// Runs the real calculation and reads the curve back from the listing, so the step results, their
// units and the text format are checked together.
TEST(LastWegRechnung, StuetzeInFuenfSchritten)
{
    // A clamped column 4 m high under 1000 kN and 5 kN sideways at its top (about a third of its
    // buckling load): the top moves more than in proportion to the load.
    NeuesRechenmodell(5);
    const int q = Rechenquerschnitt(2e4);
    const int a = Rechenknoten(0, 0, true), e = Rechenknoten(0, 4, false);
    Rechenstab(a, e, q);
    Rechenknotenlast(e, KnotenlastArt::KraftY, 1000.0);
    Rechenknotenlast(e, KnotenlastArt::KraftX, 5.0);
    ASSERT_TRUE(RechneModell());
    LastWegAuswahl w;
    w.KnotenNr = e;
    const std::vector<std::pair<double, double>> z = Zeilen(LastWegListing(w, GlobaleLastWegQuellen()).Text);
    // Five steps and the unloaded start make six rows; the test stops here if they are missing,
    // because the rows are indexed below.
    ASSERT_EQ(z.size(), 6u);
    for (std::size_t j = 0; j < z.size(); ++j) EXPECT_NEAR(z[j].first, 20.0 * j, 1e-9);
    EXPECT_EQ(z[0].second, 0.0);
    for (std::size_t j = 1; j < z.size(); ++j) EXPECT_GT(std::abs(z[j].second), std::abs(z[j - 1].second)) << j;
    // The last step must agree with the final result of the run, which is in metres while the
    // listing is in mm.
    EXPECT_NEAR(z[5].second, KnotenListe[e].wX * 1000, 1e-6);
    // In proportion to the load the top would move exactly five times as far as in step 1. The
    // usual estimate for the axial force enlarges it by about 1 / (1 − 1/3) = 1.5 at full load but
    // only 1 / (1 − 1/15) = 1.07 at a fifth of it.
    EXPECT_GT(std::abs(z[5].second), 5.0 * std::abs(z[1].second));
    // This test has no fixture, so it clears the global model itself.
    SetzeGlobalsZurueck();
}

} // namespace
} // namespace rahmex::test
