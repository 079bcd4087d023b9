#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/Knotenlasten.h"
#include "rahmex/shell/Stablasten.h"
#include "rahmex/shell/ZeichneSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "ShellFixture.h"

namespace rahmex::test {
namespace {

using Art = platform::Zeichenbefehl::Art;

// 1/64 m per pixel with the world origin at pixel (100, 200): x = 1 m is pixel 164, y = 1 m pixel 136.
class Lastsymbole : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 1.0 / 64;
        Ausschnitt.UrsprungPixX = -100;
        Ausschnitt.UrsprungPixY = 200;
        Ausschnitt.BildBreitePix = 640;
        Ausschnitt.BildHoehePix = 480;
        LastfallListe.Add();
        LastfallListe.Add().Anzeige = true;
        LastfallListe.Add().Anzeige = false;
        IntEinstellungen[EinstPos::LinienlastGroesse] = 100;   // line load height
        IntEinstellungen[EinstPos::VordehnungGroesse] = 70;
        IntEinstellungen[EinstPos::EinzellastGroesse] = 80;    // force length
        IntEinstellungen[EinstPos::WegGroesse] = 60;    // nodal displacement
        IntEinstellungen[EinstPos::KnotenkraftGroesse] = 50;    // nodal force
        IntEinstellungen[EinstPos::FarbeLinienlast] = static_cast<int>(platform::RGB(0, 128, 0));
        IntEinstellungen[EinstPos::FarbeEinzellast] = static_cast<int>(platform::RGB(0, 0, 128));
        IntEinstellungen[EinstPos::FarbeWeg] = static_cast<int>(platform::RGB(128, 128, 0));
        IntEinstellungen[EinstPos::FarbeKnotenkraft] = static_cast<int>(platform::RGB(128, 0, 128));
        IntEinstellungen[EinstPos::Schriftgroesse] = 8;
        FedernAnzeigen = true;
        SetzeStandardFarben();
    }

    // A bar with its length kept by the model.
    static TStab& Stab(int a, int e)
    {
        TStab& s = StabListe.Add();
        s.KnA = a;
        s.KnE = e;
        s.LGes = std::hypot(KnotenListe[e].xReal - KnotenListe[a].xReal, KnotenListe[e].yReal - KnotenListe[a].yReal);
        return s;
    }

    static TBelastung& Last(TStab& s, int typ, double w1, double w2 = 0.0, double xa = 0.0, double xe = -1.0,
                            int lastfall = 1)
    {
        TBelastung& l = s.Last1F.Add();
        l.Typ = typ;
        l.Wert1 = w1;
        l.Wert2 = w2;
        l.xAnfg = xa;
        l.xEnde = xe;
        l.Lastfall = lastfall;
        return l;
    }

    static TKnotenlast& Knotenlast(int knoten, int typ, double w, int lastfall = 1)
    {
        TKnotenlast& k = KnotenlastListe.Add();
        k.KnNr = knoten;
        k.Typ = typ;
        k.Wert1 = w;
        k.Lastfall = lastfall;
        return k;
    }

    static std::vector<int> Ecken(const TBelastung& l)
    {
        return {l.x1Pix, l.y1Pix, l.x2Pix, l.y2Pix, l.x3Pix, l.y3Pix, l.x4Pix, l.y4Pix};
    }
};

