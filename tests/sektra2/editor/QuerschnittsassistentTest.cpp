/*
 * Checks the cross-section wizard by passing filled-in input pages to AssistentOK and examining
 * the polygons, bars, group materials, dialogs and undo counter it leaves in the editor's global
 * lists. Geometry is compared with independent hand calculations: Polygonmomente integrates the
 * polygons made, and IHand gives the closed form of a rolled I-section. Rejected pages must leave
 * the section and the undo counter as they were. Tests that build several sections in a row clear
 * the point and polygon lists in between, since a page adds to what is already there.
 */
#include "EditorFixture.h"

#include "sektra2/editor/Querschnittsassistent.h"
#include "sektra2/editor/Schwerpunkt.h"
#include "sektra2/engine/Dateimaengel.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace sektra2::test {
namespace {

constexpr double Pi = 3.14159265358979323846;

// The moments refer to the origin and not to the centroid, so they match textbook values only for
// sections centred there.
struct Momente {
    double A = 0, Iy = 0, Iz = 0;   // area, ∫z² dA, ∫y² dA about the origin
};

// Sums signed triangles from the origin to each edge. Here c is twice the triangle's area, and the
// terms divided by 12 are its exact second moments, so the result carries no error beyond
// rounding.
Momente Polygonmomente(const TGruppe& g)
{
    Momente m;
    const int n = g.AnzahlEcken();
    for (int k = 1; k <= n; ++k) {
        const TPkt& p = PktListe[g.NrPkt[static_cast<std::size_t>(k)]];
        // Corners are numbered from 1, and the modulo closes the ring: with n = 4, k = 4 gives
        // corner 1.
        const TPkt& q = PktListe[g.NrPkt[static_cast<std::size_t>(k % n + 1)]];
        const double c = p.yReal * q.zReal - q.yReal * p.zReal;
        m.A += c / 2;
        m.Iy += c * (p.zReal * p.zReal + p.zReal * q.zReal + q.zReal * q.zReal) / 12;
        m.Iz += c * (p.yReal * p.yReal + p.yReal * q.yReal + q.yReal * q.yReal) / 12;
    }
    // A polygon running the other way round gives negative sums. Flipping the three together makes
    // the result independent of the direction, so recesses come out positive too and callers must
    // subtract them.
    if (m.A < 0) m = {-m.A, -m.Iy, -m.Iz};
    return m;
}

// Closed form of a rolled I-section with circular fillets (m).
Momente IHand(double h, double b, double tw, double tf, double r)
{
    Momente m;
    // The height a is the inner flange face, (yc, zc) the centre of one fillet circle and q the
    // area of its quarter. A fillet is the r by r square in the corner between web and flange
    // minus that quarter circle.
    const double a = h / 2 - tf, zc = a - r, yc = tw / 2 + r, q = Pi * r * r / 4;
    // Each of the four fillets adds r²·(1 − π/4). For h = 0.2, b = 0.1, tw = 0.0056, tf = 0.0085,
    // r = 0.012 the sum is 17.00 + 10.25 + 1.24 = 28.48 cm².
    m.A = 2 * b * tf + (h - 2 * tf) * tw + (4 - Pi) * r * r;
    const double ecke_y = r * (a * a * a - zc * zc * zc) / 3 - (q * zc * zc + 2 * zc * r * r * r / 3 + Pi * r * r * r * r / 16);
    m.Iy = b * h * h * h / 12 - (b - tw) * std::pow(h - 2 * tf, 3) / 12 + 4 * ecke_y;
    // The mixed term changes its sign against ecke_y: the quarter circle extends from its centre
    // towards the web, to smaller y, but towards the flange, to larger z.
    const double ecke_z = r * (yc * yc * yc - std::pow(tw / 2, 3)) / 3 - (q * yc * yc - 2 * yc * r * r * r / 3 + Pi * r * r * r * r / 16);
    m.Iz = 2 * tf * b * b * b / 12 + (h - 2 * tf) * tw * tw * tw / 12 + 4 * ecke_z;
    return m;
}

// Provides one concrete and one steel at fixed indices, which the input pages in the tests name as
// 0 and 1.
class AssistentTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Material(30000e3, true);    // 0 concrete
        Material(200000e3, false);  // 1 steel
    }
    // Corner points have no area and are skipped, as are points with a negative area. The pointers
    // belong to PktListe and dangle once it is cleared, so the bars must be fetched again after
    // that.
    static std::vector<const TPkt*> Staebe()
    {
        std::vector<const TPkt*> s;
        for (const auto& p : PktListe)
            if (p->Flaeche > 0) s.push_back(p.get());
        return s;
    }
};

