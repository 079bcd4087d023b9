// The moment-curvature page: ordering, the extension points, mirroring, copy and paste.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rahmex/model/Globals.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/sections/MkLinie.h"

namespace rahmex::test {
namespace {

// Feeds tables of curvature (X) and moment (Y), kept as cell texts, through ordering, curve
// building, mirroring and the clipboard format. A table has a fixed 50 rows; unused ones are empty
// and read as zero, which is where the origin in the ordered points comes from. Language is part
// of the input, as it decides the decimal sign written out, so it is set to German before each
// test.
class MkLinieTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        SpracheEnglisch = false;
    }
    void TearDown() override { SetzeGlobalsZurueck(); }
};

// Rows not given stay empty texts, so comparing two tables also checks that nothing is left behind
// the last point. At most MkZeilen rows may be passed.
MkTabelle Tabelle(std::initializer_list<MkZeile> zeilen)
{
    MkTabelle t{};
    std::size_t i = 0;
    for (const MkZeile& z : zeilen) t[i++] = z;
    return t;
}

struct Ordnung {
    const char* name;
    std::vector<MkZeile> zeilen;   // the rest empty
    std::vector<double> x, y;      // the ordered points
    bool spiegeln;
};

class MkOrdnung : public MkLinieTest, public ::testing::WithParamInterface<Ordnung> {};

TEST_P(MkOrdnung, PunkteUndSpiegelknopf)
{
    const Ordnung& f = GetParam();
    MkWerte X{}, Y{};
    for (std::size_t i = 0; i < f.zeilen.size(); ++i) {
        X[i] = TextZuZahl(f.zeilen[i].X);
        Y[i] = TextZuZahl(f.zeilen[i].Y);
    }
    // Goes in as the number of rows to look at and comes back as the number of ordered points.
    // Note that the moments are passed before the curvatures.
    int n = MkZeilen;
    EXPECT_EQ(OrdneMkWerte(Y, X, n), f.spiegeln);
    ASSERT_EQ(n, static_cast<int>(f.x.size()));
    for (std::size_t i = 0; i < f.x.size(); ++i) {
        EXPECT_EQ(X[i], f.x[i]) << i;
        EXPECT_EQ(Y[i], f.y[i]) << i;
    }
}

std::vector<MkZeile> Einseitig(int n)
{
    std::vector<MkZeile> z;
    for (int i = 1; i <= n; ++i) z.push_back({std::to_string(i), std::to_string(10 * i)});
    return z;
}
// Starts with the origin, which ordering adds to the rows of Einseitig: Folge(3, 10) is 0, 10, 20,
// 30.
std::vector<double> Folge(int n, double f)
{
    std::vector<double> v{0.0};
    for (int i = 1; i <= n; ++i) v.push_back(f * i);
    return v;
}