// The largest line load stands [90] = 100 pixels high, one of half its value 50 pixels.
TEST_F(Lastsymbole, GroessteLinienlastInVollerHoeheAndereAnteilig)
{
    Knoten(0, 0);
    Knoten(2, 0);
    TStab& s = Stab(0, 1);
    const TBelastung& gross = Last(s, Lastart::LinienlastGlobalY, 10.0);
    const TBelastung& halb = Last(s, Lastart::LinienlastGlobalY, 5.0);
    const TBelastung& fremd = Last(s, Lastart::LinienlastGlobalY, 40.0, 0.0, 0.0, -1.0, 2);   // not displayed
    BerechneBildschirmKoordinaten();
    EXPECT_EQ(Zeichenparameter.MaxLinienlast, 10.0);
    EXPECT_EQ(Ecken(gross), (std::vector<int>{100, 200, 100, 100, 228, 100, 228, 200}));
    EXPECT_EQ(Ecken(halb), (std::vector<int>{100, 200, 100, 150, 228, 150, 228, 200}));
    EXPECT_EQ(fremd.y2Pix - fremd.y1Pix, -400);

    platform::RecordingCanvas c;
    ZeichneStablasten(c, gross);
    const auto umriss = Befehle(c, Art::Polylinie);
    ASSERT_FALSE(umriss.empty());
    EXPECT_EQ(umriss[0].z, Ecken(gross));
    EXPECT_EQ(umriss[0].stift.farbe, platform::RGB(0, 128, 0));
    EXPECT_EQ(umriss[0].stift.breite, 1);
    const auto texte = Befehle(c, Art::Text);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].text, "10");
}

TEST_F(Lastsymbole, LinienlastEndeUndAnfang)
{
    Knoten(0, 0);
    Knoten(2, 0);
    TStab& s = Stab(0, 1);
    const TBelastung& bisEnde = Last(s, Lastart::LinienlastGlobalY, 1.0, 0.0, 0.5, -1.0);
    const TBelastung& darueber = Last(s, Lastart::LinienlastGlobalY, 1.0, 0.0, 0.5, 3.0);
    const TBelastung& teil = Last(s, Lastart::LinienlastGlobalY, 1.0, 0.0, 0.5, 1.5);
    const TBelastung& vorAnfang = Last(s, Lastart::LinienlastGlobalY, 1.0, 0.0, -0.5, 1.0);
    BerechneBildschirmKoordinaten();
    EXPECT_EQ(bisEnde.x1Pix, 132);
    EXPECT_EQ(bisEnde.x4Pix, 228);
    EXPECT_EQ(darueber.x4Pix, 228);
    EXPECT_EQ(teil.x4Pix, 196);
    EXPECT_EQ(vorAnfang.x1Pix, 100);   // from the bar start, as the calculation takes it
}

// Local loads stand on the left of the bar seen from its start.
TEST_F(Lastsymbole, LokaleLinienlastLinksDesStabes)
{
    Knoten(0, 0);
    Knoten(0, 2);   // pixels (100, 200) → (100, 72)
    TStab& s = Stab(0, 1);
    const TBelastung& l = Last(s, Lastart::LinienlastLokalY, 4.0, 1.0);   // 4 … 6 kN/m
    BerechneBildschirmKoordinaten();
    EXPECT_EQ(Zeichenparameter.MaxLinienlast, 6.0);
    EXPECT_EQ(Ecken(l), (std::vector<int>{100, 200, 33, 200, 0, 72, 100, 72}));
}

// Loads on the projected length stand on a line through the bar end farther in their
// direction (global x) or through the upper end (global y).
TEST_F(Lastsymbole, ProjektionslastenStehenAufDerLinieDesFernerenEndes)
{
    Knoten(0, 0);
    Knoten(2, 1);   // pixels (100, 200) → (228, 136)
    TStab& s = Stab(0, 1);
    const TBelastung& y = Last(s, Lastart::LinienlastProjektionY, 10.0);
    const TBelastung& x = Last(s, Lastart::LinienlastProjektionX, 10.0);
    BerechneBildschirmKoordinaten();
    EXPECT_EQ(Ecken(y), (std::vector<int>{100, 200, 100, 36, 228, 36, 228, 136}));
    EXPECT_EQ((std::vector<int>{y.x1bPix, y.y1bPix, y.x4bPix, y.y4bPix}), (std::vector<int>{100, 136, 228, 136}));
    EXPECT_EQ(Ecken(x), (std::vector<int>{100, 200, 328, 200, 328, 136, 228, 136}));
    EXPECT_EQ((std::vector<int>{x.x1bPix, x.y1bPix, x.x4bPix, x.y4bPix}), (std::vector<int>{228, 200, 228, 136}));

    platform::RecordingCanvas c;
    ZeichneStablasten(c, y);
    const auto linien = Befehle(c, Art::Polylinie);
    ASSERT_GE(linien.size(), 2u);
    EXPECT_EQ(linien.front().z, (std::vector<int>{100, 136, 100, 36, 228, 36, 228, 136}));
    EXPECT_EQ(linien.back().z, (std::vector<int>{100, 200, 100, 136, 228, 136, 228, 136}));
}