TEST_F(AssistentTest, FaktorGleicherFlaeche)
{
    // The factor enlarges the radius of a regular polygon until its area equals the circle's: √(π
    // / (n·sin(π/n)·cos(π/n))), which is 1.00322 for n = 32.
    EXPECT_NEAR(FlaechengleichFaktor(32), 1.00322, 1e-5);
    EXPECT_NEAR(FlaechengleichFaktor(36), 1.00254, 1e-5);
}

TEST_F(AssistentTest, RechteckR1MitStabpositionen)
{
    // Comma and point are both accepted as decimal separator, whatever the language; the two
    // dimensions use one each.
    RechteckEingabe e{0, 1, 1, "0,30", "0.50", "0.05", "10", "", "", ""};
    ASSERT_TRUE(AssistentOK(e));
    ASSERT_EQ(GruppenListe.Count(), 1);
    const Momente m = Polygonmomente(GruppenListe[0]);
    EXPECT_NEAR(m.A, 0.15, 1e-12);
    for (int k = 1; k <= 4; ++k) {
        const TPkt& p = PktListe[GruppenListe[0].NrPkt[static_cast<std::size_t>(k)]];
        EXPECT_NEAR(std::fabs(p.yReal), 0.15, 1e-12);
        EXPECT_NEAR(std::fabs(p.zReal), 0.25, 1e-12);
    }
    const auto s = Staebe();
    ASSERT_EQ(s.size(), 10u);
    // The bars do not reach the ends of the layer at ±(0.15 − 0.05) = ±0.1. Their spacing is
    // 0.2/√99 = 0.0201, which gives ten equal bars the inertia of an evenly spread layer; the
    // outermost then sits at 4.5 · 0.0201 = 0.0905.
    const double y[] = {-0.090453, -0.070353, -0.050252, -0.030151, -0.010050, 0.010050, 0.030151, 0.050252, 0.070353, 0.090453};
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(s[static_cast<std::size_t>(i)]->yReal, y[i], 1e-6);   // first bar next to end 2 (−y)
        EXPECT_NEAR(s[static_cast<std::size_t>(i)]->zReal, 0.20, 1e-12);
        EXPECT_DOUBLE_EQ(s[static_cast<std::size_t>(i)]->Flaeche, 1.0);
        EXPECT_EQ(s[static_cast<std::size_t>(i)]->BewGr, 1);
    }
    EXPECT_EQ(BewGrListe[1].MatNr, 1);
    // A single undo takes back polygon and bars together.
    Rueckgaengig();
    EXPECT_EQ(GruppenListe.Count(), 0);
    EXPECT_EQ(PktListe.Count(), 0);
}

TEST_F(AssistentTest, R1OhneFlaecheNurPolygonGruppeMitStahl)
{
    // Starts without a material in group 1, so that the check below proves that the page sets it
    // even when no bars are made.
    BewGrListe[1].MatNr = -1;
    ASSERT_TRUE(AssistentOK(RechteckEingabe{0, 1, 1, "0.3", "0.5", "0.05", "0", "", "", ""}));
    EXPECT_TRUE(Staebe().empty());
    EXPECT_EQ(BewGrListe[1].MatNr, 1);
}

