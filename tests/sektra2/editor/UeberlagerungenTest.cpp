#include "EditorFixture.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/editor/Ueberlagerungen.h"
#include "sektra2/editor/Zeichnung.h"

#include <string>
#include <vector>

namespace sektra2::test {
namespace {

using platform::Zeichenbefehl;
using Art = Zeichenbefehl::Art;

class UeberlagerungenT : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Ansicht.BereichYMax = 2.0;
        Ansicht.BereichYMin = -2.0;
        Ansicht.BereichZMax = 1.5;
        Ansicht.BereichZMin = -1.5;
        Massstab();
    }
    std::vector<std::vector<int>> Linien() const
    {
        std::vector<std::vector<int>> l;
        for (const auto& b : c.Befehle())
            if (b.art == Art::Linie) l.push_back(b.z);
        return l;
    }
    std::vector<std::string> Texte() const
    {
        std::vector<std::string> t;
        for (const auto& b : c.Befehle())
            if (b.art == Art::Text) t.push_back(b.text);
        return t;
    }
    // Rectangle −0.15 .. 0.15 × −0.25 .. 0.25 of one steel.
    static void Rechteck()
    {
        const int m = Material(210000.0, false);
        const int a = Punkt(-0.15, -0.25), b = Punkt(0.15, -0.25), d = Punkt(0.15, 0.25), e = Punkt(-0.15, 0.25);
        Polygon({a, b, d, e}, m);
        PixelRechnen();
    }
    platform::RecordingCanvas c;
};

TEST_F(UeberlagerungenT, KurzeMomentpfeileBekommenDreissigPixel)
{
    Einstellungen[EditorPos::LastfallAnzeigen] = 1;
    Einstellungen[EditorPos::BetonSchwerpunkt] = 0;
    Einstellungen[EditorPos::Kraftpfeil] = 10;
    AktLast->BzgPkt = 3;   // the origin, pixel (200, 150)
    AktLast->My = 5.0;
    AktLast->Mz = -100.0;  // f = 100: shafts of 0 and 10 pixels
    ZeichneBelastung(c);
    const auto l = Linien();
    // Reference mark (2), My shaft and chevrons (5), Mz shaft and chevrons (5).
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[2], (std::vector<int>{215, 150, 245, 150}));
    EXPECT_EQ(l[3], (std::vector<int>{215, 150, 230, 155}));
    EXPECT_EQ(l[6], (std::vector<int>{230, 150, 245, 145}));
    EXPECT_EQ(l[7], (std::vector<int>{200, 165, 200, 195}));
    EXPECT_EQ(l[8], (std::vector<int>{200, 165, 205, 180}));
    EXPECT_EQ(BezugspunktY, 0.0);
    const auto t = Texte();
    EXPECT_EQ(t, (std::vector<std::string>{"BzgPkt", "5", "-100"}));

    // A long moment keeps its length: Mz = −100 at scale 50 gives 50 pixels downwards.
    c.Leeren();
    Einstellungen[EditorPos::Kraftpfeil] = 50;
    ZeichneBelastung(c);
    EXPECT_EQ(Linien()[7], (std::vector<int>{200, 165, 200, 215}));
}

TEST_F(UeberlagerungenT, NurNormalkraftOhnePfeile)
{
    Einstellungen[EditorPos::LastfallAnzeigen] = 1;
    Einstellungen[EditorPos::BetonSchwerpunkt] = 1;
    Rechteck();
    AktLast->BzgPkt = 3;
    AktLast->N = -100.0;
    BerechneSchwerpunkt();
    SchwerpunktY = 0.05;   // the centroid away from the origin: both marks
    ZeichneBelastung(c);
    EXPECT_EQ(Linien().size(), 4u);
    EXPECT_EQ(Texte(), (std::vector<std::string>{"S", "BzgPkt", "N = -100"}));
}