// The gradient of a load on the projected length counts with the projection |Δy| / L:
// 10 + 2 · √5 · 1/√5 = 12 kN/m at the end, which is also the largest ordinate the symbols are
// scaled by (the drawn ordinates, not 10 + 2 √5 along the bar).
TEST_F(Lastsymbole, ProjektionMitGefaelle)
{
    Knoten(0, 0);
    Knoten(2, 1);
    TStab& s = Stab(0, 1);
    const TBelastung& x = Last(s, Lastart::LinienlastProjektionX, 10.0, 2.0);
    BerechneBildschirmKoordinaten();
    EXPECT_DOUBLE_EQ(Zeichenparameter.MaxLinienlast, 12.0);
    EXPECT_EQ(x.x2Pix, 100 + 83 + 128);   // q1 = 10 / 12 · 100 = 83.3
    EXPECT_EQ(x.x3Pix, 228 + 100);        // q2 = 12 / 12 · 100
}

struct KraftFall {
    const char* name;
    int typ;
    double w1, w2;
    int x2, y2;
};

class Kraftpfeile : public Lastsymbole, public ::testing::WithParamInterface<KraftFall> {};

// Beside a force of 100 kN drawn [92] = 80 pixels long, small forces get 15 pixels.
TEST_P(Kraftpfeile, RichtungUndMindestlaenge)
{
    const KraftFall& f = GetParam();
    Knoten(0, 0);
    Knoten(0, 2);   // vertical bar: local x upwards, local y to the left
    TStab& s = Stab(0, 1);
    Last(s, Lastart::EinzelkraftGlobalY, 0.0, 100.0, 1.0);
    const TBelastung& l = Last(s, f.typ, f.w1, f.w2, 0.5);
    BerechneBildschirmKoordinaten();
    EXPECT_EQ(l.x1Pix, 100);
    EXPECT_EQ(l.y1Pix, 168);
    EXPECT_EQ(l.x2Pix, f.x2);
    EXPECT_EQ(l.y2Pix, f.y2);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Kraftpfeile,
    ::testing::Values(KraftFall{"GlobalYGross", Lastart::EinzelkraftGlobalY, 0.0, -100.0, 100, 248},
                      KraftFall{"GlobalYKlein", Lastart::EinzelkraftGlobalY, 0.0, 1.0, 100, 153},
                      KraftFall{"GlobalXKlein", Lastart::EinzelkraftGlobalX, -2.0, 0.0, 85, 168},
                      KraftFall{"LokalXLaengsDesStabes", Lastart::EinzelkraftLokalX, 50.0, 0.0, 100, 128},
                      KraftFall{"LokalYQuer", Lastart::EinzelkraftLokalY, 0.0, 50.0, 140, 168},
                      KraftFall{"SchraegGlobalNegativKlein", Lastart::EinzelkraftGlobalSchraeg, -1.0, 90.0, 100, 183},
                      KraftFall{"SchraegGlobalNull", Lastart::EinzelkraftGlobalSchraeg, 0.0, 0.0, 115, 168},
                      KraftFall{"SchraegZumStab", Lastart::EinzelkraftLokalSchraeg, 100.0, 0.0, 100, 88}),
    [](const auto& i) { return std::string(i.param.name); });

