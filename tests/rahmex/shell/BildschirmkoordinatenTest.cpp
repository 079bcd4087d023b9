/*
 * Checks how model coordinates in metres become pixels and which loads set the largest values used
 * for drawing them. The tests fill global lists and the global view, run
 * BerechneBildschirmKoordinaten or LastSkalierung, and read the results back from the same
 * globals. BerechneBeschriftungsPunkte instead gets its annotation and view as arguments. Most
 * views here use a power of two as scale, so the expected pixels are exact integers and can be
 * compared without tolerance.
 */
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/Bildschirmkoordinaten.h"
#include "rahmex/shell/LastSkalierung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "ShellFixture.h"

namespace rahmex::test {
namespace {

// A view of 1/64 m per pixel (exact in binary) with the origin at pixel (100, 200).
TAusschnitt Vierundsechzigstel()
{
    TAusschnitt v;
    v.MeterProPixelX = v.MeterProPixelY = 1.0 / 64;
    // The offset is subtracted in x, so -100 puts the origin at pixel +100, while pixel y counts
    // down from UrsprungPixY: x = 1 m gives 64 + 100 = 164, y = 0.5 m gives 200 - 32 = 168.
    v.UrsprungPixX = -100;
    v.UrsprungPixY = 200;
    v.BildBreitePix = 640;
    v.BildHoehePix = 480;
    return v;
}

TEST_F(ShellTest, KnotenUndAnkerBekommenIhrePixel)
{
    Ausschnitt = Vierundsechzigstel();
    Knoten(1.0, 0.5);
    Knoten(-0.25, -2.0);
    StartRealX = 0.5;
    StartRealY = 0.25;
    LetztRealX = 2.0;
    LetztRealY = 1.0;
    // -10 is a marker that the conversion of (2, 1) cannot produce, so an untouched end point can
    // be told from a computed one.
    LetztPixX = LetztPixY = -10;

    BerechneBildschirmKoordinaten();
    EXPECT_EQ(KnotenListe[0].xPix, 164);
    EXPECT_EQ(KnotenListe[0].yPix, 168);
    EXPECT_EQ(KnotenListe[1].xPix, 84);
    EXPECT_EQ(KnotenListe[1].yPix, 328);
    EXPECT_EQ(StartPixX, 132);
    EXPECT_EQ(StartPixY, 184);
    EXPECT_EQ(LetztPixX, -10);   // only the bar chain keeps its rubber band end
    EXPECT_EQ(LetztPixY, -10);

    // Both bar chain modes must recompute the end: 2 · 64 + 100 = 228 and 200 - 64 = 136. The
    // marker is set again in each pass, otherwise the second mode would pass on the pixels left by
    // the first.
    for (int modus : {Modus::Stabkette, Modus::StabketteLaeuft}) {
        Bearbeitungsmodus = modus;
        LetztPixX = LetztPixY = -10;
        BerechneBildschirmKoordinaten();
        EXPECT_EQ(LetztPixX, 228);
        EXPECT_EQ(LetztPixY, 136);
    }
}

// The conversion also refreshes the load maxima. This test adds no loads, and the four maxima must
// then be 1 instead of staying at 0.
TEST_F(ShellTest, LastmaximaNachDemErstenUmrechnenEins)
{
    Ausschnitt = Vierundsechzigstel();
    EXPECT_EQ(Zeichenparameter.MaxEinzelkraft, 0.0);
    EXPECT_EQ(Zeichenparameter.MaxLinienlast, 0.0);
    BerechneBildschirmKoordinaten();
    EXPECT_EQ(Zeichenparameter.MaxEinzelkraft, 1.0);
    EXPECT_EQ(Zeichenparameter.MaxLinienlast, 1.0);
    EXPECT_EQ(Zeichenparameter.MaxKnotenkraft, 1.0);
    EXPECT_EQ(Zeichenparameter.MaxKnotenweg, 1.0);
}

TEST_F(ShellTest, LastSkalierungNurAngezeigteLastfaelle)
{
    LastfallListe.Add();                     // load case 0
    LastfallListe.Add().Anzeige = true;      // 1 shown
    LastfallListe.Add().Anzeige = false;     // 2 hidden
    Knoten(0, 0);
    Knoten(4, 0);
    // LastSkalierung is called directly here, so the bar length is set by hand; the first line
    // load needs it to find its value at the bar end.
    TStab& s = StabListe.Add();
    s.KnE = 1;
    s.LGes = 4.0;
    // For line loads w1 is the value at xa and w2 the change per metre; a negative xe stands for
    // the bar end.
    auto last = [&](int lf, int typ, double w1, double w2, double xa, double xe) {
        TBelastung& l = s.Last1F.Add();
        l.Lastfall = lf;
        l.Typ = typ;
        l.Wert1 = w1;
        l.Wert2 = w2;
        l.xAnfg = xa;
        l.xEnde = xe;
    };
    last(1, Lastart::LinienlastLokalY, 3.0, 2.0, 1.0, -1.0);     // to the bar end: 3 + (4 − 1) · 2 = 9
    last(1, Lastart::LinienlastGlobalY, -4.0, 0.0, 0.0, 2.0);
    last(2, Lastart::LinienlastLokalY, 100.0, 0.0, 0.0, -1.0);   // hidden
    // Point loads count by the magnitude of their first value only: 5 here and 8.5 in the next
    // line. If the second values 7 and 30 counted, the expected maximum of 8.5 would fail.
    last(1, Lastart::EinzelkraftLokalX, -5.0, 7.0, 1.0, 0.0);
    last(1, Lastart::EinzelkraftGlobalSchraeg, -8.5, 30.0, 1.0, 0.0);
    last(1, Lastart::Moment, 50.0, 0.0, 1.0, 0.0);    // moments do not count
    auto knotenlast = [&](int lf, int typ, double w) {
        TKnotenlast& k = KnotenlastListe.Add();
        k.Lastfall = lf;
        k.Typ = typ;
        k.Wert1 = w;
    };
    // Forces and displacements of nodes have separate maxima: |-12| sets MaxKnotenkraft and 3 sets
    // MaxKnotenweg. The 99 is a moment and the 30 belongs to the hidden load case, so neither may
    // appear in the results.
    knotenlast(1, KnotenlastArt::KraftY, -12.0);
    knotenlast(1, KnotenlastArt::Moment, 99.0);
    knotenlast(1, KnotenlastArt::VerschiebungY, 3.0);
    knotenlast(2, KnotenlastArt::VerschiebungX, 30.0);

    LastSkalierung();
    EXPECT_EQ(Zeichenparameter.MaxLinienlast, 9.0);
    EXPECT_EQ(Zeichenparameter.MaxEinzelkraft, 8.5);
    EXPECT_EQ(Zeichenparameter.MaxKnotenkraft, 12.0);
    EXPECT_EQ(Zeichenparameter.MaxKnotenweg, 3.0);
}

// Only bars that carry loads get length and angle from their nodes; the others keep what they had.
TEST_F(ShellTest, StaebeMitLastenBekommenLaengeUndWinkel)
{
    Ausschnitt = Vierundsechzigstel();
    Knoten(0, 0);
    Knoten(-3, 4);
    // The reference mit is still read after the second Add, so the list must not move its elements
    // when it grows.
    TStab& mit = StabListe.Add();
    mit.KnE = 1;
    // An entry with default values is enough to make the bar count as loaded.
    mit.Last1F.Add();
    TStab& ohne = StabListe.Add();
    ohne.KnE = 1;
    // A length that does not fit the nodes, whose distance is 5, shows that the bar without loads
    // is left alone.
    ohne.LGes = 99.0;
    BerechneBildschirmKoordinaten();
    EXPECT_DOUBLE_EQ(mit.LGes, 5.0);
    // The angle runs from the start node to the end node with y upwards. The bar points into the
    // second quadrant, about 2.21 rad, which a plain arctangent of 4 / -3 would miss.
    const double phi = std::atan2(4.0, -3.0);
    EXPECT_DOUBLE_EQ(mit.phiA[1], phi);
    EXPECT_DOUBLE_EQ(mit.phiA[2], phi);
    EXPECT_DOUBLE_EQ(mit.phiE[1], phi);
    EXPECT_DOUBLE_EQ(mit.phiE[2], phi);
    EXPECT_EQ(ohne.LGes, 99.0);
    EXPECT_EQ(ohne.phiA[1], 0.0);
}

// One annotation with its points in metres (xr, yr) and the pixels expected for them (xi, yi).
// These arrays start at 0, those of TBeschriftung at 1, hence the k - 1 in the test.
struct BeschriftungsFall {
    const char* name;
    int typ;
    int anzPunkte;
    double xr[4], yr[4];
    int xi[4], yi[4];
};

// GoogleTest finds this by argument lookup and prints the name in messages instead of the raw
// bytes of the struct.
void PrintTo(const BeschriftungsFall& f, std::ostream* os) { *os << f.name; }

class Beschriftungspunkte : public ShellTest, public ::testing::WithParamInterface<BeschriftungsFall> {};

// With 1/64 m per pixel and the origin at (100, 200): x = 1 m is pixel 164, y = 1 m pixel 136.
TEST_P(Beschriftungspunkte, NachArt)
{
    const BeschriftungsFall& f = GetParam();
    TBeschriftung b;
    b.Typ = f.typ;
    b.AnzPunkte = f.anzPunkte;
    b.Eigenschaften[5] = 10;
    for (int k = 1; k <= 4; ++k) {
        b.xR[k] = f.xr[k - 1];
        b.yR[k] = f.yr[k - 1];
    }
    // The marker makes an expected 0 meaningful: unused points must be written as 0, not merely
    // skipped.
    b.xI.Fuelle(-77);
    b.yI.Fuelle(-77);
    BerechneBeschriftungsPunkte(b, Vierundsechzigstel(), 640);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(b.xI[k], f.xi[k - 1]) << "x" << k;
        EXPECT_EQ(b.yI[k], f.yi[k - 1]) << "y" << k;
    }
    EXPECT_EQ(b.xI[5], 0);
    EXPECT_EQ(b.yI[6], 0);
}

namespace A = BeschriftungsArt;

// Points beyond AnzPunkte are ignored, as (9, 9) in Flaeche shows. Schicht uses only the heights
// and spans the full width 0 to 640. Text and HoeheNN grow from one point into a box, 20 × 13 and
// 80 × 15 pixels here. The horizontal and vertical dimension lines run from point 1 to the line
// through point 3, along it, and back to point 2. An unknown type gives zeros throughout. The
// names become test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Arten, Beschriftungspunkte,
    ::testing::Values(
        BeschriftungsFall{"Flaeche", A::Flaeche, 3, {0, 1, 1, 9}, {0, 0, 1, 9}, {100, 164, 164, 0}, {200, 200, 136, 0}},
        BeschriftungsFall{"Schicht", A::Schicht, 2, {0, 0, 0, 0}, {1, -1, 0, 0}, {0, 0, 640, 640}, {136, 264, 264, 136}},
        BeschriftungsFall{"Linie", A::Linie, 2, {0, 1, 5, 5}, {0, 1, 5, 5}, {100, 164, 0, 0}, {200, 136, 0, 0}},
        BeschriftungsFall{"Pfeil", A::Pfeil, 2, {1, 0, 0, 0}, {1, 0, 0, 0}, {164, 100, 0, 0}, {136, 200, 0, 0}},
        BeschriftungsFall{"Text", A::Text, 1, {1, 0, 0, 0}, {1, 0, 0, 0}, {164, 184, 184, 164}, {136, 136, 123, 123}},
        BeschriftungsFall{"Hoehenkote", A::HoeheNN, 1, {1, 0, 0, 0}, {1, 0, 0, 0}, {164, 244, 244, 164},
                          {136, 136, 121, 121}},
        BeschriftungsFall{"MasskettenWaagerecht", A::MassHorizontal, 4, {0, 1, 0, 0}, {0, 0, 1, 0}, {100, 100, 164, 164},
                          {200, 136, 136, 200}},
        BeschriftungsFall{"MassketteSenkrecht", A::MassVertikal, 4, {0, 0, 1, 0}, {0, 1, 0, 0}, {100, 164, 164, 100},
                          {200, 200, 136, 136}},
        BeschriftungsFall{"Unbekannt", 5, 2, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}),
    [](const auto& i) { return std::string(i.param.name); });

