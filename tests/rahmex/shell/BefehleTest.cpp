#include "rahmex/shell/Ansichtsbefehle.h"
#include "rahmex/shell/Befehlsfreigabe.h"
#include "rahmex/shell/MiniCADFenster.h"
#include "rahmex/shell/Tastenbefehle.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ShellFixture.h"

namespace rahmex::test {
namespace {

// A window of 10 m × 5 m on 200 × 100 pixels.
TAusschnitt Fenster10x5()
{
    TAusschnitt v;
    v.AusschnittXMax = 10.0;
    v.AusschnittYMax = 5.0;
    v.BildBreitePix = 200;
    v.BildHoehePix = 100;
    v.MeterProPixelX = v.MeterProPixelY = 0.05;
    return v;
}

// Forward at the left edge: the centre moves 8 % of the way to the point (0.4 m of 5 m to
// the left), the width shrinks to 96 %; backward undoes it.
TEST(Mausrad, VorwaertsAmLinkenRand)
{
    TAusschnitt v = Fenster10x5();
    // RadSchritt only moves the window, which is still 10 m wide afterwards (-0.4 to 9.6), and
    // returns the factor. The caller has to pass that factor to SkaliereFenster, which changes the
    // width about the new centre of 4.6 m.
    const double f = RadSchritt(v, 0, 50, 200, 100, true);
    EXPECT_EQ(f, 0.96);
    EXPECT_DOUBLE_EQ(v.AusschnittXMin, -0.4);
    EXPECT_DOUBLE_EQ(v.AusschnittXMax, 9.6);
    EXPECT_DOUBLE_EQ(v.AusschnittYMin, 0.0);
    ASSERT_TRUE(SkaliereFenster(v, f));
    EXPECT_NEAR((v.AusschnittXMin + v.AusschnittXMax) / 2, 5.0 - 0.08 * 5.0, 1e-12);
    EXPECT_NEAR(v.AusschnittXMax - v.AusschnittXMin, 9.6, 1e-12);

    const double zurueck = RadSchritt(v, 0, 50, 200, 100, false);
    EXPECT_DOUBLE_EQ(zurueck, 1.0 / 0.96);
    ASSERT_TRUE(SkaliereFenster(v, zurueck));
    EXPECT_NEAR(v.AusschnittXMax - v.AusschnittXMin, 10.0, 1e-12);
}

TEST(Mausrad, ObenRechtsUndMitte)
{
    TAusschnitt v = Fenster10x5();
    // The shift is 8 % of the distance from the centre: 0.08 · 5 m = 0.4 m in x and 0.08 · 2.5 m =
    // 0.2 m in y. Pixel row 0 is the top edge, so the window moves towards larger y.
    RadSchritt(v, 200, 0, 200, 100, true);   // fx = −1, fy = 1
    EXPECT_DOUBLE_EQ(v.AusschnittXMin, 0.4);
    EXPECT_DOUBLE_EQ(v.AusschnittYMin, 0.2);
    TAusschnitt m = Fenster10x5();
    // With the pointer on the centre pixel the distance is zero, so the window must stay exactly
    // equal, without rounding residue.
    RadSchritt(m, 100, 50, 200, 100, true);
    EXPECT_EQ(m, Fenster10x5());
}

TEST(Pfeiltasten, EinSechzehntelDerZeichenflaeche)
{
    TAusschnitt v = Fenster10x5();
    // The step is a whole number of pixels: 12 · 0.05 m = 0.6 m to the left, and below 6 · 0.05 m
    // = 0.3 m upwards. Without the integer division the first step would be 12.5 pixels, or 0.625
    // m.
    PfeilSchritt(v, -1, 0, 200, 100);   // 200 div 16 = 12 pixels
    EXPECT_DOUBLE_EQ(v.AusschnittXMin, -0.6);
    EXPECT_DOUBLE_EQ(v.AusschnittXMax, 9.4);
    PfeilSchritt(v, 0, 1, 200, 100);    // 100 div 16 = 6 pixels up
    EXPECT_DOUBLE_EQ(v.AusschnittYMin, 0.3);
}

TEST(Zoomgrenze, UnterZehnZentimetern)
{
    TAusschnitt v;
    v.AusschnittXMax = 0.1;
    v.AusschnittYMax = 0.09;
    // Each axis is judged by itself, and the limit is strict: a width of exactly 0.1 m has not
    // reached it, a height of 0.09 m has.
    EXPECT_FALSE(MaximalerZoomX(v));
    EXPECT_TRUE(MaximalerZoomY(v));
}

class Freigaben : public ShellTest {
protected:
    // Looking up a missing name with [] inserts it as false, so an EXPECT_FALSE on a misspelt
    // command would pass unnoticed. If a name occurs twice in the list, the later entry wins.
    static std::map<std::string, bool> AlsTabelle(const std::vector<TFreigabe>& f)
    {
        std::map<std::string, bool> t;
        for (const TFreigabe& b : f) t[b.name] = b.an;
        return t;
    }
};

// The counts describe the model to build, the flags the expected state of the commands; einzellast
// stands for five load commands that are enabled together.
struct EingabeFall {
    const char* name;
    int knoten, staebe, querschnitte, federn;
    bool stabzug, knotenlast, einzellast, feder, parabel;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from ShellTest.
class Eingabemenue : public Freigaben, public ::testing::WithParamInterface<EingabeFall> {};

TEST_P(Eingabemenue, FreigabeNachModell)
{
    const EingabeFall& f = GetParam();
    for (int i = 0; i < f.knoten; ++i) Knoten(i, 0);
    for (int i = 0; i < f.staebe; ++i) StabListe.Add();
    for (int i = 0; i < f.querschnitte; ++i) QSListe.Add();
    for (int i = 0; i < f.federn; ++i) FederListe.Add();
    auto t = AlsTabelle(EingabeMenueFreigabe());
    // The size has to be checked before the lookups below, because each lookup of an absent name
    // would enlarge the table.
    EXPECT_EQ(t.size(), 9u);
    EXPECT_EQ(t["mn_Stabzug"], f.stabzug);
    EXPECT_EQ(t["mn_Knotenlast"], f.knotenlast);
    for (const char* n : {"mn_Einzellast", "mn_Linienlast", "mn_AssistentLinienlasten", "mn_AssistentEigengewicht",
                          "mn_AssistentErddruck"})
        EXPECT_EQ(t[n], f.einzellast) << n;
    EXPECT_EQ(t["mn_FederAufStab"], f.feder);
    EXPECT_EQ(t["ParabelErzeugen"], f.parabel);
}

// Neighbouring rows isolate one condition each: a second node enables the chain of bars, but only
// with a cross-section present, and a spring on a bar needs both a bar and a spring in its list.
// The parabola follows the cross-section alone.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Eingabemenue,
    ::testing::Values(EingabeFall{"Leer", 0, 0, 0, 0, false, false, false, false, false},
                      EingabeFall{"EinKnoten", 1, 0, 1, 0, false, true, false, false, true},
                      EingabeFall{"ZweiKnoten", 2, 0, 1, 0, true, true, false, false, true},
                      EingabeFall{"ZweiKnotenOhneQuerschnitt", 2, 0, 0, 0, false, true, false, false, false},
                      EingabeFall{"MitStabOhneFedern", 2, 1, 1, 0, true, true, true, false, true},
                      EingabeFall{"MitStabUndFedern", 2, 1, 1, 1, true, true, true, true, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Freigaben, AuswahlNichtsKnotenNurLasten)
{
    LastfallListe.Add();
    LastfallListe.Add().Anzeige = true;
    Knoten(0, 0);
    Knoten(1, 0);
    StabListe.Add();
    StabListe.Add();
    StabListe.Add();
    TKnotenlast& k = KnotenlastListe.Add();
    // Lastfall is an index from 0, so this load belongs to the second load case, the one just set
    // to be shown.
    k.Lastfall = 1;

    TAuswahlFreigabe f = AuswahlFreigabe();
    auto t = AlsTabelle(f.befehle);
    EXPECT_EQ(f.ergebnis, 0);
    EXPECT_FALSE(t["mn_Delete"]);
    EXPECT_TRUE(t["BtnSchieben"]);
    // Two nodes are enough for this button although no cross-section exists; the menu entry
    // mn_Stabzug stays disabled in that situation.
    EXPECT_TRUE(t["BtnStabzug"]);
    EXPECT_FALSE(t["BtnFeder"]);
    EXPECT_FALSE(t["PM_StabErg"]);
    EXPECT_EQ(f.stabErgebnisTitel, "Stabergebnisse");

    k.Selected = true;
    f = AuswahlFreigabe();
    t = AlsTabelle(f.befehle);
    // The result tells the kinds of selection apart: 0 for nothing that counts, 2 when only loads
    // are selected, 1 once a bar or an annotation is. Loads alone can be deleted and edited, but
    // not mirrored or rotated.
    EXPECT_EQ(f.ergebnis, 2);
    EXPECT_TRUE(t["mn_Delete"]);
    EXPECT_TRUE(t["PM_Eigen"]);
    EXPECT_FALSE(t["mn_Spiegeln"]);
    EXPECT_FALSE(t["BtnRotate"]);

    // A load of a load case not shown does not count.
    k.Lastfall = 0;
    LastfallListe[0].Anzeige = false;
    EXPECT_EQ(AuswahlFreigabe().ergebnis, 0);

    // Bars 1 and 2 are selected and the title names bar 1, so it takes the first selected bar in
    // list order and numbers it by its index from 0. The load is still marked but hidden, which is
    // why the result is 1.
    StabListe[2].Selected = true;
    StabListe[1].Selected = true;
    ErgebnisseVorhanden = true;
    SpracheEnglisch = true;
    f = AuswahlFreigabe();
    t = AlsTabelle(f.befehle);
    EXPECT_EQ(f.ergebnis, 1);
    EXPECT_TRUE(t["BtnSpiegeln"]);
    EXPECT_TRUE(t["PM_StabErg"]);
    EXPECT_EQ(f.stabErgebnisTitel, "Results for beam No. 1");
    EXPECT_TRUE(t["pm_Schnittpunkt"]);
    EXPECT_TRUE(t["PM_FlipStab"]);
}

TEST_F(Freigaben, AnnotationenErlaubenSchiebenOhneKnoten)
{
    // With no node in the model, the selected annotation alone has to enable moving, while
    // flipping a bar stays disabled.
    BeschriftungsListe.Add().Selected = true;
    const TAuswahlFreigabe f = AuswahlFreigabe();
    auto t = AlsTabelle(f.befehle);
    EXPECT_TRUE(f.annotationen);
    EXPECT_EQ(f.ergebnis, 1);
    EXPECT_TRUE(t["mn_Schieben"]);
    EXPECT_FALSE(t["PM_FlipStab"]);
}

struct TastenFall {
    const char* name;
    TTastendruck taste;
    int modus;
    TTastenbefehl befehl;
};

class Tasten : public ::testing::TestWithParam<TastenFall> {};

TEST_P(Tasten, Befehl) { EXPECT_EQ(Tastenbefehl(GetParam().taste, GetParam().modus), GetParam().befehl); }

// The flags after the key are, in order, Ctrl, Alt, a third modifier and the number pad. All are
// bool and set by position, so reordering the members of TTastendruck would change these cases
// without a compile error.
constexpr TTastendruck Ziffernblock(TTaste t) { return {t, false, false, false, true}; }
constexpr TTastendruck Haupttastatur(TTaste t) { return {t, false, false, false, false}; }

// Several keys appear twice to show what decides: plus and star act only from the number pad, F
// only with Ctrl. Enter closes a polygon only in mode Flaeche, and Alt+Enter in that same mode
// gives the properties, so Alt takes precedence over the mode.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Tasten,
    ::testing::Values(
        TastenFall{"PlusZiffernblock", Ziffernblock(TTaste::Plus), Modus::Auswahl, TTastenbefehl::ZoomEin},
        TastenFall{"PlusHaupttastatur", Haupttastatur(TTaste::Plus), Modus::Auswahl, TTastenbefehl::Keiner},
        TastenFall{"MinusZiffernblock", Ziffernblock(TTaste::Minus), Modus::Auswahl, TTastenbefehl::ZoomAus},
        TastenFall{"SternZiffernblock", Ziffernblock(TTaste::Stern), Modus::Auswahl, TTastenbefehl::ZoomAlles},
        TastenFall{"SternHaupttastatur", Haupttastatur(TTaste::Stern), Modus::Auswahl, TTastenbefehl::Keiner},
        TastenFall{"SchraegstrichZiffernblock", Ziffernblock(TTaste::Schraegstrich), Modus::Auswahl,
                   TTastenbefehl::NeuZeichnen},
        TastenFall{"StrgF", {TTaste::F, true, false, false, false}, Modus::Auswahl, TTastenbefehl::Screenshot},
        TastenFall{"F", Haupttastatur(TTaste::F), Modus::Auswahl, TTastenbefehl::Keiner},
        TastenFall{"StrgS", {TTaste::S, true, false, false, false}, Modus::Auswahl, TTastenbefehl::Speichern},
        TastenFall{"Escape", Haupttastatur(TTaste::Escape), Modus::Screenshot, TTastenbefehl::Abbrechen},
        TastenFall{"PfeilLinksZiffernblock", Ziffernblock(TTaste::Links), Modus::Auswahl, TTastenbefehl::Links},
        TastenFall{"Entfernen", Haupttastatur(TTaste::Entfernen), Modus::Auswahl, TTastenbefehl::Loeschen},
        TastenFall{"F12", Haupttastatur(TTaste::F12), Modus::Auswahl, TTastenbefehl::MiniCAD},
        TastenFall{"EingabeInFlaeche", Haupttastatur(TTaste::Eingabe), Modus::Flaeche,
                   TTastenbefehl::PolygonSchliessen},
        TastenFall{"EingabeSonst", Haupttastatur(TTaste::Eingabe), Modus::Auswahl, TTastenbefehl::Keiner},
        TastenFall{"AltEingabe", {TTaste::Eingabe, false, true, false, false}, Modus::Flaeche,
                   TTastenbefehl::Eigenschaften}),
    [](const auto& i) { return std::string(i.param.name); });

// The parameterised cases run under the suite name Faelle/Tasten, so this plain test can use the
// name Tasten without sharing their fixture.
TEST(Tasten, NurStrg)
{
    EXPECT_TRUE(NurStrg({TTaste::Sonstige, true, false, false, false}));
    EXPECT_FALSE(NurStrg({TTaste::Sonstige, true, true, false, false}));
    EXPECT_FALSE(NurStrg({TTaste::Sonstige, true, false, true, false}));
}

// A Mini-CAD window that records what the main window asks of it.
class MiniCADAttrappe : public TMiniCADFenster {
public:
    void FensterReset() override { ++resets; }
    void SetEigenschaften(TBeschriftung& b) override
    {
        // Points and properties are indexed from 1. The values differ per slot, so the 50 found in
        // slot 5 later shows that the window's own properties reached the annotation.
        for (int i = 1; i <= 5; ++i) b.Eigenschaften[i] = 10 * i;
    }
    // One coordinate uses a decimal comma and the other a point; both spellings must be read as
    // numbers.
    std::string EditX1() const override { return "1,5"; }
    std::string EditY1() const override { return "-0.25"; }
    void CreatePolygon() override {}
    void ReihenfolgeKnoepfe(bool) override {}
    int resets = 0;
};

TEST_F(ShellTest, TextBeschriftungAmErstenPunkt)
{
    // 1/64 is exact in binary, so the pixels can be compared exactly: x = 1.5 · 64 + 100 = 196,
    // and y = 200 + 0.25 · 64 = 216, since screen y runs downwards.
    Ausschnitt.MeterProPixelX = Ausschnitt.MeterProPixelY = 1.0 / 64;
    Ausschnitt.UrsprungPixX = -100;
    Ausschnitt.UrsprungPixY = 200;
    MiniCADAttrappe m;
    EXPECT_FALSE(ErzeugeTextBeschriftung("", m));
    EXPECT_TRUE(BeschriftungsListe.Leer());

    auto wiederholt = [](const std::string& s, int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += s;
        return r;
    };
    // These 110 characters take 170 bytes in UTF-8. The cut must count characters: 100 bytes would
    // keep only 25 of the umlauts instead of 50.
    const std::string lang = wiederholt("a", 50) + wiederholt("ä", 60);
    // Zeroed right before the call, so that the 1 checked at the end comes from this creation
    // alone.
    AenderungsStatus = 0;
    ASSERT_TRUE(ErzeugeTextBeschriftung(lang, m));
    ASSERT_EQ(BeschriftungsListe.Count(), 1);
    const TBeschriftung& b = BeschriftungsListe[0];
    EXPECT_EQ(b.Typ, BeschriftungsArt::Text);
    EXPECT_EQ(b.AnzPunkte, 1);
    EXPECT_FALSE(b.Selected);
    EXPECT_EQ(b.txt, wiederholt("a", 50) + wiederholt("ä", 50));   // 100 characters
    EXPECT_EQ(b.xR[1], 1.5);
    EXPECT_EQ(b.yR[1], -0.25);
    EXPECT_EQ(b.xI[1], 196);
    EXPECT_EQ(b.yI[1], 216);
    EXPECT_EQ(b.Eigenschaften[5], 50);
    EXPECT_EQ(AenderungsStatus, 1);   // one undo step
}

} // namespace
} // namespace rahmex::test