// Tip at (100, 200), tail to the right: barbs 12 pixels back and 5 to either side, a small
// square at the tip, the value at the tail; the pen is 1 pixel wide afterwards.
TEST_F(Lastsymbole, KraftpfeilMitWiderhakenUndText)
{
    IntEinstellungen[EinstPos::Nachkommastellen] = 2;
    IntEinstellungen[EinstPos::ErgebnisSchriftgroesse] = 10;
    platform::RecordingCanvas c;
    c.SetzeStift({platform::clBlue, 2});
    ZeichneKraftpfeil(c, 100, 200, 180, 200, 12.5);
    const auto linien = Befehle(c, Art::Linie);
    ASSERT_EQ(linien.size(), 3u);
    EXPECT_EQ(linien[0].z, Linie(100, 200, 180, 200));
    EXPECT_EQ(linien[1].z, Linie(112, 205, 100, 200));
    EXPECT_EQ(linien[2].z, Linie(112, 195, 100, 200));
    EXPECT_EQ(linien[0].stift.breite, 2);
    EXPECT_EQ(Befehle(c, Art::Rechteck).at(0).z, (std::vector<int>{97, 197, 103, 203}));
    const auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "  12,5 kN ");
    EXPECT_EQ(t[0].z, (std::vector<int>{180, 200}));
    EXPECT_EQ(t[0].schrift.winkel, 0);
    EXPECT_EQ(t[0].schrift.farbe, platform::clBlue);
    EXPECT_EQ(t[0].ausrichtung.v, platform::VAusrichtung::Grundlinie);
    EXPECT_EQ(c.AktStift().breite, 1);

    // Tail straight above: the text reads upwards from the tail, hanging from its top.
    c.Leeren();
    ZeichneKraftpfeil(c, 100, 200, 100, 120, 12.5);
    const auto oben = Befehle(c, Art::Text);
    ASSERT_EQ(oben.size(), 1u);
    EXPECT_EQ(oben[0].schrift.winkel, 900);
    EXPECT_EQ(oben[0].ausrichtung.v, platform::VAusrichtung::Oben);
}

TEST_F(Lastsymbole, MomentUndVerdrehungMitPickpunkten)
{
    IntEinstellungen[EinstPos::Nachkommastellen] = 2;
    Knoten(0, 0);
    Knoten(2, 0);
    TStab& s = Stab(0, 1);
    const TBelastung& m = Last(s, Lastart::Moment, 7.5, 0.0, 1.0);
    BerechneBildschirmKoordinaten();
    EXPECT_EQ((std::vector<int>{m.x1Pix, m.y1Pix, m.x1bPix, m.y1bPix, m.x2Pix, m.y2Pix, m.x3Pix, m.y3Pix, m.x4bPix,
                                m.y4bPix, m.x4Pix, m.y4Pix}),
              (std::vector<int>{164, 200, 185, 200, 175, 189, 164, 179, 153, 189, 143, 200}));
    platform::RecordingCanvas c;
    ZeichneStablasten(c, m);
    const auto b = Befehle(c, Art::Bogen);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].z, (std::vector<int>{143, 179, 185, 221, 185, 200, 143, 200}));
    const auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "7,5 kNm");
    EXPECT_EQ(t[0].z[1], 200 - 21 - 15);
}

struct KnotenlastFall {
    const char* name;
    int typ;
    double wert;
    int x2, y2;   // tail
};

class Knotenlastpfeile : public Lastsymbole, public ::testing::WithParamInterface<KnotenlastFall> {};

