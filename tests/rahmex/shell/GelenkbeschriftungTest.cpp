// Labels at a frame corner: the bending moment that carries over the joint is written once, and
// no label covers another or a node number.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ErgebnisFixture.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/shell/ZeichneKnoten.h"
#include "rahmex/shell/ZeichneStab.h"

namespace rahmex::test {
namespace {

using Art = platform::Zeichenbefehl::Art;

struct Kasten {
    double links, oben, rechts, unten;
    std::string text;
};

// The box a recorded text covers, worked out from its point, alignment, font and angle with the
// recording canvas's estimate of its extent (baseline at 0.81 of the cell below its top).
Kasten KastenVon(const platform::Zeichenbefehl& b)
{
    platform::Schrift s = b.schrift;
    s.winkel = 0;
    const platform::Groesse g = platform::GeschaetzteTextGroesse(s, 96, b.text);
    const double w = g.cx, h = g.cy;
    const double x0 = b.ausrichtung.h == platform::HAusrichtung::Links   ? 0.0
                      : b.ausrichtung.h == platform::HAusrichtung::Mitte ? -w / 2
                                                                         : -w;
    const double y0 = b.ausrichtung.v == platform::VAusrichtung::Oben ? 0.0 : -0.81 * h;
    const double a = b.schrift.winkel * std::numbers::pi / 1800.0;
    Kasten k{1e9, 1e9, -1e9, -1e9, b.text};
    for (const double u : {x0, x0 + w})
        for (const double v : {y0, y0 + h}) {
            const double x = b.z[0] + u * std::cos(a) + v * std::sin(a);
            const double y = b.z[1] - u * std::sin(a) + v * std::cos(a);
            k.links = std::min(k.links, x);
            k.rechts = std::max(k.rechts, x);
            k.oben = std::min(k.oben, y);
            k.unten = std::max(k.unten, y);
        }
    return k;
}

bool Ueberdeckt(const Kasten& a, const Kasten& b)
{
    return a.links < b.rechts && b.links < a.rechts && a.oben < b.unten && b.oben < a.unten;
}

class Rahmenecke : public ErgebnisTest {
protected:
    void SetUp() override
    {
        ErgebnisTest::SetUp();
        ErgebnisAnzeige = Ergebnisgroesse::Biegemoment;
        ErgebnisMaxima[Diagrammart::Biegemoment] = 40.0;   // 2 pixels per kNm
        IntEinstellungen[EinstPos::Knotennummern] = 1;
        IntEinstellungen[EinstPos::ErgebnisSchriftgroesse] = 18;
    }

    // Column 0 → 1 (3 m) and beam 1 → 2 (4 m) joined rigidly at node 1, the corner moment m at
    // the column's top and the beam's start; drawn as the view draws them (bars, then nodes,
    // in the drawing's font).
    static platform::RecordingCanvas Zeichne(double m)
    {
        K(0, 0, 100, 400);
        K(0, 3, 100, 100);
        K(4, 3, 500, 100);
        Stab(0, 1, {0, 1.5, 3}, &TErgVektor::My, {0, m / 2, m});
        Stab(1, 2, {0, 2, 4}, &TErgVektor::My, {m, m / 3, -m / 4});
        platform::RecordingCanvas c;
        c.SetzeSchrift({"Arial", IntEinstellungen[EinstPos::Schriftgroesse]});
        for (int i = 0; i < StabListe.Count(); ++i) ZeichneStabErgebnis(c, i, false);
        for (int i = 0; i < KnotenListe.Count(); ++i) ZeichneKnoten(c, i);
        return c;
    }
};

// A small corner moment lies on the node, where both bars wrote it 6 pixels apart and over the
// number "1"; a larger one and its opposite sign (diagram outside the corner) likewise.
TEST_F(Rahmenecke, EckmomentEinmalUndNichtsUeberdeckt)
{
    for (const double m : {3.0468, -3.0468, 30.4696, -30.4696, 0.5}) {
        Zuruecksetzen();
        SetUp();
        const platform::RecordingCanvas c = Zeichne(m);
        const std::string eck = ZahlZuText(4, 1, m);
        std::vector<Kasten> k;
        int eckLabels = 0;
        for (const auto& b : Befehle(c, Art::Text)) {
            k.push_back(KastenVon(b));
            eckLabels += b.text == Label(eck);
        }
        EXPECT_EQ(eckLabels, 1) << m;
        // Node numbers 0, 1, 2 and the labels: the corner value, the column's foot, the beam's end.
        EXPECT_EQ(k.size(), 6u) << m;
        for (std::size_t i = 0; i < k.size(); ++i)
            for (std::size_t j = i + 1; j < k.size(); ++j)
                EXPECT_FALSE(Ueberdeckt(k[i], k[j])) << m << ": \"" << k[i].text << "\" over \"" << k[j].text << "\"";
    }
}

// The label moved off the number stays on its ordinate's line, beyond the diagram's end: the
// column's top label keeps its height and moves away from the column.
TEST_F(Rahmenecke, AusweichenLaengsDerOrdinate)
{
    const platform::RecordingCanvas c = Zeichne(3.0468);
    const std::string eck = Label(ZahlZuText(4, 1, 3.0468));
    const auto texte = Befehle(c, Art::Text);
    const platform::Zeichenbefehl* l = nullptr;
    for (const auto& b : texte)
        if (b.text == eck) l = &b;
    ASSERT_TRUE(l);
    EXPECT_EQ(l->z[1], 100);       // the column's top, on the ordinate's line
    EXPECT_GT(l->z[0], 100 + 6);   // past the ordinate's end at 106
}

// The bar that would write the corner value shows no diagram (results only for the selected
// bars, the beam selected): the beam writes it.
TEST_F(Rahmenecke, VerdeckterStabUeberlaesstDenEckwert)
{
    IntEinstellungen[EinstPos::NurAusgewaehlteStaebe] = 1;
    K(0, 0, 100, 400);
    K(0, 3, 100, 100);
    K(4, 3, 500, 100);
    Stab(0, 1, {0, 3}, &TErgVektor::My, {0, 20});
    Stab(1, 2, {0, 4}, &TErgVektor::My, {20, -5}).Selected = true;
    platform::RecordingCanvas c;
    for (int i = 0; i < StabListe.Count(); ++i) ZeichneStabErgebnis(c, i, false);
    int eck = 0;
    for (const auto& b : Befehle(c, Art::Text)) eck += b.text == Label("20");
    EXPECT_EQ(eck, 1);
    StabListe[1].Selected = false;
    StabListe[0].Selected = true;
    c.Leeren();
    for (int i = 0; i < StabListe.Count(); ++i) ZeichneStabErgebnis(c, i, false);
    eck = 0;
    for (const auto& b : Befehle(c, Art::Text)) eck += b.text == Label("20");
    EXPECT_EQ(eck, 1);
}

} // namespace
} // namespace rahmex::test
