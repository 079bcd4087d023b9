// The value labels of a drawing written last: the heavier first, each near its point; over lines
// on a white ground where no place near it is clear of them; left out and counted where texts
// leave no room near it; never out of the drawing's area.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ErgebnisFixture.h"
#include "rahmex/shell/Beschriftungsplatz.h"
#include "rahmex/shell/Textblock.h"
#include "rahmex/shell/Wertmarken.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex::test {
namespace {

using platform::Punkt;
using Art = platform::Zeichenbefehl::Art;

class Wertmarken : public ErgebnisTest {
protected:
    static constexpr TTextRahmen Flaeche{0, 0, 399, 299};

    // A label written flat at p, free to move along x and y.
    static TWertmarke Marke(platform::Canvas& c, Punkt p, const std::string& text, double gewicht)
    {
        return GedrehteWertmarke(c, p, 0.0, text, 1, -1, {1.0, 0.0, true, 0.0, 1.0, true}, gewicht);
    }
    // The texts written, in order.
    static std::vector<std::string> Texte(const platform::RecordingCanvas& c)
    {
        std::vector<std::string> t;
        for (const auto& b : Befehle(c, Art::Text)) t.push_back(b.text);
        return t;
    }
};

// Two values at one point with texts all around the box of one: the heavier stands there, the
// lesser finds no room within its reach and is left out, counted for the legend.
TEST_F(Wertmarken, DerLeichtereBleibtWeg)
{
    SpracheEnglisch = true;
    platform::RecordingCanvas c;
    const Punkt p{200, 150};
    const TTextRahmen r = WertTextRahmen(c, p.x, p.y, 0.0, "12.5", 1, -1);
    const int w = 2 * Reichweite(r);
    TWertmarken marken;
    marken.Kasten({r.links - w, r.oben - w, r.rechts + w, r.oben});
    marken.Kasten({r.links - w, r.unten, r.rechts + w, r.unten + w});
    marken.Kasten({r.links - w, r.oben, r.links, r.unten});
    marken.Kasten({r.rechts, r.oben, r.rechts + w, r.unten});
    marken.Sammle(Marke(c, p, "12.6", 5.0));
    marken.Sammle(Marke(c, p, "12.5", 10.0));
    const TMarkenbilanz b = marken.Schreibe(c, Flaeche);
    ASSERT_EQ(b.geschrieben.size(), 1u);
    EXPECT_EQ(b.geschrieben[0].text, "12.5");
    EXPECT_EQ(b.ausgelassen, 1);
    EXPECT_EQ(Texte(c), std::vector<std::string>{" 12.5 "});
}

// Lines every 3 pixels, closer than a label is high: the value stands at its point all the same,
// on a white ground that keeps the lines off its digits.
TEST_F(Wertmarken, UeberLinienAufWeissemGrund)
{
    platform::RecordingCanvas c;
    TWertmarken marken;
    for (int y = 0; y < 300; y += 3) marken.Strecke({0, y}, {399, y});
    marken.Sammle(Marke(c, {200, 150}, "7.25", 1.0));
    const TMarkenbilanz b = marken.Schreibe(c, Flaeche);
    ASSERT_EQ(b.geschrieben.size(), 1u);
    EXPECT_TRUE(b.geschrieben[0].hinterlegt);
    EXPECT_EQ(b.geschrieben[0].rahmen.links, WertTextRahmen(c, 200, 150, 0.0, "7.25", 1, -1).links);
    std::vector<bool> grund;
    for (const auto& befehl : c.Befehle())
        if (befehl.art == Art::TextHintergrund) grund.push_back(befehl.deckend && befehl.farbe == platform::clWhite);
        else if (befehl.art == Art::Text) grund.push_back(true);
    EXPECT_EQ(grund, (std::vector<bool>{true, true, false}));   // ground on, the text, ground off
}

// At the area's edge a value moves inside within its reach; one whose room lies out of the area
// is not written and not counted.
TEST_F(Wertmarken, ImmerInDerFlaeche)
{
    platform::RecordingCanvas c;
    TWertmarken marken;
    // Half its reach beyond the right edge.
    const TTextRahmen probe = WertTextRahmen(c, 0, 150, 0.0, "3.5", 1, -1);
    const int x = 400 - probe.rechts + Reichweite(probe) / 2;
    const TTextRahmen r = WertTextRahmen(c, x, 150, 0.0, "3.5", 1, -1);
    marken.Sammle(Marke(c, {x, 150}, "3.5", 1.0));
    marken.Sammle(Marke(c, {900, 150}, "4.5", 2.0));
    const TMarkenbilanz b = marken.Schreibe(c, Flaeche);
    ASSERT_EQ(b.geschrieben.size(), 1u);
    EXPECT_EQ(b.ausgelassen, 0);
    EXPECT_LE(b.geschrieben[0].rahmen.rechts, 400);
    EXPECT_GE(b.geschrieben[0].rahmen.links, r.links - Reichweite(r));
}

// A value whose box lies beyond an edge of the area by its reach moves whole inside; one pixel
// farther its room still reaches into the area, but no place within it holds the label whole:
// the value lies beyond the drawing, neither written nor counted as left out for lack of room
// (a printed page of the same view, with labels of another size, tells no other count). A label
// with another point inside the area stands there.
struct Randfall {
    const char* name;
    char kante;         // 'l', 'r', 'o', 'u': the edge it lies beyond
    int mehr;           // pixels beyond its reach
    bool innen = false; // with another point of the label inside the area
    bool geschrieben;
};

class RandDerFlaeche : public Wertmarken, public ::testing::WithParamInterface<Randfall> {};

TEST_P(RandDerFlaeche, InnenOderJenseits)
{
    const Randfall& f = GetParam();
    platform::RecordingCanvas c;
    const TTextRahmen probe = WertTextRahmen(c, 0, 0, 0.0, "3.5", 1, -1);
    const int aus = Reichweite(probe) + f.mehr;
    Punkt p{200 - probe.links, 150 - probe.oben};
    if (f.kante == 'l') p.x = Flaeche.links - aus - probe.links;
    if (f.kante == 'r') p.x = Flaeche.rechts + 1 + aus - probe.rechts;
    if (f.kante == 'o') p.y = Flaeche.oben - aus - probe.oben;
    if (f.kante == 'u') p.y = Flaeche.unten + 1 + aus - probe.unten;
    const TTextRahmen r = WertTextRahmen(c, p.x, p.y, 0.0, "3.5", 1, -1);
    const int w = Reichweite(r);
    ASSERT_TRUE(RahmenUeberdecken({r.links - w, r.oben - w, r.rechts + w, r.unten + w}, Flaeche))
        << "the room reaches into the area";
    TWertmarken marken;
    TWertmarke m = Marke(c, p, "3.5", 1.0);
    if (f.innen) m.andere = {{200, 150}};
    marken.Sammle(std::move(m));
    const TMarkenbilanz b = marken.Schreibe(c, Flaeche);
    EXPECT_EQ(b.ausgelassen, 0);
    ASSERT_EQ(b.geschrieben.size(), f.geschrieben ? 1u : 0u);
    if (f.geschrieben) {
        const TTextRahmen& k = b.geschrieben[0].rahmen;
        EXPECT_TRUE(k.links >= Flaeche.links && k.rechts - 1 <= Flaeche.rechts && k.oben >= Flaeche.oben &&
                    k.unten - 1 <= Flaeche.unten);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kanten, RandDerFlaeche,
    ::testing::Values(Randfall{"LinksInReichweite", 'l', 0, false, true}, Randfall{"LinksJenseits", 'l', 1, false, false},
                      Randfall{"RechtsInReichweite", 'r', 0, false, true}, Randfall{"RechtsJenseits", 'r', 1, false, false},
                      Randfall{"ObenInReichweite", 'o', 0, false, true}, Randfall{"ObenJenseits", 'o', 1, false, false},
                      Randfall{"UntenInReichweite", 'u', 0, false, true}, Randfall{"UntenJenseits", 'u', 1, false, false},
                      Randfall{"RechtsJenseitsAndererPunktInnen", 'r', 1, true, true}),
    [](const auto& i) { return std::string(i.param.name); });

// Labels competing for one place walled in by texts, beside others that stand free (either order
// leaves one out): the place goes to a value inside a span before one at an end, however light,
// and among values at ends to the heaviest, whichever bar's first it is.
struct Reihenfolgefall {
    const char* name;
    struct Eintrag {
        const char* text;
        int stab;
        bool feldwert;
        double gewicht;
        bool umstellt;   // at the walled-in place, else free
    };
    std::vector<Eintrag> marken;
    const char* sieger;   // written at the walled-in place
};

class Reihenfolge : public Wertmarken, public ::testing::WithParamInterface<Reihenfolgefall> {};

TEST_P(Reihenfolge, ErsteRundeVorZweiter)
{
    SpracheEnglisch = true;
    platform::RecordingCanvas c;
    const Punkt p{200, 150};
    const TTextRahmen r = WertTextRahmen(c, p.x, p.y, 0.0, "12.5", 1, -1);
    const int w = 2 * Reichweite(r);
    TWertmarken marken;
    marken.Kasten({r.links - w, r.oben - w, r.rechts + w, r.oben});
    marken.Kasten({r.links - w, r.unten, r.rechts + w, r.unten + w});
    marken.Kasten({r.links - w, r.oben, r.links, r.unten});
    marken.Kasten({r.rechts, r.oben, r.rechts + w, r.unten});
    int frei = 0;
    for (const auto& e : GetParam().marken) {
        TWertmarke m = Marke(c, e.umstellt ? p : Punkt{40, 40 + 40 * frei++}, e.text, e.gewicht);
        m.stab = e.stab;
        m.feldwert = e.feldwert;
        marken.Sammle(std::move(m));
    }
    const TMarkenbilanz b = marken.Schreibe(c, Flaeche);
    EXPECT_EQ(b.ausgelassen, static_cast<int>(std::count_if(GetParam().marken.begin(), GetParam().marken.end(),
                                                            [](const auto& e) { return e.umstellt; })) - 1);
    std::string sieger;
    for (const auto& g : b.geschrieben)
        if (g.p.x == p.x && g.p.y == p.y) sieger = g.text;
    EXPECT_EQ(sieger, GetParam().sieger);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Reihenfolge,
    ::testing::Values(
        // Bar 0's second value at an end (25) against bar 1's first (10): the heavier.
        Reihenfolgefall{"SchwererAmEnde", {{"30.0", 0, false, 30.0, false}, {"25.0", 0, false, 25.0, true},
                                           {"10.0", 1, false, 10.0, true}}, "25.0"},
        // Bar 0's end (30) after its span value (5) against bar 1's end (20): the heavier.
        Reihenfolgefall{"EndeNachFeldwert", {{"30.0", 0, false, 30.0, true}, {"5.0", 0, true, 5.0, false},
                                             {"20.0", 1, false, 20.0, true}}, "30.0"},
        // Two bars' first values: bar 1's inside its span (5) before bar 0's at its end (30).
        Reihenfolgefall{"FeldwertInDerRunde", {{"30.0", 0, false, 30.0, true}, {"5.0", 1, true, 5.0, true}}, "5.0"}),
    [](const auto& i) { return std::string(i.param.name); });

// A bar's value between its own line and another bar's: at its point, clear of them, it stands
// there, however near the other bar's line (its own place is its bar's). Where a text covers its
// point it moves, to a place nearer its point than the other bar's line, or nearer its own line;
// with the other bar's line through its point, between it and its own line, no place is, and it
// is left out and counted. A value of no figure stays at its point.
TEST_F(Wertmarken, NaeherAmEigenenStab)
{
    platform::RecordingCanvas c;
    const Punkt p{204, 150};
    const TTextRahmen r = WertTextRahmen(c, p.x, p.y, 0.0, "7.25", 1, -1);
    struct Fall {
        int fremd;      // the other bar's line this far right of the box (−breite: through the point)
        int eigner;     // the figure the value names
        bool bedeckt;   // a text covers its point
        bool geschrieben;
    };
    const int breite = r.rechts - r.links;
    for (const Fall& f : {Fall{4, 0, false, true}, Fall{-breite - 2, 0, false, true}, Fall{4, 0, true, true},
                          Fall{-breite, 0, true, false}, Fall{4, KeineFigur, false, true}}) {
        SCOPED_TRACE(testing::Message() << f.fremd << (f.bedeckt ? " covered" : ""));
        TWertmarken marken;
        marken.Eigner(0);
        marken.Strecke({r.links - 4, 0}, {r.links - 4, 299});
        marken.Eigner(1);
        marken.Strecke({r.rechts + f.fremd, 0}, {r.rechts + f.fremd, 299});
        marken.Eigner(KeineFigur);
        if (f.bedeckt) marken.Kasten(r);
        TWertmarke m = Marke(c, p, "7.25", 1.0);
        m.richtung = {1.0, 0.0, true};
        if (f.eigner != KeineFigur) m.eigner = {f.eigner};
        marken.Sammle(std::move(m));
        const TMarkenbilanz b = marken.Schreibe(c, Flaeche);
        ASSERT_EQ(b.geschrieben.size(), f.geschrieben ? 1u : 0u);
        EXPECT_EQ(b.ausgelassen, f.geschrieben ? 0 : 1);
        if (!f.geschrieben) continue;
        const TTextRahmen& g = b.geschrieben[0].rahmen;
        if (!f.bedeckt) {
            EXPECT_EQ(g.links, r.links);
            EXPECT_EQ(g.oben, r.oben);
        } else {
            // Nearer its point (the box's edges) than the other line, or nearer its own line.
            const double amPunkt = std::hypot(std::max({g.links - p.x, 0, p.x - g.rechts}), std::max({g.oben - p.y, 0, p.y - g.unten}));
            const int fremdX = r.rechts + f.fremd, eigenX = r.links - 4;
            const double fremdAbstand = std::max({fremdX - g.rechts, g.links - fremdX, 0});
            const double eigenAbstand = std::max({eigenX - g.rechts, g.links - eigenX, 0});
            EXPECT_TRUE(amPunkt + 1 <= std::abs(p.x - fremdX) || eigenAbstand + 1 <= fremdAbstand)
                << g.links << " " << g.oben;
        }
    }
}

// The legend's line for values left out, in both languages.
TEST_F(Wertmarken, ZeileDerLegende)
{
    SpracheEnglisch = true;
    EXPECT_EQ(AusgelasseneWerteText(0), "");
    EXPECT_EQ(AusgelasseneWerteText(1), "1 value not labelled for lack of room (zoom in)");
    EXPECT_EQ(AusgelasseneWerteText(12), "12 values not labelled for lack of room (zoom in)");
    SpracheEnglisch = false;
    EXPECT_EQ(AusgelasseneWerteText(12), "12 Werte ohne Platz nicht beschriftet (vergrößern)");
}

} // namespace
} // namespace rahmex::test