// Beside 100 kN (50 pixels) and 2 mm (60 pixels): a small value gets 10 pixels; forces have
// their tail on the side of their sign, prescribed displacements on the other side.
TEST_P(Knotenlastpfeile, LaengeUndSeite)
{
    const KnotenlastFall& f = GetParam();
    Knoten(0, 0);
    Knotenlast(0, KnotenlastArt::KraftX, 100.0);
    Knotenlast(0, KnotenlastArt::VerschiebungY, -2.0);
    Knotenlast(0, f.typ, f.wert);
    BerechneBildschirmKoordinaten();
    platform::RecordingCanvas c;
    ZeichneKnotenlasten(c, 2);
    const TKnotenlast& k = KnotenlastListe[2];
    EXPECT_EQ(k.x1Pix, 100);
    EXPECT_EQ(k.y1Pix, 200);
    EXPECT_EQ(k.x2Pix, f.x2);
    EXPECT_EQ(k.y2Pix, f.y2);
    const auto l = Befehle(c, Art::Linie);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].z, Linie(100, 200, f.x2, f.y2));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Knotenlastpfeile,
    ::testing::Values(KnotenlastFall{"KraftXGross", KnotenlastArt::KraftX, 100.0, 150, 200},
                      KnotenlastFall{"KraftXEinKilonewton", KnotenlastArt::KraftX, 1.0, 110, 200},
                      KnotenlastFall{"KraftXNegativ", KnotenlastArt::KraftX, -50.0, 75, 200},
                      KnotenlastFall{"KraftYPositivSchwanzOben", KnotenlastArt::KraftY, 100.0, 100, 150},
                      KnotenlastFall{"KraftYNegativ", KnotenlastArt::KraftY, -100.0, 100, 250},
                      KnotenlastFall{"WegXPositivSchwanzLinks", KnotenlastArt::VerschiebungX, 2.0, 40, 200},
                      KnotenlastFall{"WegYKlein", KnotenlastArt::VerschiebungY, 0.1, 100, 210}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Lastsymbole, KnotenlastTexteUndFarben)
{
    IntEinstellungen[EinstPos::KnotenkraftGroesse] = 50;
    Knoten(0, 0).Selected = false;
    Knotenlast(0, KnotenlastArt::KraftX, 8.0);
    Knotenlast(0, KnotenlastArt::Moment, -3.25).Selected = true;
    BerechneBildschirmKoordinaten();
    platform::RecordingCanvas c;
    ZeichneKnotenlasten(c, 0);
    auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "8 kN");
    EXPECT_EQ(t[0].schrift.farbe, platform::RGB(128, 0, 128));
    EXPECT_EQ(t[0].z, (std::vector<int>{100 + 50 - static_cast<int>(c.TextGroesse("8 kN").cx), 204}));

    c.Leeren();
    ZeichneKnotenlasten(c, 1);
    t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "-3,25 kNm");
    EXPECT_EQ(t[0].schrift.farbe, platform::clRed);
    const TKnotenlast& m = KnotenlastListe[1];
    EXPECT_EQ((std::vector<int>{m.x1Pix, m.y1Pix, m.x2Pix, m.y2Pix}), (std::vector<int>{80, 188, 120, 188}));
}

TEST_F(Lastsymbole, KnotenlastNichtAngezeigterLastfaelleFehlt)
{
    Knoten(0, 0);
    TKnotenlast& k = Knotenlast(0, KnotenlastArt::KraftX, 8.0, 2);
    k.x1Pix = -1;
    BerechneBildschirmKoordinaten();
    platform::RecordingCanvas c;
    ZeichneKnotenlasten(c, 0);
    EXPECT_TRUE(c.Befehle().empty());
    EXPECT_EQ(k.x1Pix, -1);
}

TEST_F(Lastsymbole, BettungMitEinemOderZweiKreisen)
{
    Knoten(0, 0);
    Knoten(2, 0);
    TStab& s = Stab(0, 1);
    TBelastung& gleich = Last(s, Lastart::Bettung, 0.0, 0.0, 2.0, 2.0, 0);
    TBelastung& verschieden = Last(s, Lastart::Bettung, 0.0, 0.0, 0.0, 1.0, 0);
    BerechneBildschirmKoordinaten();
    // The load line 55 pixels below the bar (angle 0).
    EXPECT_EQ(Ecken(gleich), (std::vector<int>{100, 200, 100, 255, 228, 255, 228, 200}));
    platform::RecordingCanvas c;
    ZeichneStablasten(c, gleich);
    EXPECT_EQ(Befehle(c, Art::Ellipse).size(), 1u);
    EXPECT_EQ(Befehle(c, Art::Text).at(0).text, "3");
    c.Leeren();
    ZeichneStablasten(c, verschieden);
    const auto t = Befehle(c, Art::Text);
    EXPECT_EQ(Befehle(c, Art::Ellipse).size(), 2u);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "1");
    EXPECT_EQ(t[1].text, "2");
}