// The dimension line runs through point 3 parallel to the measured points. Point 4 is written back
// in metres, not only in pixels.
TEST_F(ShellTest, SchraegeMassketteBerechnetPunktVier)
{
    // Measured points (0, 0) and (4, 0); the line passes through (1, 2): foot F = (0, 2), point 4 = (4, 2).
    TBeschriftung b;
    // The coordinates not set here rely on starting at 0, which makes point 1 the origin.
    b.Typ = BeschriftungsArt::MassAusgerichtet;
    b.AnzPunkte = 4;
    b.xR[2] = 4;
    b.xR[3] = 1;
    b.yR[3] = 2;
    BerechneBeschriftungsPunkte(b, Vierundsechzigstel(), 640);
    EXPECT_DOUBLE_EQ(b.xR[4], 4.0);
    EXPECT_DOUBLE_EQ(b.yR[4], 2.0);
    // The pixels follow the drawn path, not the point numbers: point 1, foot F, point 4, point 2.
    // F = (0, 2) gives (100, 200 - 128 = 72), and 4 m gives 256 + 100 = 356.
    EXPECT_EQ(b.xI[1], 100);
    EXPECT_EQ(b.yI[1], 200);
    EXPECT_EQ(b.xI[2], 100);
    EXPECT_EQ(b.yI[2], 72);
    EXPECT_EQ(b.xI[3], 356);
    EXPECT_EQ(b.yI[3], 72);
    EXPECT_EQ(b.xI[4], 356);
    EXPECT_EQ(b.yI[4], 200);
}

} // namespace
} // namespace rahmex::test
