#include "rahmex/shell/ErgebnisVerlauf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ErgebnisFixture.h"
#include "rahmex/shell/Ausschnitt.h"
#include "rahmex/shell/AusschnittBefehle.h"
#include "rahmex/shell/ZeichneStab.h"
#include "rahmex/shell/Zeichentext.h"

namespace rahmex::test {
namespace {

using Art = platform::Zeichenbefehl::Art;
using platform::HAusrichtung;
using platform::VAusrichtung;

std::vector<int> Punkte(std::initializer_list<int> z) { return z; }

// A dash of the fibre mark at height y.
bool Faser(const platform::RecordingCanvas& c, int y)
{
    for (const auto& b : Befehle(c, Art::Linie))
        if (b.z[1] == y && b.z[3] == y) return true;
    return false;
}

class Diagramm : public ErgebnisTest {
protected:
    void SetUp() override
    {
        ErgebnisTest::SetUp();
        ErgebnisAnzeige = Ergebnisgroesse::Biegemoment;
        ErgebnisMaxima[5] = 40.0; // 80 pixels for 40 kNm: 2 pixels per kNm
        ErgebnisMin = 1e35;
        ErgebnisMax = -1e35;
    }
};

// Cantilever of 4 m clamped at the left, 10 kN at the tip: M = -10 (4 - x). The diagram starts
// and ends on the axis; the negative moments lie away from the fibre (which is below a bar
// drawn from left to right); labels at both ends, the start label beginning at its point.
TEST_F(Diagramm, KragarmMitEinzellast)
{
    K(0, 0, 100, 200);
    K(4, 0, 500, 200);
    TStab& s = Stab(0, 1, {0, 1, 2, 3, 4}, &TErgVektor::My, {-40, -30, -20, -10, 0});
    s.My_Erg[3] = -40.0;
    s.My_Erg[4] = 0.0;
    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 0);

    const auto z = Zuege(c);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].z, Punkte({100, 200, 100, 120, 200, 140, 300, 160, 400, 180, 500, 200, 500, 200}));
    EXPECT_EQ(z[0].stift.farbe, Zeichenparameter.DiagrammFarbe1);
    EXPECT_EQ(z[0].stift.breite, Zeichenparameter.DiagrammStrichstaerke);
    // The fibre mark lies below the bar, the moment above it.
    EXPECT_TRUE(Faser(c, 205));

    const auto t = Texte(c);
    const auto* anfang = TextMit(t, Label("-40"));
    const auto* ende = TextMit(t, Label("0"));
    ASSERT_TRUE(anfang && ende);
    EXPECT_EQ(anfang->text, "  -40 ");
    EXPECT_EQ(anfang->z, Punkte({100, 120}));
    EXPECT_EQ(anfang->ausrichtung.h, HAusrichtung::Links);  // H -1, V 1
    EXPECT_EQ(anfang->ausrichtung.v, VAusrichtung::Oben);
    EXPECT_EQ(anfang->schrift.winkel, 899);                 // π/2 − 0.001
    EXPECT_EQ(ende->z, Punkte({500, 200}));
    EXPECT_EQ(ende->ausrichtung.h, HAusrichtung::Rechts);   // H 1, V -1
    EXPECT_EQ(ende->ausrichtung.v, VAusrichtung::Grundlinie);
    EXPECT_EQ(ErgebnisMin, -40.0);
    EXPECT_EQ(ErgebnisMax, 0.0);
}

