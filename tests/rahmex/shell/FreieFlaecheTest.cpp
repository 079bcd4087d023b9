// Zoom all into what the program's own windows leave free of the drawing area: the free
// rectangles, the view mapping into one of them, and the results drawing of whole frames with a
// window over a corner of the area.
#include "rahmex/shell/FreieFlaeche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "Ergebnisbild.h"
#include "Stahlrahmen.h"
#include "rahmex/model/TKnoten.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/Textblock.h"
#include "tests/rahmex/shell/Geschossrahmen.h"

namespace rahmex::test {
namespace {

using FF = TPixelFlaeche;

struct FreiFall {
    const char* name;
    std::vector<FF> verdeckt;
    std::vector<FF> frei;
};

class FreieFlaechenTabelle : public ::testing::TestWithParam<FreiFall> {};

// In an area of 800 × 600, worked out by hand.
TEST_P(FreieFlaechenTabelle, GroessteFreieRechtecke)
{
    EXPECT_EQ(FreieFlaechen(800, 600, GetParam().verdeckt), GetParam().frei);
}

INSTANTIATE_TEST_SUITE_P(
    Hand, FreieFlaechenTabelle,
    ::testing::Values(FreiFall{"Nichts", {}, {FF{0, 0, 800, 600}}},
                      FreiFall{"Ausserhalb", {FF{900, 0, 1000, 100}, FF{0, -90, 800, -1}}, {FF{0, 0, 800, 600}}},
                      FreiFall{"EckeLinksOben", {FF{-10, -20, 250, 260}}, {FF{250, 0, 800, 600}, FF{0, 260, 800, 600}}},
                      FreiFall{"RechtsOben", {FF{600, 0, 800, 200}}, {FF{0, 0, 600, 600}, FF{0, 200, 800, 600}}},
                      FreiFall{"Mitte",
                               {FF{300, 200, 500, 400}},
                               {FF{0, 0, 800, 200}, FF{0, 0, 300, 600}, FF{500, 0, 800, 600}, FF{0, 400, 800, 600}}},
                      FreiFall{"ZweiEcken",
                               {FF{0, 0, 250, 250}, FF{600, 0, 800, 200}},
                               {FF{250, 0, 600, 600}, FF{250, 200, 800, 600}, FF{0, 250, 800, 600}}},
                      FreiFall{"Alles", {FF{0, 0, 800, 600}}, {}}),
    [](const auto& i) { return std::string(i.param.name); });

// Every rectangle of pixels of the area that no covered pixel lies in and that cannot grow by a row
// or column on any side, found pixel by pixel.
std::vector<FF> FreiNachPixeln(int breite, int hoehe, const std::vector<FF>& verdeckt)
{
    // belegt[y][x]: covered pixels, summed from the top left corner.
    std::vector<std::vector<int>> summe(static_cast<std::size_t>(hoehe + 1), std::vector<int>(static_cast<std::size_t>(breite + 1), 0));
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            int belegt = 0;
            for (const FF& d : verdeckt)
                if (x >= d.links && x < d.rechts && y >= d.oben && y < d.unten) belegt = 1;
            summe[y + 1][x + 1] = belegt + summe[y][x + 1] + summe[y + 1][x] - summe[y][x];
        }
    auto frei = [&](int l, int o, int r, int u) {
        if (l < 0 || o < 0 || r > breite || u > hoehe) return false;
        return summe[u][r] - summe[o][r] - summe[u][l] + summe[o][l] == 0;
    };
    std::vector<FF> raus;
    for (int o = 0; o < hoehe; ++o)
        for (int l = 0; l < breite; ++l)
            for (int u = o + 1; u <= hoehe; ++u)
                for (int r = l + 1; r <= breite; ++r)
                    if (frei(l, o, r, u) && !frei(l - 1, o, r, u) && !frei(l, o - 1, r, u) && !frei(l, o, r + 1, u) &&
                        !frei(l, o, r, u + 1))
                        raus.push_back({l, o, r, u});
    std::sort(raus.begin(), raus.end(), [](const FF& a, const FF& b) {
        return std::tie(a.oben, a.links, a.unten, a.rechts) < std::tie(b.oben, b.links, b.unten, b.rechts);
    });
    return raus;
}

struct PixelFall {
    const char* name;
    int breite, hoehe;
    std::vector<FF> verdeckt;
};

class FreieFlaechenPixel : public ::testing::TestWithParam<PixelFall> {};

// On small areas the free rectangles are those the pixels show.
TEST_P(FreieFlaechenPixel, WieDiePixel)
{
    const PixelFall& p = GetParam();
    const std::vector<FF> erwartet = FreiNachPixeln(p.breite, p.hoehe, p.verdeckt);
    EXPECT_EQ(FreieFlaechen(p.breite, p.hoehe, p.verdeckt), erwartet) << erwartet.size() << " by the pixels";
}

INSTANTIATE_TEST_SUITE_P(
    Raster, FreieFlaechenPixel,
    ::testing::Values(
        PixelFall{"Leer", 9, 7, {}},
        PixelFall{"Einer", 9, 7, {FF{3, 2, 5, 4}}},
        PixelFall{"AmRand", 10, 8, {FF{0, 0, 3, 3}, FF{7, 0, 10, 2}, FF{8, 6, 12, 9}, FF{-2, 5, 2, 8}}},
        PixelFall{"Ueberlappend", 12, 9, {FF{2, 2, 6, 5}, FF{4, 3, 9, 7}, FF{5, 1, 7, 8}}},
        PixelFall{"GleicheOberkanten", 12, 8, {FF{1, 3, 3, 4}, FF{5, 3, 6, 6}, FF{8, 3, 11, 5}}},
        PixelFall{"Treppe", 12, 10, {FF{0, 0, 2, 2}, FF{2, 2, 4, 4}, FF{4, 4, 6, 6}, FF{6, 6, 8, 8}, FF{8, 8, 10, 10}}},
        PixelFall{"Gitter", 13, 11, {FF{1, 1, 3, 3}, FF{5, 1, 7, 3}, FF{9, 1, 11, 3}, FF{1, 5, 3, 7}, FF{5, 5, 7, 7},
                                     FF{9, 5, 11, 7}, FF{1, 9, 3, 11}, FF{5, 9, 7, 11}, FF{9, 9, 11, 11}}},
        PixelFall{"Verstreut", 16, 12, {FF{1, 0, 4, 2}, FF{11, 1, 14, 3}, FF{6, 2, 8, 5}, FF{0, 4, 2, 7}, FF{13, 4, 16, 6},
                                        FF{3, 6, 6, 8}, FF{9, 6, 11, 9}, FF{6, 9, 8, 12}, FF{12, 8, 15, 10}, FF{1, 9, 3, 11},
                                        FF{4, 10, 5, 12}, FF{14, 10, 16, 12}}},
        PixelFall{"Streifen", 10, 6, {FF{0, 2, 10, 3}, FF{4, 0, 5, 6}}},
        PixelFall{"Voll", 6, 5, {FF{0, 0, 6, 5}}},
        PixelFall{"Einpixel", 7, 7, {FF{3, 3, 4, 4}, FF{1, 5, 2, 6}, FF{5, 1, 6, 2}}}),
    [](const auto& i) { return std::string(i.param.name); });

struct AusweichFall {
    const char* name;
    FF kasten;
    std::vector<FF> verdeckt;   // in an area of 800 × 600
    platform::Punkt weg;
};

class AusweichenTabelle : public ::testing::TestWithParam<AusweichFall> {};

// A legend moves the shortest way to where no window lies over it, worked out by hand.
TEST_P(AusweichenTabelle, KuerzesterWeg)
{
    EXPECT_EQ(Ausweichen(GetParam().kasten, FF{0, 0, 800, 600}, GetParam().verdeckt), GetParam().weg);
}

INSTANTIATE_TEST_SUITE_P(
    Hand, AusweichenTabelle,
    ::testing::Values(AusweichFall{"Frei", FF{500, 540, 790, 597}, {FF{0, 0, 240, 270}}, {0, 0}},
                      // A window at the right edge down to the bottom: left of it.
                      AusweichFall{"LinksDaneben", FF{500, 540, 790, 597}, {FF{600, 100, 800, 600}}, {-190, 0}},
                      // A short window over the corner: above it is nearer than beside it.
                      AusweichFall{"Darueber", FF{500, 540, 790, 597}, {FF{450, 560, 800, 600}}, {0, -37}},
                      // Beyond the screen's right edge from x = 700 on.
                      AusweichFall{"Bildschirmrand", FF{500, 540, 790, 597}, {FF{700, 0, 800, 600}}, {-90, 0}},
                      // Nothing takes it: it stays.
                      AusweichFall{"KeinPlatz", FF{500, 540, 790, 597}, {FF{0, 0, 800, 580}, FF{0, 560, 400, 600}, FF{420, 560, 800, 600}}, {0, 0}}),
    [](const auto& i) { return std::string(i.param.name); });

// The model's window 0 … xmax × 0 … ymax m, not yet fitted.
TAusschnitt UngepassterAusschnitt(double xmax, double ymax)
{
    TAusschnitt v;
    v.AusschnittXMax = xmax;
    v.AusschnittYMax = ymax;
    return v;
}

struct EinpassFall {
    const char* name;
    double xmax, ymax;          // model 0 … xmax × 0 … ymax m
    std::vector<FF> verdeckt;    // in an area of 1000 × 600
    TPixelRand rand;
    double mpp;                 // expected metres per pixel
    double mitteX, mitteY;      // expected pixel of the model's centre
    bool passt = true;          // else no free rectangle takes the model with the symbols
};

class EinpassenFrei : public ::testing::TestWithParam<EinpassFall> {};

TEST_P(EinpassenFrei, ModellMitteUndMassstab)
{
    const EinpassFall& p = GetParam();
    TAusschnitt v = UngepassterAusschnitt(p.xmax, p.ymax);
    const TAusschnitt vorher = v;
    ASSERT_EQ(PasseFensterEinFrei(v, 1000, 600, p.verdeckt, p.rand), p.passt);
    if (!p.passt) {
        EXPECT_EQ(v, vorher) << "the view stays";
        return;
    }
    EXPECT_NEAR(v.MeterProPixelX, p.mpp, 1e-9);
    EXPECT_NEAR(v.MeterProPixelY, p.mpp, 1e-9);
    EXPECT_EQ(v.BildBreitePix, 1000);
    EXPECT_EQ(v.BildHoehePix, 600);
    // The window spans the whole area.
    EXPECT_NEAR(v.AusschnittXMax - v.AusschnittXMin, 1000 * p.mpp, 1e-9);
    EXPECT_NEAR(v.AusschnittYMax - v.AusschnittYMin, 600 * p.mpp, 1e-9);
    // Within the two cuts of the mapping (the point's and the origin's).
    EXPECT_NEAR(v.PixX(p.xmax / 2), p.mitteX, 2.0);
    EXPECT_NEAR(v.PixY(p.ymax / 2), p.mitteY, 2.0);
    // The model's corners lie in the free part.
    for (const FF& d : p.verdeckt)
        for (const double x : {0.0, p.xmax})
            for (const double y : {0.0, p.ymax}) {
                const int px = v.PixX(x), py = v.PixY(y);
                EXPECT_FALSE(px >= d.links && px < d.rechts && py >= d.oben && py < d.unten) << x << ", " << y;
            }
}

// The area's 10 % margin at its edges: RandX, RandY pixels each side; a square model of 10 m takes
// 11 m of the tighter direction of the whole area.
constexpr double RandX = 1000 * (1 - 1 / 1.1) / 2, RandY = 600 * (1 - 1 / 1.1) / 2;

INSTANTIATE_TEST_SUITE_P(
    Hand, EinpassenFrei,
    ::testing::Values(
        // Nothing covered: as before, 11 m over 600 px, centred.
        EinpassFall{"Frei", 10, 10, {}, {}, 11.0 / 600, 500, 300},
        // The left 400 px covered: the model takes 400 … 1000 − RandX across and the height less
        // its margin (600 / 1.1 px), centred there.
        EinpassFall{"LinksVerdeckt", 10, 10, {FF{0, 0, 400, 600}}, {}, 10 / (600 - 2 * RandY), 400 + (600 - RandX) / 2, 300},
        // A corner covered: right of it a square model shows larger than below it ...
        EinpassFall{"EckeQuadrat", 10, 10, {FF{0, 0, 400, 300}}, {}, 10 / (600 - 2 * RandY), 400 + (600 - RandX) / 2, 300},
        // ... a wide one (40 × 10 m) below it: 40 m over 1000 / 1.1 px against 40 m over 600 − RandX.
        EinpassFall{"EckeBreit", 40, 10, {FF{0, 0, 400, 300}}, {}, 40 / (1000 - 2 * RandX), 500, 300 + (300 - RandY) / 2},
        // What is left is narrower than a quarter of the area: no fit.
        EinpassFall{"ZuWenigFrei", 10, 10, {FF{0, 0, 900, 600}}, {}, 0, 0, 0, false},
        // 100 px of symbols above and below the wide model: below the corner 300 − RandY − 200 px
        // are left, less than a quarter of 300; right of it the model takes 600 − RandX px across.
        EinpassFall{"RandPasstNurRechts", 40, 10, {FF{0, 0, 400, 300}}, TPixelRand{0, 100, 0, 100}, 40 / (600 - RandX),
                    400 + (600 - RandX) / 2, 300},
        // Symbols wider than any free part: no fit.
        EinpassFall{"RandZuBreit", 10, 10, {FF{0, 0, 400, 300}}, TPixelRand{400, 0, 400, 0}, 0, 0, 0, false},
        // 50 px of symbols left of the model: it takes 600 − RandX − 50 px across, right of them.
        EinpassFall{"MitRand", 10, 10, {FF{0, 0, 400, 600}}, TPixelRand{50, 0, 0, 0}, 10 / (600 - RandX - 50),
                    450 + (600 - RandX - 50) / 2, 300}),
    [](const auto& i) { return std::string(i.param.name); });

// With nothing covered the fit is the plain one with the symbols' pixels, to the last bit.
TEST(EinpassenFreiGanz, WieOhneFenster)
{
    for (const TPixelRand& r : {TPixelRand{}, TPixelRand{30, 20, 10, 40}, TPixelRand{300, 0, 200, 0}}) {
        TAusschnitt a = UngepassterAusschnitt(17.5, 9.25), b = a;
        ASSERT_TRUE(PasseFensterEinFrei(a, 913, 577, {}, r));
        ASSERT_TRUE(PasseFensterEinMitRand(b, 0, 0, 913, 577, r));
        EXPECT_EQ(a, b);
    }
}

// A drawing area of 1000 × 600 whose right 400 pixels lie beyond the screen: a square model takes
// the part on the screen less its own margin, centred there, also where a window covers a corner
// of that part; the window still spans the whole area.
TEST(EinpassenFreiGanz, NurImSichtbarenTeil)
{
    const FF sichtbar{0, 0, 600, 600};
    const double rand = 600 * (1 - 1 / 1.1) / 2;
    for (const std::vector<FF>& fenster : {std::vector<FF>{}, std::vector<FF>{FF{0, 0, 100, 100}}}) {
        std::vector<FF> verdeckt = fenster;
        verdeckt.push_back({600, 0, 1000, 600});
        TAusschnitt v = UngepassterAusschnitt(10, 10);
        ASSERT_TRUE(PasseFensterEinFrei(v, 1000, 600, verdeckt, {}, sichtbar)) << fenster.size();
        if (fenster.empty()) {
            EXPECT_NEAR(v.MeterProPixelX, 10 / (600 - 2 * rand), 1e-9);
            EXPECT_NEAR(v.PixX(5), 300, 2.0);
            EXPECT_NEAR(v.PixY(5), 300, 2.0);
        }
        EXPECT_NEAR(v.AusschnittXMax - v.AusschnittXMin, 1000 * v.MeterProPixelX, 1e-9);
        for (const double x : {0.0, 10.0}) EXPECT_LT(v.PixX(x), 600) << fenster.size();
        // Over the whole area, as if all of it were on the screen, the model stands half beyond.
        TAusschnitt ganz = UngepassterAusschnitt(10, 10);
        ASSERT_TRUE(PasseFensterEinInFlaeche(ganz, 1000, 600, FF{0, 0, 1000, 600}, {}, sichtbar));
        EXPECT_NEAR(ganz.PixX(5), 300, 2.0);
    }
}

struct FensterFall {
    const char* name;
    void (*baue)();
    int breite, hoehe;
    std::vector<FF> fenster;
};

class WerteNebenDemFenster : public ::testing::TestWithParam<FensterFall> {
protected:
    void SetUp() override { FrischesProgramm(); }
    void TearDown() override
    {
        SetzeGlobalsZurueck();
        SetzeShellZustandZurueck();
        ErgebnisOptionen = {};
    }
};

// The boxes of the text block's lines as the drawing area wrote them (in the font set last).
std::vector<TTextRahmen> TextblockZeilen(const platform::RecordingCanvas& bild, int ausgelassen)
{
    const std::string titel = ErgebnisText(ErgebnisAnzeige).Titel, hinweis = AusgelasseneWerteText(ausgelassen);
    std::vector<TTextRahmen> zeilen;
    platform::Schrift schrift;
    for (const platform::Zeichenbefehl& b : bild.Befehle()) {
        if (b.art == platform::Zeichenbefehl::Art::Schrift) schrift = b.schrift;
        if (b.art != platform::Zeichenbefehl::Art::Text || b.text.empty()) continue;
        if (b.text != BelastungsTitel && b.text != hinweis && !b.text.starts_with(titel)) continue;
        const platform::Groesse g = platform::GeschaetzteTextGroesse(schrift, bild.PixelProZoll(), b.text);
        zeilen.push_back({b.z[0], b.z[1], b.z[0] + g.cx - 1, b.z[1] + g.cy - 1});
    }
    return zeilen;
}

// After the run, the moments in the view that follows the model: no node, no value label and no
// line of the text block under a window.
TEST_P(WerteNebenDemFenster, KeinWertUnterDemFenster)
{
    const FensterFall& p = GetParam();
    p.baue();
    ASSERT_TRUE(RechneModell());
    FlaecheMitFenstern f(p.breite, p.hoehe, p.fenster);
    AusschnittFest = 0;
    LastenAnzeigen = false;
    TErgebnisOptionen o;
    o.Groesse = Ergebnisgroesse::Biegemoment;
    CheckAusgabe(o);
    ZoomeGesamtsystem(0, 0, p.breite, p.hoehe);
    f.ZeichneNeu();
    ASSERT_FALSE(f.bilanz.geschrieben.empty());
    const std::vector<TTextRahmen> textblock = TextblockZeilen(f.bild, f.bilanz.ausgelassen);
    ASSERT_FALSE(textblock.empty());
    for (const FF& ff : p.fenster) {
        const TTextRahmen fenster{ff.links, ff.oben, ff.rechts - 1, ff.unten - 1};
        for (const auto& k : KnotenListe)
            EXPECT_FALSE(fenster.Schneidet({k->xPix, k->yPix, k->xPix, k->yPix})) << "node at " << k->xPix << ", " << k->yPix;
        for (const TMarkenbilanz::Geschrieben& m : f.bilanz.geschrieben)
            EXPECT_FALSE(fenster.Schneidet(m.rahmen)) << '"' << m.text << "\" at " << m.rahmen.links << ',' << m.rahmen.oben
                                                      << " - " << m.rahmen.rechts << ',' << m.rahmen.unten;
        for (const TTextRahmen& z : textblock)
            EXPECT_FALSE(fenster.Schneidet(z)) << "text block line at " << z.links << ',' << z.oben << " - " << z.rechts << ',' << z.unten;
    }
}

void Beispielrahmen() { beispiele::BaueStahlrahmen(); }
void Geschoss2x2() { BaueGeschossrahmen(2, 2); }
void Geschoss10x9() { BaueGeschossrahmen(10, 9); }

// A window of 239 × 273 at the drawing's corner (the results window), the load-case window at its right
// edge, as the main window shows them maximised and at 800 × 720; there also the stored-results
// window at the right below the bars beside the results window: the free parts beside both take
// the 10 × 9 frame, but not with its labels.
INSTANTIATE_TEST_SUITE_P(
    Fenster, WerteNebenDemFenster,
    ::testing::Values(FensterFall{"Stahlrahmen_Ergebnisse", &Beispielrahmen, 1600, 880, {FF{5, 5, 244, 278}}},
                      FensterFall{"Stahlrahmen_Lastfaelle", &Beispielrahmen, 1600, 880, {FF{1272, 0, 1600, 250}}},
                      FensterFall{"Geschossrahmen2x2_Ergebnisse", &Geschoss2x2, 1600, 880, {FF{5, 5, 244, 278}}},
                      FensterFall{"Geschossrahmen2x2_Ergebnisse_800", &Geschoss2x2, 796, 590, {FF{5, 5, 244, 278}}},
                      FensterFall{"Geschossrahmen10x9_Ergebnisse_800", &Geschoss10x9, 796, 590, {FF{5, 5, 244, 278}}},
                      FensterFall{"Geschossrahmen10x9_Gespeicherte_800", &Geschoss10x9, 800, 641,
                                  {FF{5, 5, 238, 269}, FF{388, 0, 795, 349}}},
                      // A window over the lower right corner, where the text block stands.
                      FensterFall{"Geschossrahmen2x2_EckeRechtsUnten", &Geschoss2x2, 1600, 880, {FF{1150, 600, 1600, 880}}},
                      FensterFall{"Geschossrahmen10x9_RechtsBisUnten_900", &Geschoss10x9, 896, 560,
                                  {FF{5, 5, 238, 269}, FF{489, 0, 896, 560}}}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
