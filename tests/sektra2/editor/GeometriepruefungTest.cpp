// Geometry faults named before the analyses, and a profile in a recess drawn above the recess.
#include "EditorFixture.h"

#include "platform/core/RecordingCanvas.h"
#include "sektra2/editor/Geometriepruefung.h"
#include "sektra2/editor/Pruefung.h"
#include "sektra2/editor/Zeichnung.h"

#include <string>
#include <vector>

namespace sektra2::test {
namespace {

class GeometrieT : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        beton = Material(30000.0, true);
        stahl = Material(210000.0, false);
        BewGrListe[1].MatNr = stahl;
        AktLast->My = 50.0;
    }
    int Rechteck(double y0, double z0, double y1, double z1, int mat, int querschnitt = 1)
    {
        return Polygon({Punkt(y0, z0), Punkt(y1, z0), Punkt(y1, z1), Punkt(y0, z1)}, mat, querschnitt);
    }
    static std::string Alle()
    {
        std::string t;
        for (const auto& z : GeometrieWarnungen()) t += z + "\n";
        return t;
    }
    int beton = 0, stahl = 0;
};

TEST_F(GeometrieT, SauberesRechteckOhneWarnung)
{
    Rechteck(-0.15, -0.25, 0.15, 0.25, beton);
    Punkt(0.1, 0.2, 3.14, 1);
    EXPECT_TRUE(GeometrieWarnungen().empty()) << Alle();
    std::string text;
    EXPECT_TRUE(PruefeQuerschnitt(text)) << text;
    EXPECT_TRUE(dialoge.Texte().empty());
}

TEST_F(GeometrieT, SichSelbstSchneidendesPolygonWirdGenannt)
{
    Rechteck(-0.15, -0.25, 0.15, 0.25, beton);
    // A bow tie: its signed areas cancel.
    Polygon({Punkt(1.0, 0.0), Punkt(1.4, 0.4), Punkt(1.4, 0.0), Punkt(1.0, 0.4)}, beton);
    const auto w = GeometrieWarnungen();
    ASSERT_EQ(w.size(), 1u) << Alle();
    EXPECT_EQ(w[0], "Polygon Nr. 2 schneidet sich selbst; Fläche und Trägheitsmomente sind falsch.");
}

TEST_F(GeometrieT, DerEinzigeSchneidendeQuerschnittNenntSeinPolygonImFehler)
{
    Polygon({Punkt(0.0, 0.0), Punkt(0.4, 0.4), Punkt(0.4, 0.0), Punkt(0.0, 0.4)}, beton);
    Punkt(0.3, 0.2, 3.14, 1);
    std::string text;
    EXPECT_FALSE(PruefeQuerschnitt(text));
    EXPECT_NE(text.find("Die Querschnittsfläche ist kleiner gleich Null !"), std::string::npos) << text;
    EXPECT_NE(text.find("Polygon Nr. 1 schneidet sich selbst"), std::string::npos) << text;
}

TEST_F(GeometrieT, DoppelterEckpunktWirdGenannt)
{
    const int a = Punkt(0.0, 0.0), b = Punkt(0.3, 0.0), c = Punkt(0.3, 0.5);
    Polygon({a, b, b, c, Punkt(0.0, 0.5)}, beton);   // the corner clicked twice
    const auto w = GeometrieWarnungen();
    ASSERT_EQ(w.size(), 1u) << Alle();
    EXPECT_EQ(w[0], "Polygon Nr. 1: der Eckpunkt " + std::to_string(b) + " ist doppelt angegeben.");
    // Two points at one place count as one corner given twice as well.
    PktListe.Clear();
    GruppenListe.Clear();
    Polygon({Punkt(0.0, 0.0), Punkt(0.3, 0.0), Punkt(0.3, 0.0), Punkt(0.3, 0.5)}, beton);
    EXPECT_EQ(GeometrieWarnungen().size(), 1u);
}

TEST_F(GeometrieT, StabAusserhalbAllerPolygone)
{
    Rechteck(-0.15, -0.25, 0.15, 0.25, beton);
    Punkt(0.1, 0.2, 3.14, 1);
    const int aussen = Punkt(0.5, 0.2, 3.14, 1);
    const auto w = GeometrieWarnungen();
    ASSERT_EQ(w.size(), 1u) << Alle();
    EXPECT_EQ(w[0], "Stab (Punkt Nr. " + std::to_string(aussen) + ", y = 0,5 / z = 0,2) liegt außerhalb aller Polygone.");
    // The analyses still run, after one warning box naming it.
    std::string text;
    EXPECT_TRUE(PruefeQuerschnitt(text)) << text;
    ASSERT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Warnung);
    EXPECT_NE(dialoge.Texte()[0].find("Stab (Punkt Nr. " + std::to_string(aussen)), std::string::npos);
}