// A curvature whose sign differs from its moment's is turned round, and a moment at zero curvature
// gives way to the origin. Mirroring is offered only while the result fits the table: 24 points
// give 2 · 24 + 1 = 49 rows, 25 would need 51.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MkOrdnung,
    ::testing::Values(
        Ordnung{"Leer", {}, {0.0}, {0.0}, false},
        Ordnung{"VorzeichenUndNullkruemmung", {{"-0,002", "150"}, {"0", "80"}}, {0.0, 0.002}, {0.0, 150.0}, true},
        Ordnung{"GleicheKruemmungBehaeltDieErste", {{"2", "150"}, {"1", "100"}, {"1", "120"}},
                {0.0, 1.0, 2.0}, {0.0, 100.0, 150.0}, true},
        Ordnung{"BeideSeiten", {{"-1", "-100"}, {"1", "100"}}, {-1.0, 0.0, 1.0}, {-100.0, 0.0, 100.0}, false},
        Ordnung{"VierundzwanzigPunkteUndUrsprung", Einseitig(24), Folge(24, 1.0), Folge(24, 10.0), true},
        Ordnung{"FuenfundzwanzigPunkteUndUrsprung", Einseitig(25), Folge(25, 1.0), Folge(25, 10.0), false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(MkLinieTest, ZweiPunkteAufBeidenSeitenLassenSpiegelnZu)
{
    MkWerte X{}, Y{};
    X[0] = 1; Y[0] = 10; X[1] = -1; Y[1] = -10;
    // With n = 2 no empty row is looked at, so no origin is added, unlike in the case BeideSeiten.
    int n = 2;
    EXPECT_TRUE(OrdneMkWerte(Y, X, n));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(X[0], -1.0);
}

TEST_F(MkLinieTest, KurveMitVerlaengerungspunkten)
{
    // The outer points continue the end segments by 0.5: 0 - 100 · 0.5 = -50 on the left and 150 +
    // 50 · 0.5 = 175 on the right.
    const MkKurve k = BerechneMkKurve(Tabelle({{"1", "100"}, {"2", "150"}}), false, "");
    EXPECT_EQ(k.X, (std::vector<double>{-0.5, 0.0, 1.0, 2.0, 2.5}));
    EXPECT_EQ(k.Y, (std::vector<double>{-50.0, 0.0, 100.0, 150.0, 175.0}));
    EXPECT_EQ(k.Spiegeln, std::optional<bool>(true));
    // An empty grid: the origin with two extension points.
    const MkKurve leer = BerechneMkKurve(MkTabelle{}, false, "");
    EXPECT_EQ(leer.X, (std::vector<double>(3, 0.0)));
    EXPECT_EQ(leer.Y, (std::vector<double>(3, 0.0)));
    EXPECT_EQ(leer.Spiegeln, std::optional<bool>(false));
    // Linear: the stiffness as the slope; the mirror button keeps its state.
    const MkKurve lin = BerechneMkKurve(MkTabelle{}, true, "-5000");
    EXPECT_EQ(lin.X, (std::vector<double>{-1.0, 0.0, 1.0}));
    EXPECT_EQ(lin.Y, (std::vector<double>{-5000.0, 0.0, 5000.0}));
    EXPECT_FALSE(lin.Spiegeln.has_value());
}

TEST_F(MkLinieTest, EinPunktWirdMitSichSelbstVerlaengert)
{
    // 50 rows closer than 1E-8 to each other collapse into the first; the slots behind it hold
    // other moments, which must not shape the extension points.
    MkTabelle t{};
    // The last row is only 49 · 1e-10 = 4.9e-9 away from the first. As every row is filled, no
    // origin appears, and both extension points fall on the single point left.
    for (int i = 0; i < MkZeilen; ++i)
        t[static_cast<std::size_t>(i)] = {ZahlZuText(12, 1, 0.001 + i * 1e-10), std::to_string(100 + 10 * i)};
    const MkKurve k = BerechneMkKurve(t, false, "");
    ASSERT_EQ(k.X.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(k.X[i], 0.001);
        EXPECT_EQ(k.Y[i], 100.0);
    }
}

TEST_F(MkLinieTest, SpiegelnAmUrsprung)
{
    // Both signs are turned, the result is sorted by curvature, and the origin appears once.
    const MkTabelle s = SpiegleMkTabelle(Tabelle({{"1", "100"}, {"2", "150"}, {"0", "0"}}));
    const MkTabelle erwartet = Tabelle({{"-2", "-150"}, {"-1", "-100"}, {"0", "0"}, {"1", "100"}, {"2", "150"}});
    EXPECT_EQ(s, erwartet);
    // 8 decimals, trailing zeros removed, decimal comma in German mode.
    EXPECT_EQ(SpiegleMkTabelle(Tabelle({{"0.0025", "12.5"}}))[0], (MkZeile{"-0,0025", "-12,5"}));
}

TEST_F(MkLinieTest, KopierenMitNullFuerLeereZelle)
{
    const MkTabelle t = Tabelle({{"0.001", "100"}, {"", ""}, {" ", "5"}, {"0,002", " 150.5 "}});
    // The wholly empty row is left out, while a blank cell beside a filled one becomes 0. German
    // mode turns points into commas; English mode leaves a typed comma as it is, as 0,002 below
    // shows.
    EXPECT_EQ(KopiereMkTabelle(t), "0,001\t100\r\n0\t5\r\n0,002\t150,5\r\n");
    SpracheEnglisch = true;
    EXPECT_EQ(KopiereMkTabelle(t), "0.001\t100\r\n0\t5\r\n0,002\t150.5\r\n");
    EXPECT_EQ(KopiereMkTabelle(MkTabelle{}), "");
    EXPECT_EQ(MkKeineDatenText(), "No data available to copy !");
    EXPECT_EQ(MkKopiertText(), "Data was copied into clipboard, you can paste it into Excel now.");
    SpracheEnglisch = false;
    EXPECT_EQ(MkKopiertText(), "Die Daten wurden Excel-konform (mit Komma als\r\nDezimaltrennzeichen) in die "
                               "Zwischenablage kopiert.\r\nSie können die Werte jetzt in Excel einfügen.");
}

TEST_F(MkLinieTest, EinfuegenVonSechzigZeilen)
{
    std::string text;
    for (int i = 1; i <= 60; ++i) text += std::to_string(i) + "\t" + std::to_string(10 * i) + "\r\n";
    const MkEinfuegung e = FuegeMkTabelleEin(text);
    // All rows of the text are counted, though only the first 50 are stored; the count goes into
    // the message.
    EXPECT_EQ(e.Zeilen, 60);
    EXPECT_EQ(e.Tabelle[0], (MkZeile{"1", "10"}));
    EXPECT_EQ(e.Tabelle[49], (MkZeile{"50", "500"}));
    EXPECT_EQ(MkZuVieleZeilenText(60), "Anzahl der Wertepaare 60 > 50 !\r\nEs wurden nicht alle Werte eingefügt !");
    SpracheEnglisch = true;
    EXPECT_EQ(MkZuVieleZeilenText(60), "Pair of variates 60> 50 !\r\nOnly 50 pairs were inserted !");
    EXPECT_EQ(MkZwischenablageLeerText(), "Clipboard is empty or the format of content does not fit!");
}

TEST_F(MkLinieTest, EinfuegenSemikolonLeerzeilenUndEinzelwert)
{
    // A blank line keeps its row, but the final line break opens no new one. A line with a single
    // value fills the moment, and units and other letters are stripped while the exponent's E
    // stays.
    const MkEinfuegung e = FuegeMkTabelleEin("1,5E-3;200\n\n  x=3 kNm  \r\n-2e-3 ; -7.5 kN\r\n");
    EXPECT_EQ(e.Zeilen, 4);
    EXPECT_EQ(e.Tabelle[0], (MkZeile{"1,5E-3", "200"}));
    EXPECT_EQ(e.Tabelle[1], (MkZeile{"", ""}));
    EXPECT_EQ(e.Tabelle[2], (MkZeile{"", "3"}));
    EXPECT_EQ(e.Tabelle[3], (MkZeile{"-2e-3", "-7.5"}));
    EXPECT_EQ(e.Tabelle[4], (MkZeile{}));
}

TEST_F(MkLinieTest, KopierenUndEinfuegenRundlauf)
{
    const MkTabelle t = Tabelle({{"-0.002", "-150"}, {"", "5"}, {"0,0015", "120.25"}, {"1E-3", ""}});
    for (bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        const MkEinfuegung e = FuegeMkTabelleEin(KopiereMkTabelle(t));
        EXPECT_EQ(e.Zeilen, 4);
        for (std::size_t i = 0; i < MkZeilen; ++i) {
            // Compared as numbers, because an empty cell comes back as "0" and the decimal sign
            // may change. No row between the filled ones is wholly empty: copying would drop it
            // and shift those after it.
            EXPECT_EQ(TextZuZahl(e.Tabelle[i].X), TextZuZahl(t[i].X)) << i;
            EXPECT_EQ(TextZuZahl(e.Tabelle[i].Y), TextZuZahl(t[i].Y)) << i;
        }
    }
}

} // namespace
} // namespace rahmex::test