// Zoom all fits the model with its diagram: an ordinate has its length in pixels from the
// results window's scale, so the window of a beam 10 m × 5 m in 1100 × 550 pixels makes room for
// the diagram and its values beside the nodes. A diagram larger than the drawing cannot be
// fitted: the window is then the nodes' with 10 % margin, and the diagram reaches past the edge.
TEST_F(Diagramm, ZoomAllesPasstDasModellMitDiagrammEin)
{
    Knoten(0, 0);
    Knoten(10, 5);
    Stab(0, 1, {0, 5.5, 11}, &TErgVektor::My, {0, 40, 0});
    ErgebnisAnzeige = Ergebnisgroesse::Biegemoment;
    for (int pixel : {80, 1338}) {
        Zeichenparameter.DiagrammPixel.fill(pixel);
        ZoomeGesamtsystem(0, 0, 1100, 550);
        platform::RecordingCanvas c;
        ZeichneStabErgebnis(c, 0);
        const auto z = Zuege(c);
        ASSERT_FALSE(z.empty()) << pixel;
        bool draussen = false;
        for (std::size_t i = 0; i + 1 < z[0].z.size(); i += 2)
            draussen = draussen || z[0].z[i] < 0 || z[0].z[i] > 1100 || z[0].z[i + 1] < 0 || z[0].z[i + 1] > 550;
        const auto texte = Texte(c);
        ASSERT_FALSE(texte.empty()) << pixel;
        for (const auto& t : texte) {
            platform::Schrift s = t.schrift;
            s.winkel = 0;
            const TTextRahmen r = TextRahmen(t.z[0], t.z[1], platform::GeschaetzteTextGroesse(s, 96, t.text),
                                             t.ausrichtung, t.schrift.winkel);
            draussen = draussen || r.links < 0 || r.rechts > 1100 || r.oben < 0 || r.unten > 550;
        }
        EXPECT_EQ(draussen, pixel > 1000) << pixel;
        const double breite = Ausschnitt.AusschnittXMax - Ausschnitt.AusschnittXMin;
        if (pixel > 1000) {
            EXPECT_NEAR(Ausschnitt.AusschnittXMin, -0.5, 1e-12);
            EXPECT_NEAR(Ausschnitt.AusschnittXMax, 10.5, 1e-12);
            EXPECT_NEAR(Ausschnitt.AusschnittYMin, -0.25, 1e-12);
            EXPECT_NEAR(Ausschnitt.AusschnittYMax, 5.25, 1e-12);
        } else {
            EXPECT_GT(breite, 11.0);   // wider than the nodes' with margin: room for the diagram
        }
    }
}

// Simply supported beam with a central load: the inner maximum gets a line from the axis and
// a label (V 0: shifted 10 pixels across); positive moments lie on the fibre side, also for a
// bar drawn from right to left.
TEST_F(Diagramm, InneresExtremumUndFaserseite)
{
    K(0, 0, 100, 200);
    K(4, 0, 500, 200);
    Stab(0, 1, {0, 1, 2, 3, 4}, &TErgVektor::My, {0, 5, 10, 5, 0});
    Stab(1, 0, {0, 1, 2, 3, 4}, &TErgVektor::My, {0, 5, 10, 5, 0});
    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 0);
    auto z = Zuege(c);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].z, Punkte({100, 200, 100, 200, 200, 210, 300, 220, 400, 210, 500, 200, 500, 200}));
    const auto l = Befehle(c, Art::Linie);
    EXPECT_NE(std::find_if(l.begin(), l.end(), [](const auto& b) { return b.z == Linie(300, 200, 300, 220); }),
              l.end());
    const auto texte = Texte(c);
    const auto* extrem = TextMit(texte, Label("10"));
    ASSERT_TRUE(extrem);
    EXPECT_EQ(extrem->z, Punkte({310, 220}));
    EXPECT_EQ(extrem->ausrichtung.h, HAusrichtung::Rechts);
    EXPECT_EQ(extrem->ausrichtung.v, VAusrichtung::Grundlinie);

    c.Leeren();
    ZeichneStabErgebnis(c, 1);
    z = Zuege(c);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].z, Punkte({500, 200, 500, 200, 400, 190, 300, 180, 200, 190, 100, 200, 100, 200}));
    // The fibre of a bar from right to left lies above it.
    EXPECT_TRUE(Faser(c, 195));
}

