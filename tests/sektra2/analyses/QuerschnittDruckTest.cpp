/*
 * Checks the printed cross-section page: header texts and page frame, the window in metres mapped
 * onto the printer pixels, and the picture with its fills, loads and strain lines. The tests set
 * the section, load and result state directly, print into a RecordingCanvas and then search the
 * recorded commands for coordinates, texts and colours. Pens, brushes and fonts are recorded as
 * commands of their own, so a check that depends on one replays the list in order and remembers
 * the last one seen. The print call may write to the layout it is given, so each print starts from
 * a fresh one.
 */
#include "EditorFixture.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/analyses/Sektra2Drucklayout.h"
#include "sektra2/analyses/QuerschnittDruck.h"
#include "sektra2/analyses/Seitenrahmen.h"

#include <algorithm>

namespace sektra2::test {
namespace {

using Art = platform::Zeichenbefehl::Art;

// A body of 1000 × 1000 printer pixels at 600 dpi.
DruckLayout Koerper()
{
    DruckLayout l;
    l.DruckLinks = 100;
    l.DruckOben = 100;
    l.DruckBreite = 1000;
    l.DruckHoehe = 1000;
    l.DruckTexthoehe = 20;
    l.DruckEinzug = 5;
    return l;
}

class QuerschnittDruckT : public EditorTest {};

TEST_F(QuerschnittDruckT, KopfzeileNachModusUndErgebnis)
{
    QuerschnittDateiName = "/daten/platte.qsk";
    Systemtitel = "  Decke  ";
    ErgebnisArt = 16;
    // The header reads the section state at the time of the call: the path is cut to the file
    // name, the title is trimmed, and ErgebnisArt 16 selects the strain state wording.
    Seitenkopf k = SeitenkopfFuer(DruckModus::Querschnitt, "", "1.2.2026", 4);
    EXPECT_EQ(k.Art, "   Berechnung: Dehnungszustand");
    EXPECT_EQ(k.Datei, "platte.qsk");
    EXPECT_EQ(k.Titel, "Decke");
    // Without a result kind the wording falls back to the mode; in text mode the caller's own
    // title is used.
    ErgebnisArt = 0;
    EXPECT_EQ(SeitenkopfFuer(DruckModus::Querschnitt, "", "", 1).Art, "   Querschnittsbild");
    EXPECT_EQ(SeitenkopfFuer(DruckModus::MetaFile, "", "", 1).Art, "   Grafische Ergebnisse");
    EXPECT_EQ(SeitenkopfFuer(DruckModus::Text, "Bericht", "", 1).Art, "   Bericht");

    platform::RecordingCanvas c;
    DruckLayout l = Koerper();
    DruckeSeitenrahmen(c, l, k);
    const auto& b = c.Befehle();
    const auto r = std::find_if(b.begin(), b.end(), [](const auto& x) { return x.art == Art::Rechteck; });
    // Has to be fatal, as the next line dereferences r.
    ASSERT_NE(r, b.end());
    EXPECT_EQ(r->z, (std::vector<int>{100, 100, 1100, 1200}));   // down to T + H + 5 TH
    std::vector<std::string> texte;
    for (const auto& x : b)
        if (x.art == Art::Text) texte.push_back(x.text);
    // The whole list is compared, so order, leading blanks and the number of texts are all fixed.
    // The title comes out indented on its own line below "Projekt:".
    EXPECT_EQ(texte, (std::vector<std::string>{"Datei: platte.qsk", "Projekt:", "   Decke", "   Berechnung: Dehnungszustand",
                                               "Datum :  1.2.2026", "Seite 4"}));
}

TEST_F(QuerschnittDruckT, EinzelpunktGibtZweiMeterFenster)
{
    Punkt(0.5, 0.25);
    const DruckBereich b = BerechneDruckBereich(Koerper());
    // One point has no extent to scale by, so the window gets a fixed 2 m each way, centred on the
    // point: y runs from 0.5 - 1 = -0.5 to 0.5 + 1 = 1.5.
    EXPECT_DOUBLE_EQ(b.YMax - b.YMin, 2.0);
    EXPECT_DOUBLE_EQ(b.ZMax - b.ZMin, 2.0);
    EXPECT_DOUBLE_EQ(b.YMin, -0.5);
    // Metres per pixel: 2 m over the 1000 pixels of the body width.
    EXPECT_DOUBLE_EQ(b.sy, 0.002);
    // y to the left: the point is 0.5 m right of the left edge (YMax = 1.5).
    EXPECT_EQ(b.PixY(0.5), 100 + 500);
    // The point sits in the middle of the window, so it lands in the middle of the body, which
    // runs from pixel 100 to 1100.
    EXPECT_EQ(b.PixZ(0.25), 100 + 500);
}

TEST_F(QuerschnittDruckT, FernerBezugspunktWeitetDasFenster)
{
    Punkt(0, 0);
    Punkt(0.2, 0.4);
    TLast& l = LastListe.Add();
    // With this setting the reference point is given by its own coordinates, here far outside the
    // two section points.
    l.BzgPkt = 4;
    l.BzgPkty = 2.0;
    l.BzgPktz = 0.0;
    AktLast = &l;
    const DruckBereich b = BerechneDruckBereich(Koerper());
    EXPECT_LE(b.YMin, 0.0);
    EXPECT_GE(b.YMax, 2.0);
    // The points alone span 0.2 m in y. With the reference point at y = 2.0 the span is 2.0 m, and
    // a tenth of it is added as margin: 2.2 m.
    EXPECT_NEAR(b.YMax - b.YMin, 2.2, 1e-12);
}

int Anzahl(const platform::RecordingCanvas& c, Art a)
{
    return static_cast<int>(std::count_if(c.Befehle().begin(), c.Befehle().end(), [a](const auto& x) { return x.art == a; }));
}

// Common section for the picture tests: a rectangle 0.3 m wide and 0.5 m high centred on the
// origin, one bar and one active load. The edges at z = ±0.25 are what the strain values in the
// tests below are worked out from.
class QuerschnittsbildDruck : public QuerschnittDruckT {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the lines below add to the lists it prepares.
        QuerschnittDruckT::SetUp();
        TMaterial& m = BaustoffListe.Add();
        m.Name = "C30/37";
        m.EModul = 30000000;
        Polygon({Punkt(-0.15, -0.25), Punkt(0.15, -0.25), Punkt(0.15, 0.25), Punkt(-0.15, 0.25)});
        // A tiny bar: drawn with the minimum radius of 10/600 inch.
        Punkt(0.1, 0.2, 0.01, 1);
        TLast& l = LastListe.Add();
        l.N = -500;
        l.My = 100;
        AktLast = &l;
    }
};

TEST_F(QuerschnittsbildDruck, BildOhneErgebnis)
{
    platform::RecordingCanvas c;
    DruckLayout l = Koerper();
    DruckeQuerschnittsbild(c, l, nullptr);
    EXPECT_EQ(Anzahl(c, Art::Polygon), 1 + 2);   // the silver rectangle and the two arrow heads of the axes
    const auto& b = c.Befehle();
    const auto e = std::find_if(b.begin(), b.end(), [](const auto& x) { return x.art == Art::Ellipse && x.z[2] - x.z[0] == 21; });
    EXPECT_NE(e, b.end()) << c.Protokoll();   // radius 10: from x − 10 to x + 11
    bool nText = false;
    // rfind from position 0 can match at the very start and nowhere else, so this is a prefix
    // test; whatever follows the number, such as a unit, does not matter.
    for (const auto& x : b) nText = nText || x.text.rfind("N = -500", 0) == 0;
    EXPECT_TRUE(nText);
}

// Fill colours of the four-cornered polygons in drawing order.
std::vector<platform::Farbe> ViereckFuellungen(const platform::RecordingCanvas& c)
{
    std::vector<platform::Farbe> f;
    platform::Buerste b{};
    for (const auto& x : c.Befehle()) {
        if (x.art == Art::Buerste) b = x.buerste;
        // Coordinates are stored as x, y pairs, so 8 numbers are four corners. This keeps the
        // arrow heads of the axes out of the list.
        if (x.art == Art::Polygon && x.z.size() == 8) f.push_back(b.farbe);
    }
    return f;
}

// A steel profile filling a recess prints above the recess, as the screen shows it, not under
// its white.
TEST_F(QuerschnittsbildDruck, ProfilInDerAussparungUeberIhremWeiss)
{
    TMaterial& stahl = BaustoffListe.Add();
    stahl.EModul = 210000000;
    auto rechteck = [](int mat, int querschnitt) {
        Polygon({Punkt(-0.05, -0.1), Punkt(0.05, -0.1), Punkt(0.05, 0.1), Punkt(-0.05, 0.1)}, mat, querschnitt);
    };
    // Profile and recess have the same corners, so their size cannot decide which lies on top, and
    // the order of entry is the reverse of the expected one.
    rechteck(1, 1);   // the profile, entered before its recess
    rechteck(0, 0);
    platform::RecordingCanvas c;
    DruckLayout l = Koerper();
    DruckeQuerschnittsbild(c, l, nullptr);
    const std::vector<platform::Farbe> fuellungen = ViereckFuellungen(c);
    const platform::Farbe silber = platform::RGB(192, 192, 192), weiss = platform::clWhite;
    // In drawing order: the concrete, the recess, the profile.
    EXPECT_EQ(fuellungen, (std::vector<platform::Farbe>{silber, weiss, silber})) << c.Protokoll();
}

// A core refilled with another concrete and a duct in the refill print from the outside in: the
// duct's white above the refill.
TEST_F(QuerschnittsbildDruck, KanalInDerKernfuellungUeberIhr)
{
    TMaterial& c50 = BaustoffListe.Add();
    c50.EModul = 37000000;
    auto quadrat = [](double h, int mat, int querschnitt) {
        Polygon({Punkt(-h, -h), Punkt(h, -h), Punkt(h, h), Punkt(-h, h)}, mat, querschnitt);
    };
    // Entered from the inside out, the opposite of the expected print order; the refill and the
    // core it fills are again the same size.
    quadrat(0.03, 1, 0);   // the duct, entered first
    quadrat(0.1, 1, 1);
    quadrat(0.1, 0, 0);
    platform::RecordingCanvas c;
    DruckLayout l = Koerper();
    DruckeQuerschnittsbild(c, l, nullptr);
    const std::vector<platform::Farbe> fuellungen = ViereckFuellungen(c);
    const platform::Farbe silber = platform::RGB(192, 192, 192), weiss = platform::clWhite;
    // Outer section, emptied core, refill, duct.
    EXPECT_EQ(fuellungen, (std::vector<platform::Farbe>{silber, weiss, silber, weiss})) << c.Protokoll();
}

TEST_F(QuerschnittsbildDruck, DehnungslinienNurMitKruemmungUmY)
{
    auto linien = [&](double ky, double kz) {
        ErgebnisVorhanden = true;
        // Strain is -1 + ky * y + kz * z, so a zero line crosses an axis at 1 / k; 1e10 stands for
        // an axis that is not crossed.
        ErgebnisWerte[5] = {0, -1.0, ky, kz};
        ErgebnisWerte[6] = {0, -1.0, -1.0, -1.0};
        NulllinieY0 = ky != 0 ? 1.0 / ky : 1e10;
        NulllinieZ0 = kz != 0 ? 1.0 / kz : 1e10;
        platform::RecordingCanvas c;
        DruckLayout l = Koerper();
        DruckeQuerschnittsbild(c, l, nullptr);
        // The count includes the axis and load texts too, so a single run says little; the
        // comparison with the run without curvature does.
        return Anzahl(c, Art::Text);
    };
    const int ohne = linien(0, 0);    // no curvature: no labelled strain lines
    EXPECT_EQ(linien(10, 0), ohne);   // k.z = 0 likewise
    EXPECT_GT(linien(0, 10), ohne);
}

TEST_F(QuerschnittsbildDruck, ErgebniszeilenLassenFuenfzehnTexthoehen)
{
    ErgebnisVorhanden = true;
    std::vector<std::string> zeilen;
    for (int i = 0; i < 200; ++i) zeilen.push_back("Zeile " + std::to_string(i));
    platform::RecordingCanvas c;
    DruckLayout l = Koerper();
    // 200 lines of at least 20 pixels need 4000, far more than the body's 1000, so the picture has
    // to give way and some lines have to be left out.
    DruckeQuerschnittsbild(c, l, &zeilen);
    // The call has reduced the height in l to what is left for the picture: a little under 15 text
    // heights, from 270 up to but not including 300.
    EXPECT_GE(l.DruckHoehe, 15 * 20 - 30);
    EXPECT_LT(l.DruckHoehe, 15 * 20);
    bool letzte = false, erste = false;
    for (const auto& x : c.Befehle()) {
        letzte = letzte || x.text == "Zeile 199";
        erste = erste || x.text == "Zeile 0";
    }
    // When there are too many lines, the end of the list is kept and the beginning dropped.
    EXPECT_TRUE(letzte);
    EXPECT_FALSE(erste);
}

TEST_F(QuerschnittsbildDruck, NulllinieDickUndFett)
{
    ErgebnisVorhanden = true;
    ErgebnisWerte[5] = {0, -1.0, 0.0, 10.0};   // zero strain at z = 0.1
    // The extremes at the edges z = -0.25 and z = 0.25: -1 - 2.5 = -3.5 and -1 + 2.5 = 1.5.
    ErgebnisWerte[6] = {0, -3.5, 1.5, 1.5};
    NulllinieY0 = 1e10;
    NulllinieZ0 = 0.1;
    platform::RecordingCanvas c;
    DruckLayout l = Koerper();
    // The two widths must differ, or the check below could not tell the thick pen from the thin
    // one.
    l.StiftDuenn = 1;
    l.StiftDick = 3;
    DruckeQuerschnittsbild(c, l, nullptr);
    platform::Schrift schrift;
    platform::Stift stift;
    int nullLinien = 0;
    for (const auto& x : c.Befehle()) {
        if (x.art == Art::Schrift) schrift = x.schrift;
        if (x.art == Art::Stift) stift = x.stift;
        // Searching for "0.000" alone would also accept "10.000"; allowing nothing but blanks,
        // zeros and the point leaves the zero label.
        if (x.art == Art::Text && x.text.find("0.000") != std::string::npos && x.text.find('-') == std::string::npos &&
            x.text.find_first_not_of(" 0.") == std::string::npos && schrift.fett) {
            // The pen in force when the label is written is the one last recorded, so this relies
            // on the label being drawn before the pen changes again.
            EXPECT_EQ(stift.breite, 3);
            ++nullLinien;
        }
    }
    EXPECT_GE(nullLinien, 1) << c.Protokoll();
}

// Lines of equal strain close to the extreme one: "15.000" does not cover "15.139"; the extreme
// keeps its label, the step value its line.
TEST_F(QuerschnittsbildDruck, DehnungstexteUeberdeckenSichNicht)
{
    ErgebnisVorhanden = true;
    const double kz = 16.139 / 0.25;   // -1 at z = 0, 15.139 at the top edge z = 0.25
    ErgebnisWerte[5] = {0, -1.0, 0.0, kz};
    ErgebnisWerte[6] = {0, -1.0 - 0.25 * kz, 15.139, 15.139};
    NulllinieY0 = 1e10;
    NulllinieZ0 = 1.0 / kz;
    platform::RecordingCanvas c;
    DruckLayout l = Koerper();
    DruckeQuerschnittsbild(c, l, nullptr);
    struct Kasten {
        int l, o, r, u;
        std::string t;
    };
    std::vector<Kasten> texte;
    platform::Schrift schrift;
    for (const auto& x : c.Befehle()) {
        if (x.art == Art::Schrift) schrift = x.schrift;
        // Keeps texts with exactly three characters after their first point, the form of the
        // strain labels: in " 15.139" the tail ".139" is 4 long.
        if (x.art != Art::Text || x.text.find('.') == std::string::npos || x.text.size() - x.text.find('.') != 4) continue;
        // The size depends on the font in force, which is why the font is tracked through the
        // loop.
        const platform::Groesse g = platform::GeschaetzteTextGroesse(schrift, c.PixelProZoll(), x.text);
        texte.push_back({x.z[0], x.z[1], x.z[0] + g.cx, x.z[1] + g.cy, x.text});
    }
    bool extrem = false;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        extrem = extrem || texte[i].t == " 15.139";
        for (std::size_t j = i + 1; j < texte.size(); ++j) {
            const Kasten &a = texte[i], &b = texte[j];
            // Two boxes overlap when they do so in both directions; the strict comparisons let
            // labels touch.
            EXPECT_FALSE(a.l < b.r && b.l < a.r && a.o < b.u && b.o < a.u) << '"' << a.t << "\" over \"" << b.t << '"';
        }
    }
    EXPECT_TRUE(extrem) << c.Protokoll();
    // Guards against passing merely because hardly any labels were drawn.
    EXPECT_GT(texte.size(), 5u);
}

TEST_F(QuerschnittsbildDruck, KleinesMomentHatDochEinenSchaft)
{
    AktLast->N = 0;
    // The moments stand at 1 to 100000, so a length in proportion would round to no pixels at all.
    AktLast->My = 0.001;
    AktLast->Mz = 100;
    AktLast->BzgPkt = 3;   // the origin
    platform::RecordingCanvas c;
    DruckLayout l = Koerper();
    DruckeQuerschnittsbild(c, l, nullptr);
    // Takes a fresh layout, as l has been through the print call; the load is unchanged, so the
    // window is the one the picture used.
    const DruckBereich b = BerechneDruckBereich(Koerper());
    const int x = b.PixY(0), y = b.PixZ(0);
    // The shaft keeps a length of 150 pixels, a quarter inch at 600 dpi, and starts 75 pixels from
    // the origin.
    const std::vector<int> schaft{x + 75, y, x + 225, y};
    EXPECT_TRUE(std::any_of(c.Befehle().begin(), c.Befehle().end(),
                            [&](const auto& k) { return k.art == Art::Linie && k.z == schaft; }))
        << c.Protokoll();
}

} // namespace
} // namespace sektra2::test
