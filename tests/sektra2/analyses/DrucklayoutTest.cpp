/*
 * Checks the arithmetic behind printing with hand-worked numbers: page margins, text pagination,
 * picture fitting, tick thinning and line clipping. Print settings and printer data go through
 * PruefeDruckEingaben, which answers with a layout or a message; AufKoerper then shrinks such a
 * layout in place to the body of the page. The remaining functions take their measures directly,
 * so their tests need no printer data. The fixture resets the engine's global state before and
 * after each test.
 */
#include <gtest/gtest.h>

#include "sektra2/analyses/Sektra2Drucklayout.h"
#include "sektra2/engine/Sektra2Globals.h"

namespace sektra2::test {
namespace {

// A printable area of 20 × 28 cm at 100 pixels per cm, "S" 20 pixels high.
DruckerWerte Drucker(int dpi = 254)
{
    // The default of 254 dpi agrees with the pixel counts, as 254 / 2.54 = 100 pixels per cm.
    // Another dpi changes DpiX alone; the pixel counts stay.
    DruckerWerte d;
    d.BreiteCm = 20;
    d.HoeheCm = 28;
    d.BreitePixel = 2000;
    d.HoehePixel = 2800;
    d.DpiX = dpi;
    d.Texthoehe = 20;
    return d;
}

class DrucklayoutT : public ::testing::Test {
protected:
    void SetUp() override { SetzeSektra2Zurueck(); }
    void TearDown() override { SetzeSektra2Zurueck(); }
};

TEST_F(DrucklayoutT, AnSeiteAnpassenRechnetDieWerte)
{
    DruckEingaben e;   // margin "1,0"
    e.Seitennummer = 3;
    const DruckPruefung p = PruefeDruckEingaben(e, Drucker(600));
    // Ends the test before an empty optional is dereferenced. l refers into p, so p has to outlive
    // it.
    ASSERT_TRUE(p.Layout) << p.Meldung;
    const DruckLayout& l = *p.Layout;
    // r = 0.5 cm: 50 pixels in from the printable edge, 19 × 27 cm, less four text heights.
    EXPECT_EQ(l.DruckLinks, 50);
    EXPECT_EQ(l.DruckOben, 50);
    EXPECT_EQ(l.DruckBreite, 1900);
    EXPECT_EQ(l.DruckHoehe, 2700 - 80);
    EXPECT_EQ(l.StiftDuenn, 1);
    EXPECT_EQ(l.StiftDick, 2);
    EXPECT_EQ(l.DruckEinzug, 5);
    EXPECT_DOUBLE_EQ(l.DruckAufloesung, 1.0);
    EXPECT_EQ(l.Seitennummer, 3);
    // AufKoerper changes its argument, so it gets a copy. With text 20 high the top moves down by
    // five heights, 50 to 150, and the height loses four more, 2620 to 2540. The left edge moves
    // in by 30 and the right one by 50, hence 1900 − 80 = 1820.
    DruckLayout k = l;
    AufKoerper(k);
    EXPECT_EQ(k.DruckOben, 150);
    EXPECT_EQ(k.DruckLinks, 80);
    EXPECT_EQ(k.DruckBreite, 1820);
    EXPECT_EQ(k.DruckHoehe, 2540);
}

TEST_F(DrucklayoutT, RandUndPositionsMeldungen)
{
    struct Fall { const char* name; DruckEingaben e; const char* meldung; };
    // The bound belongs to the permitted range: 0,5 passes, 0.49 is refused. The pair also covers
    // both decimal separators.
    DruckEingaben rand05;
    rand05.Rand = "0,5";
    DruckEingaben rand049;
    rand049.Rand = "0.49";
    DruckEingaben rand11;
    rand11.Rand = "11";
    DruckEingaben beides;   // size too large and a left border too small: the position wins
    beides.SeiteRand = false;
    beides.GrX = "19";
    beides.GrY = "30";
    beides.PosHor = 1;
    beides.AbstandX = "0";
    DruckEingaben null;
    null.SeiteRand = false;
    // Text that is no number ends in the message for too small a size, not in one about the
    // format.
    null.GrY = "x";
    DruckEingaben oben;
    oben.SeiteRand = false;
    oben.PosVer = 1;
    // 20 cm from the paper edge is 19.5 cm into the printable area. With the default height of 10
    // cm the graphic would end at 29.5 cm, beyond the 28 cm available.
    oben.AbstandY = "20";
    const Fall faelle[] = {
        {"Rand05", rand05, ""},
        {"Rand049", rand049, "Der Rand muss größer als 0,5 cm sein !"},
        {"Rand11", rand11, "Der Rand wurde zu groß gewählt !"},
        {"Beides", beides, "Der Rand von links wurde zu klein gewählt !"},
        {"Null", null, "Die Abmessungen der Grafik sind zu klein"},
        {"Oben", oben, "Der Rand von oben wurde zu groß gewählt !"},
    };
    for (const Fall& f : faelle) {
        const DruckPruefung p = PruefeDruckEingaben(f.e, Drucker());
        EXPECT_EQ(p.Meldung, f.meldung) << f.name;
        EXPECT_EQ(p.Layout.has_value(), std::string(f.meldung).empty()) << f.name;
    }
}

TEST_F(DrucklayoutT, GroesseInCmZentriertOderVonLinks)
{
    DruckEingaben e;
    e.SeiteRand = false;   // 15 × 10 cm
    DruckPruefung p = PruefeDruckEingaben(e, Drucker());
    ASSERT_TRUE(p.Layout);
    // Centred in the printable area: (2000 − 1500) / 2 = 250 across, (2800 − 1000) / 2 = 900 down.
    EXPECT_EQ(p.Layout->DruckLinks, 250);
    EXPECT_EQ(p.Layout->DruckOben, 900);
    e.PosHor = 1;   // 2.5 cm from the paper edge, 0.5 of it unprintable
    p = PruefeDruckEingaben(e, Drucker());
    ASSERT_TRUE(p.Layout);
    EXPECT_EQ(p.Layout->DruckLinks, 200);
}

TEST_F(DrucklayoutT, StifteBeiGeringerAufloesung)
{
    DruckerWerte d = Drucker(90);
    // Drucker(90) still describes 100 pixels per cm, so the pixel counts have to be replaced to
    // match the coarse resolution.
    d.BreitePixel = 709;   // 90 dpi: 35.4 pixels per cm
    d.HoehePixel = 992;
    d.Texthoehe = 3;
    const DruckPruefung p = PruefeDruckEingaben({}, d);
    ASSERT_TRUE(p.Layout);
    EXPECT_EQ(p.Layout->StiftDuenn, 1);
    EXPECT_EQ(p.Layout->StiftDick, 2);
}

TEST_F(DrucklayoutT, BereichOhnePlatzFuerKopfUndFussWirdAbgewiesen)
{
    DruckEingaben e;
    e.SeiteRand = false;
    e.GrY = "1,5";   // 150 pixels, eight text heights are 160
    const DruckPruefung p = PruefeDruckEingaben(e, Drucker());
    // The eight heights are the two deductions of the first test, four in the layout and four in
    // AufKoerper. Here 150 − 80 − 80 = −10 pixels would remain for the body.
    EXPECT_FALSE(p.Layout);
    EXPECT_EQ(p.Meldung, "Der Druckbereich lässt keinen Platz für Kopf- und Fußzeile !");
}

// Measures 10 pixels per byte, not per character: "ä" in UTF-8 counts as 20.
int Zehn(std::string_view s) { return 10 * static_cast<int>(s.size()); }

TEST_F(DrucklayoutT, TextSeitenGenauBreitUndEinZeichenMehr)
{
    auto s = TextDruckSeiten("12345\r\n123456\r\nab", 50, 1000, 10, Zehn);
    ASSERT_EQ(s.size(), 1u);
    // "12345" fills the 50 pixels exactly and stays whole; "123456" needs 60 and breaks before the
    // 6.
    EXPECT_EQ(s[0], (std::vector<std::string>{"12345", "12345", "6", "ab"}));
    // A trailing CR LF adds no line; an empty text is one empty page.
    EXPECT_EQ(TextDruckSeiten("a\r\n", 50, 1000, 10, Zehn)[0], std::vector<std::string>{"a"});
    s = TextDruckSeiten("", 50, 1000, 10, Zehn);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(s[0].empty());
}

TEST_F(DrucklayoutT, TextSeitenSchmalerKoerperEndet)
{
    // Narrower than one character: one character per line, and the job ends.
    const auto s = TextDruckSeiten("abc\r\nxy", 5, 1000, 10, Zehn);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], (std::vector<std::string>{"a", "b", "c", "x", "y"}));
    // Multi-byte characters stay whole.
    EXPECT_EQ(TextDruckSeiten("äö", 5, 1000, 10, [](std::string_view t) { return 10 * static_cast<int>(t.size()); })[0],
              (std::vector<std::string>{"ä", "ö"}));
}