// Two collinear bars with the same value at their joint carry one label there, on the line.
TEST_F(Diagramm, StossKollinearerStaebeEinLabel)
{
    K(0, 0, 100, 200);
    K(2, 0, 300, 200);
    K(4, 0, 500, 200);
    TStab& a = Stab(0, 1, {0, 2}, &TErgVektor::My, {0, 10});
    TStab& b = Stab(1, 2, {0, 2}, &TErgVektor::My, {10, 0});
    a.NachbE = 1;
    b.NachbA = 0;
    auto zaehle = [] {
        platform::RecordingCanvas c;
        for (int i = 0; i < 2; ++i) ZeichneStabErgebnis(c, i);
        std::vector<platform::Zeichenbefehl> r;
        for (const auto& t : Befehle(c, Art::Text))
            if (t.text == Label("10")) r.push_back(t);
        return r;
    };
    auto t = zaehle();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].z, Punkte({310, 220}));   // the first bar's end label moved to V 0
    a.NachbE = b.NachbA = -1;
    // Unlinked, the bending moment still carries over the joint: one label, the first bar's at
    // its own codes. A shear force of equal text is written by both bars.
    t = zaehle();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].z, Punkte({300, 220}));
    ErgebnisAnzeige = Ergebnisgroesse::Querkraft;
    ErgebnisMaxima[Diagrammart::Querkraft] = 40.0;
    ErgVektorListe[0].Qz = {0, 10};
    ErgVektorListe[1].Qz = {10, 0};
    EXPECT_EQ(zaehle().size(), 2u);
}

// Utilisation above 1 turns the segments on both sides of the point red, and its label.
// The last two points of a bar repeat its end (a line load ending with the bar): the plateau
// there is an extreme, but its value is the end's and is written once. A value at an end that
// differs clearly from the end's own still gets its label.
TEST_F(Diagramm, ExtremumAmEndeSchreibtDenEndwertNichtNochmal)
{
    K(0, 0, 100, 200);
    K(4, 0, 500, 200);
    Stab(0, 1, {0, 1, 2, 3, 4, 4}, &TErgVektor::My, {0, 5, 9, 10.5, 12, 12});
    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 0);
    int zwoelf = 0;
    for (const auto& b : Texte(c)) zwoelf += b.text == Label("12");
    EXPECT_EQ(zwoelf, 1) << c.Protokoll();

    Zuruecksetzen();
    SetUp();
    K(0, 0, 100, 200);
    K(4, 0, 500, 200);
    Stab(0, 1, {0, 1, 2, 3, 3.999, 4}, &TErgVektor::My, {0, 5, 9, 10.5, 20, 12});
    c.Leeren();
    ZeichneStabErgebnis(c, 0);
    EXPECT_TRUE(TextMit(Texte(c), Label("20")));
    EXPECT_TRUE(TextMit(Texte(c), Label("12")));
}

TEST_F(Diagramm, AusnutzungUeberEinsRot)
{
    ErgebnisAnzeige = Ergebnisgroesse::Ausnutzung;
    ErgebnisMaxima[8] = 1.0;
    QSListe[0].ExtraVar[26] = 235.0;   // permissible stress: the linear section is checked
    K(0, 0, 100, 200);
    K(4, 0, 500, 200);
    Stab(0, 1, {0, 2, 4}, &TErgVektor::RG, {0.5, 1.2, 0.8});
    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 0);
    const auto z = Zuege(c);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].z, Punkte({100, 200, 100, 240}));
    EXPECT_EQ(z[0].stift.farbe, Zeichenparameter.DiagrammFarbe1);
    EXPECT_EQ(z[1].z, Punkte({100, 240, 300, 296, 500, 264, 500, 200}));
    EXPECT_EQ(z[1].stift.farbe, platform::clRed);
    const auto t = Texte(c);
    EXPECT_EQ(TextMit(t, Label("0,5"))->schrift.farbe, Zeichenparameter.DiagrammFarbe1);
    EXPECT_EQ(TextMit(t, Label("1,2"))->schrift.farbe, platform::clRed);
    EXPECT_EQ(TextMit(t, Label("0,8"))->schrift.farbe, Zeichenparameter.DiagrammFarbe1);

    // Without a permissible stress a linear section shows no utilisation.
    QSListe[0].ExtraVar[26] = 0.0;
    c.Leeren();
    ZeichneStabErgebnis(c, 0);
    EXPECT_TRUE(Zuege(c).empty());
}