TEST_F(AssistentTest, VerschmierteLageHatTraegheitDerGleichmaessigen)
{
    struct Fall { int n; double y1, z1, y2, z2; };
    for (const Fall& f : {Fall{10, 0.1, 0.2, -0.1, 0.2}, Fall{7, 0.0, -0.3, 0.4, 0.1}, Fall{2, 1.0, 1.0, 1.0, 2.0}}) {
        PktListe.Clear();
        const double as = 12.0;
        VerschmierteBewehrung(f.n, f.y1, f.z1, f.y2, f.z2, as);
        // An odd number of bars is rounded up to the next even one: 7 becomes 8, while 10 and 2
        // stay.
        const int n = f.n + f.n % 2;
        ASSERT_EQ(PktListe.Count(), n);
        const double ym = (f.y1 + f.y2) / 2, zm = (f.z1 + f.z2) / 2, l2 = std::pow(f.y2 - f.y1, 2) + std::pow(f.z2 - f.z1, 2);
        double summe = 0, i = 0;
        for (const auto& p : PktListe) {
            summe += p->Flaeche;
            i += p->Flaeche * (std::pow(p->yReal - ym, 2) + std::pow(p->zReal - zm, 2));
        }
        EXPECT_NEAR(summe, as, 1e-12);
        // A uniform line of area as and length l has the inertia as·l²/12 about its middle. The
        // first case has l = 0.2 and gives 12 · 0.04 / 12 = 0.04.
        EXPECT_NEAR(i, as * l2 / 12, 1e-12);
    }
}

TEST_F(AssistentTest, StuetzeDiskret)
{
    // R4, 8 bars: 3 bottom, 3 top, one on each side at z = 0.
    ASSERT_TRUE(AssistentOK(StuetzeEingabe{0, 1, 4, "0.4", "0.4", "0.05", false, "", "16", "8"}));
    auto s = Staebe();
    ASSERT_EQ(s.size(), 8u);
    // The diameter is in mm and the area in cm²: π · 16² / 4 / 100 = 2.01.
    const double a = Pi * 16 * 16 / 400;
    // Row by row, the row at positive z first and the side bars last; 0.15 is 0.4/2 − 0.05. The
    // comparison goes by index, so a changed order of creation fails here.
    const double erwartet[8][2] = {{0.15, 0.15}, {0, 0.15}, {-0.15, 0.15}, {0.15, -0.15}, {0, -0.15}, {-0.15, -0.15}, {0.15, 0}, {-0.15, 0}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(s[static_cast<std::size_t>(i)]->yReal, erwartet[i][0], 1e-12);
        EXPECT_NEAR(s[static_cast<std::size_t>(i)]->zReal, erwartet[i][1], 1e-12);
        EXPECT_DOUBLE_EQ(s[static_cast<std::size_t>(i)]->Flaeche, a);
    }
    // R2 with 4 bars: two per row at y = ±(b/2 − d).
    PktListe.Clear();
    // Without clearing, Staebe would also return the eight bars of the first column.
    GruppenListe.Clear();
    ASSERT_TRUE(AssistentOK(StuetzeEingabe{0, 1, 2, "0.3", "0.5", "0.04", false, "", "20", "4"}));
    s = Staebe();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_NEAR(s[0]->yReal, 0.11, 1e-12);
    EXPECT_NEAR(s[1]->yReal, -0.11, 1e-12);
    EXPECT_NEAR(s[0]->zReal, 0.21, 1e-12);
    EXPECT_NEAR(s[2]->zReal, -0.21, 1e-12);
}