TEST_F(GeometrieT, ProfilImBetonOhneAussparungZaehltDenBetonDoppelt)
{
    Rechteck(-0.2, -0.3, 0.2, 0.3, beton);
    Rechteck(-0.05, -0.1, 0.05, 0.1, stahl);
    auto w = GeometrieWarnungen();
    ASSERT_EQ(w.size(), 1u) << Alle();
    EXPECT_EQ(w[0], "Polygon Nr. 2 liegt ohne Aussparung im Betonpolygon Nr. 1; der Beton wird dort doppelt gerechnet.");
    // With the recess the warning goes.
    Rechteck(-0.05, -0.1, 0.05, 0.1, beton, 0);
    EXPECT_TRUE(GeometrieWarnungen().empty()) << Alle();
}

// Two concrete polygons whose areas overlap in part count the overlap twice; touching ones and a
// ring filling the recess of another do not.
TEST_F(GeometrieT, TeilweiseUeberlappenderBetonWirdGenannt)
{
    struct Fall {
        const char* name;
        double y0, z0, y1, z1;   // the second rectangle, beside 0.4 × 0.6 at the origin's corner
        bool warnung;
    };
    for (const Fall& f : {Fall{"halb darueber", 0.2, 0.3, 0.6, 0.9, true}, Fall{"Streifen quer", -0.1, 0.1, 0.5, 0.2, true},
                          Fall{"ganz darin", 0.1, 0.1, 0.2, 0.2, true}, Fall{"derselbe", 0.0, 0.0, 0.4, 0.6, true},
                          Fall{"Kante an Kante", 0.4, 0.0, 0.8, 0.6, false}, Fall{"Ecke an Ecke", 0.4, 0.6, 0.8, 0.9, false},
                          Fall{"daneben", 0.5, 0.0, 0.9, 0.6, false}}) {
        GruppenListe.Clear();
        PktListe.Clear();
        Rechteck(0.0, 0.0, 0.4, 0.6, beton);
        Rechteck(f.y0, f.z0, f.y1, f.z1, beton);
        const auto w = GeometrieWarnungen();
        if (f.warnung) {
            ASSERT_EQ(w.size(), 1u) << f.name << "\n" << Alle();
            EXPECT_EQ(w[0], "Polygon Nr. 2 überschneidet das Betonpolygon Nr. 1; der Beton wird dort doppelt gerechnet.") << f.name;
        } else {
            EXPECT_TRUE(w.empty()) << f.name << "\n" << Alle();
        }
    }
    // A concrete core filling the recess of an outer ring is no overlap.
    GruppenListe.Clear();
    PktListe.Clear();
    Rechteck(-0.3, -0.3, 0.3, 0.3, beton);
    Rechteck(-0.2, -0.2, 0.2, 0.2, beton, 0);
    Rechteck(-0.2, -0.2, 0.2, 0.2, beton);
    EXPECT_TRUE(GeometrieWarnungen().empty()) << Alle();
    SpracheEnglisch = true;
    Rechteck(0.25, 0.25, 0.5, 0.5, beton);
    EXPECT_EQ(GeometrieWarnungen(), std::vector<std::string>{"Polygon No. 4 overlaps concrete polygon No. 1; the concrete is counted twice there."});
    SpracheEnglisch = false;
}