// Edge values by magnitude on the fibre side (lower edge); each segment takes the sign colour
// of its larger end, each label the colour of its sign.
TEST_F(Diagramm, RandwerteZweifarbig)
{
    K(0, 0, 100, 200);
    K(4, 0, 500, 200);
    Stab(0, 1);
    platform::RecordingCanvas c;
    ZeichneRandwertVerlauf(c, {0, 2, 4}, {2, -1, -3}, 10.0, 3, 0, 0);
    auto z = Zuege(c);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].z, Punkte({100, 200, 100, 220, 300, 210}));
    EXPECT_EQ(z[0].stift.farbe, Zeichenparameter.DiagrammFarbe1);
    EXPECT_EQ(z[1].z, Punkte({300, 210, 500, 230, 500, 200}));
    EXPECT_EQ(z[1].stift.farbe, platform::clGreen);
    auto t = Texte(c);
    EXPECT_EQ(TextMit(t, Label("2"))->schrift.farbe, Zeichenparameter.DiagrammFarbe1);
    EXPECT_EQ(TextMit(t, Label("-3"))->schrift.farbe, platform::clGreen);
    // The upper edge on the other side.
    c.Leeren();
    ZeichneRandwertVerlauf(c, {0, 2, 4}, {2, -1, -3}, 10.0, 3, 0, 1);
    z = Zuege(c);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].z, Punkte({100, 200, 100, 180, 300, 190}));
}

// A kind whose result maximum is 0 gives no finite scale: the diagram lies flat on the axis,
// labelled (the bending stiffness may be 0 everywhere).
TEST_F(Diagramm, MaximumNullFlachMitWerten)
{
    ErgebnisAnzeige = Ergebnisgroesse::Biegesteifigkeit;
    ErgebnisMaxima[6] = 0.0;
    K(0, 0, 100, 200);
    K(4, 0, 500, 200);
    Stab(0, 1, {0, 4}, &TErgVektor::EI, {0, 0});
    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 0);
    const auto z = Zuege(c);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].z, Punkte({100, 200, 100, 200, 500, 200, 500, 200}));
    EXPECT_EQ(Texte(c).size(), 3u);   // bar number, start and end value
}

// Damaged results: a missing result vector, arrays shorter than Anzahl and a section index
// outside the list draw no diagram and fail nothing; a range that is not a number leaves the
// drawn range alone.
TEST_F(Diagramm, BeschaedigteErgebnisse)
{
    K(0, 0, 100, 200);
    K(4, 0, 500, 200);
    TStab& s = Stab(0, 1, {0, 4}, &TErgVektor::My, {1, 2});
    ErgVektorListe[0].My.resize(1);
    s.My_Erg[3] = std::nan("");
    s.My_Erg[4] = 2.0;
    TStab& t = Stab(0, 1, {0, 4}, &TErgVektor::RG, {1, 2});
    t.QNrA = 7;
    ErgVektorListe[1].Astot = {1, 2};
    Stab(0, 1);   // no result vector
    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 0);
    ZeichneStabErgebnis(c, 2);
    EXPECT_TRUE(Zuege(c).empty());
    EXPECT_EQ(ErgebnisMin, 1e35);
    EXPECT_EQ(ErgebnisMax, 2.0);
    for (int g : {Ergebnisgroesse::Ausnutzung, Ergebnisgroesse::Betonspannung, Ergebnisgroesse::Bewehrung}) {
        ErgebnisAnzeige = g;
        ZeichneStabErgebnis(c, 1);
    }
    EXPECT_TRUE(Zuege(c).empty());
    EXPECT_EQ(Befehle(c, Art::Linie).size() > 0, true);   // the bar lines are there
}