TEST_F(AssistentTest, KreisUndRohr)
{
    // Inner radius at or above the outer: no recess, no message.
    ASSERT_TRUE(AssistentOK(KreisEingabe{0, 1, "0.3", "0.3", "0.05", "12", true, "24", "16"}));
    EXPECT_EQ(GruppenListe.Count(), 1);
    // The area matches the true circle to 1e-10 although the outline is a polygon, because its
    // corners lie slightly outside the circle by the equal-area factor.
    EXPECT_NEAR(Polygonmomente(GruppenListe[0]).A, Pi * 0.09, 1e-10);
    ASSERT_EQ(Staebe().size(), 12u);
    EXPECT_NEAR(std::hypot(Staebe()[3]->yReal, Staebe()[3]->zReal), 0.25, 1e-12);
    EXPECT_TRUE(dialoge.Protokoll().empty());

    struct Fall { const char* anzahl; const char* t; int punkte; int polygone; };
    // The number of corners is held between 8 and 100, so 5 gives 8 and 500 gives 100. A wall
    // thickness of 0 makes a solid circle without a second polygon.
    for (const Fall& f : {Fall{"5", "0.01", 8, 2}, Fall{"500", "0.01", 100, 2}, Fall{"36", "0", 36, 1}}) {
        GruppenListe.Clear();
        PktListe.Clear();
        ASSERT_TRUE(AssistentOK(RohrEingabe{1, "0.2", f.t, f.anzahl, "0", "0"}));
        ASSERT_EQ(GruppenListe.Count(), f.polygone) << f.anzahl;
        EXPECT_EQ(GruppenListe[0].AnzahlEcken(), f.punkte);
        double a = 0;
        // Polygonmomente returns positive areas for either direction, so the recess has to be
        // subtracted by its kind.
        for (const auto& g : GruppenListe) a += Polygonmomente(*g).A * (g->Polygonart == 1 ? 1 : -1);
        const double r = 0.1, ri = std::atof(f.t) > 0 ? r - std::atof(f.t) : 0.0;
        EXPECT_NEAR(a, Pi * (r * r - ri * ri), 1e-10) << f.anzahl;
    }
}

TEST_F(AssistentTest, IProfileGegenHandrechnung)
{
    // Rows of the table in its units: h, b in mm, t.w, t.f in 1/10 mm, r in mm.
    ProfilTabelle[7] = {0, 200, 200, 100, 56, 85, 12};     // IPE 200
    // The size index counts from the first row of the type: type 4 starts at row 61, so size 6 is
    // row 67.
    ProfilTabelle[67] = {0, 200, 200, 200, 90, 150, 18};   // HEB 200
    struct Fall { int typ, groesse; double h, b, tw, tf, r, aVeroeffentlicht, iyVeroeffentlicht; };
    for (const Fall& f : {Fall{0, 6, 0.2, 0.1, 0.0056, 0.0085, 0.012, 28.5e-4, 1943e-8},
                          Fall{4, 6, 0.2, 0.2, 0.009, 0.015, 0.018, 78.1e-4, 5696e-8}}) {
        GruppenListe.Clear();
        PktListe.Clear();
        ASSERT_TRUE(AssistentOK(IProfilEingabe{f.typ, f.groesse, "0", "0", 1, false}));
        ASSERT_EQ(GruppenListe.Count(), 1);
        EXPECT_EQ(GruppenListe[0].AnzahlEcken(), 32);
        const Momente p = Polygonmomente(GruppenListe[0]);
        const Momente h = IHand(f.h, f.b, f.tw, f.tf, f.r);
        // The polygon keeps the area of the rounded section almost exactly, but its chords only
        // approximate the fillets' moments, hence the wider tolerances for Iy and Iz. The
        // published figures are rounded and get 0.5 %.
        EXPECT_NEAR(p.A, h.A, 1e-9 * h.A);
        EXPECT_NEAR(p.Iy, h.Iy, 1e-4 * h.Iy);
        EXPECT_NEAR(p.Iz, h.Iz, 1e-3 * h.Iz);
        EXPECT_NEAR(p.A, f.aVeroeffentlicht, 0.005 * f.aVeroeffentlicht);
        EXPECT_NEAR(p.Iy, f.iyVeroeffentlicht, 0.005 * f.iyVeroeffentlicht);
    }
    // As a recess of the profile just made, of its material: reversed order, Querschnitt 0.
    ASSERT_TRUE(AssistentOK(IProfilEingabe{0, 6, "0", "0", 1, true}));
    EXPECT_EQ(GruppenListe[1].Polygonart, 0);
}

