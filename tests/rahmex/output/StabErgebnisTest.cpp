// The window of one bar without its widgets: strip layout, extreme marks, the station under the
// pointer, the label's place, deflections against the closed form, drawing and the two tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Rechenlauf.h"
#include "platform/core/RecordingCanvas.h"
#include "rahmex/model/HilfsFunctions.h"
#include "rahmex/output/GrafErgAnsicht.h"
#include "rahmex/output/StabErgebnisTexte.h"

namespace rahmex::test {
namespace {

using G = StabGroesse;

// Starts from the default selection, which has no quantity switched on, so the result holds
// exactly the listed ones. The order of the list leaves no trace.
StabErgAuswahl Nur(std::initializer_list<G> g)
{
    StabErgAuswahl a;
    for (G x : g) a.Setze(x, true);
    return a;
}

std::string Lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// ---- Strip layout ----

TEST(Streifenplan, DreiVerformungsstreifenTeilenDieHoehe)
{
    // Three strips share H − 20 − 3·10 pixels. For 460 that is 410 / 3 = 136.67, not a whole
    // number, hence the tolerance of one pixel for the rounded edges.
    for (int H : {350, 460, 481}) {
        const auto plan = Streifenplan(Nur({G::W}), 500, H);
        ASSERT_EQ(plan.size(), 3u);
        EXPECT_EQ(Streifenanzahl(Nur({G::W})), 3);
        for (const StreifenPlatz& p : plan) {
            EXPECT_NEAR(p.Platz.Unten - p.Platz.Oben, (H - 50) / 3.0, 1.0) << H;
            EXPECT_EQ(p.Platz.Links, 30);
            EXPECT_EQ(p.Platz.Rechts, 490);
            EXPECT_EQ(p.Groesse, G::W);
        }
        EXPECT_EQ(plan[0].Platz.Oben, 10);
        EXPECT_NEAR(plan[2].Platz.Unten, H - 20, 1);
        EXPECT_EQ(plan[0].Titel, "wx");
        EXPECT_EQ(plan[1].Titel, "wy");
        EXPECT_EQ(plan[2].Titel, "wges");
    }
    // H = 350: pitch 110, strips exactly 100 high with gaps of 10.
    const auto plan = Streifenplan(Nur({G::W}), 500, 350);
    EXPECT_EQ(plan[0].Platz, (Streifen{30, 10, 490, 110}));
    EXPECT_EQ(plan[1].Platz, (Streifen{30, 120, 490, 220}));
    EXPECT_EQ(plan[2].Platz, (Streifen{30, 230, 490, 330}));
}

TEST(Streifenplan, ZaehltStreifenInDerTabellenfolge)
{
    // Listed out of order on purpose: the plan has to follow the table, not the list. Q and As
    // give one strip each, SS, SB and ER two each (o and u), which makes 8.
    const StabErgAuswahl a = Nur({G::As, G::SS, G::Q, G::ER, G::SB});
    EXPECT_EQ(Streifenanzahl(a), 8);
    SpracheEnglisch = true;
    const auto plan = Streifenplan(a, 400, 820);
    // The language is a process-wide global and the titles are already stored in the plan, so it
    // is set back before the checks.
    SpracheEnglisch = false;
    std::vector<std::string> titel;
    for (const auto& p : plan) titel.push_back(p.Titel);
    EXPECT_EQ(titel, (std::vector<std::string>{"V.z", "Steel.o", "Steel.u", "Concr.o", "Concr.u", "eps.o", "eps.u",
                                               "A.s"}));
    // Pitch (820 − 20 − 80) / 8 + 10 = 100: the last strip ends at H − 20, gaps of 10.
    for (std::size_t k = 0; k < plan.size(); ++k) {
        EXPECT_EQ(plan[k].Platz.Oben, static_cast<int>(100 * k + 10));
        EXPECT_EQ(plan[k].Platz.Unten, static_cast<int>(100 * (k + 1)));
    }
    // An empty selection must give an empty plan, although the pitch formula divides by the number
    // of strips.
    EXPECT_TRUE(Streifenplan(StabErgAuswahl{}, 400, 400).empty());
}

// ---- Extreme marks ----

struct MarkenFall {
    // One curve as station values, with the indices that must carry a mark. The name becomes part
    // of the test name, so it may hold letters, digits and underscores but no blanks.
    const char* name;
    std::vector<double> y;
    std::vector<int> markiert;
};

class Extremmarken : public ::testing::TestWithParam<MarkenFall> {};

TEST_P(Extremmarken, NurEndenUndInnereSpitzen)
{
    const MarkenFall& f = GetParam();
    // The range starts at 0 on both sides because a strip includes the zero line. For the values
    // {2, 1} it is therefore 0 to 2, and the end value 1 is not the minimum.
    double ymin = 0, ymax = 0;
    for (double v : f.y) ymin = std::min(ymin, v), ymax = std::max(ymax, v);
    std::vector<int> m;
    for (int i = 0; i < static_cast<int>(f.y.size()); ++i)
        if (IstExtremMarke(f.y.data(), static_cast<int>(f.y.size()), i, ymin, ymax)) m.push_back(i);
    EXPECT_EQ(m, f.markiert);
}

// Inner marks need a strict turning point from the third station to the third from the end, so the
// plateau 5, 5 gets none. They need not be the strip's extreme: in the first case the value 1 is
// marked while the minimum is 0. An end does need to be the extreme and must differ from its
// neighbour: 9, 9 at the start fails, 9, 5 passes.
INSTANTIATE_TEST_SUITE_P(
    Stab, Extremmarken,
    ::testing::Values(
        // The peak on the second station is never marked, nor is the one on the second-to-last.
        MarkenFall{"ZweiteUndVorletzteNie", {2, 6, 3, 1, 3, 6, 2}, {3}},
        MarkenFall{"InnereSpitzeUndSenke", {1, 2, 3, 9, 3, 2, -4, 2, 1}, {3, 6}},
        // Ends: an extreme of the strip that the curve leaves in the matching direction.
        MarkenFall{"EndenAlsExtreme", {9, 5, 4, 3, 2, 1, -3}, {0, 6}},
        MarkenFall{"AnfangMaxAberSteigend", {9, 9, 4, 3, 2}, {}},
        MarkenFall{"EndeNichtExtrem", {1, 2, 3, 4, 5, 6, 7, 8, 9, 3}, {}},
        // Positive values only: 0 is the minimum of the strip, so a start at 0 leaving upwards is marked.
        MarkenFall{"NullAlsMinimum", {0, 1, 2, 3, 2}, {0}},
        MarkenFall{"GleicheNachbarnNicht", {1, 2, 5, 5, 2, 1}, {}},
        MarkenFall{"ZweiStationen", {2, 1}, {0}}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- Pointer and label ----

struct ZeigerFall {
    const char* name;
    int X;
    int station;
};

class Zeiger : public ::testing::TestWithParam<ZeigerFall> {};

TEST_P(Zeiger, StationUnterDemZeiger)
{
    // Stations 0, 1, 2, 3, 4 m on a box 440 wide: 100 pixels a metre from x = 30.
    const double x[] = {0, 1, 2, 3, 4};
    // The boundary between two stations is the middle of their columns. Stations 0 and 1 stand at
    // 30 and 130, so pixel 79 still belongs to the first and 80 already to the second. Positions
    // outside the axis go to the nearest end.
    EXPECT_EQ(StationUnterZeiger(x, 5, GetParam().X, 440), GetParam().station);
}

INSTANTIATE_TEST_SUITE_P(
    Stab, Zeiger,
    ::testing::Values(ZeigerFall{"LinksDerAchse", 5, 0}, ZeigerFall{"AnDerAchse", 30, 0},
                      ZeigerFall{"VorDerErstenMitte", 79, 0}, ZeigerFall{"AufDerErstenMitte", 80, 1},
                      ZeigerFall{"VorDerZweitenMitte", 179, 1}, ZeigerFall{"AufDerZweitenMitte", 180, 2},
                      ZeigerFall{"AufDerLetztenMitte", 380, 4}, ZeigerFall{"JenseitsDesEndes", 900, 4}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Zeiger, CursorspalteDerStation)
{
    // Uneven spacing shows that the column follows from x and not from the index: 2.5 m of 4 m on
    // 400 pixels is 250, plus the left margin 30 gives 280.
    const double x[] = {0, 1, 2.5, 4};
    EXPECT_EQ(CursorSpalte(x, 4, 0, 440), 30);
    EXPECT_EQ(CursorSpalte(x, 4, 2, 440), 280);
    EXPECT_EQ(CursorSpalte(x, 4, 3, 440), 430);
}

TEST(Zeiger, LabelBleibtImBild)
{
    const int W = 400, H = 300;
    // Room on the right: 26 pixels right of the line, 22 below the press.
    EXPECT_EQ(LabelPlatz(100, 50, 120, 80, W, H), (platform::Punkt{126, 72}));
    // No room on the right: left of the line.
    EXPECT_EQ(LabelPlatz(300, 50, 120, 80, W, H), (platform::Punkt{170, 72}));
    // No room below: at the bottom edge.
    EXPECT_EQ(LabelPlatz(100, 250, 120, 80, W, H), (platform::Punkt{126, 210}));
    // Every place keeps the label's panel (5 pixels larger) inside the box.
    for (int h = 30; h <= W - 10; h += 7)
        for (int y = 0; y < H; y += 11)
            for (int lw : {40, 150, 250}) {
                const platform::Punkt p = LabelPlatz(h, y, lw, 100, W, H);
                EXPECT_LE(p.x + lw + 5, W);
                EXPECT_LE(p.y + 100 + 5, H);
                EXPECT_GE(p.x, 0);
                EXPECT_GE(p.y, 0);
            }
}

// ---- Deflections of a cantilever under a tip load ----

TEST(Verformungen, KragarmMitEinzellastWieGeschlossen)
{
    // With these numbers the tip sinks by P·L³ / (3EI) = 10·64 / 60000 m, about 10.67 mm.
    constexpr double L = 4.0, EI = 2e4, P = 10.0;
    NeuesRechenmodell(1);
    // The helpers return indices into the global lists. Cross-section and nodes must exist before
    // the bar that refers to them, and the load needs its node.
    const int q = Rechenquerschnitt(EI);
    const int a = Rechenknoten(0, 0, true), e = Rechenknoten(L, 0, false);
    Rechenstab(a, e, q);
    Rechenknotenlast(e, KnotenlastArt::KraftY, P);
    ASSERT_TRUE(RechneModell());
    const TErgVektor& v = ErgVektorListe[0];
    const TStab& s = StabListe[0];
    const TKnoten &A = KnotenListe[0], &E = KnotenListe[1];
    const Verformungswerte w = BerechneVerformungen(v, s, A, E);
    ASSERT_EQ(static_cast<int>(w.dy.size()), v.Anzahl);
    ASSERT_GE(v.Anzahl, 5);
    // The chord from node A to the displaced node E. Its share fades to 0 towards the far end,
    // where the station takes over the displacement of E.
    const double dX = E.xReal + E.wX - A.xReal, dY = E.yReal + E.wY - A.yReal;
    for (int i = 0; i < v.Anzahl; ++i) {
        const double x = v.x[i];
        // The formula of the window ...
        EXPECT_DOUBLE_EQ(w.dx[i], 1000 * (dX * (L - x) / L + v.GLx[i] + x * E.wX / L));
        EXPECT_DOUBLE_EQ(w.dy[i], 1000 * (dY * (L - x) / L + v.GLy[i] + x * E.wY / L));
        EXPECT_DOUBLE_EQ(w.w[i], std::hypot(w.dx[i], w.dy[i]));
        // ... gives the deflection line P·x²·(3L − x) / (6EI) downwards, in mm, and no axial movement
        // to first order.
        const double geschlossen = -1000 * P * x * x * (3 * L - x) / (6 * EI);
        // The allowance is a thousandth of the tip deflection, about 0.011 mm, along the whole
        // bar; the tip itself is held to 0.001 mm below.
        EXPECT_NEAR(w.dy[i], geschlossen, 1e-3 * 1000 * P * L * L * L / (3 * EI)) << x;
        EXPECT_NEAR(w.dx[i], 0.0, 0.05);
        EXPECT_NEAR(w.w[i], std::abs(geschlossen), 0.02);
    }
    EXPECT_NEAR(w.dy.back(), -1000 * P * L * L * L / (3 * EI), 1e-3);

    // The presenter chooses the same bar and gives the same values in the label and the table.
    GrafErgAnsicht ansicht;
    ansicht.Auswahl = Nur({G::W});
    // FormShow picks the bar and computes its deflections; the label and the table below are read
    // from that state.
    ansicht.FormShow();
    EXPECT_EQ(ansicht.Verformungen().dy, w.dy);
    platform::RecordingCanvas c;
    ansicht.Zeichne(c, 440, 350);
    // A pointer far right of the box is assigned to the last station, the tip of the cantilever.
    const auto z = ansicht.Zeiger(c, 5000, 440, 350);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->Station, v.Anzahl - 1);
    EXPECT_NE(z->Text.find(" W.y  = " + ZahlZuText(4, 1, w.dy.back()) + " mm "), std::string::npos) << z->Text;
    const std::string alle = ansicht.AlleWerte();
    EXPECT_NE(alle.find(ZahlZuText14(v.x.back()) + "  " + ZahlZuText14(w.dx.back()) + " " + ZahlZuText14(w.dy.back())),
              std::string::npos);
    // This test has no fixture, so it clears the global model itself; otherwise the next test
    // would find this bar and its results.
    SetzeGlobalsZurueck();
}

// ---- Drawing ----

// A bar of 3 m with results at three stations, the nodes it spans and its summaries.
class Handergebnis : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeGlobalsZurueck();
        TKnoten& a = KnotenListe.Add();
        a.xReal = 1.0;
        a.yReal = 2.0;
        TKnoten& b = KnotenListe.Add();
        b.xReal = 4.0;
        b.yReal = 2.0;
        b.wX = 0.002;
        b.wY = -0.004;
        TStab& s = NeuerStab(StabListe);
        s.KnA = 0;
        s.KnE = 1;
        s.LGes = 3.0;
        // Fills a summary in the order start value, end value, minimum, maximum, x of the minimum,
        // x of the maximum. The indices run from 1 to 6. For Qz that reads 12.5 at the start, −7.5
        // at the end, the minimum at x = 3 and the maximum at x = 0.
        auto V = [](double a0, double e, double mn, double mx, double xmn, double xmx) {
            TVektor6 v;
            v[1] = a0, v[2] = e, v[3] = mn, v[4] = mx, v[5] = xmn, v[6] = xmx;
            return v;
        };
        // These summaries must agree with the station values set further down, because the max/min
        // table reads the bar while drawing and label read the vector.
        s.Qz_Erg = V(12.5, -7.5, -7.5, 12.5, 3, 0);
        s.GA_Erg = V(8e5, 8e5, 8e5, 8e5, 0, 0);
        s.Nx_Erg = V(-100, -100, -100, -100, 0, 0);
        s.E0_Erg = V(-0.05, -0.05, -0.05, -0.05, 0, 0);
        s.EA_Erg = V(2e6, 2e6, 2e6, 2e6, 0, 0);
        s.My_Erg = V(0, 0, 0, 15.625, 0, 1.5);
        s.kz_Erg = V(0, 0, 0, 0.78125, 0, 1.5);
        s.EI_Erg = V(2e4, 2e4, 2e4, 2e4, 0, 0);
        s.EB_Erg = V(0, 0, 0, 0, 0, 0);
        s.RG_Erg = V(0.1, 0.1, 0.1, 0.55, 0, 1.5);
        s.RO_Erg = V(-0.2, -0.2, -1.1, -0.2, 1.5, 0);
        s.RU_Erg = V(0.3, 0.3, 0.3, 1.4, 0, 1.5);
        s.SO_Erg = V(-40, -40, -220, -40, 1.5, 0);
        s.SU_Erg = V(60, 60, 60, 280, 0, 1.5);
        s.BO_Erg = V(-2, -2, -11.5, -2, 1.5, 0);
        s.BU_Erg = V(0, 0, 0, 0, 0, 0);
        s.As_Erg = V(-1.5, -2.5, -4.25, -1.5, 1.5, 0);
        // Results belong to a bar by index: this first vector is the one of bar 0.
        TErgVektor& e = ErgVektorListe.Add();
        e.SetzeAnzahl(3);
        e.x = {0, 1.5, 3};
        e.Qz = {12.5, 2.5, -7.5};
        e.GA = {8e5, 8e5, 8e5};
        e.Nx = {-100, -100, -100};
        e.E0 = {-0.05, -0.05, -0.05};
        e.EA = {2e6, 2e6, 2e6};
        e.My = {0, 15.625, 0};
        // Matches moment and stiffness: 15.625 / 20000 = 0.00078125 per metre, stored in mm per
        // metre and metre.
        e.kz = {0, 0.78125, 0};
        e.EI = {2e4, 2e4, 2e4};
        e.phi = {0.0012, 0, -0.0012};
        // Counts from −3 at the start to 0 at the far end, so it cancels the undeformed part of
        // the chord and leaves the displacement.
        e.GLx = {-3, -1.5, 0};
        e.GLy = {0, 0.0015, 0};
        e.RG = {0.1, 0.55, 0.1};
        e.EB = {0, 0, 0};
        e.RO = {-0.2, -1.1, -0.2};
        e.RU = {0.3, 1.4, 0.3};
        e.BO = {-2, -11.5, -2};
        e.BU = {0, 0, 0};
        e.SO = {-40, -220, -40};
        e.SU = {60, 280, 60};
        e.Astot = {-1.5, -4.25, -2.5};
        BelastungsTitel = "Belastung aus den Lastfällen: 1";
    }
    // The language goes back to German as well, since later tests compare German texts.
    void TearDown() override
    {
        SpracheEnglisch = false;
        SetzeGlobalsZurueck();
    }
    static StabErgAuswahl Alle()
    {
        StabErgAuswahl a;
        a.Groesse.fill(true);
        return a;
    }
};

TEST_F(Handergebnis, VerformungenNachDerFormel)
{
    const Verformungswerte v = BerechneVerformungen(ErgVektorListe[0], StabListe[0], KnotenListe[0], KnotenListe[1]);
    // Δx = 3.002, Δy = −0.004: dx = 1000·(3.002·(3 − x)/3 + GLx + x·0.002/3).
    ASSERT_EQ(v.dx.size(), 3u);
    EXPECT_NEAR(v.dx[0], 1000 * (3.002 - 3), 1e-9);
    EXPECT_NEAR(v.dx[1], 1000 * (3.002 * 0.5 - 1.5 + 0.001), 1e-9);
    EXPECT_NEAR(v.dx[2], 2.0, 1e-9);
    EXPECT_NEAR(v.dy[0], -4.0, 1e-9);
    // The middle gets half the chord, the local part and half the end displacement: −2 + 1.5 − 2 =
    // −2.5 mm.
    EXPECT_NEAR(v.dy[1], 1000 * (-0.002 + 0.0015 - 0.002), 1e-9);
    EXPECT_NEAR(v.dy[2], -4.0, 1e-9);
    EXPECT_NEAR(v.w[1], std::hypot(v.dx[1], v.dy[1]), 1e-12);
}

TEST_F(Handergebnis, OhneGroesseNurWeissMitRahmen)
{
    GrafErgAnsicht a;
    platform::RecordingCanvas c;
    a.Zeichne(c, 300, 200);
    int rechtecke = 0, linien = 0;
    for (const auto& b : c.Befehle()) {
        rechtecke += b.art == platform::Zeichenbefehl::Art::Rechteck;
        linien += b.art == platform::Zeichenbefehl::Art::Linie;
    }
    // Two rectangles remain, background and frame; without a quantity there is neither a curve nor
    // a zero line, and no strip is counted.
    EXPECT_EQ(rechtecke, 2);
    EXPECT_EQ(linien, 0);
    EXPECT_EQ(a.Striche, 0);
}

TEST_F(Handergebnis, NurPositiveMomenteHaengenVonDerOberkante)
{
    GrafErgAnsicht a;
    a.Auswahl = Nur({G::M});
    // Without the vertical lines at the stations, fewer line commands are recorded beside the zero
    // line and the curve.
    a.Auswahl.VLinien = false;
    platform::RecordingCanvas c;
    a.Zeichne(c, 440, 200);
    EXPECT_EQ(a.Striche, 1);
    // The zero line (black, width 2) lies on the strip's top edge y = 10, the peak at its bottom.
    bool null = false, spitze = false;
    for (const auto& b : c.Befehle()) {
        if (b.art != platform::Zeichenbefehl::Art::Linie) continue;
        if (b.z == std::vector<int>{430, 10, 30, 10}) null = true;
        // Station 1.5 of 3 m lies at 30 + 400 / 2 = 230. Positive values point downwards, so the
        // maximum 15.625 reaches the lower edge at 200 − 20 = 180.
        if (b.z == std::vector<int>{30, 10, 230, 180}) spitze = true;
    }
    EXPECT_TRUE(null) << c.Protokoll();
    EXPECT_TRUE(spitze) << c.Protokoll();
    // Both ends lie on the strip's minimum 0 and the curve leaves them downwards: red squares there;
    // the peak on the second station is not marked.
    std::vector<std::vector<int>> quadrate;
    // The first and third corner of a mark are opposite each other and describe the whole square.
    // Around the point (30, 10) that is 28 to 33 and 8 to 13.
    for (const auto& b : c.Befehle())
        if (b.art == platform::Zeichenbefehl::Art::Polylinie) quadrate.push_back({b.z[0], b.z[1], b.z[4], b.z[5]});
    EXPECT_EQ(quadrate, (std::vector<std::vector<int>>{{28, 8, 33, 13}, {428, 8, 433, 13}}));
}

TEST_F(Handergebnis, HinweisStattStreifen)
{
    GrafErgAnsicht a;
    a.Auswahl = Nur({G::Q});
    // A bar added after the run has no result vector.
    NeuerStab(StabListe).LGes = 2.0;
    a.WaehleStab(1);
    EXPECT_EQ(a.Ergebnis(), nullptr);
    platform::RecordingCanvas c;
    a.Zeichne(c, 300, 200);
    EXPECT_NE(c.Protokoll().find("Für Stab 1 liegen keine Ergebnisse vor"), std::string::npos) << c.Protokoll();
    EXPECT_FALSE(a.Zeiger(c, 100, 300, 200));
    EXPECT_EQ(a.AlleWerte(), "");
    // Fewer than two stations, or length 0.
    a.WaehleStab(0);
    // All three stations now sit at x = 0. There are enough points, but the length that sets the
    // pixels per metre is 0, so the hint must replace the drawing.
    ErgVektorListe[0].x.back() = 0.0;
    ErgVektorListe[0].x[1] = 0.0;
    c.Leeren();
    a.Zeichne(c, 300, 200);
    EXPECT_NE(c.Protokoll().find("weniger als zwei Ergebnispunkte oder Länge 0"), std::string::npos);
    EXPECT_FALSE(a.Zeiger(c, 100, 300, 200));
    ErgVektorListe[0].SetzeAnzahl(1);
    EXPECT_FALSE(StabErgebnisHinweis(0, &ErgVektorListe[0]).empty());
}

TEST_F(Handergebnis, ZeigerZeichnetDieCursorlinieInvertierend)
{
    GrafErgAnsicht a;
    a.Auswahl = Nur({G::Q, G::Phi, G::As});
    platform::RecordingCanvas c;
    // The stations stand in columns 30, 230 and 430, with boundaries at 130 and 330. Pixel 235
    // therefore snaps to station 1 and the line is drawn in column 230, not under the pointer.
    const auto z = a.Zeiger(c, 235, 440, 200);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->Station, 1);
    EXPECT_EQ(z->Spalte, 230);
    EXPECT_EQ(a.CursorX, 230);
    // The stored steel area is negative (−4.25) but shown as a positive amount, and decimals
    // follow the German comma.
    EXPECT_EQ(z->Text, "x = 1,5 m   \n\n Q.z  = 2,5 kN \n phi  = 0 mrad \n A.s  = 4,25 cm² ");
    // One inverting line; a second press removes it and draws it again.
    auto linien = [&c] {
        int n = 0;
        for (const auto& b : c.Befehle())
            if (b.art == platform::Zeichenbefehl::Art::Linie) ++n;
        return n;
    };
    EXPECT_EQ(linien(), 1);
    a.Zeiger(c, 235, 440, 200);
    // The second press adds two lines: one over the old place, which inverts the pixels back, and
    // one at the new place.
    EXPECT_EQ(linien(), 3);
    for (const auto& b : c.Befehle()) {
        // With a black pen this mode yields the inverse of the background, which is why drawing
        // twice restores the picture. Another pen colour would break that.
        if (b.art == platform::Zeichenbefehl::Art::Stift && b.stift.modus == platform::StiftModus::NotMerge) {
            EXPECT_EQ(b.stift.farbe, platform::clBlack);
        }
    }
    // The pen must return to the normal mode, or whatever is drawn next would be combined with the
    // background as well.
    EXPECT_EQ(c.Befehle().back().stift.modus, platform::StiftModus::Copy);
    // A drawing repeats the line; the picture for the copy never carries it.
    c.Leeren();
    a.Zeichne(c, 440, 200);
    EXPECT_NE(c.Protokoll().find("230"), std::string::npos);
    a.Loslassen();
    // Both the current and the previous column are cleared; a leftover previous one would make the
    // next press remove a line that is no longer there.
    EXPECT_EQ(a.CursorX, -1);
    EXPECT_EQ(a.CursorVorher, -1);
}

TEST_F(Handergebnis, WertetextEnglischMitAllenGroessen)
{
    SpracheEnglisch = true;
    const Verformungswerte v = BerechneVerformungen(ErgVektorListe[0], StabListe[0], KnotenListe[0], KnotenListe[1]);
    const std::string t = StationsText(Alle(), ErgVektorListe[0], v, 2);
    // Station 2 is the far end. W.tot is the length of (2, −4), √20 = 4.4721, and phi turns from
    // −0.0012 rad into −1.2 mrad.
    EXPECT_EQ(t, "x = 3 m   \n\n"
                 " Q.z  = -7.5 kN \n GA   = 800000 kN \n N.x  = -100 kN \n eps.0= -0.05 mm/m \n D.II = 2000000 kN \n"
                 " M.y  = 0 kNm \n k.z  = 0 mm/m/m \n B.II = 20000 kNm² \n W.x  = 2 mm \n W.y  = -4 mm \n"
                 " W.tot= 4.4721 mm \n phi  = -1.2 mrad \n St.o = -40 N/mm² \n St.u = 60 N/mm² \n"
                 " Be.o = -2 N/mm² \n Be.u = 0 N/mm² \n eps.o= -0.2 mm/m \n eps.u= 0.3 mm/m \n"
                 " 1/g  = 0.1 [ - ] \n Bed. = 0 kN/m \n A.s  = 2.5 cm² ");
}

TEST_F(Handergebnis, MaxMinStabnummerDreistellig)
{
    const StabErgAuswahl a = Nur({G::Q});
    // The bar number is right-aligned in three places so that the columns stay in line from 0 to
    // 999.
    for (const auto& [nr, kopf] : {std::pair{5, "  5 Q.z  "}, std::pair{42, " 42 Q.z  "}, std::pair{142, "142 Q.z  "}}) {
        const std::string t = MaxMinText(a, StabListe[0], nr, "B", 0);
        EXPECT_NE(t.find(std::string("\r\n") + kopf), std::string::npos) << nr;
    }
    // Without stresses no note; phi and the deflections give no row.
    const std::string t = MaxMinText(Nur({G::Phi, G::W}), StabListe[0], 0, "B", 0);
    // The last seven characters are a line break, the padded number and a line break, so nothing
    // may follow the bar number.
    EXPECT_EQ(t.substr(t.size() - 7), "\r\n  0\r\n");
}

struct TabellenFall {
    const char* name;
    bool englisch;
    int verschmiert;
    const char* maxmin;
    const char* alle;
};

// Joins the hand-made bar with parameters; WithParamInterface is used because the fixture already
// brings in testing::Test.
class Tabellen : public Handergebnis, public ::testing::WithParamInterface<TabellenFall> {};

TEST_P(Tabellen, Golden)
{
    const TabellenFall& f = GetParam();
    SpracheEnglisch = f.englisch;
    IntEinstellungen[EinstPos::SpannungenVerschmiert] = f.verschmiert;
    // The fixture sets a German load title, so it is set again once the language of the case is
    // known.
    BelastungsTitel = SprachText("Belastung aus den Lastfällen: 1", "Loadcases: 1");
    GrafErgAnsicht a;
    a.Auswahl = Alle();
    platform::RecordingCanvas c;
    a.Zeichne(c, 500, 900);
    // Counts strips, not quantities: W contributes three, SS, SB and ER two each.
    EXPECT_EQ(a.Striche, 21);
    // All quantities unchecked afterwards: the rule still has the strips of the last drawing.
    StabErgAuswahl alle = a.Auswahl;
    a.Auswahl = StabErgAuswahl{};
    a.Zeichne(c, 500, 900);
    EXPECT_EQ(a.Striche, 21);
    a.Auswahl = alle;
    const std::string maxmin = a.MaxMin(), werte = a.AlleWerte();
    const std::string pfad = std::string(GOLDENDATEN) + "/";
    // With this variable set the expected files are written anew and then compared with
    // themselves, so the new files need to be read before they are kept. The temporary streams
    // close at the end of their statements, before the files are read below.
    if (std::getenv("RAHMEX_GOLDEN_SCHREIBEN")) {
        std::ofstream(pfad + f.maxmin, std::ios::binary) << maxmin;
        std::ofstream(pfad + f.alle, std::ios::binary) << werte;
    }
    EXPECT_EQ(maxmin, Lies(pfad + f.maxmin));
    EXPECT_EQ(werte, Lies(pfad + f.alle));
    EXPECT_EQ(MaxMinTitel(), SprachText("Numerische Ergebnisse", "Numerical Results"));
}

INSTANTIATE_TEST_SUITE_P(
    Stab, Tabellen,
    ::testing::Values(TabellenFall{"DeutschImRiss", false, 0, "StabMaxMin_de.txt", "StabAlleWerte_de.txt"},
                      TabellenFall{"EnglischVerschmiert", true, 1, "StabMaxMin_en.txt", "StabAlleWerte_en.txt"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Handergebnis, EinstellungenUndWahlDesStabes)
{
    // Value-initialised, so curves that are not mentioned are off; that is what the check on M
    // relies on.
    IntEinstellungsFeld s{};
    s[EinstPos::KurveQ] = 1;
    s[EinstPos::KurvePhi] = 1;
    s[EinstPos::KurveEB] = 0;
    GrafErgAnsicht a;
    a.LadeEinstellungen(s);
    EXPECT_TRUE(a.Auswahl.An(G::Q));
    EXPECT_TRUE(a.Auswahl.An(G::Phi));
    EXPECT_FALSE(a.Auswahl.An(G::M));
    a.Auswahl.Setze(G::W, true);   // not kept
    a.Auswahl.Setze(G::EB, true);
    a.Auswahl.Setze(G::Q, false);
    IntEinstellungsFeld t{};
    // Starts from zeros, so the ones found below must have been written by the presenter. Phi
    // shows that a loaded value survives untouched.
    a.SpeichereEinstellungen(t);
    EXPECT_EQ(t[EinstPos::KurveQ], 0);
    EXPECT_EQ(t[EinstPos::KurveEB], 1);
    EXPECT_EQ(t[EinstPos::KurvePhi], 1);

    NeuerStab(StabListe);
    // Three bars now exist and the last is the selected one, so FormShow has to move to index 2
    // and drop the old cursor column.
    NeuerStab(StabListe).Selected = true;
    StabListe[0].Selected = false;
    a.CursorX = 5;
    a.FormShow();
    EXPECT_EQ(a.StabNr(), 2);
    EXPECT_EQ(a.CursorX, -1);
    // Bar numbers outside the list are limited to it: 99 ends at the last bar, 2, and −4 at the
    // first, 0.
    a.WaehleStab(99);
    EXPECT_EQ(a.StabNr(), 2);
    a.WaehleStab(-4);
    EXPECT_EQ(a.StabNr(), 0);
    EXPECT_EQ(a.Titel(), "Ergebnisse für Stab Nr.: 0");
    EXPECT_EQ(GrafErgBildTitel(3), "Grafische Ergebnisse für Stab 3");
}

} // namespace
} // namespace rahmex::test