TEST_F(Lastsymbole, FedernNurMitFedernAnzeigen)
{
    Knoten(0, 0);
    Knoten(2, 0);
    TStab& s = Stab(0, 1);
    TBelastung& weg = Last(s, Lastart::Wegfeder, 9.0, 0.0, 1.0, 0.0, 0);
    TBelastung& dreh = Last(s, Lastart::Drehfeder, 2.0, 0.0, 1.0, 0.0, 0);
    TBelastung& bettung = Last(s, Lastart::Bettung, 0.0, 0.0, 0.0, 0.0, 0);
    BerechneBildschirmKoordinaten();
    EXPECT_EQ((std::vector<int>{weg.x2Pix, weg.y2Pix}), (std::vector<int>{164, 250}));
    EXPECT_EQ((std::vector<int>{dreh.x2Pix, dreh.y2Pix}), (std::vector<int>{112, 228}));

    platform::RecordingCanvas c;
    ZeichneStablasten(c, weg);
    auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, " 10");   // no decimals: the blank of a positive number stays
    EXPECT_EQ(t[0].buerste.stil, platform::BuersteStil::Clear);
    EXPECT_EQ(Befehle(c, Art::Ellipse).at(0).z, (std::vector<int>{153, 239, 175, 261}));   // r = 8 div 2 + 7
    c.Leeren();
    ZeichneStablasten(c, dreh);
    EXPECT_EQ(Befehle(c, Art::Text).at(0).z, (std::vector<int>{106, 221}));

    FedernAnzeigen = false;
    for (TBelastung* l : {&weg, &dreh, &bettung}) {
        l->Selected = true;
        c.Leeren();
        ZeichneStablasten(c, *l);
        EXPECT_TRUE(c.Befehle().empty()) << l->Typ;
    }
}

// A load stored off its 5 m beam (pixels 100 … 420 at y 200), as a node moved or an older file
// leaves it: the whole drawing shows what of it lies on the beam, as the calculation takes it, in
// a bounded number of drawing calls. Start and end of the load, where its symbol lies on the
// beam, and its end ordinate in pixels above the beam (line loads of 10 kN/m, gradient 1 kN/m²).
struct FerneLastFall {
    const char* name;
    int typ;
    double xa, xe;
    int x1, x4;        // symbol points on the beam
    int hoehe4;        // pixels of the end ordinate of a line load with a gradient (0 for others)
};

// The line loads' scale: 100 pixels for the largest ordinate the calculation takes.
const FerneLastFall FerneLasten[] = {
    {"Ab1e12", Lastart::LinienlastGlobalY, 1e12, -1.0, 420, 420, 100},
    {"AbMinus1e12", Lastart::LinienlastGlobalY, -1e12, -1.0, 100, 420, 50},
    {"Ab1e5", Lastart::LinienlastGlobalY, 1e5, -1.0, 420, 420, 100},
    {"AbMinus1e5", Lastart::LinienlastGlobalY, -1e5, -1.0, 100, 420, 50},
    {"AbMinus1e5BisPlus1e5", Lastart::LinienlastGlobalY, -1e5, 1e5, 100, 420, 50},
    {"LaengsAb1e12", Lastart::LinienlastLokalX, 1e12, -1.0, 420, 420, 0},
    {"ProjektionAbMinus1e5", Lastart::LinienlastProjektionY, -1e5, -1.0, 100, 420, 50},
    {"VordehnungAbMinus1e12", Lastart::Vordehnung, -1e12, 1e12, 100, 420, 0},
    {"EinzelkraftHinterDemLager", Lastart::EinzelkraftGlobalY, 5.5, 0.0, 420, 420, 0},
    {"EinzelkraftBei1e12", Lastart::EinzelkraftGlobalY, 1e12, 0.0, 420, 420, 0},
    {"MomentVorDemLager", Lastart::Moment, -0.5, 0.0, 100, 100, 0},
};

class FerneLast : public Lastsymbole, public ::testing::WithParamInterface<FerneLastFall> {};