TEST_F(UeberlagerungenT, OhneLastfallEinHinweisStattEinerBox)
{
    AktLast = nullptr;
    ZeichneBelastung(c);
    EXPECT_TRUE(dialoge.Protokoll().empty());
    EXPECT_EQ(Texte(), (std::vector<std::string>{"S", "Belastung existiert nicht!"}));
}

TEST_F(UeberlagerungenT, DehnungslinienImAbstandEins)
{
    Rechteck();
    DehnungslinienAbstand = 1.0;
    Sicherheitsfaktor = 1.0;
    // eps = −0.65 + 11.4·z: −3.5 at the top, 2.2 at the bottom edge; k.y = 0.
    ErgebnisWerte[5] = {0.0, -0.65, 0.0, 11.4};
    ErgebnisWerte[4] = {0.0, 90.0, 1e10, 0.65 / 11.4};
    ErgebnisWerte[6] = {0.0, -3.5, 2.2, 1.5};
    NulllinieY0 = 1e10;
    NulllinieZ0 = 0.65 / 11.4;
    ZeichneDehnungsverteilung(c);
    EXPECT_EQ(Texte(), (std::vector<std::string>{"-3,000", "-2,000", "-1,000", " 0,000", " 1,000", " 2,000", " 1,500",
                                                 " 2,200", "-3,500"}));
    const auto l = Linien();
    ASSERT_EQ(l.size(), 9u);
    // Each line runs across the window at z = (v + 0.65) / 11.4: horizontal, from the top edge
    // pixel row of that z.
    for (std::size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i][0], 400) << i;
        EXPECT_EQ(l[i][2], 0) << i;
        EXPECT_NEAR(l[i][1], l[i][3], 1) << i;
    }
    EXPECT_NEAR(l[3][1], 150 + 0.65 / 11.4 * 100, 1);   // the zero line
    // The zero line is twice as wide and its label bold.
    int breite2 = 0;
    for (const auto& b : c.Befehle())
        if (b.art == Art::Stift && b.stift.breite == 2) ++breite2;
    EXPECT_EQ(breite2, 1);
}

// A kept result over a point moved 1e300 m away: its strain is no number of lines; the lines at
// the extremes and the zero line are still drawn, nothing is cast beyond its range.
TEST_F(UeberlagerungenT, DehnungslinienUeberFernemPunkt)
{
    Rechteck();
    for (const double weit : {1e300, -1e300}) {
        Punkt(weit, 0.1);
        PixelRechnen();
        DehnungslinienAbstand = 1.0;
        Sicherheitsfaktor = 1.0;
        ErgebnisWerte[5] = {0.0, -0.65, 1.0, 11.4};
        ErgebnisWerte[4] = {0.0, 85.0, 0.65, 0.65 / 11.4};
        ErgebnisWerte[6] = {0.0, -3.5, 2.2, 1.5};
        NulllinieY0 = 0.65;
        NulllinieZ0 = 0.65 / 11.4;
        c.Leeren();
        ZeichneDehnungsverteilung(c);
        EXPECT_LE(Linien().size(), 3u) << weit;
        PktListe.Delete(PktListe.Count() - 1);
    }
}

TEST_F(UeberlagerungenT, KonstanteDehnungUndTragfaehigkeitsbox)
{
    Rechteck();
    Sicherheitsfaktor = 0.5;
    ErgebnisArt = ErgebnisArten::Sicherheit;
    ErgebnisWerte[5] = {0.0, -1.0, 0.0, 0.0};
    ErgebnisWerte[4] = {0.0, 0.0, 1e10, 1e10};
    ZeichneDehnungsverteilung(c);
    EXPECT_EQ(ErgebnisWerte[5][2], 1e-12);
    const auto t = Texte();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "Die Beanspruchung kann nicht aufgenommen werden.");
    EXPECT_EQ(t[1], "Die Sicherheit beträgt     gamma = 0,5 .");
    EXPECT_EQ(t[2], "konstante Dehnung eps = -1");
}