TEST_F(AssistentTest, HohlprofilMitAusrundung)
{
    std::string ra, ri;
    HohlprofilRadien("0,01", ra, ri);
    // The suggested radii follow from the wall thickness t = 0.01: 1.5·t outside and t inside.
    EXPECT_EQ(ra, "0,015");
    EXPECT_EQ(ri, "0,01");
    ASSERT_TRUE(AssistentOK(RechteckRundEingabe{1, "0.2", "0.1", "0.01", ra, ri}));
    ASSERT_EQ(GruppenListe.Count(), 2);
    EXPECT_EQ(GruppenListe[0].AnzahlEcken(), 32);
    // Straight sides stay on the outline; seven chords per corner come close to the arc's area.
    const Momente a = Polygonmomente(GruppenListe[0]), i = Polygonmomente(GruppenListe[1]);
    // The rectangle loses r²·(1 − π/4) at each corner: 0.2 · 0.1 with r = 0.015 outside, 0.18 ·
    // 0.08 with r = 0.01 inside.
    EXPECT_NEAR(a.A, 0.02 - (4 - Pi) * 0.015 * 0.015, 2e-4 * a.A);
    EXPECT_NEAR(i.A, 0.18 * 0.08 - (4 - Pi) * 0.0001, 2e-4 * i.A);
    for (const auto& p : PktListe) {
        // The equal-area factor pushes arc points outwards; this makes sure that none passes the
        // straight sides.
        EXPECT_LE(std::fabs(p->yReal), 0.1 + 1e-15);
        EXPECT_LE(std::fabs(p->zReal), 0.05 + 1e-15);
    }
    // 2t ≥ b: no recess.
    ASSERT_TRUE(AssistentOK(RechteckRundEingabe{1, "0.2", "0.1", "0.05", "0", "0"}));
    // Two polygons are left from the call before, and this one adds its outline alone.
    EXPECT_EQ(GruppenListe.Count(), 3);
}