TEST(Extremum, MaximumMinimumPlateau)
{
    EXPECT_TRUE(IstLokalesExtremum(1, 2, 1));
    EXPECT_TRUE(IstLokalesExtremum(1, 2, 2));    // first point of a plateau
    EXPECT_FALSE(IstLokalesExtremum(2, 2, 1));   // its second point
    EXPECT_TRUE(IstLokalesExtremum(3, 2, 3));
    EXPECT_FALSE(IstLokalesExtremum(1, 2, 3));
}

class Filter : public Diagramm {
protected:
    void SetUp() override
    {
        Diagramm::SetUp();
        QSListe.Add().Typ = QSTyp::Linear;
        K(0, 0, 100, 200);
        K(4, 0, 500, 200);
        K(4, 4, 500, -200);
        Stab(0, 1, {0, 4}, &TErgVektor::My, {10, 20});
        TStab& b = Stab(1, 2, {0, 4}, &TErgVektor::My, {10, 20});
        b.QNrA = b.QNrE = 1;
        GleicheQuerschnittslistenAn(ErgebnisOptionen, 2);
    }
    // Bars that got a diagram, and bars whose line was drawn.
    static std::pair<int, int> Zeichne()
    {
        int diagramme = 0, linien = 0;
        for (int i = 0; i < StabListe.Count(); ++i) {
            platform::RecordingCanvas c;
            ZeichneStabErgebnis(c, i);
            diagramme += !Zuege(c).empty();
            linien += !Befehle(c, Art::Linie).empty();
        }
        return {diagramme, linien};
    }
};

// The hide list removes a bar completely, but only while a quantity is shown.
TEST_F(Filter, AusblendenNurMitErgebnisgroesse)
{
    ErgebnisOptionen.QuerschnitteWeg = true;
    ErgebnisOptionen.ListeQuerschnitteWeg[1] = true;
    EXPECT_EQ(Zeichne(), std::make_pair(1, 1));
    ErgebnisAnzeige = 0;
    EXPECT_EQ(Zeichne(), std::make_pair(0, 2));
    ErgebnisAnzeige = Ergebnisgroesse::Biegemoment;
    ErgebnisOptionen.QuerschnitteWeg = false;   // the ticks alone do nothing
    EXPECT_EQ(Zeichne(), std::make_pair(2, 2));
}

// The only-list keeps the bar lines and draws results only for the ticked sections.
TEST_F(Filter, NurFuerAngehakteQuerschnitte)
{
    ErgebnisOptionen.NurQuerschnitte = true;
    EXPECT_EQ(Zeichne(), std::make_pair(0, 2));
    ErgebnisOptionen.ListeQuerschnitte[0] = true;
    EXPECT_EQ(Zeichne(), std::make_pair(1, 2));
    // The end section counts as well.
    StabListe[1].QNrA = 1;
    StabListe[1].QNrE = 0;
    EXPECT_EQ(Zeichne(), std::make_pair(2, 2));
}

// Results for the selected bars only: the other bars get none, the selected one keeps the
// bar colour and its diagram the first diagram colour.
TEST_F(Filter, NurAusgewaehlteStaebe)
{
    IntEinstellungen[EinstPos::NurAusgewaehlteStaebe] = 1;
    StabListe[1].Selected = true;
    EXPECT_EQ(Zeichne(), std::make_pair(1, 2));
    platform::RecordingCanvas c;
    ZeichneStabErgebnis(c, 1);
    EXPECT_EQ(Befehle(c, Art::Linie).front().stift.farbe, Zeichenparameter.StabFarbe);
    EXPECT_EQ(Zuege(c).front().stift.farbe, Zeichenparameter.DiagrammFarbe1);
    // Without the setting the selected bar and its diagram are red.
    IntEinstellungen[EinstPos::NurAusgewaehlteStaebe] = 0;
    c.Leeren();
    ZeichneStabErgebnis(c, 1);
    EXPECT_EQ(Befehle(c, Art::Linie).front().stift.farbe, platform::clRed);
    EXPECT_EQ(Zuege(c).front().stift.farbe, platform::clRed);
    EXPECT_EQ(Zeichne(), std::make_pair(2, 2));
}

} // namespace
} // namespace rahmex::test