TEST_F(DrucklayoutT, TextSeitenUmbruch)
{
    // Height 20, pitch 10: lines while n · 10 ≤ 20, so three per page; the first always.
    const auto s = TextDruckSeiten("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7", 50, 20, 10, Zehn);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].size(), 3u);
    EXPECT_EQ(s[1].size(), 3u);
    EXPECT_EQ(s[2], std::vector<std::string>{"7"});
    // 1 · 100 ≤ 5 fails, yet the first line of a page is placed regardless. Two lines therefore
    // give two pages, not an endless run of empty ones.
    EXPECT_EQ(TextDruckSeiten("1\r\n2", 50, 5, 100, Zehn).size(), 2u);
}

TEST_F(DrucklayoutT, BildEinpassen)
{
    // The body is 1000 × 500 at (100, 200). A 400 × 100 picture scales to 1000 × 250 and starts
    // (500 − 250) / 2 = 125 below the top; a 100 × 100 one scales to 500 × 500 and starts 250 from
    // the left.
    DruckLayout k;
    k.DruckLinks = 100;
    k.DruckOben = 200;
    k.DruckBreite = 1000;
    k.DruckHoehe = 500;
    // Twice as wide as the body's aspect: full width, vertical middle.
    EXPECT_EQ(BildEinpassen(400, 100, k), (DruckRechteck{100, 325, 1100, 575}));
    // Tall: full height, centred across.
    EXPECT_EQ(BildEinpassen(100, 100, k), (DruckRechteck{350, 200, 850, 700}));
    EXPECT_EQ(BildEinpassen(0, 100, k), DruckRechteck{});
}