// The corners of the hollow section's polygons, by hand: 7 chords of a quarter circle through
// points at k·r (k of the 32-gon of equal area), their ends on the sides; the chord across the
// diagonal lies at k·cos(π/28)·r from the centre. A square inner corner, (Ra − t) from the outer
// corner's centre in y and in z, stays behind it while √2·(Ra − t) ≤ k·cos(π/28)·Ra; a rounded one
// of Ri is the outer corner shrunk by Ri/Ra about its own centre, which moves (Ra − t − Ri) out:
// Ra − Ri ≤ √2·t / (√2 − k·cos(π/28)) ≈ 3.389·t (the true arcs would allow (2 + √2)·t).
TEST_F(AssistentTest, HohlprofilInnenEckenBleibenInDenAussenecken)
{
    // Seven chords share a quarter circle, so each spans π/14 and the middle one, which crosses
    // the diagonal, lies at the cosine of half that angle.
    const double k = std::sqrt(Pi / (32 * std::sin(Pi / 32) * std::cos(Pi / 32)));
    const double grenze = std::sqrt(2.0) * 0.01 / (std::sqrt(2.0) - k * std::cos(Pi / 28));   // t = 0,01
    ASSERT_NEAR(grenze, 0.0338897, 1e-7);
    // Seventeen significant digits bring a double back unchanged, so a radius exactly on the bound
    // and one a millionth above it stay distinct after passing through the text field.
    const auto zahl = [](double x) {
        char t[32];
        std::snprintf(t, sizeof t, "%.17g", x);
        return std::string(t);
    };
    struct Fall {
        const char* name;
        std::string ra, ri;
        bool angenommen;
        bool maengel;   // refused: the section built all the same holds a recess beyond its polygon
    };
    const Fall faelle[] = {
        {"eckig an der Grenze", zahl(grenze), "0", true, false},
        {"eckig an der angezeigten Grenze", "0,03388", "0", true, false},
        {"eckig knapp darueber", zahl(grenze * (1 + 1e-6)), "0", false, false},
        {"eckig unter der Grenze der Kreisboegen", "0,034", "0", false, true},
        {"eckig Aussenecken ganz rund", "0,1", "0", false, true},
        {"rund an der Grenze", zahl(0.02 + grenze), "0,02", true, false},
        {"rund knapp darueber", zahl((0.02 + grenze) * (1 + 1e-6)), "0,02", false, false},
        {"rund darueber", "0,056", "0,02", false, true},
        {"warmgefertigt", "0,015", "0,01", true, false},
        {"innen runder als aussen", "0,01", "0,05", true, false},
        {"aussen eckig", "0", "0,05", true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const RechteckRundEingabe e{1, "0,2", "0,2", "0,01", f.ra, f.ri};
        PktListe.Clear();
        GruppenListe.Clear();
        dialoge.Leeren();
        // Taken anew in each round, because the accepted cases add undo steps of their own.
        const int undo = UndoZaehler;
        const std::vector<std::string> fehler = Pruefe(e);
        EXPECT_EQ(fehler.empty(), f.angenommen);
        EXPECT_EQ(AssistentOK(e), f.angenommen);
        if (f.angenommen) {
            EXPECT_EQ(GruppenListe.Count(), 2);
            EXPECT_EQ(Aussparungsmaengel(EditorQuerschnitt), "");
            continue;
        }
        ASSERT_EQ(fehler.size(), 1u);
        EXPECT_EQ(fehler[0].rfind("Die Innenecken reichen aus den Außenecken heraus", 0), 0u) << fehler[0];
        ASSERT_EQ(dialoge.Texte(), fehler);
        EXPECT_EQ(GruppenListe.Count(), 0);
        EXPECT_EQ(UndoZaehler, undo);
        if (!f.maengel) continue;
        // Builds the refused section without the check, to prove that the refusal is justified:
        // the recess polygon really does reach outside the outline.
        CreateRechteckRund(EditorQuerschnitt, e);
        PolygoneOrientieren();
        EXPECT_NE(Aussparungsmaengel(EditorQuerschnitt).find("Aussparungspolygon Nr. 2"), std::string::npos);
    }
    // The message names the fields and the bound (cut down to 0.01 mm), in either language.
    for (const bool englisch : {false, true}) {
        SpracheEnglisch = englisch;
        // The bound is cut and not rounded, so that the number shown can be typed in: 0.0338897
        // would round to 0.03389, which is already too large. With an inner radius of 0.02 it
        // becomes 0.0538897, shown as 0.05388.
        const std::vector<std::string> eckig = Pruefe(RechteckRundEingabe{1, "0,2", "0,2", "0,01", "0,1", "0"});
        const std::vector<std::string> rund = Pruefe(RechteckRundEingabe{1, "0,2", "0,2", "0,01", "0,1", "0,02"});
        if (englisch) {
            EXPECT_EQ(eckig, std::vector<std::string>{"The inner corners reach outside the outer corners: the outer "
                                                      "corner radius may be at most the inner corner radius + 3.389 · "
                                                      "wall thickness t = 0.03388 m !"});
            EXPECT_EQ(rund, std::vector<std::string>{"The inner corners reach outside the outer corners: the outer "
                                                     "corner radius may be at most the inner corner radius + 3.389 · "
                                                     "wall thickness t = 0.05388 m !"});
        } else {
            EXPECT_EQ(eckig, std::vector<std::string>{"Die Innenecken reichen aus den Außenecken heraus: der Eckradius "
                                                      "außen darf höchstens Eckradius innen + 3,389 · Wanddicke t = "
                                                      "0,03388 m sein !"});
            EXPECT_EQ(rund, std::vector<std::string>{"Die Innenecken reichen aus den Außenecken heraus: der Eckradius "
                                                     "außen darf höchstens Eckradius innen + 3,389 · Wanddicke t = "
                                                     "0,05388 m sein !"});
        }
    }
}

TEST_F(AssistentTest, FehlerVorDerAufzeichnung)
{
    // Lambdas without captures convert to a plain function pointer, which lets pages of different
    // input types share one table.
    struct Fall { const char* name; bool (*ok)(); };
    const Fall faelle[] = {
        {"Hohlprofil Null", [] { return AssistentOK(RechteckRundEingabe{1, "0", "0.1", "0", "0", "0"}); }},
        {"Hohlprofil negativ", [] { return AssistentOK(RechteckRundEingabe{1, "-0.2", "0.1", "0", "0", "0"}); }},
        {"Radius zu gross", [] { return AssistentOK(RechteckRundEingabe{1, "0.2", "0.1", "0", "0.06", "0"}); }},
        {"Innenradius zu gross", [] { return AssistentOK(RechteckRundEingabe{1, "0.2", "0.1", "0.01", "0", "0.05"}); }},
        {"Stütze Anzahl", [] { return AssistentOK(StuetzeEingabe{0, 1, 4, "0.4", "0.4", "0.05", false, "", "16", "8,5"}); }},
        {"Rohr Anzahl", [] { return AssistentOK(RohrEingabe{1, "0.2", "0", "zwölf", "0", "0"}); }},
        {"Rechteck ohne Stahl", [] { return AssistentOK(RechteckEingabe{0, -1, 1, "0.3", "0", "", "", "", "", ""}); }},
        {"Kreis", [] { return AssistentOK(KreisEingabe{0, 1, "0", "", "", "4", false, "", "0"}); }},
    };
    for (const Fall& f : faelle) {
        dialoge.Leeren();
        EXPECT_FALSE(f.ok()) << f.name;
        // The input is checked before the undo step is recorded, so a refused page leaves nothing
        // to undo.
        EXPECT_EQ(UndoZaehler, 0) << f.name;
        EXPECT_EQ(PktListe.Count(), 0) << f.name;
        EXPECT_EQ(GruppenListe.Count(), 0) << f.name;
        ASSERT_EQ(dialoge.Protokoll().size(), 1u) << f.name;
        EXPECT_EQ(dialoge.Protokoll()[0].typ, platform::MsgTyp::Fehler);
    }
    dialoge.Leeren();
    AssistentOK(RechteckEingabe{0, -1, 1, "0.3", "0", "", "", "", "", ""});
    // Several errors are collected into one message, separated by line breaks, instead of one
    // dialog each.
    EXPECT_EQ(dialoge.Texte()[0], "Sie haben kein Material ausgewählt !\r\nQuerschnittsabmessungen müssen größer als Null sein !");
    dialoge.Leeren();
    AssistentOK(KreisEingabe{0, 1, "0", "", "", "4", false, "", "0"});
    EXPECT_EQ(dialoge.Protokoll().size(), 1u);
    EXPECT_EQ(dialoge.Texte()[0].find("Radius muss größer als Null sein !\r\n"), 0u);
}

// A page added to the edited section is tried on a copy of it first: an I-profile as a recess over
// a recess of the concrete, or steel for group 1 where that group holds recesses, is refused in the
// check's words with no undo step; the I-profile beside the recess, or concrete for group 1, is built.
TEST_F(AssistentTest, HinzugefuegteSeiteOhneNeueMaengel)
{
    ProfilTabelle[7] = {0, 200, 200, 100, 56, 85, 12};   // IPE 200
    // The four corners made below are points 0 to 3, so the hole is number 4.
    const std::string loch = "Stab (Punkt Nr. 4): Fläche = -3 cm² ist nicht größer als 0 und ";
    struct Fall {
        const char* name;
        bool (*ok)();
        std::string meldung;   // empty: built
    };
    // The profile's position decides the first two cases: centred at 0.02/0.02 its web covers the
    // hole, while at y = −0.1 its 0.1 m wide flanges end at y = −0.05.
    const Fall faelle[] = {
        {"I-Profil als Aussparung über der Aussparung",
         [] { return AssistentOK(IProfilEingabe{0, 6, "0,02", "0,02", 0, true}); },
         loch + "liegt in einer Aussparung (kein Baustoff dort)!"},
        {"I-Profil als Aussparung daneben", [] { return AssistentOK(IProfilEingabe{0, 6, "-0,1", "0", 0, true}); }, ""},
        {"Gruppe 1 aus Stahl", [] { return AssistentOK(RechteckEingabe{0, 1, 1, "0.3", "0.5", "0.05", "0", "", "", ""}); },
         loch + "keine Aussparung im Querschnitt (in einem Polygon, aus Beton oder dem Baustoff des Polygons)!"},
        {"Gruppe 1 aus Beton", [] { return AssistentOK(RechteckEingabe{0, 0, 1, "0.3", "0.5", "0.05", "0", "", "", ""}); },
         ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        PktListe.Clear();
        GruppenListe.Clear();
        Polygon({Punkt(-0.25, -0.25), Punkt(0.25, -0.25), Punkt(0.25, 0.25), Punkt(-0.25, 0.25)}, 0);
        BewGrListe[1].MatNr = 0;
        // A negative area stands for a hole in the concrete; its group must therefore have the
        // material of the surrounding polygon or another concrete.
        Punkt(0.02, 0.02, -3.0, 1);
        dialoge.Leeren();
        const int undo = UndoZaehler, polygone = GruppenListe.Count();
        EXPECT_EQ(f.ok(), f.meldung.empty());
        if (f.meldung.empty()) {
            EXPECT_EQ(UndoZaehler, undo + 1);
            EXPECT_GT(GruppenListe.Count(), polygone);
            continue;
        }
        ASSERT_EQ(dialoge.Texte().size(), 1u);
        EXPECT_NE(dialoge.Texte()[0].find(f.meldung), std::string::npos) << dialoge.Texte()[0];
        EXPECT_EQ(UndoZaehler, undo);
        EXPECT_EQ(GruppenListe.Count(), polygone);
        EXPECT_EQ(PktListe.Count(), 5);
        // The page would have given group 1 its steel; the old material shows that the trial did
        // not reach the edited section.
        EXPECT_EQ(BewGrListe[1].MatNr, 0);
    }
}

TEST_F(AssistentTest, DoppeltesPolygonNeinNimmtZurueck)
{
    const RechteckEingabe e{0, 1, 1, "0.3", "0.5", "0.05", "0", "", "", ""};
    ASSERT_TRUE(AssistentOK(e));
    // Queues the answer No for the question that the second, identical polygon raises; the new
    // polygon is then taken back and the first one stays.
    dialoge.Antworte(platform::mrNo);
    AssistentOK(e);
    EXPECT_EQ(GruppenListe.Count(), 1);
    EXPECT_EQ(dialoge.Protokoll().size(), 1u);
}

TEST_F(AssistentTest, MaterialIndizes)
{
    Material(1.0, true);   // 2 concrete
    // The argument counts within the concretes or the steels and the result is the index in the
    // whole material list: the second concrete is material 2. Past the last match the result is
    // −1.
    EXPECT_EQ(IndexBetonMaterial(0), 0);
    EXPECT_EQ(IndexBetonMaterial(1), 2);
    EXPECT_EQ(IndexBetonMaterial(2), -1);
    EXPECT_EQ(IndexStahlMaterial(0), 1);
    EXPECT_EQ(IndexStahlMaterial(1), -1);
    EXPECT_EQ(ZeilenDesProfiltyps(4).front(), 61);
    EXPECT_EQ(ZeilenDesProfiltyps(4).size(), 24u);
}

} // namespace
} // namespace sektra2::test