TEST_F(UeberlagerungenT, DruckzonenNurWoGestaucht)
{
    Rechteck();
    // Wholly in tension: nothing.
    ErgebnisWerte[5] = {0.0, 1.0, 0.0, 0.0};
    NulllinieY0 = NulllinieZ0 = 1e10;
    ZeichneDruckzonen(c);
    for (const auto& b : c.Befehle()) EXPECT_NE(b.art, Art::Polygon);
    // Wholly in compression: along its own outline.
    c.Leeren();
    ErgebnisWerte[5] = {0.0, -1.0, 0.0, 0.0};
    ZeichneDruckzonen(c);
    int zonen = 0;
    for (const auto& b : c.Befehle()) {
        if (b.art != Art::Polygon) continue;
        ++zonen;
        EXPECT_EQ(b.z, (std::vector<int>{185, 125, 185, 175, 215, 175, 215, 125}));
    }
    EXPECT_EQ(zonen, 1);
    // Half: z < 0 in compression; the zone runs through the two cuts at z = 0.
    c.Leeren();
    ErgebnisWerte[5] = {0.0, 0.0, 1e-12, 2.0};
    NulllinieY0 = 1e10;
    NulllinieZ0 = 0.0;
    ZeichneDruckzonen(c);
    EXPECT_EQ(NulllinieZ0, 1e-12);
    bool gefunden = false;
    for (const auto& b : c.Befehle())
        if (b.art == Art::Polygon) {
            gefunden = true;
            EXPECT_EQ(b.z, (std::vector<int>{185, 125, 185, 150, 215, 150, 215, 125})) << c.Protokoll();
        }
    EXPECT_TRUE(gefunden);
}

TEST_F(UeberlagerungenT, BaustofflisteUndSicherheitszeile)
{
    Einstellungen[EditorPos::MaterialListe] = 1;
    Rechteck();
    Material(30000.0, true);   // unused
    BaustoffListe[0].Name = "S355";
    ErgebnisVorhanden = true;
    EXPECT_EQ(ZeichneBaustoffliste(c), 1);
    const auto t = Texte();
    ASSERT_EQ(t.size(), 1u);
    for (const auto& b : c.Befehle())
        if (b.art == Art::Text) {
            EXPECT_EQ(b.z, (std::vector<int>{40, 300 - 15 - 12}));
        }
    c.Leeren();
    Sicherheitsfaktor = 1.25;
    ZeichneSicherheitszeile(c, 1);
    EXPECT_EQ(Texte(), (std::vector<std::string>{"Sicherheit    = 1,2500", "γ"}));
}

// The list names the materials the section calculates with: a hole of a concrete group in the
// steel plate takes off the steel, so the concrete is not listed; a group that holds no point lists
// its own material; a selected hole marks the steel.
TEST_F(UeberlagerungenT, BaustofflisteNenntDenBaustoffDesLochs)
{
    Einstellungen[EditorPos::MaterialListe] = 1;
    Rechteck();
    BaustoffListe[0].Name = "S355";
    const int beton = Material(30000.0, true);
    BaustoffListe[beton].Name = "C30";
    BewGrListe[1].MatNr = beton;
    const int loch = Punkt(0.0, 0.1, -20.0, 1);
    EXPECT_EQ(ZeichneBaustoffliste(c), 1);
    EXPECT_EQ(Texte(), std::vector<std::string>{"S355"});
    SelPunkte = {loch};
    c.Leeren();
    ZeichneBaustoffliste(c);
    platform::Farbe farbe = 0;
    for (const auto& b : c.Befehle()) {
        if (b.art == Art::Schrift) farbe = b.schrift.farbe;
        if (b.art == Art::Text) {
            EXPECT_EQ(farbe, platform::clRed) << b.text;
        }
    }
    SelPunkte.clear();
    // The hole gone, its group holds nothing and names its own concrete.
    PktListe.Delete(loch);
    c.Leeren();
    EXPECT_EQ(ZeichneBaustoffliste(c), 2);
    EXPECT_EQ(Texte(), (std::vector<std::string>{"C30", "S355"}));
}

} // namespace
} // namespace sektra2::test