// Whether concrete lies under a polygon of another material is the layers' answer, whatever
// lies at its centroid: a steel tube (a solid steel square and its steel recess) in a concrete
// square 0.4 × 0.6 is named unless a concrete recess takes the concrete off under its wall.
TEST_F(GeometrieT, BetonUnterEinemAnderenBaustoffNachDenSchichten)
{
    struct Teil {
        double y0, z0, y1, z1;
        bool stahl;
        int art = 1;
    };
    struct Fall {
        const char* name;
        std::vector<Teil> teile;   // after the concrete square, polygon 1
        std::vector<std::string> warnungen;
    };
    const std::string doppelt = " liegt ohne Aussparung im Betonpolygon Nr. 1; der Beton wird dort doppelt gerechnet.";
    const Fall faelle[] = {
        {"Rohr ohne Aussparung",
         {{-0.1, -0.1, 0.1, 0.1, true}, {-0.08, -0.08, 0.08, 0.08, true, 0}},
         {"Polygon Nr. 2" + doppelt}},
        {"Rohr in seiner Aussparung",
         {{-0.1, -0.1, 0.1, 0.1, false, 0}, {-0.1, -0.1, 0.1, 0.1, true}, {-0.08, -0.08, 0.08, 0.08, true, 0}},
         {}},
        // The concrete's recess only in the tube's hole: concrete under its wall.
        {"Aussparung nur im Loch des Rohrs",
         {{-0.08, -0.08, 0.08, 0.08, false, 0}, {-0.1, -0.1, 0.1, 0.1, true}, {-0.08, -0.08, 0.08, 0.08, true, 0}},
         {"Polygon Nr. 3" + doppelt}},
        // A steel strip across the concrete, its corners outside it, in a recess only at one end.
        {"Streifen quer", {{-0.3, 0.1, 0.3, 0.15, true}}, {"Polygon Nr. 2" + doppelt}},
        {"Streifen quer in einer Aussparung",
         {{-0.2, 0.1, 0.2, 0.15, false, 0}, {-0.3, 0.1, 0.3, 0.15, true}},
         {}},
        {"Streifen quer halb in einer Aussparung",
         {{-0.2, 0.1, 0.0, 0.15, false, 0}, {-0.3, 0.1, 0.3, 0.15, true}},
         {"Polygon Nr. 3" + doppelt}},
        // A core refilled with concrete, a duct in the refill and a steel tube in the duct.
        {"Kern gefuellt, Rohr im Kanal",
         {{-0.15, -0.15, 0.15, 0.15, false, 0},
          {-0.15, -0.15, 0.15, 0.15, false},
          {-0.05, -0.05, 0.05, 0.05, false, 0},
          {-0.05, -0.05, 0.05, 0.05, true},
          {-0.03, -0.03, 0.03, 0.03, true, 0}},
         {}},
        {"Kern gefuellt, Rohr ohne Kanal",
         {{-0.15, -0.15, 0.15, 0.15, false, 0},
          {-0.15, -0.15, 0.15, 0.15, false},
          {-0.05, -0.05, 0.05, 0.05, true},
          {-0.03, -0.03, 0.03, 0.03, true, 0}},
         {"Polygon Nr. 4 liegt ohne Aussparung im Betonpolygon Nr. 3; der Beton wird dort doppelt gerechnet."}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GruppenListe.Clear();
        PktListe.Clear();
        Rechteck(-0.2, -0.3, 0.2, 0.3, beton);
        for (const Teil& t : f.teile) Rechteck(t.y0, t.z0, t.y1, t.z1, t.stahl ? stahl : beton, t.art);
        EXPECT_EQ(GeometrieWarnungen(), f.warnungen) << Alle();
    }
}

TEST_F(GeometrieT, AussparungLiegtUnterDemProfilDasSieFuellt)
{
    Rechteck(-0.2, -0.3, 0.2, 0.3, beton);
    // The recess is entered after the profile, as the user adds it later.
    Rechteck(-0.05, -0.1, 0.05, 0.1, stahl);
    Rechteck(-0.05, -0.1, 0.05, 0.1, beton, 0);
    Massstab();
    platform::RecordingCanvas c;
    ZeichneQuerschnitt(c);
    // Fill colour of every filled polygon in drawing order.
    std::vector<platform::Farbe> fuellungen;
    platform::Buerste b{};
    for (const auto& z : c.Befehle()) {
        if (z.art == platform::Zeichenbefehl::Art::Buerste) b = z.buerste;
        if (z.art == platform::Zeichenbefehl::Art::Polygon && b.stil == platform::BuersteStil::Solid) fuellungen.push_back(b.farbe);
    }
    const platform::Farbe weiss = platform::clWhite, profil = platform::RGB(176, 176, 255);
    ASSERT_GE(fuellungen.size(), 3u);
    std::size_t w = fuellungen.size(), p = fuellungen.size();
    for (std::size_t i = 0; i < fuellungen.size(); ++i) {
        if (fuellungen[i] == weiss && w == fuellungen.size()) w = i;
        if (fuellungen[i] == profil) p = i;
    }
    ASSERT_LT(w, fuellungen.size());
    ASSERT_LT(p, fuellungen.size());
    EXPECT_GT(p, w) << "the profile is drawn over the recess";
}

} // namespace
} // namespace sektra2::test