TEST_F(DrucklayoutT, TickFaktor)
{
    struct Fall { int nMax, n; double f; };
    // The factor thins n ticks until n / f no longer exceeds nMax: 45 / 2 = 22.5 is too many, 45 /
    // 5 = 9 fits, and 501 / 50 = 10.02 would just fail, hence 100. No factor can meet a limit of
    // 0; the 5 expected there is what a limit of 1 gives.
    const Fall faelle[] = {{10, 5, 1}, {10, 15, 2}, {10, 45, 5}, {10, 95, 10}, {10, 150, 20}, {10, 501, 100}, {0, 5, 5}};
    for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(TickFaktor(f.nMax, f.n), f.f) << f.nMax << " " << f.n;
}

TEST_F(DrucklayoutT, ClipLinie)
{
    // r holds two end points, not a normalised rectangle, so its right may be less than its left.
    // The line (150, −30) to (30, 150) meets x = 100 at y = 45 and y = 100 at x = 63.3; the
    // expectation fixes the whole number 64 and the swapped order of the ends.
    struct Fall { int x1, y1, x2, y2; std::optional<DruckRechteck> r; };
    // Rectangle 0..100 × 0..100.
    const Fall faelle[] = {
        {10, 10, 90, 90, DruckRechteck{10, 10, 90, 90}},
        {-10, 10, -5, 90, std::nullopt},
        {50, 150, 60, 120, std::nullopt},
        {-50, 50, 50, 50, DruckRechteck{0, 50, 50, 50}},
        {50, 50, 150, 50, DruckRechteck{50, 50, 100, 50}},
        {50, -50, 50, 50, DruckRechteck{50, 0, 50, 50}},
        {50, 50, 50, 150, DruckRechteck{50, 50, 50, 100}},
        {-50, -50, 150, 150, DruckRechteck{0, 0, 100, 100}},
        {90, 10, 10, 90, DruckRechteck{90, 10, 10, 90}},   // inside: unchanged
        {150, -30, 30, 150, DruckRechteck{64, 100, 100, 45}},
        {150, 20, 120, -100, std::nullopt},
    };
    for (const Fall& f : faelle) {
        const auto r = ClipLinie(f.x1, f.y1, f.x2, f.y2, 0, 0, 100, 100);
        EXPECT_EQ(r.has_value(), f.r.has_value()) << f.x1 << "," << f.y1;
        if (r && f.r) {
            EXPECT_EQ(*r, *f.r) << f.x1 << "," << f.y1;
        }
    }
}

} // namespace
} // namespace sektra2::test