TEST_P(FerneLast, GezeichnetWasAufDemStabLiegt)
{
    const FerneLastFall& f = GetParam();
    Knoten(0, 0);
    Knoten(5, 0);
    TStab& s = Stab(0, 1);
    const bool gefaelle = IstLinienlast(f.typ) && f.typ != Lastart::LinienlastLokalX;
    const TBelastung& l = Last(s, f.typ, 10.0, gefaelle ? -1.0 : 0.0, f.xa, f.xe);
    BerechneBildschirmKoordinaten();
    EXPECT_EQ(l.x1Pix, f.x1);
    EXPECT_EQ(l.y1Pix, 200);
    if (IstStreckenlast(f.typ)) {
        EXPECT_EQ(l.x4Pix, f.x4);
        EXPECT_EQ(l.y4Pix, 200);
    }
    // From 10 kN/m at the start down by 1 kN/m per metre on the beam.
    if (gefaelle) {
        EXPECT_EQ(l.y2Pix, 100);
        EXPECT_EQ(l.y4Pix - l.y3Pix, f.hoehe4);
    }

    platform::RecordingCanvas c;
    ZeichneSystem(c, 0, 0, Ausschnitt.BildBreitePix, Ausschnitt.BildHoehePix);
    EXPECT_LT(c.Befehle().size(), 1000u);
    for (const auto& b : Befehle(c, Art::Linie))
        for (std::size_t i = 0; i < b.z.size(); ++i) {
            ASSERT_GT(b.z[i], -1000) << c.Protokoll();
            ASSERT_LT(b.z[i], 1000) << c.Protokoll();
        }
}

INSTANTIATE_TEST_SUITE_P(Faelle, FerneLast, ::testing::ValuesIn(FerneLasten),
                         [](const ::testing::TestParamInfo<FerneLastFall>& i) { return std::string(i.param.name); });

struct MomentStapelFall {
    const char* name;
    int typ2;        // the second load at node 0
    int knoten1;     // node of the first moment
    int lastfall1;   // load case of the first moment (2 is not displayed)
    int radius;      // of the second load's arc
};

class MomentStapel : public Lastsymbole, public ::testing::WithParamInterface<MomentStapelFall> {};

// A second moment or rotation at the same node gets a wider arc and its text above the first;
// a first one at another node or of a hidden load case leaves the second where it is alone.
TEST_P(MomentStapel, ZweiteWeiterAussen)
{
    const MomentStapelFall& f = GetParam();
    Knoten(0, 0);
    Knoten(2, 0);
    Knotenlast(f.knoten1, KnotenlastArt::Moment, 5.0, f.lastfall1);
    Knotenlast(0, KnotenlastArt::KraftX, 10.0);
    Knotenlast(0, f.typ2, -3.0);
    BerechneBildschirmKoordinaten();
    platform::RecordingCanvas c;
    ZeichneKnotenlasten(c, 0);
    c.Leeren();
    ZeichneKnotenlasten(c, 2);
    const auto b = Befehle(c, Art::Bogen);
    ASSERT_EQ(b.size(), 1u);
    const int r = f.radius;
    EXPECT_EQ((std::vector<int>(b[0].z.begin(), b[0].z.begin() + 4)), (std::vector<int>{100 - r, 200 - r, 100 + r, 200 + r}));
    const auto t = Befehle(c, Art::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].z[1], 200 - r - 15);
    const TKnotenlast& k = KnotenlastListe[2];
    EXPECT_EQ((std::vector<int>{k.x1Pix, k.y1Pix, k.x2Pix, k.y2Pix}), (std::vector<int>{100 - r + 1, 188, 100 + r - 1, 188}));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, MomentStapel,
    ::testing::Values(MomentStapelFall{"ZweiMomente", KnotenlastArt::Moment, 0, 1, 33},
                      MomentStapelFall{"MomentUndVerdrehung", KnotenlastArt::Verdrehung, 0, 1, 33},
                      MomentStapelFall{"AndererKnoten", KnotenlastArt::Moment, 1, 1, 21},
                      MomentStapelFall{"VerborgenerLastfall", KnotenlastArt::Moment, 0, 2, 21}),
    [](const ::testing::TestParamInfo<MomentStapelFall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace rahmex::test
